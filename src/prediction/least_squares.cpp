#include "prediction/least_squares.h"

#include <cmath>
#include <limits>
#include <utility>

namespace grey {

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

    // Gauss-Jordan on [M | I].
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
    const double inverse[3][3] = {{}, {0, A[1][3], A[1][4]}, {0, A[2][3], A[2][4]}};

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

// A value as an unevaluated sum hi + lo with |lo| at most half a unit of hi.
struct DoubleDouble {
    double hi = 0;
    double lo = 0;
};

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

bool least_squares_slope_is_zero(std::span<const double> column, std::span<const double> Y) {
    const std::size_t m = Y.size() - 1;
    DoubleDouble Scy, Sc, Sy;
    double magnitude_cy = 0, magnitude_c = 0, magnitude_y = 0;
    for (std::size_t k = 1; k <= m; ++k) {
        Scy = add(Scy, two_product(column[k], Y[k]));
        Sc = add(Sc, {column[k], 0});
        Sy = add(Sy, {Y[k], 0});
        magnitude_cy += std::fabs(column[k] * Y[k]);
        magnitude_c += std::fabs(column[k]);
        magnitude_y += std::fabs(Y[k]);
    }
    const double rows = static_cast<double>(m);
    const DoubleDouble N = add(multiply({rows, 0}, Scy), multiply({-Sc.hi, -Sc.lo}, Sy));
    const double value = N.hi + N.lo;
    // Each sum and product above errs by a few units of 2^-104 of its terms' magnitudes.
    const double unit = std::ldexp(1.0, -104);
    const double bound = 8 * (rows + 2) * unit * (rows * magnitude_cy + magnitude_c * magnitude_y);
    return std::isfinite(value) && std::isfinite(bound) && std::fabs(value) <= bound;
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

}  // namespace grey
