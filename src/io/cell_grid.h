#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grey {

// Leaves the entries a vector grows by unset, for entries written right after (by pieces
// on several cores, which then fault in their own pages).
template <class T>
struct UnsetEntries : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UnsetEntries<U>;
    };
    UnsetEntries() = default;
    template <class U>
    UnsetEntries(const UnsetEntries<U>&) {}
    template <class U>
    void construct(U* at) {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};

// The cells of a file as read, rows of texts, kept in one buffer so that a file of
// hundreds of megabytes costs little more than its own size. Cells are kept sparse: a
// workbook cell far to the right costs one cell, not the empty ones before it.
class CellGrid {
public:
    // Room for the cells' texts, so that a large file's cells go in without moving.
    void reserve_text(std::size_t bytes) { text_.reserve(bytes); }
    // The text the cells of add_source_cell stand in (a file's text), kept without a copy.
    void keep_source(std::string source) { source_ = std::move(source); }
    // The next cell of the row.
    void add_cell(std::string_view text) { add_cell_at(next_column_, text); }
    // A cell at `column` (0-based), right of the row's cells so far.
    void add_cell_at(std::size_t column, std::string_view text) {
        text_.append(text);
        add_stored(text_.size(), text.size(), column);
    }
    // The next cell of the row as the bytes at `offset` of the source; shorter than 4 GiB.
    void add_source_cell(std::size_t offset, std::size_t length) { add_stored((offset + length) | in_source, length, next_column_); }

    // Cells and rows written by pieces side by side, each at its place: first room for
    // that many in all, then each source cell and each row's end (its cells so far and its
    // width) and the widest row.
    void size_for(std::size_t cells, std::size_t rows) {
        cell_ends_.resize(cells);
        cell_lengths_.resize(cells);
        cell_columns_.resize(cells);
        row_ends_.resize(rows);
        row_widths_.resize(rows);
    }
    void set_source_cell(std::size_t index, std::size_t offset, std::size_t length, std::size_t column) {
        cell_ends_[index] = (offset + length) | in_source;
        cell_lengths_[index] = static_cast<std::uint32_t>(length);
        cell_columns_[index] = static_cast<std::uint32_t>(column);
    }
    void set_row_end(std::size_t row, std::size_t cells_end, std::size_t width) {
        row_ends_[row] = cells_end;
        row_widths_[row] = static_cast<std::uint32_t>(width);
    }
    void widen_to(std::size_t columns) { columns_ = std::max(columns_, columns); }
    void end_row() {
        row_ends_.push_back(cell_ends_.size());
        row_widths_.push_back(static_cast<std::uint32_t>(next_column_));
        if (next_column_ > columns_) columns_ = next_column_;
        next_column_ = 0;
    }
    // The column the next add_cell goes to.
    std::size_t next_column() const { return next_column_; }

    std::size_t rows() const { return row_ends_.size(); }
    std::size_t columns() const { return columns_; }  // the widest row
    // The width of a row: its last cell's column + 1.
    std::size_t cells_in_row(std::size_t row) const { return row_widths_[row]; }
    // "" beyond the end of a row and where the file has no cell.
    std::string_view cell(std::size_t row, std::size_t column) const {
        const std::size_t first = first_stored(row), end = row_ends_[row];
        std::size_t index = first + column;
        if (index >= end || cell_columns_[index] != column) {
            // Sparse: the stored cells of the row are in increasing columns.
            const auto begin = cell_columns_.begin() + static_cast<std::ptrdiff_t>(first);
            const auto stop = cell_columns_.begin() + static_cast<std::ptrdiff_t>(end);
            const auto found = std::lower_bound(begin, stop, static_cast<std::uint32_t>(column));
            if (found == stop || *found != column) return {};
            index = static_cast<std::size_t>(found - cell_columns_.begin());
        }
        return stored_text(index);
    }

    // The cells the file holds, row by row: those of `row` are first_stored(row) up to
    // first_stored(row + 1), each with its column and text.
    std::size_t stored_cells() const { return cell_ends_.size(); }
    std::size_t first_stored(std::size_t row) const { return row == 0 ? 0 : row_ends_[row - 1]; }
    std::size_t end_stored(std::size_t row) const { return row_ends_[row]; }
    std::size_t stored_column(std::size_t index) const { return cell_columns_[index]; }
    std::string_view stored_text(std::size_t index) const {
        const std::uint64_t end = cell_ends_[index];
        const std::size_t length = cell_lengths_[index];
        if (end & in_source) return std::string_view(source_).substr((end & ~in_source) - length, length);
        return std::string_view(text_).substr(end - length, length);
    }

private:
    static constexpr std::uint64_t in_source = std::uint64_t{1} << 63;
    void add_stored(std::uint64_t end, std::size_t length, std::size_t column) {
        cell_ends_.push_back(end);
        cell_lengths_.push_back(static_cast<std::uint32_t>(length));
        cell_columns_.push_back(static_cast<std::uint32_t>(column));
        next_column_ = column + 1;
    }

    std::string text_;    // the texts of the cells added whole
    std::string source_;  // the text the source cells stand in
    template <class T>
    using Entries = std::vector<T, UnsetEntries<T>>;
    Entries<std::uint64_t> cell_ends_;     // end of each cell in text_, or in source_ with in_source
    Entries<std::uint32_t> cell_lengths_;  // its length
    Entries<std::uint32_t> cell_columns_;  // column of each cell
    Entries<std::uint64_t> row_ends_;      // end of each row in cell_ends_
    Entries<std::uint32_t> row_widths_;
    std::size_t next_column_ = 0;
    std::size_t columns_ = 0;
};

}  // namespace grey
