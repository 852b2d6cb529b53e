#include "prediction/windows/multi_data_window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <new>
#include <utility>

#include "prediction/forecast_steps_dialogue.h"
#include "prediction/metabolism.h"
#include "prediction/model_checks.h"
#include "prediction/prediction_lines.h"
#include "prediction/result_memory.h"
#include "prediction/windows/checks_box.h"
#include "prediction/windows/memory_refusal.h"
#include "prediction/windows/tables_off_window.h"
#include "prediction/windows/result_frames.h"
#include "prediction/result_texts.h"
#include "core/display_round.h"
#include "core/number_text.h"
#include "core/parallel_pieces.h"
#include "core/reading_notice.h"
#include "core/series_reader.h"
#include "core/whole_count.h"
#include "shell/formula_label.h"
#include "shell/notice_text.h"
#include "shell/result_cells.h"
#include "shell/work_progress.h"

namespace grey {
namespace {

namespace text {
constexpr const char* series_frame = QT_TRANSLATE_NOOP("Windows", "原始序列：");
constexpr const char* parameters_frame = QT_TRANSLATE_NOOP("Windows", "a、b");
constexpr const char* fit_frame = QT_TRANSLATE_NOOP("Windows", "模拟值、残差和相对误差");
}  // namespace text

// From this many data on, the parts of a fit's results are made side by side.
constexpr std::size_t parts_apart = 1 << 16;

std::string heading_text(const char* source) { return utf8(QCoreApplication::translate("grey::MultiDataWindow", source)); }

// The headings above the result columns: labels of their own, beside the texts the window
// writes.
namespace heading {
constexpr const char* fit = QT_TRANSLATE_NOOP("grey::MultiDataWindow", " k     模拟值      残差       相对误差(%)");
constexpr const char* forecasts = QT_TRANSLATE_NOOP("grey::MultiDataWindow", " k     预测值");
}  // namespace heading

// Room for `lines` lines of a result box or list, so that the window at its smallest
// still shows what it is for.
int lines_high(const QWidget* box, int lines) {
    const int below = box->fontMetrics().height();  // a sideways scroll bar
    if (auto* text = qobject_cast<const MultiLineBox*>(box)) return text->height_for_lines(lines) + below;
    return lines * (box->fontMetrics().height() + 4) + 2 * static_cast<const QFrame*>(box)->frameWidth() + below;
}

struct MultiDataFrames {
    QGroupBox* series;
    QGroupBox* parameters;
    QGroupBox* fit;
    QGroupBox* errors;
    QGroupBox* forecasts;
    QWidget* chart;
    QGroupBox* checks;
};

// A frame that one control fills, under a line of column headings in the control's font.
QGroupBox* headed_frame(QWidget* form, const QString& name, std::string_view caption, QWidget* content,
                        const char* column_heading) {
    QGroupBox* frame = make_frame(form, name, caption);
    auto* layout = new QVBoxLayout(frame);
    QLabel* label = make_label(frame, name + "Heading", heading_text(column_heading));
    label->setFont(content->font());
    layout->addWidget(label);
    layout->addWidget(content);
    return frame;
}

QGroupBox* parameter_frame(QWidget* form, std::string_view caption, TextBox* a, TextBox* b) {
    QGroupBox* frame = make_frame(form, "Frame2", caption);
    auto* layout = new QGridLayout(frame);
    layout->addWidget(make_label(frame, "CaptionA", "a"), 0, 0);
    layout->addWidget(a, 0, 1);
    layout->addWidget(make_label(frame, "CaptionB", "b"), 1, 0);
    layout->addWidget(b, 1, 1);
    return frame;
}

void arrange_multi_data_form(QWidget* form, const MultiDataFrames& frames, std::initializer_list<QPushButton*> buttons) {
    frames.series->setMinimumWidth(160);
    auto* layout = new QGridLayout(form);
    layout->addWidget(frames.series, 0, 0, 4, 1);
    layout->addWidget(frames.parameters, 0, 1);
    layout->addWidget(frames.fit, 1, 1);
    layout->addWidget(frames.errors, 2, 1);
    layout->addWidget(frames.forecasts, 0, 2, 3, 1);
    auto* row = new QHBoxLayout;
    for (QPushButton* button : buttons) row->addWidget(button);
    layout->addLayout(row, 3, 1, 1, 2);
    layout->setColumnStretch(1, 2);
    layout->setColumnStretch(2, 1);
    layout->addWidget(frames.chart, 0, 3, 4, 1);
    layout->setColumnStretch(3, 2);
    layout->addWidget(frames.checks, 4, 0, 1, 4);
    form->resize(1280, 660);
}

}  // namespace

MultiDataWindow::MultiDataWindow(WindowContext& context, QString name, const PredictionModel& model, const MultiDataTexts& texts,
                                 bool (*admissible)(const Series& x, std::size_t n))
    : WindowInstance(context, std::move(name)), model_(model), texts_(texts), admissible_(admissible) {}

void MultiDataWindow::create_controls(QWidget* form) {
    form->setWindowTitle(window_text(texts_.form.caption));
    series_box_ = new MultiLineBox(form, texts_.form.series_box);
    a_box_ = new TextBox(form, "Text1");
    b_box_ = new TextBox(form, "Text2");
    QWidget* fit = nullptr;
    if (texts_.form.fit_shown == MultiDataTexts::FitShown::text_box) {
        fit = fit_text_ = new MultiLineBox(form, "Text3");
    } else {
        fit = fit_list_ = new ListBox(form, "List2", true);
    }
    fit->setFont(result_font());
    mean_error_label_ = make_label(form, "Label2", "Label2");
    response_label_ = make_formula_label(form, "Label3", "Label3");
    forecast_list_ = new ListBox(form, "List3");
    forecast_list_->setFont(result_font());
    QGroupBox* series_frame = frame_holding(form, "Frame1", text::series_frame, series_box_);
    QGroupBox* parameters_frame = parameter_frame(form, text::parameters_frame, a_box_, b_box_);
    fit->setMinimumHeight(lines_high(fit, 10));
    forecast_list_->setMinimumHeight(lines_high(forecast_list_, 10));
    forecast_list_->setMinimumWidth(22 * forecast_list_->fontMetrics().averageCharWidth());
    QGroupBox* fit_frame = headed_frame(form, "Frame3", text::fit_frame, fit, heading::fit);
    QGroupBox* errors_frame = error_frame(form, texts_.frames.errors, mean_error_label_, response_label_);
    QGroupBox* forecasts_frame = headed_frame(form, "Frame5", texts_.frames.forecasts, forecast_list_, heading::forecasts);
    QPushButton** by_number[] = {&compute_button_, &metabolism_button_, &forecast_button_, &reset_button_};
    for (const MultiDataTexts::Button& button : texts_.buttons) {
        *by_number[button.number - 1] = make_button(form, QString("Command%1").arg(button.number), button.caption);
    }
    chart_ = new ChartPanel(form, "Chart", dialogs());
    checks_box_ = make_checks_box(form);
    arrange_multi_data_form(
        form,
        {series_frame, parameters_frame, fit_frame, errors_frame, forecasts_frame, chart_, checks_frame(form, checks_box_)},
        {compute_button_, forecast_button_, metabolism_button_, reset_button_});

    series_box_->set_spreadsheet_paste(MultiLineBox::SpreadsheetPaste::series);
    on_click(compute_button_, [this] { compute(); });
    on_click(forecast_button_, [this] { forecast(); });
    on_click(metabolism_button_, [this] { metabolism(); });
    on_click(reset_button_, [this] { reset(); });
}

bool MultiDataWindow::same_kept_state(const WindowInstance& twin) const {
    const auto* other = dynamic_cast<const MultiDataWindow*>(&twin);
    return other && &other->texts_ == &texts_ && other->series_ == series_ && other->parameters_ == parameters_ &&
           other->first_forecast_ == first_forecast_ && other->shown_ == shown_ && other->parameters_shown_ == parameters_shown_;
}

void MultiDataWindow::load() {
    set_caption(response_label_, "");
    set_caption(mean_error_label_, "");
    a_box_->set_box_text("");
    b_box_->set_box_text("");
    checks_box_->set_box_text("");
    if (texts_.form.load_clears_series) series_box_->set_box_text("");
}

void MultiDataWindow::activate() { count_prompt(CountPromptCall::activate); }

void MultiDataWindow::count_prompt(CountPromptCall call) {
    series_count_prompt(texts_.form.series_rules, call, series_, dialogs(), [this] { focus_series_box(); });
}

// The count is asked on the window; the reading, the fit and its texts are made off it, with
// progress once they take a while. Cancel leaves the boxes and the series as they were.
void MultiDataWindow::compute() {
    const SeriesRules& rules = texts_.form.series_rules;
    const std::string typed = series_box_->box_text();
    if (series_.n == 0) series_count_prompt(rules, CountPromptCall::reset_or_reader, series_, dialogs(), [this] { focus_series_box(); });
    const std::size_t n = series_.n;
    if (const auto refusal = memory_refusal(n, fit_bytes_per_datum, MemoryItems::data)) return dialogs().show_message(*refusal);
    Computation done;
    WorkWatch watch;
    std::optional<BoxTextLoader> fit_loader;
    if (fit_text_) fit_loader.emplace(fit_text_);
    BoxTextLoader* const fit_text = fit_loader ? &*fit_loader : nullptr;
    chart_columns_ = chart_->columns();
    const bool finished = run_with_progress(form(), watch, [&] { done = computation(typed, n, watch, fit_text); });
    if (!finished) return;

    if (done.storage_failed) {
        dialogs().show_message(count_problem_message(CountProblem::too_large));
        series_.n = 0;
    } else {
        series_.x = std::move(done.x);
    }
    show_notice(done.notice);
    if (!done.admissible) return refuse(texts_.messages.zero_data);
    if (done.outcome) show_outcome(*done.outcome, fit_text);
}

MultiDataWindow::Computation MultiDataWindow::computation(std::string_view typed, std::size_t n, const WorkWatch& watch,
                                                          BoxTextLoader* fit_loader) const {
    const SeriesRules& rules = texts_.form.series_rules;
    Computation done;
    try {
        // Fresh storage before each reading, where the rules make it.
        if (rules.storage_at_every_reading && n > 0) done.x.assign(n + 1, 0.0);
        else done.x = series_.x;
    } catch (const std::bad_alloc&) {
        done.storage_failed = true;
        n = 0;
    }
    const Series& x = done.storage_failed ? series_.x : done.x;
    // Without a reading n is 0 here, and no line is noticed. A copy of the series is read
    // over in place.
    ReadingNotice notice;
    if (!done.storage_failed && !(rules.storage_at_every_reading && n == 0)) {
        const std::span<const double> held = rules.storage_at_every_reading ? std::span<const double>() : series_.x;
        notice = read_series_lines_noticed(typed, n, done.x, rules.stop_at_zero, held);
    }
    done.notice = notice_text(notice, NoticeUnit::line);
    done.admissible = admissible_(x, n);
    if (done.admissible && n > 0 && !watch.stopped()) done.outcome = fit_model(x, n, watch, fit_loader);
    return done;
}

void MultiDataWindow::show_outcome(ModelOutcome& outcome, BoxTextLoader* fit_loader) {
    if (outcome.written) {
        show_parameters(outcome.written->a, outcome.written->b);
        parameters_ = outcome.kept;
    }
    if (!outcome.refusal.empty()) return refuse(outcome.refusal);
    if (outcome.fit) show_fit(*outcome.fit, fit_loader);
    set_caption(response_label_, outcome.response);
    if (outcome.first_forecast) first_forecast_ = *outcome.first_forecast;
    if (outcome.focus_forecast) set_focus(forecast_button_);
}

void MultiDataWindow::show_parameters(double a, double b) {
    parameters_shown_ = {a, b};
    a_box_->set_box_text(number_text(round6(a)));
    b_box_->set_box_text(number_text(round6(b)));
}

MultiDataWindow::ShownFit MultiDataWindow::shown_fit(const Series& x, std::size_t n, Parameters written, Series simulated,
                                                     Series residual, Series relative_error, double mean_relative_error,
                                                     const WorkWatch& watch, BoxTextLoader* fit_loader,
                                                     std::optional<double> gm11_a) const {
    ShownFit fit;
    const double shown_mean = round6(mean_relative_error);
    const auto rows = [&] {
        if (texts_.form.fit_shown == MultiDataTexts::FitShown::text_box) {
            // Text3's editor takes the rows piece by piece while later ones are still being
            // built: only a swap is left for the window. Where it found no memory, the
            // window sets the text.
            const bool loaded = fit_loader && fit_rows_in_pieces(simulated, residual, relative_error, n, fit_loader->piece_taker(watch)) &&
                                fit_loader->loaded();
            if (!loaded && !watch.stopped()) fit.text = fit_rows_text(simulated, residual, relative_error, n);
        } else {
            fit.rows = fit_rows(simulated, residual, relative_error, n);
        }
    };
    // The rows show simulated and residual as they stand.
    const FitToCheck shown = {x, simulated, residual, n, shown_mean};
    // The rows, the checks, the copy of the series kept for the exports and the chart's points
    // read the fit apart: side by side when it is long. The copy is made on this thread, whose
    // memory the window's other results come from; the rows, the longest, beside.
    Series shown_x;
    const auto checks = [&] {
        try {
            fit.checks = checks_text(model_checks(shown, gm11_a.has_value(), gm11_a));
        } catch (const std::bad_alloc&) {
            fit.checks.clear();  // the fit stands; its checks found no memory
        }
    };
    const auto series_and_chart = [&] {
        shown_x = x;
        try {
            for (const ChartLine& line : prediction_lines(x, n, simulated, 2, n)) {
                fit.chart.push_back(chart_points(line.values, line.first_x, chart_columns_));
            }
        } catch (const std::bad_alloc&) {
            fit.chart.clear();  // the window makes them
        }
    };
    side_by_side(n >= parts_apart, series_and_chart, [&] { side_by_side(n >= parts_apart, rows, checks); });
    fit.shown = PredictionShown{std::move(shown_x), std::move(simulated), std::move(residual), std::move(relative_error), n,
                                {{"a", round6(written.a)}, {"b", round6(written.b)}}, shown_mean, {}, {}, 0, 0};
    return fit;
}

void MultiDataWindow::show_fit(ShownFit& fit, BoxTextLoader* fit_loader) {
    const std::size_t n = series_.n;
    if (fit_loader) fit_loader->take_or_set(fit.text);
    else if (fit_text_) fit_text_->set_box_text(fit.text);
    if (fit_list_) fit_list_->set_rows(std::move(fit.rows));
    set_caption(mean_error_label_, number_text(fit.shown.mean_relative_error));
    checks_box_->set_box_text(fit.checks);
    shown_ = std::move(fit.shown);
    chart_->set_lines(prediction_lines(series_.x, n, shown_->simulated, 2, n), std::move(fit.chart), chart_columns_);
}

void MultiDataWindow::forecast() {
    if (a_box_->box_text().empty() || !parameters_ || series_.n == 0) return refuse(texts_.messages.model_first);
    const std::size_t n = series_.n;
    const std::optional<std::size_t> asked = ask_forecast_steps(dialogs(), static_cast<double>(n));
    if (!asked) return;
    const std::size_t N = n + *asked;
    if (const auto refusal = memory_refusal(*asked, forecast_bytes_per_step, MemoryItems::steps, n * forecast_bytes_per_datum)) {
        return dialogs().show_message(*refusal);
    }
    try {
        // The values and their rows are made off the window; the boxes change only after.
        Forecast outcome;
        RowList rows;
        WorkWatch watch;
        const bool finished = run_with_progress(form(), watch, [&] {
            outcome = forecast_values(n, N);
            if (outcome.values) rows = forecast_rows(*outcome.values, n + 1, N);
        });
        if (!finished) return;  // cancelled: every box stays as it was
        if (!outcome.values) {
            if (outcome.refusal) refuse(outcome.refusal);
            return;
        }
        const std::optional<Series>& values = outcome.values;
        first_forecast_ = (*values)[n + 1];
        forecast_list_->set_rows(std::move(rows));
        if (shown_) {
            shown_->forecasts = *values;
            shown_->first_forecast = n + 1;
            shown_->last_forecast = N;
        }
        chart_->set_line(chart_line(chart_name::forecast, LineKind::forecast, *values, n + 1, N));
    } catch (const std::bad_alloc&) {
        return dialogs().show_message(step_problem_message(CountProblem::too_large));
    }
    set_focus(metabolism_button_);
}

void MultiDataWindow::show_shifted_series() {
    series_box_->set_box_text(series_lines_text(series_.x, series_.n));
    clear_results();
    set_focus(compute_button_);
}

void MultiDataWindow::metabolism() {
    series_box_->set_box_text("");
    if (series_.n == 0) return refuse(texts_.messages.model_first);
    if (!metabolism_refusing_zero(series_.x, series_.n, first_forecast_)) return refuse(texts_.messages.zero_data);
    show_shifted_series();
}

void MultiDataWindow::clear_results() {
    shown_.reset();
    show_notice("");
    chart_->clear_chart();
    if (fit_text_) fit_text_->set_box_text("");
    if (fit_list_) fit_list_->clear_rows();
    forecast_list_->clear_rows();
    a_box_->set_box_text("");
    b_box_->set_box_text("");
    set_caption(mean_error_label_, "");
    set_caption(response_label_, "");
    checks_box_->set_box_text("");
}

void MultiDataWindow::reset() {
    clear_results();
    series_box_->set_box_text("");
    series_.n = 0;
    series_.offered_count.clear();
    count_prompt(CountPromptCall::reset_or_reader);
}

DataBoxes MultiDataWindow::data_boxes() {
    const auto& minimum = texts_.form.series_rules.minimum;
    return {DataBoxes::Fill::series, {series_box_}, minimum ? static_cast<std::size_t>(minimum->value) : 1};
}

// The count comes again from the count question, offering the file's.
void MultiDataWindow::data_imported(const ImportedSize& size) {
    series_.n = 0;
    series_.offered_count = std::to_string(size.rows);
    show_notice("");
}

std::optional<ModelEquation> MultiDataWindow::model_equation() {
    if (!shown_) return std::nullopt;
    return prediction_equation(model_.equation, shown_->parameters, caption_of(response_label_));
}

// Off the window with progress: a million rows take a while.
std::vector<Table> MultiDataWindow::result_tables() {
    if (!shown_) return {};
    shown_->response = caption_of(response_label_);  // some models write it after the fit
    return tables_off_window(form(), dialogs(), prediction_table_rows(*shown_), true,
                             [this](std::optional<Table> checks, WorkWatch& watch) { return prediction_tables(*shown_, std::move(checks), &watch); });
}

std::optional<std::vector<StreamedTable>> MultiDataWindow::streamed_result_tables() {
    if (!shown_) return std::vector<StreamedTable>{};
    shown_->response = caption_of(response_label_);
    return streamed_tables_for_copy(form(), dialogs(), prediction_table_rows(*shown_),
                                    [this](std::optional<Table> checks) { return prediction_streamed_tables(*shown_, std::move(checks)); });
}

}  // namespace grey
