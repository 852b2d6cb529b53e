// greylab-cli fit MODEL [FILE|-]: one model fitted to each series through the model
// contract, with its checks and H forecasts.
#include <QCommandLineParser>
#include <array>
#include <cmath>
#include <cstdio>

#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/json_writer.h"
#include "core/display_round.h"
#include "core/number_text.h"
#include "core/translated.h"
#include "prediction/model_checks.h"
#include "prediction/model_registry.h"

namespace grey::cli {
namespace {

struct FitSetup {
    const PredictionModel* model = nullptr;
    ModelSettings settings;
    std::size_t horizon = 3;
    std::vector<Series> factors;
    Format format = Format::jsonl;
    bool values = false;
};

// The fit of one series, or why there is none.
struct SeriesFit {
    std::optional<std::string> refused;
    std::optional<Outcome<ModelFit>> fitted;
    const ModelFit& fit() const { return fitted->value(); }
    ModelChecks checks;
    Series forecast;  // 1-based, H values
};

bool all_finite(const Series& values, std::size_t from, std::size_t to) {
    for (std::size_t k = from; k <= to; ++k) {
        if (!std::isfinite(values[k])) return false;
    }
    return true;
}

SeriesFit fit_series(const FitSetup& setup, const InputSeries& series) {
    SeriesFit result;
    if (series.problem) {
        result.refused = series.problem;
        return result;
    }
    const PredictionModel& model = *setup.model;
    ModelData data{series.x, setup.factors};
    // Fitted with the H further steps: the forecasts are forecast()'s, from one evaluation.
    auto fitted = fit(model, data, setup.settings, setup.horizon);
    if (!fitted) {
        if (fitted.refusal() == ModelRefusal::too_few_data) {
            result.refused = say(text::too_few, {translated("PredictionModel", model.name), std::to_string(model.least_length_for(data)),
                                                std::to_string(series.n())});
        } else {
            result.refused = translated("PredictionModel", refusal_reason(fitted.refusal()));
        }
        return result;
    }
    result.fitted.emplace(std::move(fitted));
    result.forecast = forecasts_of(result.fit());
    const std::size_t n = result.fit().n;
    const FittedSeries& f = result.fit().fit;
    bool finite = all_finite(f.simulated, 2, n) && all_finite(f.residual, 2, n) && all_finite(f.relative_error, 2, n) &&
                  std::isfinite(f.mean_relative_error) && all_finite(result.forecast, 1, result.forecast.size() - 1);
    for (const NamedValue& p : result.fit().estimate.parameters) finite = finite && std::isfinite(p.value);
    if (!finite) {
        result.refused = translated("PredictionModel", refusal_reason(ModelRefusal::beyond_range));
        return result;
    }
    result.checks = model_checks({data.x, f.simulated, f.residual, n, f.mean_relative_error}, result.fit().checks.level_ratio,
                                 result.fit().checks.deviation_a);
    return result;
}

std::optional<int> grade_number(CheckGrade grade) {
    switch (grade) {
    case CheckGrade::first: return 1;
    case CheckGrade::second: return 2;
    case CheckGrade::third: return 3;
    case CheckGrade::fourth: return 4;
    case CheckGrade::failed: return std::nullopt;
    }
    return std::nullopt;
}

// One fit as a JSON object, its fields in the documented order.
std::string fit_json(const FitSetup& setup, const InputSeries& series, const SeriesFit& result) {
    JsonWriter json;
    json.begin_object().key("series").text(series.name).key("model").text(setup.model->id).key("n").whole(series.n());
    if (result.refused) {
        for (const char* key : {"parameters", "fitted", "residuals", "relative_errors", "mape", "checks", "forecast"}) json.key(key).null();
        json.key("refused").text(*result.refused).end_object();
        return json.take();
    }
    json.key("parameters").begin_object();
    for (const NamedValue& p : result.fit().estimate.parameters) json.key(parameter_name(*setup.model, p.name)).number(p.value);
    json.end_object();
    const std::size_t n = result.fit().n;
    const FittedSeries& f = result.fit().fit;
    // x̂(1), e(1) and its relative error are not the model's: k = 1 is null.
    for (const auto& [key, values] : {std::pair{"fitted", &f.simulated}, {"residuals", &f.residual}, {"relative_errors", &f.relative_error}}) {
        json.key(key).begin_array().null();
        for (std::size_t k = 2; k <= n; ++k) json.number((*values)[k]);
        json.end_array();
    }
    json.key("mape").number(f.mean_relative_error);
    json.key("checks").begin_object().key("level_ratio");
    if (const auto& level = result.checks.level_ratio) {
        json.begin_object()
            .key("passes").boolean(level->passes)
            .key("lower").number(level->lower)
            .key("upper").number(level->upper)
            .key("sigma_min").number(level->sigma_min)
            .key("sigma_max").number(level->sigma_max)
            .key("shift").number(level->shift)
            .end_object();
    } else {
        json.null();
    }
    json.key("C").number(result.checks.fit.C).key("P").number(result.checks.fit.P).key("grade");
    if (const auto grade = grade_number(result.checks.fit.variance_grade)) json.whole(static_cast<std::size_t>(*grade));
    else json.null();
    json.end_object();
    json.key("forecast").begin_array();
    for (std::size_t k = 1; k < result.forecast.size(); ++k) json.number(result.forecast[k]);
    json.end_array().key("refused").null().end_object();
    return json.take();
}

void append_optional(std::string& out, const std::optional<double>& value) {
    if (value) append_shortest(out, *value);
}

void append_parameters(std::string& out, const PredictionModel& model, const SeriesFit& result) {
    bool first = true;
    for (const NamedValue& p : result.fit().estimate.parameters) {
        if (!first) out += ';';
        first = false;
        out += parameter_name(model, p.name);
        out += '=';
        append_shortest(out, p.value);
    }
}

std::string fit_csv_header(const FitSetup& setup) {
    if (setup.values) return "series,model,k,x,fitted,residual,relative_error\n";
    std::string header = "series,model,n,parameters,mape,level_ratio_passes,lower,upper,sigma_min,sigma_max,shift,C,P,grade";
    for (std::size_t k = 1; k <= setup.horizon; ++k) header += ",forecast_" + std::to_string(k);
    return header + ",refused\n";
}

// One row per series (or per series and k with --values), built in one string: a batch of a
// million series writes a million of them.
std::string fit_csv(const FitSetup& setup, const InputSeries& series, const SeriesFit& result) {
    std::string lead = csv_field(series.name);
    lead += ',';
    lead += setup.model->id;
    lead += ',';
    std::string row;
    if (setup.values) {
        if (result.refused) return lead + ",,,,\n";
        const FittedSeries& f = result.fit().fit;
        row.reserve((result.fit().n + result.forecast.size()) * (lead.size() + 80));
        for (std::size_t k = 1; k <= result.fit().n; ++k) {
            row += lead;
            row += std::to_string(k);
            row += ',';
            append_shortest(row, series.x[k]);
            if (k == 1) {
                row += ",,,\n";
                continue;
            }
            for (const double value : {f.simulated[k], f.residual[k], f.relative_error[k]}) {
                row += ',';
                append_shortest(row, value);
            }
            row += '\n';
        }
        for (std::size_t h = 1; h < result.forecast.size(); ++h) {
            row += lead;
            row += std::to_string(result.fit().n + h);
            row += ",,";
            append_shortest(row, result.forecast[h]);
            row += ",,\n";
        }
        return row;
    }
    row.reserve(lead.size() + 256 + 24 * setup.horizon);
    row += lead;
    row += std::to_string(series.n());
    row += ',';
    if (result.refused) {
        row.append(11 + setup.horizon, ',');
        row += csv_field(*result.refused);
        row += '\n';
        return row;
    }
    std::string parameters;
    append_parameters(parameters, *setup.model, result);
    row += csv_field(parameters);
    row += ',';
    append_shortest(row, result.fit().fit.mean_relative_error);
    row += ',';
    if (const auto& level = result.checks.level_ratio) {
        row += level->passes ? "true," : "false,";
        append_shortest(row, level->lower);
        row += ',';
        append_shortest(row, level->upper);
        row += ',';
        append_optional(row, level->sigma_min);
        row += ',';
        append_optional(row, level->sigma_max);
        row += ',';
        append_shortest(row, level->shift);
        row += ',';
    } else {
        row += ",,,,,,";
    }
    append_optional(row, result.checks.fit.C);
    row += ',';
    append_shortest(row, result.checks.fit.P);
    row += ',';
    if (const auto grade = grade_number(result.checks.fit.variance_grade)) row += static_cast<char>('0' + *grade);
    for (std::size_t k = 1; k < result.forecast.size(); ++k) {
        row += ',';
        append_shortest(row, result.forecast[k]);
    }
    row += ",\n";
    return row;
}

// The check lines in the interface language, as the windows show them.
std::string checks_text(const ModelChecks& checks) {
    std::array<std::string, std::tuple_size_v<CheckPhrases>> texts;
    CheckPhrases phrases;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        texts[i] = translated("ModelChecks", model_check_source_phrases[i].data());
        phrases[i] = texts[i];
    }
    return model_checks_text(checks, phrases);
}

std::string shown(double value) { return number_text(display_round(value, 6)); }

std::string fit_table(const FitSetup& setup, const InputSeries& series, const SeriesFit& result) {
    std::string text = series.name + "  " + setup.model->id + "  n=" + std::to_string(series.n()) + "\n";
    if (result.refused) return text + "  " + *result.refused + "\n\n";
    text += " ";
    for (const NamedValue& p : result.fit().estimate.parameters) text += " " + p.name + "=" + shown(p.value);
    text += "\n  MAPE=" + shown(result.fit().fit.mean_relative_error) + "%";
    if (result.checks.fit.C) text += "  C=" + shown(*result.checks.fit.C);
    text += "  P=" + shown(result.checks.fit.P);
    if (const auto grade = grade_number(result.checks.fit.variance_grade)) text += "  grade=" + std::to_string(*grade);
    text += "\n";
    if (setup.values) {
        char line[160];
        std::snprintf(line, sizeof line, "  %6s %16s %16s %16s %16s\n", "k", "x", "fitted", "residual", "relative error %");
        text += line;
        for (std::size_t k = 1; k <= result.fit().n; ++k) {
            const bool first = k == 1;
            std::snprintf(line, sizeof line, "  %6zu %16s %16s %16s %16s\n", k, shown(series.x[k]).c_str(),
                          first ? "" : shown(result.fit().fit.simulated[k]).c_str(), first ? "" : shown(result.fit().fit.residual[k]).c_str(),
                          first ? "" : shown(result.fit().fit.relative_error[k]).c_str());
            text += line;
        }
    }
    text += "  forecast:";
    for (std::size_t k = 1; k < result.forecast.size(); ++k) text += " " + shown(result.forecast[k]);
    std::string checks = checks_text(result.checks);
    for (std::size_t at; (at = checks.find("\r\n")) != std::string::npos;) checks.replace(at, 2, "\n  ");
    return text + "\n  " + checks.substr(0, checks.size() >= 2 ? checks.size() - 2 : 0) + "\n";
}

ModelSettings parse_settings(const PredictionModel& model, const QCommandLineParser& parser, const QCommandLineOption& set,
                             const QCommandLineOption& search) {
    ModelSettings settings;
    settings.search_curve = false;  // the output has no search curve
    std::string names;
    for (const ModelParameter& p : model.parameters) names += std::string(names.empty() ? "" : ", ") + p.name;
    const std::string known = names.empty() ? std::string(model.id) + " has no parameters" : std::string(model.id) + " has " + names;
    for (const QString& given : parser.values(set)) {
        const qsizetype equals = given.indexOf(QLatin1Char('='));
        if (equals <= 0) usage_error("fit", "--set takes NAME=VALUE, not '" + given.toStdString() + "'");
        const std::string name = given.left(equals).trimmed().toStdString();
        const ModelParameter* parameter = model.parameter(name);
        if (!parameter) usage_error("fit", "no parameter '" + name + "' (" + known + ")");
        bool ok = false;
        const double value = given.mid(equals + 1).trimmed().toDouble(&ok);
        if (!ok || !parameter_accepts(*parameter, value)) {
            std::string range = (parameter->least_open ? "(" : "[") + shortest(parameter->least) + ", " + shortest(parameter->most) + "]";
            if (!std::isfinite(parameter->least) || !std::isfinite(parameter->most)) range = "any number";
            if (parameter->excluded) range += " except " + shortest(*parameter->excluded);
            if (parameter->whole) range = "a whole number in " + range;
            usage_error("fit", "--set " + name + " takes " + range + ", not '" + given.mid(equals + 1).toStdString() + "'");
        }
        settings.given.emplace_back(name, value);
    }
    for (const QString& searched : parser.values(search)) {
        const std::string name = searched.toStdString();
        const ModelParameter* parameter = model.parameter(name);
        if (!parameter) usage_error("fit", "no parameter '" + name + "' (" + known + ")");
        if (!parameter->searchable) usage_error("fit", "the parameter " + name + " of " + model.id + " cannot be searched");
        if (settings.value_of(name)) usage_error("fit", "the parameter " + name + " is both set and searched");
    }
    return settings;
}

}  // namespace

int run_fit(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Fits one model to each series: parameters, fitted values, residuals, relative errors, "
                                     "MAPE, the checks and H forecasts.");
    parser.addPositionalArgument("MODEL", "A model id (greylab-cli models lists them).");
    parser.addPositionalArgument("FILE", "A CSV, TSV or XLSX file, or - for CSV on standard input (the default).", "[FILE|-]");
    const SeriesOptions options;
    const QCommandLineOption horizon("horizon", "Forecasts after the data (default 3).", "H");
    const QCommandLineOption set("set", "Give a parameter of the model; may be repeated.", "NAME=VALUE");
    const QCommandLineOption search("search", "Search a searchable parameter (the default for one not set).", "NAME");
    const QCommandLineOption values("values", "csv and table: one row per series and k (x, fitted, residual, relative error).");
    options.add_to(parser);
    for (const QCommandLineOption* option : {&horizon, &set, &search, &values}) parser.addOption(*option);
    parse_command(parser, options, "fit", arguments, "fit MODEL [FILE|-] [options]");
    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) usage_error("fit", "a model id was expected (greylab-cli models lists them)");
    FitSetup setup;
    setup.model = find_prediction_model(positional.constFirst().toStdString());
    if (!setup.model) usage_error("fit", "no model '" + positional.constFirst().toStdString() + "' (greylab-cli models lists them)");
    positional.removeFirst();
    const SeriesRun run = series_run(parser, options, "fit", positional);
    setup.settings = parse_settings(*setup.model, parser, set, search);
    if (parser.isSet(horizon)) setup.horizon = whole_option("fit", parser, horizon, 0, 100000);
    setup.values = parser.isSet(values);
    setup.format = run.format == Format::xlsx ? Format::csv : run.format;  // a workbook of the CSV rows
    setup.factors = read_factors(run);
    if (setup.model->input == ModelInputKind::series_with_factors && setup.factors.empty()) {
        usage_error("fit", std::string(setup.model->id) + " needs its factor series: --factors FILE");
    }
    if (setup.model->input == ModelInputKind::series && !setup.factors.empty()) {
        usage_error("fit", std::string(setup.model->id) + " takes no factor series");
    }
    Framing framing;
    if (run.format == Format::json) framing = {"[\n", ",\n", "\n]\n", "[]\n"};
    if (setup.format == Format::csv) framing = {fit_csv_header(setup), "", "", fit_csv_header(setup)};
    const auto process = [&setup](const InputSeries& series) {
        const SeriesFit result = fit_series(setup, series);
        SeriesResult out;
        out.refusal = result.refused;
        switch (setup.format) {
        case Format::json: out.text = fit_json(setup, series, result); break;
        case Format::jsonl: out.text = fit_json(setup, series, result) + "\n"; break;
        case Format::csv: out.text = fit_csv(setup, series, result); break;
        default: out.text = fit_table(setup, series, result); break;
        }
        return out;
    };
    return run_series(run, process, framing);
}

}  // namespace grey::cli
