#include "shell/tab_stop_label.h"

#include <QPainter>
#include <QTextOption>

#include <cmath>

#include "shell/column_stops.h"

namespace grey {

void TabStopLabel::set_tab_stops(QList<qreal> stops, int indent) {
    stops_ = std::move(stops);
    indent_ = indent;
    updateGeometry();
    update();
}

QSize TabStopLabel::sizeHint() const {
    if (stops_.isEmpty()) return QLabel::sizeHint();
    const QMargins margins = contentsMargins();
    const int width = indent_ + static_cast<int>(std::ceil(tabbed_width(font(), text(), stops_)));
    return {width + margins.left() + margins.right(), QLabel::sizeHint().height()};
}

QSize TabStopLabel::minimumSizeHint() const { return stops_.isEmpty() ? QLabel::minimumSizeHint() : sizeHint(); }

void TabStopLabel::paintEvent(QPaintEvent* event) {
    if (stops_.isEmpty()) return QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabArray(stops_);
    painter.drawText(QRectF(contentsRect().adjusted(indent_, 0, 0, 0)), text(), option);
}

}  // namespace grey
