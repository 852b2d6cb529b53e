#include "relation/windows/fixed_relation_window.h"

#include <QGridLayout>
#include <QScrollBar>
#include <algorithm>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <string>

#include "relation/relation_coefficient_dialogue.h"
#include "core/number_text.h"
#include "core/reading_notice.h"
#include "core/translated.h"
#include "core/val_number.h"
#include "shell/notice_text.h"
#include "shell/result_cells.h"

namespace grey {
namespace {

namespace text {
constexpr const char* characteristic_frame = QT_TRANSLATE_NOOP("Windows", "系统特征序列：");
constexpr const char* behaviour_frame = QT_TRANSLATE_NOOP("Windows", "系统行为序列：");
constexpr const char* degree_frame = QT_TRANSLATE_NOOP("Windows", "关联度类");
constexpr const char* last_degree_frame = QT_TRANSLATE_NOOP("Windows", "特征与某个行为序列的关联度");
constexpr const char* absolute_option = QT_TRANSLATE_NOOP("Windows", "绝对关联度");
constexpr const char* relative_option = QT_TRANSLATE_NOOP("Windows", "相对关联度");
constexpr const char* synthetic_option = QT_TRANSLATE_NOOP("Windows", "综合关联度");
constexpr const char* list_note = QT_TRANSLATE_NOOP("Windows", "系统特征序列与各个行为序列的各个关联度列在右边。");
constexpr const char* absolute_prefix = QT_TRANSLATE_NOOP("Windows", "灰色绝对关联度是：");
constexpr const char* relative_prefix = QT_TRANSLATE_NOOP("Windows", "灰色相对关联度是：");
constexpr const char* sequence_heading = QT_TRANSLATE_NOOP("grey::FixedRelationWindow", "序列");
constexpr const char* degree_heading = QT_TRANSLATE_NOOP("grey::FixedRelationWindow", "关联度");
constexpr const char* value_heading = QT_TRANSLATE_NOOP("grey::FixedRelationWindow", "值");
constexpr const char* theta_question = QT_TRANSLATE_NOOP("Windows", "请输入一个综合关联度系数（0～1），若强调绝对量则大一些，强调相对量则小一些：");
constexpr const char* zero_first_value = QT_TRANSLATE_NOOP("Windows", "特征序列与行为序列的第一个数据都不能为0，无法计算相对关联度！");
constexpr const char* out_of_range = QT_TRANSLATE_NOOP("Windows", "数据超出计算范围，无法计算关联度！");
constexpr const char* chart_groups = QT_TRANSLATE_NOOP("grey::ChartPanel", "计算次序");
constexpr const char* chart_values = QT_TRANSLATE_NOOP("grey::ChartPanel", "关联度");
}  // namespace text

}  // namespace

FixedRelationWindow::FixedRelationWindow(WindowContext& context, FixedRelationLayout layout)
    : WindowInstance(context, layout.name), layout_(layout) {}

void FixedRelationWindow::create_controls(QWidget* form) {
    form->setWindowTitle(window_text(layout_.caption));
    const std::size_t N = layout_.N;

    Frame1 = make_frame(form, "Frame1", text::characteristic_frame);
    Frame2 = make_frame(form, "Frame2", text::behaviour_frame);
    auto* characteristic_row = new QHBoxLayout(Frame1);
    auto* behaviour_row = new QHBoxLayout(Frame2);
    for (std::size_t k = 1; k <= N; ++k) {
        const char* x0_name = layout_.characteristic_boxes[k - 1];
        const char* x1_name = layout_.behaviour_boxes[k - 1];
        characteristic_[k] = new TextBox(Frame1, x0_name, x0_name);
        behaviour_[k] = new TextBox(Frame2, x1_name, x1_name);
        characteristic_row->addWidget(characteristic_[k]);
        behaviour_row->addWidget(behaviour_[k]);
    }

    Frame3 = make_frame(form, "Frame3", text::degree_frame);
    Option2 = make_option(Frame3, "Option2", text::absolute_option);
    Option3 = make_option(Frame3, "Option3", text::relative_option);
    Option4 = make_option(Frame3, "Option4", text::synthetic_option);
    auto* options = new QVBoxLayout(Frame3);
    for (QRadioButton* option : {Option2, Option3, Option4}) options->addWidget(option);

    Frame4 = make_frame(form, "Frame4", text::last_degree_frame);
    Label2 = make_label(Frame4, "Label2", "");
    (new QVBoxLayout(Frame4))->addWidget(Label2);

    List1 = new ListBox(form, "List1");
    // Room for the widest row, "灰色相对关联度是：-.517605633802817" say, without scrolling.
    const QFontMetrics metrics = List1->fontMetrics();
    int widest_prefix = 0;
    for (const char* prefix : {text::absolute_prefix, text::relative_prefix, layout_.synthetic_prefix}) {
        widest_prefix = std::max(widest_prefix, metrics.horizontalAdvance(window_text(prefix)));
    }
    // The rows are drawn a tenth and two characters wider than their text (ListRowDelegate).
    const int row = widest_prefix + metrics.horizontalAdvance(QStringLiteral("-.888888888888888"));
    List1->setMinimumWidth(row + row / 10 + 3 * metrics.averageCharWidth() + List1->verticalScrollBar()->sizeHint().width() +
                           2 * List1->frameWidth());
    Label1 = make_label(form, "Label1", text::list_note);
    Label1->setStyleSheet("color: red;");
    Label1->setWordWrap(true);

    auto* layout = new QGridLayout(form);
    layout->addWidget(Frame1, 0, 0, 1, 2);
    layout->addWidget(Frame2, 1, 0, 1, 2);
    layout->addWidget(Frame3, 2, 0);
    layout->addWidget(Frame4, 2, 1);
    layout->addWidget(Label1, 3, 0, 1, 2);
    layout->addWidget(List1, 0, 2, 4, 1);
    layout->setColumnStretch(2, 1);
    Chart = new ChartPanel(form, "Chart", dialogs());
    Chart->set_bar_titles(text::chart_groups, text::chart_values, nullptr);
    history_.clear();  // a new List1 starts empty
    history_names_.clear();
    history_kinds_.clear();
    characteristic_[1]->set_spreadsheet_paste([this](const std::vector<std::string>& values) {
        for (std::size_t i = 0; i < values.size() && i < 2 * layout_.N; ++i) {
            (i < layout_.N ? characteristic_[i + 1] : behaviour_[i - layout_.N + 1])->set_box_text(values[i]);
        }
    });
    layout->addWidget(Chart, 0, 3, 4, 1);
    layout->setColumnStretch(3, 1);
    form->resize(N > 5 ? 1480 : 1320, 340);

    // Enter moves along the chain; the last box of the chain has no handler.
    auto box_named = [&](const char* name) -> QWidget* { return form->findChild<TextBox*>(name); };
    for (std::size_t k = 0; k + 1 < 2 * N; ++k) {
        enter_moves_focus(box_named(layout_.enter_chain[k]), box_named(layout_.enter_chain[k + 1]));
    }

    on_click(Option2, [this] { absolute(); });
    on_click(Option3, [this] { relative(); });
    on_click(Option4, [this] { synthetic(); });
}

void FixedRelationWindow::load() {
    for (std::size_t k = 1; k <= layout_.N; ++k) {
        characteristic_[k]->set_box_text("");
        behaviour_[k]->set_box_text("");
    }
}

void FixedRelationWindow::read_boxes(Series& x0, Series& x1) {
    x0 = empty_series(layout_.N);
    x1 = empty_series(layout_.N);
    std::vector<std::string> typed;
    for (std::size_t k = 1; k <= layout_.N; ++k) typed.push_back(characteristic_[k]->box_text());
    for (std::size_t k = 1; k <= layout_.N; ++k) typed.push_back(behaviour_[k]->box_text());
    for (std::size_t k = 1; k <= layout_.N; ++k) {
        x0[k] = val_number(typed[k - 1]);
        x1[k] = val_number(typed[layout_.N + k - 1]);
    }
    read_x0_ = x0;
    read_x1_ = x1;
    show_notice(notice_text(values_reading_notice(typed), NoticeUnit::datum));
}

void FixedRelationWindow::show_degree(double degree, const char* prefix, std::size_t kind) {
    set_caption(Label2, number_text(degree));
    std::string item = window_message(prefix);
    append_signed_number_text(item, degree);
    item += "\r\n";
    List1->add_row(item);
    history_.push_back(degree);
    history_names_.push_back(prefix);
    history_kinds_.push_back(kind);
    // A set of its own colour for each kind of degree, named as its option.
    const std::vector<std::string> kinds = {window_message(text::absolute_option), window_message(text::relative_option),
                                            window_message(text::synthetic_option)};
    ChartBars bars = history_bars_by_kind(kinds, history_kinds_, history_);
    bars.unit_interval = true;
    Chart->set_bars(bars);
}

// The refused computation adds nothing; the window keeps the last degree and the history.
void FixedRelationWindow::refuse(RelationRefusal refusal) {
    if (refusal == RelationRefusal::zero_first_value) dialogs().show_message(window_message(text::zero_first_value));
    else dialogs().show_message(window_message(text::out_of_range));
}

void FixedRelationWindow::show_pair_degree(DegreeResult (*degree_of)(Sequence, Sequence, std::size_t), const char* prefix,
                                           QRadioButton* option, std::size_t kind) {
    Series x0, x1;
    read_boxes(x0, x1);
    const DegreeResult degree = degree_of(x0, x1, layout_.N);
    if (degree.ok()) show_degree(degree.value, prefix, kind);
    else refuse(degree.refusal);
    clear_option(option);
}

void FixedRelationWindow::absolute() { show_pair_degree(absolute_degree, text::absolute_prefix, Option2, 0); }

void FixedRelationWindow::relative() { show_pair_degree(relative_degree, text::relative_prefix, Option3, 1); }

void FixedRelationWindow::synthetic() {
    Series x0, x1;
    read_boxes(x0, x1);
    const DegreeResult epsilon = absolute_degree(x0, x1, layout_.N);
    read_boxes(x0, x1);
    const DegreeResult r = relative_degree(x0, x1, layout_.N);
    if (!epsilon.ok() || !r.ok()) {
        refuse(!r.ok() && r.refusal == RelationRefusal::zero_first_value ? r.refusal : RelationRefusal::out_of_range);
        return clear_option(Option4);
    }
    // A cancelled box gives 0, the relative degree alone; a typed value must be in 0..1.
    const std::string answer = dialogs().ask_text(window_message(text::theta_question));
    const double theta = val_number(answer);
    if (!answer.empty() && !synthetic_coefficient_in_range(theta)) {
        dialogs().show_message(window_message(theta_out_of_range));
        return clear_option(Option4);
    }
    show_degree(synthetic_degree(epsilon.value, r.value, theta), layout_.synthetic_prefix, 2);
    clear_option(Option4);
}

DataBoxes FixedRelationWindow::data_boxes() {
    DataBoxes boxes{DataBoxes::Fill::grid, {}, 2 * layout_.N, layout_.N};
    for (std::size_t k = 1; k <= layout_.N; ++k) boxes.boxes.push_back(characteristic_[k]);
    for (std::size_t k = 1; k <= layout_.N; ++k) boxes.boxes.push_back(behaviour_[k]);
    return boxes;
}

std::vector<Table> FixedRelationWindow::result_tables() {
    if (history_.empty() || read_x0_.empty()) return {};
    Table sequences{utf8(Frame1->title()), {translated("grey::FixedRelationWindow", text::sequence_heading)}, {}};
    for (std::size_t k = 1; k <= layout_.N; ++k) sequences.headers.push_back(std::to_string(k));
    for (const auto& [frame, x] : {std::pair{Frame1, &read_x0_}, std::pair{Frame2, &read_x1_}}) {
        std::string name = utf8(frame->title());
        if (name.ends_with("：")) name.erase(name.size() - std::string_view("：").size());
        std::vector<TableCell> row{text_cell(name)};
        for (std::size_t k = 1; k <= layout_.N; ++k) row.push_back(plain_number_cell((*x)[k]));
        sequences.rows.push_back(std::move(row));
    }
    Table degrees{translated("grey::FixedRelationWindow", text::degree_heading), {translated("grey::FixedRelationWindow", text::degree_heading), translated("grey::FixedRelationWindow", text::value_heading)}, {}};
    for (std::size_t i = 0; i < history_.size(); ++i) {
        std::string name = history_names_[i];
        if (name.ends_with("是：")) name.erase(name.size() - std::string_view("是：").size());
        degrees.rows.push_back({text_cell(window_message(name)), plain_number_cell(history_[i])});
    }
    return {std::move(sequences), std::move(degrees)};
}

bool FixedRelationWindow::same_kept_state(const WindowInstance& twin) const {
    const auto* other = dynamic_cast<const FixedRelationWindow*>(&twin);
    return other && other->history_ == history_ && other->history_names_ == history_names_ &&
           other->history_kinds_ == history_kinds_ && other->read_x0_ == read_x0_ && other->read_x1_ == read_x1_;
}

}  // namespace grey
