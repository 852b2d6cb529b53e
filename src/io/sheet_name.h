#pragma once
#include <string>

namespace grey {

// A worksheet name that spreadsheets accept: none of : \ / ? * [ ], no apostrophe at
// either end, at most 31 characters, not empty and not the reserved "History".
std::string sheet_name(const std::string& caption);

}  // namespace grey
