#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grey {

// The cells of a file as read, rows of texts, kept in one buffer so that a file of
// hundreds of megabytes costs little more than its own size.
class CellGrid {
public:
    // Room for the cells' texts, so that a large file's cells go in without moving.
    void reserve_text(std::size_t bytes) { text_.reserve(bytes); }
    void add_cell(std::string_view text) {
        text_.append(text);
        cell_ends_.push_back(text_.size());
    }
    void end_row() {
        row_ends_.push_back(cell_ends_.size());
        const std::size_t width = cells_in_row(rows() - 1);
        if (width > columns_) columns_ = width;
    }

    std::size_t rows() const { return row_ends_.size(); }
    std::size_t columns() const { return columns_; }  // the widest row
    std::size_t cells_in_row(std::size_t row) const {
        return row_ends_[row] - (row == 0 ? 0 : row_ends_[row - 1]);
    }
    // "" beyond the end of a row.
    std::string_view cell(std::size_t row, std::size_t column) const {
        if (column >= cells_in_row(row)) return {};
        const std::size_t index = (row == 0 ? 0 : row_ends_[row - 1]) + column;
        const std::size_t begin = index == 0 ? 0 : cell_ends_[index - 1];
        return std::string_view(text_).substr(begin, cell_ends_[index] - begin);
    }

private:
    std::string text_;
    std::vector<std::uint64_t> cell_ends_;  // end of each cell in text_
    std::vector<std::uint64_t> row_ends_;   // end of each row in cell_ends_
    std::size_t columns_ = 0;
};

}  // namespace grey
