#pragma once
#include <string>
#include <string_view>

namespace grey::fuzz {

// What is wrong with a text shown to the user, or "" when nothing is: raw C-library
// words for values that are no numbers ("nan", "inf", "-nan(ind)", "1.#INF"), or a
// garbled number (two points in one number, more than 15 significant digits, an
// exponent mark without its digits).
std::string shown_text_fault(std::string_view text);

}  // namespace grey::fuzz
