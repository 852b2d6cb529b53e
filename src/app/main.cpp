#include <QApplication>
#include <QCoreApplication>

#include "command_line.h"
#include "shell/windows/program.h"

namespace {

void name_the_application() {
    QCoreApplication::setApplicationName(QStringLiteral("greylab"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GREYLAB_VERSION));
}

}  // namespace

int main(int argc, char* argv[]) {
    // --help and --version print without a display.
    if (grey::asks_for_help_or_version(argc, argv)) {
        QCoreApplication application(argc, argv);
        name_the_application();
        grey::read_command_line(application);
        return 0;
    }
    QApplication application(argc, argv);  // takes Qt's own options (-platform, -display, ...) first
    name_the_application();
    const grey::CommandLine line = grey::read_command_line(application);
    (void)line;
    grey::Program program(nullptr, true, [] { QApplication::quit(); });
    return QApplication::exec();
}
