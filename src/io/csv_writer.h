#pragma once
#include <string>
#include <vector>

#include "io/table.h"

namespace grey {

// The tables as one CSV text that spreadsheets open as they are: UTF-8 with a byte
// order mark (so that Chinese is shown), CR LF line ends, RFC 4180 quoting, and an
// empty line between tables. A table without headers has no header row.
std::string csv_text(const std::vector<Table>& tables);

// One cell quoted when it holds a comma, a quote or a line end.
std::string csv_field(const std::string& text);

}  // namespace grey
