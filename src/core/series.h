#pragma once
#include <cstddef>
#include <vector>

namespace grey {

// A 1-based series of doubles: entry k lives at index k, index 0 is never used.
// Entries that no reading reached hold 0, which is what an empty entry counts as.
using Series = std::vector<double>;

// A series of n entries, all empty.
inline Series empty_series(std::size_t n) { return Series(n + 1, 0.0); }

// True when x(1..n) are all greater than 0 (an empty entry counts as 0).
inline bool all_positive(const Series& x, std::size_t n) {
    for (std::size_t k = 1; k <= n; ++k) {
        if (!(x[k] > 0)) return false;
    }
    return true;
}

// A 1-based matrix of doubles, rows 1..R and columns 1..M, every entry empty (0) at first.
class Matrix {
public:
    Matrix() = default;
    Matrix(std::size_t rows, std::size_t columns)
        : rows_(rows), columns_(columns), entries_((rows + 1) * (columns + 1), 0.0) {}

    std::size_t rows() const { return rows_; }
    std::size_t columns() const { return columns_; }
    friend bool operator==(const Matrix&, const Matrix&) = default;
    double& operator()(std::size_t row, std::size_t column) { return entries_[row * (columns_ + 1) + column]; }
    double operator()(std::size_t row, std::size_t column) const { return entries_[row * (columns_ + 1) + column]; }

private:
    std::size_t rows_ = 0;
    std::size_t columns_ = 0;
    std::vector<double> entries_;
};

}  // namespace grey
