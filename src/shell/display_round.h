#pragma once
#include <cmath>
#include <cstdint>

namespace grey {

// Rounds the exact binary value of x to `decimals` decimals (0..15), a value exactly
// halfway going to the even neighbour: 2.5 -> 2, 1.25 -> 1.2, 2.675 -> 2.67 (stored below).
double display_round(double x, int decimals);

// R6 of the descriptions: display_round to 6 decimals.
// The common case is decided here, inline, by the same arithmetic as display_round; the
// rest (ties within the error bound, huge or non-finite values) goes to display_round.
// The steps down and up are added as 0 or 1, not branched on: their direction is as
// random as the data, and a mispredicted branch costs more than the whole rounding.
inline double round6(double x) {
    const double scaled = x * 1e6;
    if (x != 0 && std::fabs(scaled) < 0x1p50) {
        const double truncated = static_cast<double>(static_cast<std::int64_t>(scaled));
        const double floor_value = truncated - static_cast<double>(truncated > scaled);
        const double fraction = scaled - floor_value;
        const double error_bound = std::fabs(scaled) * 0x1p-52 + 0x1p-1074;
        if (std::fabs(fraction - 0.5) > error_bound) {
            const double rounded = (floor_value + static_cast<double>(fraction >= 0.5)) / 1e6;
            return rounded == 0 ? 0.0 : rounded;
        }
    }
    return display_round(x, 6);
}

}  // namespace grey
