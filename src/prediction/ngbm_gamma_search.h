#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "prediction/ngbm.h"

namespace grey {

// The range the exponent γ of NGBM(1,1) is searched in.
inline constexpr double least_searched_gamma = -5;
inline constexpr double most_searched_gamma = 5;

struct GammaChoice {
    NgbmParameters parameters;
    double mean_relative_error;  // in percent, unrounded
    // The grid's points (γ, mean relative error) where a fit was made, in increasing γ.
    std::vector<std::pair<double, double>> grid = {};
};

// The mean relative error (percent) of NGBM(1,1) with this γ, or the refusal of its fit.
Outcome<double> ngbm_mean_relative_error(const Series& x, std::size_t n, double gamma);

// The γ in [-5, 5], γ ≠ 1, of least mean relative error, by grid and refinement: every γ
// of a grid of step 0.1 (without 1), then a golden-section search over the two grid cells
// around the best one, rounded to 6 decimals so that the γ shown is the γ used. Refused
// with the refusal at γ = 0 (GM(1,1)) when no γ gives a fit. Without `grid_wanted` the grid
// is not returned, and a grid point whose error is sure to be above the best so far is left
// unfinished: the same choice.
Outcome<GammaChoice> ngbm_best_gamma(const Series& x, std::size_t n, bool grid_wanted = true);

}  // namespace grey
