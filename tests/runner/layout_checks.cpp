#include "layout_checks.h"

#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "shell/chart_panel.h"
#include "shell/controls.h"
#include "shell/formula_label.h"
#include "shell/list_row_delegate.h"

namespace grey::scenario {
namespace {

std::string size_text(int width, int height) { return std::to_string(width) + "×" + std::to_string(height); }

std::string check_list(const QListView* list) {
    const QAbstractItemModel* model = list->model();
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    const QFontMetrics metrics(list->font());
    // Qt draws a line end as a second line, which a one-line row cuts with "…".
    const bool drawn_without_line_ends = qobject_cast<const ListRowDelegate*>(list->itemDelegate()) != nullptr;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QString raw = index.data().toString();
        const QString text = without_line_end(raw);
        if (raw != text && !drawn_without_line_ends) return "row " + std::to_string(row + 1) + " is drawn with its line end";
        const QSize drawn = list->itemDelegate()->sizeHint(option, index);
        if (drawn.height() >= 2 * metrics.lineSpacing()) {
            return "row " + std::to_string(row + 1) + " is drawn " + std::to_string(drawn.height()) + " px high, over more than one line of " + std::to_string(metrics.lineSpacing()) + " px";
        }
        const int room = drawn.width();
        // The item's own margins take a few pixels on each side.
        const int needed = metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth() / 2;
        if (room < needed) {
            return "row " + std::to_string(row + 1) + " needs " + std::to_string(needed) + " px, it is drawn in " +
                   std::to_string(room) + " px";
        }
    }
    return "";
}

std::string check_label(const QLabel* label) {
    if (auto* area = qobject_cast<const QScrollArea*>(label->parentWidget() ? label->parentWidget()->parentWidget() : nullptr)) {
        if (area->widget() == label) {
            if (label->toolTip() != label->text()) return "the label scrolls sideways but its tool tip is not its text";
            return label->width() >= label->sizeHint().width() ? "" : "the label is narrower than its line";
        }
    }
    if (auto* formula = qobject_cast<const FormulaLabel*>(label)) {
        // Drawn over lines that break between terms: each line fits, and every line is shown.
        const int room = formula->contentsRect().width();
        for (const QString& line : formula->lines_for_width(room)) {
            if (formula->fontMetrics().horizontalAdvance(line) > room) {
                return "the line \"" + utf8(line) + "\" is wider than the label's " + std::to_string(room) + " px";
            }
        }
        const int wanted = formula->heightForWidth(formula->width());
        if (formula->height() < wanted) {
            return "the label is " + size_text(label->width(), label->height()) + ", its lines need " + std::to_string(wanted) + " px high";
        }
        return "";
    }
    const int wanted_height = label->wordWrap() ? label->heightForWidth(label->contentsRect().width()) : label->sizeHint().height();
    if (!label->wordWrap() && label->width() < label->sizeHint().width()) {
        return "the label is " + size_text(label->width(), label->height()) + ", its text needs " + std::to_string(label->sizeHint().width()) + " px wide";
    }
    if (label->height() < wanted_height) {
        return "the label is " + size_text(label->width(), label->height()) + ", its text needs " + std::to_string(wanted_height) + " px high";
    }
    return "";
}

}  // namespace

std::string check_lines_shown(const QWidget* control, long lines) {
    long shown = 0;
    if (auto* list = qobject_cast<const QListView*>(control)) {
        const int row_height = list->sizeHintForRow(0) > 0 ? list->sizeHintForRow(0) : list->fontMetrics().lineSpacing();
        shown = list->viewport()->height() / row_height;
    } else if (auto* box = qobject_cast<const MultiLineBox*>(control)) {
        const int room = box->height() - (box->horizontalScrollBar()->isVisible() ? box->horizontalScrollBar()->height() : 0);
        while (box->height_for_lines(static_cast<int>(shown) + 1) <= room) ++shown;
    } else if (auto* area = qobject_cast<const QAbstractScrollArea*>(control)) {
        shown = area->viewport()->height() / std::max(1, area->fontMetrics().lineSpacing());
    } else {
        return "the control shows no lines";
    }
    if (shown >= lines) return "";
    return "it shows " + std::to_string(shown) + " lines at " + size_text(control->width(), control->height()) +
           ", not " + std::to_string(lines);
}

std::string check_whole(const QWidget* control) {
    if (auto* chart = qobject_cast<const ChartPanel*>(control)) {
        const std::string cut = chart->legend_cut();
        if (!cut.empty()) return "the legend entry \"" + cut + "\" is not drawn whole";
        for (const auto plot : {ChartPanel::Plot::fit, ChartPanel::Plot::residuals}) {
            for (const ChartPanel::AxisLabel& label : chart->axis_labels(plot)) {
                if (!label.whole) return "the axis label \"" + label.text + "\" is cut or left out";
            }
        }
        return "";
    }
    if (auto* list = qobject_cast<const QListView*>(control)) return check_list(list);
    if (auto* label = qobject_cast<const QLabel*>(control)) return check_label(label);
    if (auto* line = qobject_cast<const QLineEdit*>(control)) {
        const int needed = line->fontMetrics().horizontalAdvance(line->text());
        const int room = line->contentsRect().width() - line->textMargins().left() - line->textMargins().right() - 4;
        return needed <= room ? "" : "the text needs " + std::to_string(needed) + " px, the box has " + std::to_string(room);
    }
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(control)) {
        if (area->verticalScrollBar()->maximum() > 0) return "part of the text is above or below the box";
        if (area->horizontalScrollBar()->maximum() > 0) return "part of the text is beside the box";
        return "";
    }
    return "the control shows no text";
}

std::string check_wide_enough(const QWidget* control) {
    auto* list = qobject_cast<const QListView*>(control);
    if (!list) return "the control is no list box";
    const int hidden = list->horizontalScrollBar()->maximum();
    if (hidden > 0) return "the rows need " + std::to_string(hidden) + " px more than the list's " + std::to_string(list->viewport()->width());
    return "";
}

}  // namespace grey::scenario
