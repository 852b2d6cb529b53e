#pragma once
#include <functional>

#include <QString>
#include <QStyledItemDelegate>

namespace grey {

// Draws each row of a list box on one line: without the line end its text may carry (the
// text the windows set and read keeps it) and never elided. Every row is as wide as the
// widest, so that a long row makes the list scroll sideways instead of cutting a number.
class ListRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // widest_row: the text of the row that needs the most room.
    ListRowDelegate(QObject* parent, std::function<QString()> widest_row);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Stops for the rows' tabs (pixels from the text's left edge); none keeps the style's own.
    void set_tab_stops(QList<qreal> stops) { stops_ = std::move(stops); }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    std::function<QString()> widest_row_;
    QList<qreal> stops_;
};

// The text without the carriage returns, line feeds and line separators at its end.
QString without_line_end(QString text);

}  // namespace grey
