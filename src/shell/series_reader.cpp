#include "shell/series_reader.h"

#include <algorithm>
#include <vector>

#include "shell/parallel_pieces.h"
#include "shell/text_lines.h"
#include "shell/val_number.h"

namespace grey {
namespace {

// Below this many bytes one core reads the lines faster than several can start.
constexpr std::size_t bytes_per_piece = 1 << 20;

// The end of the line end at or after `at`: just past its CR (and the LF after it), or
// the size when no line ends there.
std::size_t after_line_end(std::string_view text, std::size_t at) {
    const std::size_t cr = text.find('\r', at);
    if (cr == std::string_view::npos) return text.size();
    return cr + 1 < text.size() && text[cr + 1] == '\n' ? cr + 2 : cr + 1;
}

// Reads lines 1..last of `text` on several cores: the text is cut at line ends into one
// piece a core, each piece counts its line ends, then reads its lines into their places.
// Returns how many lines the text has, up to `last`.
std::size_t read_lines_in_pieces(std::string_view text, std::size_t last, std::vector<double>& values) {
    const std::size_t wanted = std::max<std::size_t>(1, std::min(usable_cores(), text.size() / bytes_per_piece));
    // Each piece starts just past a line end; a cut with no line end after it is dropped,
    // so the last piece is the one that holds the end of the text.
    std::vector<std::size_t> starts = {0};
    for (std::size_t p = 1; p < wanted; ++p) {
        const std::size_t start = after_line_end(text, std::max(starts.back(), text.size() * p / wanted));
        if (start >= text.size()) break;
        if (start > starts.back()) starts.push_back(start);
    }
    const std::size_t pieces = starts.size();
    starts.push_back(text.size());
    // Every piece but the last ends just past a line end, so its lines are its CRs.
    std::vector<std::size_t> counts(pieces, 0);
    run_in_pieces(0, pieces - 1, 1, [&](std::size_t, std::size_t from, std::size_t to) {
        for (std::size_t p = from; p <= to; ++p) {
            const std::string_view piece = text.substr(starts[p], starts[p + 1] - starts[p]);
            counts[p] = static_cast<std::size_t>(std::count(piece.begin(), piece.end(), '\r')) + (p + 1 == pieces ? 1 : 0);
        }
    });
    std::vector<std::size_t> first_line(pieces, 1);
    for (std::size_t p = 1; p < pieces; ++p) first_line[p] = first_line[p - 1] + counts[p - 1];
    run_in_pieces(0, pieces - 1, 1, [&](std::size_t, std::size_t from, std::size_t to) {
        for (std::size_t p = from; p <= to; ++p) {
            TextLines lines(text.substr(starts[p], starts[p + 1] - starts[p]));
            std::string_view line;
            for (std::size_t i = first_line[p], end = first_line[p] + counts[p]; i < end && i <= last && lines.next(line); ++i) {
                values[i] = val_number(line);
            }
        }
    });
    return std::min(last, first_line[pieces - 1] + counts[pieces - 1] - 1);
}

}  // namespace

void read_series_lines(std::string_view text, double n, Series& x, bool stop_at_zero) {
    // The lines read: 1..last at most, as many as the count and the series allow.
    std::size_t last = x.empty() ? 0 : x.size() - 1;
    if (!(n >= static_cast<double>(last))) last = n >= 1 ? static_cast<std::size_t>(n) : 0;
    if (last >= 2 && text.size() >= 2 * bytes_per_piece && usable_cores() > 1) {
        std::vector<double> values(last + 1, 0.0);
        const std::size_t lines = read_lines_in_pieces(text, last, values);
        for (std::size_t i = 1; i <= lines; ++i) {
            x[i] = values[i];
            if (stop_at_zero && x[i] == 0) break;
        }
        return;
    }
    TextLines lines(text);
    std::string_view line;
    for (std::size_t i = 1; i <= last && lines.next(line); ++i) {
        x[i] = val_number(line);
        if (stop_at_zero && x[i] == 0) break;
    }
}

}  // namespace grey
