#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "core/model_equation.h"
#include "prediction/equation_form.h"
#include "io/streamed_table.h"
#include "io/table.h"
#include "core/series.h"
#include "core/work_watch.h"

namespace grey {

// What a prediction window shows of its model, kept for its exports.
struct PredictionShown {
    Series x, simulated, residual, relative_error;  // k = 1..n; the fit from k = 2
    std::size_t n = 0;
    std::vector<std::pair<std::string, double>> parameters;  // a, b, ... as shown (rounded)
    double mean_relative_error = 0;
    std::string response;  // the time response text as shown
    Series forecasts;
    std::size_t first_forecast = 0, last_forecast = 0;  // k of the forecasts shown; none while 0
    friend bool operator==(const PredictionShown&, const PredictionShown&) = default;
};

// The tables every prediction window exports: k with the datum, the simulated value, the
// residual and the relative error (k = 1 has only its datum); the parameters with the
// mean relative error and the response; the forecasts by k; the model checks of the form.
std::vector<Table> prediction_tables(const PredictionShown& shown, const QWidget* form);

// The same with the checks table read from the form before; off the window, on several
// cores, adding each row made to `watch` (when given) and stopping early once it is stopped.
std::vector<Table> prediction_tables(const PredictionShown& shown, std::optional<Table> checks, WorkWatch* watch);

// The same tables with the fit and the forecasts streamed from `shown`, which must outlive them.
std::vector<StreamedTable> prediction_streamed_tables(const PredictionShown& shown, std::optional<Table> checks);

// The equations of the model a prediction window fitted, in the model's written form (none
// without one): its parameters as shown and its time response as shown (the words before the
// formula are left out).
std::optional<ModelEquation> prediction_equation(std::optional<EquationForm> form,
                                                 const std::vector<std::pair<std::string, double>>& parameters,
                                                 const std::string& response);

// The rows those tables have: what a progress dialog counts.
std::size_t prediction_table_rows(const PredictionShown& shown);

}  // namespace grey
