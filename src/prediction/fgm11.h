#pragma once
#include <cstddef>
#include <string>

#include "prediction/fitted_series.h"
#include "prediction/gm11.h"
#include "prediction/model_outcome.h"
#include "core/series.h"
#include "core/work_watch.h"

namespace grey {

// The fractional-order GM(1,1): GM(1,1) on the r-order accumulation x⁽ʳ⁾ of the data,
// restored by the r-order inverse accumulation. r = 1 is GM(1,1).
inline constexpr double least_fgm11_order = 0;  // open: r > 0
inline constexpr double most_fgm11_order = 2;
inline constexpr std::size_t fgm11_least_data = 4;
// Accumulation and restoration are sums over all earlier points: beyond this many data a fit
// takes longer than a user waits for, and is refused.
inline constexpr std::size_t fgm11_most_data = 20'000;

// x⁽ʳ⁾(k) = Σᵢ₌₁ᵏ c(k−i)·x(i), k = 1..n, c(0) = 1, c(j) = c(j−1)·(j − 1 + r)/j, summed in increasing i.
Series fractional_accumulation(const Series& x, std::size_t n, double r);

struct Fgm11Parameters {
    double a = 0;
    double b = 0;
    double r = 1;
};

// a and b of x⁽ʳ⁾(k) − x⁽ʳ⁾(k−1) + a·z⁽ʳ⁾(k) = b, k = 2..n, by the normal equations of GM(1,1).
// The left difference is formed as the (r − 1)-order accumulation, which it equals, so that
// r = 1 gives GM(1,1)'s equations to the last bit. Refused: fewer than 4 data, more than
// fgm11_most_data, a datum ≤ 0, r outside (0, 2], equations out of range or singular, a = 0.
Outcome<Fgm11Parameters> fgm11_estimate(const Series& x, std::size_t n, double r);

// x̂⁽ʳ⁾(k) = (x(1) − b/a)·e^(−a(k−1)) + b/a for k = 1..N, restored by the r-order inverse
// accumulation; nothing rounded. Refused when a shown value is not finite.
Outcome<FittedSeries> fgm11_fit(const Fgm11Parameters& p, const Series& x, std::size_t n, std::size_t N);

// The r of least fit mean relative error on the grid r = j/100, j = 1..100, ties to the
// larger r; the curve of every r whose fit was made.
struct Fgm11OrderChoice {
    Fgm11Parameters parameters;
    std::vector<std::pair<double, double>> grid;  // (r, mean relative error), in increasing r
};
// Without `grid_wanted` the grid is not returned, and an order whose error is sure to be above
// the best so far is left unfinished: the same choice.
Outcome<Fgm11OrderChoice> fgm11_best_order(const Series& x, std::size_t n, const WorkWatch& stop, bool grid_wanted = true);

// "x⁽ʳ⁾(k+1)=c·exp(−a·k)+b/a" with its constants.
std::string fgm11_response_text(const Fgm11Parameters& p, double x_first);

}  // namespace grey
