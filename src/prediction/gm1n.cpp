#include "prediction/gm1n.h"

#include <cmath>

#include "prediction/accumulation.h"
#include "prediction/formula_text.h"

namespace grey {

Outcome<MultivariableParameters> gm1n_estimate(const MultiSeries& x) {
    if (const auto refusal = multivariable_refusal(x)) return *refusal;
    const std::size_t n = series_length(x[1]);
    const Series X1 = accumulated_series(x[1], n);
    Series minus_z(n + 1, 0.0);
    for (std::size_t k = 2; k <= n; ++k) minus_z[k] = -background_value(X1, k);
    return fit_against_factors(x, minus_z, x[1]);
}

Outcome<FittedSeries> gm1n_fit(const MultivariableParameters& p, const MultiSeries& x, std::size_t N) {
    if (p.a == 0) return ModelRefusal::zero_parameter;
    const std::size_t n = series_length(x[1]);
    if (!factors_reach(x, N)) return ModelRefusal::factor_too_short;
    const MultiSeries X = accumulated_factors(x, N);
    const double x_first = x[1][1];
    const double inverse_a = 1 / p.a;
    FittedSeries fit = evaluate_fitted_series(
        [&](double k) {
            if (k == 1) return x_first;
            const double s = inverse_a * factor_sum(p.b, X, static_cast<std::size_t>(k));
            return (x_first - s) * std::exp(-p.a * (k - 1)) + s;
        },
        x[1], n, N, false);
    if (!fit_is_finite(fit, n, N)) return ModelRefusal::beyond_range;
    return fit;
}

std::string gm1n_response_text(const MultivariableParameters& p, double x_first) {
    std::string text = "X1(k+1)=(";
    append_constant(text, x_first);
    text += "-S(k+1))*exp(";
    append_constant(text, -p.a);
    text += "*k)+S(k+1)，S(k)=";
    for (std::size_t i = 2; i < p.b.size(); ++i) {
        const std::string factor = "*X" + std::to_string(i) + "(k)";
        if (i == 2) {
            append_constant(text, p.b[i] / p.a);
            text += factor;
        } else {
            append_term(text, p.b[i] / p.a, factor);
        }
    }
    return text;
}

}  // namespace grey
