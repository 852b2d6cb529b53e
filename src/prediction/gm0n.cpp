#include "prediction/gm0n.h"

#include "prediction/accumulation.h"
#include "prediction/formula_text.h"

namespace grey {

Outcome<MultivariableParameters> gm0n_estimate(const MultiSeries& x) {
    if (const auto refusal = multivariable_refusal(x)) return *refusal;
    const std::size_t n = series_length(x[1]);
    return fit_against_factors(x, Series(n + 1, 1.0), accumulated_series(x[1], n));
}

Outcome<FittedSeries> gm0n_fit(const MultivariableParameters& p, const MultiSeries& x, std::size_t N) {
    const std::size_t n = series_length(x[1]);
    if (!factors_reach(x, N)) return ModelRefusal::factor_too_short;
    const MultiSeries X = accumulated_factors(x, N);
    const double x_first = x[1][1];
    FittedSeries fit = evaluate_fitted_series(
        [&](double k) { return k == 1 ? x_first : p.a + factor_sum(p.b, X, static_cast<std::size_t>(k)); }, x[1], n, N,
        false);
    if (!fit_is_finite(fit, n, N)) return ModelRefusal::beyond_range;
    return fit;
}

std::string gm0n_response_text(const MultivariableParameters& p) {
    std::string text = "X1(k)=";
    append_constant(text, p.a);
    for (std::size_t i = 2; i < p.b.size(); ++i) append_term(text, p.b[i], "*X" + std::to_string(i) + "(k)");
    return text;
}

}  // namespace grey
