#include "shell/search_curve_panel.h"

#include <QCoreApplication>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace grey {
namespace {

namespace text {
constexpr const char* title = QT_TRANSLATE_NOOP("grey::SearchCurvePanel", "参数搜索曲线");
constexpr const char* curve = QT_TRANSLATE_NOOP("grey::SearchCurvePanel", "平均相对误差");
constexpr const char* chosen = QT_TRANSLATE_NOOP("grey::SearchCurvePanel", "选定值");
}  // namespace text

QString tr_text(const char* source) { return QCoreApplication::translate("grey::SearchCurvePanel", source); }

}  // namespace

SearchCurvePanel::SearchCurvePanel(QWidget* parent, const QString& name) : QChartView(parent) {
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(240, 200);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->setMargins(QMargins(2, 2, 2, 2));
    small_font_ = font();
    small_font_.setPointSizeF(std::max(7.0, font().pointSizeF() * 0.85));
    chart()->legend()->setFont(small_font_);
}

void SearchCurvePanel::clear_curve() {
    chart()->removeAllSeries();
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    chart()->setTitle(QString());
}

void SearchCurvePanel::set_curve(const std::vector<ChartPoint>& points, double chosen, const std::string& symbol) {
    clear_curve();
    auto* line = new QLineSeries;
    line->setName(tr_text(text::curve));
    auto* mark = new QScatterSeries;
    mark->setName(tr_text(text::chosen));
    mark->setMarkerSize(10);
    double x_low = chosen, x_high = chosen, y_low = 0, y_high = 0;
    bool any = false;
    for (const ChartPoint& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        line->append(p.x, p.y);
        if (!any) x_low = x_high = p.x, y_low = y_high = p.y, any = true;
        x_low = std::min(x_low, p.x), x_high = std::max(x_high, p.x);
        y_low = std::min(y_low, p.y), y_high = std::max(y_high, p.y);
        if (p.x == chosen) mark->append(p.x, p.y);
    }
    if (!any) return;
    // The curve is named by its axes and legend; a title would take the room of the plot.
    setToolTip(tr_text(text::title));
    chart()->addSeries(line);
    chart()->addSeries(mark);
    auto* x_axis = new QValueAxis;
    x_axis->setTitleText(QString::fromStdString(symbol));
    const double x_margin = x_high > x_low ? (x_high - x_low) / 40 : 0.5;
    x_axis->setRange(x_low - x_margin, x_high + x_margin);
    x_axis->setTickCount(5);
    x_axis->applyNiceNumbers();
    x_axis->setLabelFormat("%.3g");
    x_axis->setLabelsFont(small_font_);
    x_axis->setTitleFont(small_font_);
    auto* y_axis = new QValueAxis;
    y_axis->setTitleText(QStringLiteral("%"));  // the legend names the quantity in full
    const double y_margin = y_high > y_low ? (y_high - y_low) / 20 : std::max(1e-9, std::fabs(y_high) / 20);
    // A mean relative error is never below 0: the axis starts there, not at a negative margin.
    const double y_from = y_low >= 0 ? std::max(0.0, y_low - y_margin) : y_low - y_margin;
    y_axis->setRange(y_from, y_high + y_margin);
    y_axis->setTickCount(4);
    y_axis->applyNiceNumbers();
    y_axis->setLabelFormat("%.4g");
    y_axis->setLabelsFont(small_font_);
    y_axis->setTitleFont(small_font_);
    chart()->addAxis(x_axis, Qt::AlignBottom);
    chart()->addAxis(y_axis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart()->series()) {
        series->attachAxis(x_axis);
        series->attachAxis(y_axis);
    }
}

std::vector<ChartPoint> SearchCurvePanel::curve_points() const {
    std::vector<ChartPoint> points;
    for (QAbstractSeries* series : chart()->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series); line && !qobject_cast<QScatterSeries*>(series)) {
            for (const QPointF& p : line->points()) points.push_back({p.x(), p.y()});
        }
    }
    return points;
}

std::optional<ChartPoint> SearchCurvePanel::chosen_point() const {
    for (QAbstractSeries* series : chart()->series()) {
        if (auto* mark = qobject_cast<QScatterSeries*>(series); mark && mark->count() > 0) {
            return ChartPoint{mark->at(0).x(), mark->at(0).y()};
        }
    }
    return std::nullopt;
}

}  // namespace grey
