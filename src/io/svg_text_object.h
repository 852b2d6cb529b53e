#pragma once
#include <QObject>
#include <QTextObjectInterface>

namespace grey {

// Draws an SVG picture inside a text document as vectors: on screen, in a PDF and on
// a printer, with its heading above it as part of the same object, so that a page
// break never parts them. The picture's bytes and its heading travel in the character's
// format. As wide as the text; on pages at most 2/5 of a page high.
class SvgTextObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int type = QTextFormat::UserObject + 1;
    // The properties holding the bytes and the heading, from QTextFormat::UserProperty.
    static constexpr int svg_data = 1;
    static constexpr int heading = 2;

    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

    // Registers the object with the document's layout; the document owns it.
    static void install(QTextDocument& document);
};

}  // namespace grey
