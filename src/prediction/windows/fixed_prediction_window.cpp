#include "prediction/windows/fixed_prediction_window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>
#include <string>

#include "prediction/prediction_lines.h"
#include "prediction/windows/equations_message.h"
#include "prediction/model_checks.h"
#include "prediction/windows/checks_box.h"
#include "prediction/windows/error_summary.h"
#include "core/display_round.h"
#include "core/number_text.h"
#include "core/reading_notice.h"
#include "core/val_number.h"
#include "shell/formula_label.h"
#include "shell/notice_text.h"

namespace grey {
namespace {

// Texts that every fixed prediction window shares.
namespace text {
constexpr const char* frame1 = QT_TRANSLATE_NOOP("Windows", "原始序列：");
constexpr const char* frame3 = QT_TRANSLATE_NOOP("Windows", "模拟值、残差和相对误差");
constexpr const char* command1 = QT_TRANSLATE_NOOP("Windows", "计 算");
constexpr const char* command2 = QT_TRANSLATE_NOOP("Windows", "新陈代谢");
constexpr const char* admission = QT_TRANSLATE_NOOP("Windows", "数据应为非负！！");
constexpr const char* overflow = QT_TRANSLATE_NOOP("Windows", "计算结果超出数值范围，该序列不能建模预测！");
constexpr const char* a = "a";
constexpr const char* b = "b";
constexpr const char* ratio = "b/a";
}  // namespace text

// The headings above the result columns: labels of their own, beside the texts the window
// writes.
namespace heading {
constexpr const char* k = "k";
constexpr const char* simulated = QT_TRANSLATE_NOOP("grey::FixedPredictionWindow", "模拟值");
constexpr const char* residual = QT_TRANSLATE_NOOP("grey::FixedPredictionWindow", "残差");
constexpr const char* relative_error = QT_TRANSLATE_NOOP("grey::FixedPredictionWindow", "相对误差(%)");
}  // namespace heading

std::string heading_text(const char* source) { return utf8(QCoreApplication::translate("grey::FixedPredictionWindow", source)); }

QString control_name(const char* prefix, std::size_t number) { return QString("%1%2").arg(prefix).arg(number); }

// Every value the window would show is a number it can write.
bool results_finite(const FixedPredictionResults& results, std::size_t N) {
    for (std::size_t k = 2; k <= N + 5; ++k) {
        if (!std::isfinite(results.simulated[k])) return false;
    }
    for (std::size_t k = 2; k <= N; ++k) {
        if (!std::isfinite(results.residual[k]) || !std::isfinite(results.relative_error[k])) return false;
    }
    return std::isfinite(results.mean_relative_error);
}

std::string shown(double value) { return number_text(round6(value)); }

}  // namespace

FixedPredictionWindow::FixedPredictionWindow(WindowContext& context, FixedPredictionConfig config)
    : WindowInstance(context, config.name, config.frame), config_(std::move(config)) {}

void FixedPredictionWindow::create_controls(QWidget* form) {
    const FixedPredictionControls& names = config_.controls;
    const std::size_t N = config_.N;
    form->setWindowTitle(window_text(config_.texts.caption));

    QGroupBox* Frame1 = make_frame(form, "Frame1", text::frame1);
    auto* data_row = new QHBoxLayout(Frame1);
    data_boxes_.clear();
    for (std::size_t k = 1; k <= N; ++k) {
        const QString name = control_name("Text", k);
        auto* box = new TextBox(Frame1, name, utf8(name));
        data_boxes_.push_back(box);
        data_row->addWidget(box);
    }

    Command1 = make_button(form, "Command1", text::command1);
    Command2 = make_button(form, "Command2", text::command2);

    QGroupBox* Frame2 = make_frame(form, "Frame2", config_.texts.frame2);
    a_box_ = new TextBox(Frame2, names.a_box, names.a_box);
    b_box_ = new TextBox(Frame2, names.b_box, names.b_box);
    ratio_box_ = new TextBox(Frame2, names.ratio_box, names.ratio_box);
    auto* parameters = new QGridLayout(Frame2);
    parameters->addWidget(make_label(Frame2, "CaptionA", text::a), 0, 0);
    parameters->addWidget(a_box_, 0, 1);
    parameters->addWidget(make_label(Frame2, "CaptionB", text::b), 1, 0);
    parameters->addWidget(b_box_, 1, 1);
    parameters->addWidget(make_label(Frame2, "CaptionRatio", text::ratio), 2, 0);
    parameters->addWidget(ratio_box_, 2, 1);

    QGroupBox* Frame3 = make_frame(form, "Frame3", text::frame3);
    auto* rows = new QGridLayout(Frame3);
    simulated_labels_.clear();
    residual_labels_.clear();
    relative_error_labels_.clear();
    int column = 0;
    for (const char* heading : {heading::k, heading::simulated, heading::residual, heading::relative_error}) {
        QLabel* label = make_label(Frame3, QString("Heading%1").arg(column + 1), heading_text(heading));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        rows->addWidget(label, 0, column++);
    }
    for (std::size_t i = 0; i + 1 < N; ++i) {
        const int row = static_cast<int>(i) + 1;
        rows->addWidget(make_label(Frame3, names.row_labels[i], std::to_string(i + 2)), row, 0);
        simulated_labels_.push_back(make_label(Frame3, names.simulated_labels[i], names.simulated_labels[i]));
        residual_labels_.push_back(make_label(Frame3, names.residual_labels[i], names.residual_labels[i]));
        relative_error_labels_.push_back(make_label(Frame3, names.relative_error_labels[i], names.relative_error_labels[i]));
        rows->addWidget(simulated_labels_.back(), row, 1);
        rows->addWidget(residual_labels_.back(), row, 2);
        rows->addWidget(relative_error_labels_.back(), row, 3);
    }
    rows->setColumnMinimumWidth(1, 110);
    rows->setColumnMinimumWidth(2, 110);
    rows->setColumnMinimumWidth(3, 110);

    QGroupBox* Frame4 = make_frame(form, "Frame4", config_.texts.frame4);
    mean_label_ = make_label(Frame4, names.mean_label, names.mean_label);
    response_label_ = make_formula_label(Frame4, names.response_label, names.response_label);
    arrange_error_summary(Frame4, mean_label_, response_label_);

    QGroupBox* Frame5 = make_frame(form, "Frame5", config_.texts.frame5);
    auto* forecasts = new QHBoxLayout(Frame5);
    for (std::size_t i = 0; i < forecast_boxes_.size(); ++i) {
        forecast_boxes_[i] = new TextBox(Frame5, names.forecast_boxes[i], names.forecast_boxes[i]);
        // Room for a forecast of fifteen digits.
        forecast_boxes_[i]->setMinimumWidth(18 * forecast_boxes_[i]->fontMetrics().averageCharWidth());
        forecasts->addWidget(forecast_boxes_[i]);
    }

    auto* layout = new QGridLayout(form);
    layout->addWidget(Frame1, 0, 0, 1, 2);
    layout->addWidget(Frame2, 1, 0);
    layout->addWidget(Frame3, 1, 1);
    layout->addWidget(Frame4, 2, 0, 1, 2);
    layout->addWidget(Frame5, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons, 4, 0, 1, 2);
    Chart = new ChartPanel(form, "Chart", dialogs());
    layout->addWidget(Chart, 0, 2, 5, 1);
    Checks = make_checks_box(form);
    layout->addWidget(checks_frame(form, Checks), 5, 0, 1, 3);
    layout->setColumnStretch(2, 1);
    if (config_.fixed_border) layout->setSizeConstraint(QLayout::SetFixedSize);
    else form->resize(1160, 600);

    data_boxes_.front()->set_spreadsheet_paste([this](const std::vector<std::string>& values) { spread_pasted(values); });
    on_click(Command1, [this] { compute(); });
    on_click(Command2, [this] { metabolism(); });
    for (std::size_t k = 0; k + 1 < N; ++k) enter_moves_focus(data_boxes_[k], data_boxes_[k + 1]);
    enter_moves_focus(data_boxes_[N - 1], Command1);
    enter_moves_focus(Command1, Command2);
    enter_moves_focus(Command2, Command1);
}

void FixedPredictionWindow::load() {
    for (TextBox* box : data_boxes_) box->set_box_text("");
    clear_outputs();
}

void FixedPredictionWindow::clear_outputs() {
    shown_.reset();
    show_notice("");
    a_box_->set_box_text("");
    b_box_->set_box_text("");
    ratio_box_->set_box_text("");
    for (TextBox* box : forecast_boxes_) box->set_box_text("");
    for (const auto* labels : {&simulated_labels_, &residual_labels_, &relative_error_labels_}) {
        for (QLabel* label : *labels) set_caption(label, "");
    }
    set_caption(mean_label_, "");
    set_caption(response_label_, "");
    Chart->clear_chart();
    Checks->set_box_text("");
}

void FixedPredictionWindow::write_parameters(double a, double b) {
    a_box_->set_box_text(shown(a));
    b_box_->set_box_text(shown(b));
}

void FixedPredictionWindow::compute() {
    const std::size_t N = config_.N;
    const FixedPredictionModel& model = config_.model;
    Series x = empty_series(N);
    std::vector<std::string> typed;
    for (std::size_t k = 1; k <= N; ++k) {
        typed.push_back(data_boxes_[k - 1]->box_text());
        x[k] = val_number(typed.back());
    }
    show_notice(notice_text(values_reading_notice(typed), NoticeUnit::datum));
    if (!model.admissible(x, N)) return dialogs().show_message(window_message(text::admission));

    if (model.equations_in_range && !model.equations_in_range(x, N)) return dialogs().show_message(window_message(equations_out_of_range));
    const auto estimate = model.estimate(x, N);
    if (!estimate || !std::isfinite(estimate->a) || !std::isfinite(estimate->b)) {
        return dialogs().show_message(window_message(config_.texts.singular));
    }
    double a = estimate->a, b = estimate->b;
    if (config_.round_parameters) {
        a = round6(a);
        b = round6(b);
    }
    if (config_.order == ParameterOrder::boxes_then_test) write_parameters(a, b);
    const bool zero_a = config_.zero_a_test == ZeroATest::exact ? a == 0 : round6(a) == 0;
    if (zero_a) return dialogs().show_message(window_message(config_.texts.zero_a));

    const double ratio = b / a;
    const auto results = model.results(a, b, x, N);
    if (!results || !std::isfinite(ratio) || !results_finite(*results, N)) {
        return dialogs().show_message(window_message(text::overflow));
    }
    if (config_.order == ParameterOrder::test_then_boxes) write_parameters(a, b);
    ratio_box_->set_box_text(shown(ratio));
    set_caption(response_label_, results->response_text);
    // The checks read the very numbers that the labels show.
    Series simulated = empty_series(N), residual = empty_series(N);
    for (std::size_t k = 2; k <= N; ++k) {
        simulated[k] = round6(results->simulated[k]);
        residual[k] = round6(results->residual[k]);
        set_caption(simulated_labels_[k - 2], number_text(simulated[k]));
        set_caption(residual_labels_[k - 2], number_text(residual[k]));
        set_caption(relative_error_labels_[k - 2], shown(results->relative_error[k]));
    }
    for (std::size_t i = 0; i < forecast_boxes_.size(); ++i) {
        forecast_boxes_[i]->set_box_text(shown(results->simulated[N + 1 + i]));
    }
    const double mean = round6(results->mean_relative_error);
    set_caption(mean_label_, number_text(mean));
    Chart->set_lines(prediction_lines(x, N, results->simulated, 2, N + forecast_boxes_.size()));
    const bool gm11 = model.level_ratio_checks;
    show_checks(Checks, model_checks({x, simulated, residual, N, mean}, gm11, gm11 ? std::optional(a) : std::nullopt));
    Series relative_error = empty_series(N);
    for (std::size_t k = 2; k <= N; ++k) relative_error[k] = round6(results->relative_error[k]);
    Series forecasts = empty_series(N + forecast_boxes_.size());
    for (std::size_t k = N + 1; k < forecasts.size(); ++k) forecasts[k] = round6(results->simulated[k]);
    shown_ = PredictionShown{x, simulated, residual, relative_error, N,
                             {{"a", round6(a)}, {"b", round6(b)}, {"b/a", round6(ratio)}}, mean, results->response_text,
                             forecasts, N + 1, N + forecast_boxes_.size()};
}

void FixedPredictionWindow::spread_pasted(const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size() && i < data_boxes_.size(); ++i) data_boxes_[i]->set_box_text(values[i]);
}

DataBoxes FixedPredictionWindow::data_boxes() {
    DataBoxes boxes{DataBoxes::Fill::values, {}, config_.N};
    for (TextBox* box : data_boxes_) boxes.boxes.push_back(box);
    return boxes;
}

std::optional<ModelEquation> FixedPredictionWindow::model_equation() {
    if (!shown_) return std::nullopt;
    return prediction_equation(config_.model.registered ? config_.model.registered->equation : std::nullopt, shown_->parameters,
                               shown_->response);
}

std::vector<Table> FixedPredictionWindow::result_tables() {
    if (!shown_) return {};
    return prediction_tables(*shown_, form());
}

void FixedPredictionWindow::metabolism() {
    // The texts move as they stand, numbers or not.
    for (std::size_t k = 0; k + 1 < data_boxes_.size(); ++k) data_boxes_[k]->set_box_text(data_boxes_[k + 1]->box_text());
    data_boxes_.back()->set_box_text(forecast_boxes_[0]->box_text());
    clear_outputs();
}

bool FixedPredictionWindow::same_kept_state(const WindowInstance& twin) const {
    const auto* other = dynamic_cast<const FixedPredictionWindow*>(&twin);
    return other && other->shown_ == shown_;
}

}  // namespace grey
