#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "command_line.h"
#include "core/allocator_arenas.h"
#include "shell/interface_language.h"
#include "shell/program.h"

namespace {

void name_the_application() {
    QCoreApplication::setOrganizationName(QStringLiteral("greylab"));
    QCoreApplication::setApplicationName(QStringLiteral("greylab"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GREYLAB_VERSION));
}

}  // namespace

int main(int argc, char* argv[]) {
    grey::keep_allocator_arenas_within_limits();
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
    // --language holds for this run; the menu's choice is kept for the next ones.
    grey::use_language(line.language.value_or(grey::saved_language()));
    grey::Program program(nullptr, true, [] { QApplication::quit(); });
    // The work of the run is kept for a recovery until the program ends as asked.
    program.project().keep_recovery(
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).filePath(QStringLiteral("recovery")));
    return QApplication::exec();
}
