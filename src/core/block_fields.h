#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grey {

// The pieces of a line of a data block, as typed or pasted: fields between separators
// (a comma, "，", a semicolon, "；" or a tab) and blanks (space, ideographic space,
// no-break space) around them or alone between them.
enum class Gap { none, blank, separator };

// What starts at text[i]: a blank, a separator or neither, and its length in bytes. Plain
// ASCII is decided by its first byte; only three lead bytes can start a wide one.
inline Gap gap_at(std::string_view text, std::size_t i, std::size_t& length) {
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

inline bool is_block_digit(char c) { return c >= '0' && c <= '9'; }

// A character that can only continue a number, decided without gap_at.
inline bool in_block_number(char c) {
    return is_block_digit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

// Why a field is no number.
enum class FieldProblem {
    not_a_number,  // not a number as written: 1.5, -2, .5, 3e4
    beyond_range,  // a number too large for a double
};

// Reads a whole field as a decimal number (sign, digits, point, exponent); no value when it
// is not one, with the reason in `problem`. A number too small for a double reads as 0.
std::optional<double> block_field_number(std::string_view field, FieldProblem& problem);

// A field of a line as written: its text with the quotes of a quoted field, which may hold
// separators and blanks ("GDP per head", "2019" as a name); a doubled quote inside stands for
// one. Empty fields (between two separators, or before the first) are kept, those at the end
// of the line are dropped (the empty cells after a shorter row of a spreadsheet range).
struct LineField {
    std::string_view written;
    bool quoted = false;
    bool empty() const { return written.empty(); }
};

// Whether a quote at the start of a field encloses it (names of a table) or is a character
// like any other (data, which no quote starts: the field is what a message names).
enum class FieldQuotes { enclose, plain };

// Each field of a line in order: each_field(field, column), the column from 1 counting empty
// fields; it returns false to stop. Fields run between blanks and separators; a separator
// right after another, or at the start of the line, closes an empty field, which is given
// only once a field follows it.
template <class EachField>
void for_each_field(std::string_view line, FieldQuotes quotes, EachField&& each_field) {
    std::size_t column = 0, empties_waiting = 0;
    bool after_separator = false;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t length = 1;
        const Gap gap = in_block_number(line[i]) ? Gap::none : gap_at(line, i, length);
        if (gap == Gap::blank) {
            i += length;
        } else if (gap == Gap::separator) {
            if (after_separator || column + empties_waiting == 0) ++empties_waiting;
            after_separator = true;
            i += length;
        } else {
            const std::size_t begin = i;
            const bool quoted = quotes == FieldQuotes::enclose && line[i] == '"';
            if (quoted) {
                // To the closing quote; a doubled quote stays inside.
                ++i;
                while (i < line.size()) {
                    if (line[i] != '"') ++i;
                    else if (i + 1 < line.size() && line[i + 1] == '"') i += 2;
                    else {
                        ++i;
                        break;
                    }
                }
            }
            while (i < line.size() && (in_block_number(line[i]) || gap_at(line, i, length) == Gap::none)) ++i;
            for (; empties_waiting > 0; --empties_waiting) {
                if (!each_field(LineField{}, ++column)) return;
            }
            if (!each_field(LineField{line.substr(begin, i - begin), quoted}, ++column)) return;
            after_separator = false;
        }
    }
}

// The fields of a line, quotes enclosing.
std::vector<LineField> line_fields(std::string_view line);
// The text of a field: a quoted one without its quotes, doubled quotes made single.
std::string field_text(const LineField& field);

// The lines of a text: they end at CR LF, CR or LF; `line` runs from 1 and counts every line.
template <class EachLine>
void for_each_line(std::string_view text, EachLine&& each_line) {
    std::size_t line_start = 0, line_number = 0;
    while (line_start <= text.size()) {
        std::size_t line_end = line_start;
        while (line_end < text.size() && text[line_end] != '\r' && text[line_end] != '\n') ++line_end;
        ++line_number;
        const std::string_view line = text.substr(line_start, line_end - line_start);
        line_start = line_end + 1;
        if (line_end + 1 < text.size() && text[line_end] == '\r' && text[line_end + 1] == '\n') ++line_start;
        if (!each_line(line, line_number)) return;
    }
}

}  // namespace grey
