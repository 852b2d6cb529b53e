// grey-scenario [--grab FOLDER] [--memory-budget BYTES] FILE...: plays scenario files against
// the real windows, headless; with a memory budget, the windows count on that much memory.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <iostream>
#include <string>

#include "scenario_runner.h"
#include "core/allocator_arenas.h"
#include "core/memory_budget.h"

namespace {

// The offscreen platform reports what it cannot do on every window; that is not news.
void quiet_platform_messages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg || type == QtInfoMsg || type == QtDebugMsg) {
        if (message.contains(QLatin1String("This plugin does not support")) || message.contains(QLatin1String("XDG_RUNTIME_DIR"))) return;
    }
    std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << std::endl;
}

}  // namespace

int main(int argc, char* argv[]) {
    grey::keep_allocator_arenas_within_limits();
    qInstallMessageHandler(quiet_platform_messages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // A scenario that chooses a language in the menu keeps it here, not in the user's settings.
    const QTemporaryDir settings_folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_folder.path());
    int passed = 0, failed = 0;
    std::string grab_folder;  // --grab FOLDER: pictures of the windows open at each file's end
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--grab" && i + 1 < argc) {
            grab_folder = argv[++i];
            continue;
        }
        if (argument == "--memory-budget" && i + 1 < argc) {
            grey::set_memory_budget_for_tests(std::stoull(argv[++i]));
            continue;
        }
        if (grey::scenario::run_scenario_file(argument, std::cout, grab_folder)) ++passed;
        else ++failed;
    }
    std::cout << passed << " passed, " << failed << " failed" << std::endl;
    return failed == 0 && passed > 0 ? 0 : 1;
}
