#pragma once
#include <cstddef>
#include <string_view>

namespace grey {

// Reads the leading number of a text the way every box of the program is read:
// blanks, tabs and line feeds are ignored wherever they stand; an optional sign,
// digits, a point and digits, an exponent (E or e); or &H / &O whole numbers.
// Anything that does not start a number reads as 0. A number beyond the range of a
// double also reads as 0, so that the windows' own zero tests refuse it.
double val_number(std::string_view text);

// The leading number of a text as val_number reads it, and where the reading ended:
// the position of the first character after the number that the reading does not
// ignore (text.size() when none is left).
struct NumberRun {
    double value;
    std::size_t end;
};
NumberRun read_number_run(std::string_view text);

}  // namespace grey
