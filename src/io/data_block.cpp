#include "io/data_block.h"

#include <charconv>
#include <cmath>

namespace grey {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool row_is_empty(const CellGrid& grid, std::size_t row) {
    for (std::size_t c = 0; c < grid.cells_in_row(row); ++c) {
        if (!trimmed(grid.cell(row, c)).empty()) return false;
    }
    return true;
}

}  // namespace

std::optional<double> cell_number(std::string_view text, bool decimal_comma) {
    text = trimmed(text);
    std::string plain(text);
    std::size_t i = 0;
    if (i < plain.size() && (plain[i] == '+' || plain[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < plain.size() && is_digit(plain[i])) ++i, ++digits;
    if (i < plain.size() && (plain[i] == '.' || (decimal_comma && plain[i] == ','))) {
        plain[i] = '.';
        ++i;
        while (i < plain.size() && is_digit(plain[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < plain.size() && (plain[i] == 'e' || plain[i] == 'E')) {
        ++i;
        if (i < plain.size() && (plain[i] == '+' || plain[i] == '-')) ++i;
        std::size_t exponent_digits = 0;
        while (i < plain.size() && is_digit(plain[i])) ++i, ++exponent_digits;
        if (exponent_digits == 0) return std::nullopt;
    }
    if (i != plain.size()) return std::nullopt;
    const char* first = plain.data() + (plain[0] == '+' ? 1 : 0);
    double value = 0;
    const auto result = std::from_chars(first, plain.data() + plain.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

bool DataBlock::is_number(std::size_t row, std::size_t column) const {
    return cell_number(raw(row, column), decimal_comma).has_value();
}

std::string DataBlock::box_text(std::size_t row, std::size_t column) const {
    std::string text(trimmed(raw(row, column)));
    const bool number = decimal_comma && cell_number(text, true).has_value();
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
        else if (number && c == ',') c = '.';
    }
    return text;
}

std::size_t DataBlock::column_length(std::size_t column) const {
    std::size_t length = rows;
    while (length > 0 && trimmed(raw(length - 1, column)).empty()) --length;
    return length;
}

DataBlock find_data_block(const CellGrid& grid, bool decimal_comma, const ReadProgress& progress) {
    DataBlock block;
    block.grid = &grid;
    block.decimal_comma = decimal_comma;
    const auto number = [&](std::size_t r, std::size_t c) { return cell_number(grid.cell(r, c), decimal_comma).has_value(); };
    const auto text = [&](std::size_t r, std::size_t c) { return !trimmed(grid.cell(r, c)).empty() && !number(r, c); };
    std::size_t row = 0;
    while (row < grid.rows()) {
        while (row < grid.rows() && row_is_empty(grid, row)) ++row;
        const std::size_t first = row;
        bool has_number = false;
        std::size_t left = grid.columns(), right = 0;
        const std::uint64_t total = 2 * static_cast<std::uint64_t>(grid.rows());
        constexpr std::size_t rows_between_reports = 1 << 15;
        for (; row < grid.rows() && !row_is_empty(grid, row); ++row) {
            if (progress && row % rows_between_reports == 0 && !progress(row, total)) return DataBlock();
            for (std::size_t c = 0; c < grid.cells_in_row(row); ++c) {
                if (trimmed(grid.cell(row, c)).empty()) continue;
                left = std::min(left, c);
                right = std::max(right, c + 1);
                if (number(row, c)) has_number = true;
            }
        }
        if (!has_number) continue;
        // The header row: a text among the first row's cells, with data below it.
        const std::size_t region_rows = row - first;
        bool header = false;
        if (region_rows >= 2) {
            for (std::size_t c = left; c < right; ++c) header = header || text(first, c);
        }
        // The label column: mostly texts below the header, with numbers beside it.
        std::size_t labels = 0, values = 0;
        for (std::size_t r = first + (header ? 1 : 0); r < row; ++r) {
            if (text(r, left)) ++labels;
            else if (number(r, left)) ++values;
        }
        const bool label = right - left >= 2 && labels > 0 && labels >= values;
        block.header_row = header;
        block.label_column = label;
        block.top = first + (header ? 1 : 0);
        block.left = left + (label ? 1 : 0);
        block.rows = row - block.top;
        block.columns = right - block.left;
        for (std::size_t c = 0; c < block.columns; ++c) {
            block.headers.emplace_back(header ? trimmed(grid.cell(first, block.left + c)) : std::string_view());
            std::size_t numbers = 0, texts = 0;
            for (std::size_t r = 0; r < block.rows; ++r) {
                if (progress && r % rows_between_reports == 0 &&
                    !progress(grid.rows() + (c * block.rows + r) / block.columns, total)) {
                    return DataBlock();
                }
                const std::string_view cell = grid.cell(block.top + r, block.left + c);
                if (cell_number(cell, decimal_comma)) ++numbers;
                else if (!trimmed(cell).empty()) ++texts;
            }
            block.numbers += numbers;
            if (numbers > 0 && numbers >= texts) block.numeric_columns.push_back(c);
        }
        if (block.numbers > 0) return block;
        block = DataBlock();
        block.grid = &grid;
        block.decimal_comma = decimal_comma;
    }
    return block;
}

std::string column_lines(const DataBlock& block, std::size_t column) {
    std::string lines;
    const std::size_t length = block.column_length(column);
    for (std::size_t r = 0; r < length; ++r) {
        if (r > 0) lines += "\r\n";
        lines += block.box_text(r, column);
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
            lines += block.box_text(r, c);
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

}  // namespace grey
