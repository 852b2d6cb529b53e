#include "cluster/windows/dbcluster_window.h"

#include <QVBoxLayout>
#include <new>
#include <stdexcept>

#include "cluster/cluster_input_dialogue.h"
#include "cluster/cluster_texts.h"
#include "shell/translated.h"

namespace grey {
namespace {

namespace text {
constexpr const char* caption = "灰色聚类";
constexpr const char* samples_frame = "样本值(行代表对象，列代表指标）：";
constexpr const char* methods_frame = "聚类类型：";
constexpr const char* fixed_weight = "定权聚类";
constexpr const char* variable_weight = "变权聚类";
constexpr const char* triangular = "三角白化权聚类";
constexpr const char* coefficients_frame = "灰色聚类系数矩阵：";
constexpr const char* conclusion_frame = "聚类结论：";
constexpr const char* out_of_range = "聚类系数超出了数的表示范围，请检查样本值、白化权函数和权重！";
// The chart's groups (objects) and bars (classes).
constexpr const char* chart_object = "对象";
constexpr const char* chart_class_before = "第";
constexpr const char* chart_class_after = "灰类";
constexpr const char* chart_groups = QT_TRANSLATE_NOOP("grey::ChartPanel", "聚类对象");
constexpr const char* chart_values = QT_TRANSLATE_NOOP("grey::ChartPanel", "灰色聚类系数");
constexpr const char* chart_marked = QT_TRANSLATE_NOOP("grey::ChartPanel", "所属灰类");
}  // namespace text

// Twips of the window's design, at 15 twips a pixel.
QRect twips(int left, int top, int width, int height) { return {left / 15, top / 15, width / 15, height / 15}; }

}  // namespace

DbclusterWindow::DbclusterWindow(WindowContext& context)
    : ModelWindow(context, "dbcluster") {}

void DbclusterWindow::create_controls(QWidget* form) {
    form->setWindowTitle(qt(text::caption));
    form->setFixedSize(9885 / 15 + 440, 6720 / 15);  // the chart to the right of the design

    Frame1 = make_frame(form, "Frame1", text::samples_frame);
    Frame1->setGeometry(twips(480, 240, 4695, 2055));
    Text1 = new MultiLineBox(Frame1, "Text1");
    Text1->setGeometry(twips(240, 360, 4215, 1455));

    Frame2 = make_frame(form, "Frame2", text::methods_frame);
    Frame2->setGeometry(twips(5640, 240, 3735, 2055));
    Command1 = make_button(Frame2, "Command1", text::fixed_weight);
    Command1->setGeometry(twips(240, 360, 3135, 375));
    Command2 = make_button(Frame2, "Command2", text::variable_weight);
    Command2->setGeometry(twips(240, 960, 3135, 375));
    Command3 = make_button(Frame2, "Command3", text::triangular);
    Command3->setGeometry(twips(240, 1560, 3135, 375));

    Frame3 = make_frame(form, "Frame3", text::coefficients_frame);
    Frame3->setGeometry(twips(480, 2640, 8895, 1695));
    Text2 = new MultiLineBox(Frame3, "Text2");
    Text2->setGeometry(twips(240, 360, 8295, 975));

    Frame4 = make_frame(form, "Frame4", text::conclusion_frame);
    Frame4->setGeometry(twips(480, 4680, 8895, 1695));
    Text3 = new MultiLineBox(Frame4, "Text3");
    Text3->setGeometry(twips(240, 240, 8295, 1215));

    for (MultiLineBox* box : {Text1, Text2, Text3}) {
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

    Chart = new ChartPanel(form, "Chart", dialogs());
    Chart->set_bar_titles(text::chart_groups, text::chart_values, text::chart_marked);
    Chart->setGeometry(9885 / 15, 240 / 15, 420, 6135 / 15);

    on_click(Command1, [this] { fixed_weight(); });
    on_click(Command2, [this] { variable_weight(); });
    on_click(Command3, [this] { triangular(); });
}

void DbclusterWindow::load() { Text1->set_box_text(""); }

void DbclusterWindow::activate() {
    ask_cluster_counts(counts_, dialogs());
    set_focus(Text1);
}

void DbclusterWindow::fixed_weight() {
    run([this] { return fixed_weight_clustering(counts_, Text1->box_text(), dialogs()); });
}

void DbclusterWindow::variable_weight() {
    run([this] { return variable_weight_clustering(counts_, Text1->box_text(), dialogs()); });
}

void DbclusterWindow::triangular() {
    run([this] { return triangular_clustering(counts_, Text1->box_text(), dialogs()); });
}

void DbclusterWindow::run(const std::function<std::optional<ClusterResult>()>& method) {
    std::optional<ClusterResult> result;
    try {
        result = method();
    } catch (const std::bad_alloc&) {
        return dialogs().show_message(translated("Cluster", tables_too_large_text));
    } catch (const std::length_error&) {
        return dialogs().show_message(translated("Cluster", tables_too_large_text));
    }
    if (!result) return;
    // Sums beyond the range of a double would show no number: refuse them, keep the old texts.
    if (!all_finite(result->coefficients)) return dialogs().show_message(text::out_of_range);
    Text2->set_box_text(coefficient_text(result->coefficients));
    Text3->set_box_text(conclusion_text(result->classes));
    Chart->set_bars(matrix_bars(
        result->coefficients, [](std::size_t i) { return text::chart_object + std::to_string(i); },
        [](std::size_t k) { return text::chart_class_before + std::to_string(k) + text::chart_class_after; },
        result->classes.class_of));
}

}  // namespace grey
