#pragma once
#include <optional>
#include <span>

namespace grey {

struct TwoParameters {
    double theta1;
    double theta2;
};

// Least squares for Y = B·θ with B of m rows and 2 columns, through the normal
// equations and a Gauss-Jordan inverse that exchanges rows on a zero pivot.
// column1, column2 and Y are 1-based (index 0 unused) with m = size - 1 rows.
// No value when the normal matrix is singular.
std::optional<TwoParameters> normal_equation_solve(std::span<const double> column1, std::span<const double> column2,
                                                   std::span<const double> Y);

// True when the exact least-squares coefficient of column in Y = θ1·column + θ2 is 0, that is
// when m·Σ column(k)·Y(k) = Σ column(k)·Σ Y(k) in exact arithmetic. Decided in twice the
// precision of a double, so that a coefficient made of rounding errors alone (a constant Y)
// counts as 0 and a real one, however small, does not. 1-based spans of m = size - 1 rows.
bool least_squares_slope_is_zero(std::span<const double> column, std::span<const double> Y);

// True when every sum of the normal equations of B = [column1 column2] and Y lies in the
// range of a double: none overflows, and none is lost to underflow (a sum of squares below
// the smallest normal double while its column is not all 0).
bool normal_equations_in_range(std::span<const double> column1, std::span<const double> column2,
                               std::span<const double> Y);

}  // namespace grey
