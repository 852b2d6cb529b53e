#include "prediction/windows/m_compare_window.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>
#include <chrono>
#include <cmath>
#include <new>

#include "core/display_round.h"
#include "core/number_text.h"
#include "core/series_block_reader.h"
#include "core/translated.h"
#include "core/utf8.h"
#include "prediction/model_comparison_texts.h"
#include "prediction/result_texts.h"
#include "prediction/windows/result_frames.h"
#include "shell/result_cells.h"
#include "shell/work_progress.h"

namespace grey {
namespace {

constexpr const char* context = "m_compare";

namespace text {
constexpr const char* caption = QT_TRANSLATE_NOOP("m_compare", "模型比较");
constexpr const char* series_frame = QT_TRANSLATE_NOOP("m_compare", "序列");
constexpr const char* series_hint = QT_TRANSLATE_NOOP("m_compare", "每行一个数据，或以逗号、空格分隔");
constexpr const char* factors_frame = QT_TRANSLATE_NOOP("m_compare", "因素序列（可选）");
constexpr const char* factors_hint = QT_TRANSLATE_NOOP("m_compare", "每行一个因素序列，与序列等长");
constexpr const char* holdout = QT_TRANSLATE_NOOP("m_compare", "留出点数h");
constexpr const char* rolling = QT_TRANSLATE_NOOP("m_compare", "滚动起点数k");
constexpr const char* horizon = QT_TRANSLATE_NOOP("m_compare", "预测步数H");
constexpr const char* empty_means_default = QT_TRANSLATE_NOOP("m_compare", "空白时取默认值");
constexpr const char* run = QT_TRANSLATE_NOOP("m_compare", "比较");
constexpr const char* shift = QT_TRANSLATE_NOOP("m_compare", "平移后比较");
constexpr const char* table_frame = QT_TRANSLATE_NOOP("m_compare", "各模型的比较");
constexpr const char* level_ratio_frame = QT_TRANSLATE_NOOP("m_compare", "级比检验");
constexpr const char* forecasts_frame = QT_TRANSLATE_NOOP("m_compare", "所选模型的预测值");
constexpr const char* series_name = QT_TRANSLATE_NOOP("m_compare", "序列");
constexpr const char* factors_name = QT_TRANSLATE_NOOP("m_compare", "因素序列");
constexpr const char* not_a_number = QT_TRANSLATE_NOOP("m_compare", "%1第%2行第%3列的“%4”不是数字，请改正后再比较。");
constexpr const char* empty_field = QT_TRANSLATE_NOOP("m_compare", "%1第%2行第%3列缺少数值，请改正后再比较。");
constexpr const char* beyond_range = QT_TRANSLATE_NOOP("m_compare", "%1第%2行第%3列的“%4”超出数值范围，请改正后再比较。");
constexpr const char* no_data = QT_TRANSLATE_NOOP("m_compare", "请在序列框中输入数据。");
constexpr const char* one_series = QT_TRANSLATE_NOOP("m_compare", "序列框只放一个序列：请输入一行数据，或每行一个数据。");
constexpr const char* compare_first = QT_TRANSLATE_NOOP("m_compare", "请先按“比较”。");
constexpr const char* ratios_pass = QT_TRANSLATE_NOOP("m_compare", "级比检验已通过，无需平移。");
constexpr const char* no_shift = QT_TRANSLATE_NOOP("m_compare", "没有有限的平移量能使级比检验通过。");
constexpr const char* out_of_memory = QT_TRANSLATE_NOOP("m_compare", "数据太多，内存不足，未能比较。");
constexpr const char* progress = QT_TRANSLATE_NOOP("m_compare", "正在比较各模型……");
constexpr const char* forecast_line = QT_TRANSLATE_NOOP("m_compare", "%1预测");
constexpr const char* data_table = QT_TRANSLATE_NOOP("m_compare", "数据");
constexpr const char* comparison_table = QT_TRANSLATE_NOOP("m_compare", "模型比较");
constexpr const char* recommendation_table = QT_TRANSLATE_NOOP("m_compare", "推荐");
constexpr const char* forecasts_table = QT_TRANSLATE_NOOP("m_compare", "预测值");
constexpr const char* forecast_heading = QT_TRANSLATE_NOOP("m_compare", "预测值");
constexpr const char* chart_models_tip = QT_TRANSLATE_NOOP("m_compare", "图中显示的模型：勾选以显示或隐藏其拟合线");
constexpr const char* bounds_example = QT_TRANSLATE_NOOP("ModelComparison", "级比区间：(%1,%2)");
constexpr const char* holdout_mark = QT_TRANSLATE_NOOP("m_compare", "留出%1点");
}  // namespace text

// A comparison still running after this shows its progress, with Cancel.
constexpr std::chrono::milliseconds progress_after{500};
// The models charted at first: the first three by rank.
constexpr std::size_t charted_at_first = 3;
// The columns of the parameters and the note: elided beyond a width, the whole as tool tip.
constexpr int parameters_column = 2, note_column = 10;

// Each model's colour in the chart and beside its name in the check list, by its row;
// distinct from the data's black and from each other.
QColor model_colour(std::size_t row) {
    static const QColor colours[] = {QColor(0xd6, 0x27, 0x28), QColor(0x1f, 0x77, 0xb4), QColor(0x2c, 0xa0, 0x2c), QColor(0xff, 0x7f, 0x0e),
                                     QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b), QColor(0xe3, 0x77, 0xc2), QColor(0x17, 0xbe, 0xcf),
                                     QColor(0xbc, 0xbd, 0x22), QColor(0x7f, 0x7f, 0x7f), QColor(0x39, 0x3b, 0x79), QColor(0xad, 0x49, 0x4a)};
    return colours[row % std::size(colours)];
}
const QColor data_colour(Qt::black);

QIcon colour_swatch(const QColor& colour) {
    QPixmap swatch(12, 12);
    swatch.fill(colour);
    return QIcon(swatch);
}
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

// A count box: empty is none (the default), a whole number ≥ 0 its value, else refused.
struct CountBox {
    bool valid = true;
    std::optional<std::size_t> value;
};
CountBox read_count(const std::string& typed) {
    const SingleNumber number = read_single_number(typed);
    if (number.empty) return {};
    if (!number.value || *number.value < 0 || std::floor(*number.value) != *number.value || *number.value > 1e15) return {false, {}};
    return {true, static_cast<std::size_t>(*number.value)};
}

}  // namespace

MCompareWindow::MCompareWindow(WindowContext& context) : WindowInstance(context, "m_compare") {}

std::string MCompareWindow::text(const char* source, std::initializer_list<std::string_view> arguments) const {
    return filled(translated(context, source), arguments);
}

DataBoxes MCompareWindow::data_boxes() { return {DataBoxes::Fill::series, {SeriesBox}, least_compared_data}; }

void MCompareWindow::create_controls(QWidget* form) {
    form->setWindowTitle(qt(text(text::caption)));
    SeriesBox = new MultiLineBox(form, "Series");
    SeriesBox->set_spreadsheet_paste(MultiLineBox::SpreadsheetPaste::one_series);
    Factors = new MultiLineBox(form, "Factors");
    Factors->set_spreadsheet_paste(MultiLineBox::SpreadsheetPaste::matrix);
    Holdout = new TextBox(form, "Holdout");
    Rolling = new TextBox(form, "Rolling");
    Horizon = new TextBox(form, "Horizon");
    for (TextBox* box : {Holdout, Rolling, Horizon}) box->setPlaceholderText(qt(text(text::empty_means_default)));
    HoldoutLabel = make_label(form, "HoldoutLabel", text(text::holdout));
    RollingLabel = make_label(form, "RollingLabel", text(text::rolling));
    HorizonLabel = make_label(form, "HorizonLabel", text(text::horizon));
    Run = make_button(form, "Run", text(text::run));
    Shift = make_button(form, "Shift", text(text::shift));
    Shift->setCheckable(true);
    ModelTable = new ComparisonTable(form, "Table", "TableHeader");
    ModelTable->list()->setFont(result_font());
    ModelTable->set_headings(comparison_headings());
    ModelTable->set_elided_columns({parameters_column, note_column});
    Recommendation = make_label(form, "Recommendation", "");
    Recommendation->setWordWrap(true);
    LevelRatio = new MultiLineBox(form, "LevelRatio");
    LevelRatio->setReadOnly(true);
    LevelRatio->setFont(result_font());
    Forecasts = new ListBox(form, "Forecasts");
    Forecasts->setFont(result_font());
    ChartModels = new QListWidget(form);
    ChartModels->setObjectName("ChartModels");
    ChartModels->setToolTip(qt(text(text::chart_models_tip)));
    Chart = new ChartPanel(form, "Chart", dialogs());
    // Several fits share the chart: one model's residuals beside it would be a guess at which.
    Chart->set_residual_plot(false);

    // A frame with a short title and its hint wrapped above the box, to keep the column narrow.
    const auto hinted_frame = [&](const char* name, const char* title, const char* hint, QWidget* box) {
        QGroupBox* frame = make_frame(form, name, text(title));
        auto* frame_layout = new QVBoxLayout(frame);
        QLabel* label = make_label(frame, QString(name) + "Hint", text(hint));
        label->setWordWrap(true);
        frame_layout->addWidget(label);
        frame_layout->addWidget(box, 1);
        return frame;
    };
    SeriesFrame = hinted_frame("SeriesFrame", text::series_frame, text::series_hint, SeriesBox);
    FactorsFrame = hinted_frame("FactorsFrame", text::factors_frame, text::factors_hint, Factors);
    TableFrame = make_frame(form, "TableFrame", text(text::table_frame));
    auto* table_layout = new QVBoxLayout(TableFrame);
    table_layout->addWidget(ModelTable, 1);
    table_layout->addWidget(Recommendation);
    LevelRatioFrame = frame_holding(form, "LevelRatioFrame", text(text::level_ratio_frame), LevelRatio);
    ForecastsFrame = frame_holding(form, "ForecastsFrame", text(text::forecasts_frame), Forecasts);

    auto* inputs = new QGridLayout;
    inputs->addWidget(HoldoutLabel, 0, 0);
    inputs->addWidget(Holdout, 0, 1);
    inputs->addWidget(RollingLabel, 1, 0);
    inputs->addWidget(Rolling, 1, 1);
    inputs->addWidget(HorizonLabel, 2, 0);
    inputs->addWidget(Horizon, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Run);
    buttons->addWidget(Shift);
    inputs->addLayout(buttons, 3, 0, 1, 2);

    // The data and the options in a narrow column at the left; at the right the table with
    // the recommendation above, and the chart, its models with the forecasts and the level
    // ratios below, so that the table has the window's width for its columns.
    auto* data_column = new QVBoxLayout;
    data_column->addWidget(SeriesFrame, 3);
    data_column->addWidget(FactorsFrame, 2);
    data_column->addLayout(inputs);
    auto* chart_column = new QVBoxLayout;
    chart_column->addWidget(ChartModels, 3);
    chart_column->addWidget(ForecastsFrame, 2);
    auto* lower = new QHBoxLayout;
    lower->addWidget(Chart, 4);
    lower->addLayout(chart_column, 1);
    lower->addWidget(LevelRatioFrame, 1);
    auto* results = new QVBoxLayout;
    results->addWidget(TableFrame, 1);
    results->addLayout(lower, 1);
    auto* layout = new QHBoxLayout(form);
    layout->addLayout(data_column, 0);
    layout->addLayout(results, 1);
    for (QWidget* narrow : {static_cast<QWidget*>(SeriesFrame), static_cast<QWidget*>(FactorsFrame)}) narrow->setMaximumWidth(210);
    for (TextBox* box : {Holdout, Rolling, Horizon}) box->setMaximumWidth(120);
    // The level ratios' widest line is the bounds line: room for it whole.
    LevelRatioFrame->setMinimumWidth(QFontMetrics(LevelRatio->font()).horizontalAdvance(qt(filled(translated("ModelComparison", text::bounds_example), {"0.000000", "0.000000"}))) + 40);
    // As large as the screen has room for, up to 1400 × 760.
    QSize size(1400, 760);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
    form->resize(size);

    on_click(Run, [this] { run(); });
    on_click(Shift, [this] { shift(); });
    ChosenModel = new QLineEdit(form);
    ChosenModel->setObjectName("ChosenModel");
    ChosenModel->hide();
    const auto choose_model = journaled("ChooseModel", [this] { show_chosen_model(); });
    ModelTable->on_selected([this, choose_model](int row) {
        if (!shown_ || row < 0 || static_cast<std::size_t>(row) >= shown_->rows.size()) return;
        ChosenModel->setText(qt(shown_->rows[static_cast<std::size_t>(row)].model->id));
        choose_model();
    });
    connect(ChartModels, &QListWidget::itemChanged, form, [this](QListWidgetItem* item) {
        const int row = ChartModels->row(item);
        if (row < 0 || static_cast<std::size_t>(row) >= charted_.size()) return;
        charted_[static_cast<std::size_t>(row)] = item->checkState() == Qt::Checked;
        show_chart();
    });
    enter_moves_focus(Holdout, Rolling);
    enter_moves_focus(Rolling, Horizon);
    enter_moves_focus(Horizon, Run);
}

// The controls come back empty: the results of boxes no longer shown are not kept.
void MCompareWindow::load() {
    shown_.reset();
    unshifted_.reset();
    clear_results();
}

void MCompareWindow::run() {
    // The boxes, read strictly: a field that is no number is named by line and column.
    const auto read_block = [this](const MultiLineBox* box, const char* name) -> std::optional<SeriesBlock> {
        SeriesBlockReading reading = read_series_block(box->box_text());
        if (!reading.error) return std::move(reading.block);
        const SeriesBlockError& error = *reading.error;
        const std::string line = std::to_string(error.line), column = std::to_string(error.column);
        const char* message = error.problem == SeriesBlockProblem::not_a_number ? text::not_a_number
                              : error.problem == SeriesBlockProblem::empty_field ? text::empty_field
                                                                                 : text::beyond_range;
        dialogs().show_message(text(message, {text(name), line, column, shortened(error.field)}));
        set_focus(const_cast<MultiLineBox*>(box));
        return std::nullopt;
    };
    try {
        const auto series_block = read_block(SeriesBox, text::series_name);
        if (!series_block) return;
        const auto factor_block = read_block(Factors, text::factors_name);
        if (!factor_block) return;
        ModelData data;
        const SeriesBlock& block = *series_block;
        if (block.rows.empty()) {
            dialogs().show_message(text(text::no_data));
            return set_focus(SeriesBox);
        }
        if (block.rows.size() == 1) {
            data.x = block.rows[0];
        } else {
            data.x.assign(block.rows.size() + 1, 0.0);
            for (std::size_t row = 0; row < block.rows.size(); ++row) {
                if (block.length(row) != 1) {
                    dialogs().show_message(text(text::one_series));
                    return set_focus(SeriesBox);
                }
                data.x[row + 1] = block.rows[row][1];
            }
        }
        data.factors = factor_block->rows;
        const std::size_t n = data.n();
        if (n < least_compared_data) {
            dialogs().show_message(comparison_refusal_text({ComparisonRefusal::too_few_data}));
            return set_focus(SeriesBox);
        }
        ComparisonOptions options;
        const struct {
            TextBox* box;
            std::optional<std::size_t>* value;
            ComparisonInputError refused;
        } counts[] = {
            {Holdout, &options.holdout, {ComparisonRefusal::holdout_out_of_range, 0, 0, n - least_compared_data}},
            {Rolling, &options.rolling, {ComparisonRefusal::rolling_out_of_range, 0, 0, n - least_compared_data}},
            {Horizon, &options.horizon, {ComparisonRefusal::horizon_out_of_range, 0, 1, most_horizon}},
        };
        for (const auto& count : counts) {
            const CountBox read = read_count(count.box->box_text());
            const std::size_t least = count.refused.least, most = count.refused.most;
            if (!read.valid || (read.value && (*read.value < least || *read.value > most))) {
                dialogs().show_message(comparison_refusal_text(count.refused));
                return set_focus(count.box);
            }
            *count.value = read.value;
        }
        auto comparison = compared(data, options);
        if (!comparison) return;
        data_ = std::move(data);
        options_ = options;
        unshifted_.reset();
        show_comparison(std::move(*comparison));
    } catch (const std::bad_alloc&) {
        dialogs().show_message(text(text::out_of_memory));
    }
}

std::optional<ModelComparison> MCompareWindow::compared(const ModelData& data, const ComparisonOptions& options) {
    WorkWatch watch;
    std::optional<ComparisonOutcome> outcome;
    const bool finished = run_with_progress(
        form(), watch, comparison_work(data, options), [&] { outcome = compare_models(data, options, watch); }, qt(text(text::progress)),
        progress_after);
    if (!finished || !outcome) return std::nullopt;
    if (const auto* error = std::get_if<ComparisonInputError>(&*outcome)) {
        if (error->refusal == ComparisonRefusal::stopped) return std::nullopt;
        dialogs().show_message(comparison_refusal_text(*error, options.models));
        if (error->refusal == ComparisonRefusal::factor_length) set_focus(Factors);
        return std::nullopt;
    }
    return std::get<ModelComparison>(std::move(*outcome));
}

void MCompareWindow::shift() {
    Shift->setChecked(unshifted_.has_value());
    if (!shown_) {
        dialogs().show_message(text(text::compare_first));
        return set_focus(Run);
    }
    try {
        if (unshifted_) {
            ModelComparison back = std::move(*unshifted_);
            unshifted_.reset();
            show_comparison(std::move(back));
            return;
        }
        const LevelRatios& ratios = shown_->level_ratios;
        if (ratios.check.passes) return dialogs().show_message(text(text::ratios_pass));
        if (!ratios.shift) return dialogs().show_message(text(text::no_shift));
        ComparisonOptions options = options_;
        options.shift = *ratios.shift;
        auto comparison = compared(data_, options);
        if (!comparison) return;
        unshifted_ = std::move(*shown_);
        show_comparison(std::move(*comparison));
    } catch (const std::bad_alloc&) {
        dialogs().show_message(text(text::out_of_memory));
    }
}

void MCompareWindow::show_comparison(ModelComparison comparison) {
    shown_ = std::move(comparison);
    const ModelComparison& shown = *shown_;
    std::vector<std::vector<std::string>> rows;
    for (const ComparedModel& row : shown.rows) rows.push_back(comparison_row_fields(shown, row));
    ModelTable->set_rows(std::move(rows));
    LevelRatio->set_box_text(level_ratio_text(shown));
    charted_.assign(shown.rows.size(), false);
    {
        const QSignalBlocker quiet(ChartModels);
        ChartModels->clear();
        for (std::size_t i = 0; i < shown.rows.size(); ++i) {
            const ComparedModel& row = shown.rows[i];
            const QString name = qt(translated("PredictionModel", row.model->name));
            auto* item = new QListWidgetItem(name, ChartModels);
            item->setToolTip(name);
            if (row.scored()) {
                item->setIcon(colour_swatch(model_colour(i)));
                charted_[i] = i < charted_at_first;
                item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
                item->setCheckState(charted_[i] ? Qt::Checked : Qt::Unchecked);
            } else {
                item->setFlags(Qt::NoItemFlags);
            }
        }
    }
    Shift->setChecked(shown.shift != 0);
    show_model(0, false);
}

void MCompareWindow::show_chosen_model() {
    if (!shown_) return;
    const std::string id = utf8(ChosenModel->text());
    for (std::size_t index = 0; index < shown_->rows.size(); ++index) {
        if (shown_->rows[index].model && id == shown_->rows[index].model->id) return show_model(index, true);
    }
}

void MCompareWindow::show_model(std::size_t index, bool chosen) {
    const ModelComparison& shown = *shown_;
    model_shown_ = index;
    std::string label = comparison_values_text(shown) + "\r\n";
    label += chosen ? chosen_model_text(shown, index) : recommendation_text(shown);
    for (std::size_t at = label.find("\r\n"); at != std::string::npos; at = label.find("\r\n", at)) label.erase(at, 1);
    set_caption(Recommendation, label);
    const ComparedModel& row = shown.rows.empty() ? ComparedModel{} : shown.rows[index];
    // The chosen model's fit is charted with its forecasts.
    if (chosen && row.scored() && index < charted_.size() && !charted_[index]) {
        charted_[index] = true;
        const QSignalBlocker quiet(ChartModels);
        if (QListWidgetItem* item = ChartModels->item(static_cast<int>(index))) item->setCheckState(Qt::Checked);
    }
    if (!shown.rows.empty() && row.scored()) {
        Series values(shown.n + shown.H + 1, 0.0);
        for (std::size_t j = 1; j <= shown.H; ++j) values[shown.n + j] = round6(row.forecasts[j]);
        Forecasts->set_rows(forecast_rows(values, shown.n + 1, shown.n + shown.H));
    } else {
        Forecasts->clear_rows();
    }
    show_chart();
}

void MCompareWindow::show_chart() {
    if (!shown_) return Chart->clear_chart();
    const ModelComparison& shown = *shown_;
    const std::size_t n = shown.n;
    const std::string data_name = translated("Charts", chart_name::actual);
    std::vector<ChartLine> lines = {chart_line(data_name, LineKind::actual, data_.x, 1, n)};
    std::vector<std::pair<std::string, QColor>> colours = {{data_name, data_colour}};
    for (std::size_t i = 0; i < shown.rows.size(); ++i) {
        if (!charted_[i] || !shown.rows[i].scored()) continue;
        const std::string name = translated("PredictionModel", shown.rows[i].model->name);
        lines.push_back(chart_line(name, LineKind::simulated, shown.rows[i].fitted, 2, n));
        colours.emplace_back(name, model_colour(i));
    }
    Series forecasts;
    if (model_shown_ < shown.rows.size() && shown.rows[model_shown_].scored()) {
        const ComparedModel& row = shown.rows[model_shown_];
        forecasts.assign(n + shown.H + 1, 0.0);
        for (std::size_t j = 1; j <= shown.H; ++j) forecasts[n + j] = row.forecasts[j];
        const std::string name = text(text::forecast_line, {translated("PredictionModel", row.model->name)});
        lines.push_back(chart_line(name, LineKind::forecast, forecasts, n + 1, n + shown.H));
        colours.emplace_back(name, model_colour(model_shown_));
    }
    Chart->set_lines(lines);
    for (const auto& [name, colour] : colours) Chart->set_line_colour(name, colour);
    // The held-out points lie right of this line, between the last fitted and the first held-out one.
    if (shown.h > 0) {
        const double held_out_from = static_cast<double>(n - shown.h) + 0.5;
        Chart->mark_position(held_out_from, text(text::holdout_mark, {std::to_string(shown.h)}));
        Chart->shade(held_out_from, static_cast<double>(n) + 0.5);
    }
}

void MCompareWindow::clear_results() {
    ModelTable->clear_rows();
    set_caption(Recommendation, "");
    LevelRatio->set_box_text("");
    Forecasts->clear_rows();
    ChartModels->clear();
    Chart->clear_chart();
    Shift->setChecked(false);
}

std::vector<Table> MCompareWindow::result_tables() {
    if (!shown_) return {};
    const ModelComparison& shown = *shown_;
    std::vector<Table> tables;
    Table data{text(text::data_table), {"k", "x"}, {}};
    for (std::size_t i = 0; i < data_.factors.size(); ++i) data.headers.push_back("x" + std::to_string(i + 2));
    for (std::size_t k = 1; k <= shown.n; ++k) {
        std::vector<TableCell> row = {number_cell(std::to_string(k)), plain_number_cell(data_.x[k])};
        for (const auto& factor : data_.factors) row.push_back(k < factor.size() ? plain_number_cell(factor[k]) : text_cell(""));
        data.rows.push_back(std::move(row));
    }
    tables.push_back(std::move(data));

    Table compared{text(text::comparison_table), comparison_headings(), {}};
    for (const ComparedModel& row : shown.rows) {
        std::vector<TableCell> cells;
        const auto fields = comparison_row_fields(shown, row);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const bool numeric = i == 0 || (i >= 3 && i <= 8);
            cells.push_back(numeric && !fields[i].empty() ? number_cell(fields[i]) : text_cell(fields[i]));
        }
        compared.rows.push_back(std::move(cells));
    }
    tables.push_back(std::move(compared));

    tables.push_back(text_lines_table(text(text::recommendation_table),
                                      comparison_values_text(shown) + "\r\n" +
                                          (model_shown_ == 0 ? recommendation_text(shown) : chosen_model_text(shown, model_shown_))));
    if (model_shown_ < shown.rows.size() && shown.rows[model_shown_].scored()) {
        const ComparedModel& row = shown.rows[model_shown_];
        Table forecasts{text(text::forecasts_table) + " " + translated("PredictionModel", row.model->name), {"k", text(text::forecast_heading)}, {}};
        for (std::size_t j = 1; j <= shown.H; ++j) {
            forecasts.rows.push_back({number_cell(std::to_string(shown.n + j)), plain_number_cell(round6(row.forecasts[j]))});
        }
        tables.push_back(std::move(forecasts));
    }
    tables.push_back(text_lines_table(text(text::level_ratio_frame), level_ratio_text(shown)));
    return tables;
}

bool MCompareWindow::same_kept_state(const WindowInstance& twin) const {
    const auto* other = dynamic_cast<const MCompareWindow*>(&twin);
    return other && other->data_ == data_ && other->options_ == options_ && other->shown_ == shown_ &&
           other->unshifted_ == unshifted_ && other->model_shown_ == model_shown_ && other->charted_ == charted_;
}

}  // namespace grey
