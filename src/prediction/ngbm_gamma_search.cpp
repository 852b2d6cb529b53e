#include "prediction/ngbm_gamma_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "core/display_round.h"
#include "prediction/accumulation.h"
#include "prediction/exact_coefficient.h"
#include "prediction/fitted_series.h"
#include "prediction/prefix_rows.h"
#include "prediction/qr_least_squares.h"

namespace grey {
namespace {

constexpr double grid_step = 0.1;
constexpr int grid_cells = 100;
constexpr double refined_width = 1e-7;

double grid_gamma(int j) { return least_searched_gamma + j / 10.0; }  // j / 10.0 keeps the grid on decimals

// z(k)^γ of the grid's γ for the series of this thread's last searches, row k for k = 2..n:
// z(k) follows from x(1..k), so the searches on a series' prefixes share these rows.
constexpr std::size_t most_held_rows = 100;
PrefixRows& grid_powers() {
    thread_local PrefixRows rows(grid_cells + 1, most_held_rows);
    return rows;
}

// ngbm_mean_relative_error of one series at γ after γ, without allocating: the columns −z(k)
// and Y are made and scaled once, and the fit's error is summed without building the fit.
// The same bits, and a refusal where that gives one.
class GammaFits {
public:
    GammaFits(const Series& x, std::size_t n)
        : x_(x), n_(n), columns_(fixed_columns(x, n)), Y_(right_side(x, n)), qr_(columns_, 1, Y_) {
        if (n < ngbm_least_data) data_refusal_ = ModelRefusal::too_few_data;
        else if (!all_positive(x, n)) data_refusal_ = ModelRefusal::non_positive_data;
        else hold_grid_powers();
    }

    // The grid's points first..first + count − 1 (count ≤ grid_side_by_side) for
    // error_at_grid: where the powers are held, their least squares solved side by side.
    static constexpr int grid_side_by_side = static_cast<int>(QrWithVaryingColumn::most_side_by_side);
    void solve_grid(int first, int count) {
        grid_first_ = first;
        if (!grid_powers_held_) return;
        std::span<const double> columns[grid_side_by_side];
        // Row k − 1 of the equations holds z(k)^γ.
        for (int i = 0; i < count; ++i) columns[i] = std::span<const double>(grid_powers().column(static_cast<std::size_t>(first + i)) + 1, n_);
        qr_.solve_side_by_side(columns, static_cast<std::size_t>(count), grid_solutions_, grid_refusals_);
    }

    // error_at(grid_gamma(j)) of a point solve_grid made, or +infinity once it is sure to be
    // above worse_than.
    std::optional<double> error_at_grid(int j, double worse_than) {
        if (!grid_powers_held_) return error_at(grid_gamma(j), worse_than);
        const double gamma = grid_gamma(j);
        if (gamma == 1 || data_refusal_) return std::nullopt;
        const std::size_t i = static_cast<std::size_t>(j - grid_first_);
        if (grid_refusals_[i]) return std::nullopt;
        return solved_error(gamma, worse_than, grid_solutions_[i]);
    }

    // The mean relative error at γ, or none (a refused γ).
    std::optional<double> error_at(double gamma, double worse_than = std::numeric_limits<double>::infinity()) {
        if (!std::isfinite(gamma) || gamma == 1 || data_refusal_) return std::nullopt;
        // ngbm_estimate's equations x(k) = a·(−z(k)) + b·z(k)^γ.
        Series& powers = columns_[1];
        for (std::size_t k = 2; k <= n_; ++k) powers[k - 1] = std::pow(-columns_[0][k - 1], gamma);
        if (qr_.solve(powers, solution_)) return std::nullopt;
        return solved_error(gamma, worse_than, solution_);
    }

private:
    std::optional<double> solved_error(double gamma, double worse_than, const LeastSquaresSolution& solution) const {
        double a = solution.theta[1];
        if (may_be_rounding_residue(a, 0, solution.condition) && least_squares_coefficient_is(columns_, Y_, 1, 0)) a = 0;
        return fit_error({a, solution.theta[2], gamma}, worse_than);
    }

    void hold_grid_powers() {
        grid_powers_held_ = grid_powers().hold(x_.data(), n_, [&](std::size_t first, std::size_t last) {
            for (int j = 0; j <= grid_cells; ++j) {
                const double gamma = grid_gamma(j);
                double* column = grid_powers().column(static_cast<std::size_t>(j));
                for (std::size_t k = std::max<std::size_t>(first, 2); k <= last; ++k) column[k] = std::pow(-columns_[0][k - 1], gamma);
            }
        });
    }
    // ngbm_fit(p, x, n, n)'s mean relative error, without building the fit.
    std::optional<double> fit_error(const NgbmParameters& p, double worse_than) const {
        if (p.a == 0) return std::nullopt;
        const double power = 1 - p.gamma;
        const double ratio = p.b / p.a;
        const double start = std::pow(x_[1], power) - ratio;
        const double rate = -power * p.a;
        const double outer = 1 / power;
        return fitted_mean_relative_error(
            [&](double k) {
                if (k == 1) return x_[1];
                return std::pow(start * std::exp(rate * (k - 1)) + ratio, outer);
            },
            x_, n_, worse_than);
    }

    static std::vector<Series> fixed_columns(const Series& x, std::size_t n) {
        const std::size_t m = n > 0 ? n - 1 : 0;
        std::vector<Series> columns(2, Series(m + 1, 0.0));
        if (n < ngbm_least_data) return columns;
        const Series X = accumulated_series(x, n);
        for (std::size_t k = 2; k <= n; ++k) columns[0][k - 1] = -background_value(X, k);
        return columns;
    }
    static Series right_side(const Series& x, std::size_t n) {
        Series Y(n > 0 ? n : 1, 0.0);
        for (std::size_t k = 2; k <= n; ++k) Y[k - 1] = x[k];
        return Y;
    }

    const Series& x_;
    std::size_t n_;
    std::optional<ModelRefusal> data_refusal_;
    bool grid_powers_held_ = false;
    std::vector<Series> columns_;  // −z(k), and z(k)^γ of the γ at hand
    Series Y_;
    QrWithVaryingColumn qr_;
    LeastSquaresSolution solution_;
    int grid_first_ = 0;
    LeastSquaresSolution grid_solutions_[grid_side_by_side];
    std::optional<ModelRefusal> grid_refusals_[grid_side_by_side];
};

}  // namespace

Outcome<double> ngbm_mean_relative_error(const Series& x, std::size_t n, double gamma) {
    const auto p = ngbm_estimate(x, n, gamma);
    if (!p) return p.refusal();
    const auto fit = ngbm_fit(*p, x, n, n);
    if (!fit) return fit.refusal();
    return fit->mean_relative_error;
}

Outcome<GammaChoice> ngbm_best_gamma(const Series& x, std::size_t n, bool grid_wanted) {
    constexpr double none = std::numeric_limits<double>::infinity();
    GammaFits fits(x, n);
    const auto error_at = [&](double gamma) { return fits.error_at(gamma).value_or(none); };
    double best_gamma = 0, best_error = none;
    std::vector<std::pair<double, double>> grid;
    for (int j = 0; j <= grid_cells; ++j) {
        if (j % GammaFits::grid_side_by_side == 0) fits.solve_grid(j, std::min(GammaFits::grid_side_by_side, grid_cells + 1 - j));
        const double gamma = grid_gamma(j);
        const double error = fits.error_at_grid(j, grid_wanted ? none : best_error).value_or(none);
        if (grid_wanted && error != none) grid.emplace_back(gamma, error);
        if (error < best_error) best_gamma = gamma, best_error = error;
    }
    if (best_error == none) {
        const auto refused = ngbm_mean_relative_error(x, n, 0);
        return refused ? ModelRefusal::beyond_range : refused.refusal();
    }

    // Golden section over the grid cells either side of the best grid point.
    const double golden = (std::sqrt(5.0) - 1) / 2;
    double low = std::max(least_searched_gamma, best_gamma - grid_step);
    double high = std::min(most_searched_gamma, best_gamma + grid_step);
    double left = high - golden * (high - low), right = low + golden * (high - low);
    double left_error = error_at(left), right_error = error_at(right);
    while (high - low > refined_width) {
        if (left_error <= right_error) {
            high = right, right = left, right_error = left_error;
            left = high - golden * (high - low);
            left_error = error_at(left);
        } else {
            low = left, left = right, left_error = right_error;
            right = low + golden * (high - low);
            right_error = error_at(right);
        }
    }
    const double refined = round6(0.5 * (low + high)) + 0.0;
    const double refined_error = error_at(refined);
    const double gamma = refined_error < best_error ? refined : best_gamma;
    const auto p = ngbm_estimate(x, n, gamma);
    return GammaChoice{*p, std::min(refined_error, best_error), std::move(grid)};
}

}  // namespace grey
