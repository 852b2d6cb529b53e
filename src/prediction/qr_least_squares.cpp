#include "prediction/qr_least_squares.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

// The stages of the solution, each on buffers sized once: a search solves thousands of
// systems of the same size.
struct QrWork {
    std::size_t p = 0, m = 0;
    std::vector<std::vector<double>> A;  // A[j] is column j (0-based rows), scaled to unit length
    std::vector<double> scale;
    std::vector<double> w;  // Y over its largest entry, then Qᵀw
    double y_scale = 1;
    std::vector<std::vector<double>> R;  // R[j][i] = row i of column j, i ≤ j
    std::vector<double> v;               // the reflection of the current step
    std::vector<double> scratch, u;      // a column of R⁻¹; the solution of R·u = Qᵀw

    QrWork(std::size_t columns, std::size_t rows)
        : p(columns), m(rows), A(p, std::vector<double>(m)), scale(p), w(m), R(p, std::vector<double>(p, 0.0)), v(m),
          scratch(p), u(p) {}

    // Column j from a 1-based source of m rows, scaled to unit length.
    std::optional<ModelRefusal> load_column(std::size_t j, std::span<const double> source) {
        for (std::size_t i = 0; i < m; ++i) {
            if (!std::isfinite(source[i + 1])) return ModelRefusal::beyond_range;
            A[j][i] = source[i + 1];
        }
        scale[j] = length_of(A[j]);
        if (scale[j] == 0 || !std::isfinite(scale[j])) return ModelRefusal::ill_conditioned;
        for (double& x : A[j]) x = x / scale[j];
        return std::nullopt;
    }

    std::optional<ModelRefusal> load_right_side(std::span<const double> Y) {
        y_scale = 0;
        for (std::size_t i = 1; i <= m; ++i) {
            if (!std::isfinite(Y[i])) return ModelRefusal::beyond_range;
            y_scale = std::max(y_scale, std::fabs(Y[i]));
        }
        if (y_scale == 0) y_scale = 1;
        for (std::size_t i = 0; i < m; ++i) w[i] = Y[i + 1] / y_scale;
        return std::nullopt;
    }

    // The Householder reflection H_j = I - 2vvᵀ/vᵀv that zeroes column j below the diagonal,
    // into `reflection` (entries j..m-1) with its vᵀv and R(j, j).
    std::optional<ModelRefusal> reflection_of(std::size_t j, std::vector<double>& reflection, double& vv, double& diagonal) const {
        const std::span<const double> below(A[j].data() + j, m - j);
        const double length = length_of(below);
        if (length == 0) return ModelRefusal::ill_conditioned;
        diagonal = A[j][j] >= 0 ? -length : length;
        for (std::size_t i = j; i < m; ++i) reflection[i] = A[j][i];
        reflection[j] = reflection[j] - diagonal;
        vv = 0;
        for (std::size_t i = j; i < m; ++i) vv = vv + reflection[i] * reflection[i];
        return std::nullopt;
    }

    void reflect(std::size_t j, const std::vector<double>& reflection, double vv, std::vector<double>& target) const {
        double dot = 0;
        for (std::size_t i = j; i < m; ++i) dot = dot + reflection[i] * target[i];
        const double t = 2 * dot / vv;
        for (std::size_t i = j; i < m; ++i) target[i] = target[i] - t * reflection[i];
    }

    // Step j: H_j applied to the columns after j and to w; R keeps the upper triangle.
    std::optional<ModelRefusal> step(std::size_t j) {
        double vv = 0, diagonal = 0;
        if (const auto refusal = reflection_of(j, v, vv, diagonal)) return refusal;
        for (std::size_t k = j + 1; k < p; ++k) reflect(j, v, vv, A[k]);
        reflect(j, v, vv, w);
        R[j][j] = diagonal;
        for (std::size_t k = j + 1; k < p; ++k) R[k][j] = A[k][j];
        return std::nullopt;
    }

    // κ₁(R) = ‖R‖₁·‖R⁻¹‖₁ of the upper triangular R whose diagonal is not 0; R⁻¹ column by
    // column, which is cheap for the few columns of a model.
    double triangular_condition() {
        double norm = 0, inverse_norm = 0;
        std::vector<double>& column = scratch;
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

    // The condition check and θ from R·u = (Qᵀw)(1..p), θ = u / scale · y_scale.
    std::optional<ModelRefusal> finish(LeastSquaresSolution& solution) {
        solution.condition = triangular_condition();
        if (!(solution.condition <= most_trusted_condition)) return ModelRefusal::ill_conditioned;
        for (std::size_t i = p; i-- > 0;) {
            double rest = w[i];
            for (std::size_t k = i + 1; k < p; ++k) rest = rest - R[k][i] * u[k];
            u[i] = rest / R[i][i];
        }
        solution.theta.assign(p + 1, 0.0);
        for (std::size_t j = 0; j < p; ++j) {
            solution.theta[j + 1] = u[j] / scale[j] * y_scale;
            if (!std::isfinite(solution.theta[j + 1])) return ModelRefusal::beyond_range;
        }
        return std::nullopt;
    }
};

namespace {

std::optional<ModelRefusal> shape_refusal(const std::vector<Series>& columns, const Series& Y) {
    const std::size_t p = columns.size();
    const std::size_t m = Y.empty() ? 0 : Y.size() - 1;
    if (p == 0 || m < p) return ModelRefusal::too_few_data;
    for (const Series& column : columns) {
        if (column.size() != m + 1) return ModelRefusal::too_few_data;
    }
    return std::nullopt;
}

}  // namespace

Outcome<LeastSquaresSolution> qr_least_squares(const std::vector<Series>& columns, const Series& Y) {
    if (const auto refusal = shape_refusal(columns, Y)) return *refusal;
    QrWork work(columns.size(), Y.size() - 1);
    for (std::size_t j = 0; j < work.p; ++j) {
        if (const auto refusal = work.load_column(j, columns[j])) return *refusal;
    }
    if (const auto refusal = work.load_right_side(Y)) return *refusal;
    for (std::size_t j = 0; j < work.p; ++j) {
        if (const auto refusal = work.step(j)) return *refusal;
    }
    LeastSquaresSolution solution;
    if (const auto refusal = work.finish(solution)) return *refusal;
    return solution;
}

QrWithVaryingColumn::QrWithVaryingColumn(const std::vector<Series>& columns, std::size_t varying, const Series& Y)
    : varying_(varying), shape_refusal_(shape_refusal(columns, Y)) {
    if (shape_refusal_) return;
    const std::size_t p = columns.size();
    fixed_ = std::make_unique<QrWork>(p, Y.size() - 1);
    work_ = std::make_unique<QrWork>(p, Y.size() - 1);
    column_refusals_.resize(p);
    bool loaded = true;
    for (std::size_t j = 0; j < p; ++j) {
        if (j != varying_) column_refusals_[j] = fixed_->load_column(j, columns[j]);
        loaded = loaded && !column_refusals_[j];
    }
    right_side_refusal_ = fixed_->load_right_side(Y);
    if (!loaded || right_side_refusal_) return;
    // The steps before the varying column depend on the fixed columns only; their
    // reflections are kept to be applied to each varying column.
    reflections_.assign(varying_, std::vector<double>(fixed_->m));
    reflection_lengths_.assign(varying_, 0.0);
    for (std::size_t j = 0; j < varying_ && !step_refusal_; ++j) {
        step_refusal_ = fixed_->reflection_of(j, reflections_[j], reflection_lengths_[j], fixed_->R[j][j]);
        if (step_refusal_) break;
        for (std::size_t k = j + 1; k < p; ++k) {
            if (k != varying_) fixed_->reflect(j, reflections_[j], reflection_lengths_[j], fixed_->A[k]);
        }
        fixed_->reflect(j, reflections_[j], reflection_lengths_[j], fixed_->w);
        for (std::size_t k = j + 1; k < p; ++k) {
            if (k != varying_) fixed_->R[k][j] = fixed_->A[k][j];
        }
    }
}

QrWithVaryingColumn::~QrWithVaryingColumn() = default;

std::optional<ModelRefusal> QrWithVaryingColumn::solve(std::span<const double> column, LeastSquaresSolution& solution) {
    if (shape_refusal_) return shape_refusal_;
    QrWork& work = *work_;
    const std::size_t p = work.p;
    // The refusals in qr_least_squares's order: the columns in turn, Y, then the steps.
    for (std::size_t j = 0; j < p; ++j) {
        if (j != varying_) {
            if (column_refusals_[j]) return column_refusals_[j];
        } else if (const auto refusal = work.load_column(j, column)) {
            return refusal;
        }
    }
    if (right_side_refusal_) return right_side_refusal_;
    if (step_refusal_) return step_refusal_;
    for (std::size_t k = varying_ + 1; k < p; ++k) {
        work.A[k] = fixed_->A[k];
        work.scale[k] = fixed_->scale[k];
    }
    for (std::size_t j = 0; j < varying_; ++j) work.scale[j] = fixed_->scale[j];
    work.w = fixed_->w;
    work.y_scale = fixed_->y_scale;
    work.R = fixed_->R;
    for (std::size_t j = 0; j < varying_; ++j) {
        work.reflect(j, reflections_[j], reflection_lengths_[j], work.A[varying_]);
        work.R[varying_][j] = work.A[varying_][j];
    }
    for (std::size_t j = varying_; j < p; ++j) {
        if (const auto refusal = work.step(j)) return refusal;
    }
    return work.finish(solution);
}

}  // namespace grey
