#pragma once
// The comparison of prediction models: every applicable registered model fitted to the same
// series through the model contract, scored on held-out points and on rolling-origin
// one-step forecasts, ranked, and one recommended with the reasons that hold. The window of
// the comparison and the command line both show what this returns.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/series.h"
#include "core/work_watch.h"
#include "prediction/model_checks.h"
#include "prediction/prediction_model.h"

namespace grey {

inline constexpr std::size_t least_compared_data = 4;
inline constexpr std::size_t most_horizon = 100;
inline constexpr std::size_t default_horizon = 3;
// Markov-type models are compared with this many states.
inline constexpr double compared_states = 3;

// h = min(5, max(1, ⌊n/4⌋)), never beyond n − 4; k = h.
std::size_t default_holdout(std::size_t n);
std::size_t default_rolling(std::size_t n);

struct ComparisonOptions {
    std::optional<std::size_t> holdout = {};  // h; none: default_holdout(n)
    std::optional<std::size_t> rolling = {};  // k; none: default_rolling(n)
    std::optional<std::size_t> horizon = {};  // H; none: default_horizon
    std::vector<std::string> models = {};  // registry ids; empty: every registered model
    double shift = 0;                    // fit x(k) + shift; show and score as typed
    friend bool operator==(const ComparisonOptions&, const ComparisonOptions&) = default;
};

// Why there is no comparison at all.
enum class ComparisonRefusal {
    too_few_data,        // fewer than least_compared_data values
    holdout_out_of_range,  // h outside [least, most]
    rolling_out_of_range,  // k outside [least, most]
    horizon_out_of_range,  // H outside [least, most]
    factor_length,         // factor `subject` (from 1) has another length than the series
    unknown_model,         // options.models[subject - 1] is no registered id
    stopped,               // the watch was stopped
};

struct ComparisonInputError {
    ComparisonRefusal refusal;
    std::size_t subject = 0;
    std::size_t least = 0;  // the allowed range, for the out-of-range refusals
    std::size_t most = 0;
};

// Which fit of a model refused, so that its note can say why it was not scored.
enum class RefusedFit {
    whole,     // the fit to x(1..n)
    training,  // the fit to x(1..n−h)
    scores,    // the fits were made, but a score is not a finite number
};

struct ComparedModel {
    const PredictionModel* model = nullptr;  // the registry's entry
    std::size_t registry_index = 0;
    std::size_t rank = 0;  // 1 = best; the refused rank after every scored model
    std::optional<ModelRefusal> refusal;  // not scored: why
    std::size_t refusal_subject = 0;
    RefusedFit refused_fit = RefusedFit::whole;
    std::size_t least_length = 0;  // the fewest data the model takes with these data

    std::vector<NamedValue> parameters;           // of the fit to x(1..n)
    std::vector<NamedValue> training_parameters;  // of the fit to x(1..n−h)
    std::string response;                         // of the fit to x(1..n)
    std::optional<double> fit_mape, holdout_mape, holdout_rmse, rolling_mape, C, P;
    std::optional<CheckGrade> grade;  // of the posterior-variance test
    std::size_t rolling_failed = 0;   // origins where the model refused
    std::optional<ModelRefusal> rolling_refusal;  // the first refusal among them

    // As typed (a shift undone): x̂(2..n−h) the fit to x(1..n−h), x̂(n−h+1..n) its held-out
    // forecasts; slot 1 holds x(1). Empty when refused.
    Series fitted;
    // x̂(n+1..n+H) of the fit to x(1..n), 1-based (H + 1 slots); empty when refused.
    Series forecasts;

    bool scored() const { return !refusal; }
    friend bool operator==(const ComparedModel&, const ComparedModel&) = default;
};

enum class RecommendationWarning {
    poor_forecasts,     // the best holdout MAPE is above 10 %
    weak_choice,        // the top two holdout MAPEs differ by less than 10 % of the better
    few_data,           // n < 8
    level_ratio_fails,  // the level-ratio test of the data fitted fails
};

struct LevelRatioPoint {
    std::size_t k;  // from 2
    double sigma;   // x(k−1)/x(k)
    bool passes;
    friend bool operator==(const LevelRatioPoint&, const LevelRatioPoint&) = default;
};

struct LevelRatios {
    LevelRatioCheck check;               // of the data fitted (x + shift)
    std::vector<LevelRatioPoint> points;  // k = 2..n
    // When the test fails: the least multiple of 10⁻⁶ above the bound "c>…" that the checks
    // show; none when no finite shift makes the series pass.
    std::optional<double> shift;
    friend bool operator==(const LevelRatios&, const LevelRatios&) = default;
};

struct ModelComparison {
    std::size_t n = 0, h = 0, k = 0, H = 0;
    bool h_default = false, k_default = false, H_default = false;
    double shift = 0;
    // In rank order: rows[0] is ranked first.
    std::vector<ComparedModel> rows;
    // The recommended row is rows[0] when it was scored.
    bool recommended = false;
    std::vector<RecommendationWarning> warnings;
    LevelRatios level_ratios;
    friend bool operator==(const ModelComparison&, const ModelComparison&) = default;
};

using ComparisonOutcome = std::variant<ModelComparison, ComparisonInputError>;

// The fits a comparison makes, for a progress bar reading watch.done.
std::uint64_t comparison_work(const ModelData& data, const ComparisonOptions& options);

// Compares the models. Pure: the same data and options give the same comparison on any
// thread; the models run side by side. Stopping the watch ends it with `stopped`.
ComparisonOutcome compare_models(const ModelData& data, const ComparisonOptions& options, WorkWatch& watch);
ComparisonOutcome compare_models(const ModelData& data, const ComparisonOptions& options);

// The level ratios of x(1..n) as the comparison shows them.
LevelRatios level_ratios_of(const Series& x, std::size_t n);

}  // namespace grey
