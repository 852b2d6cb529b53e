#pragma once
#include <cstddef>
#include <string>

#include "shell/series.h"

namespace grey {

// y(1..n) as signed number texts, each followed by carriage return and line feed: the
// text of a multi-data generation window's Text2. Long series are written in pieces
// side by side on several cores and joined in order.
std::string generated_lines_text(const Series& y, std::size_t n);

}  // namespace grey
