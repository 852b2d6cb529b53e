#include "io/delimited_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "io/file_bytes.h"
#include "io/progress_beside.h"
#include "io/read_limits.h"
#include "core/memory_budget.h"
#include "core/parallel_pieces.h"

namespace grey {
namespace {

constexpr std::size_t progress_step = 1 << 20;
constexpr std::uint64_t most_text_bytes = std::uint64_t{1} << 32;

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_end(char c) { return c == '\r' || c == '\n'; }

// The separator of a text, from its first line outside quotes.
Separator choose_separator(std::string_view text, DelimitedKind kind) {
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const char c : text.substr(0, 1 << 16)) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (is_line_end(c) && (commas + semicolons + tabs) > 0) break;
        if (c == ',') ++commas;
        else if (c == ';') ++semicolons;
        else if (c == '\t') ++tabs;
    }
    if (kind == DelimitedKind::csv) return semicolons > commas ? Separator::semicolon : Separator::comma;
    return tabs > 0 ? Separator::tab : Separator::blanks;
}

// Splits the text's lines from `from` up to `to` (where a line starts, or the end) into
// cells; false when progress cancelled or more than most_cells_read.
// The cells go to `grid`: a CellGrid, or a counter or writer of the pieces below.
template <class Cells>
bool split_cells(std::string_view text, std::size_t from, std::size_t to, Separator separator, Cells& grid,
                 const ReadProgress& progress, std::uint64_t done_before, std::uint64_t total) {
    const char mark = separator == Separator::comma ? ',' : separator == Separator::semicolon ? ';' : '\t';
    const bool blanks = separator == Separator::blanks;
    std::string cell;
    std::size_t i = from, next_report = from + progress_step;
    const std::size_t n = to;
    while (i < n) {
        if (progress && i >= next_report) {
            next_report = i + progress_step;
            if (!progress(done_before + i, total)) return false;
        }
        // One line (a record); an empty line is a row without cells.
        if (blanks) {
            while (i < n && is_blank(text[i])) ++i;
        }
        while (i < n && !is_line_end(text[i])) {
            cell.clear();
            if (text[i] == '"') {
                ++i;
                for (;;) {
                    if (i >= n) break;
                    if (text[i] == '"') {
                        if (i + 1 < n && text[i + 1] == '"') {
                            cell.push_back('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    cell.push_back(text[i++]);
                }
            }
            // Unquoted text, or what follows a closing quote up to the separator.
            const std::size_t unquoted = i;
            while (i < n && !is_line_end(text[i]) && (blanks ? !is_blank(text[i]) : text[i] != mark)) ++i;
            if (cell.empty()) {
                grid.add_source_cell(unquoted, i - unquoted);  // no copy: the grid keeps the text
            } else {
                cell.append(text.substr(unquoted, i - unquoted));
                grid.add_cell(cell);
            }
            if (grid.stored_cells() > most_cells_read) return false;
            if (i < n && !is_line_end(text[i])) {
                if (blanks) {
                    while (i < n && is_blank(text[i])) ++i;
                    if (i < n && is_line_end(text[i])) break;
                } else {
                    ++i;  // the separator
                    if (i >= n || is_line_end(text[i])) grid.add_cell("");  // a last empty cell
                }
            }
        }
        grid.end_row();
        if (i < n && text[i] == '\r') ++i;
        if (i < n && text[i] == '\n') ++i;
    }
    return true;
}

// Where the first line that starts at or after `at` starts: after a line feed, or the end.
// Without quotes every line feed ends a line.
std::size_t line_start_from(std::string_view text, std::size_t at) {
    if (at == 0 || at >= text.size()) return std::min(at, text.size());
    const std::size_t feed = text.find('\n', at - 1);
    return feed == std::string_view::npos ? text.size() : feed + 1;
}

// What the lines of a piece hold, counted as split_cells finds them.
struct CellCount {
    std::size_t cells = 0, rows = 0;
    void add_source_cell(std::size_t, std::size_t) { ++cells; }
    void add_cell(std::string_view) { ++cells; }
    void end_row() { ++rows; }
    std::size_t stored_cells() const { return 0; }  // the text's count is known to fit
};

// A piece of a text's lines, from `from` (where a line starts) up to `to`: at least as many
// as its cells (its separators and line ends, CR LF once, a run of blanks once) and, for a
// text without quotes, its cells and rows as split_cells finds them.
struct PieceCount {
    std::size_t from = 0, to = 0;
    std::size_t most_cells = 0;
    CellCount exact;
};

// The high bit of each byte of `word` that equals `c`.
std::uint64_t bytes_equal(std::uint64_t word, char c) {
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t x = word ^ (0x0101010101010101ULL * static_cast<unsigned char>(c));
    return ~(((x & low7) + low7) | x) & ~low7;
}
// How many bytes of a bytes_equal answer are set.
std::size_t bytes_set(std::uint64_t high_bits) { return static_cast<std::size_t>(((high_bits >> 7) * 0x0101010101010101ULL) >> 56); }

void count_piece(std::string_view text, Separator separator, bool quoted, PieceCount& piece) {
    const std::size_t from = piece.from, to = piece.to;
    if (separator == Separator::blanks) {
        std::size_t count = 0;
        for (std::size_t i = from; i < to && i + 1 < text.size(); ++i) {
            const bool apart = is_blank(text[i]) || is_line_end(text[i]);
            count += apart && !is_blank(text[i + 1]) && !is_line_end(text[i + 1]);
        }
        piece.most_cells = count;
        if (!quoted) split_cells(text, from, to, separator, piece.exact, {}, 0, 0);
        return;
    }
    // A line ends where a CR stands, or an LF without a CR before it; it is a row, and when
    // it holds anything its cells are its separators and one more. The byte before a piece is
    // a line feed; eight bytes are counted at a time, each beside the byte before it.
    const char mark = separator == Separator::comma ? ',' : separator == Separator::semicolon ? ';' : '\t';
    std::size_t marks = 0, line_ends = 0, filled_lines = 0;
    const auto count_at = [&](char c, char before) {
        const bool ends = c == '\r' || (c == '\n' && before != '\r');
        marks += c == mark;
        line_ends += ends;
        filled_lines += ends && before != '\r' && before != '\n';
    };
    std::size_t i = from;
    if (i < to) count_at(text[i++], '\n');
    for (; i + 8 <= to; i += 8) {
        std::uint64_t bytes = 0, before = 0;
        std::memcpy(&bytes, text.data() + i, 8);
        std::memcpy(&before, text.data() + i - 1, 8);
        const std::uint64_t returns = bytes_equal(bytes, '\r'), feeds = bytes_equal(bytes, '\n');
        const std::uint64_t after_return = bytes_equal(before, '\r'), after_feed = bytes_equal(before, '\n');
        const std::uint64_t ends = returns | (feeds & ~after_return);
        marks += bytes_set(bytes_equal(bytes, mark));
        line_ends += bytes_set(ends);
        filled_lines += bytes_set(ends & ~after_return & ~after_feed);
    }
    for (; i < to; ++i) count_at(text[i], text[i - 1]);
    // Beside the separators, the bound counts each line end (CR LF once).
    piece.most_cells = marks + line_ends;
    const bool filled_last = to > from && !is_line_end(text[to - 1]);
    piece.exact.cells = marks + filled_lines + (filled_last ? 1 : 0);
    piece.exact.rows = line_ends + (filled_last ? 1 : 0);
}

// Writes the cells of a piece at their places in the grid, from its first cell and row up to
// the ends its count gave. Without quotes the only cells that are not the source's bytes are
// empty ones.
struct PieceCells {
    CellGrid& grid;
    std::size_t cell = 0, row = 0, cells_end = 0, rows_end = 0;
    std::size_t column = 0, widest = 0;
    bool beyond = false;  // the piece held more than it was counted to, which it never should
    void add_source_cell(std::size_t offset, std::size_t length) {
        if (cell < cells_end) grid.set_source_cell(cell, offset, length, column);
        else beyond = true;
        ++cell;
        ++column;
    }
    void add_cell(std::string_view) { add_source_cell(0, 0); }
    void end_row() {
        if (row < rows_end) grid.set_row_end(row, cell, column);
        else beyond = true;
        ++row;
        widest = std::max(widest, column);
        column = 0;
    }
    bool as_counted() const { return !beyond && cell == cells_end && row == rows_end; }
    std::size_t stored_cells() const { return 0; }
};

// Runs `split(from, to)` over the lines of text[from, to) a megabyte of lines at a time,
// telling each one; false once the teller says the reading is cancelled.
template <class Split>
bool by_megabytes(std::string_view text, std::size_t from, std::size_t to, WorkTeller* teller, const Split& split) {
    while (from < to) {
        const std::size_t end = std::min(to, line_start_from(text, from + progress_step));
        split(from, end);
        if (teller && !teller->add(end - from)) return false;
        from = end;
    }
    return true;
}

// The text's lines in pieces, one for each core (a megabyte at least), each counted on a
// core of its own.
std::vector<PieceCount> count_in_pieces(std::string_view text, Separator separator, bool quoted) {
    constexpr std::size_t least_piece_bytes = 1 << 20;
    const std::size_t n = text.size();
    const std::size_t count = std::clamp<std::size_t>(n / least_piece_bytes, 1, usable_cores());
    std::vector<PieceCount> pieces(count);
    for (std::size_t p = 0; p < count; ++p) {
        pieces[p].from = p == 0 ? 0 : pieces[p - 1].to;
        pieces[p].to = p + 1 == count ? n : std::max(pieces[p].from, line_start_from(text, n * (p + 1) / count));
    }
    run_in_pieces(0, count - 1, 1, [&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t p = first; p <= last; ++p) count_piece(text, separator, quoted, pieces[p]);
    });
    return pieces;
}

// A text without quotes split as split_cells does, its pieces of lines side by side on
// several cores, each writing its counted cells and rows at their places, while progress is
// told on this thread after each megabyte written.
bool split_unquoted_in_pieces(std::string_view text, Separator separator, const std::vector<PieceCount>& pieces, CellGrid& grid,
                              const ReadProgress& progress, std::uint64_t total) {
    std::vector<PieceCells> writers;
    std::size_t cells = 0, rows = 0;
    for (const PieceCount& piece : pieces) {
        writers.push_back({grid, cells, rows, cells + piece.exact.cells, rows + piece.exact.rows});
        cells += piece.exact.cells;
        rows += piece.exact.rows;
    }
    if (cells > most_cells_read) return false;
    grid.size_for(cells, rows);
    const bool told = run_with_progress_beside(progress, 0, total, progress_step, [&](WorkTeller& teller) {
        run_in_pieces(0, pieces.size() - 1, 1, [&](std::size_t, std::size_t first, std::size_t last) {
            for (std::size_t p = first; p <= last; ++p) {
                by_megabytes(text, pieces[p].from, pieces[p].to, &teller, [&](std::size_t from, std::size_t to) {
                    split_cells(text, from, to, separator, writers[p], {}, 0, 0);
                });
            }
        });
    });
    if (!told) return false;
    for (const PieceCells& writer : writers) {
        if (!writer.as_counted()) {
            // A count that missed a line end would leave cells out: split in one pass instead.
            grid = CellGrid();
            return split_cells(text, 0, text.size(), separator, grid, progress, 0, total);
        }
        grid.widen_to(writer.widest);
    }
    return true;
}

}  // namespace

DelimitedRead read_delimited_bytes(std::string bytes, DelimitedKind kind, const ReadProgress& progress) {
    const std::uint64_t total = bytes.size();
    DelimitedRead read;
    try {
        DecodedText decoded = decode_text_file(std::move(bytes));
        read.encoding = decoded.encoding;
        const std::string_view text = decoded.text;
        if (text.find_first_not_of(" \t\r\n\f") == std::string_view::npos) {
            read.problem = ReadProblem::empty;
            return read;
        }
        if (looks_binary(text.substr(0, 1 << 16))) {
            read.problem = ReadProblem::not_text;
            return read;
        }
        read.separator = choose_separator(text, kind);
        // A text without quotes holds no more cells than its separators tell: refused before
        // any is kept. The cells take 16 bytes each; the grid keeps the text itself, and its
        // cells stand in it (a cell shorter than 4 GiB, so a text below that).
        const bool quoted = text.find('"') != std::string_view::npos;
        const std::vector<PieceCount> pieces = count_in_pieces(text, read.separator, quoted);
        std::size_t most_cells = 1;
        for (const PieceCount& piece : pieces) most_cells += piece.most_cells;
        if ((most_cells > most_cells_read && !quoted) || text.size() >= most_text_bytes) return DelimitedRead{{}, ReadProblem::too_large};
        if (!fits_in_memory(text.size() + 16 * static_cast<std::uint64_t>(std::min(most_cells, most_cells_read)))) {
            return DelimitedRead{{}, ReadProblem::out_of_memory};
        }
        const bool split = quoted ? split_cells(text, 0, text.size(), read.separator, read.grid, progress, 0, total)
                                  : split_unquoted_in_pieces(text, read.separator, pieces, read.grid, progress, total);
        if (!split) {
            return DelimitedRead{{}, read.grid.stored_cells() > most_cells_read ? ReadProblem::too_large : ReadProblem::cancelled};
        }
        read.grid.keep_source(std::move(decoded.text));
    } catch (const std::bad_alloc&) {
        return DelimitedRead{{}, ReadProblem::out_of_memory};
    }
    return read;
}

DelimitedRead read_delimited_file(const std::string& path, DelimitedKind kind, const ReadProgress& progress) {
    std::uint64_t size = 0;
    ReadProgress reading, splitting;
    if (progress) {
        reading = [&](std::uint64_t done, std::uint64_t total) { return progress(done, 2 * total); };
        splitting = [&](std::uint64_t done, std::uint64_t) { return progress(size + done, 2 * size); };
    }
    FileBytes file = read_file_bytes(path, reading, size);
    if (file.problem != ReadProblem::none) return DelimitedRead{{}, file.problem};
    return read_delimited_bytes(std::move(file.bytes), kind, splitting);
}

}  // namespace grey
