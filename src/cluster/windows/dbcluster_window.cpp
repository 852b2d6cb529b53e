#include "cluster/windows/dbcluster_window.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QScrollBar>
#include <QVBoxLayout>
#include <new>
#include <stdexcept>

#include "cluster/cluster_input_dialogue.h"
#include "cluster/cluster_texts.h"
#include "core/reading_notice.h"
#include "core/translated.h"
#include "shell/column_font.h"
#include "shell/notice_text.h"
#include "shell/progress_steps.h"
#include "shell/result_cells.h"

namespace grey {
namespace {

namespace text {
constexpr const char* caption = QT_TRANSLATE_NOOP("Windows", "灰色聚类");
constexpr const char* samples_frame = QT_TRANSLATE_NOOP("Windows", "样本值(行代表对象，列代表指标）：");
constexpr const char* methods_frame = QT_TRANSLATE_NOOP("Windows", "聚类类型：");
constexpr const char* fixed_weight = QT_TRANSLATE_NOOP("Windows", "定权聚类");
constexpr const char* variable_weight = QT_TRANSLATE_NOOP("Windows", "变权聚类");
constexpr const char* triangular = QT_TRANSLATE_NOOP("Windows", "三角白化权聚类");
constexpr const char* coefficients_frame = QT_TRANSLATE_NOOP("Windows", "灰色聚类系数矩阵：");
constexpr const char* conclusion_frame = QT_TRANSLATE_NOOP("Windows", "聚类结论：");
constexpr const char* out_of_range = QT_TRANSLATE_NOOP("Windows", "聚类系数超出了数的表示范围，请检查样本值、白化权函数和权重！");
// The chart's groups (objects) and bars (classes).
constexpr const char* chart_object = QT_TRANSLATE_NOOP("Windows", "对象%1");
constexpr const char* chart_class = QT_TRANSLATE_NOOP("Windows", "第%1灰类");
constexpr const char* chart_groups = QT_TRANSLATE_NOOP("grey::ChartPanel", "聚类对象");
constexpr const char* chart_values = QT_TRANSLATE_NOOP("grey::ChartPanel", "灰色聚类系数");
constexpr const char* chart_marked = QT_TRANSLATE_NOOP("grey::ChartPanel", "所属灰类");
}  // namespace text

// Room for this many lines (and columns) of a box at the window's smallest, its scroll bar
// below them.
QSize box_room(const MultiLineBox* box, int lines, int columns) {
    return {columns * QFontMetrics(box->font()).averageCharWidth(),
            box->height_for_lines(lines) + box->horizontalScrollBar()->sizeHint().height()};
}

QGroupBox* frame_holding(QWidget* form, const QString& name, std::string_view caption, QWidget* content) {
    QGroupBox* frame = make_frame(form, name, caption);
    (new QVBoxLayout(frame))->addWidget(content);
    return frame;
}

}  // namespace

DbclusterWindow::DbclusterWindow(WindowContext& context)
    : WindowInstance(context, "dbcluster") {}

void DbclusterWindow::create_controls(QWidget* form) {
    form->setWindowTitle(window_text(text::caption));
    Text1 = new MultiLineBox(form, "Text1");
    Text1->set_spreadsheet_paste(MultiLineBox::SpreadsheetPaste::matrix);
    Text2 = new MultiLineBox(form, "Text2");
    Text3 = new MultiLineBox(form, "Text3");
    for (MultiLineBox* box : {Text1, Text2, Text3}) {
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    // The coefficients and the conclusions are columns of blanks.
    for (MultiLineBox* box : {Text2, Text3}) box->setFont(column_font());
    // The window resizes; at its smallest the samples show six lines and the results ten.
    Text1->setMinimumSize(box_room(Text1, 6, 30));
    Text2->setMinimumSize(box_room(Text2, 10, 40));
    Text3->setMinimumSize(box_room(Text3, 10, 40));
    Frame1 = frame_holding(form, "Frame1", text::samples_frame, Text1);
    Frame3 = frame_holding(form, "Frame3", text::coefficients_frame, Text2);
    Frame4 = frame_holding(form, "Frame4", text::conclusion_frame, Text3);

    Frame2 = make_frame(form, "Frame2", text::methods_frame);
    Command1 = make_button(Frame2, "Command1", text::fixed_weight);
    Command2 = make_button(Frame2, "Command2", text::variable_weight);
    Command3 = make_button(Frame2, "Command3", text::triangular);
    auto* buttons = new QVBoxLayout(Frame2);
    for (QPushButton* button : {Command1, Command2, Command3}) buttons->addWidget(button);
    buttons->addStretch();

    Chart = new ChartPanel(form, "Chart", dialogs());
    Chart->set_bar_titles(text::chart_groups, text::chart_values, text::chart_marked);

    auto* layout = new QGridLayout(form);
    layout->addWidget(Frame1, 0, 0);
    layout->addWidget(Frame2, 0, 1);
    layout->addWidget(Frame3, 1, 0, 1, 2);
    layout->addWidget(Frame4, 2, 0, 1, 2);
    layout->addWidget(Chart, 0, 2, 3, 1);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(2, 2);
    for (int row : {0, 1, 2}) layout->setRowStretch(row, 1);
    form->resize(1180, 760);

    on_click(Command1, [this] { fixed_weight(); });
    on_click(Command2, [this] { variable_weight(); });
    on_click(Command3, [this] { triangular(); });
}

void DbclusterWindow::load() { Text1->set_box_text(""); }

void DbclusterWindow::activate() {
    ask_cluster_counts(counts_, dialogs(), offered_);
    set_focus(Text1);
}

void DbclusterWindow::fixed_weight() {
    run([this](const std::string& samples, const ClusterRunSteps& steps) { return fixed_weight_clustering(counts_, samples, dialogs(), steps); });
}

void DbclusterWindow::variable_weight() {
    run([this](const std::string& samples, const ClusterRunSteps& steps) { return variable_weight_clustering(counts_, samples, dialogs(), steps); });
}

void DbclusterWindow::triangular() {
    run([this](const std::string& samples, const ClusterRunSteps& steps) { return triangular_clustering(counts_, samples, dialogs(), steps); });
}

void DbclusterWindow::run(const ClusterMethod& method) {
    const std::string samples = Text1->box_text();
    std::optional<std::string> notice;  // set once the run has read the samples
    const ClusterRunSteps steps{progress_steps(form()), [&](std::size_t objects, std::size_t indicators) {
                                    notice = notice_text(rows_reading_notice(samples, objects, indicators), NoticeUnit::line);
                                },
                                offered_};
    std::optional<ClusterResult> result;
    std::string coefficients, conclusion;
    try {
        result = method(samples, steps);
        if (notice) show_notice(*notice);
        if (!result) return;
        // Sums beyond the range of a double would show no number: refuse them, keep the old texts.
        if (!all_finite(result->coefficients)) return dialogs().show_message(window_message(text::out_of_range));
        // The texts are built off the window; the boxes change only once both are there.
        if (!run_step(steps.steps, 2 * result->coefficients.rows(), [&](WorkWatch& watch) {
                coefficients = coefficient_text(result->coefficients, &watch);
                conclusion = conclusion_text(result->classes, &watch);
            }))
            return;
    } catch (const std::bad_alloc&) {
        return dialogs().show_message(translated("Cluster", tables_too_large_text));
    } catch (const std::length_error&) {
        return dialogs().show_message(translated("Cluster", tables_too_large_text));
    }
    Text2->set_box_text(coefficients);
    Text3->set_box_text(conclusion);
    ChartBars bars = matrix_bars(
        result->coefficients, [](std::size_t i) { return filled(window_message(text::chart_object), {std::to_string(i)}); },
        [](std::size_t k) { return filled(window_message(text::chart_class), {std::to_string(k)}); },
        result->classes.class_of);
    bars.unit_interval = true;  // clustering coefficients
    Chart->set_bars(bars);
}

void DbclusterWindow::data_imported(const ImportedSize& size) {
    offered_ = {std::to_string(size.rows), std::to_string(size.columns)};
    show_notice("");
}

std::vector<Table> DbclusterWindow::result_tables() { return box_text_tables({{Frame1, Text1}, {Frame3, Text2}, {Frame4, Text3}}); }

bool DbclusterWindow::same_kept_state(const WindowInstance& twin) const {
    const auto* other = dynamic_cast<const DbclusterWindow*>(&twin);
    return other && other->counts_ == counts_ && other->offered_ == offered_;
}

}  // namespace grey
