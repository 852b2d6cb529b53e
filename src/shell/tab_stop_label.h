#pragma once
#include <QLabel>
#include <QList>

namespace grey {

// A one-line label whose tabs go to given stops, indented like the text of the list it heads,
// so that each heading stands over its column. Without stops it is a plain label.
class TabStopLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void set_tab_stops(QList<qreal> stops, int indent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<qreal> stops_;
    int indent_ = 0;
};

}  // namespace grey
