#include <QApplication>

#include "shell/windows/program.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("greylab"));
    grey::Program program(nullptr, true, [] { QApplication::quit(); });
    return QApplication::exec();
}
