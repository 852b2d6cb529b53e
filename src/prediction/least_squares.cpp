#include "prediction/least_squares.h"

#include <cmath>
#include <limits>
#include <utility>

namespace grey {
namespace {

// Gauss-Jordan on [M | I], exchanging rows on a zero pivot: M⁻¹, or no value when M is singular.
std::optional<NormalInverse> gauss_jordan_inverse(double (&A)[3][5]) {
    for (int p = 1; p <= 2; ++p) {
        if (A[p][p] == 0) {
            for (int r = p + 1; r <= 2; ++r) {
                if (A[r][p] != 0) {
                    for (int j = 1; j <= 4; ++j) std::swap(A[p][j], A[r][j]);
                    break;
                }
            }
        }
        const double pivot = A[p][p];
        if (pivot == 0) return std::nullopt;
        for (int j = 1; j <= 4; ++j) A[p][j] = A[p][j] / pivot;
        for (int r = 1; r <= 2; ++r) {
            if (r == p) continue;
            const double f = A[r][p];
            for (int j = 1; j <= 4; ++j) A[r][j] = A[r][j] - f * A[p][j];
        }
    }
    return NormalInverse{{{}, {0, A[1][3], A[1][4]}, {0, A[2][3], A[2][4]}}};
}

}  // namespace

std::optional<NormalInverse> normal_matrix_inverse(const NormalEquationSums& sums) {
    double A[3][5] = {{}, {0, sums.c1c1, sums.c1c2, 1, 0}, {0, sums.c1c2, sums.c2c2, 0, 1}};
    return gauss_jordan_inverse(A);
}

std::optional<TwoParameters> normal_equation_solve(std::span<const double> column1, std::span<const double> column2,
                                                   std::span<const double> Y) {
    const std::size_t m = Y.size() - 1;
    const std::span<const double> B[3] = {{}, column1, column2};  // B[j][k] = B(k, j)

    // Normal matrix M(i,j) = sum over k of B(k,j)·Bᵀ(i,k), from 0 in increasing k.
    double A[3][5] = {};
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j) {
            double sum = 0;
            for (std::size_t k = 1; k <= m; ++k) sum = sum + B[j][k] * B[i][k];
            A[i][j] = sum;
        }
        A[i][i + 2] = 1;
    }

    const auto inverse_of_M = gauss_jordan_inverse(A);
    if (!inverse_of_M) return std::nullopt;
    const auto& inverse = inverse_of_M->at;

    // θi = sum over k of Y(k)·P(i,k), P(i,k) = Bᵀ(1,k)·M⁻¹(i,1) + Bᵀ(2,k)·M⁻¹(i,2).
    double theta[3] = {};
    for (int i = 1; i <= 2; ++i) {
        double sum = 0;
        for (std::size_t k = 1; k <= m; ++k) {
            const double p = B[1][k] * inverse[i][1] + B[2][k] * inverse[i][2];
            sum = sum + Y[k] * p;
        }
        theta[i] = sum;
    }
    return TwoParameters{theta[1], theta[2]};
}

}  // namespace grey

namespace grey {
namespace {

using DoubleDouble = SlopeZeroTest::DoubleDouble;

DoubleDouble two_sum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

DoubleDouble two_product(double a, double b) {
    const double p = a * b;
    return {p, std::fma(a, b, -p)};
}

DoubleDouble add(DoubleDouble x, DoubleDouble y) {
    const DoubleDouble s = two_sum(x.hi, y.hi);
    return two_sum(s.hi, s.lo + (x.lo + y.lo));
}

DoubleDouble multiply(DoubleDouble x, DoubleDouble y) {
    const DoubleDouble p = two_product(x.hi, y.hi);
    return two_sum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

}  // namespace

void SlopeZeroTest::add(double column, double y) {
    ++m_;
    Scy_ = grey::add(Scy_, two_product(column, y));
    Sc_ = grey::add(Sc_, {column, 0});
    Sy_ = grey::add(Sy_, {y, 0});
    magnitude_cy_ += std::fabs(column * y);
    magnitude_c_ += std::fabs(column);
    magnitude_y_ += std::fabs(y);
}

bool SlopeZeroTest::slope_is_zero() const {
    const double rows = static_cast<double>(m_);
    const DoubleDouble N = grey::add(multiply({rows, 0}, Scy_), multiply({-Sc_.hi, -Sc_.lo}, Sy_));
    const double value = N.hi + N.lo;
    // Each sum and product above errs by a few units of 2^-104 of its terms' magnitudes.
    const double unit = std::ldexp(1.0, -104);
    const double bound = 8 * (rows + 2) * unit * (rows * magnitude_cy_ + magnitude_c_ * magnitude_y_);
    return std::isfinite(value) && std::isfinite(bound) && std::fabs(value) <= bound;
}

bool least_squares_slope_is_zero(std::span<const double> column, std::span<const double> Y) {
    SlopeZeroTest test;
    for (std::size_t k = 1; k + 1 <= Y.size(); ++k) test.add(column[k], Y[k]);
    return test.slope_is_zero();
}

// With column 2 all 1, Σ column·1 is Σ column, Σ 1·Y is Σ Y and the magnitudes Σ|column·1|
// and Σ|1·Y| are those of the column and of Y, each bit for bit. The plain
// N = m·Σ column·Y - Σ column·Σ Y errs by less than 4(m + 2)·2^-53 of
// S = m·Σ|column·Y| + Σ|column|·Σ|Y| (recursive sums, then three roundings); the test above
// takes a slope for 0 within 8(m + 2)·2^-104 of S. A plain N beyond 2^-40·(m + 2)·S leaves
// the exact N, and the test's, far outside that: the slope is not 0. Sums near the bottom of
// the double range, where products lose digits to underflow, are left to the test.
bool slope_clearly_nonzero(const NormalEquationSums& sums) {
    const double rows = static_cast<double>(sums.m);
    const double N = rows * sums.c1y - sums.c1c2 * sums.c2y;
    const double S = rows * sums.magnitude_c1y + sums.magnitude_c1c2 * sums.magnitude_c2y;
    const double threshold = std::ldexp(1.0, -40) * (rows + 2) * S;
    return std::isfinite(N) && std::isfinite(threshold) && S > std::ldexp(1.0, -900) && std::fabs(N) > threshold;
}

bool normal_equations_in_range(std::span<const double> column1, std::span<const double> column2,
                               std::span<const double> Y) {
    const std::size_t m = Y.size() - 1;
    const std::span<const double> columns[2] = {column1, column2};
    for (const auto& c : columns) {
        double squares = 0, magnitude_cy = 0;
        bool nonzero = false, product_nonzero = false;
        for (std::size_t k = 1; k <= m; ++k) {
            squares += c[k] * c[k];
            magnitude_cy += std::fabs(c[k] * Y[k]);
            nonzero = nonzero || c[k] != 0;
            product_nonzero = product_nonzero || (c[k] != 0 && Y[k] != 0);
        }
        if (!std::isfinite(squares) || !std::isfinite(magnitude_cy)) return false;
        if (nonzero && squares < std::numeric_limits<double>::min()) return false;
        if (product_nonzero && magnitude_cy < std::numeric_limits<double>::min()) return false;
    }
    double cross = 0;
    for (std::size_t k = 1; k <= m; ++k) cross += std::fabs(column1[k] * column2[k]);
    return std::isfinite(cross);
}

bool normal_equations_in_range(const NormalEquationSums& s) {
    const double smallest = std::numeric_limits<double>::min();
    const auto column_in_range = [smallest](double squares, double magnitude_cy, bool nonzero, bool product_nonzero) {
        if (!std::isfinite(squares) || !std::isfinite(magnitude_cy)) return false;
        if (nonzero && squares < smallest) return false;
        return !(product_nonzero && magnitude_cy < smallest);
    };
    return column_in_range(s.c1c1, s.magnitude_c1y, s.nonzero1, s.product_nonzero1) &&
           column_in_range(s.c2c2, s.magnitude_c2y, s.nonzero2, s.product_nonzero2) && std::isfinite(s.magnitude_c1c2);
}

}  // namespace grey
