#include "prediction/windows/m_verhulst_window.h"

#include <new>
#include <utility>

#include "prediction/forecast_steps_dialogue.h"
#include "prediction/metabolism.h"
#include "prediction/multi_data_series_rules.h"
#include "prediction/prediction_lines.h"
#include "prediction/result_texts.h"
#include "shell/display_round.h"
#include "shell/number_text.h"
#include "shell/whole_count.h"

namespace grey {
namespace {

constexpr MultiDataTexts form_texts{
    "m个数据verhulst",
    "Text3",
    MultiDataTexts::FitShown::list,
    "平均相对误差及时间响应函数",
    "第1,2，3，4，5......步预测值",
    {{{1, "计 算"}, {2, "新陈代谢"}, {3, "数据预测"}, {4, "重置"}}},
    m_verhulst_series_rules,
    true,
};

namespace text {
constexpr const char* zero_data = "GM序列预测模型不能处理原始序列中含0的数据！";
constexpr const char* singular = "不能应用GM建模！";
constexpr const char* zero_a = "a=0,该模型不适宜用Verhulst模型！";
constexpr const char* model_first = "请首先建立数学模型！";
// Two data give a single equation for two parameters.
constexpr const char* too_few = "应用Verhulst模型必须有3个以上的数据！";
// A pole of the curve at a whole k, an overflowing exponential or a tiny a.
constexpr const char* curve_overflow = "计算结果超出数值范围，该序列不能建模预测！";
}  // namespace text

}  // namespace

MVerhulstWindow::MVerhulstWindow(WindowContext& context) : MultiDataWindow(context, "m_verhulst", form_texts) {}

void MVerhulstWindow::compute() {
    read_series();
    const Series& x = series_.x;
    const std::size_t n = series_.n;
    if (!verhulst_admissible(x, n)) return dialogs().show_message(text::zero_data);
    if (n == 0) return;
    if (n < 3) return dialogs().show_message(text::too_few);

    const auto estimate = verhulst_estimate(x, n);
    if (!estimate) return dialogs().show_message(text::singular);
    const double a = estimate->a, b = estimate->b;
    a_box_->set_box_text(number_text(round6(a)));
    b_box_->set_box_text(number_text(round6(b)));
    // The boxes now show a model that is refused: a forecast must not run on it.
    parameters_.reset();
    if (a == 0) return dialogs().show_message(text::zero_a);

    try {
        const VerhulstFit fit = verhulst_fit(a, b, x, n, n + 1, VerhulstScheme::staged);
        if (!verhulst_fit_finite(a, b, x[1], fit)) return dialogs().show_message(text::curve_overflow);
        RowList rows = fit_rows(fit.value, fit.residual, fit.relative_error, n);
        parameters_ = estimate;
        set_caption(response_label_, verhulst_response_text(a, b, x[1], VerhulstResponseKind::multi_data));
        first_forecast_ = fit.value[n + 1];
        fit_list_->set_rows(std::move(rows));
        set_caption(mean_error_label_, number_text(round6(fit.mean_relative_error)));
        chart_->set_lines(prediction_lines(x, n, fit.value, 2, n));
    } catch (const std::bad_alloc&) {
        dialogs().show_message(count_problem_message(CountProblem::too_large));
    }
}

void MVerhulstWindow::forecast() {
    // Without a shown model (hand-typed Text1, or the count withdrawn since) nothing can be forecast.
    if (a_box_->box_text().empty() || !parameters_ || series_.n == 0) return dialogs().show_message(text::model_first);
    const std::size_t n = series_.n;
    const std::optional<std::size_t> asked = ask_forecast_steps(dialogs(), static_cast<double>(n));
    if (!asked) return;
    const std::size_t steps = *asked;
    try {
        const Series values = verhulst_values(parameters_->a, parameters_->b, series_.x[1], n + steps);
        if (!verhulst_values_finite(values, 2, n + steps)) return dialogs().show_message(text::curve_overflow);
        first_forecast_ = values[n + 1];
        forecast_list_->set_rows(forecast_rows(values, n + 1, n + steps));
        chart_->set_line(chart_line(chart_name::forecast, LineKind::forecast, values, n + 1, n + steps));
    } catch (const std::bad_alloc&) {
        return dialogs().show_message(step_problem_message(CountProblem::too_large));
    }
    set_focus(metabolism_button_);
}

void MVerhulstWindow::metabolism() {
    series_box_->set_box_text("");
    if (series_.n == 0) return dialogs().show_message(text::model_first);
    if (!metabolism_refusing_zero(series_.x, series_.n, first_forecast_)) return dialogs().show_message(text::zero_data);
    series_box_->set_box_text(series_lines_text(series_.x, series_.n));
    clear_results();
    set_focus(compute_button_);
}

}  // namespace grey
