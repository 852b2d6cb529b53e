#include "prediction/qr_least_squares.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
    for (std::size_t l = 0; l < most_side_by_side; ++l) lanes_.push_back(std::make_unique<QrWork>(p, Y.size() - 1));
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

namespace {

constexpr std::size_t lanes = QrWithVaryingColumn::most_side_by_side;
using Pair = double __attribute__((vector_size(16)));

// The lanes' sums are kept in named variables, not in an array, so that they stay in
// registers: each waits on its own last term only.

// length_of(v[l][from..to)) for each lane l, side by side with the same operations.
void lengths_of(double* const* v, std::size_t from, std::size_t to, double* length) {
    static_assert(lanes == 4);
    const double *v0 = v[0], *v1 = v[1], *v2 = v[2], *v3 = v[3];
    double largest0 = 0, largest1 = 0, largest2 = 0, largest3 = 0;
    for (std::size_t i = from; i < to; ++i) {
        largest0 = std::max(largest0, std::fabs(v0[i]));
        largest1 = std::max(largest1, std::fabs(v1[i]));
        largest2 = std::max(largest2, std::fabs(v2[i]));
        largest3 = std::max(largest3, std::fabs(v3[i]));
    }
    // A lane whose largest entry is 0 has length 0; its sum is not used. Two lanes share a
    // register pair: each of its halves is divided, squared and added as a double alone.
    Pair largest01 = {largest0, largest1}, largest23 = {largest2, largest3};
    Pair sum01 = {0, 0}, sum23 = {0, 0};
    for (std::size_t i = from; i < to; ++i) {
        const Pair v01 = {v0[i], v1[i]}, v23 = {v2[i], v3[i]};
        const Pair scaled01 = v01 / largest01, scaled23 = v23 / largest23;
        sum01 = sum01 + scaled01 * scaled01;
        sum23 = sum23 + scaled23 * scaled23;
    }
    const double sum0 = sum01[0], sum1 = sum01[1], sum2 = sum23[0], sum3 = sum23[1];
    length[0] = largest0 == 0 ? 0 : largest0 * std::sqrt(sum0);
    length[1] = largest1 == 0 ? 0 : largest1 * std::sqrt(sum1);
    length[2] = largest2 == 0 ? 0 : largest2 * std::sqrt(sum2);
    length[3] = largest3 == 0 ? 0 : largest3 * std::sqrt(sum3);
}

// x(i) = x(i) / divisor for each entry, two entries to a register pair.
void divide_each(std::vector<double>& x, double divisor) {
    const Pair divisors = {divisor, divisor};
    std::size_t i = 0;
    for (; i + 1 < x.size(); i += 2) {
        Pair pair;
        std::memcpy(&pair, &x[i], sizeof pair);
        pair = pair / divisors;
        std::memcpy(&x[i], &pair, sizeof pair);
    }
    for (; i < x.size(); ++i) x[i] = x[i] / divisor;
}

// Σ a[l][i]·b[l][i] over i = from..to−1 for each lane, each sum in increasing i.
void dots_of(const double* const* a, const double* const* b, std::size_t from, std::size_t to, double* dot) {
    const double *a0 = a[0], *a1 = a[1], *a2 = a[2], *a3 = a[3];
    const double *b0 = b[0], *b1 = b[1], *b2 = b[2], *b3 = b[3];
    double dot0 = 0, dot1 = 0, dot2 = 0, dot3 = 0;
    for (std::size_t i = from; i < to; ++i) {
        dot0 = dot0 + a0[i] * b0[i];
        dot1 = dot1 + a1[i] * b1[i];
        dot2 = dot2 + a2[i] * b2[i];
        dot3 = dot3 + a3[i] * b3[i];
    }
    dot[0] = dot0, dot[1] = dot1, dot[2] = dot2, dot[3] = dot3;
}

// QrWork::reflect of each lane: target[l] = H·target[l] by reflection[l] from row j on.
void reflect_lanes(std::size_t j, std::size_t m, const double* const* reflection, const double* vv, double* const* target) {
    double dot[lanes], t[lanes];
    const double* const* read_target = target;
    dots_of(reflection, read_target, j, m, dot);
    for (std::size_t l = 0; l < lanes; ++l) t[l] = 2 * dot[l] / vv[l];
    for (std::size_t l = 0; l < lanes; ++l) {
        for (std::size_t i = j; i < m; ++i) target[l][i] = target[l][i] - t[l] * reflection[l][i];
    }
}

}  // namespace

// Every lane runs every step on its own buffers; a lane past count repeats the first column,
// and a refused lane goes on with numbers that are not used.
void QrWithVaryingColumn::solve_side_by_side(const std::span<const double>* columns, std::size_t count,
                                             LeastSquaresSolution* solutions, std::optional<ModelRefusal>* refusals) {
    for (std::size_t l = 0; l < count; ++l) refusals[l].reset();
    const auto refuse_all = [&](std::optional<ModelRefusal> refusal) {
        for (std::size_t l = 0; l < count; ++l) {
            if (!refusals[l]) refusals[l] = refusal;
        }
    };
    if (shape_refusal_) return refuse_all(shape_refusal_);
    const std::size_t p = fixed_->p, m = fixed_->m, v = varying_;
    // The refusals in qr_least_squares's order: the columns in turn, Y, then the steps.
    for (std::size_t j = 0; j < v; ++j) {
        if (column_refusals_[j]) return refuse_all(column_refusals_[j]);
    }
    std::optional<ModelRefusal> refused[lanes];
    double* target[lanes];
    const double* reflection[lanes];
    double vv[lanes], length[lanes];

    // QrWork::load_column of the varying column.
    for (std::size_t l = 0; l < lanes; ++l) {
        QrWork& w = *lanes_[l];
        const std::span<const double> source = columns[l < count ? l : 0];
        for (std::size_t i = 0; i < m; ++i) {
            if (!std::isfinite(source[i + 1]) && !refused[l]) refused[l] = ModelRefusal::beyond_range;
            w.A[v][i] = source[i + 1];
        }
        target[l] = w.A[v].data();
    }
    lengths_of(target, 0, m, length);
    bool any_loaded = false;
    for (std::size_t l = 0; l < lanes; ++l) {
        QrWork& w = *lanes_[l];
        w.scale[v] = length[l];
        if (!refused[l] && (w.scale[v] == 0 || !std::isfinite(w.scale[v]))) refused[l] = ModelRefusal::ill_conditioned;
        divide_each(w.A[v], w.scale[v]);
        any_loaded = any_loaded || (l < count && !refused[l]);
    }
    for (std::size_t l = 0; l < count; ++l) refusals[l] = refused[l];
    if (!any_loaded) return;
    for (std::size_t j = v + 1; j < p; ++j) {
        if (column_refusals_[j]) return refuse_all(column_refusals_[j]);
    }
    if (right_side_refusal_) return refuse_all(right_side_refusal_);
    if (step_refusal_) return refuse_all(step_refusal_);

    for (std::size_t l = 0; l < lanes; ++l) {
        QrWork& w = *lanes_[l];
        for (std::size_t k = v + 1; k < p; ++k) {
            w.A[k] = fixed_->A[k];
            w.scale[k] = fixed_->scale[k];
        }
        for (std::size_t j = 0; j < v; ++j) w.scale[j] = fixed_->scale[j];
        w.w = fixed_->w;
        w.y_scale = fixed_->y_scale;
        w.R = fixed_->R;
    }
    for (std::size_t j = 0; j < v; ++j) {
        for (std::size_t l = 0; l < lanes; ++l) {
            reflection[l] = reflections_[j].data();
            vv[l] = reflection_lengths_[j];
            target[l] = lanes_[l]->A[v].data();
        }
        reflect_lanes(j, m, reflection, vv, target);
        for (std::size_t l = 0; l < lanes; ++l) lanes_[l]->R[v][j] = lanes_[l]->A[v][j];
    }
    // QrWork::step of each step from the varying column on.
    for (std::size_t j = v; j < p; ++j) {
        for (std::size_t l = 0; l < lanes; ++l) target[l] = lanes_[l]->A[j].data();
        lengths_of(target, j, m, length);
        double diagonal[lanes];
        for (std::size_t l = 0; l < lanes; ++l) {
            QrWork& w = *lanes_[l];
            if (length[l] == 0 && !refused[l]) refused[l] = ModelRefusal::ill_conditioned;
            diagonal[l] = w.A[j][j] >= 0 ? -length[l] : length[l];
            for (std::size_t i = j; i < m; ++i) w.v[i] = w.A[j][i];
            w.v[j] = w.v[j] - diagonal[l];
            vv[l] = 0;
            reflection[l] = w.v.data();
        }
        dots_of(reflection, reflection, j, m, vv);
        for (std::size_t k = j + 1; k < p; ++k) {
            for (std::size_t l = 0; l < lanes; ++l) target[l] = lanes_[l]->A[k].data();
            reflect_lanes(j, m, reflection, vv, target);
        }
        for (std::size_t l = 0; l < lanes; ++l) target[l] = lanes_[l]->w.data();
        reflect_lanes(j, m, reflection, vv, target);
        for (std::size_t l = 0; l < lanes; ++l) {
            QrWork& w = *lanes_[l];
            w.R[j][j] = diagonal[l];
            for (std::size_t k = j + 1; k < p; ++k) w.R[k][j] = w.A[k][j];
        }
    }
    for (std::size_t l = 0; l < count; ++l) refusals[l] = refused[l] ? refused[l] : lanes_[l]->finish(solutions[l]);
}

}  // namespace grey
