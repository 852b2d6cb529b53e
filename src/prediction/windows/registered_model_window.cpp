#include "prediction/windows/registered_model_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>
#include <new>

#include "prediction/model_checks.h"
#include "prediction/model_registry.h"
#include "prediction/multivariable_series.h"
#include "prediction/prediction_lines.h"
#include "prediction/result_memory.h"
#include "prediction/result_texts.h"
#include "prediction/windows/memory_refusal.h"
#include "prediction/windows/tables_off_window.h"
#include "prediction/windows/checks_box.h"
#include "prediction/windows/result_frames.h"
#include "core/columns_as_lines.h"
#include "core/display_round.h"
#include "core/number_text.h"
#include "shell/result_cells.h"
#include "core/translated.h"
#include "shell/box_text_loader.h"
#include "shell/formula_label.h"
#include "shell/work_progress.h"
#include "core/utf8.h"

namespace grey {
namespace {

// A fit of this many data makes its texts side by side.
constexpr std::size_t parts_apart = 1 << 16;

constexpr const char* context = "SeriesBlockModelWindow";

namespace text {
constexpr const char* parameters = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "模型参数");
constexpr const char* fit = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "模拟值、残差和相对误差");
constexpr const char* errors = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "平均相对误差和时间响应函数");
constexpr const char* forecasts = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "预测值");
constexpr const char* steps = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "预测步数");
constexpr const char* compute = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "建模计算");
constexpr const char* forecast = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "预测");
constexpr const char* reset = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "重置");
constexpr const char* response = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "时间响应函数");
// The label and the equation, as one text so that a language can put a separator between them.
constexpr const char* response_shown = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "时间响应函数%1");
constexpr const char* not_a_number = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "第%1行第%2列的“%3”不是数字，请改正后再计算。");
constexpr const char* empty_field = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "第%1行第%2列缺少数值，请改正后再计算。");
constexpr const char* field_too_large =
    QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "第%1行第%2列的“%3”超出数值范围，请改正后再计算。");
constexpr const char* no_data = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "请在数据框中输入数据。");
constexpr const char* one_series =
    QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "该模型只用一个序列：请输入一行数据，或每行一个数据。");
constexpr const char* bad_steps = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "预测步数须为1到1000000之间的整数，请重新输入。");
constexpr const char* out_of_memory = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "数据太多，内存不足，未能计算。");
constexpr const char* too_few_data = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "数据太少，不能建模。");
constexpr const char* no_factor = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "请在特征序列下面每行输入一个因素序列。");
constexpr const char* factor_too_short = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "因素序列的数据少于特征序列。");
constexpr const char* non_positive = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "序列中有0或负数，该模型只能处理正数据。");
constexpr const char* ill_conditioned = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "方程组奇异或严重病态，不能应用该模型！");
constexpr const char* zero_parameter = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "a=0，不能应用该模型！");
constexpr const char* gamma_one = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "γ=1时模型退化，请输入不等于1的γ。");
constexpr const char* beyond_range = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "计算结果超出数值范围，不能应用该模型！");
constexpr const char* columns_read =
    QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "数据文件的每一列读作一个序列（%1个序列，每个%2个数据）。");
constexpr const char* data_table = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "数据");
constexpr const char* parameter_heading = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "参数");
constexpr const char* value_heading = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "值");
constexpr const char* mean_error = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "平均相对误差");
constexpr const char* simulated_heading = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "模拟值");
constexpr const char* residual_heading = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "残差");
constexpr const char* relative_error_heading = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "相对误差(%)");
constexpr const char* forecast_heading = QT_TRANSLATE_NOOP("SeriesBlockModelWindow", "预测值");
}  // namespace text

// The texts the windows of models with factors share.
namespace text {
constexpr const char* accumulated_note = QT_TRANSLATE_NOOP("MultivariableModelWindow", "，Xi为xi的累加序列");
constexpr const char* too_few =
    QT_TRANSLATE_NOOP("MultivariableModelWindow", "数据太少：%1个序列时特征序列至少需要%2个数据，现有%3个。");
constexpr const char* factor_short = QT_TRANSLATE_NOOP("MultivariableModelWindow", "第%1行的因素序列只有%2个数据，少于特征序列的%3个。");
constexpr const char* characteristic_not_positive =
    QT_TRANSLATE_NOOP("MultivariableModelWindow", "特征序列中有0或负数，该模型只能处理正数据。");
constexpr const char* factor_not_positive = QT_TRANSLATE_NOOP(
    "MultivariableModelWindow", "因素序列x%1（第%2行）中有0或负数，不能用GM(1,1)预测其未来值：请在该行末尾给出以后各步的值。");
constexpr const char* factor_not_forecast =
    QT_TRANSLATE_NOOP("MultivariableModelWindow", "因素序列x%1（第%2行）不能用GM(1,1)预测其未来值：请在该行末尾给出以后各步的值。");
constexpr const char* note = QT_TRANSLATE_NOOP("MultivariableModelWindow", "因素未来值：");
constexpr const char* note_given = QT_TRANSLATE_NOOP("MultivariableModelWindow", "x%1取自数据");
constexpr const char* note_forecast = QT_TRANSLATE_NOOP("MultivariableModelWindow", "x%1由GM(1,1)预测");
constexpr const char* note_both = QT_TRANSLATE_NOOP("MultivariableModelWindow", "x%1前%2步取自数据，其后由GM(1,1)预测");
constexpr const char* note_separator = QT_TRANSLATE_NOOP("MultivariableModelWindow", "；");
}  // namespace text

// The headings above the result columns, in the boxes' font (the texts of the multi-data windows).
namespace heading {
constexpr const char* fit = " k     模拟值      残差       相对误差(%)";
constexpr const char* forecasts = " k     预测值";
}  // namespace heading

QLabel* column_heading(QWidget* parent, const QString& name, const char* source, const QWidget* box) {
    QLabel* label = make_label(parent, name, translated("grey::MultiDataWindow", source));
    label->setFont(box->font());
    return label;
}

// A frame that one box fills, under a line of column headings in the box's font.
QGroupBox* headed_frame(QWidget* form, const QString& name, std::string_view caption, QWidget* box, const char* source) {
    QGroupBox* frame = make_frame(form, name, caption);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(column_heading(frame, name + "Heading", source, box));
    layout->addWidget(box);
    return frame;
}

constexpr double most_steps = 1'000'000;
// A field longer than this is cut in a message.
constexpr std::size_t most_field_characters = 20;

std::string shortened(std::string_view field) {
    std::size_t end = 0, characters = 0;
    while (end < field.size() && characters < most_field_characters) {
        end += utf8_length(static_cast<unsigned char>(field[end]));
        ++characters;
    }
    if (end >= field.size()) return std::string(field);
    return std::string(field.substr(0, end)) + "…";
}

Series rounded_for_display(const Series& values, std::size_t last) {
    Series shown(last + 1, 0.0);
    for (std::size_t k = 1; k <= last && k < values.size(); ++k) shown[k] = round6(values[k]);
    return shown;
}

}  // namespace

RegisteredModelWindow::RegisteredModelWindow(WindowContext& context, const PredictionModel& model)
    : WindowInstance(context, model.window.window), model_(model), one_series_(model.input == ModelInputKind::series) {}

void register_registered_model_windows(WindowCatalog& catalog) {
    for (const PredictionModel* model : prediction_models()) {
        if (model->window.window) catalog.add<RegisteredModelWindow>(*model);
    }
}

const ModelParameter* RegisteredModelWindow::shown_parameter() const {
    return model_.window.parameter_label && !model_.parameters.empty() ? &model_.parameters.front() : nullptr;
}

std::string RegisteredModelWindow::text(const char* source, std::initializer_list<std::string_view> arguments) const {
    // A window's own texts are in its context, a family's in the family's, the rest in the base's.
    std::string translation = translated(model_.window.window, source);
    if (translation == source && *model_.window.family) translation = translated(model_.window.family, source);
    if (translation == source) translation = translated(context, source);
    return filled(translation, arguments);
}

DataBoxes RegisteredModelWindow::data_boxes() {
    if (one_series_) return {DataBoxes::Fill::series, {series_box_}, 4};
    return {DataBoxes::Fill::rows, {series_box_}, 1};
}

void RegisteredModelWindow::data_imported(const ImportedSize& size) {
    // A file of a few long columns holds its series in columns, as spreadsheets keep them.
    if (one_series_ || size.rows <= size.columns || size.columns < 2) return;
    series_box_->set_box_text(columns_as_lines(series_box_->box_text()));
    show_notice(text(text::columns_read, {std::to_string(size.columns), std::to_string(size.rows)}));
}

// The rows of the result tables, about: what the memory is asked for.
std::size_t RegisteredModelWindow::result_rows() const {
    std::size_t data = 0;
    for (std::size_t row = 0; row < shown_block_.rows.size(); ++row) data += shown_block_.length(row);
    return std::max(data, shown_->n) + shown_->n + shown_->steps;
}

// Off the window with progress: a million rows take a while.
std::vector<Table> RegisteredModelWindow::result_tables() {
    if (!shown_) return {};
    return tables_off_window(form(), dialogs(), result_rows(), false,
                             [this](std::optional<Table> checks, WorkWatch&) { return result_tables_of(*shown_, std::move(checks)); });
}

std::optional<std::vector<StreamedTable>> RegisteredModelWindow::streamed_result_tables() {
    if (!shown_) return std::vector<StreamedTable>{};
    return streamed_tables_for_copy(form(), dialogs(), result_rows(),
                                    [this](std::optional<Table> checks) { return streamed_tables_of(*shown_, std::move(checks)); });
}

std::vector<Table> RegisteredModelWindow::result_tables_of(const ShownModel& model, std::optional<Table> checks) const {
    return made_tables(streamed_tables_of(model, std::move(checks)), nullptr);
}

std::vector<StreamedTable> RegisteredModelWindow::streamed_tables_of(const ShownModel& model, std::optional<Table> checks) const {
    const std::size_t n = model.n, last = n + model.steps;
    const auto shown = [](double value) { return plain_number_cell(round6(value)); };
    std::vector<StreamedTable> tables;

    // The data as read: k, then one column a series.
    const std::size_t series_count = one_series_ ? 1 : shown_block_.rows.size();
    const auto series = [this, &model](std::size_t i) -> const Series& { return one_series_ ? model.x : shown_block_.rows[i]; };
    Table data{text(text::data_table), {"k"}, {}};
    std::size_t longest = 0;
    for (std::size_t i = 0; i < series_count; ++i) {
        data.headers.push_back("x" + std::to_string(i + 1));
        longest = std::max(longest, series(i).size() - 1);
    }
    tables.push_back({std::move(data), longest, [series_count, series](std::size_t row, RowCells& cells) {
                          const std::size_t k = row + 1;
                          cells.whole(k);
                          for (std::size_t i = 0; i < series_count; ++i) {
                              const Series& x = series(i);
                              if (k < x.size()) cells.value(x[k]);
                              else cells.text("");
                          }
                      }});

    Table parameters{text(text::parameters), {text(text::parameter_heading), text(text::value_heading)}, {}};
    for (const auto& [name, value] : model.parameters) parameters.rows.push_back({text_cell(name), shown(value)});
    parameters.rows.push_back({text_cell(text(text::mean_error)), shown(model.fit.mean_relative_error)});
    parameters.rows.push_back({text_cell(text(text::response)), text_cell(model.response)});
    tables.push_back({std::move(parameters), 0, {}});

    Table fit{text(text::fit),
              {"k", text(text::simulated_heading), text(text::residual_heading), text(text::relative_error_heading)},
              {}};
    tables.push_back({std::move(fit), n >= 2 ? n - 1 : 0, [&model](std::size_t row, RowCells& cells) {
                          const std::size_t k = row + 2;
                          cells.whole(k);
                          cells.value(round6(model.fit.simulated[k]));
                          cells.value(round6(model.fit.residual[k]));
                          cells.value(round6(model.fit.relative_error[k]));
                      }});

    if (last > n) {
        Table forecasts{text(text::forecasts), {"k", text(text::forecast_heading)}, {}};
        tables.push_back({std::move(forecasts), last - n, [&model, n](std::size_t row, RowCells& cells) {
                              const std::size_t k = n + 1 + row;
                              cells.whole(k);
                              cells.value(round6(model.fit.simulated[k]));
                          }});
    }

    if (checks) tables.push_back({std::move(*checks), 0, {}});
    return tables;
}

void RegisteredModelWindow::create_controls(QWidget* form) {
    form->setWindowTitle(qt(text(model_.window.caption)));
    series_box_ = new MultiLineBox(form, "Text4");
    parameters_box_ = new MultiLineBox(form, "Parameters");
    parameters_box_->setReadOnly(true);
    parameters_box_->setFont(result_font());
    fit_box_ = new MultiLineBox(form, "Text3");
    fit_box_->setReadOnly(true);
    fit_box_->setFont(result_font());
    checks_box_ = make_checks_box(form);
    steps_box_ = new TextBox(form, "Text5", "1");
    mean_error_label_ = make_label(form, "Label2", "");
    response_label_ = make_formula_label(form, "Label3", "");  // a long response is shown whole
    note_label_ = make_label(form, "Label4", "");
    note_label_->setWordWrap(true);
    steps_label_ = make_label(form, "Label5", text(text::steps));
    forecasts_list_ = new ListBox(form, "List3");
    forecasts_list_->setFont(result_font());
    data_frame_ = frame_holding(form, "Frame1", text(model_.window.data_frame), series_box_);
    parameters_frame_ = frame_holding(form, "Frame2", text(text::parameters), parameters_box_);
    fit_frame_ = headed_frame(form, "Frame3", text(text::fit), fit_box_, heading::fit);
    fit_box_->setMinimumHeight(fit_box_->height_for_lines(8));
    errors_frame_ = error_frame(form, text(text::errors), mean_error_label_, response_label_);
    forecasts_frame_ = make_frame(form, "Frame5", text(text::forecasts));
    auto* forecast_layout = new QVBoxLayout(forecasts_frame_);
    forecast_layout->addWidget(column_heading(forecasts_frame_, "Frame5Heading", heading::forecasts, forecasts_list_));
    forecast_layout->addWidget(forecasts_list_);
    forecast_layout->addWidget(note_label_);
    checks_frame_ = checks_frame(form, checks_box_);
    if (model_.window.note) {
        // What the user should know when reading this model's results.
        model_note_label_ = make_label(form, "ModelNote", text(model_.window.note));
        model_note_label_->setWordWrap(true);
        static_cast<QVBoxLayout*>(checks_frame_->layout())->addWidget(model_note_label_);
    }
    compute_button_ = make_button(form, "Command1", text(text::compute));
    forecast_button_ = make_button(form, "Command3", text(text::forecast));
    reset_button_ = make_button(form, "Command4", text(text::reset));
    chart_ = new ChartPanel(form, "Chart", dialogs());
    if (shown_parameter() && shown_parameter()->searchable) curve_ = new SearchCurvePanel(form, "Curve");

    auto* inputs = new QGridLayout;
    inputs->addWidget(steps_label_, 0, 0);
    inputs->addWidget(steps_box_, 0, 1);
    std::vector<QPushButton*> buttons = {compute_button_, forecast_button_};
    if (shown_parameter()) {
        parameter_label_ = make_label(form, "Label6", text(model_.window.parameter_label));
        parameter_label_->setWordWrap(true);  // a long label must not widen the data column
        parameter_box_ = new TextBox(form, "Text6");
        inputs->addWidget(parameter_label_, 1, 0);
        inputs->addWidget(parameter_box_, 1, 1);
        if (model_.window.search_button && shown_parameter()->searchable) {
            search_button_ = make_button(form, "Command5", text(model_.window.search_button));
            buttons.push_back(search_button_);
            on_click(search_button_, [this] { run(0, true); });
        }
    }
    buttons.push_back(reset_button_);

    // The data and its inputs at the left; parameters, response and fit in the middle with
    // the forecasts beside them; the checks below both; the chart at the right.
    auto* layout = new QGridLayout(form);
    data_frame_->setMinimumWidth(220);
    parameters_box_->setMaximumHeight(120);
    layout->addWidget(data_frame_, 0, 0, 3, 1);
    layout->addLayout(inputs, 3, 0);
    layout->addWidget(parameters_frame_, 0, 1);
    layout->addWidget(errors_frame_, 1, 1);
    layout->addWidget(fit_frame_, 2, 1);
    layout->addWidget(forecasts_frame_, 0, 2, 3, 1);
    layout->addWidget(checks_frame_, 3, 1, 1, 2);
    if (curve_) {
        layout->addWidget(chart_, 0, 3, 3, 1);
        layout->addWidget(curve_, 3, 3);
    } else {
        layout->addWidget(chart_, 0, 3, 4, 1);
    }
    auto* row = new QHBoxLayout;
    for (QPushButton* button : buttons) row->addWidget(button);
    layout->addLayout(row, 4, 0, 1, 4);
    layout->setColumnStretch(1, 2);
    layout->setColumnStretch(2, 1);
    layout->setColumnStretch(3, 2);
    layout->setRowStretch(2, 1);
    form->resize(1360, 600);

    on_click(compute_button_, [this] { run(0, false); });
    on_click(forecast_button_, [this] { forecast(); });
    on_click(reset_button_, [this] { reset(); });
    enter_moves_focus(steps_box_, forecast_button_);
}

void RegisteredModelWindow::load() { clear_results(); }

bool RegisteredModelWindow::same_kept_state(const WindowInstance& twin) const {
    const auto* other = dynamic_cast<const RegisteredModelWindow*>(&twin);
    return other && &other->model_ == &model_ && other->shown_ == shown_ && other->shown_block_ == shown_block_ &&
           other->curve_of_ == curve_of_;
}

void RegisteredModelWindow::forecast() {
    if (const auto steps = read_steps()) run(*steps, false);
}

void RegisteredModelWindow::reset() {
    series_box_->set_box_text("");
    steps_box_->set_box_text("1");
    if (parameter_box_) parameter_box_->set_box_text("");
    clear_results();
    set_focus(series_box_);
}

std::optional<std::size_t> RegisteredModelWindow::read_steps() {
    const SingleNumber steps = read_single_number(steps_box_->box_text());
    if (!steps.value || *steps.value < 1 || *steps.value > most_steps || std::floor(*steps.value) != *steps.value) {
        dialogs().show_message(text(text::bad_steps));
        set_focus(steps_box_);
        return std::nullopt;
    }
    return static_cast<std::size_t>(*steps.value);
}

// True when the reading holds data; else says what is wrong with the box.
bool RegisteredModelWindow::block_read(const SeriesBlockReading& reading) {
    if (reading.error) {
        const SeriesBlockError& error = *reading.error;
        const std::string line = std::to_string(error.line), column = std::to_string(error.column);
        switch (error.problem) {
        case SeriesBlockProblem::not_a_number:
            dialogs().show_message(text(text::not_a_number, {line, column, shortened(error.field)}));
            break;
        case SeriesBlockProblem::empty_field: dialogs().show_message(text(text::empty_field, {line, column})); break;
        case SeriesBlockProblem::beyond_range:
            dialogs().show_message(text(text::field_too_large, {line, column, shortened(error.field)}));
            break;
        }
        set_focus(series_box_);
        return false;
    }
    if (reading.block.rows.empty()) {
        dialogs().show_message(text(text::no_data));
        set_focus(series_box_);
        return false;
    }
    return true;
}

// The reading, the fit and the texts of the results are made off the window, with progress
// once they take a while; Cancel leaves every box as it was.
void RegisteredModelWindow::run(std::size_t steps, bool search) {
    try {
        const std::string typed = series_box_->box_text();
        const FitRequest request{parameter_box_ ? parameter_box_->box_text() : std::string(), search};
        SeriesBlockReading reading;
        std::optional<ModelAnswer> answer;
        ShownTexts texts;
        WorkWatch watch;
        BoxTextLoader fit_loader(fit_box_);
        const bool finished = run_with_progress(form(), watch, [&] {
            reading = read_series_block(typed);
            if (reading.error || reading.block.rows.empty() || watch.stopped()) return;
            std::size_t data = 0;
            for (std::size_t row = 0; row < reading.block.rows.size(); ++row) data += reading.block.length(row);
            const auto refusal = steps > 0 ? memory_refusal(steps, block_fit_bytes_per_datum, MemoryItems::steps,
                                                            data * block_fit_bytes_per_datum)
                                           : memory_refusal(data, block_fit_bytes_per_datum, MemoryItems::data);
            if (refusal) {
                answer = ModelMessage{std::move(*refusal)};
                return;
            }
            answer = fit_model(reading.block, steps, request);
            if (const auto* model = std::get_if<ShownModel>(&*answer); model && !watch.stopped()) {
                texts = shown_texts(*model, fit_loader, watch);
            }
        });
        if (!finished || !block_read(reading) || !answer) return;
        if (auto* message = std::get_if<ModelMessage>(&*answer)) {
            if (message->about_parameter && parameter_box_) set_focus(parameter_box_);
            return dialogs().show_message(message->text);
        }
        if (const auto& shown = std::get<ShownModel>(*answer); shown.search && parameter_box_) {
            parameter_box_->set_box_text(number_text(round6(shown.search->chosen)));
        }
        show_model(std::move(std::get<ShownModel>(*answer)), texts, fit_loader, reading.block);
        shown_block_ = std::move(reading.block);
    } catch (const std::bad_alloc&) {
        clear_results();
        dialogs().show_message(text(text::out_of_memory));
    }
}

std::optional<ModelAnswer> RegisteredModelWindow::series_data(const SeriesBlock& block, ModelData& data) const {
    Series& x = data.x;
    if (block.rows.size() == 1) {
        x = block.rows[0];
    } else {
        x.assign(block.rows.size() + 1, 0.0);
        for (std::size_t row = 0; row < block.rows.size(); ++row) {
            if (block.length(row) != 1) return ModelMessage{text(text::one_series)};
            x[row + 1] = block.rows[row][1];
        }
    }
    if (data.n() < model_.least_length) {
        return ModelMessage{model_.window.too_few ? text(model_.window.too_few) : text(text::too_few_data)};
    }
    return std::nullopt;
}

std::optional<ModelAnswer> RegisteredModelWindow::factor_data(const SeriesBlock& block, ModelData& data) const {
    const std::size_t N = block.rows.size();
    const auto number = [](std::size_t value) { return std::to_string(value); };
    data.x = block.rows[0];
    for (std::size_t i = 2; i <= N; ++i) data.factors.push_back(block.rows[i - 1]);
    const std::size_t n = data.n();
    if (N < 2) return ModelMessage{refusal_message(ModelRefusal::no_factor)};
    if (n < model_.least_length_for(data)) {
        return ModelMessage{text(text::too_few, {number(N), number(model_.least_length_for(data)), number(n)})};
    }
    for (std::size_t i = 2; i <= N; ++i) {
        if (series_length(block.rows[i - 1]) < n) {
            return ModelMessage{
                text(text::factor_short, {number(block.lines[i - 1]), number(series_length(block.rows[i - 1])), number(n)})};
        }
    }
    if (model_.positive_data && !all_positive(data.x, n)) return ModelMessage{text(text::characteristic_not_positive)};
    return std::nullopt;
}

ModelAnswer RegisteredModelWindow::fit_model(const SeriesBlock& block, std::size_t steps, const FitRequest& request) const {
    ModelData data;
    if (auto refused = one_series_ ? series_data(block, data) : factor_data(block, data)) return std::move(*refused);

    ModelSettings settings;
    if (const ModelParameter* parameter = shown_parameter()) {
        const SingleNumber typed = read_single_number(request.typed_parameter);
        const bool search = parameter->searchable && (request.search || typed.empty);
        // An empty box of a parameter that is typed only leaves it at its default.
        if (!search && !(typed.empty && !parameter->searchable)) {
            if (!typed.value || !parameter_accepts(*parameter, *typed.value)) {
                return ModelMessage{text(model_.window.bad_parameter), true};
            }
            settings.given.emplace_back(parameter->name, *typed.value);
        }
    }
    const auto fitted = fit(model_, data, settings, steps);
    if (!fitted) {
        const std::size_t i = fitted.subject();
        switch (fitted.refusal()) {
        case ModelRefusal::factor_not_positive:
            return ModelMessage{text(text::factor_not_positive, {std::to_string(i), std::to_string(block.lines[i - 1])})};
        case ModelRefusal::factor_not_continued:
            return ModelMessage{text(text::factor_not_forecast, {std::to_string(i), std::to_string(block.lines[i - 1])})};
        default: return ModelMessage{refusal_message(fitted.refusal())};
        }
    }

    const ModelFit& model = *fitted;
    ShownModel shown;
    for (const NamedValue& p : model.estimate.parameters) shown.parameters.emplace_back(p.name, p.value);
    shown.details = model.estimate.details;
    shown.response = model.response;
    if (!one_series_) shown.response += text(text::accumulated_note);
    shown.x = data.x;
    shown.n = model.n;
    shown.fit = model.fit;
    shown.steps = steps;
    shown.level_ratio_check = model.checks.level_ratio;
    shown.deviation_a = model.checks.deviation_a;
    if (!one_series_) shown.forecast_note = factor_note(model.factor_values_given, steps);
    shown.search = model.estimate.search;
    return shown;
}

std::string RegisteredModelWindow::factor_note(const std::vector<std::size_t>& given, std::size_t steps) const {
    if (steps == 0) return "";
    std::string note = text(text::note);
    for (std::size_t i = 2; i < given.size(); ++i) {
        if (i > 2) note += text(text::note_separator);
        const std::string factor = std::to_string(i);
        if (given[i] == steps) note += text(text::note_given, {factor});
        else if (given[i] == 0) note += text(text::note_forecast, {factor});
        else note += text(text::note_both, {factor, std::to_string(given[i])});
    }
    return note;
}

std::string RegisteredModelWindow::refusal_message(ModelRefusal refusal) const {
    for (const auto& [own, message] : model_.window.refusals) {
        if (own == refusal) return text(message);
    }
    switch (refusal) {
    case ModelRefusal::too_few_data: return text(text::too_few_data);
    case ModelRefusal::no_factor: return text(text::no_factor);
    case ModelRefusal::factor_too_short: return text(text::factor_too_short);
    case ModelRefusal::non_positive_data: return text(text::non_positive);
    case ModelRefusal::ill_conditioned: return text(text::ill_conditioned);
    case ModelRefusal::zero_parameter: return text(text::zero_parameter);
    case ModelRefusal::gamma_one: return text(text::gamma_one);
    case ModelRefusal::bad_parameter:
        if (model_.window.bad_parameter) return text(model_.window.bad_parameter);
        break;
    case ModelRefusal::beyond_range:
    case ModelRefusal::factor_not_positive:
    case ModelRefusal::factor_not_continued:
    case ModelRefusal::too_many_data:
    case ModelRefusal::stopped:
    case ModelRefusal::equal_residuals:
    case ModelRefusal::too_many_steps: break;
    }
    if (refusal == ModelRefusal::beyond_range) return text(text::beyond_range);
    return translated("PredictionModel", refusal_reason(refusal));
}

RegisteredModelWindow::ShownTexts RegisteredModelWindow::shown_texts(const ShownModel& model, BoxTextLoader& fit_loader,
                                                                     const WorkWatch& watch) {
    const std::size_t n = model.n, last = n + model.steps;
    const FittedSeries& fit = model.fit;
    ShownTexts texts;
    for (const auto& [name, value] : model.parameters) {
        texts.parameters += name;
        texts.parameters += "=";
        texts.parameters += number_text(round6(value));
        texts.parameters += "\r\n";
    }
    texts.parameters += model.details;
    const Series simulated = rounded_for_display(fit.simulated, last);
    const Series residual = rounded_for_display(fit.residual, n);
    const Series relative_error = rounded_for_display(fit.relative_error, n);
    // fit_box_ takes the rows as they are built (only a swap is left for the window) while the
    // checks and the forecasts are made beside, when the fit is long.
    const auto rows = [&] {
        const bool loaded = fit_rows_in_pieces(simulated, residual, relative_error, n, fit_loader.piece_taker(watch)) && fit_loader.loaded();
        if (!loaded && !watch.stopped()) texts.fit = fit_rows_text(simulated, residual, relative_error, n);
    };
    const auto checks_and_forecasts = [&] {
        texts.checks = checks_text(model_checks({model.x, fit.simulated, fit.residual, n, fit.mean_relative_error},
                                                model.level_ratio_check, model.deviation_a));
        texts.forecasts = forecast_rows(simulated, n + 1, last);
    };
    side_by_side(n >= parts_apart, rows, checks_and_forecasts);
    return texts;
}

void RegisteredModelWindow::show_model(ShownModel model, ShownTexts& texts, BoxTextLoader& fit_loader, const SeriesBlock& block) {
    shown_ = std::move(model);
    const ShownModel& shown = *shown_;
    const std::size_t n = shown.n, last = n + shown.steps;
    parameters_box_->set_box_text(texts.parameters);
    set_caption(response_label_, text(text::response_shown, {shown.response}));
    if (curve_ && shown.search) {
        std::vector<ChartPoint> points;
        for (const SearchPoint& p : shown.search->points) points.push_back({p.value, p.mean_relative_error});
        const ModelParameter* parameter = model_.parameter(shown.search->parameter);
        curve_->set_curve(points, shown.search->chosen, parameter ? parameter->symbol : shown.search->parameter);
        curve_of_.emplace(block, shown.search->chosen);
    } else if (curve_) {
        const bool same_search = curve_of_ && curve_of_->first.rows == block.rows && !shown.parameters.empty() &&
                                 shown.parameters.back().second == curve_of_->second;
        if (!same_search) {
            curve_->clear_curve();
            curve_of_.reset();
        }
    }
    fit_loader.take_or_set(texts.fit);
    set_caption(mean_error_label_, number_text(round6(shown.fit.mean_relative_error)));
    checks_box_->set_box_text(texts.checks);
    forecasts_list_->set_rows(std::move(texts.forecasts));
    set_caption(note_label_, shown.forecast_note);
    chart_->set_lines(prediction_lines(shown.x, n, shown.fit.simulated, 2, last));
    set_focus(shown.steps > 0 ? static_cast<QWidget*>(steps_box_) : forecast_button_);
}

void RegisteredModelWindow::clear_results() {
    shown_.reset();
    shown_block_ = {};
    parameters_box_->set_box_text("");
    set_caption(response_label_, "");
    fit_box_->set_box_text("");
    set_caption(mean_error_label_, "");
    checks_box_->set_box_text("");
    forecasts_list_->clear_rows();
    set_caption(note_label_, "");
    chart_->clear_chart();
    if (curve_) curve_->clear_curve();
    curve_of_.reset();
}

}  // namespace grey
