#include "prediction/bgm11.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "prediction/fitted_series.h"
#include "prediction/gm11.h"
#include "prediction/grid_search.h"
#include "prediction/least_squares.h"

namespace grey {
namespace {

bool weight_accepted(double alpha) { return alpha >= 0 && alpha <= 1; }

// The n − 1 equations x(k) = −a·z(k) + b. At α = 0.5 each z has the bits of GM(1,1)'s
// (X(k) + X(k−1))/2: halving is exact in the range the equations are checked for, so
// 0.5·X(k) + 0.5·X(k−1) rounds once, to the same double.
auto weighted_rows(const Series& x, std::size_t n, double alpha) {
    return [&x, n, alpha](auto&& visit) {
        double previous = 0 + x[1];
        for (std::size_t k = 2; k <= n; ++k) {
            const double current = previous + x[k];
            visit(-(alpha * current + (1 - alpha) * previous), 1.0, x[k]);
            previous = current;
        }
    };
}

}  // namespace

Outcome<Bgm11Parameters> bgm11_estimate(const Series& x, std::size_t n, double alpha) {
    if (!weight_accepted(alpha)) return ModelRefusal::bad_parameter;
    if (n < bgm11_least_data) return ModelRefusal::too_few_data;
    if (!all_positive(x, n)) return ModelRefusal::non_positive_data;
    const auto rows = weighted_rows(x, n, alpha);
    const RangedSolution solution = normal_equation_solve_in_range(rows, true);
    if (!solution.in_range) return ModelRefusal::beyond_range;
    if (!solution.theta || !std::isfinite(solution.theta->theta1) || !std::isfinite(solution.theta->theta2)) {
        return ModelRefusal::ill_conditioned;
    }
    // A constant x(2..n) has a = 0 exactly; the elimination leaves rounding errors in its place.
    if (least_squares_slope_is_zero(rows, solution.sums)) return ModelRefusal::zero_parameter;
    return Bgm11Parameters{solution.theta->theta1, solution.theta->theta2, alpha};
}

Outcome<FittedSeries> bgm11_fit(const Bgm11Parameters& p, const Series& x, std::size_t n, std::size_t N) {
    if (p.a == 0) return ModelRefusal::zero_parameter;
    FittedSeries fit = gm11_evaluate_plain(p.a, p.b, x, n, N);
    if (!fit_is_finite(fit, n, N)) return ModelRefusal::beyond_range;
    return fit;
}

Outcome<Bgm11WeightChoice> bgm11_best_weight(const Series& x, std::size_t n, const WorkWatch& stop, bool grid_wanted) {
    using Fitted = std::pair<Bgm11Parameters, double>;
    constexpr double unfinished = std::numeric_limits<double>::infinity();  // no fit's error
    const auto fits = grid_fits_by_piece<Fitted>(0, 100, n, stop, [&] {
        return [&, best = unfinished](int j) mutable -> Outcome<Fitted> {
            const auto estimate = bgm11_estimate(x, n, j / 100.0);
            if (!estimate) return estimate.refusal();
            // bgm11_fit's error and refusals, without building the fit.
            const double a = estimate->a, b = estimate->b;
            if (a == 0) return ModelRefusal::zero_parameter;
            const auto error = fitted_mean_relative_error([&](double k) { return gm11_accumulated(a, b, x[1], k); }, x, n,
                                                          grid_wanted ? unfinished : best);
            if (!error) return ModelRefusal::beyond_range;
            best = std::min(best, *error);
            return Fitted{*estimate, *error};
        };
    });
    if (stop.stopped()) return ModelRefusal::stopped;
    Bgm11WeightChoice choice;
    std::optional<double> best_error;
    int best_j = 0;
    for (int j = 0; j <= 100; ++j) {
        const Outcome<Fitted>& fitted = *fits[static_cast<std::size_t>(j)];
        if (!fitted) continue;
        const double error = fitted->second;
        if (error == unfinished) continue;
        if (grid_wanted) choice.grid.emplace_back(j / 100.0, error);
        // Ties go to the α nearest 0.5; of two as near, the smaller came first and stays.
        if (!best_error || error < *best_error || (error == *best_error && std::abs(j - 50) < std::abs(best_j - 50))) {
            best_error = error;
            best_j = j;
            choice.parameters = fitted->first;
        }
    }
    // No weight fits: the reason GM(1,1) itself (α = 0.5) gives.
    if (!best_error) return fits[50]->refusal();
    return choice;
}

}  // namespace grey
