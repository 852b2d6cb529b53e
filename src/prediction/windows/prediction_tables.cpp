#include "prediction/windows/prediction_tables.h"

#include <QCoreApplication>

#include "shell/windows/controls.h"
#include "shell/windows/result_cells.h"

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

std::vector<Table> prediction_tables(const PredictionShown& s, const QWidget* form) {
    Table fit{shown_text(text::fit),
              {shown_text(text::k), shown_text(text::datum), shown_text(text::simulated), shown_text(text::residual),
               shown_text(text::relative_error)},
              {}};
    fit.rows.reserve(s.n);
    for (std::size_t k = 1; k <= s.n; ++k) {
        if (k == 1) {
            fit.rows.push_back({number_cell("1"), plain_number_cell(s.x[1]), text_cell(""), text_cell(""), text_cell("")});
            continue;
        }
        fit.rows.push_back({number_cell(std::to_string(k)), plain_number_cell(s.x[k]), plain_number_cell(s.simulated[k]),
                            plain_number_cell(s.residual[k]), plain_number_cell(s.relative_error[k])});
    }
    Table parameters{shown_text(text::parameters), {shown_text(text::parameters), shown_text(text::value)}, {}};
    for (const auto& [name, value] : s.parameters) parameters.rows.push_back({text_cell(name), plain_number_cell(value)});
    parameters.rows.push_back({text_cell(shown_text(text::mean_error)), plain_number_cell(s.mean_relative_error)});
    parameters.rows.push_back({text_cell(shown_text(text::response)), text_cell(s.response)});
    std::vector<Table> tables{std::move(fit), std::move(parameters)};
    if (s.first_forecast > 0 && s.last_forecast >= s.first_forecast) {
        Table forecasts{shown_text(text::forecasts), {shown_text(text::step), shown_text(text::forecast)}, {}};
        for (std::size_t k = s.first_forecast; k <= s.last_forecast; ++k) {
            forecasts.rows.push_back({number_cell(std::to_string(k)), plain_number_cell(s.forecasts[k])});
        }
        tables.push_back(std::move(forecasts));
    }
    if (auto checks = checks_table(form)) tables.push_back(std::move(*checks));
    return tables;
}

}  // namespace grey
