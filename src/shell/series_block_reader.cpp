#include "shell/series_block_reader.h"

#include <charconv>
#include <cstring>

namespace grey {
namespace {

enum class Gap { none, blank, separator };

// What starts at text[i]: a blank, a separator or neither, and its length in bytes. Plain
// ASCII is decided by its first byte; only three lead bytes can start a wide one.
Gap gap_at(std::string_view text, std::size_t i, std::size_t& length) {
    length = 1;
    switch (static_cast<unsigned char>(text[i])) {
    case ' ': return Gap::blank;
    case ',':
    case ';':
    case '\t': return Gap::separator;
    case 0xC2:  // no-break space
        length = 2;
        return text.compare(i, 2, "\xC2\xA0") == 0 ? Gap::blank : Gap::none;
    case 0xE3:  // ideographic space
        length = 3;
        return text.compare(i, 3, "\xE3\x80\x80") == 0 ? Gap::blank : Gap::none;
    case 0xEF:  // full-width comma and semicolon
        length = 3;
        return text.compare(i, 3, "\xEF\xBC\x8C") == 0 || text.compare(i, 3, "\xEF\xBC\x9B") == 0 ? Gap::separator
                                                                                                  : Gap::none;
    default: return Gap::none;
    }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads a whole field as a decimal number; no value when it is not one, and a problem of
// beyond_range in `problem` when it is too large for a double.
std::optional<double> field_number(std::string_view field, SeriesBlockProblem& problem) {
    problem = SeriesBlockProblem::not_a_number;
    std::size_t i = 0;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    const std::size_t mantissa = i;
    std::size_t whole_digits = 0, fraction_digits = 0;
    while (i < field.size() && is_digit(field[i])) ++i, ++whole_digits;
    const std::size_t point = i;
    if (i < field.size() && field[i] == '.') {
        ++i;
        while (i < field.size() && is_digit(field[i])) ++i, ++fraction_digits;
    }
    if (whole_digits + fraction_digits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
        ++i;
        bool negative_exponent = false;
        if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative_exponent = field[i++] == '-';
        std::size_t exponent_digits = 0;
        while (i < field.size() && is_digit(field[i])) {
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (field[i] - '0');
            ++i, ++exponent_digits;
        }
        if (exponent_digits == 0) return std::nullopt;
        if (negative_exponent) exponent = -exponent;
    }
    if (i != field.size()) return std::nullopt;

    // from_chars takes a minus but no plus.
    const char* first = field.data() + (negative ? mantissa - 1 : mantissa);
    const char* last = field.data() + field.size();
    double value = 0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc()) return value;
    // Out of range: too large, or so small that it reads as 0. The decimal exponent of the
    // leading digit tells which.
    long long leading = exponent;
    std::size_t k = mantissa;
    while (k < point && field[k] == '0') ++k;
    if (k < point) {
        leading += static_cast<long long>(point - k);
    } else {
        std::size_t zeros = 0;
        for (std::size_t f = point + 1; f < field.size() && field[f] == '0'; ++f) ++zeros;
        leading -= static_cast<long long>(zeros);
    }
    if (leading > 0) {
        problem = SeriesBlockProblem::beyond_range;
        return std::nullopt;
    }
    return negative ? -0.0 : 0.0;
}

struct Field {
    std::size_t begin = 0, end = 0;  // empty when begin == end
};

}  // namespace

SeriesBlockReading read_series_block(std::string_view text) {
    SeriesBlockReading reading;
    std::vector<Field> fields;
    std::size_t line_start = 0, line_number = 0;
    while (line_start <= text.size()) {
        std::size_t line_end = line_start;
        while (line_end < text.size() && text[line_end] != '\r' && text[line_end] != '\n') ++line_end;
        ++line_number;
        const std::string_view line = text.substr(line_start, line_end - line_start);
        line_start = line_end + 1;
        if (line_end + 1 < text.size() && text[line_end] == '\r' && text[line_end + 1] == '\n') ++line_start;

        // Fields: runs of other characters, ended by blanks or a separator; a separator right
        // after another (or at either end of the line) closes an empty field.
        fields.clear();
        bool after_separator = false, any_value = false;
        for (std::size_t i = 0; i < line.size();) {
            std::size_t length = 1;
            const Gap gap = gap_at(line, i, length);
            if (gap == Gap::blank) {
                i += length;
            } else if (gap == Gap::separator) {
                if (after_separator || fields.empty()) fields.push_back({i, i});
                after_separator = true;
                i += length;
            } else {
                const std::size_t begin = i;
                while (i < line.size() && gap_at(line, i, length) == Gap::none) ++i;
                fields.push_back({begin, i});
                after_separator = false;
                any_value = true;
            }
        }
        if (!any_value) continue;
        // Empty fields at the end of a line are the empty cells after a shorter row of a
        // spreadsheet range: the row just ends there.
        while (!fields.empty() && fields.back().begin == fields.back().end) fields.pop_back();

        Series row;
        row.reserve(fields.size() + 1);
        row.push_back(0.0);
        for (std::size_t column = 1; column <= fields.size(); ++column) {
            const Field& field = fields[column - 1];
            const std::string_view piece = line.substr(field.begin, field.end - field.begin);
            SeriesBlockProblem problem = SeriesBlockProblem::empty_field;
            const std::optional<double> value = piece.empty() ? std::nullopt : field_number(piece, problem);
            if (!value) {
                reading.error = SeriesBlockError{problem, line_number, column, std::string(piece)};
                reading.block = {};
                return reading;
            }
            row.push_back(*value);
        }
        reading.block.rows.push_back(std::move(row));
        reading.block.lines.push_back(line_number);
    }
    return reading;
}

SingleNumber read_single_number(std::string_view text) {
    const SeriesBlockReading reading = read_series_block(text);
    if (reading.error) return {};
    if (reading.block.rows.empty()) return {true, std::nullopt};
    if (reading.block.rows.size() != 1 || reading.block.length(0) != 1) return {};
    return {false, reading.block.rows[0][1]};
}

}  // namespace grey
