#include "prediction/windows/prediction_tables.h"

#include <QCoreApplication>

#include "prediction/model_equation.h"
#include "shell/controls.h"
#include "shell/result_cells.h"

namespace grey {
namespace {

// The names and headers of the exported tables.
namespace text {
constexpr const char* fit = QT_TRANSLATE_NOOP("grey::PredictionTables", "模拟值、残差和相对误差");
constexpr const char* k = QT_TRANSLATE_NOOP("grey::PredictionTables", "k");
constexpr const char* datum = QT_TRANSLATE_NOOP("grey::PredictionTables", "原始数据");
constexpr const char* simulated = QT_TRANSLATE_NOOP("grey::PredictionTables", "模拟值");
constexpr const char* residual = QT_TRANSLATE_NOOP("grey::PredictionTables", "残差");
constexpr const char* relative_error = QT_TRANSLATE_NOOP("grey::PredictionTables", "相对误差(%)");
constexpr const char* parameters = QT_TRANSLATE_NOOP("grey::PredictionTables", "参数");
constexpr const char* value = QT_TRANSLATE_NOOP("grey::PredictionTables", "值");
constexpr const char* mean_error = QT_TRANSLATE_NOOP("grey::PredictionTables", "平均相对误差(%)");
constexpr const char* response = QT_TRANSLATE_NOOP("grey::PredictionTables", "时间响应函数");
constexpr const char* forecasts = QT_TRANSLATE_NOOP("grey::PredictionTables", "预测");
constexpr const char* step = QT_TRANSLATE_NOOP("grey::PredictionTables", "预测步");
constexpr const char* forecast = QT_TRANSLATE_NOOP("grey::PredictionTables", "预测值");
}  // namespace text

std::string shown_text(const char* source) { return utf8(QCoreApplication::translate("grey::PredictionTables", source)); }

}  // namespace

std::optional<ModelEquation> prediction_equation(std::optional<EquationForm> form,
                                                 const std::vector<std::pair<std::string, double>>& parameters,
                                                 const std::string& response) {
    if (!form) return std::nullopt;
    return model_equation(*form, parameters, response);
}

std::size_t prediction_table_rows(const PredictionShown& s) {
    const std::size_t forecasts = s.first_forecast > 0 && s.last_forecast >= s.first_forecast ? s.last_forecast - s.first_forecast + 1 : 0;
    return s.n + forecasts;
}

std::vector<Table> prediction_tables(const PredictionShown& s, const QWidget* form) {
    return prediction_tables(s, checks_table(form), nullptr);
}

std::vector<Table> prediction_tables(const PredictionShown& s, std::optional<Table> checks, WorkWatch* watch) {
    return made_tables(prediction_streamed_tables(s, std::move(checks)), watch);
}

std::vector<StreamedTable> prediction_streamed_tables(const PredictionShown& s, std::optional<Table> checks) {
    StreamedTable fit{{shown_text(text::fit),
                       {shown_text(text::k), shown_text(text::datum), shown_text(text::simulated), shown_text(text::residual),
                        shown_text(text::relative_error)},
                       {},
                       TablePart::fit},
                      s.n,
                      [&s](std::size_t row, RowCells& cells) {
                          const std::size_t k = row + 1;
                          cells.whole(k);
                          cells.value(s.x[k]);
                          if (k == 1) {
                              for (int empty = 0; empty < 3; ++empty) cells.text("");
                              return;
                          }
                          cells.value(s.simulated[k]);
                          cells.value(s.residual[k]);
                          cells.value(s.relative_error[k]);
                      }};
    Table parameters{shown_text(text::parameters), {shown_text(text::parameters), shown_text(text::value)}, {}, TablePart::parameters};
    for (const auto& [name, value] : s.parameters) parameters.rows.push_back({text_cell(name), plain_number_cell(value)});
    parameters.rows.push_back({text_cell(shown_text(text::mean_error)), plain_number_cell(s.mean_relative_error)});
    // The value only: the label shows the words "时间响应函数" before the formula.
    parameters.rows.push_back({text_cell(shown_text(text::response)), text_cell(response_formula(s.response))});
    std::vector<StreamedTable> tables;
    tables.push_back(std::move(fit));
    tables.push_back({std::move(parameters), 0, {}});
    if (s.first_forecast > 0 && s.last_forecast >= s.first_forecast) {
        tables.push_back({{shown_text(text::forecasts), {shown_text(text::step), shown_text(text::forecast)}, {}, TablePart::forecasts},
                          s.last_forecast - s.first_forecast + 1,
                          [&s](std::size_t row, RowCells& cells) {
                              const std::size_t k = s.first_forecast + row;
                              cells.whole(k);
                              cells.value(s.forecasts[k]);
                          }});
    }
    if (checks) tables.push_back({std::move(*checks), 0, {}});
    return tables;
}

}  // namespace grey
