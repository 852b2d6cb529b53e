#include "prediction/windows/m_verhulst_window.h"

#include <new>
#include <utility>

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
constexpr const char* caption = "m个数据verhulst";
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

MVerhulstWindow::MVerhulstWindow(WindowContext& context) : ModelWindow(context, "m_verhulst") {}

void MVerhulstWindow::create_controls(QWidget* form) {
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
    Frame1 = frame_holding(form, "Frame1", "原始序列：", Text3);
    Frame2 = parameter_frame(form, "a、b", Text1, Text2);
    Frame3 = frame_holding(form, "Frame3", "模拟值、残差和相对误差", List2);
    Frame4 = error_frame(form, "平均相对误差及时间响应函数", Label2, Label3);
    Frame5 = frame_holding(form, "Frame5", "第1,2，3，4，5......步预测值", List3);
    Command1 = make_button(form, "Command1", "计 算");
    Command2 = make_button(form, "Command2", "新陈代谢");
    Command3 = make_button(form, "Command3", "数据预测");
    Command4 = make_button(form, "Command4", "重置");
    Chart = new ChartPanel(form, "Chart", dialogs());
    arrange_multi_data_form(form, {Frame1, Frame2, Frame3, Frame4, Frame5, Chart}, {Command1, Command3, Command2, Command4});

    on_click(Command1, [this] { compute(); });
    on_click(Command3, [this] { forecast(); });
    on_click(Command2, [this] { metabolism(); });
    on_click(Command4, [this] { reset(); });
}

void MVerhulstWindow::load() {
    set_caption(Label3, "");
    Text1->set_box_text("");
    Text2->set_box_text("");
    Text3->set_box_text("");
    set_caption(Label2, "");
}

void MVerhulstWindow::activate() { count_prompt(CountPromptCall::activate); }

void MVerhulstWindow::count_prompt(CountPromptCall call) {
    series_count_prompt(m_verhulst_series_rules, call, series_, dialogs(), [this] { set_focus(Text3); });
}

void MVerhulstWindow::compute() {
    series_reader(m_verhulst_series_rules, series_, Text3->box_text(), dialogs(), [this] { set_focus(Text3); });
    const Series& x = series_.x;
    if (!verhulst_admissible(x, count_size(series_.n))) return dialogs().show_message(text::zero_data);
    if (series_.n <= 0) return;
    if (series_.n < 3) return dialogs().show_message(text::too_few);
    const std::size_t n = count_size(series_.n);

    const auto estimate = verhulst_estimate(x, n);
    if (!estimate) return dialogs().show_message(text::singular);
    const double a = estimate->a, b = estimate->b;
    Text1->set_box_text(number_text(round6(a)));
    Text2->set_box_text(number_text(round6(b)));
    // The boxes now show a model that is refused: a forecast must not run on it.
    parameters_.reset();
    if (a == 0) return dialogs().show_message(text::zero_a);

    try {
        const VerhulstFit fit = verhulst_fit(a, b, x, n, n + 1, VerhulstScheme::staged);
        if (!verhulst_fit_finite(a, b, x[1], fit)) return dialogs().show_message(text::curve_overflow);
        RowList rows = fit_rows(fit.value, fit.residual, fit.relative_error, n);
        parameters_ = estimate;
        set_caption(Label3, verhulst_response_text(a, b, x[1], VerhulstResponseKind::multi_data));
        first_forecast_ = fit.value[n + 1];
        List2->set_rows(std::move(rows));
        set_caption(Label2, number_text(round6(fit.mean_relative_error)));
        Chart->set_lines(prediction_lines(x, n, fit.value, 2, n));
    } catch (const std::bad_alloc&) {
        dialogs().show_message(count_problem_message(CountProblem::too_large));
    }
}

void MVerhulstWindow::forecast() {
    // Without a shown model (hand-typed Text1, or the count withdrawn since) nothing can be forecast.
    if (Text1->box_text().empty() || !parameters_ || series_.n <= 0) return dialogs().show_message(text::model_first);
    const std::optional<std::size_t> asked = ask_forecast_steps(dialogs(), series_.n);
    if (!asked) return;
    const std::size_t n = count_size(series_.n);
    const std::size_t steps = *asked;
    try {
        const Series values = verhulst_values(parameters_->a, parameters_->b, series_.x[1], n + steps);
        if (!verhulst_values_finite(values, 2, n + steps)) return dialogs().show_message(text::curve_overflow);
        first_forecast_ = values[n + 1];
        List3->set_rows(forecast_rows(values, n + 1, n + steps));
        Chart->set_line(chart_line(chart_name::forecast, LineKind::forecast, values, n + 1, n + steps));
    } catch (const std::bad_alloc&) {
        return dialogs().show_message(step_problem_message(CountProblem::too_large));
    }
    set_focus(Command2);
}

void MVerhulstWindow::metabolism() {
    Text3->set_box_text("");
    Series& x = series_.x;
    for (std::size_t i = 1; static_cast<double>(i + 1) <= series_.n; ++i) {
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
    clear_model_texts();
    set_focus(Command1);
}

void MVerhulstWindow::clear_model_texts() {
    Text1->set_box_text("");
    Text2->set_box_text("");
    set_caption(Label2, "");
    set_caption(Label3, "");
}

void MVerhulstWindow::reset() {
    set_caption(Label3, "");
    Text1->set_box_text("");
    Text2->set_box_text("");
    Text3->set_box_text("");
    set_caption(Label2, "");
    List2->clear_rows();
    List3->clear_rows();
    Chart->clear_chart();
    series_.n = 0;
    count_prompt(CountPromptCall::reset_or_reader);
}

}  // namespace grey
