#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace grey {

// The whitenization weight functions of one clustering run: for every indicator j
// (1..m) and grey class k (1..s) the kind code typed for the pair and the four turning
// points T1..T4, stored in the slot of that code (0..4). A pair's other slots stay empty.
class WhitenizationTable {
public:
    using Points = std::array<double, 4>;

    WhitenizationTable() = default;
    WhitenizationTable(std::size_t indicators, std::size_t classes);

    std::size_t indicators() const { return indicators_; }
    std::size_t classes() const { return classes_; }

    // Stores the code and, when whole_count(code) has a slot (0..4), the points in it.
    void set_function(std::size_t j, std::size_t k, double code, const Points& points);
    double kind(std::size_t j, std::size_t k) const { return kinds_[cell(j, k)]; }
    const Points& points(std::size_t j, std::size_t k, std::size_t slot) const { return points_[cell(j, k)][slot]; }

private:
    std::size_t cell(std::size_t j, std::size_t k) const { return j * (classes_ + 1) + k; }
    std::size_t indicators_ = 0;
    std::size_t classes_ = 0;
    std::vector<double> kinds_;
    std::vector<std::array<Points, 5>> points_;
};

// The whitenization weight of x under the function stored for indicator j and class k:
// upper measure (1), moderate measure (2), lower measure (3) or typical (4); no value
// for any other code. A slope of zero width weighs 1, the value at its top.
std::optional<double> f(const WhitenizationTable& table, std::size_t j, std::size_t k, double x);

// One indicator's end-point triangles: position 1 the left extension value a0, 2t the
// division point a_t, 2t+1 the centre point of a_t and a_(t+1), 9 the right extension
// value and 10 a copy of it (three grey classes). Position 0 is never used.
using TriangleRow = std::array<double, 11>;

// The row built from the four division points a1..a4 and the two extension values.
TriangleRow triangle_row(double left_extension, const std::array<double, 4>& division_points, double right_extension);

// The end-point triangular whitenization weight of x for class k (1..3) on a row; no
// value for any other class. A rising side of zero width weighs 1 at its peak.
std::optional<double> f1(const TriangleRow& row, std::size_t k, double x);

}  // namespace grey
