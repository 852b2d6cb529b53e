// The io tests need a GUI application for fonts and PDF output, on the offscreen platform.
#include <QGuiApplication>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "io_test_support.h"

namespace grey::test {

void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
}

std::string read_bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

const std::string& xlsx_fixtures() {
    static Folder folder;
    static const std::string path = [] {
        const std::string target = folder.path("xlsx");
        const std::string command = std::string("/usr/bin/python3 '") + GREYLAB_XLSX_FIXTURES_SCRIPT + "' '" + target + "'";
        if (std::system(command.c_str()) != 0) ADD_FAILURE() << "could not make the workbooks: " << command;
        return target;
    }();
    return path;
}

}  // namespace grey::test

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
