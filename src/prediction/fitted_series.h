#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

#include "core/display_round.h"
#include "core/parallel_pieces.h"
#include "core/series.h"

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
    friend bool operator==(const FittedSeries&, const FittedSeries&) = default;
};

// Evaluates accumulated(k) for k = 1..N and everything that follows from it, each stage
// rounded to 6 decimals from the rounded values before it when `rounded`, else unrounded.
template <class Accumulated>
FittedSeries evaluate_fitted_series(Accumulated accumulated, const Series& x, std::size_t n, std::size_t N, bool rounded) {
    const auto R = [rounded](double v) { return rounded ? round6(v) : v; };
    // A stage's values are independent of each other: rounded in a pass of their own, their
    // divisions by 10^6 overlap in the processor instead of waiting one for the other.
    const auto round_stage = [rounded](double* values, std::size_t from, std::size_t to) {
        if (rounded && from <= to) round6_each(values + from, to - from + 1);
    };
    FittedSeries fit;
    reserve_in_pieces({{&fit.accumulated, N + 1}, {&fit.simulated, N + 1}, {&fit.residual, n + 1}, {&fit.relative_error, n + 1}});
    fit.accumulated.assign(N + 1, 0.0);
    fit.simulated.assign(N + 1, 0.0);
    fit.residual.assign(n + 1, 0.0);
    fit.relative_error.assign(n + 1, 0.0);
    // Every value depends on its own k and the accumulated value before it only, so long
    // fits are evaluated in pieces side by side (each piece works out the accumulated value
    // before its first k itself, with the same bits); the sum stays in increasing k.
    run_in_pieces(1, N, 50'000, [&](std::size_t, std::size_t from, std::size_t to) {
        double* const current = fit.accumulated.data();
        double* const simulated = fit.simulated.data();
        double* const residual = fit.residual.data();
        double* const relative_error = fit.relative_error.data();
        double before = from > 1 ? R(accumulated(static_cast<double>(from - 1))) : 0;
        // Stage by stage over blocks small enough to stay in the first-level cache.
        constexpr std::size_t block = 256;
        for (std::size_t first = from; first <= to; first += block) {
            const std::size_t last = std::min(to, first + block - 1);
            for (std::size_t k = first; k <= last; ++k) current[k] = accumulated(static_cast<double>(k));
            round_stage(current, first, last);
            const std::size_t first_difference = std::max<std::size_t>(first, 2);
            for (std::size_t k = first_difference; k <= last; ++k) {
                const double difference = current[k] - (k == first ? before : current[k - 1]);
                // Past the range of a double the curve stays overflowed instead of turning
                // undefined (and rounding leaves an infinity as it is).
                simulated[k] = std::isnan(difference) && std::isinf(current[k]) ? current[k] : difference;
            }
            round_stage(simulated, first_difference, last);
            const std::size_t last_datum = std::min(last, n);
            for (std::size_t k = first_difference; k <= last_datum; ++k) residual[k] = simulated[k] - x[k];
            round_stage(residual, first_difference, last_datum);
            for (std::size_t k = first_difference; k <= last_datum; ++k) relative_error[k] = 100 * (residual[k] / x[k]);
            round_stage(relative_error, first_difference, last_datum);
            before = current[last];
        }
    });
    double sum = 0;
    for (std::size_t k = 2; k <= n; ++k) sum = sum + std::fabs(fit.relative_error[k]);
    fit.mean_relative_error = R(sum / static_cast<double>(n - 1));
    return fit;
}

// The mean relative error of evaluate_fitted_series(accumulated, x, n, n, false), with its
// bits, or none where fit_is_finite would refuse that fit; nothing is stored, so that a
// parameter search scores a candidate without building its fit. accumulated(k) is called
// once for each k = 1..n, in increasing k. Once the mean is sure to be above `worse_than`
// (the sum so far, over n − 1, is, and the terms still to come are not negative) the rest is
// not made and the result is +infinity.
template <class Accumulated>
std::optional<double> fitted_mean_relative_error(Accumulated&& accumulated, const Series& x, std::size_t n,
                                                 double worse_than = std::numeric_limits<double>::infinity()) {
    double before = accumulated(1.0), sum = 0;
    // A sum below `near` cannot be over the bound yet; the division decides past it.
    const double near = worse_than * static_cast<double>(n - 1) * (1 - 1e-9);
    for (std::size_t k = 2; k <= n; ++k) {
        if (sum > near && sum / static_cast<double>(n - 1) > worse_than) return std::numeric_limits<double>::infinity();
        const double current = accumulated(static_cast<double>(k));
        const double difference = current - before;
        const double simulated = std::isnan(difference) && std::isinf(current) ? current : difference;
        if (!std::isfinite(simulated)) return std::nullopt;
        const double residual = simulated - x[k];
        sum = sum + std::fabs(100 * (residual / x[k]));
        before = current;
    }
    // A residual or relative error that is not finite leaves the sum, and so the mean, not finite.
    const double mean = sum / static_cast<double>(n - 1);
    if (!std::isfinite(mean)) return std::nullopt;
    return mean;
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
