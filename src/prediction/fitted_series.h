#pragma once
#include <cmath>
#include <cstddef>

#include "shell/display_round.h"
#include "shell/parallel_pieces.h"
#include "shell/series.h"

namespace grey {

// Fitted values of the n data and of N - n further steps of a model given by its
// accumulated curve, 1-based: accumulated(1..N), simulated(2..N), residual(2..n),
// relative_error(2..n) in percent, and their mean.
struct FittedSeries {
    Series accumulated;
    Series simulated;
    Series residual;
    Series relative_error;
    double mean_relative_error = 0;
};

// Evaluates accumulated(k) for k = 1..N and everything that follows from it, each stage
// rounded to 6 decimals from the rounded values before it when `rounded`, else unrounded.
template <class Accumulated>
FittedSeries evaluate_fitted_series(Accumulated accumulated, const Series& x, std::size_t n, std::size_t N, bool rounded) {
    const auto R = [rounded](double v) { return rounded ? round6(v) : v; };
    FittedSeries fit;
    fit.accumulated.assign(N + 1, 0.0);
    fit.simulated.assign(N + 1, 0.0);
    fit.residual.assign(n + 1, 0.0);
    fit.relative_error.assign(n + 1, 0.0);
    // Every value depends on its own k and the accumulated value before it only, so long
    // fits are evaluated in pieces side by side (each piece works out the accumulated value
    // before its first k itself, with the same bits); the sum stays in increasing k.
    run_in_pieces(1, N, 100'000, [&](std::size_t, std::size_t from, std::size_t to) {
        double before = from > 1 ? R(accumulated(static_cast<double>(from - 1))) : 0;
        for (std::size_t k = from; k <= to; ++k) {
            const double current = R(accumulated(static_cast<double>(k)));
            fit.accumulated[k] = current;
            if (k >= 2) {
                const double difference = current - before;
                // Past the range of a double the curve stays overflowed instead of turning undefined.
                fit.simulated[k] = std::isnan(difference) && std::isinf(current) ? current : R(difference);
                if (k <= n) {
                    fit.residual[k] = R(fit.simulated[k] - x[k]);
                    fit.relative_error[k] = R(100 * (fit.residual[k] / x[k]));
                }
            }
            before = current;
        }
    });
    double sum = 0;
    for (std::size_t k = 2; k <= n; ++k) sum = sum + std::fabs(fit.relative_error[k]);
    fit.mean_relative_error = R(sum / static_cast<double>(n - 1));
    return fit;
}

// True when every value the fit shows is a finite number: simulated(2..N), residual and
// relative error (2..n) and their mean.
inline bool fit_is_finite(const FittedSeries& fit, std::size_t n, std::size_t N) {
    for (std::size_t k = 2; k <= N; ++k) {
        if (!std::isfinite(fit.simulated[k])) return false;
    }
    for (std::size_t k = 2; k <= n; ++k) {
        if (!std::isfinite(fit.residual[k]) || !std::isfinite(fit.relative_error[k])) return false;
    }
    return std::isfinite(fit.mean_relative_error);
}

}  // namespace grey
