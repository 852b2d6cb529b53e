#include "shell/column_stops.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace grey {

namespace {

void widen(std::vector<qreal>& widths, const QFontMetricsF& metrics, const QString& line) {
    const QStringList cells = line.split(u'\t');
    if (widths.size() < static_cast<std::size_t>(cells.size())) widths.resize(static_cast<std::size_t>(cells.size()), 0);
    for (qsizetype i = 0; i < cells.size(); ++i)
        widths[static_cast<std::size_t>(i)] = std::max(widths[static_cast<std::size_t>(i)], metrics.horizontalAdvance(cells[i]));
}

}  // namespace

QList<qreal> column_stops(const QFont& heading_font, const QString& heading, const QFont& row_font, const RowList& rows) {
    std::vector<qreal> widths;
    widen(widths, QFontMetricsF(heading_font), heading);
    const QFontMetricsF row_metrics(row_font);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string_view row = rows.row(i);
        widen(widths, row_metrics, QString::fromUtf8(row.data(), static_cast<qsizetype>(row.size())));
    }
    const qreal gap = 2 * std::max(QFontMetricsF(heading_font).averageCharWidth(), row_metrics.averageCharWidth());
    QList<qreal> stops;
    qreal x = 0;
    // The last column needs no stop after it.
    for (std::size_t i = 0; i + 1 < widths.size(); ++i) stops.push_back(x += widths[i] + gap);
    return stops;
}

qreal tabbed_width(const QFont& font, const QString& text, const QList<qreal>& stops) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabArray(stops);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    const qreal width = line.isValid() ? (line.setNumColumns(static_cast<int>(text.size())), line.naturalTextWidth()) : 0;
    layout.endLayout();
    return width;
}

}  // namespace grey
