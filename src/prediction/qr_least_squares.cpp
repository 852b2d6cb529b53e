#include "prediction/qr_least_squares.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace grey {
namespace {

// The Euclidean length of v, scaled by its largest entry so that no square overflows.
double length_of(std::span<const double> v) {
    double largest = 0;
    for (double x : v) largest = std::max(largest, std::fabs(x));
    if (largest == 0) return 0;
    double sum = 0;
    for (double x : v) {
        const double scaled = x / largest;
        sum = sum + scaled * scaled;
    }
    return largest * std::sqrt(sum);
}

// κ₁(R) = ‖R‖₁·‖R⁻¹‖₁ of an upper triangular R (R[j][i] = row i of column j, i ≤ j) whose
// diagonal is not 0; R⁻¹ column by column, which is cheap for the few columns of a model.
double triangular_condition(const std::vector<std::vector<double>>& R, std::size_t p) {
    double norm = 0, inverse_norm = 0;
    std::vector<double> column(p);
    for (std::size_t j = 0; j < p; ++j) {
        double sum = 0;
        for (std::size_t i = 0; i <= j; ++i) sum = sum + std::fabs(R[j][i]);
        norm = std::max(norm, sum);
        // Column j of R⁻¹ solves R·c = e_j.
        std::fill(column.begin(), column.end(), 0.0);
        for (std::size_t i = j + 1; i-- > 0;) {
            double rest = i == j ? 1.0 : 0.0;
            for (std::size_t k = i + 1; k <= j; ++k) rest = rest - R[k][i] * column[k];
            column[i] = rest / R[i][i];
        }
        double inverse_sum = 0;
        for (std::size_t i = 0; i <= j; ++i) inverse_sum = inverse_sum + std::fabs(column[i]);
        inverse_norm = std::max(inverse_norm, inverse_sum);
    }
    return norm * inverse_norm;
}

}  // namespace

Outcome<LeastSquaresSolution> qr_least_squares(const std::vector<Series>& columns, const Series& Y) {
    const std::size_t p = columns.size();
    const std::size_t m = Y.empty() ? 0 : Y.size() - 1;
    if (p == 0 || m < p) return ModelRefusal::too_few_data;
    for (const Series& column : columns) {
        if (column.size() != m + 1) return ModelRefusal::too_few_data;
    }

    // A[j] is column j (0-based rows), scaled to unit length; w is Y over its largest entry.
    std::vector<std::vector<double>> A(p, std::vector<double>(m));
    std::vector<double> scale(p);
    for (std::size_t j = 0; j < p; ++j) {
        for (std::size_t i = 0; i < m; ++i) {
            if (!std::isfinite(columns[j][i + 1])) return ModelRefusal::beyond_range;
            A[j][i] = columns[j][i + 1];
        }
        scale[j] = length_of(A[j]);
        if (scale[j] == 0 || !std::isfinite(scale[j])) return ModelRefusal::ill_conditioned;
        for (double& x : A[j]) x = x / scale[j];
    }
    double y_scale = 0;
    for (std::size_t i = 1; i <= m; ++i) {
        if (!std::isfinite(Y[i])) return ModelRefusal::beyond_range;
        y_scale = std::max(y_scale, std::fabs(Y[i]));
    }
    if (y_scale == 0) y_scale = 1;
    std::vector<double> w(m);
    for (std::size_t i = 0; i < m; ++i) w[i] = Y[i + 1] / y_scale;

    // Householder reflections H_j = I - 2vvᵀ/vᵀv zero column j below the diagonal; R keeps
    // the upper triangle (R[j][i], i ≤ j) and w becomes Qᵀw.
    std::vector<std::vector<double>> R(p, std::vector<double>(p, 0.0));
    std::vector<double> v(m);
    for (std::size_t j = 0; j < p; ++j) {
        const std::span<const double> below(A[j].data() + j, m - j);
        const double length = length_of(below);
        if (length == 0) return ModelRefusal::ill_conditioned;
        const double alpha = A[j][j] >= 0 ? -length : length;
        for (std::size_t i = j; i < m; ++i) v[i] = A[j][i];
        v[j] = v[j] - alpha;
        double vv = 0;
        for (std::size_t i = j; i < m; ++i) vv = vv + v[i] * v[i];
        const auto reflect = [&](std::vector<double>& target) {
            double dot = 0;
            for (std::size_t i = j; i < m; ++i) dot = dot + v[i] * target[i];
            const double t = 2 * dot / vv;
            for (std::size_t i = j; i < m; ++i) target[i] = target[i] - t * v[i];
        };
        for (std::size_t k = j + 1; k < p; ++k) reflect(A[k]);
        reflect(w);
        R[j][j] = alpha;
        for (std::size_t k = j + 1; k < p; ++k) R[k][j] = A[k][j];
    }

    const double condition = triangular_condition(R, p);
    if (!(condition <= most_trusted_condition)) return ModelRefusal::ill_conditioned;

    // R·u = (Qᵀw)(1..p), then θ = u / scale · y_scale.
    std::vector<double> u(p);
    for (std::size_t i = p; i-- > 0;) {
        double rest = w[i];
        for (std::size_t k = i + 1; k < p; ++k) rest = rest - R[k][i] * u[k];
        u[i] = rest / R[i][i];
    }
    LeastSquaresSolution solution{Series(p + 1, 0.0), condition};
    for (std::size_t j = 0; j < p; ++j) {
        solution.theta[j + 1] = u[j] / scale[j] * y_scale;
        if (!std::isfinite(solution.theta[j + 1])) return ModelRefusal::beyond_range;
    }
    return solution;
}

}  // namespace grey
