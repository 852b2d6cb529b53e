#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace grey {

// The data of a multi-criteria evaluation: m alternatives (rows) scored on n criteria
// (columns), with the names the text gave ("" where it gave none).
struct EvaluationTable {
    std::size_t alternatives = 0, criteria = 0;
    std::vector<std::string> alternative_names;  // one per alternative
    std::vector<std::string> criterion_names;    // one per criterion
    std::vector<double> values;                  // row after row, m·n
    bool names_line = false;    // the first line named the criteria
    bool names_column = false;  // the first field of each line named its alternative

    double at(std::size_t i, std::size_t j) const { return values[i * criteria + j]; }
    friend bool operator==(const EvaluationTable&, const EvaluationTable&) = default;
};

enum class TableProblem {
    no_data,               // no field at all
    not_a_number,          // a datum that is no number as written (a quoted field is a name, never a number)
    empty_field,           // nothing between two separators where a datum belongs
    beyond_range,          // a number too large for a double
    uneven_rows,           // a line with another number of fields than the first line of data
    too_few_alternatives,  // fewer than 2 lines of data
    no_criteria,           // lines of names alone
};

// Where the reading stopped: the line (from 1, counting blank lines) and the field of that
// line (from 1, counting empty fields); for uneven rows the line of data it was compared with.
struct TableError {
    TableProblem problem;
    std::size_t line = 0;
    std::size_t column = 0;
    std::string field;
    std::size_t fields = 0;           // uneven_rows: the fields of `line`
    std::size_t reference_line = 0;   // uneven_rows: the first line of data
    std::size_t reference_fields = 0; // uneven_rows: its fields; too_few_alternatives: the lines of data
};

struct TableReading {
    EvaluationTable table;
    std::optional<TableError> error;  // when set, table holds nothing useful
};

// Reads the matrix of an evaluation: one alternative a line, one criterion a column, fields
// separated as in a data block (block_fields.h). The first line names the criteria when none
// of its fields after the first is a number and it holds a text; the lines of data name their
// alternatives in their first field when more of those first fields are texts than numbers.
// When both are named the first line starts with a corner field, which is ignored; a first
// line of names without it (one field fewer than the lines of data) is read the same.
TableReading read_evaluation_table(std::string_view text);

}  // namespace grey
