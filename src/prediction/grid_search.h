#pragma once
// The fits of a parameter grid, made side by side: every grid point is independent of the
// others, and the choice among them is then made in grid order on one thread, so the result
// is the same on any number of cores.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "core/parallel_pieces.h"
#include "core/work_watch.h"
#include "prediction/model_outcome.h"

namespace grey {

// fit_at(j) for j = first..last, where each piece makes its own fit_at = make_fit_at() (a
// search's buffers, reused from point to point), in pieces on several cores when each fit is
// long (`n` data of the model or more than a few thousand); a point left out because `stop`
// was set stays empty.
template <class Value, class MakeFitAt>
std::vector<std::optional<Outcome<Value>>> grid_fits_by_piece(int first, int last, std::size_t n, const WorkWatch& stop,
                                                              const MakeFitAt& make_fit_at) {
    std::vector<std::optional<Outcome<Value>>> fits(static_cast<std::size_t>(last - first + 1));
    const std::size_t points = fits.size();
    const std::size_t least_per_piece = n >= 5'000 ? 1 : points;
    run_in_pieces(0, points - 1, least_per_piece, [&](std::size_t, std::size_t from, std::size_t to) {
        auto fit_at = make_fit_at();
        for (std::size_t i = from; i <= to && !stop.stopped(); ++i) fits[i].emplace(fit_at(first + static_cast<int>(i)));
    });
    return fits;
}

// The same with one fit_at for every piece.
template <class Value, class FitAt>
std::vector<std::optional<Outcome<Value>>> grid_fits(int first, int last, std::size_t n, const WorkWatch& stop,
                                                     const FitAt& fit_at) {
    return grid_fits_by_piece<Value>(first, last, n, stop, [&fit_at] { return std::cref(fit_at); });
}

}  // namespace grey
