#include "relation/windows/mn_relation_window.h"

#include <QGridLayout>
#include <QScrollBar>
#include <QVBoxLayout>
#include <functional>
#include <new>
#include <string>

#include "relation/grey_relation.h"
#include "shell/column_font.h"
#include "relation/relation_coefficient_dialogue.h"
#include "relation/mn_relation_dialogue.h"
#include "relation/relation_texts.h"
#include "core/reading_notice.h"
#include "core/translated.h"
#include "core/val_number.h"
#include "shell/box_text_loader.h"
#include "shell/notice_text.h"
#include "shell/progress_steps.h"
#include "shell/result_cells.h"

namespace grey {
namespace {

namespace text {
constexpr const char* caption = QT_TRANSLATE_NOOP("Windows", "m,n数据关联度计算");
constexpr const char* notice_title = QT_TRANSLATE_NOOP("Windows", "请注意：");
constexpr const char* notice =
    QT_TRANSLATE_NOOP("Windows",
                      "在文本框中输入特征序列与相关因素序列，输入时各数据以“，”分隔，特征序列和因素序列均以回车结束！"
                      "用户亦可以在“word”中输入数据，贴到数据文本框中。");
constexpr const char* rho_question = QT_TRANSLATE_NOOP("Windows", "请输入分辩系数，要求是（0～1）之间的小数：");
constexpr const char* theta_question = QT_TRANSLATE_NOOP("Windows", "请输入综合关联度系数（0～1）：");
constexpr const char* coefficient_default = "0.5";
constexpr const char* out_of_range = QT_TRANSLATE_NOOP("Windows", "数据超出计算范围，无法计算关联度！");
// The chart's bar set, after the degrees shown.
constexpr const char* grey_chart = QT_TRANSLATE_NOOP("Windows", "灰色关联度");
constexpr const char* absolute_chart = QT_TRANSLATE_NOOP("Windows", "灰色绝对关联度");
constexpr const char* relative_chart = QT_TRANSLATE_NOOP("Windows", "灰色相对关联度");
constexpr const char* synthetic_chart = QT_TRANSLATE_NOOP("Windows", "综合关联度");
constexpr const char* chart_groups = QT_TRANSLATE_NOOP("grey::ChartPanel", "因素序列（行）");
constexpr const char* chart_values = QT_TRANSLATE_NOOP("grey::ChartPanel", "关联度");
constexpr const char* chart_factor = QT_TRANSLATE_NOOP("Windows", "因素%1");  // a bar: the factor sequence of a row
}  // namespace text

}  // namespace

MnRelationWindow::MnRelationWindow(WindowContext& context) : WindowInstance(context, "mn_relation") {}

void MnRelationWindow::create_controls(QWidget* form) {
    form->setWindowTitle(window_text(text::caption));

    Frame1 = make_frame(form, "Frame1", QT_TRANSLATE_NOOP("Windows", "系统特征序列和相关因素序列"));
    Text1 = new MultiLineBox(Frame1, "Text1");
    Text1->set_spreadsheet_paste(MultiLineBox::SpreadsheetPaste::matrix);
    (new QVBoxLayout(Frame1))->addWidget(Text1);

    Frame2 = make_frame(form, "Frame2", QT_TRANSLATE_NOOP("Windows", "关联度选择"));
    Command1 = make_button(Frame2, "Command1", QT_TRANSLATE_NOOP("Windows", "灰色关联度"));
    Command2 = make_button(Frame2, "Command2", QT_TRANSLATE_NOOP("Windows", "绝对关联度"));
    Command3 = make_button(Frame2, "Command3", QT_TRANSLATE_NOOP("Windows", "相对关联度"));
    Command4 = make_button(Frame2, "Command4", QT_TRANSLATE_NOOP("Windows", "综合关联度"));
    Command5 = make_button(Frame2, "Command5", QT_TRANSLATE_NOOP("Windows", "重置"));
    auto* buttons = new QVBoxLayout(Frame2);
    for (QPushButton* button : {Command1, Command2, Command3, Command4, Command5}) buttons->addWidget(button);
    buttons->addStretch();

    Frame3 = make_frame(form, "Frame3", QT_TRANSLATE_NOOP("Windows", "关联度"));
    Text2 = new MultiLineBox(Frame3, "Text2");
    Text2->setFont(column_font());
    (new QVBoxLayout(Frame3))->addWidget(Text2);
    // Room for six rows of data and ten lines of degrees, also at the window's smallest.
    Text1->setMinimumHeight(Text1->height_for_lines(6) + Text1->horizontalScrollBar()->sizeHint().height());
    Text2->setMinimumHeight(Text2->height_for_lines(10) + Text2->horizontalScrollBar()->sizeHint().height());

    auto* layout = new QGridLayout(form);
    layout->addWidget(Frame1, 0, 0);
    layout->addWidget(Frame2, 0, 1);
    layout->addWidget(Frame3, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    Chart = new ChartPanel(form, "Chart", dialogs());
    Chart->set_bar_titles(text::chart_groups, text::chart_values, nullptr);
    layout->addWidget(Chart, 0, 2, 2, 1);
    layout->setColumnStretch(2, 1);
    form->resize(1100, 640);

    on_click(Command1, [this] { grey_degrees(); });
    on_click(Command2, [this] { absolute_degrees(); });
    on_click(Command3, [this] { relative_degrees(); });
    on_click(Command4, [this] { synthetic_degrees(); });
    on_click(Command5, [this] { reset(); });
}

void MnRelationWindow::activate() { show_notice(); }

void MnRelationWindow::show_notice() {
    dialogs().show_message(window_message(text::notice), window_message(text::notice_title));
    set_focus(Text1);
}

bool MnRelationWindow::read_matrix(const std::function<void(const Matrix&)>& compute) {
    if (!ask_relation_sizes(sizes_, dialogs())) return false;
    const std::string typed = Text1->box_text();
    Matrix read;
    std::string notice;
    // Reading, the notice and the first computation on the matrix run off the window.
    const bool finished = run_step(progress_steps(form()), 0, [&](WorkWatch&) {
        read = read_relation_matrix(sizes_, typed);
        notice = notice_text(rows_reading_notice(typed, read.rows(), read.columns()), NoticeUnit::line);
        if (compute) compute(read);
    });
    if (!finished) return false;  // cancelled: every box as it was
    A_ = std::move(read);
    read_ = true;
    WindowInstance::show_notice(notice);
    Text2->set_box_text("");
    Chart->clear_chart();
    return true;
}

void MnRelationWindow::guarded(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const std::bad_alloc&) {
        // The matrix, its work values or the result text did not fit in memory.
        A_ = Matrix();
        dialogs().show_message(translated("Relation", relation_matrix_too_large));
    }
}

void MnRelationWindow::refuse(RelationRefusal refusal) {
    switch (refusal) {
    case RelationRefusal::zero_first_value: return;  // a row that begins with 0 stops silently
    case RelationRefusal::bad_coefficient: return dialogs().show_message(window_message(rho_out_of_range));
    case RelationRefusal::out_of_range: return dialogs().show_message(window_message(text::out_of_range));
    case RelationRefusal::none: return;
    }
}

void MnRelationWindow::grey_degrees() {
    guarded([this] { compute_grey_degrees(); });
}

void MnRelationWindow::compute_grey_degrees() {
    RelationSpread spread;
    if (!read_matrix([&](const Matrix& A) { spread = grey_relational_spread(A); })) return;
    if (spread.refusal != RelationRefusal::none) return refuse(spread.refusal);
    if (spread.delta_max == 0) {
        Text2->set_box_text(translated("RelationResults", relation_text::all_degrees_one));
        return draw_degrees(text::grey_chart, Series(A_.rows() + 1, 1.0));
    }
    std::string result = translated("RelationResults", relation_text::coefficients_heading);
    Text2->set_box_text(result);
    const auto rho = ask_relation_coefficient(
        {text::rho_question, text::coefficient_default, distinguishing_coefficient_in_range, rho_out_of_range}, dialogs());
    if (!rho) return;
    GreyRelation relation;
    // The coefficients' text is the long one (a line of m values per factor): the editor
    // takes it in on the worker too, and Text2 only swaps it in.
    BoxTextLoader loader(Text2);
    const bool finished = run_step(progress_steps(form()), A_.rows(), [&](WorkWatch& watch) {
        relation = grey_relational_degree(spread, *rho);
        if (relation.refusal != RelationRefusal::none) return;
        append_grey_relation_lines(result, relation, &watch);
        if (!watch.stopped()) loader.load(result);
    });
    if (!finished) return;
    if (relation.refusal != RelationRefusal::none) return refuse(relation.refusal);
    loader.take_or_set(result);
    draw_degrees(text::grey_chart, relation.gamma);
}

void MnRelationWindow::draw_degrees(const char* name, const Series& degrees) {
    if (degrees.size() <= 2) return;
    ChartBars bars = series_bars(window_message(name), std::span<const double>(degrees).subspan(2), 2);
    // Each bar is named by its factor sequence, the first after the characteristic one.
    for (std::size_t i = 0; i < bars.categories.size(); ++i) {
        bars.categories[i] = filled(window_message(text::chart_factor), {std::to_string(i + 1)});
    }
    bars.unit_interval = true;
    Chart->set_bars(bars);
}

void MnRelationWindow::show_row_degrees(const char* heading, const char* chart_name,
                                        const std::function<RowDegrees(const Matrix&)>& measure) {
    RowDegrees degrees;
    std::string result;
    const bool read = read_matrix([&](const Matrix& A) {
        degrees = measure(A);
        if (degrees.refusal != RelationRefusal::none) return;
        result = translated("RelationResults", heading);
        append_degree_lines(result, degrees.degree, true);
    });
    if (!read) return;
    if (degrees.refusal != RelationRefusal::none) return refuse(degrees.refusal);
    Text2->set_box_text(result);
    draw_degrees(chart_name, degrees.degree);
}

void MnRelationWindow::absolute_degrees() {
    guarded([this] {
        show_row_degrees(relation_text::absolute_heading, text::absolute_chart, [](const Matrix& A) { return grey::absolute_degrees(A); });
    });
}

void MnRelationWindow::relative_degrees() {
    guarded([this] {
        show_row_degrees(relation_text::relative_heading, text::relative_chart, [](const Matrix& A) { return grey::relative_degrees(A); });
    });
}

void MnRelationWindow::synthetic_degrees() {
    guarded([this] { compute_synthetic_degrees(); });
}

void MnRelationWindow::compute_synthetic_degrees() {
    RowDegrees epsilon, r;
    if (!read_matrix([&](const Matrix& A) {
            epsilon = grey::absolute_degrees(A);
            r = grey::relative_degrees(A);
        }))
        return;
    // A line that begins with 0 stops silently, whatever the absolute degrees gave.
    if (r.refusal == RelationRefusal::zero_first_value) return;
    if (epsilon.refusal != RelationRefusal::none) return refuse(epsilon.refusal);
    if (r.refusal != RelationRefusal::none) return refuse(r.refusal);
    std::string result = translated("RelationResults", relation_text::synthetic_heading);
    Text2->set_box_text(result);
    const auto theta = ask_relation_coefficient(
        {text::theta_question, text::coefficient_default, synthetic_coefficient_in_range, theta_out_of_range}, dialogs());
    if (!theta) return;
    Series degrees;
    const bool finished = run_step(progress_steps(form()), 0, [&](WorkWatch&) {
        degrees = grey::synthetic_degrees(epsilon.degree, r.degree, *theta);
        append_degree_lines(result, degrees, false);
    });
    if (!finished) return;
    Text2->set_box_text(result);
    draw_degrees(text::synthetic_chart, degrees);
}

void MnRelationWindow::reset() {
    read_ = false;
    WindowInstance::show_notice("");
    sizes_.offered_rows.clear();
    sizes_.offered_columns.clear();
    Text1->set_box_text("");
    Text2->set_box_text("");
    Chart->clear_chart();
    show_notice();
}

void MnRelationWindow::data_imported(const ImportedSize& size) {
    sizes_.offered_rows = std::to_string(size.rows);
    sizes_.offered_columns = std::to_string(size.columns);
    WindowInstance::show_notice("");
}

std::vector<Table> MnRelationWindow::result_tables() {
    const std::string results = Text2->box_text();
    if (!read_ || results.empty()) return {};
    return {matrix_table(utf8(Frame1->title()), A_), text_lines_table(utf8(Frame3->title()), results)};
}

bool MnRelationWindow::same_kept_state(const WindowInstance& twin) const {
    const auto* other = dynamic_cast<const MnRelationWindow*>(&twin);
    return other && other->sizes_ == sizes_ && other->A_ == A_ && other->read_ == read_;
}

}  // namespace grey
