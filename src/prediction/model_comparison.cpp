#include "prediction/model_comparison.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numeric>

#include "core/display_round.h"
#include "core/parallel_pieces.h"
#include "prediction/model_registry.h"

namespace grey {
namespace {

double size_value(std::size_t n) { return static_cast<double>(n); }

// x(1..t) and the factors cut to the same length: a fit to the first t values sees nothing
// after them, and the factors' later values are forecast by GM(1,1) as for any forecast.
ModelData first_values(const ModelData& data, std::size_t t) {
    ModelData part;
    part.x.assign(data.x.begin(), data.x.begin() + static_cast<std::ptrdiff_t>(t) + 1);
    for (const Series& factor : data.factors) {
        part.factors.emplace_back(factor.begin(), factor.begin() + static_cast<std::ptrdiff_t>(std::min(t + 1, factor.size())));
    }
    return part;
}

ModelSettings settings_for(const PredictionModel& model) {
    ModelSettings settings;
    settings.search_curve = false;
    if (model.parameter("states")) settings.given.emplace_back("states", compared_states);
    return settings;
}

double absolute_percentage_error(double forecast, double actual) { return 100 * (std::fabs(forecast - actual) / std::fabs(actual)); }

// The root of the mean square of the errors, scaled by the largest when the squares overflow.
double root_mean_square(const std::vector<double>& errors) {
    double sum = 0;
    for (const double e : errors) sum = sum + e * e;
    const double plain = std::sqrt(sum / size_value(errors.size()));
    if (std::isfinite(plain)) return plain;
    double largest = 0;
    for (const double e : errors) largest = std::max(largest, std::fabs(e));
    if (!std::isfinite(largest) || largest == 0) return plain;
    double scaled = 0;
    for (const double e : errors) scaled = scaled + (e / largest) * (e / largest);
    return largest * std::sqrt(scaled / size_value(errors.size()));
}

struct Scoring {
    const ModelData& typed;   // the data as typed
    const ModelData& fitted;  // the data the models see (shifted)
    std::size_t n, h, k, H;
    double shift;
};

void refuse(ComparedModel& row, RefusedFit which, ModelRefusal refusal, std::size_t subject = 0) {
    row.refusal = refusal;
    row.refusal_subject = subject;
    row.refused_fit = which;
    row.parameters.clear();
    row.training_parameters.clear();
    row.response.clear();
    row.fit_mape = row.holdout_mape = row.holdout_rmse = row.rolling_mape = row.C = row.P = std::nullopt;
    row.grade = std::nullopt;
    row.fitted.clear();
    row.forecasts.clear();
}

bool finite_or_none(const std::optional<double>& value) { return !value || std::isfinite(*value); }

void score_model(ComparedModel& row, const Scoring& s, WorkWatch& watch) {
    const PredictionModel& model = *row.model;
    const ModelSettings settings = settings_for(model);
    const ModelData& data = s.fitted;
    const Series& x = s.typed.x;
    const std::size_t n = s.n, t = n - s.h;
    row.least_length = model.least_length_for(data);

    const auto whole = fit(model, data, settings, s.H, watch);
    watch.advance(1);
    if (!whole) return refuse(row, RefusedFit::whole, whole.refusal(), whole.subject());
    row.parameters = whole->estimate.parameters;
    row.response = whole->response;
    row.forecasts = forecasts_of(*whole);
    for (std::size_t j = 1; j <= s.H; ++j) row.forecasts[j] = row.forecasts[j] - s.shift;

    // The fit to the training part, with its h held-out forecasts.
    std::optional<Outcome<ModelFit>> training_fit;
    if (s.h > 0) {
        training_fit = fit(model, first_values(data, t), settings, s.h, watch);
        watch.advance(1);
        if (!*training_fit) return refuse(row, RefusedFit::training, training_fit->refusal(), training_fit->subject());
    }
    const ModelFit& training = s.h > 0 ? training_fit->value() : whole.value();
    row.training_parameters = training.estimate.parameters;
    row.fitted.assign(n + 1, 0.0);
    row.fitted[1] = x[1];
    for (std::size_t j = 2; j <= n; ++j) row.fitted[j] = training.fit.simulated[j] - s.shift;

    if (s.shift == 0) {
        row.fit_mape = training.fit.mean_relative_error;
    } else {
        double sum = 0;
        for (std::size_t j = 2; j <= t; ++j) sum = sum + absolute_percentage_error(row.fitted[j], x[j]);
        row.fit_mape = sum / size_value(t - 1);
    }
    if (s.h > 0) {
        double sum = 0;
        std::vector<double> errors;
        for (std::size_t j = t + 1; j <= n; ++j) {
            sum = sum + absolute_percentage_error(row.fitted[j], x[j]);
            errors.push_back(row.fitted[j] - x[j]);
        }
        row.holdout_mape = sum / size_value(s.h);
        row.holdout_rmse = root_mean_square(errors);
    }
    // The residuals do not change with a shift, nor the spread of the data: C and P are those
    // of the data as typed.
    const FitChecks checks = fit_checks({x, row.fitted, training.fit.residual, t, *row.fit_mape});
    row.C = checks.C;
    row.P = checks.P;
    row.grade = checks.variance_grade;

    double rolling_sum = 0;
    for (std::size_t origin = n - s.k; origin < n && !watch.stopped(); ++origin) {
        // At the training part's end the rolling fit sees the training data: its estimate (a
        // search, for some models) is the training fit's, and only the evaluation is made again.
        const ModelData known = first_values(data, origin);
        const auto step = s.h > 0 && origin == t ? model.evaluate(known, training.estimate, 1) : fit(model, known, settings, 1, watch);
        watch.advance(1);
        double error = NAN;
        if (step) error = absolute_percentage_error(step->fit.simulated[origin + 1] - s.shift, x[origin + 1]);
        if (!step || !std::isfinite(error)) {
            if (!row.rolling_refusal) row.rolling_refusal = step ? ModelRefusal::beyond_range : step.refusal();
            ++row.rolling_failed;
            continue;
        }
        rolling_sum = rolling_sum + error;
    }
    if (s.k > row.rolling_failed) row.rolling_mape = rolling_sum / size_value(s.k - row.rolling_failed);

    bool finite = finite_or_none(row.fit_mape) && finite_or_none(row.holdout_mape) && finite_or_none(row.holdout_rmse) &&
                  finite_or_none(row.rolling_mape) && finite_or_none(row.C) && finite_or_none(row.P);
    for (std::size_t j = 2; j <= n && finite; ++j) finite = std::isfinite(row.fitted[j]);
    for (std::size_t j = 1; j <= s.H && finite; ++j) finite = std::isfinite(row.forecasts[j]);
    if (!finite) refuse(row, RefusedFit::scores, ModelRefusal::beyond_range);
}

bool nearly_equal(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b)); }

// Scored rows by the ranking score ascending; a run of nearly equal scores by rolling MAPE,
// then fewer parameters, then registry order. Refused rows after them in registry order.
void rank_rows(std::vector<ComparedModel>& rows, bool on_holdout) {
    const auto score = [on_holdout](const ComparedModel& row) { return on_holdout ? *row.holdout_mape : *row.fit_mape; };
    const auto scored_end = std::stable_partition(rows.begin(), rows.end(), [](const ComparedModel& row) { return row.scored(); });
    std::stable_sort(rows.begin(), scored_end, [&](const ComparedModel& a, const ComparedModel& b) {
        if (score(a) != score(b)) return score(a) < score(b);
        return a.registry_index < b.registry_index;
    });
    const auto rolling = [](const ComparedModel& row) { return row.rolling_mape ? *row.rolling_mape : HUGE_VAL; };
    for (auto first = rows.begin(); first != scored_end;) {
        auto last = first + 1;
        while (last != scored_end && nearly_equal(score(*(last - 1)), score(*last))) ++last;
        std::stable_sort(first, last, [&](const ComparedModel& a, const ComparedModel& b) {
            if (rolling(a) != rolling(b)) return rolling(a) < rolling(b);
            if (a.parameters.size() != b.parameters.size()) return a.parameters.size() < b.parameters.size();
            return a.registry_index < b.registry_index;
        });
        first = last;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].rank = i + 1;
}

std::vector<RecommendationWarning> warnings_of(const ModelComparison& comparison) {
    std::vector<RecommendationWarning> warnings;
    const auto& rows = comparison.rows;
    if (comparison.recommended && comparison.h > 0) {
        const double best = *rows[0].holdout_mape;
        if (best > 10) warnings.push_back(RecommendationWarning::poor_forecasts);
        if (rows.size() > 1 && rows[1].scored() && *rows[1].holdout_mape - best < 0.1 * best) {
            warnings.push_back(RecommendationWarning::weak_choice);
        }
    }
    if (comparison.n < 8) warnings.push_back(RecommendationWarning::few_data);
    if (!comparison.level_ratios.check.passes) warnings.push_back(RecommendationWarning::level_ratio_fails);
    return warnings;
}

std::optional<ComparisonInputError> input_error(const ModelData& data, const ComparisonOptions& options, std::size_t h,
                                                std::size_t k, std::size_t H) {
    const std::size_t n = data.n();
    if (n < least_compared_data) return ComparisonInputError{ComparisonRefusal::too_few_data, 0, least_compared_data, 0};
    const std::size_t most = n - least_compared_data;
    if (h > most) return ComparisonInputError{ComparisonRefusal::holdout_out_of_range, 0, 0, most};
    if (k > most) return ComparisonInputError{ComparisonRefusal::rolling_out_of_range, 0, 0, most};
    if (H < 1 || H > most_horizon) return ComparisonInputError{ComparisonRefusal::horizon_out_of_range, 0, 1, most_horizon};
    for (std::size_t i = 0; i < data.factors.size(); ++i) {
        if (data.factors[i].size() != data.x.size()) return ComparisonInputError{ComparisonRefusal::factor_length, i + 1, n, n};
    }
    for (std::size_t i = 0; i < options.models.size(); ++i) {
        if (!find_prediction_model(options.models[i])) return ComparisonInputError{ComparisonRefusal::unknown_model, i + 1};
    }
    return std::nullopt;
}

std::vector<const PredictionModel*> compared_models(const ComparisonOptions& options) {
    std::vector<const PredictionModel*> models;
    for (const PredictionModel* model : prediction_models()) {
        if (options.models.empty() || std::find(options.models.begin(), options.models.end(), model->id) != options.models.end()) {
            models.push_back(model);
        }
    }
    return models;
}

std::size_t registry_index_of(const PredictionModel* model) {
    const auto models = prediction_models();
    return static_cast<std::size_t>(std::find(models.begin(), models.end(), model) - models.begin());
}

}  // namespace

std::size_t default_holdout(std::size_t n) {
    if (n < least_compared_data) return 0;
    return std::min({std::size_t{5}, std::max(std::size_t{1}, n / 4), n - least_compared_data});
}

std::size_t default_rolling(std::size_t n) { return default_holdout(n); }

std::uint64_t comparison_work(const ModelData& data, const ComparisonOptions& options) {
    const std::size_t n = data.n();
    const std::size_t h = options.holdout.value_or(default_holdout(n)), k = options.rolling.value_or(default_rolling(n));
    return compared_models(options).size() * (1 + (h > 0 ? 1 : 0) + k);
}

LevelRatios level_ratios_of(const Series& x, std::size_t n) {
    LevelRatios ratios;
    ratios.check = level_ratio_check(x, n);
    for (std::size_t k = 2; k <= n; ++k) {
        const double sigma = x[k - 1] / x[k];
        ratios.points.push_back({k, sigma, ratios.check.lower < sigma && sigma < ratios.check.upper});
    }
    if (!ratios.check.passes && std::isfinite(ratios.check.shift)) {
        // Above the bound as shown: the checks say "c>" the bound rounded to 6 decimals.
        const double bound = round6(ratios.check.shift);
        double c = round6(bound + 1e-6);
        // Where 10⁻⁶ is below the precision of the data, the next double above the bound.
        if (!(c > bound)) c = std::nextafter(bound, HUGE_VAL);
        if (std::isfinite(c)) ratios.shift = c;
    }
    return ratios;
}

ComparisonOutcome compare_models(const ModelData& data, const ComparisonOptions& options, WorkWatch& watch) {
    ModelComparison comparison;
    const std::size_t n = data.n();
    comparison.n = n;
    comparison.h = options.holdout.value_or(default_holdout(n));
    comparison.k = options.rolling.value_or(default_rolling(n));
    comparison.H = options.horizon.value_or(default_horizon);
    comparison.h_default = !options.holdout;
    comparison.k_default = !options.rolling;
    comparison.H_default = !options.horizon;
    comparison.shift = std::isfinite(options.shift) ? options.shift : 0;
    if (const auto error = input_error(data, options, comparison.h, comparison.k, comparison.H)) return *error;

    ModelData fitted = data;
    for (std::size_t j = 1; j <= n; ++j) fitted.x[j] = data.x[j] + comparison.shift;
    comparison.level_ratios = level_ratios_of(fitted.x, n);

    for (const PredictionModel* model : compared_models(options)) {
        ComparedModel row;
        row.model = model;
        row.registry_index = registry_index_of(model);
        comparison.rows.push_back(std::move(row));
    }
    const Scoring scoring{data, fitted, n, comparison.h, comparison.k, comparison.H, comparison.shift};
    auto& rows = comparison.rows;
    if (!rows.empty()) {
        // One model a piece: the models share nothing they write.
        run_in_pieces(0, rows.size() - 1, 1, [&](std::size_t, std::size_t from, std::size_t to) {
            for (std::size_t i = from; i <= to && !watch.stopped(); ++i) {
                // A model whose input is one series never sees the factors.
                if (rows[i].model->input == ModelInputKind::series && !data.factors.empty()) {
                    ModelData typed_alone{data.x, {}}, fitted_alone{fitted.x, {}};
                    score_model(rows[i], {typed_alone, fitted_alone, n, scoring.h, scoring.k, scoring.H, scoring.shift}, watch);
                } else {
                    score_model(rows[i], scoring, watch);
                }
            }
        });
    }
    if (watch.stopped()) return ComparisonInputError{ComparisonRefusal::stopped};

    rank_rows(rows, comparison.h > 0);
    comparison.recommended = !rows.empty() && rows[0].scored();
    comparison.warnings = warnings_of(comparison);
    return comparison;
}

ComparisonOutcome compare_models(const ModelData& data, const ComparisonOptions& options) {
    WorkWatch never_stopped;
    return compare_models(data, options, never_stopped);
}

}  // namespace grey
