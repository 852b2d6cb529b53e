#include "prediction/tpgm11.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "core/display_round.h"
#include "core/number_text.h"
#include "prediction/accumulation.h"
#include "prediction/formula_text.h"
#include "prediction/grid_search.h"
#include "prediction/qr_least_squares.h"

namespace grey {
namespace {

bool power_accepted(double alpha) { return alpha > 0 && alpha <= most_tpgm11_power; }

}  // namespace

Outcome<Tpgm11Parameters> tpgm11_estimate(const Series& x, std::size_t n, double alpha) {
    if (!power_accepted(alpha)) return ModelRefusal::bad_parameter;
    if (n < tpgm11_least_data) return ModelRefusal::too_few_data;
    if (!all_positive(x, n)) return ModelRefusal::non_positive_data;
    const std::size_t m = n - 1;
    const Series X = accumulated_series(x, n);
    // Row k − 1 of the equations for k = 2..n: x(k) = a·(−z(k)) + b·k^α + c.
    std::vector<Series> columns(3, Series(m + 1, 0.0));
    Series Y(m + 1, 0.0);
    for (std::size_t k = 2; k <= n; ++k) {
        columns[0][k - 1] = -background_value(X, k);
        columns[1][k - 1] = std::pow(static_cast<double>(k), alpha);
        columns[2][k - 1] = 1;
        Y[k - 1] = x[k];
    }
    const auto solution = qr_least_squares(columns, Y);
    if (!solution) return solution.refusal();
    return Tpgm11Parameters{solution->theta[1], solution->theta[2], solution->theta[3], alpha};
}

Outcome<FittedSeries> tpgm11_fit(const Tpgm11Parameters& p, const Series& x, std::size_t n, std::size_t N) {
    if (p.a == -2) return ModelRefusal::zero_parameter;
    // Each X̂(k) needs the one before: the recursion runs once, in increasing k.
    Series accumulated(N + 1, 0.0);
    accumulated[1] = x[1];
    const double keep = 1 - p.a / 2, divisor = 1 + p.a / 2;
    for (std::size_t k = 2; k <= N; ++k) {
        const double power = std::pow(static_cast<double>(k), p.alpha);
        accumulated[k] = (keep * accumulated[k - 1] + p.b * power + p.c) / divisor;
    }
    FittedSeries fit = evaluate_fitted_series([&](double k) { return accumulated[static_cast<std::size_t>(k)]; }, x, n, N, false);
    if (!fit_is_finite(fit, n, N)) return ModelRefusal::beyond_range;
    return fit;
}

namespace {

// The searched powers α = j/100, j = 1..300.
constexpr int first_grid_power = 1, last_grid_power = 300;
double grid_power(int j) { return j / 100.0; }

// k^α for k = 0..tabled_power_bases and every searched α, made once for the process: every
// search (the comparison makes seven a series) needs the same ones.
constexpr std::size_t tabled_power_bases = 100;
const double* tabled_powers(int j) {
    static const std::vector<double> table = [] {
        std::vector<double> powers;
        powers.reserve(static_cast<std::size_t>(last_grid_power) * (tabled_power_bases + 1));
        for (int i = first_grid_power; i <= last_grid_power; ++i) {
            for (std::size_t k = 0; k <= tabled_power_bases; ++k) powers.push_back(std::pow(static_cast<double>(k), grid_power(i)));
        }
        return powers;
    }();
    return table.data() + static_cast<std::size_t>(j - first_grid_power) * (tabled_power_bases + 1);
}

// tpgm11_fit(p, x, n, n)'s mean relative error, or its refusal, without building the fit;
// powers[k] = k^α for k = 2..n.
Outcome<double> fit_error(const Tpgm11Parameters& p, const double* powers, const Series& x, std::size_t n) {
    if (p.a == -2) return ModelRefusal::zero_parameter;
    const double keep = 1 - p.a / 2, divisor = 1 + p.a / 2;
    double before = x[1];
    const auto error = fitted_mean_relative_error(
        [&](double k) {
            if (k == 1) return before;
            before = (keep * before + p.b * powers[static_cast<std::size_t>(k)] + p.c) / divisor;
            return before;
        },
        x, n);
    if (!error) return ModelRefusal::beyond_range;
    return *error;
}

// fit_error of up to side_by_side_fits parameter sets at once, into errors[0..count): each
// recursion waits on its own divisions, and side by side they overlap in the processor. The
// same bits as one at a time; the lanes past count repeat the first.
constexpr std::size_t side_by_side_fits = QrWithVaryingColumn::most_side_by_side;
void fit_errors(const Tpgm11Parameters* p, const double* const* powers, std::size_t count, const Series& x, std::size_t n,
                std::optional<Outcome<double>>* errors) {
    constexpr std::size_t L = side_by_side_fits;
    std::size_t lane[L];
    double keep[L], divisor[L], before[L], sum[L];
    bool finite[L];
    for (std::size_t l = 0; l < L; ++l) {
        lane[l] = l < count ? l : 0;
        const Tpgm11Parameters& q = p[lane[l]];
        keep[l] = 1 - q.a / 2;
        divisor[l] = 1 + q.a / 2;
        before[l] = x[1];
        sum[l] = 0;
        finite[l] = true;
    }
    for (std::size_t k = 2; k <= n; ++k) {
        const double datum = x[k];
        for (std::size_t l = 0; l < L; ++l) {
            const Tpgm11Parameters& q = p[lane[l]];
            const double accumulated = (keep[l] * before[l] + q.b * powers[lane[l]][k] + q.c) / divisor[l];
            const double difference = accumulated - before[l];
            const double simulated = std::isnan(difference) && std::isinf(accumulated) ? accumulated : difference;
            finite[l] = finite[l] && std::isfinite(simulated);
            sum[l] = sum[l] + std::fabs(100 * ((simulated - datum) / datum));
            before[l] = accumulated;
        }
    }
    for (std::size_t l = 0; l < count; ++l) {
        // As fitted_mean_relative_error: a residual that is not finite leaves the mean not finite.
        const double mean = sum[l] / static_cast<double>(n - 1);
        if (p[l].a == -2) errors[l].emplace(ModelRefusal::zero_parameter);
        else if (!finite[l] || !std::isfinite(mean)) errors[l].emplace(ModelRefusal::beyond_range);
        else errors[l].emplace(mean);
    }
}

// The estimates and fit errors of one series at the grid's powers, with tpgm11_estimate's and
// tpgm11_fit's bits and refusals: the columns that do not depend on α are made and scaled once.
class PowerGridFits {
public:
    using Fitted = std::pair<Tpgm11Parameters, double>;

    PowerGridFits(const Series& x, std::size_t n) : x_(x), n_(n), qr_(fixed_columns(x, n), 1, right_side(x, n)) {
        if (n < tpgm11_least_data) data_refusal_ = ModelRefusal::too_few_data;
        else if (!all_positive(x, n)) data_refusal_ = ModelRefusal::non_positive_data;
        if (n > tabled_power_bases) powers_.assign(n + 1, 0.0);
    }

    // The fits of a series the table covers are made side_by_side_fits at a time, from the first
    // asked for: a piece asks for its powers in increasing order.
    Outcome<Fitted> operator()(int j) {
        if (data_refusal_) return *data_refusal_;
        if (!powers_.empty()) return one_fit(j);
        if (j < batch_first_ || j >= batch_first_ + static_cast<int>(batch_.size())) make_batch(j);
        return *batch_[static_cast<std::size_t>(j - batch_first_)];
    }

private:
    void make_batch(int first) {
        const std::size_t count = std::min<std::size_t>(side_by_side_fits, static_cast<std::size_t>(last_grid_power - first + 1));
        batch_first_ = first;
        batch_.assign(count, std::nullopt);
        Tpgm11Parameters solved[side_by_side_fits];
        const double* powers[side_by_side_fits];
        std::size_t solved_index[side_by_side_fits], solved_count = 0;
        std::span<const double> columns[side_by_side_fits];
        for (std::size_t i = 0; i < count; ++i) columns[i] = std::span<const double>(tabled_powers(first + static_cast<int>(i)) + 1, n_);
        qr_.solve_side_by_side(columns, count, solutions_, refusals_);
        for (std::size_t i = 0; i < count; ++i) {
            const int j = first + static_cast<int>(i);
            if (refusals_[i]) {
                batch_[i].emplace(*refusals_[i]);
                continue;
            }
            const Series& theta = solutions_[i].theta;
            solved[solved_count] = {theta[1], theta[2], theta[3], grid_power(j)};
            powers[solved_count] = tabled_powers(j);
            solved_index[solved_count++] = i;
        }
        if (solved_count == 0) return;
        std::optional<Outcome<double>> errors[side_by_side_fits];
        fit_errors(solved, powers, solved_count, x_, n_, errors);
        for (std::size_t s = 0; s < solved_count; ++s) {
            const Outcome<double>& error = *errors[s];
            if (error) batch_[solved_index[s]].emplace(Fitted{solved[s], *error});
            else batch_[solved_index[s]].emplace(error.refusal());
        }
    }

    // A series longer than the table: its powers made for each α.
    Outcome<Fitted> one_fit(int j) {
        const double alpha = grid_power(j);
        for (std::size_t k = 2; k <= n_; ++k) powers_[k] = std::pow(static_cast<double>(k), alpha);
        // Row k − 1 of the equations holds k^α.
        if (const auto refusal = qr_.solve(std::span<const double>(powers_.data() + 1, n_), solution_)) return *refusal;
        const Tpgm11Parameters p{solution_.theta[1], solution_.theta[2], solution_.theta[3], alpha};
        const auto error = fit_error(p, powers_.data(), x_, n_);
        if (!error) return error.refusal();
        return Fitted{p, *error};
    }

    // The columns −z(k) and 1 of tpgm11_estimate's equations, for k = 2..n (too few rows
    // for a series the search refuses anyway).
    static std::vector<Series> fixed_columns(const Series& x, std::size_t n) {
        const std::size_t m = n > 0 ? n - 1 : 0;
        std::vector<Series> columns(3, Series(m + 1, 0.0));
        if (n < tpgm11_least_data) return columns;
        const Series X = accumulated_series(x, n);
        for (std::size_t k = 2; k <= n; ++k) {
            columns[0][k - 1] = -background_value(X, k);
            columns[2][k - 1] = 1;
        }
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
    QrWithVaryingColumn qr_;
    LeastSquaresSolution solution_;
    LeastSquaresSolution solutions_[side_by_side_fits];
    std::optional<ModelRefusal> refusals_[side_by_side_fits];
    Series powers_;  // k^α of a series longer than the table
    int batch_first_ = 0;
    std::vector<std::optional<Outcome<Fitted>>> batch_;
};

}  // namespace

Outcome<Tpgm11PowerChoice> tpgm11_best_power(const Series& x, std::size_t n, const WorkWatch& stop) {
    using Fitted = PowerGridFits::Fitted;
    const auto fits = grid_fits_by_piece<Fitted>(first_grid_power, last_grid_power, n, stop, [&] { return PowerGridFits(x, n); });
    if (stop.stopped()) return ModelRefusal::stopped;
    Tpgm11PowerChoice choice;
    choice.grid.reserve(fits.size());
    std::optional<double> best_error;
    std::optional<ModelRefusal> first_refusal;
    for (const auto& point : fits) {
        const Outcome<Fitted>& fitted = *point;
        if (!fitted) {
            if (!first_refusal) first_refusal = fitted.refusal();
            continue;
        }
        choice.grid.emplace_back(fitted->first.alpha, fitted->second);
        // Ties go to the smaller α: only a strictly smaller error replaces the best.
        if (!best_error || fitted->second < *best_error) {
            best_error = fitted->second;
            choice.parameters = fitted->first;
        }
    }
    if (!best_error) return first_refusal.value_or(ModelRefusal::beyond_range);
    return choice;
}

std::string tpgm11_response_text(const Tpgm11Parameters& p) {
    const double divisor = 1 + p.a / 2;
    std::string text = "X(k)=";
    append_constant(text, (1 - p.a / 2) / divisor);
    text += "*X(k-1)";
    std::string power = "*k^";
    power += number_text(round6(p.alpha));
    append_term(text, p.b / divisor, power);
    append_term(text, p.c / divisor);
    return text;
}

}  // namespace grey
