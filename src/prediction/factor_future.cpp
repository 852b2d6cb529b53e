#include "prediction/factor_future.h"

#include <cmath>

#include "prediction/ngbm.h"

namespace grey {

Outcome<Series> gm11_continuation(const Series& x, std::size_t L, std::size_t h) {
    const auto p = ngbm_estimate(x, L, 0);  // NGBM with γ = 0 is GM(1,1)
    if (!p) return p.refusal();
    const double a = p->a, b = p->b;
    // X̂(k) = x(1) + (b - a·x(1))·(1 - e^(-a(k-1)))/a, with (1 - e^(-at))/a = t at a = 0.
    const auto accumulated = [&](std::size_t k) {
        const double t = static_cast<double>(k - 1);
        const double growth = a == 0 ? t : -std::expm1(-a * t) / a;
        return x[1] + (b - a * x[1]) * growth;
    };
    Series continued(L + h + 1, 0.0);
    for (std::size_t k = 1; k <= L; ++k) continued[k] = x[k];
    double previous = accumulated(L);
    for (std::size_t k = L + 1; k <= L + h; ++k) {
        const double next = accumulated(k);
        continued[k] = next - previous;
        if (!std::isfinite(continued[k])) return ModelRefusal::beyond_range;
        previous = next;
    }
    return continued;
}

FactorFuture continue_factors(const MultiSeries& x, std::size_t n, std::size_t h) {
    FactorFuture future{x, std::vector<std::size_t>(x.size(), 0)};
    for (std::size_t i = 2; i < x.size(); ++i) {
        const std::size_t L = series_length(x[i]);
        const std::size_t wanted = n + h;
        if (L >= wanted) {
            future.x[i].resize(wanted + 1);
            future.given[i] = h;
            continue;
        }
        future.given[i] = L - n;
        const auto continued = gm11_continuation(x[i], L, wanted - L);
        if (!continued) {
            future.refused_factor = i;
            future.refusal = continued.refusal();
            return future;
        }
        future.x[i] = *continued;
    }
    return future;
}

}  // namespace grey
