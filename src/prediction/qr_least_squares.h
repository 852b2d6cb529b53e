#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "prediction/model_outcome.h"
#include "core/series.h"

namespace grey {

// Beyond this condition number of the column-scaled design matrix the solution is refused:
// its sixth shown decimal would no longer follow from the data.
inline constexpr double most_trusted_condition = 1e10;

struct LeastSquaresSolution {
    Series theta;      // 1-based, one entry a column
    double condition;  // 1-norm condition number of the column-scaled design matrix
};

// Least squares for Y = B·θ by Householder QR of B with its columns scaled to unit length,
// so that columns of very different magnitudes (z, z², 1) are treated alike; the normal
// equations are never formed. `columns` holds the p columns of B and Y the right-hand
// side, each 1-based with m = Y.size() - 1 rows. Refused: too_few_data when m < p or p = 0;
// beyond_range when an entry or the solution is not finite; ill_conditioned when a column
// is 0, the columns are dependent, or the condition number exceeds most_trusted_condition.
Outcome<LeastSquaresSolution> qr_least_squares(const std::vector<Series>& columns, const Series& Y);

struct QrWork;

// The least squares of one Y and columns of which one varies, solved for each of its values
// in turn (a parameter's search): the fixed columns and Y are scaled once, and the reflections
// of the columns before the varying one are made once; no solution allocates. Every solution
// has the bits and the refusal of qr_least_squares on the same columns.
class QrWithVaryingColumn {
public:
    // `columns` and Y as qr_least_squares takes them; column `varying`'s entries are not read.
    QrWithVaryingColumn(const std::vector<Series>& columns, std::size_t varying, const Series& Y);
    ~QrWithVaryingColumn();
    QrWithVaryingColumn(const QrWithVaryingColumn&) = delete;
    QrWithVaryingColumn& operator=(const QrWithVaryingColumn&) = delete;

    // The solution with `column` (1-based, m rows) as the varying column, into `solution`;
    // or the refusal.
    std::optional<ModelRefusal> solve(std::span<const double> column, LeastSquaresSolution& solution);

    // solve() of up to most_side_by_side columns at once, into solutions[0..count) and
    // refusals[0..count) (none where solved): each solution's sums wait on their own terms, and
    // side by side they overlap in the processor. The bits and refusals of solve().
    static constexpr std::size_t most_side_by_side = 4;
    void solve_side_by_side(const std::span<const double>* columns, std::size_t count, LeastSquaresSolution* solutions,
                            std::optional<ModelRefusal>* refusals);

private:
    std::size_t varying_;
    std::optional<ModelRefusal> shape_refusal_, right_side_refusal_, step_refusal_;
    std::vector<std::optional<ModelRefusal>> column_refusals_;
    std::unique_ptr<QrWork> fixed_, work_;
    std::vector<std::unique_ptr<QrWork>> lanes_;  // of solve_side_by_side
    std::vector<std::vector<double>> reflections_;  // of the steps before the varying column
    std::vector<double> reflection_lengths_;         // their vᵀv
};

}  // namespace grey
