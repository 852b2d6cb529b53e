#pragma once
#include <string_view>

#include "shell/series.h"

namespace grey {

// Values line by line into x(1..n); stops after n values, when the lines run out, or
// (stop_at_zero) after storing a value 0.
void read_series_lines(std::string_view text, double n, Series& x, bool stop_at_zero);

}  // namespace grey
