#include "io/svg_text_object.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextDocument>

namespace grey {

QSizeF SvgTextObject::intrinsicSize(QTextDocument* document, int, const QTextFormat& format) {
    QSvgRenderer renderer(format.property(QTextFormat::UserProperty + svg_data).toByteArray());
    QSizeF size = renderer.defaultSize();
    if (size.isEmpty()) return {};
    // As wide as the text, keeping the picture's proportions.
    const double width = document->textWidth() > 0 ? document->textWidth() * 0.95 : size.width();
    return QSizeF(width, width * size.height() / size.width());
}

void SvgTextObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) {
    QSvgRenderer renderer(format.property(QTextFormat::UserProperty + svg_data).toByteArray());
    renderer.render(painter, rect);
}

void SvgTextObject::install(QTextDocument& document) {
    document.documentLayout()->registerHandler(type, new SvgTextObject(&document));
}

}  // namespace grey
