#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "core/series.h"
#include "core/work_watch.h"
#include "prediction/fitted_series.h"
#include "prediction/model_outcome.h"

namespace grey {

// GM(1,1) with a weighted background value z(k) = α·x⁽¹⁾(k) + (1 − α)·x⁽¹⁾(k−1), α in [0, 1]:
// x(k) + a·z(k) = b, k = 2..n, with GM(1,1)'s time response and restoration. α = 0.5 is GM(1,1).
inline constexpr std::size_t bgm11_least_data = 4;

struct Bgm11Parameters {
    double a = 0;
    double b = 0;
    double alpha = 0.5;
};

// a and b by GM(1,1)'s normal equations with the weighted background. Refused: α outside
// [0, 1] or not a number, fewer than 4 data, a datum ≤ 0, equations out of range or singular,
// a = 0 (a constant x(2..n)).
Outcome<Bgm11Parameters> bgm11_estimate(const Series& x, std::size_t n, double alpha);

// GM(1,1)'s fit of a and b over k = 1..N, nothing rounded; refused when a shown value is not
// finite.
Outcome<FittedSeries> bgm11_fit(const Bgm11Parameters& p, const Series& x, std::size_t n, std::size_t N);

// The α of least fit mean relative error on the grid α = j/100, j = 0..100; ties go to the α
// nearest 0.5, then to the smaller. The curve holds every α whose fit was made.
struct Bgm11WeightChoice {
    Bgm11Parameters parameters;
    std::vector<std::pair<double, double>> grid;  // (α, mean relative error), in increasing α
};
// Without `grid_wanted` the grid is not returned, and a weight whose error is sure to be above
// the best so far (of its piece of the grid) is left unfinished: the same choice.
Outcome<Bgm11WeightChoice> bgm11_best_weight(const Series& x, std::size_t n, const WorkWatch& stop, bool grid_wanted = true);

}  // namespace grey
