#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/cell_grid.h"
#include "io/read_progress.h"

namespace grey {

// The number a cell holds: blanks around it, a sign, digits with a point, an exponent.
// With decimal_comma a comma may stand for the point ("105,2"). None for anything
// else, and for values beyond the range of a double.
std::optional<double> cell_number(std::string_view text, bool decimal_comma = false);
// Whether cell_number finds a number, mostly without converting it.
bool is_cell_number(std::string_view text, bool decimal_comma = false);

// Where the numbers of a grid are: the first run of non-empty rows that holds a
// number, with its header row and label column recognised and set apart.
struct DataBlock {
    const CellGrid* grid = nullptr;
    bool decimal_comma = false;
    std::size_t top = 0, left = 0;     // the first data cell in the grid
    std::size_t rows = 0, columns = 0;
    bool header_row = false, label_column = false;
    std::vector<std::string> headers;           // one per column of the block ("" without a header)
    std::vector<std::size_t> numeric_columns;   // columns of the block that hold numbers (from 0)
    std::size_t numbers = 0;                    // numeric cells in the block

    std::string_view raw(std::size_t row, std::size_t column) const { return grid->cell(top + row, left + column); }
    // The cell as a box takes it: a number in plain digits with a point, other text
    // trimmed and on one line.
    std::string box_text(std::size_t row, std::size_t column) const;
    void append_box_text(std::string& out, std::size_t row, std::size_t column) const;
    // The rows of a column up to its last non-empty cell.
    std::size_t column_length(std::size_t column) const;
};
// Progress is told in rows looked at (of the grid's rows); a cancelled search finds no
// numbers.
DataBlock find_data_block(const CellGrid& grid, bool decimal_comma, const ReadProgress& progress = {});

// The texts a box takes from a block, lines ending in CR LF as the boxes hold them:
// one column's cells one per line; the rows with commas between the cells; the
// cells of a column, or of the only row, in order.
std::string column_lines(const DataBlock& block, std::size_t column);
std::string row_lines(const DataBlock& block);
// A block of one row as a series: its cells up to the last non-empty one, one per line.
std::size_t only_row_length(const DataBlock& block);
std::string only_row_lines(const DataBlock& block);
std::vector<std::string> block_values(const DataBlock& block, std::size_t column);
// The rows with commas as row_lines gives them, after the header row and with the label
// column before them where the block has them (the corner cell first when it has both). A
// name (a header or label) that reads as a number, and any text cell that holds a separator,
// a blank or a quote, is quoted ("2019", "GDP per head"), so that it reads back as one text.
std::string named_row_lines(const DataBlock& block);
// What a matrix box with names takes from a spreadsheet paste (cells separated by tabs): the
// block's named_row_lines when its numbers are one block that holds every filled row, and
// otherwise every row as it is with commas between the cells (matrix_paste_text).
std::string named_matrix_paste_text(std::string_view text);

}  // namespace grey
