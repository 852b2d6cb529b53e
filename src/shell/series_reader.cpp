#include "shell/series_reader.h"

#include "shell/text_lines.h"
#include "shell/val_number.h"

namespace grey {

void read_series_lines(std::string_view text, double n, Series& x, bool stop_at_zero) {
    TextLines lines(text);
    std::string_view line;
    for (std::size_t i = 1; static_cast<double>(i) <= n && i < x.size() && lines.next(line); ++i) {
        x[i] = val_number(line);
        if (stop_at_zero && x[i] == 0) break;
    }
}

}  // namespace grey
