#include "decision/windows/dmbjc_window.h"

#include <algorithm>

#include <QGridLayout>
#include <QVBoxLayout>

#include "core/reading_notice.h"
#include "core/translated.h"
#include "shell/column_font.h"
#include "shell/notice_text.h"
#include "shell/progress_steps.h"
#include "shell/result_cells.h"

namespace grey {
namespace {

namespace text {
constexpr const char* caption = QT_TRANSLATE_NOOP("Windows", "单目标决策");
constexpr const char* samples_frame = QT_TRANSLATE_NOOP("Windows", "效果样本值（n×m×s):");
constexpr const char* consistent_frame = QT_TRANSLATE_NOOP("Windows", "一致效果测度矩阵：");
constexpr const char* synthetic_frame = QT_TRANSLATE_NOOP("Windows", "综合效果测度矩阵");
constexpr const char* optimal_frame = QT_TRANSLATE_NOOP("Windows", "最优局势");
constexpr const char* decide_button = QT_TRANSLATE_NOOP("Windows", "单目标决策");
// The chart's groups (events) and bars (countermeasures).
constexpr const char* chart_event = QT_TRANSLATE_NOOP("Windows", "事件%1");
constexpr const char* chart_countermeasure = QT_TRANSLATE_NOOP("Windows", "对策%1");
constexpr const char* chart_groups = QT_TRANSLATE_NOOP("grey::ChartPanel", "事件");
constexpr const char* chart_values = QT_TRANSLATE_NOOP("grey::ChartPanel", "综合效果测度");
constexpr const char* chart_marked = QT_TRANSLATE_NOOP("grey::ChartPanel", "最优对策");
}  // namespace text

MultiLineBox* box_in_frame(QGroupBox* frame, const QString& name) {
    auto* box = new MultiLineBox(frame, name);
    (new QVBoxLayout(frame))->addWidget(box);
    return box;
}

}  // namespace

DmbjcWindow::DmbjcWindow(WindowContext& context)
    : WindowInstance(context, "dmbjc", WindowFrame{.minimise_button = false, .centred = true}) {}

void DmbjcWindow::create_controls(QWidget* form) {
    form->setWindowTitle(window_text(text::caption));
    const QFont fixed = column_font();

    Frame1 = make_frame(form, "Frame1", text::samples_frame);
    Text1 = box_in_frame(Frame1, "Text1");
    Text1->set_spreadsheet_paste(MultiLineBox::SpreadsheetPaste::matrix);
    Frame2 = make_frame(form, "Frame2", text::consistent_frame);
    Text2 = box_in_frame(Frame2, "Text2");
    Frame3 = make_frame(form, "Frame3", text::synthetic_frame);
    Text3 = box_in_frame(Frame3, "Text3");
    Frame4 = make_frame(form, "Frame4", text::optimal_frame);
    Text4 = box_in_frame(Frame4, "Text4");
    for (MultiLineBox* box : {Text2, Text3, Text4}) box->setFont(fixed);
    // An optimal situation is one sentence an event: it wraps between words, never inside
    // its value, and the frame has room for a few events.
    Text4->setWrapMode(QsciScintilla::WrapWord);
    Text4->setMinimumSize(36 * QFontMetrics(fixed).averageCharWidth(), Text4->height_for_lines(5));
    for (MultiLineBox* box : {Text1, Text2, Text3}) box->setMinimumHeight(box->height_for_lines(6));
    Command2 = make_button(form, "Command2", text::decide_button);

    auto* layout = new QGridLayout(form);
    layout->addWidget(Frame1, 0, 0, 2, 1);
    layout->addWidget(Frame2, 0, 1);
    layout->addWidget(Command2, 1, 1);
    layout->addWidget(Frame3, 2, 0);
    layout->addWidget(Frame4, 2, 1);
    Chart = new ChartPanel(form, "Chart", dialogs());
    Chart->set_bar_titles(text::chart_groups, text::chart_values, text::chart_marked);
    layout->addWidget(Chart, 0, 2, 3, 1);
    // The chart takes the widest column: its legend names the countermeasures in full.
    for (int column : {0, 1}) layout->setColumnStretch(column, 2);
    layout->setColumnStretch(2, 3);
    layout->setRowStretch(0, 1);
    layout->setRowStretch(2, 1);
    form->resize(1180, 620);

    on_click(Command2, [this] { decide(); });
}

void DmbjcWindow::activate() { decision_count_dialogue(state_.counts, dialogs(), offered_); }

void DmbjcWindow::decide() {
    const std::string samples = Text1->box_text();
    std::optional<std::string> notice;  // set once the run has read the samples
    const bool decided = situation_decision(
        state_, samples, dialogs(),
        {[this](const std::string& t) { Text2->set_box_text(t); }, [this](const std::string& t) { Text3->set_box_text(t); },
         [this](const std::string& t) { show_optimal_situations(t); }, progress_steps(form()),
         [&](std::size_t rows, std::size_t columns) {
             notice = notice_text(rows_reading_notice(samples, rows, columns), NoticeUnit::line);
         }});
    if (notice) show_notice(*notice);
    if (decided) draw_chart(state_.tables);
}

void DmbjcWindow::data_imported(const ImportedSize& size) {
    offered_ = {size.rows, size.columns};
    show_notice("");
}

void DmbjcWindow::show_optimal_situations(const std::string& text) {
    // Wrapping lays out every line at once: past a few thousand events it would hold the
    // window for many seconds, so long texts scroll instead.
    constexpr std::size_t most_wrapped_lines = 5000;
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    Text4->setWrapMode(lines > most_wrapped_lines ? QsciScintilla::WrapNone : QsciScintilla::WrapWord);
    Text4->set_box_text(text);
}

void DmbjcWindow::draw_chart(const DecisionTables& tables) {
    ChartBars bars = matrix_bars(
        tables.synthetic_measures, [](std::size_t i) { return filled(window_message(text::chart_event), {std::to_string(i)}); },
        [](std::size_t j) { return filled(window_message(text::chart_countermeasure), {std::to_string(j)}); }, tables.optimal_countermeasure);
    bars.unit_interval = true;  // effect measures
    Chart->set_bars(bars);
}

std::vector<Table> DmbjcWindow::result_tables() {
    return box_text_tables({{Frame1, Text1}, {Frame2, Text2}, {Frame3, Text3}, {Frame4, Text4}});
}

bool DmbjcWindow::same_kept_state(const WindowInstance& twin) const {
    const auto* other = dynamic_cast<const DmbjcWindow*>(&twin);
    return other && other->state_ == state_ && other->offered_ == offered_;
}

}  // namespace grey
