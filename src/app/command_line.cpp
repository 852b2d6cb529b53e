#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace grey {

bool asks_for_help_or_version(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "-help", "--help-all", "-?", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0) return true;
        }
    }
    return false;
}

CommandLine read_command_line(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("greylab: a desktop modelling tool for grey system theory."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Interface language for this run: en (English) or zh (Chinese)."),
                                      QStringLiteral("en|zh"));
    parser.addOption(language);
    parser.process(application);  // --help, --version and unknown options end the process here
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "greylab: unexpected argument '%s' (greylab --help lists the options)\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        std::exit(2);
    }
    CommandLine line;
    if (parser.isSet(language)) {
        const QString code = parser.value(language);
        line.language = language_of_code(code);
        if (!line.language) {
            std::fprintf(stderr, "greylab: --language takes en or zh, not '%s'\n", qPrintable(code));
            std::exit(2);
        }
    }
    return line;
}

}  // namespace grey
