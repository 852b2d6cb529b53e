#pragma once
#include <cmath>
#include <cstddef>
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

// The same least squares with the rows of B and Y made one at a time, in as few passes as
// the arithmetic allows: rows(visit) calls visit(B(k,1), B(k,2), Y(k)) for k = 1..m in
// increasing k, and is called once a pass. Every sum keeps its terms and their order, so
// each result has the bits of the functions above on the same columns.

// The sums of one pass: the normal matrix, the right side BᵀY, and what the range check
// needs. Each from 0 in increasing k.
struct NormalEquationSums {
    std::size_t m = 0;
    double c1c1 = 0, c1c2 = 0, c2c2 = 0;  // M(1,1), M(1,2) = M(2,1), M(2,2)
    double c1y = 0, c2y = 0;              // Σ B(k,1)·Y(k), Σ B(k,2)·Y(k)
    double magnitude_c1y = 0, magnitude_c2y = 0, magnitude_c1c2 = 0;  // Σ|B(k,1)·Y(k)|, ...
    bool nonzero1 = false, nonzero2 = false;                  // a column not all 0
    bool product_nonzero1 = false, product_nonzero2 = false;  // some B(k,j)·Y(k) of nonzero factors
};

template <class Rows>
NormalEquationSums normal_equation_sums(const Rows& rows) {
    NormalEquationSums s;
    rows([&s](double c1, double c2, double y) {
        ++s.m;
        s.c1c1 += c1 * c1;
        s.c1c2 += c2 * c1;
        s.c2c2 += c2 * c2;
        s.c1y += c1 * y;
        s.c2y += c2 * y;
        s.magnitude_c1y += std::fabs(c1 * y);
        s.magnitude_c2y += std::fabs(c2 * y);
        s.magnitude_c1c2 += std::fabs(c1 * c2);
        s.nonzero1 = s.nonzero1 || c1 != 0;
        s.nonzero2 = s.nonzero2 || c2 != 0;
        s.product_nonzero1 = s.product_nonzero1 || (c1 != 0 && y != 0);
        s.product_nonzero2 = s.product_nonzero2 || (c2 != 0 && y != 0);
    });
    return s;
}

// normal_equations_in_range of the columns the sums were made from.
bool normal_equations_in_range(const NormalEquationSums& sums);

// M⁻¹ by the Gauss-Jordan elimination of normal_equation_solve (1-based); no value when M is
// singular.
struct NormalInverse {
    double at[3][3];
};
std::optional<NormalInverse> normal_matrix_inverse(const NormalEquationSums& sums);

// θ of normal_equation_solve from M⁻¹: both sums in one pass.
template <class Rows>
TwoParameters normal_equation_theta(const Rows& rows, const NormalInverse& inverse) {
    double theta1 = 0, theta2 = 0;
    const auto& P = inverse.at;
    rows([&](double c1, double c2, double y) {
        theta1 = theta1 + y * (c1 * P[1][1] + c2 * P[1][2]);
        theta2 = theta2 + y * (c1 * P[2][1] + c2 * P[2][2]);
    });
    return {theta1, theta2};
}

// normal_equations_in_range and normal_equation_solve in two passes; with `only_in_range`
// the second is left out (no θ) when the sums leave the range.
struct RangedSolution {
    bool in_range = true;
    std::optional<TwoParameters> theta;
    NormalEquationSums sums;
};
template <class Rows>
RangedSolution normal_equation_solve_in_range(const Rows& rows, bool only_in_range) {
    RangedSolution solution{true, std::nullopt, normal_equation_sums(rows)};
    solution.in_range = normal_equations_in_range(solution.sums);
    if (!solution.in_range && only_in_range) return solution;
    if (const auto inverse = normal_matrix_inverse(solution.sums)) solution.theta = normal_equation_theta(rows, *inverse);
    return solution;
}

// An estimate with the range check of its equations: no estimate is made out of range.
template <class Parameters>
struct RangedEstimate {
    bool in_range = true;
    std::optional<Parameters> estimate;
};

// least_squares_slope_is_zero term by term: add(column(k), Y(k)) for k = 1..m in order.
class SlopeZeroTest {
public:
    void add(double column, double y);
    bool slope_is_zero() const;

    // A value as an unevaluated sum hi + lo with |lo| at most half a unit of hi.
    struct DoubleDouble {
        double hi = 0;
        double lo = 0;
    };

private:
    std::size_t m_ = 0;
    DoubleDouble Scy_, Sc_, Sy_;
    double magnitude_cy_ = 0, magnitude_c_ = 0, magnitude_y_ = 0;
};

// least_squares_slope_is_zero(column1, Y) of rows whose column 2 is all 1, decided from their
// sums where these show a slope far from 0 (a plain m·Σc·Y - Σc·ΣY far beyond its rounding
// errors), else by the test itself in one more pass.
bool slope_clearly_nonzero(const NormalEquationSums& sums_with_ones);
template <class Rows>
bool least_squares_slope_is_zero(const Rows& rows, const NormalEquationSums& sums_with_ones) {
    if (slope_clearly_nonzero(sums_with_ones)) return false;
    SlopeZeroTest test;
    rows([&test](double c1, double, double y) { test.add(c1, y); });
    return test.slope_is_zero();
}

}  // namespace grey
