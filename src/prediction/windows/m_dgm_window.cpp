#include "prediction/windows/m_dgm_window.h"

#include <cmath>
#include <new>

#include "prediction/forecast_steps_dialogue.h"
#include "prediction/prediction_lines.h"
#include "prediction/result_texts.h"
#include "prediction/windows/multi_data_form.h"
#include "shell/display_round.h"
#include "shell/number_text.h"
#include "shell/whole_count.h"

namespace grey {
namespace {

namespace text {
constexpr const char* caption = "m个数据DGM";
constexpr const char* frame1 = "原始序列：";
constexpr const char* frame2 = "a、b";
constexpr const char* frame3 = "模拟值、残差和相对误差";
constexpr const char* frame4 = "平均相对误差及时间响应";
constexpr const char* frame5 = "第1,2，3，4，5......步预测";
constexpr const char* command1 = "计 算";
constexpr const char* command2 = "新陈代谢";
constexpr const char* command3 = "预测";
constexpr const char* command4 = "重置";
constexpr const char* zero_data = "GM序列预测模型不能处理原始序列中含0的数据！";
constexpr const char* singular = "不能应用GM建模！";
constexpr const char* zero_a = "a=0,该模型不适宜用DGM模型！";
constexpr const char* model_first = "请首先建立模型！";
constexpr const char* compute_overflow = "计算结果超出数值范围，该序列不能建模预测！";
constexpr const char* forecast_overflow = "预测值超出数值范围，请减少预测步数！";
}  // namespace text

}  // namespace

MDgmWindow::MDgmWindow(WindowContext& context) : ModelWindow(context, "m_dgm") {}

void MDgmWindow::create_controls(QWidget* form) {
    form->setWindowTitle(qt(text::caption));
    Text3 = new MultiLineBox(form, "Text3");
    Text1 = new TextBox(form, "Text1");
    Text2 = new TextBox(form, "Text2");
    List2 = new ListBox(form, "List2", true);
    List2->setFont(result_font());
    Label2 = make_label(form, "Label2", "Label2");
    Label3 = make_label(form, "Label3", "Label3");
    List3 = new ListBox(form, "List3");
    List3->setFont(result_font());
    Frame1 = frame_holding(form, "Frame1", text::frame1, Text3);
    Frame2 = parameter_frame(form, text::frame2, Text1, Text2);
    Frame3 = frame_holding(form, "Frame3", text::frame3, List2);
    Frame4 = error_frame(form, text::frame4, Label2, Label3);
    Frame5 = frame_holding(form, "Frame5", text::frame5, List3);
    Command1 = make_button(form, "Command1", text::command1);
    Command3 = make_button(form, "Command3", text::command3);
    Command2 = make_button(form, "Command2", text::command2);
    Command4 = make_button(form, "Command4", text::command4);
    Chart = new ChartPanel(form, "Chart", dialogs());
    arrange_multi_data_form(form, {Frame1, Frame2, Frame3, Frame4, Frame5, Chart}, {Command1, Command3, Command2, Command4});

    on_click(Command1, [this] { compute(); });
    on_click(Command3, [this] { forecast(); });
    on_click(Command2, [this] { metabolism(); });
    on_click(Command4, [this] { reset(); });
}

void MDgmWindow::load() {
    set_caption(Label3, "");
    Text1->set_box_text("");
    Text2->set_box_text("");
    Text3->set_box_text("");
    set_caption(Label2, "");
}

void MDgmWindow::activate() { count_prompt(CountPromptCall::activate); }

void MDgmWindow::count_prompt(CountPromptCall call) {
    series_count_prompt(m_dgm_series_rules, call, series_, dialogs(), [this] { set_focus(Text3); });
}

void MDgmWindow::compute() {
    series_reader(m_dgm_series_rules, series_, Text3->box_text(), dialogs(), [this] { set_focus(Text3); });
    const Series& x = series_.x;
    if (!dgm_admissible(x, count_size(series_.n))) return dialogs().show_message(text::zero_data);
    if (series_.n <= 0) return;
    const std::size_t n = count_size(series_.n);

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
    Text1->set_box_text(number_text(round6(a)));
    Text2->set_box_text(number_text(round6(b)));
    set_caption(Label3, dgm_response_text(a, b, x[1]));
    List2->set_rows(fit_rows(fit_.simulated, fit_.residual, fit_.relative_error, n));
    set_caption(Label2, number_text(round6(fit_.mean_relative_error)));
    Chart->set_lines(prediction_lines(x, n, fit_.simulated, 2, n));
    set_focus(Command3);
}

void MDgmWindow::forecast() {
    // A hand-typed a is no model: the stored parameters must exist, and so must the count.
    if (Text1->box_text().empty() || !parameters_ || series_.n <= 0) return dialogs().show_message(text::model_first);
    const std::optional<std::size_t> asked = ask_forecast_steps(dialogs(), series_.n);
    if (!asked) return;
    const std::size_t n = count_size(series_.n);
    const std::size_t steps = *asked;
    try {
        DgmFit fit = dgm_evaluate_rounded(parameters_->a, parameters_->b, series_.x, n, n + steps);
        if (!dgm_fit_finite(fit, n, n + steps)) return dialogs().show_message(text::forecast_overflow);
        fit_ = std::move(fit);
        first_forecast_ = fit_.simulated[n + 1];
        List3->set_rows(forecast_rows(fit_.simulated, n + 1, n + steps));
        Chart->set_line(chart_line(chart_name::forecast, LineKind::forecast, fit_.simulated, n + 1, n + steps));
    } catch (const std::bad_alloc&) {
        return dialogs().show_message(step_problem_message(CountProblem::too_large));
    }
    set_focus(Command2);
}

void MDgmWindow::metabolism() {
    Text3->set_box_text("");
    Series& x = series_.x;
    for (std::size_t i = 1; static_cast<double>(i) <= series_.n - 1; ++i) {
        x[i] = x[i + 1];
        if (x[i] == 0) return dialogs().show_message(text::zero_data);
    }
    if (series_.n <= 0) return dialogs().show_message(text::model_first);
    const std::size_t n = count_size(series_.n);
    x[n] = first_forecast_;
    Text3->set_box_text(series_lines_text(x, n));
    List2->clear_rows();
    List3->clear_rows();
    Chart->clear_chart();
    Text1->set_box_text("");
    Text2->set_box_text("");
    set_caption(Label2, "");
    set_caption(Label3, "");
    set_focus(Command1);
}

void MDgmWindow::reset() {
    set_caption(Label3, "");
    List3->clear_rows();
    Text1->set_box_text("");
    Text2->set_box_text("");
    Text3->set_box_text("");
    set_caption(Label2, "");
    List2->clear_rows();
    Chart->clear_chart();
    series_.n = 0;
    count_prompt(CountPromptCall::reset_or_reader);
}

}  // namespace grey
