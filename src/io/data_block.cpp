#include "io/data_block.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "core/parallel_pieces.h"
#include "io/progress_beside.h"
#include "core/spreadsheet_paste.h"

namespace grey {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view text) {
    // Every blank is a byte below '!': most cells start and end with none.
    if (text.empty() || (static_cast<unsigned char>(text.front()) > ' ' && static_cast<unsigned char>(text.back()) > ' ')) return text;
    std::size_t first = 0, end = text.size();
    while (first < end && is_space(text[first])) ++first;
    while (end > first && is_space(text[end - 1])) --end;
    return text.substr(first, end - first);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool row_is_empty(const CellGrid& grid, std::size_t row) {
    for (std::size_t i = grid.first_stored(row); i < grid.end_stored(row); ++i) {
        if (!trimmed(grid.stored_text(i)).empty()) return false;
    }
    return true;
}

}  // namespace

namespace {

// The shape of a number cell's trimmed text: a sign, digits with one point (or, with
// decimal_comma, a comma), an exponent. `point` is where the point or comma stands.
struct NumberShape {
    bool valid = false;
    bool exponent = false;
    std::size_t digits = 0;
    std::size_t point = std::string_view::npos;
};

NumberShape shape_of(std::string_view text, bool decimal_comma) {
    NumberShape shape;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i < text.size() && is_digit(text[i])) ++i, ++shape.digits;
    if (i < text.size() && (text[i] == '.' || (decimal_comma && text[i] == ','))) {
        shape.point = i;
        ++i;
        while (i < text.size() && is_digit(text[i])) ++i, ++shape.digits;
    }
    if (shape.digits == 0) return shape;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        shape.exponent = true;
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponent_digits = 0;
        while (i < text.size() && is_digit(text[i])) ++i, ++exponent_digits;
        if (exponent_digits == 0) return shape;
    }
    shape.valid = i == text.size();
    return shape;
}

// Without an exponent and with at most this many digits a number lies well inside the
// range of a double (between 1e-300 and 1e300 unless it is 0), so its shape alone says it is one.
constexpr std::size_t digits_always_in_range = 300;

}  // namespace

std::optional<double> cell_number(std::string_view text, bool decimal_comma) {
    text = trimmed(text);
    const NumberShape shape = shape_of(text, decimal_comma);
    if (!shape.valid) return std::nullopt;
    std::string with_point;  // only for a decimal comma
    if (shape.point != std::string_view::npos && text[shape.point] == ',') {
        with_point = text;
        with_point[shape.point] = '.';
        text = with_point;
    }
    if (text[0] == '+') text.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

namespace {

// is_cell_number of a cell already trimmed.
bool is_trimmed_number(std::string_view cell, bool decimal_comma) {
    const NumberShape shape = shape_of(cell, decimal_comma);
    if (!shape.valid) return false;
    if (!shape.exponent && shape.digits <= digits_always_in_range) return true;
    return cell_number(cell, decimal_comma).has_value();
}

}  // namespace

bool is_cell_number(std::string_view text, bool decimal_comma) { return is_trimmed_number(trimmed(text), decimal_comma); }

std::string DataBlock::box_text(std::size_t row, std::size_t column) const {
    std::string text;
    append_box_text(text, row, column);
    return text;
}

namespace {

// A cell's trimmed text as a box takes it, written at `out` (as many bytes): line ends
// become blanks, and a number's decimal comma a point.
void write_box_text(char* out, std::string_view cell, bool decimal_comma) {
    if (cell.empty()) return;
    std::memcpy(out, cell.data(), cell.size());
    const bool number = decimal_comma && is_cell_number(cell, true);
    for (std::size_t i = 0; i < cell.size(); ++i) {
        char& c = out[i];
        if (c == '\r' || c == '\n') c = ' ';
        else if (number && c == ',') c = '.';
    }
}

}  // namespace

void DataBlock::append_box_text(std::string& out, std::size_t row, std::size_t column) const {
    const std::string_view cell = trimmed(raw(row, column));
    const std::size_t from = out.size();
    out.resize(from + cell.size());
    write_box_text(out.data() + from, cell, decimal_comma);
}

std::size_t DataBlock::column_length(std::size_t column) const {
    std::size_t length = rows;
    while (length > 0 && trimmed(raw(length - 1, column)).empty()) --length;
    return length;
}

namespace {

// Rows first..end - 1 counted by `count(from, to)` in chunks on several cores, each chunk's
// result handed to `add` in order on this thread, with progress told while the cores work
// (at done_before + the rows done, of total), until `done`. The rounds start small and
// double, so that a pass that ends early (at the first empty row) looks at few rows beyond
// its end. False when progress cancelled.
template <class Count, class Add, class Done = bool (*)()>
bool rows_in_rounds(std::size_t first, std::size_t end, const ReadProgress& progress, std::size_t done_before, std::uint64_t total,
                    const Count& count, const Add& add, const Done& done = [] { return false; }) {
    constexpr std::size_t rows_a_chunk = 1 << 12, rows_between_reports = 1 << 15;
    using Result = decltype(count(first, end));
    std::size_t round = 1 << 8;
    for (std::size_t from = first; from < end; round = std::min(round * 2, std::size_t{1} << 40)) {
        const std::size_t to = end - from > round ? from + round : end;
        const std::size_t chunks = (to - from + rows_a_chunk - 1) / rows_a_chunk;
        std::vector<std::optional<Result>> results(chunks);
        // A round shorter than a report's rows runs here, with no thread to tell progress.
        const ReadProgress none;
        const ReadProgress& beside = to - from >= rows_between_reports ? progress : none;
        const bool told = run_with_progress_beside(beside, done_before + from, total, rows_between_reports, [&](WorkTeller& teller) {
            run_in_pieces(0, chunks - 1, 4, [&](std::size_t, std::size_t first_chunk, std::size_t last_chunk) {
                for (std::size_t c = first_chunk; c <= last_chunk; ++c) {
                    const std::size_t chunk_from = from + c * rows_a_chunk, chunk_to = std::min(to, chunk_from + rows_a_chunk);
                    results[c] = count(chunk_from, chunk_to);
                    if (!teller.add(chunk_to - chunk_from)) return;
                }
            });
        });
        if (!told) return false;
        for (const std::optional<Result>& result : results) {
            if (result) add(*result);
        }
        from = to;
        if (progress && !progress(done_before + from, total)) return false;
        if (done()) break;  // what the rest would add is not wanted
    }
    return true;
}

}  // namespace

namespace {

// The numbers and the other texts of one column of a run of rows.
struct ColumnCount {
    std::uint32_t numbers = 0, texts = 0;
};

}  // namespace

DataBlock find_data_block(const CellGrid& grid, bool decimal_comma, const ReadProgress& progress) {
    DataBlock block;
    block.grid = &grid;
    block.decimal_comma = decimal_comma;
    const auto number = [&](std::size_t r, std::size_t c) { return is_cell_number(grid.cell(r, c), decimal_comma); };
    const auto text = [&](std::size_t r, std::size_t c) { return !trimmed(grid.cell(r, c)).empty() && !number(r, c); };
    const std::uint64_t total = grid.rows();
    std::size_t row = 0;
    while (row < grid.rows()) {
        while (row < grid.rows() && row_is_empty(grid, row)) ++row;
        const std::size_t first = row;
        bool has_number = false;
        std::size_t left = grid.columns(), right = 0;
        std::vector<ColumnCount> columns;  // by the grid's columns, over the run's rows
        // The run of non-empty rows from `first` on, with the numbers and texts of each of its
        // columns: in pieces, each up to its first empty row, joined in order up to the first
        // piece that met one.
        struct Run {
            std::size_t end = 0;  // the first empty row, or the piece's end
            bool ended = false;   // at an empty row
            std::size_t left = 0, right = 0;
            bool has_number = false;
            std::vector<ColumnCount> columns;
        };
        bool ended = false;
        row = grid.rows();
        const bool told = rows_in_rounds(first, grid.rows(), progress, 0, total, [&](std::size_t from, std::size_t to) {
                Run run{to, false, grid.columns(), 0, false, {}};
                for (std::size_t r = from; r < to; ++r) {
                    bool empty = true;
                    for (std::size_t i = grid.first_stored(r); i < grid.end_stored(r); ++i) {
                        const std::string_view cell = trimmed(grid.stored_text(i));
                        if (cell.empty()) continue;
                        empty = false;
                        const std::size_t c = grid.stored_column(i);
                        run.left = std::min(run.left, c);
                        run.right = std::max(run.right, c + 1);
                        if (run.columns.size() <= c) run.columns.resize(c + 1);
                        if (is_trimmed_number(cell, decimal_comma)) {
                            ++run.columns[c].numbers;
                            run.has_number = true;
                        } else {
                            ++run.columns[c].texts;
                        }
                    }
                    if (empty) {
                        run.end = r;
                        run.ended = true;
                        break;
                    }
                }
                return run;
            }, [&](const Run& run) {
                if (ended) return;
                left = std::min(left, run.left);
                right = std::max(right, run.right);
                has_number = has_number || run.has_number;
                if (columns.size() < run.columns.size()) columns.resize(run.columns.size());
                for (std::size_t c = 0; c < run.columns.size(); ++c) {
                    columns[c].numbers += run.columns[c].numbers;
                    columns[c].texts += run.columns[c].texts;
                }
                if (run.ended) {
                    ended = true;
                    row = run.end;
                }
            }, [&] { return ended; });
        if (!told) return DataBlock();
        if (!has_number) continue;
        // The header row: a text among the first row's cells, with data below it. Its cells
        // are then not counted among the columns' numbers and texts.
        const std::size_t region_rows = row - first;
        bool header = false;
        if (region_rows >= 2) {
            for (std::size_t c = left; c < right; ++c) header = header || text(first, c);
        }
        if (header) {
            for (std::size_t i = grid.first_stored(first); i < grid.end_stored(first); ++i) {
                const std::string_view cell = trimmed(grid.stored_text(i));
                if (cell.empty()) continue;
                ColumnCount& count = columns[grid.stored_column(i)];
                if (is_trimmed_number(cell, decimal_comma)) --count.numbers;
                else --count.texts;
            }
        }
        // The label column: mostly texts below the header, with numbers beside it.
        const std::size_t labels = columns[left].texts, values = columns[left].numbers;
        const bool label = right - left >= 2 && labels > 0 && labels >= values;
        block.header_row = header;
        block.label_column = label;
        block.top = first + (header ? 1 : 0);
        block.left = left + (label ? 1 : 0);
        block.rows = row - block.top;
        block.columns = right - block.left;
        block.headers.reserve(block.columns);
        for (std::size_t c = 0; c < block.columns; ++c) {
            const ColumnCount& count = columns[block.left + c];
            block.headers.emplace_back(header ? trimmed(grid.cell(first, block.left + c)) : std::string_view());
            block.numbers += count.numbers;
            if (count.numbers > 0 && count.numbers >= count.texts) block.numeric_columns.push_back(c);
        }
        if (block.numbers > 0) return block;
        block = DataBlock();
        block.grid = &grid;
        block.decimal_comma = decimal_comma;
    }
    return block;
}

std::string column_lines(const DataBlock& block, std::size_t column) {
    // The lines' sizes are counted and then each line written at its place, in chunks of
    // rows on several cores.
    constexpr std::size_t rows_a_chunk = 1 << 15;
    const std::size_t length = block.column_length(column);
    if (length == 0) return {};
    const auto cell = [&](std::size_t r) { return trimmed(block.raw(r, column)); };
    const std::size_t chunks = (length - 1) / rows_a_chunk + 1;
    std::vector<std::size_t> starts(chunks + 1, 0);
    const auto each_chunk = [&](const auto& work) {
        run_in_pieces(0, chunks - 1, 2, [&](std::size_t, std::size_t first, std::size_t last) {
            for (std::size_t c = first; c <= last; ++c) work(c, c * rows_a_chunk, std::min(length, (c + 1) * rows_a_chunk));
        });
    };
    each_chunk([&](std::size_t c, std::size_t from, std::size_t to) {
        std::size_t bytes = 0;
        for (std::size_t r = from; r < to; ++r) bytes += cell(r).size() + 2;
        starts[c + 1] = bytes;
    });
    for (std::size_t c = 0; c < chunks; ++c) starts[c + 1] += starts[c];
    std::string lines = string_mapped_in_pieces(starts[chunks] - 2);  // no line end after the last
    each_chunk([&](std::size_t c, std::size_t from, std::size_t to) {
        char* at = lines.data() + starts[c];
        for (std::size_t r = from; r < to; ++r) {
            const std::string_view text = cell(r);
            write_box_text(at, text, block.decimal_comma);
            at += text.size();
            if (r + 1 < length) {
                at[0] = '\r';
                at[1] = '\n';
                at += 2;
            }
        }
    });
    return lines;
}

std::size_t only_row_length(const DataBlock& block) {
    std::size_t width = block.columns;
    while (width > 0 && trimmed(block.raw(0, width - 1)).empty()) --width;
    return width;
}

std::string only_row_lines(const DataBlock& block) {
    const std::size_t width = only_row_length(block);
    std::size_t size = 0;
    for (std::size_t c = 0; c < width; ++c) size += block.raw(0, c).size() + 2;
    std::string lines;
    lines.reserve(size);
    for (std::size_t c = 0; c < width; ++c) {
        if (c > 0) lines += "\r\n";
        block.append_box_text(lines, 0, c);
    }
    return lines;
}

std::string row_lines(const DataBlock& block) {
    std::string lines;
    for (std::size_t r = 0; r < block.rows; ++r) {
        if (r > 0) lines += "\r\n";
        std::size_t width = block.columns;
        while (width > 0 && trimmed(block.raw(r, width - 1)).empty()) --width;
        for (std::size_t c = 0; c < width; ++c) {
            if (c > 0) lines += ',';
            block.append_box_text(lines, r, c);
        }
    }
    return lines;
}

std::vector<std::string> block_values(const DataBlock& block, std::size_t column) {
    std::vector<std::string> values;
    if (block.rows == 1) {
        for (std::size_t c = 0; c < block.columns; ++c) values.push_back(block.box_text(0, c));
        while (!values.empty() && values.back().empty()) values.pop_back();
        return values;
    }
    for (std::size_t r = 0; r < block.column_length(column); ++r) values.push_back(block.box_text(r, column));
    return values;
}

namespace {

bool needs_quotes(std::string_view text) {
    for (const std::string_view mark : {",", ";", "\t", " ", "\"", "\xEF\xBC\x8C", "\xEF\xBC\x9B", "\xE3\x80\x80", "\xC2\xA0"}) {
        if (text.find(mark) != std::string_view::npos) return true;
    }
    return false;
}

// A cell as a box takes it, in quotes when it must stay one text.
void append_cell(std::string& out, std::string_view raw, bool name, bool decimal_comma) {
    const std::string_view cell = trimmed(raw);
    const bool number = is_cell_number(cell, decimal_comma);
    if (number && !name) {
        const std::size_t from = out.size();
        out += cell;
        if (decimal_comma) {
            for (std::size_t i = from; i < out.size(); ++i) {
                if (out[i] == ',') out[i] = '.';
            }
        }
        return;
    }
    std::string text(cell);
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    if (text.empty() || !(number || needs_quotes(text))) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string named_row_lines(const DataBlock& block) {
    const CellGrid& grid = *block.grid;
    std::string lines;
    const auto row_of = [&](std::size_t grid_row, bool names) {
        std::size_t width = block.columns;
        while (width > 0 && trimmed(grid.cell(grid_row, block.left + width - 1)).empty()) --width;
        if (block.label_column) {
            append_cell(lines, grid.cell(grid_row, block.left - 1), true, block.decimal_comma);
            if (width > 0) lines += ',';
        }
        for (std::size_t c = 0; c < width; ++c) {
            if (c > 0) lines += ',';
            append_cell(lines, grid.cell(grid_row, block.left + c), names, block.decimal_comma);
        }
    };
    if (block.header_row) {
        row_of(block.top - 1, true);
        if (block.rows > 0) lines += "\r\n";
    }
    for (std::size_t r = 0; r < block.rows; ++r) {
        if (r > 0) lines += "\r\n";
        row_of(block.top + r, false);
    }
    return lines;
}

std::string named_matrix_paste_text(std::string_view text) {
    CellGrid grid;
    std::size_t filled_rows = 0;
    for (const std::vector<std::string>& row : spreadsheet_cells(text)) {
        bool filled = false;
        for (const std::string& cell : row) {
            grid.add_cell(cell);
            filled = filled || !trimmed(cell).empty();
        }
        grid.end_row();
        if (filled) ++filled_rows;
    }
    const DataBlock block = find_data_block(grid, false);
    const std::size_t block_rows = block.rows + (block.header_row ? 1 : 0);
    if (block.numbers == 0 || block_rows != filled_rows) return matrix_paste_text(text);
    return named_row_lines(block);
}

}  // namespace grey
