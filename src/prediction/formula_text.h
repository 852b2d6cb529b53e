#pragma once
#include <string>
#include <string_view>

namespace grey {

// Pieces of the response formulas of the newer models: every constant as number_text of its
// value rounded to 6 decimals.

// The constant alone: "1.5", "-0.25".
void append_constant(std::string& text, double value);
// A further term with its sign in front: "+1.5", "-0.25", then `factor` ("*X2(k)").
void append_term(std::string& text, double value, std::string_view factor = "");

}  // namespace grey
