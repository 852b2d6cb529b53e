#pragma once
#include <QLabel>
#include <QStringList>

namespace grey {

// A label that shows a formula (a time response function) whole, over as many lines as its
// width needs. Lines break between terms, before a "+" or "-" that joins two terms, after
// "=" and a full-width comma, and between Chinese characters: never inside a number nor
// between a sign and its number. Its text, as the windows set and read it, is unchanged.
class FormulaLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The lines the text is drawn in at a width (pixels of the contents).
    QStringList lines_for_width(int width) const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Keeps the height of the lines at this width as the least height: a window's least size
    // does not ask for heights for widths, and would else squeeze its controls over each other.
    void resizeEvent(QResizeEvent* event) override;
};

// The pieces of a formula between the places where a line may break, in order.
QStringList formula_pieces(const QString& text);

// A label for a formula, as make_label makes one.
FormulaLabel* make_formula_label(QWidget* parent, const QString& name, std::string_view caption);

}  // namespace grey
