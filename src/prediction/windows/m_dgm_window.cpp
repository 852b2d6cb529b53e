#include "prediction/windows/m_dgm_window.h"

#include <cmath>
#include <new>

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
    "m个数据DGM",
    "Text3",
    MultiDataTexts::FitShown::list,
    "平均相对误差及时间响应",
    "第1,2，3，4，5......步预测",
    {{{1, "计 算"}, {3, "预测"}, {2, "新陈代谢"}, {4, "重置"}}},
    m_dgm_series_rules,
    true,
};

namespace text {
constexpr const char* zero_data = "GM序列预测模型不能处理原始序列中含0的数据！";
constexpr const char* singular = "不能应用GM建模！";
constexpr const char* zero_a = "a=0,该模型不适宜用DGM模型！";
constexpr const char* model_first = "请首先建立模型！";
constexpr const char* compute_overflow = "计算结果超出数值范围，该序列不能建模预测！";
constexpr const char* forecast_overflow = "预测值超出数值范围，请减少预测步数！";
}  // namespace text

}  // namespace

MDgmWindow::MDgmWindow(WindowContext& context) : MultiDataWindow(context, "m_dgm", form_texts) {}

void MDgmWindow::compute() {
    read_series();
    const Series& x = series_.x;
    const std::size_t n = series_.n;
    if (!dgm_admissible(x, n)) return dialogs().show_message(text::zero_data);
    if (n == 0) return;

    const auto estimate = dgm_estimate(x, n);
    if (!estimate || !std::isfinite(estimate->a) || !std::isfinite(estimate->b)) {
        return dialogs().show_message(text::singular);
    }
    const double a = estimate->a, b = estimate->b;
    if (round6(a) == 0) return dialogs().show_message(text::zero_a);
    DgmFit fit = dgm_evaluate_rounded(a, b, x, n, n);
    if (!dgm_response_finite(a, b, x[1]) || !dgm_fit_finite(fit, n, n)) {
        return dialogs().show_message(text::compute_overflow);
    }

    parameters_ = estimate;
    fit_ = std::move(fit);
    a_box_->set_box_text(number_text(round6(a)));
    b_box_->set_box_text(number_text(round6(b)));
    set_caption(response_label_, dgm_response_text(a, b, x[1]));
    fit_list_->set_rows(fit_rows(fit_.simulated, fit_.residual, fit_.relative_error, n));
    set_caption(mean_error_label_, number_text(round6(fit_.mean_relative_error)));
    chart_->set_lines(prediction_lines(x, n, fit_.simulated, 2, n));
    set_focus(forecast_button_);
}

void MDgmWindow::forecast() {
    // A hand-typed a is no model: the stored parameters must exist, and so must the count.
    if (a_box_->box_text().empty() || !parameters_ || series_.n == 0) return dialogs().show_message(text::model_first);
    const std::size_t n = series_.n;
    const std::optional<std::size_t> asked = ask_forecast_steps(dialogs(), static_cast<double>(n));
    if (!asked) return;
    const std::size_t steps = *asked;
    try {
        DgmFit fit = dgm_evaluate_rounded(parameters_->a, parameters_->b, series_.x, n, n + steps);
        if (!dgm_fit_finite(fit, n, n + steps)) return dialogs().show_message(text::forecast_overflow);
        fit_ = std::move(fit);
        first_forecast_ = fit_.simulated[n + 1];
        forecast_list_->set_rows(forecast_rows(fit_.simulated, n + 1, n + steps));
        chart_->set_line(chart_line(chart_name::forecast, LineKind::forecast, fit_.simulated, n + 1, n + steps));
    } catch (const std::bad_alloc&) {
        return dialogs().show_message(step_problem_message(CountProblem::too_large));
    }
    set_focus(metabolism_button_);
}

void MDgmWindow::metabolism() {
    series_box_->set_box_text("");
    if (series_.n == 0) return dialogs().show_message(text::model_first);
    if (!metabolism_refusing_zero(series_.x, series_.n, first_forecast_)) return dialogs().show_message(text::zero_data);
    series_box_->set_box_text(series_lines_text(series_.x, series_.n));
    clear_results();
    set_focus(compute_button_);
}

}  // namespace grey
