#pragma once
#include <QFont>
#include <QList>
#include <QString>

#include "core/row_list.h"

namespace grey {

// Tab stops (pixels from the text's left edge) that give each tab-separated column the room
// of its widest text, heading and rows alike, and a gap of two average characters after it,
// so that a heading drawn with the same stops stands over its column.
QList<qreal> column_stops(const QFont& heading_font, const QString& heading, const QFont& row_font, const RowList& rows);

// The width of one line of text drawn with the given tab stops.
qreal tabbed_width(const QFont& font, const QString& text, const QList<qreal>& stops);

}  // namespace grey
