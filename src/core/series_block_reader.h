#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/series.h"

namespace grey {

// The series of a data block, one a non-blank line, each 1-based (index 0 unused).
struct SeriesBlock {
    std::vector<Series> rows;
    std::vector<std::size_t> lines;  // the line (from 1) each row was read from

    std::size_t length(std::size_t row) const { return rows[row].size() - 1; }
    friend bool operator==(const SeriesBlock&, const SeriesBlock&) = default;
};

enum class SeriesBlockProblem {
    not_a_number,  // a field that is not a number as written: 1.5, -2, .5, 3e4
    empty_field,   // nothing between two separators
    beyond_range,  // a number too large for a double
};

// Where the reading stopped: the line (from 1, counting blank lines too), the field of that
// line (from 1, counting empty fields) and the field's text.
struct SeriesBlockError {
    SeriesBlockProblem problem;
    std::size_t line;
    std::size_t column;
    std::string field;
};

struct SeriesBlockReading {
    SeriesBlock block;
    std::optional<SeriesBlockError> error;  // when set, block holds nothing useful
};

// Reads a block of series as pasted from a spreadsheet or typed: lines end at CR LF, CR or
// LF; fields are separated by a comma, full-width comma "，", semicolon, full-width semicolon
// "；" or tab, with blanks (space, ideographic space, no-break space) around them ignored, and
// blanks alone also separate fields. Lines without any field are skipped, and empty fields at
// the end of a line are dropped (a shorter row of a spreadsheet range). Every other field must
// be a decimal number (sign, digits, point, exponent); the first that is not ends the reading.
// A number too small for a double reads as 0.
SeriesBlockReading read_series_block(std::string_view text);

// A box that should hold one number: empty when it holds no field, a value when it holds one
// number and nothing else, neither otherwise.
struct SingleNumber {
    bool empty = false;
    std::optional<double> value;
};
SingleNumber read_single_number(std::string_view text);

}  // namespace grey
