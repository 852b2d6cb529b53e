#include "prediction/dgm.h"

#include <cmath>

#include "prediction/least_squares.h"
#include "shell/display_round.h"
#include "shell/number_text.h"
#include "shell/translated.h"

namespace grey {

bool dgm_admissible(const Series& x, std::size_t n) { return all_positive(x, n); }

namespace {

// The n - 1 equations x(k+1) - x(k) = -a·x(k+1) + b, 1-based.
struct DgmEquations {
    Series column1, column2, Y;
};

DgmEquations dgm_equations(const Series& x, std::size_t n) {
    const std::size_t m = n - 1;
    DgmEquations e{Series(m + 1, 0.0), Series(m + 1, 1.0), Series(m + 1, 0.0)};
    for (std::size_t k = 1; k <= m; ++k) {
        e.Y[k] = x[k + 1] - x[k];
        e.column1[k] = -x[k + 1];
    }
    return e;
}

}  // namespace

bool dgm_equations_in_range(const Series& x, std::size_t n) {
    if (n < 2) return true;
    const DgmEquations e = dgm_equations(x, n);
    return normal_equations_in_range(e.column1, e.column2, e.Y);
}

std::optional<DgmParameters> dgm_estimate(const Series& x, std::size_t n) {
    if (n < 2) return std::nullopt;
    const auto [column1, column2, Y] = dgm_equations(x, n);
    const auto theta = normal_equation_solve(column1, column2, Y);
    if (!theta) return std::nullopt;
    return DgmParameters{theta->theta1, theta->theta2};
}

DgmResponseConstants dgm_response_constants(double a, double b, double x_first) {
    const double C1 = b / (a * a) - x_first / a;
    const double factor = 1 + 1 / a;
    const double C2 = (x_first - b / a) * factor;
    return {C1, C2};
}

std::string dgm_response_text(double a, double b, double x_first) {
    const DgmResponseConstants c = dgm_response_constants(a, b, x_first);
    std::string text = translated("Prediction", "时间响应函数x(k+1)=");
    append_signed_number_text(text, c.C1);
    text += "exp(";
    append_signed_number_text(text, round6(-a));
    // b = 0 makes a/b a division by zero; the b/a term is then 0 and is written with "+".
    const bool minus_term = b != 0 && a / b < 0;
    text += minus_term ? "*k)-" : "*k)+";
    append_signed_number_text(text, round6(std::fabs(b / a)));
    if (c.C2 > 0) {
        text += "(k+1)+";
        append_signed_number_text(text, c.C2);
    } else {
        text += "(k+1)-";
        append_signed_number_text(text, std::fabs(c.C2));
    }
    return text;
}

double dgm_accumulated(double a, double b, double x_first, double k) {
    const double u = (k - 1) * (-a);
    const double E = std::exp(u);
    const double g = b / (a * a) - x_first / a;
    const double s = E * g + k * (b / a);
    const double d = x_first - b / a;
    const double q = ((1 + a) * d) / a;
    return s + q;
}

DgmFit dgm_evaluate_rounded(double a, double b, const Series& x, std::size_t n, std::size_t N) {
    return evaluate_fitted_series([&](double k) { return dgm_accumulated(a, b, x[1], k); }, x, n, N, true);
}

DgmFit dgm_evaluate_plain(double a, double b, const Series& x, std::size_t n, std::size_t N) {
    return evaluate_fitted_series([&](double k) { return dgm_accumulated(a, b, x[1], k); }, x, n, N, false);
}

bool dgm_forecast_finite(const DgmFit& fit, std::size_t n, std::size_t N) {
    for (std::size_t k = n + 1; k <= N; ++k) {
        if (!std::isfinite(fit.simulated[k])) return false;
    }
    return true;
}

bool dgm_fit_finite(const DgmFit& fit, std::size_t n, std::size_t N) { return fit_is_finite(fit, n, N); }

bool dgm_response_finite(double a, double b, double x_first) {
    const DgmResponseConstants c = dgm_response_constants(a, b, x_first);
    return std::isfinite(c.C1) && std::isfinite(c.C2) && std::isfinite(b / a);
}

}  // namespace grey
