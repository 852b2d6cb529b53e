#pragma once

namespace grey {

// Rounds the exact binary value of x to `decimals` decimals (0..15), a value exactly
// halfway going to the even neighbour: 2.5 -> 2, 1.25 -> 1.2, 2.675 -> 2.67 (stored below).
double display_round(double x, int decimals);

// R6 of the descriptions: display_round to 6 decimals.
inline double round6(double x) { return display_round(x, 6); }

}  // namespace grey
