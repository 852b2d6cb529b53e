#pragma once
// The one contract every prediction model keeps: it describes itself (id, names, input,
// least length, parameters) and fits by value. The windows of our models, the comparison
// and the command line all ask a model through this contract and nothing else, so that
// they show the same numbers for the same data.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/series.h"
#include "core/work_watch.h"
#include "prediction/equation_form.h"
#include "prediction/fitted_series.h"
#include "prediction/model_outcome.h"

namespace grey {

enum class ModelInputKind {
    series,               // one series
    series_with_factors,  // a characteristic series with factor series
};

// A parameter of a model beyond the fitted ones (NGBM's γ, FGM's order r, ...).
struct ModelParameter {
    const char* name;    // stable ASCII name: "gamma", "r", "alpha", "states"
    const char* symbol;  // as the windows show it: "γ", "r", "α", "s"
    double least;        // the values a user may give, [least, most]; ±infinity where open
    double most;
    double default_value;
    bool searchable = false;
    double search_least = 0;  // the searched range, when searchable
    double search_most = 0;
    bool whole = false;                   // a whole number (a count of states)
    std::optional<double> excluded = {};  // a value inside the range that is refused (γ = 1)
    bool least_open = false;              // (least, most]: least itself is refused
};

// True when `value` may be given for `parameter`.
bool parameter_accepts(const ModelParameter& parameter, double value);

// What a model is fitted to: x(1..n), 1-based, and for a model with factors the factor series
// (each 1-based; a factor may run on past n with its future values).
struct ModelData {
    Series x;
    std::vector<Series> factors;
    std::size_t n() const { return x.empty() ? 0 : x.size() - 1; }
    friend bool operator==(const ModelData&, const ModelData&) = default;
};

// The values given for parameters, by name; a searchable parameter that is not given is
// searched, any other takes its default.
struct ModelSettings {
    std::vector<std::pair<std::string, double>> given;
    // False where no one looks at a search's curve (the comparison, the command line): the
    // estimate need not hold its `search`, and a search may leave unfinished the candidates
    // that cannot be chosen. The parameters chosen are the same.
    bool search_curve = true;
    std::optional<double> value_of(std::string_view name) const;
};

struct NamedValue {
    std::string name;  // as shown: "a", "b", "γ", "b2"
    double value;
    friend bool operator==(const NamedValue&, const NamedValue&) = default;
};

// One point of a parameter search: the parameter's value and the fit MAPE (percent) there.
struct SearchPoint {
    double value;
    double mean_relative_error;
    friend bool operator==(const SearchPoint&, const SearchPoint&) = default;
};

struct SearchCurve {
    std::string parameter;  // the parameter's name
    std::vector<SearchPoint> points;  // in increasing value; refused values are left out
    double chosen = 0;
    friend bool operator==(const SearchCurve&, const SearchCurve&) = default;
};

// Which checks a fit is given.
struct CheckSettings {
    bool level_ratio = false;           // the level-ratio test of the series
    std::optional<double> deviation_a;  // the a of the level-ratio deviation test, when it applies
};

// The parameters a model settled on: the fitted ones and its own, in the order shown.
struct ModelEstimate {
    std::vector<NamedValue> parameters;
    std::optional<SearchCurve> search;
    std::string details;  // further lines the model shows about its fit (CR LF ended), or ""
};

// A fitted model: its estimate and the fit over the n data and `steps` further, unrounded
// where the model's own window shows unrounded values.
struct ModelFit {
    ModelEstimate estimate;
    std::string response;  // the time response, after "时间响应函数"
    std::size_t n = 0;
    std::size_t steps = 0;
    FittedSeries fit;  // simulated(1..n + steps); residual and relative error over 2..n
    CheckSettings checks;
    // With factors: how many of the steps each factor's future values took from the data
    // (index i for factor i, from 2; the rest were forecast by GM(1,1)).
    std::vector<std::size_t> factor_values_given;
};

// The forecasts simulated(n+1..n+steps) of a fit.
Series forecasts_of(const ModelFit& fit);

// How the window of our models shows a model; texts are source texts in the window's own
// context (its name), or in `family` for texts a family of windows shares.
struct ModelWindowTexts {
    const char* window = nullptr;     // "m_ngbm"; none for a model shown only by windows of its own
    const char* menu_item = nullptr;  // "mngbm"
    const char* shortcut = nullptr;   // of the menu item, "" for none
    const char* caption = nullptr;
    const char* data_frame = nullptr;
    const char* too_few = nullptr;  // the message for fewer data than least_length (series models)
    const char* family = "";
    std::vector<std::pair<ModelRefusal, const char*>> refusals = {};  // messages of this model's own
    // Of the model's parameter box Text6 and its search button Command5, when it has a parameter.
    const char* parameter_label = nullptr;
    const char* search_button = nullptr;  // none: the parameter is typed only
    const char* bad_parameter = nullptr;  // the message for a typed value the parameter refuses
    const char* note = nullptr;           // a line the window shows under the results, or none
};

// One model: its description and its functions. Every function is pure: the same data and
// settings give the same result, on any thread.
struct PredictionModel {
    const char* id;           // stable ASCII id: "gm11", "ngbm", ...
    const char* name;         // display name, a source text in the context "PredictionModel"
    const char* description;  // one line, a source text in the context "PredictionModel"
    ModelInputKind input = ModelInputKind::series;
    std::size_t least_length = 4;  // the fewest data of x (with factors: given the factors)
    bool positive_data = true;     // refuses x with a datum ≤ 0
    std::vector<ModelParameter> parameters;
    ModelWindowTexts window = {};

    // The parameters for these data and settings, searched where the settings leave a
    // searchable one open. `stop` ends a search early (the result is then not used).
    Outcome<ModelEstimate> (*estimate)(const ModelData& data, const ModelSettings& settings, const WorkWatch& stop) = nullptr;
    // The fit of the estimate over the n data and `steps` further.
    Outcome<ModelFit> (*evaluate)(const ModelData& data, const ModelEstimate& estimate, std::size_t steps) = nullptr;
    // How reports and LaTeX documents write the model's equation; none for a model shown by
    // its name and time response only.
    std::optional<EquationForm> equation = std::nullopt;

    // The least length with these data (GM(1,N) needs more with more factors).
    std::size_t least_length_for(const ModelData& data) const;
    const ModelParameter* parameter(std::string_view parameter_name) const;
};

// Why data cannot be fitted before any arithmetic: too few data, a datum ≤ 0, no factor, a
// factor shorter than x, a given parameter outside its range; none when they can.
std::optional<ModelRefusal> data_refusal(const PredictionModel& model, const ModelData& data, const ModelSettings& settings);

// The model fitted to the data and evaluated `steps` further: data_refusal, estimate, evaluate.
Outcome<ModelFit> fit(const PredictionModel& model, const ModelData& data, const ModelSettings& settings, std::size_t steps,
                      const WorkWatch& stop);
Outcome<ModelFit> fit(const PredictionModel& model, const ModelData& data, const ModelSettings& settings, std::size_t steps = 0);

// The h forecasts after the n data of a fitted model; h = 0 gives none.
Outcome<Series> forecast(const PredictionModel& model, const ModelData& data, const ModelFit& fit, std::size_t h);

// A refusal's reason, a source text in the context "PredictionModel".
const char* refusal_reason(ModelRefusal refusal);

}  // namespace grey
