// greylab-cli: the prediction models and their comparison from a shell, a script or a pipeline.
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "cli/commands.h"
#include "cli/common_options.h"
#include "core/allocator_arenas.h"

namespace {

constexpr const char* overview =
    "Usage: greylab-cli COMMAND [options]\n"
    "greylab-cli: the prediction models of greylab and their comparison, for batches of series.\n"
    "\n"
    "Commands:\n"
    "  models    List the registered models, their inputs and parameters.\n"
    "  fit       Fit one model to each series: parameters, fit, checks, forecasts.\n"
    "  compare   Compare the models on each series and recommend one.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Show this help (greylab-cli COMMAND --help: the command's options).\n"
    "  -v, --version  Show the version.\n"
    "\n"
    "Exit status: 0 every series processed; 1 the input cannot be read as a table;\n"
    "2 a usage error; 3 some series were refused (the others' results are written).\n";

}  // namespace

int main(int argc, char* argv[]) {
    grey::keep_allocator_arenas_within_limits();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("greylab-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GREYLAB_VERSION));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (arguments.isEmpty()) grey::cli::usage_error("", "a command was expected: models, fit or compare");
    const QString command = arguments.takeFirst();
    if (command == QLatin1String("-h") || command == QLatin1String("--help") || command == QLatin1String("help")) {
        std::fputs(overview, stdout);
        return 0;
    }
    if (command == QLatin1String("-v") || command == QLatin1String("--version")) {
        std::printf("greylab-cli %s\n", GREYLAB_VERSION);
        return 0;
    }
    if (command == QLatin1String("models")) return grey::cli::run_models(arguments);
    if (command == QLatin1String("fit")) return grey::cli::run_fit(arguments);
    if (command == QLatin1String("compare")) return grey::cli::run_compare(arguments);
    grey::cli::usage_error("", "unknown command '" + command.toStdString() + "': models, fit or compare was expected");
}
