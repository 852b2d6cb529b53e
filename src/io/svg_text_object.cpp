#include "io/svg_text_object.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextDocument>

namespace grey {

namespace {

QString heading_of(const QTextFormat& format) { return format.property(QTextFormat::UserProperty + SvgTextObject::heading).toString(); }

QFont heading_font(const QTextDocument* document) {
    QFont font = document->defaultFont();
    font.setPointSize(12);
    font.setBold(true);
    return font;
}

// The room above the picture for its heading, in the layout's units (none without one).
double heading_height(QTextDocument* document, const QTextFormat& format) {
    if (heading_of(format).isEmpty()) return 0;
    QPaintDevice* device = document->documentLayout()->paintDevice();
    const QFontMetricsF metrics = device ? QFontMetricsF(heading_font(document), device) : QFontMetricsF(heading_font(document));
    return metrics.height() * 1.5;
}

}  // namespace

QSizeF SvgTextObject::intrinsicSize(QTextDocument* document, int, const QTextFormat& format) {
    QSvgRenderer renderer(format.property(QTextFormat::UserProperty + svg_data).toByteArray());
    QSizeF size = renderer.defaultSize();
    if (size.isEmpty()) return {};
    // As wide as the text, keeping the picture's proportions; on pages at most 2/5 of a page high.
    double width = document->textWidth() > 0 ? document->textWidth() * 0.95 : size.width();
    const QSizeF page = document->pageSize();
    if (page.height() > 0 && page.height() < 1e6) width = std::min(width, page.height() * 0.4 * size.width() / size.height());
    return QSizeF(width, heading_height(document, format) + width * size.height() / size.width());
}

void SvgTextObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int, const QTextFormat& format) {
    const double above = heading_height(document, format);
    if (above > 0) {
        painter->save();
        painter->setFont(heading_font(document));
        painter->drawText(QRectF(rect.left(), rect.top(), rect.width(), above), Qt::AlignLeft | Qt::AlignVCenter, heading_of(format));
        painter->restore();
    }
    QSvgRenderer renderer(format.property(QTextFormat::UserProperty + svg_data).toByteArray());
    renderer.render(painter, rect.adjusted(0, above, 0, 0));
}

void SvgTextObject::install(QTextDocument& document) {
    document.documentLayout()->registerHandler(type, new SvgTextObject(&document));
}

}  // namespace grey
