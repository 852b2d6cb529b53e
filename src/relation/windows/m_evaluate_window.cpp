#include "relation/windows/m_evaluate_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <new>
#include <numeric>

#include "core/display_round.h"
#include "core/memory_budget.h"
#include "core/series_block_reader.h"
#include "core/translated.h"
#include "core/utf8.h"
#include "shell/box_text_loader.h"
#include "shell/result_cells.h"
#include <QScrollBar>

#include "shell/column_stops.h"
#include "shell/sideways_label.h"
#include "shell/tab_stop_label.h"
#include "shell/work_progress.h"

namespace grey {
namespace {

namespace text {
constexpr const char* caption = QT_TRANSLATE_NOOP("m_evaluate", "多指标综合评价");
constexpr const char* data_frame = QT_TRANSLATE_NOOP("m_evaluate", "决策矩阵（每行一个方案，每列一个指标）");
constexpr const char* data_tip = QT_TRANSLATE_NOOP(
    "m_evaluate",
    "数据以逗号、分号、制表符或空格分隔。第一行不是数字时为指标名称，每行第一项不是数字时为方案名称；"
    "两者都有时第一行以一个角上的项开头。名称中有空格或逗号时请加英文双引号。");
constexpr const char* kinds = QT_TRANSLATE_NOOP("m_evaluate", "指标类型");
constexpr const char* kinds_tip = QT_TRANSLATE_NOOP(
    "m_evaluate", "每个指标一项：+ 或 效益（越大越好），- 或 成本（越小越好），=v 或 适中v（越接近v越好）。留空时都按效益型。");
constexpr const char* weighting = QT_TRANSLATE_NOOP("m_evaluate", "权重");
constexpr const char* equal = QT_TRANSLATE_NOOP("m_evaluate", "等权");
constexpr const char* entropy = QT_TRANSLATE_NOOP("m_evaluate", "熵权");
constexpr const char* critic = QT_TRANSLATE_NOOP("m_evaluate", "CRITIC");
constexpr const char* typed = QT_TRANSLATE_NOOP("m_evaluate", "输入");
constexpr const char* typed_tip = QT_TRANSLATE_NOOP("m_evaluate", "选“输入”时使用：每个指标一个权重，不小于0，不全为0，按总和为1缩放。");
constexpr const char* rho = QT_TRANSLATE_NOOP("m_evaluate", "分辨系数ρ");
constexpr const char* run = QT_TRANSLATE_NOOP("m_evaluate", "计算");
constexpr const char* weights_frame = QT_TRANSLATE_NOOP("m_evaluate", "权重");
constexpr const char* normalised_frame = QT_TRANSLATE_NOOP("m_evaluate", "规范化矩阵");
constexpr const char* coefficients_frame = QT_TRANSLATE_NOOP("m_evaluate", "灰色关联系数（对正理想）");
constexpr const char* table_frame = QT_TRANSLATE_NOOP("m_evaluate", "评价结果");
constexpr const char* chart_frame = QT_TRANSLATE_NOOP("m_evaluate", "图中的得分");
constexpr const char* degree = QT_TRANSLATE_NOOP("m_evaluate", "灰色关联度r⁺");
constexpr const char* grey_closeness = QT_TRANSLATE_NOOP("m_evaluate", "灰色关联TOPSIS贴近度");
constexpr const char* topsis_closeness = QT_TRANSLATE_NOOP("m_evaluate", "TOPSIS贴近度");
constexpr const char* weight_set = QT_TRANSLATE_NOOP("m_evaluate", "权重");
constexpr const char* most_bars = QT_TRANSLATE_NOOP("m_evaluate", "只画出前%1个（共%2个）");
constexpr const char* read_notice = QT_TRANSLATE_NOOP("m_evaluate", "读入%1个方案、%2个指标");
constexpr const char* names_line_notice = QT_TRANSLATE_NOOP("m_evaluate", "，第一行为指标名称");
constexpr const char* names_column_notice = QT_TRANSLATE_NOOP("m_evaluate", "，每行第一项为方案名称");
constexpr const char* notice_end = QT_TRANSLATE_NOOP("m_evaluate", "。");
// Messages.
constexpr const char* no_data = QT_TRANSLATE_NOOP("m_evaluate", "请在决策矩阵框中输入数据：每行一个方案，每列一个指标。");
constexpr const char* not_a_number = QT_TRANSLATE_NOOP("m_evaluate", "第%1行第%2列的“%3”不是数字，请改正后再计算。");
constexpr const char* empty_field = QT_TRANSLATE_NOOP("m_evaluate", "第%1行第%2列缺少数值，请改正后再计算。");
constexpr const char* beyond_range = QT_TRANSLATE_NOOP("m_evaluate", "第%1行第%2列的“%3”超出数值范围，请改正后再计算。");
constexpr const char* uneven_rows = QT_TRANSLATE_NOOP(
    "m_evaluate",
    "第%1行有%2项，第%3行有%4项：每行的项数须相同。方案和指标都有名称时，第一行以一个角上的项开头。");
constexpr const char* too_few = QT_TRANSLATE_NOOP("m_evaluate", "至少需要2个方案（2行数据）才能评价，现在只有%1个。");
constexpr const char* no_criteria = QT_TRANSLATE_NOOP("m_evaluate", "第%1行只有方案名称：每个方案至少要有一个指标的数据。");
constexpr const char* unknown_kind = QT_TRANSLATE_NOOP(
    "m_evaluate", "指标类型的第%1项“%2”无法识别：请用 + 或 效益、- 或 成本、=v 或 适中v（v为目标值）。");
constexpr const char* kind_count = QT_TRANSLATE_NOOP(
    "m_evaluate", "指标类型有%1项，而决策矩阵有%2个指标：请为每个指标给出一个类型，或者留空（都按效益型）。");
constexpr const char* weight_not_a_number = QT_TRANSLATE_NOOP("m_evaluate", "输入的权重中第%1项“%2”不是数字。");
constexpr const char* negative_weight = QT_TRANSLATE_NOOP("m_evaluate", "输入的权重中第%1项“%2”为负数：权重须不小于0。");
constexpr const char* weight_count = QT_TRANSLATE_NOOP("m_evaluate", "输入的权重有%1项，而决策矩阵有%2个指标：请为每个指标输入一个权重。");
constexpr const char* all_weights_zero = QT_TRANSLATE_NOOP("m_evaluate", "输入的权重都为0：至少要有一个权重大于0。");
constexpr const char* bad_rho = QT_TRANSLATE_NOOP("m_evaluate", "分辨系数ρ须是大于0且不大于1的数，请改正后再计算。");
constexpr const char* out_of_memory = QT_TRANSLATE_NOOP("m_evaluate", "数据太多，内存不足，未能计算。");
// Exported tables.
constexpr const char* alternative_heading = QT_TRANSLATE_NOOP("m_evaluate", "方案");
constexpr const char* notes_table = QT_TRANSLATE_NOOP("m_evaluate", "说明");
// Chart axes.
constexpr const char* alternatives_axis = QT_TRANSLATE_NOOP("grey::ChartPanel", "方案");
constexpr const char* scores_axis = QT_TRANSLATE_NOOP("grey::ChartPanel", "得分");
constexpr const char* criteria_axis = QT_TRANSLATE_NOOP("grey::ChartPanel", "指标");
constexpr const char* weights_axis = QT_TRANSLATE_NOOP("grey::ChartPanel", "权重");
}  // namespace text

// A field longer than this is cut in a message.
constexpr std::size_t most_field_characters = 20;

std::string text_of(const char* source, std::initializer_list<std::string_view> arguments = {}) {
    return filled(translated(evaluation_context, source), arguments);
}

std::string shortened(std::string_view field) {
    std::size_t end = 0, characters = 0;
    while (end < field.size() && characters < most_field_characters) {
        end += utf8_length(static_cast<unsigned char>(field[end]));
        ++characters;
    }
    if (end >= field.size()) return std::string(field);
    return std::string(field.substr(0, end)) + "…";
}

std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return parts;
        start = tab + 1;
    }
}

TableCell shown_cell(double value) { return plain_number_cell(round6(value)); }

}  // namespace

MEvaluateWindow::MEvaluateWindow(WindowContext& context) : WindowInstance(context, "m_evaluate") {}

void MEvaluateWindow::create_controls(QWidget* form) {
    form->setWindowTitle(qt(text_of(text::caption)));

    DataFrame = make_frame(form, "DataFrame", text_of(text::data_frame));
    Matrix = new MultiLineBox(DataFrame, "Matrix");
    Matrix->set_spreadsheet_paste(MultiLineBox::SpreadsheetPaste::named_matrix);
    Matrix->setToolTip(qt(text_of(text::data_tip)));
    KindsLabel = make_label(DataFrame, "KindsLabel", text_of(text::kinds));
    Kinds = new TextBox(DataFrame, "Kinds");
    Kinds->setToolTip(qt(text_of(text::kinds_tip)));
    auto* data_layout = new QGridLayout(DataFrame);
    data_layout->addWidget(Matrix, 0, 0, 1, 2);
    data_layout->addWidget(KindsLabel, 1, 0);
    data_layout->addWidget(Kinds, 1, 1);

    WeightingFrame = make_frame(form, "WeightingFrame", text_of(text::weighting));
    Equal = make_option(WeightingFrame, "Equal", text_of(text::equal));
    Entropy = make_option(WeightingFrame, "Entropy", text_of(text::entropy));
    Critic = make_option(WeightingFrame, "Critic", text_of(text::critic));
    Typed = make_option(WeightingFrame, "Typed", text_of(text::typed));
    Entropy->setChecked(true);
    TypedWeights = new TextBox(WeightingFrame, "TypedWeights");
    TypedWeights->setToolTip(qt(text_of(text::typed_tip)));
    auto* weighting_layout = new QGridLayout(WeightingFrame);
    weighting_layout->addWidget(Equal, 0, 0);
    weighting_layout->addWidget(Entropy, 0, 1);
    weighting_layout->addWidget(Critic, 0, 2);
    weighting_layout->addWidget(Typed, 1, 0);
    weighting_layout->addWidget(TypedWeights, 1, 1, 1, 2);

    RhoLabel = make_label(form, "RhoLabel", text_of(text::rho));
    Rho = new TextBox(form, "Rho", "0.5");
    Run = make_button(form, "Run", text_of(text::run));

    const auto result_box = [&](const char* name) {
        auto* box = new MultiLineBox(form, name);
        box->setReadOnly(true);
        return box;
    };
    WeightsFrame = make_frame(form, "WeightsFrame", text_of(text::weights_frame));
    WeightsHeading = make_label(WeightsFrame, "WeightsHeading", "");
    Weights = result_box("Weights");
    auto* weights_layout = new QVBoxLayout(WeightsFrame);
    weights_layout->addWidget(scroll_sideways(WeightsHeading));
    weights_layout->addWidget(Weights);
    NormalisedFrame = make_frame(form, "NormalisedFrame", text_of(text::normalised_frame));
    Normalised = result_box("Normalised");
    (new QVBoxLayout(NormalisedFrame))->addWidget(Normalised);
    CoefficientsFrame = make_frame(form, "CoefficientsFrame", text_of(text::coefficients_frame));
    Coefficients = result_box("Coefficients");
    (new QVBoxLayout(CoefficientsFrame))->addWidget(Coefficients);
    TableFrame = make_frame(form, "TableFrame", text_of(text::table_frame));
    // The heading is drawn with the table's own tab stops so that it stands over its columns.
    TableHeading = new TabStopLabel(TableFrame);
    TableHeading->setObjectName("TableHeading");
    TableHeading->setTextFormat(Qt::PlainText);
    TableHeading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Table = new ListBox(TableFrame, "Table");
    auto* table_layout = new QVBoxLayout(TableFrame);
    QScrollArea* heading_scroller = scroll_sideways(TableHeading);
    table_layout->addWidget(heading_scroller);
    // The heading follows the rows when they scroll sideways.
    QObject::connect(Table->horizontalScrollBar(), &QScrollBar::valueChanged, heading_scroller->horizontalScrollBar(), &QScrollBar::setValue);
    table_layout->addWidget(Table);

    ChartFrame = make_frame(form, "ChartFrame", text_of(text::chart_frame));
    ChartDegree = make_option(ChartFrame, "ChartDegree", text_of(text::degree));
    ChartGreyTopsis = make_option(ChartFrame, "ChartGreyTopsis", text_of(text::grey_closeness));
    ChartTopsis = make_option(ChartFrame, "ChartTopsis", text_of(text::topsis_closeness));
    ChartGreyTopsis->setChecked(true);
    Chart = new ChartPanel(ChartFrame, "Chart", dialogs());
    Chart->set_bar_titles(text::alternatives_axis, text::scores_axis, nullptr);
    auto* chart_layout = new QGridLayout(ChartFrame);
    chart_layout->addWidget(ChartDegree, 0, 0);
    chart_layout->addWidget(ChartGreyTopsis, 0, 1);
    chart_layout->addWidget(ChartTopsis, 0, 2);
    chart_layout->addWidget(Chart, 1, 0, 1, 3);
    WeightsChart = new ChartPanel(form, "WeightsChart", dialogs());
    WeightsChart->set_bar_titles(text::criteria_axis, text::weights_axis, nullptr);

    // The inputs at the left; weights, normalised matrix and coefficients in the middle; the
    // table and the charts at the right.
    auto* inputs = new QHBoxLayout;
    inputs->addWidget(RhoLabel);
    inputs->addWidget(Rho);
    inputs->addStretch();
    inputs->addWidget(Run);
    auto* layout = new QGridLayout(form);
    layout->addWidget(DataFrame, 0, 0, 2, 1);
    layout->addWidget(WeightingFrame, 2, 0);
    layout->addLayout(inputs, 3, 0);
    layout->addWidget(WeightsFrame, 0, 1);
    layout->addWidget(NormalisedFrame, 1, 1);
    layout->addWidget(CoefficientsFrame, 2, 1, 2, 1);
    layout->addWidget(TableFrame, 0, 2);
    layout->addWidget(ChartFrame, 1, 2, 2, 1);
    layout->addWidget(WeightsChart, 3, 2);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 2);
    layout->setColumnStretch(2, 3);
    layout->setRowStretch(1, 1);
    form->resize(1400, 800);

    on_click(Run, [this] { run(); });
    for (QRadioButton* option : {ChartDegree, ChartGreyTopsis, ChartTopsis}) on_click(option, [this] { draw_score_chart(); });
    enter_moves_focus(Rho, Run);
}

void MEvaluateWindow::load() { clear_results(); }

void MEvaluateWindow::data_imported(const ImportedSize&) { show_notice(""); }

Weighting MEvaluateWindow::chosen_weighting() const {
    if (Equal->isChecked()) return Weighting::equal;
    if (Critic->isChecked()) return Weighting::critic;
    if (Typed->isChecked()) return Weighting::typed;
    return Weighting::entropy;
}

void MEvaluateWindow::refuse_table(const TableError& e) {
    const auto number = [](std::size_t value) { return std::to_string(value); };
    std::string message;
    switch (e.problem) {
    case TableProblem::no_data: message = text_of(text::no_data); break;
    case TableProblem::not_a_number: message = text_of(text::not_a_number, {number(e.line), number(e.column), shortened(e.field)}); break;
    case TableProblem::empty_field: message = text_of(text::empty_field, {number(e.line), number(e.column)}); break;
    case TableProblem::beyond_range: message = text_of(text::beyond_range, {number(e.line), number(e.column), shortened(e.field)}); break;
    case TableProblem::uneven_rows:
        message = text_of(text::uneven_rows, {number(e.reference_line), number(e.reference_fields), number(e.line), number(e.fields)});
        break;
    case TableProblem::too_few_alternatives: message = text_of(text::too_few, {number(e.reference_fields)}); break;
    case TableProblem::no_criteria: message = text_of(text::no_criteria, {number(e.line)}); break;
    }
    dialogs().show_message(message);
    set_focus(Matrix);
}

void MEvaluateWindow::refuse_settings(const SettingsError& e, std::size_t criteria, QWidget* box) {
    const std::string position = std::to_string(e.position), token = shortened(e.token);
    const std::string given = std::to_string(e.given), wanted = std::to_string(criteria);
    std::string message;
    switch (e.problem) {
    case SettingsProblem::unknown_kind: message = text_of(text::unknown_kind, {position, token}); break;
    case SettingsProblem::kind_count: message = text_of(text::kind_count, {given, wanted}); break;
    case SettingsProblem::weight_not_a_number: message = text_of(text::weight_not_a_number, {position, token}); break;
    case SettingsProblem::negative_weight: message = text_of(text::negative_weight, {position, token}); break;
    case SettingsProblem::weight_count: message = text_of(text::weight_count, {given, wanted}); break;
    case SettingsProblem::all_weights_zero: message = text_of(text::all_weights_zero); break;
    }
    dialogs().show_message(message);
    set_focus(box);
}

void MEvaluateWindow::run() {
    try {
        const std::string typed = Matrix->box_text(), kinds_typed = Kinds->box_text(), weights_typed = TypedWeights->box_text();
        const Weighting weighting = chosen_weighting();
        const SingleNumber rho = read_single_number(Rho->box_text());
        const bool bad_rho = !rho.value || !(*rho.value > 0 && *rho.value <= 1);

        TableReading reading;
        std::optional<SettingsError> kinds_error, weights_error;
        std::vector<Criterion> criteria;
        std::vector<double> typed_weights;
        bool too_large = false;
        std::optional<ShownEvaluation> shown;
        std::string weights, normalised, coefficients;
        RowList rows;
        // The editors of the two matrix boxes take their texts in on the worker too; the
        // window only swaps them in.
        BoxTextLoader normalised_loader(Normalised), coefficients_loader(Coefficients);
        WorkWatch watch;
        const bool finished = run_with_progress(form(), watch, [&] {
            reading = read_evaluation_table(typed);
            if (reading.error) return;
            const std::size_t n = reading.table.criteria, m = reading.table.alternatives;
            auto kinds = read_criterion_kinds(kinds_typed, n);
            if (auto* error = std::get_if<SettingsError>(&kinds)) {
                kinds_error = *error;
                return;
            }
            criteria = std::get<std::vector<Criterion>>(std::move(kinds));
            if (weighting == Weighting::typed) {
                auto read = read_typed_weights(weights_typed, n);
                if (auto* error = std::get_if<SettingsError>(&read)) {
                    weights_error = *error;
                    return;
                }
                typed_weights = std::get<std::vector<double>>(std::move(read));
            }
            if (bad_rho) return;
            // The steps' matrices and the two texts of a line per alternative.
            const std::uint64_t cells = static_cast<std::uint64_t>(m) * n;
            if (!fits_in_memory(cells * (6 * sizeof(double) + 2 * text_box_bytes(12, 1)))) {
                too_large = true;
                return;
            }
            ShownEvaluation evaluation;
            evaluation.table = std::move(reading.table);
            name_the_unnamed(evaluation.table);
            evaluation.criteria = criteria;
            evaluation.weighting = weighting;
            evaluation.result = evaluate(evaluation.table, criteria, weighting, typed_weights, *rho.value, &watch);
            if (watch.stopped()) return;
            weights = weights_text(evaluation);
            normalised = matrix_text(evaluation, evaluation.result.normalised.y);
            coefficients = matrix_text(evaluation, evaluation.result.to_best);
            if (normalised_loader.load(normalised)) std::string().swap(normalised);
            if (coefficients_loader.load(coefficients)) std::string().swap(coefficients);
            rows = table_rows(evaluation);
            shown = std::move(evaluation);
        });
        if (!finished) return;  // cancelled: every box as it was
        const std::size_t n = reading.table.criteria;
        if (reading.error) return refuse_table(*reading.error);
        if (kinds_error) return refuse_settings(*kinds_error, n, Kinds);
        if (weights_error) return refuse_settings(*weights_error, n, TypedWeights);
        if (bad_rho) {
            dialogs().show_message(text_of(text::bad_rho));
            return set_focus(Rho);
        }
        if (too_large || !shown) throw std::bad_alloc();
        normalised_loader.take_or_set(normalised);
        coefficients_loader.take_or_set(coefficients);
        show_results(std::move(*shown), weights, std::move(rows));
    } catch (const std::bad_alloc&) {
        clear_results();
        dialogs().show_message(text_of(text::out_of_memory));
    }
}

void MEvaluateWindow::show_results(ShownEvaluation shown, const std::string& weights, RowList rows) {
    shown_ = std::move(shown);
    const EvaluationTable& table = shown_->table;
    std::string notice = text_of(text::read_notice, {std::to_string(table.alternatives), std::to_string(table.criteria)});
    if (table.names_line) notice += text_of(text::names_line_notice);
    if (table.names_column) notice += text_of(text::names_column_notice);
    show_notice(notice + text_of(text::notice_end));
    set_caption(WeightsHeading, weights_heading(shown_->weighting));
    Weights->set_box_text(weights);
    set_caption(TableHeading, table_heading());
    Table->set_rows(std::move(rows));
    const QList<qreal> stops = column_stops(TableHeading->font(), TableHeading->text(), Table->font(), Table->rows());
    Table->set_tab_stops(stops);
    TableHeading->set_tab_stops(stops, Table->text_indent());
    draw_score_chart();
    draw_weights_chart();
    set_focus(Table);
}

void MEvaluateWindow::draw_score_chart() {
    if (!shown_) return Chart->clear_chart();
    const Evaluation& result = shown_->result;
    const char* name = text::grey_closeness;
    const std::vector<double>* scores = &result.grey_closeness;
    if (ChartDegree->isChecked()) name = text::degree, scores = &result.degree_best;
    if (ChartTopsis->isChecked()) name = text::topsis_closeness, scores = &result.topsis_closeness;
    std::vector<std::size_t> order(scores->size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return (*scores)[a] > (*scores)[b]; });
    ChartBars bars;
    bars.sets.push_back({text_of(name), {}, {}});
    for (std::size_t k = 0; k < order.size() && k < most_bar_groups; ++k) {
        bars.categories.push_back(shown_->table.alternative_names[order[k]]);
        bars.sets[0].values.push_back((*scores)[order[k]]);
    }
    if (order.size() > most_bar_groups) bars.note = text_of(text::most_bars, {std::to_string(most_bar_groups), std::to_string(order.size())});
    Chart->set_bars(bars);
}

void MEvaluateWindow::draw_weights_chart() {
    if (!shown_) return WeightsChart->clear_chart();
    const std::vector<double>& w = shown_->result.weights.w;
    ChartBars bars;
    bars.sets.push_back({text_of(text::weight_set), {}, {}});
    for (std::size_t j = 0; j < w.size() && j < most_bar_groups; ++j) {
        bars.categories.push_back(shown_->table.criterion_names[j]);
        bars.sets[0].values.push_back(w[j]);
    }
    if (w.size() > most_bar_groups) bars.note = text_of(text::most_bars, {std::to_string(most_bar_groups), std::to_string(w.size())});
    WeightsChart->set_bars(bars);
}

void MEvaluateWindow::clear_results() {
    shown_.reset();
    set_caption(WeightsHeading, "");
    Weights->set_box_text("");
    Normalised->set_box_text("");
    Coefficients->set_box_text("");
    set_caption(TableHeading, "");
    Table->clear_rows();
    Chart->clear_chart();
    WeightsChart->clear_chart();
}

std::vector<grey::Table> MEvaluateWindow::result_tables() {
    if (!shown_) return {};
    const ShownEvaluation& shown = *shown_;
    const EvaluationTable& table = shown.table;
    const Evaluation& result = shown.result;
    std::vector<grey::Table> tables;

    grey::Table weights{utf8(WeightsFrame->title()), split_tabs(weights_heading(shown.weighting)), {}};
    for (std::size_t j = 0; j < table.criteria; ++j) {
        std::vector<TableCell> row = {text_cell(table.criterion_names[j]), text_cell(kind_text(shown.criteria[j])), shown_cell(result.weights.w[j])};
        if (shown.weighting == Weighting::entropy) row.push_back(shown_cell(result.weights.entropy[j]));
        if (shown.weighting == Weighting::critic) {
            row.push_back(shown_cell(result.weights.deviation[j]));
            row.push_back(shown_cell(result.weights.information[j]));
        }
        weights.rows.push_back(std::move(row));
    }
    tables.push_back(std::move(weights));
    if (const std::vector<std::string> notes = weight_notes(shown); !notes.empty()) {
        grey::Table noted{text_of(text::notes_table), {text_of(text::notes_table)}, {}};
        for (const std::string& note : notes) noted.rows.push_back({text_cell(note)});
        tables.push_back(std::move(noted));
    }
    const auto matrix_table = [&](const QGroupBox* frame, const EvaluationMatrix& matrix) {
        grey::Table out{utf8(frame->title()), {text_of(text::alternative_heading)}, {}};
        out.headers.insert(out.headers.end(), table.criterion_names.begin(), table.criterion_names.end());
        for (std::size_t i = 0; i < matrix.rows; ++i) {
            std::vector<TableCell> row = {text_cell(table.alternative_names[i])};
            for (std::size_t j = 0; j < matrix.columns; ++j) row.push_back(shown_cell(matrix.at(i, j)));
            out.rows.push_back(std::move(row));
        }
        return out;
    };
    tables.push_back(matrix_table(NormalisedFrame, result.normalised.y));
    tables.push_back(matrix_table(CoefficientsFrame, result.to_best));
    grey::Table scores{utf8(TableFrame->title()), split_tabs(table_heading()), {}};
    for (std::size_t i = 0; i < table.alternatives; ++i) {
        scores.rows.push_back({text_cell(table.alternative_names[i]), shown_cell(result.degree_best[i]), shown_cell(result.degree_worst[i]),
                               shown_cell(result.grey_closeness[i]), shown_cell(result.topsis_closeness[i]),
                               number_cell(std::to_string(result.degree_rank[i])), number_cell(std::to_string(result.grey_closeness_rank[i])),
                               number_cell(std::to_string(result.topsis_rank[i]))});
    }
    tables.push_back(std::move(scores));
    return tables;
}

bool MEvaluateWindow::same_kept_state(const WindowInstance& twin) const {
    const auto* other = dynamic_cast<const MEvaluateWindow*>(&twin);
    return other && other->shown_ == shown_;
}

}  // namespace grey
