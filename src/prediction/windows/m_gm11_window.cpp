#include "prediction/windows/m_gm11_window.h"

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
constexpr const char* caption = "m个数据GM";
constexpr const char* zero_data = "GM序列预测模型不能处理0数据！";
constexpr const char* singular = "不能应用GM建模！";
constexpr const char* zero_a = "a=0，该序列不适宜用GM模型！";
constexpr const char* compute_first = "请首先计算建模！";
}  // namespace text

}  // namespace

MGm11Window::MGm11Window(WindowContext& context) : ModelWindow(context, "m_gm11") {}

void MGm11Window::create_controls(QWidget* form) {
    form->setWindowTitle(qt(text::caption));
    Text4 = new MultiLineBox(form, "Text4");
    Text1 = new TextBox(form, "Text1");
    Text2 = new TextBox(form, "Text2");
    Text3 = new MultiLineBox(form, "Text3");
    Text3->setFont(result_font());
    Label2 = make_label(form, "Label2", "Label2");
    Label3 = make_label(form, "Label3", "Label3");
    List3 = new ListBox(form, "List3");
    List3->setFont(result_font());
    Frame1 = frame_holding(form, "Frame1", "原始序列：", Text4);
    Frame2 = parameter_frame(form, "a、b", Text1, Text2);
    Frame3 = frame_holding(form, "Frame3", "模拟值、残差和相对误差", Text3);
    Frame4 = error_frame(form, "平均相对误差和时间响应函数", Label2, Label3);
    Frame5 = frame_holding(form, "Frame5", "第2，3，4，5，...步预测", List3);
    Command1 = make_button(form, "Command1", "建模计算");
    Command3 = make_button(form, "Command3", "预测");
    Command2 = make_button(form, "Command2", "新陈代谢");
    Command4 = make_button(form, "Command4", "重置");
    Chart = new ChartPanel(form, "Chart", dialogs());
    arrange_multi_data_form(form, {Frame1, Frame2, Frame3, Frame4, Frame5, Chart}, {Command1, Command3, Command2, Command4});

    on_click(Command1, [this] { compute(); });
    on_click(Command3, [this] { forecast(); });
    on_click(Command2, [this] { metabolism(); });
    on_click(Command4, [this] { reset(); });
}

void MGm11Window::load() {
    set_caption(Label3, "");
    set_caption(Label2, "");
    Text1->set_box_text("");
    Text2->set_box_text("");
}

void MGm11Window::activate() { count_prompt(CountPromptCall::activate); }

void MGm11Window::count_prompt(CountPromptCall call) {
    series_count_prompt(m_gm11_series_rules, call, series_, dialogs(), [this] { set_focus(Text4); });
}

void MGm11Window::compute() {
    series_reader(m_gm11_series_rules, series_, Text4->box_text(), dialogs(), [this] { set_focus(Text4); });
    const Series& x = series_.x;
    if (!gm11_admissible(x, count_size(series_.n))) return dialogs().show_message(text::zero_data);
    if (series_.n <= 0) return;
    const std::size_t n = count_size(series_.n);

    const auto estimate = gm11_estimate_matrix(x, n);
    if (!estimate || !std::isfinite(estimate->a) || !std::isfinite(estimate->b)) return dialogs().show_message(text::singular);
    if (estimate->a == 0) return dialogs().show_message(text::zero_a);  // b/a would be undefined

    parameters_ = estimate;
    const double a = estimate->a, b = estimate->b;
    Text1->set_box_text(number_text(round6(a)));
    Text2->set_box_text(number_text(round6(b)));
    set_caption(Label3, gm11_response_text(a, b, x[1]));

    fit_ = gm11_evaluate_rounded(a, b, x, n, n);
    Text3->set_box_text(fit_rows_text(fit_.simulated, fit_.residual, fit_.relative_error, n));
    set_caption(Label2, number_text(round6(fit_.mean_relative_error)));
    Chart->set_lines(prediction_lines(x, n, fit_.simulated, 2, n));
    set_focus(Command3);
}

void MGm11Window::forecast() {
    // Without a count (cancelled on coming back) there is no series to continue.
    if (Text1->box_text().empty() || !parameters_ || series_.n <= 0) return dialogs().show_message(text::compute_first);
    const std::optional<std::size_t> asked = ask_forecast_steps(dialogs(), series_.n);
    if (!asked) return;
    const std::size_t n = count_size(series_.n);
    const std::size_t steps = *asked;
    try {
        fit_ = gm11_evaluate_rounded(parameters_->a, parameters_->b, series_.x, n, n + steps);
        first_forecast_ = fit_.simulated[n + 1];
        List3->set_rows(forecast_rows(fit_.simulated, n + 1, n + steps));
        Chart->set_line(chart_line(chart_name::forecast, LineKind::forecast, fit_.simulated, n + 1, n + steps));
    } catch (const std::bad_alloc&) {
        return dialogs().show_message(step_problem_message(CountProblem::too_large));
    }
    set_focus(Command2);
}

void MGm11Window::metabolism() {
    Text4->set_box_text("");
    if (Text1->box_text().empty() || series_.n <= 0 || !parameters_) return dialogs().show_message(text::compute_first);
    const std::size_t n = count_size(series_.n);
    gm11_metabolism(series_.x, n, first_forecast_);
    Text4->set_box_text(series_lines_text(series_.x, n));
    clear_results();
    set_focus(Command1);
}

void MGm11Window::clear_results() {
    Chart->clear_chart();
    Text3->set_box_text("");
    List3->clear_rows();
    Text1->set_box_text("");
    Text2->set_box_text("");
    set_caption(Label2, "");
    set_caption(Label3, "");
}

void MGm11Window::reset() {
    set_caption(Label3, "");
    set_caption(Label2, "");
    Text1->set_box_text("");
    Text2->set_box_text("");
    Text4->set_box_text("");
    Text3->set_box_text("");
    List3->clear_rows();
    Chart->clear_chart();
    series_.n = 0;
    count_prompt(CountPromptCall::reset_or_reader);
}

}  // namespace grey
