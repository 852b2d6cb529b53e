#include "prediction/fgm11.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "prediction/least_squares.h"
#include "core/display_round.h"
#include "core/number_text.h"
#include "core/parallel_pieces.h"
#include "prediction/prefix_rows.h"

namespace grey {
namespace {

// c(0..n-1) of the r-order accumulation: c(j) = c(j−1)·(j − 1 + r)/j.
void accumulation_coefficients(std::size_t n, double r, Series& c) {
    c.assign(n, 0.0);
    if (n == 0) return;
    c[0] = 1;
    for (std::size_t j = 1; j < n; ++j) c[j] = c[j - 1] * ((static_cast<double>(j) - 1 + r) / static_cast<double>(j));
}

Series accumulation_coefficients(std::size_t n, double r) {
    Series c;
    accumulation_coefficients(n, r, c);
    return c;
}

// out(k) = Σᵢ₌₁ᵏ c(k−i)·v(i) for k = from..to, each sum from 0 in increasing i. The sums
// are made side by side, term i of every k before term i + 1, so that no sum waits for the
// one before it; each keeps its terms and their order.
void convolve_range(const Series& v, const Series& c, Series& out, std::size_t from, std::size_t to) {
    for (std::size_t k = from; k <= to; ++k) out[k] = 0;
    for (std::size_t i = 1; i <= to; ++i) {
        const double term = v[i];
        for (std::size_t k = std::max(i, from); k <= to; ++k) out[k] = out[k] + c[k - i] * term;
    }
}

// Σᵢ₌₁ᵏ c(k−i)·v(i) for k = 1..N into out (N + 1 entries), in pieces when long.
constexpr std::size_t least_convolved_per_piece = 2'000;
void convolve(const Series& v, std::size_t N, const Series& c, Series& out) {
    out.assign(N + 1, 0.0);
    if (N < 2 * least_convolved_per_piece) {
        convolve_range(v, c, out, 1, N);
        return;
    }
    run_in_pieces(1, N, least_convolved_per_piece,
                  [&](std::size_t, std::size_t from, std::size_t to) { convolve_range(v, c, out, from, to); });
}

Series convolved(const Series& v, std::size_t N, const Series& c) {
    Series out;
    convolve(v, N, c, out);
    return out;
}

bool order_accepted(double r) { return r > least_fgm11_order && r <= most_fgm11_order; }

// What refuses the data for every order.
std::optional<ModelRefusal> data_refusal(const Series& x, std::size_t n) {
    if (n < fgm11_least_data) return ModelRefusal::too_few_data;
    if (n > fgm11_most_data) return ModelRefusal::too_many_data;
    if (!all_positive(x, n)) return ModelRefusal::non_positive_data;
    return std::nullopt;
}

// a and b from the accumulation X = x⁽ʳ⁾ and its difference x⁽ʳ⁻¹⁾.
Outcome<Fgm11Parameters> estimate_of(const double* X, const double* difference, std::size_t n, double r) {
    const auto rows = [&](auto&& visit) {
        for (std::size_t k = 2; k <= n; ++k) visit(-((X[k] + X[k - 1]) / 2), 1.0, difference[k]);
    };
    const RangedSolution solution = normal_equation_solve_in_range(rows, true);
    if (!solution.in_range) return ModelRefusal::beyond_range;
    if (!solution.theta || !std::isfinite(solution.theta->theta1) || !std::isfinite(solution.theta->theta2)) {
        return ModelRefusal::ill_conditioned;
    }
    // A constant difference has a = 0 exactly; the elimination leaves rounding errors in its place.
    if (least_squares_slope_is_zero(rows, solution.sums)) return ModelRefusal::zero_parameter;
    return Fgm11Parameters{solution.theta->theta1, solution.theta->theta2, r};
}

// GM(1,1)'s accumulated curve of the parameters for k = 1..N.
void accumulated_curve(const Fgm11Parameters& p, const Series& x, std::size_t N, Series& accumulated) {
    accumulated.assign(N + 1, 0.0);
    for (std::size_t k = 1; k <= N; ++k) accumulated[k] = gm11_accumulated(p.a, p.b, x[1], static_cast<double>(k));
}

// The searched orders r = j/100, j = 1..100.
constexpr int grid_orders = 100;
double grid_order(int j) { return j / 100.0; }

// The accumulations x⁽ʳ⁾ and x⁽ʳ⁻¹⁾ of the grid's orders (columns 2(j−1) and 2(j−1) + 1) for
// the series of this thread's last searches: row k follows from x(1..k), so the searches on a
// series' prefixes share these rows.
constexpr std::size_t most_held_rows = 100;
PrefixRows& grid_accumulations() {
    thread_local PrefixRows rows(2 * grid_orders, most_held_rows);
    return rows;
}

// The coefficients of the grid's orders r and r − 1, up to the rows held, made once.
const Series& grid_coefficients(int j, bool difference) {
    static const std::vector<Series> table = [] {
        std::vector<Series> coefficients;
        for (int i = 1; i <= grid_orders; ++i) {
            coefficients.push_back(accumulation_coefficients(most_held_rows, grid_order(i)));
            coefficients.push_back(accumulation_coefficients(most_held_rows, grid_order(i) - 1));
        }
        return coefficients;
    }();
    return table[static_cast<std::size_t>(2 * (j - 1) + (difference ? 1 : 0))];
}

// The estimates and fit errors of one series at order after order, with fgm11_estimate's and
// fgm11_fit's bits and refusals, in buffers kept from one order to the next.
class OrderFits {
public:
    using Fitted = std::pair<Fgm11Parameters, double>;

    OrderFits(const Series& x, std::size_t n) : x_(x), n_(n), data_refusal_(data_refusal(x, n)) {}

    // The fit at the grid's order r = grid_order(j); its error +infinity once it is sure to be
    // above worse_than.
    Outcome<Fitted> operator()(int j, double worse_than) {
        const double r = grid_order(j);
        if (data_refusal_) return *data_refusal_;
        if (!held_) {
            held_ = grid_accumulations().hold(x_.data(), n_, [&](std::size_t first, std::size_t last) {
                for (int i = 1; i <= grid_orders; ++i) {
                    for (const bool difference : {false, true}) {
                        const std::size_t column = static_cast<std::size_t>(2 * (i - 1) + (difference ? 1 : 0));
                        convolve_into(grid_coefficients(i, difference), grid_accumulations().column(column), first, last);
                    }
                }
            });
        }
        if (!*held_) {
            accumulation_coefficients(n_, r, coefficients_);
            convolve(x_, n_, coefficients_, X_);
            accumulation_coefficients(n_, r - 1, coefficients_);
            convolve(x_, n_, coefficients_, difference_);
            return fitted(estimate_of(X_.data(), difference_.data(), n_, r), worse_than);
        }
        const std::size_t column = static_cast<std::size_t>(2 * (j - 1));
        return fitted(estimate_of(grid_accumulations().column(column), grid_accumulations().column(column + 1), n_, r), worse_than);
    }

private:
    // Σᵢ₌₁ᵏ c(k−i)·x(i) for k = first..last into out, as convolve_range makes them.
    void convolve_into(const Series& c, double* out, std::size_t first, std::size_t last) const {
        for (std::size_t k = first; k <= last; ++k) out[k] = 0;
        for (std::size_t i = 1; i <= last; ++i) {
            const double term = x_[i];
            for (std::size_t k = std::max(i, first); k <= last; ++k) out[k] = out[k] + c[k - i] * term;
        }
    }

    Outcome<Fitted> fitted(const Outcome<Fgm11Parameters>& p, double worse_than) {
        if (!p) return p.refusal();
        // fgm11_fit(p, x, n, n)'s error, without building the fit.
        if (p->a == 0) return ModelRefusal::zero_parameter;
        accumulated_curve(*p, x_, n_, accumulated_);
        accumulation_coefficients(n_, -p->r, coefficients_);
        const bool bounded = worse_than != std::numeric_limits<double>::infinity();
        if (!bounded) convolve(accumulated_, n_, coefficients_, restored_);
        else restored_.assign(n_ + 1, 0.0);
        // Bounded, the restored values are made a block of k at a time (each with its terms
        // in their order), and the rest is left once the sum so far is sure to exceed the bound.
        constexpr std::size_t block = 4;
        double sum = 0;
        for (std::size_t first = 2; first <= n_; first += block) {
            const std::size_t last = std::min(n_, first + block - 1);
            if (bounded) {
                if (sum / static_cast<double>(n_ - 1) > worse_than) return Fitted{*p, std::numeric_limits<double>::infinity()};
                convolve_range(accumulated_, coefficients_, restored_, first, last);
            }
            for (std::size_t k = first; k <= last; ++k) {
                if (!std::isfinite(restored_[k])) return ModelRefusal::beyond_range;
                sum = sum + std::fabs(100 * ((restored_[k] - x_[k]) / x_[k]));
            }
        }
        // A residual or relative error that is not finite leaves the mean not finite.
        const double mean = sum / static_cast<double>(n_ - 1);
        if (!std::isfinite(mean)) return ModelRefusal::beyond_range;
        return Fitted{*p, mean};
    }

    const Series& x_;
    std::size_t n_;
    std::optional<ModelRefusal> data_refusal_;
    std::optional<bool> held_;  // whether the grid's accumulations are held for x(1..n)
    Series coefficients_, X_, difference_, accumulated_, restored_;
};

}  // namespace

Series fractional_accumulation(const Series& x, std::size_t n, double r) {
    return convolved(x, n, accumulation_coefficients(n, r));
}

Outcome<Fgm11Parameters> fgm11_estimate(const Series& x, std::size_t n, double r) {
    if (!order_accepted(r)) return ModelRefusal::bad_parameter;
    if (const auto refusal = data_refusal(x, n)) return *refusal;
    const Series X = fractional_accumulation(x, n, r);
    const Series difference = fractional_accumulation(x, n, r - 1);  // x⁽ʳ⁾(k) − x⁽ʳ⁾(k−1)
    return estimate_of(X.data(), difference.data(), n, r);
}

Outcome<FittedSeries> fgm11_fit(const Fgm11Parameters& p, const Series& x, std::size_t n, std::size_t N) {
    if (p.a == 0) return ModelRefusal::zero_parameter;
    Series accumulated;
    accumulated_curve(p, x, N, accumulated);
    const Series restored = convolved(accumulated, N, accumulation_coefficients(N, -p.r));
    // The fitted values are the restored ones themselves, not differences of an accumulated curve.
    FittedSeries fit;
    fit.accumulated = accumulated;
    fit.simulated.assign(N + 1, 0.0);
    fit.residual.assign(n + 1, 0.0);
    fit.relative_error.assign(n + 1, 0.0);
    for (std::size_t k = 1; k <= N; ++k) fit.simulated[k] = restored[k];
    double sum = 0;
    for (std::size_t k = 2; k <= n; ++k) {
        fit.residual[k] = fit.simulated[k] - x[k];
        fit.relative_error[k] = 100 * (fit.residual[k] / x[k]);
        sum = sum + std::fabs(fit.relative_error[k]);
    }
    fit.mean_relative_error = sum / static_cast<double>(n - 1);
    if (!fit_is_finite(fit, n, N)) return ModelRefusal::beyond_range;
    return fit;
}

Outcome<Fgm11OrderChoice> fgm11_best_order(const Series& x, std::size_t n, const WorkWatch& stop, bool grid_wanted) {
    Fgm11OrderChoice choice;
    std::optional<double> best_error;
    std::optional<ModelRefusal> first_refusal;
    OrderFits fits(x, n);
    for (int j = 1; j <= grid_orders && !stop.stopped(); ++j) {
        const auto fitted = fits(j, grid_wanted || !best_error ? std::numeric_limits<double>::infinity() : *best_error);
        if (!fitted) {
            if (!first_refusal) first_refusal = fitted.refusal();
            continue;
        }
        const double error = fitted->second;
        if (error == std::numeric_limits<double>::infinity()) continue;  // sure to be above the best
        if (grid_wanted) choice.grid.emplace_back(fitted->first.r, error);
        // Ties go to the larger r: a later grid point of equal error replaces the best.
        if (!best_error || error <= *best_error) {
            best_error = error;
            choice.parameters = fitted->first;
        }
    }
    if (stop.stopped()) return ModelRefusal::stopped;
    if (!best_error) return first_refusal.value_or(ModelRefusal::beyond_range);
    return choice;
}

std::string fgm11_response_text(const Fgm11Parameters& p, double x_first) {
    std::string text = "x(r)(k+1)=";
    append_signed_number_text(text, round6(x_first - p.b / p.a));
    text += "exp(";
    append_signed_number_text(text, round6(-p.a));
    const double ratio = p.b / p.a;
    text += ratio > 0 ? "*k)+" : "*k)-";
    append_signed_number_text(text, round6(std::fabs(ratio)));
    text += "，r=";
    text += number_text(round6(p.r));
    return text;
}

}  // namespace grey
