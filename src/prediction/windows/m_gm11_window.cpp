#include "prediction/windows/m_gm11_window.h"

#include <cmath>
#include <new>

#include "prediction/forecast_steps_dialogue.h"
#include "prediction/multi_data_series_rules.h"
#include "prediction/prediction_lines.h"
#include "prediction/result_texts.h"
#include "shell/display_round.h"
#include "shell/number_text.h"
#include "shell/whole_count.h"

namespace grey {
namespace {

constexpr MultiDataTexts form_texts{
    "m个数据GM",
    "Text4",
    MultiDataTexts::FitShown::text_box,
    "平均相对误差和时间响应函数",
    "第2，3，4，5，...步预测",
    {{{1, "建模计算"}, {3, "预测"}, {2, "新陈代谢"}, {4, "重置"}}},
    m_gm11_series_rules,
    false,
};

namespace text {
constexpr const char* zero_data = "GM序列预测模型不能处理0数据！";
constexpr const char* singular = "不能应用GM建模！";
constexpr const char* zero_a = "a=0，该序列不适宜用GM模型！";
constexpr const char* compute_first = "请首先计算建模！";
}  // namespace text

}  // namespace

MGm11Window::MGm11Window(WindowContext& context) : MultiDataWindow(context, "m_gm11", form_texts) {}

void MGm11Window::compute() {
    read_series();
    const Series& x = series_.x;
    const std::size_t n = series_.n;
    if (!gm11_admissible(x, n)) return dialogs().show_message(text::zero_data);
    if (n == 0) return;

    const auto estimate = gm11_estimate_matrix(x, n);
    if (!estimate || !std::isfinite(estimate->a) || !std::isfinite(estimate->b)) return dialogs().show_message(text::singular);
    if (estimate->a == 0) return dialogs().show_message(text::zero_a);  // b/a would be undefined

    parameters_ = estimate;
    const double a = estimate->a, b = estimate->b;
    a_box_->set_box_text(number_text(round6(a)));
    b_box_->set_box_text(number_text(round6(b)));
    set_caption(response_label_, gm11_response_text(a, b, x[1]));

    fit_ = gm11_evaluate_rounded(a, b, x, n, n);
    fit_text_->set_box_text(fit_rows_text(fit_.simulated, fit_.residual, fit_.relative_error, n));
    set_caption(mean_error_label_, number_text(round6(fit_.mean_relative_error)));
    chart_->set_lines(prediction_lines(x, n, fit_.simulated, 2, n));
    set_focus(forecast_button_);
}

void MGm11Window::forecast() {
    // Without a count (cancelled on coming back) there is no series to continue.
    if (a_box_->box_text().empty() || !parameters_ || series_.n == 0) return dialogs().show_message(text::compute_first);
    const std::size_t n = series_.n;
    const std::optional<std::size_t> asked = ask_forecast_steps(dialogs(), static_cast<double>(n));
    if (!asked) return;
    const std::size_t steps = *asked;
    try {
        fit_ = gm11_evaluate_rounded(parameters_->a, parameters_->b, series_.x, n, n + steps);
        first_forecast_ = fit_.simulated[n + 1];
        forecast_list_->set_rows(forecast_rows(fit_.simulated, n + 1, n + steps));
        chart_->set_line(chart_line(chart_name::forecast, LineKind::forecast, fit_.simulated, n + 1, n + steps));
    } catch (const std::bad_alloc&) {
        return dialogs().show_message(step_problem_message(CountProblem::too_large));
    }
    set_focus(metabolism_button_);
}

void MGm11Window::metabolism() {
    series_box_->set_box_text("");
    if (a_box_->box_text().empty() || series_.n == 0 || !parameters_) return dialogs().show_message(text::compute_first);
    gm11_metabolism(series_.x, series_.n, first_forecast_);
    series_box_->set_box_text(series_lines_text(series_.x, series_.n));
    clear_results();
    set_focus(compute_button_);
}

}  // namespace grey
