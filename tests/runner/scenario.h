#pragma once
#include <optional>
#include <string>
#include <vector>

namespace grey::scenario {

// One word or quoted string of a scenario line.
struct Token {
    std::string text;
    bool quoted = false;
};

// One line of a scenario file: an action, a dialog line or a check.
struct Step {
    int line = 0;
    std::string source;  // the line as written, for reports
    std::string verb;
    std::vector<Token> arguments;
};

// Splits a line into words and strings; the escapes \r \n \t \" \\ \uXXXX are decoded.
// An error text when the line cannot be read.
std::optional<std::string> tokenize(const std::string& line, std::vector<Token>& tokens);

// Reads the steps of a file; comment and blank lines are skipped.
struct ParsedFile {
    std::vector<Step> steps;
    std::string error;  // "" when the whole file was read
    int error_line = 0;
};
ParsedFile parse_file(const std::string& path);

bool is_dialog_step(const Step& step);

}  // namespace grey::scenario
