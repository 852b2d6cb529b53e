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

}  // namespace grey
