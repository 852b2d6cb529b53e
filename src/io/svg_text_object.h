#pragma once
#include <QObject>
#include <QTextObjectInterface>

namespace grey {

// Draws an SVG picture inside a text document as vectors: on screen, in a PDF and on
// a printer. The picture's bytes and size travel in the character's format.
class SvgTextObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int type = QTextFormat::UserObject + 1;
    static constexpr int svg_data = 1;  // the property holding the bytes, from QTextFormat::UserProperty

    using QObject::QObject;
    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

    // Registers the object with the document's layout; the document owns it.
    static void install(QTextDocument& document);
};

}  // namespace grey
