#include "shell/list_row_delegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

#include <cmath>

#include "shell/column_stops.h"

namespace grey {

QString without_line_end(QString text) {
    qsizetype end = text.size();
    // The item's display text has its line feeds as line separators.
    while (end > 0 && (text[end - 1] == u'\r' || text[end - 1] == u'\n' || text[end - 1] == QChar::LineSeparator)) --end;
    text.truncate(end);
    return text;
}

ListRowDelegate::ListRowDelegate(QObject* parent, std::function<QString()> widest_row)
    : QStyledItemDelegate(parent), widest_row_(std::move(widest_row)) {}

void ListRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = without_line_end(option->text);
    option->textElideMode = Qt::ElideNone;
}

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QFontMetrics metrics(option.font);
    // The widest row is the longest in bytes; a tenth more and two characters cover rows
    // of fewer bytes that draw wider (digits beside spaces) and the item's own margins.
    const QString widest_text = without_line_end(widest_row_());
    const int widest = stops_.isEmpty() ? metrics.horizontalAdvance(widest_text)
                                        : static_cast<int>(std::ceil(tabbed_width(option.font, widest_text, stops_)));
    size.setWidth(std::max(size.width(), widest + widest / 10 + 2 * metrics.averageCharWidth()));
    return size;
}

void ListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (stops_.isEmpty()) return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    const QRect text_rect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QPalette::ColorGroup group = item.state & QStyle::State_Enabled
                                           ? (item.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive)
                                           : QPalette::Disabled;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    QTextOption text_option(Qt::AlignLeft | Qt::AlignVCenter);
    text_option.setWrapMode(QTextOption::NoWrap);
    text_option.setTabArray(stops_);
    painter->drawText(QRectF(text_rect.adjusted(margin, 0, -margin, 0)), text, text_option);
    painter->restore();
}

}  // namespace grey
