#include "shell/formula_label.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "shell/controls.h"

namespace grey {
namespace {

bool wide(QChar c) { return c.unicode() >= 0x2E80; }  // Chinese characters and full-width signs

// The text at position i starts a term joined by its sign: a "+" or "-" after the end of a
// term (a digit, a letter, a closing bracket or a blank of a positive sign), and not the
// sign of an exponent (1e-5).
bool joining_sign(const QString& text, qsizetype i) {
    if (i == 0 || (text[i] != u'+' && text[i] != u'-')) return false;
    const QChar before = text[i - 1];
    if (before == u'e' || before == u'E') {
        if (i >= 2 && (text[i - 2].isDigit() || text[i - 2] == u'.')) return false;
    }
    return before.isLetterOrNumber() || before == u')' || before == u']' || before == u' ';
}

int width_of(const QFontMetrics& metrics, const QString& text) { return metrics.horizontalAdvance(text); }

}  // namespace

QStringList formula_pieces(const QString& text) {
    QStringList pieces;
    QString piece;
    int depth = 0;  // of brackets: the terms inside them stay together, x(k+1) too
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool break_before = !piece.isEmpty() && ((depth == 0 && joining_sign(text, i)) || (wide(c) && c != u'，') ||
                                                       wide(piece.back()) || (depth == 0 && piece.back() == u'='));
        if (c == u'(' || c == u'[') ++depth;
        if ((c == u')' || c == u']') && depth > 0) --depth;
        if (break_before) {
            pieces.append(piece);
            piece.clear();
        }
        piece += c;
    }
    if (!piece.isEmpty()) pieces.append(piece);
    return pieces;
}

QStringList FormulaLabel::lines_for_width(int width) const {
    const QFontMetrics metrics(font());
    QStringList lines;
    QString line;
    for (const QString& piece : formula_pieces(text())) {
        if (!line.isEmpty() && width_of(metrics, line + piece) > width) {
            lines.append(line);
            line.clear();
        }
        line += piece;
    }
    if (!line.isEmpty() || lines.isEmpty()) lines.append(line);
    return lines;
}

int FormulaLabel::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    const int room = width - margins.left() - margins.right() - 2 * margin();
    const auto count = static_cast<int>(lines_for_width(room).size());
    return count * fontMetrics().lineSpacing() + margins.top() + margins.bottom() + 2 * margin();
}

// As wide as the whole line would be, so that a layout with room shows it on one line.
QSize FormulaLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    return {width_of(fontMetrics(), text()) + margins.left() + margins.right() + 2 * margin(),
            heightForWidth(QWIDGETSIZE_MAX)};
}

// As wide as its widest piece, which no line breaks.
QSize FormulaLabel::minimumSizeHint() const {
    const QMargins margins = contentsMargins();
    int widest = 0;
    for (const QString& piece : formula_pieces(text())) widest = std::max(widest, width_of(fontMetrics(), piece));
    return {widest + margins.left() + margins.right() + 2 * margin(), fontMetrics().lineSpacing() + margins.top() + margins.bottom()};
}

void FormulaLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    const int needed = heightForWidth(width());
    if (minimumHeight() != needed) setMinimumHeight(needed);
}

void FormulaLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int spacing = fontMetrics().lineSpacing();
    int top = room.top();
    for (const QString& line : lines_for_width(room.width())) {
        style()->drawItemText(&painter, QRect(room.left(), top, room.width(), spacing), Qt::AlignLeft | Qt::AlignVCenter,
                              palette(), isEnabled(), line, foregroundRole());
        top += spacing;
    }
}

FormulaLabel* make_formula_label(QWidget* parent, const QString& name, std::string_view caption) {
    auto* label = new FormulaLabel(window_text(caption), parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return label;
}

}  // namespace grey
