#include "shell/chart_panel.h"

#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsItemGroup>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QFontMetricsF>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMenu>
#include <QPainter>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/whole_ticks.h"
#include "shell/controls.h"
#include "io/safe_write.h"
#include "shell/file_dialog.h"

namespace grey {
namespace {

namespace text {
constexpr const char* copy = QT_TRANSLATE_NOOP("grey::ChartPanel", "复制图表");
constexpr const char* save = QT_TRANSLATE_NOOP("grey::ChartPanel", "保存图表");
constexpr const char* save_screen = QT_TRANSLATE_NOOP("grey::ChartPanel", "屏幕大小…");
constexpr const char* save_twice = QT_TRANSLATE_NOOP("grey::ChartPanel", "2倍分辨率…");
constexpr const char* save_four = QT_TRANSLATE_NOOP("grey::ChartPanel", "4倍分辨率…");
constexpr const char* logarithmic = QT_TRANSLATE_NOOP("grey::ChartPanel", "对数坐标");
constexpr const char* black_and_white = QT_TRANSLATE_NOOP("grey::ChartPanel", "黑白样式");
constexpr const char* save_print = QT_TRANSLATE_NOOP("grey::ChartPanel", "用于印刷（PDF、SVG、PNG）…");
constexpr const char* save_residuals = QT_TRANSLATE_NOOP("grey::ChartPanel", "残差图用于印刷…");
constexpr const char* print_types = QT_TRANSLATE_NOOP(
    "grey::ChartPanel", "PDF 文件 (*.pdf);;SVG 图片 (*.svg);;PNG 图片 300 dpi (*.png);;PNG 图片 600 dpi (*.png);;PNG 图片 150 dpi (*.png)");
constexpr const char* relative_error = QT_TRANSLATE_NOOP("grey::ChartPanel", "相对误差(%)");
constexpr const char* ten_percent = "±10%";
constexpr const char* twenty_percent = "±20%";
constexpr const char* save_title = QT_TRANSLATE_NOOP("grey::ChartPanel", "保存图表");
constexpr const char* file_types = QT_TRANSLATE_NOOP("grey::ChartPanel", "PNG 图片 (*.png);;SVG 图片 (*.svg)");
constexpr const char* not_saved = QT_TRANSLATE_NOOP("grey::ChartPanel", "图表未能保存到：");
constexpr const char* series_values = QT_TRANSLATE_NOOP("grey::ChartPanel", "序列值");
constexpr const char* k = "k";
constexpr const char* scaled = "（×1e300）";
}  // namespace text

constexpr std::size_t least_columns = 320;
constexpr int least_chart_width = 320;
const QColor marked_colour(Qt::red);

// An axis range around [low, high] with a margin of a twentieth, within the range of a
// double even for values near its ends.
// The axis works out its ticks from its span: a span of subnormal size (5e-324 beside 0)
// gives it no number to work with, so such ends are padded as equal ones.
constexpr double smallest_span = 1e-300;

std::pair<double, double> padded(double low, double high) {
    const double twentieth = high / 20 - low / 20;
    const double pad = twentieth > smallest_span ? twentieth : std::max(1.0, std::fabs(low) / 10);
    const double largest = std::numeric_limits<double>::max();
    return {std::max(low - pad, -largest), std::min(high + pad, largest)};
}
const char* const base_name = "base_name";  // the series name without the legend note
const char* const raw_values = "raw_values";  // the points or bar values as given, before scaling
const char* const marked_entry = "marked_entry";  // the series of the marks of the marked bars
const char* const line_kind = "line_kind";        // the LineKind of a line series
const char* const theme_pen = "theme_pen";        // a series' pen and brush before black and white
const char* const theme_brush = "theme_brush";
const char* const reference_line = "reference_line";  // a ±10% or ±20% line: 10 or 20
const char* const marked_bars_of_set = "marked_bars";  // the indices of a set's marked bars
const char* const raw_groups = "raw_groups";  // the groups of a set's bars, when it has none in the others
const char* const position_mark = "position_mark";    // a vertical line at this x
const char* const group_names = "group_names";        // the names of a bar chart's groups, in order
const char* const k_ends = "k_ends";                  // the first and last k of the data on a k axis

// Values this far out are drawn scaled down, so that the chart's own arithmetic (the
// span of an axis, a value's distance from its end) stays within the range of a double.
constexpr double largest_unscaled = 1e300;
constexpr double scale_down = 1e-300;

double scale_for(double low, double high) { return std::max(std::fabs(low), std::fabs(high)) > largest_unscaled ? scale_down : 1; }

// Value labels start with a (markup) space: the chart keeps room for the value axis's
// title only as far as its labels are wider than "...", so one-digit labels would cut
// the title down to "⋮".
const QString value_label_format = QStringLiteral("&nbsp;%g");

// Positive values spanning this many decades crowd at the foot of a linear axis.
constexpr double decades_for_logarithmic = 6;

// Rounded ends and ticks, unless the ends are so far out that rounding them overflows.
void apply_nice_numbers(QValueAxis* axis) {
    if (std::fabs(axis->min()) < 1e300 && std::fabs(axis->max()) < 1e300) axis->applyNiceNumbers();
}

// The k axis over the data from `low` to `high`, laid out for a plot about `width` pixels wide
// until fit_k_ticks knows its plot area.
QValueAxis* k_axis(double low, double high, int width) {
    auto* axis = new QValueAxis;
    axis->setProperty(k_ends, QPointF(low, high));
    const WholeTicks ticks = whole_ticks(low, high, width, 70, 0);
    axis->setRange(ticks.low, ticks.high);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(ticks.anchor);
    axis->setTickInterval(ticks.step);
    axis->setLabelFormat("%.0f");
    return axis;
}

// The ticks of the k axes of `chart` for its plot area as it is now and their labels' font:
// every k labelled while the labels have room, else every 2nd, 5th, 10th, ...
void fit_k_ticks(QChart* chart) {
    const double plot_width = chart->plotArea().width();
    if (!(plot_width > 0)) return;
    for (QAbstractAxis* axis : chart->axes(Qt::Horizontal)) {
        auto* k = qobject_cast<QValueAxis*>(axis);
        if (!k || !k->property(k_ends).isValid()) continue;
        const QPointF ends = k->property(k_ends).toPointF();
        // The widest label the ticks near the data can have.
        const double reach = std::fabs(ends.y() - ends.x()) / 20 + 1;
        const QFontMetricsF metrics(k->labelsFont());
        const double widest = std::max(metrics.horizontalAdvance(QString::number(std::trunc(ends.x() - reach), 'f', 0)),
                                       metrics.horizontalAdvance(QString::number(std::trunc(ends.y() + reach), 'f', 0)));
        // The chart shares the plot's width out among the labels, less 4 px of padding on each
        // side of a label and its half-pixel margins; a digit's width keeps neighbours apart.
        const double label = std::ceil(widest) + 1;
        const double cell = label + 8 + metrics.horizontalAdvance(QLatin1Char('0'));
        const WholeTicks ticks = whole_ticks(ends.x(), ends.y(), plot_width, cell, label / 2);
        if (k->min() != ticks.low || k->max() != ticks.high) k->setRange(ticks.low, ticks.high);
        if (k->tickInterval() != ticks.step) k->setTickInterval(ticks.step);
        if (k->tickAnchor() != ticks.anchor) k->setTickAnchor(ticks.anchor);
    }
}

// The group names of a bar chart: every group named while each name has its share of the
// plot's width, else every 2nd, 5th, 10th, ... group (counted from the first); across, or
// upright (reading upwards) where that names more groups, as a name then needs only a
// line's height of width. The chart gives a label the plot's width shared among one more
// than the labels, less 4 px of padding on each side; a label whose middle is nearer an end
// of the axis than half its width would be left out, so it is not given.
void fit_group_labels(QChart* chart) {
    const double plot_width = chart->plotArea().width();
    if (!(plot_width > 0)) return;
    for (QAbstractAxis* axis : chart->axes(Qt::Horizontal)) {
        auto* groups = qobject_cast<QCategoryAxis*>(axis);
        if (!groups || !groups->property(group_names).isValid()) continue;
        const QStringList names = groups->property(group_names).toStringList();
        if (names.isEmpty()) continue;
        const QFontMetricsF metrics(groups->labelsFont());
        double widest = 0;
        for (const QString& name : names) widest = std::max(widest, metrics.horizontalAdvance(name));
        const double per_group = plot_width / (groups->max() - groups->min());
        // The groups named at `step` with labels `across` wide: none when they do not fit.
        const auto named_at = [&](qsizetype step, double across) {
            std::vector<qsizetype> named;
            for (qsizetype g = step == 1 ? 0 : step - 1; g < names.size(); g += step) {
                const double middle = (static_cast<double>(g) + 0.5) * per_group;
                if (middle >= across / 2 + 1 && plot_width - middle >= across / 2 + 1) named.push_back(g);
            }
            if (named.empty() && step > 1) named.push_back(0);
            const bool fit = !named.empty() && plot_width / static_cast<double>(named.size() + 1) - 8 >= across + 2;
            return fit ? named : std::vector<qsizetype>{};
        };
        std::vector<qsizetype> named;
        int angle = 0;
        for (qsizetype step = 1; named.empty(); step = static_cast<qsizetype>(whole_step(static_cast<double>(step) + 1))) {
            named = named_at(step, std::ceil(widest));
            if (named.empty()) named = named_at(step, std::ceil(metrics.height())), angle = -90;
            else angle = 0;
            if (step >= names.size()) break;
        }
        if (named.empty()) named.push_back(0);
        QStringList shown;
        for (const qsizetype g : named) shown.append(names[g]);
        if (groups->categoriesLabels() == shown && groups->labelsAngle() == angle) continue;
        for (const QString& label : groups->categoriesLabels()) groups->remove(label);
        for (const qsizetype g : named) groups->append(names[g], static_cast<double>(g));
        groups->setLabelsAngle(angle);
    }
}

// A logarithmic axis over [low, high] (both positive) with at most about seven labelled
// ticks: the base grows with the span, so that 10^300 values read 1e+50, 1e+100, ...
QLogValueAxis* logarithmic_axis(double low, double high) {
    auto* axis = new QLogValueAxis;
    const double decades = std::max(1.0, std::log10(high) - std::log10(low));
    const double margin = std::pow(10.0, decades / 20);
    axis->setBase(std::pow(10.0, std::ceil(decades / 7)));
    axis->setRange(std::max(low / margin, std::numeric_limits<double>::min()),
                   std::min(high * margin, std::numeric_limits<double>::max()));
    axis->setLabelFormat("%g");
    return axis;
}

// The height of a line of text in `font` as the chart measures its labels and titles.
double text_height(const QFont& font) {
    QGraphicsTextItem item;
    item.document()->setDocumentMargin(0.5);
    item.setFont(font);
    item.setPlainText(QStringLiteral("0"));
    return item.boundingRect().height();
}

// The labels of the horizontal axis of `plot` as drawn now, from left to right.
std::vector<ChartPanel::AxisLabel> labels_under_plot(const QChart* plot) {
    if (!plot->isVisible()) return {};
    // The items of axes removed from the chart stay in the scene until the event loop
    // deletes them: they go first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QRectF area = plot->plotArea();
    // The chart keeps each axis's labels in a group of their own; those under the plot are
    // the horizontal axis's.
    std::vector<std::pair<double, ChartPanel::AxisLabel>> found;
    const QList<QGraphicsItem*> top = plot->childItems();
    std::vector<const QGraphicsItem*> items(top.begin(), top.end());
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (const QGraphicsItem* child : items[i]->childItems()) items.push_back(child);
        const auto* label = dynamic_cast<const QGraphicsTextItem*>(items[i]);
        if (!label || !dynamic_cast<const QGraphicsItemGroup*>(label->parentItem())) continue;
        const QRectF place = plot->mapRectFromItem(label, label->boundingRect());
        if (place.top() < area.bottom() - 1) continue;
        const QString text = label->toPlainText();
        if (text.isEmpty()) continue;  // the slot after the last group of a bar chart
        const bool shortened = text.contains(QStringLiteral("...")) || text.contains(QChar(0x2026));
        found.push_back({place.center().x(), {utf8(text), label->isVisibleTo(label->parentItem()) && !shortened}});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ChartPanel::AxisLabel> labels;
    for (auto& [x, label] : found) labels.push_back(std::move(label));
    return labels;
}

QString name_of(const QAbstractSeries* series) { return series->property(base_name).toString(); }
QString name_of(const QBarSet* set) { return set->property(base_name).toString(); }

QXYSeries* new_line_series(LineKind kind, bool many_points) {
    switch (kind) {
    case LineKind::forecast: {
        auto* scatter = new QScatterSeries;
        scatter->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        scatter->setMarkerSize(many_points ? 4 : 9);
        return scatter;
    }
    case LineKind::simulated: {
        auto* line = new QLineSeries;
        QPen pen = line->pen();
        // A dashed pen over thousands of reduced points paints very slowly: solid then.
        if (!many_points) pen.setStyle(Qt::DashLine);
        pen.setWidth(2);
        line->setPen(pen);
        line->setPointsVisible(!many_points);
        return line;
    }
    case LineKind::actual:
    case LineKind::generated: {
        auto* line = new QLineSeries;
        line->setPointsVisible(!many_points);
        return line;
    }
    }
    return new QLineSeries;
}

}  // namespace

ChartPanel::ChartPanel(QWidget* parent, const QString& name, Dialogs& dialogs)
    : QChartView(parent), dialogs_(dialogs) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);  // the windows' focus chains stay as they are
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(least_chart_width, 240);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->legend()->setShowToolTips(true);
    legend_font_ = chart()->legend()->font();
    chart()->setMargins(QMargins(4, 4, 4, 4));

    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copy = new QAction(tr(text::copy), this);
    connect(copy, &QAction::triggered, this, &ChartPanel::copy_picture);
    auto* save = new QAction(tr(text::save), this);
    auto* finenesses = new QMenu(this);
    for (const auto& [label, fineness] : {std::pair{text::save_screen, 1}, {text::save_twice, 2}, {text::save_four, 4}}) {
        connect(finenesses->addAction(tr(label)), &QAction::triggered, this, [this, f = fineness] { save_picture_as(f); });
    }
    save->setMenu(finenesses);
    logarithmic_action_ = new QAction(tr(text::logarithmic), this);
    logarithmic_action_->setCheckable(true);
    logarithmic_action_->setEnabled(false);
    connect(logarithmic_action_, &QAction::triggered, this,
            [this](bool on) { set_value_scale(on ? ValueScale::logarithmic : ValueScale::linear); });
    finenesses->addSeparator();
    connect(finenesses->addAction(tr(text::save_print)), &QAction::triggered, this, [this] { save_for_print(Plot::fit); });
    QAction* residuals = finenesses->addAction(tr(text::save_residuals));
    connect(residuals, &QAction::triggered, this, [this] { save_for_print(Plot::residuals); });
    connect(finenesses, &QMenu::aboutToShow, this, [this, residuals] { residuals->setEnabled(has_residuals()); });
    black_and_white_action_ = new QAction(tr(text::black_and_white), this);
    black_and_white_action_->setCheckable(true);
    connect(black_and_white_action_, &QAction::triggered, this, [this](bool on) { set_black_and_white(on); });
    addAction(copy);
    addAction(save);
    addAction(logarithmic_action_);
    addAction(black_and_white_action_);

    // The residual plot shares the view's scene with the fit chart; shown only beside a fit.
    residual_chart_ = new QChart;
    residual_chart_->legend()->setAlignment(Qt::AlignBottom);
    residual_chart_->setMargins(QMargins(4, 4, 4, 4));
    residual_chart_->hide();
    scene()->addItem(residual_chart_);
    // The k labels keep their room as the plots are laid out anew.
    for (QChart* plot : {chart(), residual_chart_}) {
        connect(plot, &QChart::plotAreaChanged, this, [plot] {
            fit_k_ticks(plot);
            fit_group_labels(plot);
        });
    }
}

void ChartPanel::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    place_charts();
    // The residual plot's axes are laid out for its new size: an axis keeps the room for its
    // labels that it had when it was made.
    if (has_residuals()) fit_residual_axes();
    fit_legend();
    // Once more when the layouts have settled: a legend's column widens the panel, which
    // its window may give only after a further pass.
    QMetaObject::invokeMethod(this, [this] { fit_legend(); }, Qt::QueuedConnection);
}

// The width of the legend's entries on one line at `font`, and of their widest one.
std::pair<double, double> legend_widths(const QLegend* legend, const QFont& font) {
    const QFontMetricsF metrics(font);
    // Each entry: its marker, about a line high, the spaces around it, and its label; the
    // legend's own margins, and the room the chart's layout keeps beside the legend.
    double line = 3.5 * metrics.height(), widest = 0;
    for (QLegendMarker* marker : legend->markers()) {
        const double entry = 2.5 * metrics.height() + metrics.horizontalAdvance(marker->label());
        line += entry;
        widest = std::max(widest, entry + metrics.height());
    }
    return {line, widest};
}

bool ChartPanel::has_residuals() const { return !residual_chart_->series().isEmpty(); }

// Beside the fit when the view is wide, under it when it is tall; the fit keeps the
// larger part.
void ChartPanel::place_charts() {
    const QSizeF whole = viewport()->size();
    if (!has_residuals()) {
        residual_chart_->hide();
        chart()->setGeometry(QRectF(QPointF(0, 0), whole));
    } else {
        residual_chart_->show();
        constexpr double fit_share = 0.6;
        if (whole.width() >= 1.2 * whole.height()) {
            const double fit_width = std::round(whole.width() * fit_share);
            chart()->setGeometry(QRectF(0, 0, fit_width, whole.height()));
            residual_chart_->setGeometry(QRectF(fit_width, 0, whole.width() - fit_width, whole.height()));
        } else {
            const double fit_height = std::round(whole.height() * fit_share);
            chart()->setGeometry(QRectF(0, 0, whole.width(), fit_height));
            residual_chart_->setGeometry(QRectF(0, fit_height, whole.width(), whole.height() - fit_height));
        }
    }
    scene()->setSceneRect(QRectF(QPointF(0, 0), whole));
}

// The relative error (x̂(k) - x(k)) / x(k) · 100 wherever both lines have a value and the
// datum is not 0, as the fit tables show it.
void ChartPanel::set_residuals(const std::vector<ChartLine>& lines) {
    residual_chart_->removeAllSeries();
    for (QAbstractAxis* axis : residual_chart_->axes()) {
        residual_chart_->removeAxis(axis);
        delete axis;
    }
    const auto find = [&lines](LineKind kind) -> const ChartLine* {
        for (const ChartLine& line : lines) {
            if (line.kind == kind) return &line;
        }
        return nullptr;
    };
    const ChartLine* actual = residuals_wanted_ ? find(LineKind::actual) : nullptr;
    const ChartLine* simulated = find(LineKind::simulated);
    if (actual && simulated && !simulated->values.empty() && !actual->values.empty()) {
        std::vector<double> errors;
        errors.reserve(simulated->values.size());
        const double first = simulated->first_x;
        for (std::size_t i = 0; i < simulated->values.size(); ++i) {
            const double x = first + static_cast<double>(i);
            const double at = x - actual->first_x;
            double error = std::numeric_limits<double>::quiet_NaN();
            if (at >= 0 && at < static_cast<double>(actual->values.size())) {
                const double datum = actual->values[static_cast<std::size_t>(at)];
                if (datum != 0) error = (simulated->values[i] - datum) / datum * 100;
            }
            errors.push_back(error);
        }
        const ChartPoints points = chart_points(errors, first, columns());
        if (!points.points.empty()) {
            QList<QPointF> list;
            list.reserve(static_cast<qsizetype>(points.points.size()));
            for (const ChartPoint& p : points.points) list.append(QPointF(p.x, p.y));
            auto* series = new QLineSeries;
            series->setName(qt(legend_text(utf8(tr(text::relative_error)), points.left_out)));
            series->setPointsVisible(errors.size() <= 200);
            series->setProperty(line_kind, static_cast<int>(LineKind::simulated));
            series->setProperty(raw_values, QVariant::fromValue(list));
            series->replace(list);
            residual_chart_->addSeries(series);
            const double low = list.front().x(), high = list.back().x();
            for (const int level : {10, 20}) {
                for (const int sign : {1, -1}) {
                    auto* reference = new QLineSeries;
                    reference->setName(level == 10 ? text::ten_percent : text::twenty_percent);
                    reference->setProperty(reference_line, level);
                    QPen pen(level == 10 ? QColor(0x80, 0x80, 0x80) : QColor(0xb0, 0x30, 0x30));
                    pen.setStyle(level == 10 ? Qt::DashLine : Qt::DotLine);
                    pen.setWidthF(1.2);
                    reference->setPen(pen);
                    reference->append(low, sign * level);
                    reference->append(high, sign * level);
                    residual_chart_->addSeries(reference);
                    // One legend entry for each pair of lines.
                    if (sign < 0) residual_chart_->legend()->markers(reference).value(0)->setVisible(false);
                }
            }
            // Axes made while the plot has its place: made before, their labels keep the
            // room of a plot of no size ("…").
            place_charts();
            fit_residual_axes();
        }
    }
    place_charts();
}

void ChartPanel::fit_residual_axes() {
    for (QAbstractAxis* axis : residual_chart_->axes()) {
        residual_chart_->removeAxis(axis);
        delete axis;
    }
    if (residual_chart_->series().isEmpty()) return;
    double x_low = INFINITY, x_high = -INFINITY, y_low = -20, y_high = 20;
    for (const QPointF& p : residual_chart_->series().front()->property(raw_values).value<QList<QPointF>>()) {
        x_low = std::min(x_low, p.x());
        x_high = std::max(x_high, p.x());
        y_low = std::min(y_low, p.y());
        y_high = std::max(y_high, p.y());
    }
    if (x_low == x_high) x_low -= 1, x_high += 1;
    const int width = static_cast<int>(residual_chart_->size().width());
    QValueAxis* x_axis = k_axis(x_low, x_high, std::max(width, 140));
    x_axis->setTitleText(text::k);
    auto* y_axis = new QValueAxis;
    const auto [low, high] = padded(y_low, y_high);
    y_axis->setRange(low, high);
    apply_nice_numbers(y_axis);
    // A short plot has room for fewer labels: crowded, they are all drawn as "…".
    const int height = static_cast<int>(residual_chart_->size().height());
    if (height > 0) y_axis->setTickCount(std::clamp(height / 45, 3, std::max(3, y_axis->tickCount())));
    y_axis->setLabelFormat(value_label_format);
    // No title: the legend names the values, and a title taller than a short plot would
    // leave its labels no room.
    residual_chart_->addAxis(x_axis, Qt::AlignBottom);
    residual_chart_->addAxis(y_axis, Qt::AlignLeft);
    for (QAbstractSeries* series : residual_chart_->series()) {
        series->attachAxis(x_axis);
        series->attachAxis(y_axis);
    }
    fit_k_ticks(residual_chart_);
    // The chart gives its bottom axis at most 0.4 of the height left for the plot and its axes,
    // and shortens the labels when the title leaves them too little of it: a plot that
    // short keeps its labels and leaves out the title "k".
    if (residual_chart_->layout()) residual_chart_->layout()->activate();
    const QLegend* legend = residual_chart_->legend();
    const double foot = legend->isVisible() && legend->alignment() == Qt::AlignBottom ? legend->geometry().top()
                                                                                     : residual_chart_->size().height();
    // The texts' heights as the chart measures them, 4 px of padding under the ticks and
    // 2 px on either side of the title.
    const double needed = text_height(x_axis->labelsFont()) + 4 + text_height(x_axis->titleFont()) + 4 + 1;
    if (0.4 * (foot - residual_chart_->margins().top()) < needed) {
        x_axis->setTitleVisible(false);
        if (residual_chart_->layout()) residual_chart_->layout()->activate();
    }
}

std::vector<ChartPoint> ChartPanel::residual_points() const {
    std::vector<ChartPoint> points;
    if (residual_chart_->series().isEmpty()) return points;
    for (const QPointF& p : residual_chart_->series().front()->property(raw_values).value<QList<QPointF>>()) points.push_back({p.x(), p.y()});
    return points;
}

// The legend under the plot on one line, its font a step smaller while the entries would
// not fit whole, down to a size still read at a glance (8 points). Entries still too wide go
// into a column at the right, in the legend's own font, when the plot keeps most of the
// width; in a chart too narrow for that the legend stays under it, down to 6.5 points.
void ChartPanel::fit_legend() {
    QLegend* legend = chart()->legend();
    QFont font = legend_font_;
    font.setPointSizeF(QFontInfo(legend_font_).pointSizeF());  // a theme's font may be set in pixels
    const QFont own = font;
    const double readable = 8, least = 6.5;
    // The panel's width, as its layout gives it (the chart takes it only once the view is laid
    // out), or the fit's share of it beside a residual plot.
    const double shown = has_residuals() ? chart()->size().width() : width();
    const double room = shown - chart()->margins().left() - chart()->margins().right();
    auto fits_at = [&](double size) {
        font.setPointSizeF(std::min(own.pointSizeF(), size));
        return legend_widths(legend, font).first <= room;
    };
    bool at_bottom = false;
    for (double size = own.pointSizeF(); size >= readable - 1e-9 && !at_bottom; size -= 0.5) at_bottom = fits_at(size);
    // The chart is wide enough for a column: the chart gives a legend beside the plot at most
    // 0.4 of the width inside its margins and its layout's own.
    const double widest = legend_widths(legend, own).second;
    qreal inner_left = 0, inner_top = 0, inner_right = 0, inner_bottom = 0;
    if (chart()->layout()) chart()->layout()->getContentsMargins(&inner_left, &inner_top, &inner_right, &inner_bottom);
    const double inner = inner_left + inner_right;
    constexpr double most_legend_share = 0.4;
    const int margins = chart()->margins().left() + chart()->margins().right();
    const int least_width =
        std::max(least_chart_width, static_cast<int>(std::ceil(widest / most_legend_share + inner)) + margins + 2);
    if (minimumWidth() != least_width) setMinimumWidth(least_width);
    const bool column = !at_bottom && widest <= most_legend_share * (room - inner);
    if (!at_bottom && !column) {
        for (double size = readable - 0.5; size >= least - 1e-9 && !at_bottom; size -= 0.5) at_bottom = fits_at(size);
    }
    const Qt::Alignment place = column ? Qt::AlignRight : Qt::AlignBottom;
    if (legend->alignment() != place) legend->setAlignment(place);
    legend->setFont(column ? own : font);
    // In the column every entry keeps the room of the widest, which the chart would share out.
    legend->setMinimumWidth(column ? legend_widths(legend, own).second : 0);
}

void ChartPanel::set_bar_titles(const char* groups, const char* values, const char* marked) {
    group_title_ = groups ? tr(groups) : QString();
    value_title_ = values ? tr(values) : QString();
    marked_name_ = marked ? tr(marked) : QString();
}

void ChartPanel::set_value_scale(ValueScale scale) {
    value_scale_ = scale;
    const bool lines = !chart()->series().isEmpty() && !qobject_cast<QAbstractBarSeries*>(chart()->series().front());
    if (lines) fit_axes();
}

bool ChartPanel::logarithmic() const { return logarithmic_; }
bool ChartPanel::logarithmic_possible() const { return logarithmic_possible_; }

std::size_t ChartPanel::columns() const {
    const int width = static_cast<int>(chart()->plotArea().width());
    return std::max<std::size_t>(least_columns, static_cast<std::size_t>(std::max(width, viewport()->width())));
}

void ChartPanel::clear_chart() {
    shaded_from_ = shaded_to_ = NAN;
    place_shade();
    residual_chart_->removeAllSeries();
    for (QAbstractAxis* axis : residual_chart_->axes()) {
        residual_chart_->removeAxis(axis);
        delete axis;
    }
    place_charts();
    logarithmic_ = logarithmic_possible_ = false;
    logarithmic_action_->setEnabled(false);
    logarithmic_action_->setChecked(false);
    chart()->removeAllSeries();
    chart()->setTitle(QString());
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
}

void ChartPanel::add_line(const ChartLine& line) { add_line(line, chart_points(line.values, line.first_x, columns())); }

void ChartPanel::add_line(const ChartLine& line, const ChartPoints& points) {
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.points.size()));
    for (const ChartPoint& p : points.points) list.append(QPointF(p.x, p.y));
    QXYSeries* series = new_line_series(line.kind, line.values.size() > 200);
    series->setProperty(line_kind, static_cast<int>(line.kind));
    series->setProperty(base_name, qt(line.name));
    series->setName(qt(legend_text(line.name, points.left_out)));
    series->setProperty(raw_values, QVariant::fromValue(list));
    chart()->addSeries(series);
    // Small markers with the default light border would show only the border.
    if (auto* scatter = qobject_cast<QScatterSeries*>(series)) scatter->setBorderColor(scatter->color());
}

void ChartPanel::set_lines(const std::vector<ChartLine>& lines) {
    clear_chart();
    set_residuals(lines);
    for (const ChartLine& line : lines) add_line(line);
    fit_axes();
}

void ChartPanel::set_lines(const std::vector<ChartLine>& lines, std::vector<ChartPoints> points, std::size_t made_for) {
    clear_chart();
    set_residuals(lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < points.size() && made_for == columns()) add_line(lines[i], points[i]);
        else add_line(lines[i]);
    }
    fit_axes();
}

void ChartPanel::set_line(const ChartLine& line) {
    for (QAbstractSeries* series : chart()->series()) {
        if (name_of(series) == qt(line.name)) {
            chart()->removeSeries(series);
            delete series;
        }
    }
    add_line(line);
    fit_axes();
}

void ChartPanel::fit_axes() {
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    double x_low = INFINITY, x_high = -INFINITY, y_low = INFINITY, y_high = -INFINITY;
    for (QAbstractSeries* series : chart()->series()) {
        if (series->property(position_mark).isValid()) continue;
        for (const QPointF& p : series->property(raw_values).value<QList<QPointF>>()) {
            x_low = std::min(x_low, p.x());
            x_high = std::max(x_high, p.x());
            y_low = std::min(y_low, p.y());
            y_high = std::max(y_high, p.y());
        }
    }
    if (!(x_low <= x_high)) x_low = 0, x_high = 1, y_low = 0, y_high = 1;
    if (x_low == x_high) x_low -= 1, x_high += 1;
    logarithmic_possible_ = y_low > 0;
    const bool many_decades = logarithmic_possible_ && std::log10(y_high) - std::log10(y_low) >= decades_for_logarithmic;
    logarithmic_ = logarithmic_possible_ && (value_scale_ == ValueScale::logarithmic ||
                                             (value_scale_ == ValueScale::automatic && many_decades));
    logarithmic_action_->setEnabled(logarithmic_possible_);
    logarithmic_action_->setChecked(logarithmic_);
    const double scale = logarithmic_ ? 1 : scale_for(y_low, y_high);
    for (QAbstractSeries* series : chart()->series()) {
        if (series->property(position_mark).isValid()) continue;
        QList<QPointF> points = series->property(raw_values).value<QList<QPointF>>();
        for (QPointF& p : points) p.setY(p.y() * scale);
        static_cast<QXYSeries*>(series)->replace(points);
    }
    QAbstractAxis* y_axis = nullptr;
    if (logarithmic_) {
        y_axis = logarithmic_axis(y_low, y_high);
    } else {
        auto* linear = new QValueAxis;
        const auto [low, high] = padded(y_low * scale, y_high * scale);
        linear->setRange(low, high);
        apply_nice_numbers(linear);
        linear->setLabelFormat(value_label_format);
        y_axis = linear;
    }
    const QString value_title = tr(text::series_values);
    y_axis->setTitleText(scale != 1 ? value_title + text::scaled : value_title);
    const int view_width = has_residuals() ? static_cast<int>(chart()->size().width()) : viewport()->width();
    QValueAxis* x_axis = k_axis(x_low, x_high, view_width);
    x_axis->setTitleText(text::k);
    chart()->addAxis(x_axis, Qt::AlignBottom);
    chart()->addAxis(y_axis, Qt::AlignLeft);
    
    for (QAbstractSeries* series : chart()->series()) {
        series->attachAxis(x_axis);
        series->attachAxis(y_axis);
    }
    fit_k_ticks(chart());
    place_position_marks();
    apply_style();
    fit_legend();
    place_shade();
}

void ChartPanel::set_line_colour(std::string_view name, const QColor& colour) {
    for (QAbstractSeries* series : chart()->series()) {
        auto* xy = qobject_cast<QXYSeries*>(series);
        if (!xy || name_of(xy) != qt(name)) continue;
        // In black and white the colour waits in the kept theme pen.
        const bool kept = xy->property(theme_pen).isValid();
        QPen pen = kept ? xy->property(theme_pen).value<QPen>() : xy->pen();
        QBrush brush = kept ? xy->property(theme_brush).value<QBrush>() : xy->brush();
        pen.setColor(colour);
        brush.setColor(colour);
        if (kept) {
            xy->setProperty(theme_pen, QVariant::fromValue(pen));
            xy->setProperty(theme_brush, QVariant::fromValue(brush));
            continue;
        }
        xy->setPen(pen);
        xy->setBrush(brush);
        xy->setColor(colour);
        if (auto* scatter = qobject_cast<QScatterSeries*>(xy)) scatter->setBorderColor(colour);
    }
}

void ChartPanel::mark_position(double x, const std::string& name) {
    if (chart()->axes(Qt::Vertical).isEmpty() || !std::isfinite(x)) return;
    auto* mark = new QLineSeries;
    mark->setName(qt(name));
    mark->setProperty(base_name, qt(name));
    mark->setProperty(position_mark, x);
    QPen pen(QColor(0x60, 0x60, 0x60));
    pen.setStyle(Qt::DashDotLine);
    pen.setWidthF(1.2);
    mark->setPen(pen);
    chart()->addSeries(mark);
    for (QAbstractAxis* axis : chart()->axes()) mark->attachAxis(axis);
    place_position_marks();
    apply_style();
    fit_legend();
}

void ChartPanel::shade(double from, double to) {
    if (!std::isfinite(from) || !std::isfinite(to) || !(from < to)) return;
    shaded_from_ = from;
    shaded_to_ = to;
    if (!shade_) {
        shade_ = new QGraphicsRectItem(chart());
        shade_->setPen(Qt::NoPen);
        shade_->setBrush(QColor(0x80, 0x80, 0x80, 0x30));
        shade_->setZValue(-1);  // under the lines and their markers
        connect(chart(), &QChart::plotAreaChanged, this, [this] { place_shade(); });
    }
    place_shade();
}

void ChartPanel::place_shade() {
    if (!shade_) return;
    const QRectF plot = chart()->plotArea();
    const QList<QAbstractAxis*> k_axes = chart()->axes(Qt::Horizontal);
    const auto* k_axis = k_axes.isEmpty() ? nullptr : qobject_cast<const QValueAxis*>(k_axes.front());
    if (!std::isfinite(shaded_from_) || !k_axis || !(k_axis->max() > k_axis->min()) || plot.isEmpty()) {
        shade_->setRect(QRectF());
        shade_->hide();
        return;
    }
    const auto at = [&](double k) {
        return plot.left() + std::clamp((k - k_axis->min()) / (k_axis->max() - k_axis->min()), 0.0, 1.0) * plot.width();
    };
    shade_->setRect(QRectF(QPointF(at(shaded_from_), plot.top()), QPointF(at(shaded_to_), plot.bottom())));
    shade_->show();
}

QRectF ChartPanel::shaded_area() const { return shade_ && shade_->isVisible() ? shade_->rect() : QRectF(); }

void ChartPanel::place_position_marks() {
    const QList<QAbstractAxis*> value_axes = chart()->axes(Qt::Vertical);
    if (value_axes.isEmpty()) return;
    double low = 0, high = 1;
    if (const auto* linear = qobject_cast<QValueAxis*>(value_axes.front())) low = linear->min(), high = linear->max();
    else if (const auto* logarithmic = qobject_cast<QLogValueAxis*>(value_axes.front())) low = logarithmic->min(), high = logarithmic->max();
    for (QAbstractSeries* series : chart()->series()) {
        const QVariant at = series->property(position_mark);
        if (!at.isValid()) continue;
        const double x = at.toDouble();
        static_cast<QXYSeries*>(series)->replace(QList<QPointF>{QPointF(x, low), QPointF(x, high)});
    }
}

// The series that marks the marked bars (a star above each) and names the mark in the legend.
void ChartPanel::add_marked_entry(const QList<QPointF>& marks) {
    auto* entry = new QScatterSeries;
    entry->setName(marked_name_);
    entry->setProperty(base_name, marked_name_);
    entry->setProperty(marked_entry, true);
    entry->setMarkerShape(QScatterSeries::MarkerShapeStar);
    entry->setMarkerSize(14);
    entry->setColor(marked_colour);
    entry->setBorderColor(marked_colour.darker(150));
    entry->append(marks);
    entry->setProperty(raw_values, QVariant::fromValue(marks));
    chart()->addSeries(entry);
    for (QAbstractAxis* axis : chart()->axes()) entry->attachAxis(axis);
}

void ChartPanel::set_bars(const ChartBars& bars) {
    clear_chart();
    const auto group_count = static_cast<qsizetype>(bars.categories.size());
    QAbstractBarSeries* series = nullptr;
    if (bars.one_bar_a_group) series = new QStackedBarSeries;
    else series = new QBarSeries;
    double low = 0, high = 0;
    for (const ChartBarSet& set : bars.sets) {
        for (double v : set.values) {
            if (std::isfinite(v)) low = std::min(low, v), high = std::max(high, v);
        }
    }
    const double scale = scale_for(low, high);
    low *= scale;
    high *= scale;
    // Where each marked bar stands: its group, its place in the group, its value.
    struct Mark {
        qsizetype group;
        qsizetype set;
        double value;
    };
    std::vector<Mark> marks;
    for (const ChartBarSet& set : bars.sets) {
        std::size_t left_out = 0;
        auto* bar_set = new QBarSet(QString());
        bar_set->setProperty(base_name, qt(set.name));
        QList<qreal> raw;
        QList<qreal> shown_values(set.groups.empty() ? 0 : group_count, 0.0);
        QList<int> groups;
        for (std::size_t j = 0; j < set.values.size(); ++j) {
            const double v = set.values[j];
            if (!std::isfinite(v)) ++left_out;
            // A bar that cannot be drawn stays empty in its place, so the groups keep their order.
            const double shown = std::isfinite(v) ? v : 0;
            raw.append(shown);
            if (set.groups.empty()) {
                shown_values.append(shown * scale);
            } else if (j < set.groups.size() && static_cast<qsizetype>(set.groups[j]) < group_count) {
                shown_values[static_cast<qsizetype>(set.groups[j])] = shown * scale;
                groups.append(static_cast<int>(set.groups[j]));
            }
        }
        bar_set->append(shown_values);
        bar_set->setProperty(raw_values, QVariant::fromValue(raw));
        if (!set.groups.empty()) bar_set->setProperty(raw_groups, QVariant::fromValue(groups));
        bar_set->setLabel(qt(legend_text(set.name, left_out)));
        series->append(bar_set);
        // A marked bar keeps its set's colour (it is not drawn selected): the mark stands above it.
        QList<int> marked;
        for (std::size_t index : set.marked) {
            if (index < set.values.size()) {
                marked.append(static_cast<int>(index));
                marks.push_back({static_cast<qsizetype>(index), series->count() - 1, shown_values[static_cast<qsizetype>(index)]});
            }
        }
        bar_set->setProperty(marked_bars_of_set, QVariant::fromValue(marked));
    }
    chart()->addSeries(series);
    chart()->setTitle(qt(bars.note));
    // The groups on a numbered axis (group i at i - 1) whose labels fit_group_labels chooses.
    auto* x_axis = new QCategoryAxis;
    QStringList names;
    for (const std::string& category : bars.categories) names.append(qt(category));
    qsizetype groups_drawn = group_count;
    for (const ChartBarSet& set : bars.sets) groups_drawn = std::max(groups_drawn, static_cast<qsizetype>(set.values.size()));
    x_axis->setProperty(group_names, names);
    x_axis->setStartValue(-0.5);
    x_axis->setRange(-0.5, static_cast<double>(std::max<qsizetype>(1, groups_drawn)) - 0.5);
    x_axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x_axis->setGridLineVisible(false);  // its lines would stand at the groups' middles
    auto* y_axis = new QValueAxis;
    if (bars.unit_interval && low >= 0 && high <= 1 && scale == 1) {
        y_axis->setRange(0, 1);
        y_axis->setTickCount(6);
        y_axis->setLabelFormat(QStringLiteral("&nbsp;%.1f"));
    } else {
        if (low == high) high = 1;
        const auto [axis_low, axis_high] = padded(low, high);
        y_axis->setRange(low < 0 ? axis_low : 0, axis_high);
        apply_nice_numbers(y_axis);
        y_axis->setLabelFormat(value_label_format);
    }
    y_axis->setTitleText(scale != 1 ? value_title_ + text::scaled : value_title_);
    x_axis->setTitleText(group_title_);
    chart()->addAxis(x_axis, Qt::AlignBottom);
    chart()->addAxis(y_axis, Qt::AlignLeft);
    series->attachAxis(x_axis);
    series->attachAxis(y_axis);
    fit_group_labels(chart());
    if (!marks.empty() && !marked_name_.isEmpty()) {
        // The bars of a group share its middle half (the series' bar width), side by side.
        const double width = series->barWidth();
        const auto sets = static_cast<double>(std::max<qsizetype>(1, series->count()));
        const double above = (y_axis->max() - y_axis->min()) / 25;
        QList<QPointF> points;
        for (const Mark& mark : marks) {
            const double offset = bars.one_bar_a_group ? 0 : -width / 2 + (static_cast<double>(mark.set) + 0.5) * width / sets;
            // Above the bar, or on its top when that is at the top of the axis.
            const double y = std::min(std::max(0.0, mark.value) + above, y_axis->max() - above / 2);
            points.append(QPointF(static_cast<double>(mark.group) + offset, y));
        }
        add_marked_entry(points);
    }
    apply_style();
    fit_legend();
}

std::string ChartPanel::legend_cut() const {
    const QLegend* legend = chart()->legend();
    const QFontMetricsF metrics(legend->font());
    if (QFontInfo(legend->font()).pointSizeF() < 7.99) {
        return "the legend's font is smaller than 8 points, in a chart " + std::to_string(width()) + " px wide (at least " +
               std::to_string(minimumWidth()) + ")";
    }
    const double width = legend->geometry().width();
    // A legend beside the plot that reaches past the chart's edge is cut there.
    const double edge = chart()->size().width() - chart()->margins().right();
    if ((legend->alignment() & (Qt::AlignLeft | Qt::AlignRight)) && legend->geometry().right() > edge + 1) {
        QString widest;
        for (QLegendMarker* marker : legend->markers()) {
            if (metrics.horizontalAdvance(marker->label()) > metrics.horizontalAdvance(widest)) widest = marker->label();
        }
        return utf8(widest);
    }
    double row = 2 * metrics.height();
    for (QLegendMarker* marker : legend->markers()) {
        const double entry = 2.5 * metrics.height() + metrics.horizontalAdvance(marker->label());
        if (legend->alignment() & (Qt::AlignLeft | Qt::AlignRight)) {
            if (entry + metrics.height() > width + 1) return utf8(marker->label());
        } else {
            row += entry;
            if (row > width + 1) return utf8(marker->label());
        }
    }
    return "";
}

std::vector<ChartPanel::AxisLabel> ChartPanel::axis_labels(Plot plot) const {
    return labels_under_plot(plot == Plot::residuals ? residual_chart_ : chart());
}

std::vector<std::string> ChartPanel::groups() const {
    std::vector<std::string> names;
    for (QAbstractAxis* axis : chart()->axes(Qt::Horizontal)) {
        for (const QString& name : axis->property(group_names).toStringList()) names.push_back(utf8(name));
    }
    return names;
}

QPair<double, double> ChartPanel::value_range() const {
    for (QAbstractAxis* axis : chart()->axes(Qt::Vertical)) {
        if (auto* value = qobject_cast<QValueAxis*>(axis)) return {value->min(), value->max()};
        if (auto* logarithmic = qobject_cast<QLogValueAxis*>(axis)) return {logarithmic->min(), logarithmic->max()};
    }
    return {0, 0};
}

std::vector<std::string> ChartPanel::legend() const {
    std::vector<std::string> texts;
    for (QLegendMarker* marker : chart()->legend()->markers()) texts.push_back(utf8(marker->label()));
    return texts;
}

std::optional<std::vector<ChartPoint>> ChartPanel::series_points(std::string_view name) const {
    const QString wanted = qt(name);
    for (QAbstractSeries* series : chart()->series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                if (name_of(set) != wanted) continue;
                std::vector<ChartPoint> points;
                const QList<qreal> values = set->property(raw_values).value<QList<qreal>>();
                const QList<int> groups = set->property(raw_groups).value<QList<int>>();
                for (qsizetype i = 0; i < values.size(); ++i) {
                    const double group = i < groups.size() ? groups[i] + 1 : static_cast<double>(i + 1);
                    points.push_back({group, values[i]});
                }
                return points;
            }
        } else if (name_of(series) == wanted) {
            std::vector<ChartPoint> points;
            for (const QPointF& p : series->property(raw_values).value<QList<QPointF>>()) points.push_back({p.x(), p.y()});
            return points;
        }
    }
    return std::nullopt;
}

std::vector<std::size_t> ChartPanel::marked_bars(std::string_view name) const {
    std::vector<std::size_t> marked;
    for (QAbstractSeries* series : chart()->series()) {
        auto* bars = qobject_cast<QAbstractBarSeries*>(series);
        if (!bars) continue;
        for (QBarSet* set : bars->barSets()) {
            if (name_of(set) != qt(name)) continue;
            for (const int index : set->property(marked_bars_of_set).value<QList<int>>()) marked.push_back(static_cast<std::size_t>(index));
        }
    }
    return marked;
}

QImage ChartPanel::picture(int fineness) {
    if (fineness <= 1) return grab().toImage();
    QImage image(size() * fineness, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // A finer picture is also a denser one, so that it prints at the size seen on screen.
    image.setDotsPerMeterX(logicalDpiX() * fineness * 10000 / 254);
    image.setDotsPerMeterY(logicalDpiY() * fineness * 10000 / 254);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    render(&painter, QRectF(image.rect()), viewport()->rect());
    painter.end();
    return image;
}

QByteArray ChartPanel::svg_picture() {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size());
    svg.setViewBox(rect());
    svg.setTitle(chart()->title());
    QPainter painter;
    if (!painter.begin(&svg)) return {};
    render(&painter);
    if (!painter.end()) return {};
    return buffer.data();
}

bool ChartPanel::save_picture(const QString& path, int fineness) {
    if (QFileInfo(path).suffix().compare("svg", Qt::CaseInsensitive) != 0) return picture(fineness).save(path, "PNG");
    const QByteArray svg = svg_picture();
    QFile file(path);
    return !svg.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size() && file.flush();
}

void ChartPanel::copy_picture() { QApplication::clipboard()->setImage(picture()); }

void ChartPanel::save_picture_as(int fineness) {
    QString filter;
    QString path = ask_file_to_save(this, tr(text::save_title), QString(), tr(text::file_types), &filter);
    if (!path.isEmpty()) save_chosen_picture(path, filter, fineness);
}

void ChartPanel::save_chosen_picture(QString path, const QString& filter, int fineness) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "png" && suffix != "svg") path += filter.contains("svg") ? ".svg" : ".png";
    if (!save_picture(path, fineness)) dialogs_.show_message(utf8(tr(text::not_saved)) + utf8(path));
}

QChart* ChartPanel::plot_chart(Plot plot) { return plot == Plot::residuals ? residual_chart_ : chart(); }

namespace {

// The pen a line of that kind gets in black and white.
QPen black_and_white_pen(LineKind kind) {
    QPen pen(Qt::black);
    pen.setWidthF(1.5);
    switch (kind) {
    case LineKind::actual: pen.setStyle(Qt::SolidLine); break;
    case LineKind::simulated: pen.setStyle(Qt::DashLine); break;
    case LineKind::generated: pen.setStyle(Qt::DashDotLine); break;
    case LineKind::forecast: pen.setWidthF(1.2); break;
    }
    return pen;
}

// Hatchings that tell the sets of bars apart without colour.
QBrush black_and_white_brush(qsizetype index) {
    static constexpr Qt::BrushStyle patterns[] = {Qt::SolidPattern, Qt::BDiagPattern, Qt::Dense4Pattern, Qt::FDiagPattern,
                                                  Qt::CrossPattern, Qt::HorPattern,   Qt::DiagCrossPattern, Qt::VerPattern};
    const qsizetype count = static_cast<qsizetype>(std::size(patterns));
    const int grey = index == 0 ? 0x60 : 0x00;
    return QBrush(QColor(grey, grey, grey), patterns[index % count]);
}

void keep_theme(QObject* item, const QPen& pen, const QBrush& brush) {
    if (item->property(theme_pen).isValid()) return;
    item->setProperty(theme_pen, QVariant::fromValue(pen));
    item->setProperty(theme_brush, QVariant::fromValue(brush));
}

template <class Item>
void restore_theme(Item* item) {
    if (!item->property(theme_pen).isValid()) return;
    item->setPen(item->property(theme_pen).template value<QPen>());
    item->setBrush(item->property(theme_brush).template value<QBrush>());
    item->setProperty(theme_pen, QVariant());
    item->setProperty(theme_brush, QVariant());
}

}  // namespace

void ChartPanel::set_black_and_white(bool on) {
    black_and_white_ = on;
    black_and_white_action_->setChecked(on);
    apply_style();
}

void ChartPanel::apply_style() {
    for (QChart* shown : {chart(), residual_chart_}) {
        for (QAbstractSeries* series : shown->series()) {
            if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
                const QList<QBarSet*> sets = bars->barSets();
                for (qsizetype i = 0; i < sets.size(); ++i) {
                    QBarSet* set = sets[i];
                    if (black_and_white_) {
                        keep_theme(set, set->pen(), set->brush());
                        set->setPen(QPen(Qt::black, 0.8));
                        set->setBrush(black_and_white_brush(i));
                        set->setSelectedColor(Qt::black);
                    } else {
                        restore_theme(set);
                        set->setSelectedColor(marked_colour);
                    }
                }
                continue;
            }
            auto* xy = qobject_cast<QXYSeries*>(series);
            if (!xy) continue;
            if (!black_and_white_) {
                restore_theme(xy);
                if (auto* scatter = qobject_cast<QScatterSeries*>(xy)) scatter->setBorderColor(scatter->color());
                continue;
            }
            keep_theme(xy, xy->pen(), xy->brush());
            const QVariant level = xy->property(reference_line);
            if (level.isValid()) {
                QPen pen(level.toInt() == 10 ? QColor(0x70, 0x70, 0x70) : QColor(Qt::black));
                pen.setStyle(level.toInt() == 10 ? Qt::DashLine : Qt::DotLine);
                pen.setWidthF(1.2);
                xy->setPen(pen);
            } else if (xy->property(position_mark).isValid()) {
                QPen pen(QColor(0x50, 0x50, 0x50));
                pen.setStyle(Qt::DashDotLine);
                pen.setWidthF(1.2);
                xy->setPen(pen);
            } else if (xy->property(marked_entry).toBool()) {
                xy->setPen(QPen(Qt::black));
                xy->setBrush(QBrush(Qt::black));
            } else {
                const auto kind = static_cast<LineKind>(xy->property(line_kind).toInt());
                const bool many = xy->count() > 400;
                QPen pen = black_and_white_pen(kind);
                if (many && kind == LineKind::simulated) pen.setStyle(Qt::SolidLine), pen.setColor(QColor(0x80, 0x80, 0x80));
                xy->setPen(pen);
                // Markers: filled for the data, hollow for the forecasts.
                xy->setBrush(QBrush(kind == LineKind::forecast ? Qt::white : Qt::black));
            }
        }
    }
}

void ChartPanel::draw_for_print(Plot plot, QSizeF centimetres, const std::function<void(QGraphicsScene&, const QRectF&)>& draw) {
    QChart* target = plot_chart(plot);
    QChart* other = plot == Plot::fit ? residual_chart_ : chart();
    const QSizeF pixels = centimetres / 2.54 * 96;
    const bool other_shown = other->isVisible();
    other->hide();
    target->show();
    target->setGeometry(QRectF(QPointF(0, 0), pixels));
    // The ticks of k as many as the print width and its texts have room for (the axes stay:
    // an axis removed now would still be drawn until the event loop deletes its items).
    struct Ticks {
        QValueAxis* axis;
        double interval, anchor, low, high;
    };
    std::vector<Ticks> intervals;
    for (QAbstractAxis* axis : target->axes(Qt::Horizontal)) {
        auto* k = qobject_cast<QValueAxis*>(axis);
        if (k && k->property(k_ends).isValid()) intervals.push_back({k, k->tickInterval(), k->tickAnchor(), k->min(), k->max()});
    }
    // Texts of print size; they come back as they were below.
    QFont print_font = QApplication::font();
    print_font.setPointSizeF(print_points);
    struct SavedAxis {
        QAbstractAxis* axis;
        QFont labels, title;
    };
    std::vector<SavedAxis> saved;
    for (QAbstractAxis* axis : target->axes()) {
        saved.push_back({axis, axis->labelsFont(), axis->titleFont()});
        axis->setLabelsFont(print_font);
        axis->setTitleFont(print_font);
    }
    const QFont legend = target->legend()->font(), title = target->titleFont();
    target->legend()->setFont(print_font);
    // A column of print has no room for a legend beside the plot: under it there.
    const Qt::Alignment legend_side = target->legend()->alignment();
    target->legend()->setAlignment(Qt::AlignBottom);
    target->setTitleFont(print_font);
    if (target->layout()) target->layout()->activate();
    fit_k_ticks(target);
    if (target->layout()) target->layout()->invalidate(), target->layout()->activate();
    draw(*scene(), QRectF(QPointF(0, 0), pixels));
    for (const SavedAxis& axis : saved) axis.axis->setLabelsFont(axis.labels), axis.axis->setTitleFont(axis.title);
    target->legend()->setFont(legend);
    target->legend()->setAlignment(legend_side);
    target->setTitleFont(title);
    for (const Ticks& ticks : intervals) {
        ticks.axis->setRange(ticks.low, ticks.high);
        ticks.axis->setTickInterval(ticks.interval);
        ticks.axis->setTickAnchor(ticks.anchor);
    }
    if (other_shown) other->show();
    place_charts();
    fit_legend();
}

QByteArray ChartPanel::print_svg(Plot plot, QSizeF centimetres) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    draw_for_print(plot, centimetres, [&](QGraphicsScene& scene, const QRectF& area) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setResolution(96);
        svg.setSize(area.size().toSize());
        svg.setViewBox(area);
        svg.setTitle(plot_chart(plot)->title());
        QPainter painter;
        if (!painter.begin(&svg)) return;
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, area, area);
        drawn = painter.end();
    });
    if (!drawn) return {};
    // The size in millimetres as asked; the generator's comes from whole pixels.
    QByteArray picture = buffer.data();
    const qsizetype start = picture.indexOf("<svg width=\""), end = picture.indexOf("\n", start);
    if (start >= 0 && end > start) {
        picture.replace(start, end - start, QStringLiteral("<svg width=\"%1mm\" height=\"%2mm\"")
                                                .arg(centimetres.width() * 10)
                                                .arg(centimetres.height() * 10)
                                                .toUtf8());
    }
    return picture;
}

QByteArray ChartPanel::print_pdf(Plot plot, QSizeF centimetres) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    draw_for_print(plot, centimetres, [&](QGraphicsScene& scene, const QRectF& area) {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("greylab"));
        pdf.setResolution(96);
        pdf.setPageLayout(QPageLayout(QPageSize(centimetres * 10, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf)) return;
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())), area);
        drawn = painter.end();
    });
    return drawn ? buffer.data() : QByteArray();
}

QImage ChartPanel::print_png(Plot plot, int dpi, QSizeF centimetres) {
    const QSize size = (centimetres / 2.54 * dpi).toSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    draw_for_print(plot, centimetres, [&](QGraphicsScene& scene, const QRectF& area) {
        // Drawn at the screen's density and scaled, so that a point is a point on paper.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        scene.render(&painter, QRectF(image.rect()), area);
    });
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image;
}

bool ChartPanel::save_print_picture(const QString& path, Plot plot, int dpi) {
    if (plot == Plot::residuals && !has_residuals()) return false;
    const QString suffix = QFileInfo(path).suffix().toLower();
    QByteArray bytes;
    if (suffix == "svg") bytes = print_svg(plot);
    else if (suffix == "pdf") bytes = print_pdf(plot);
    else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!print_png(plot, dpi).save(&buffer, "PNG")) return false;
    }
    return !bytes.isEmpty() && write_file_safely(path.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void ChartPanel::save_for_print(Plot plot) {
    QString filter;
    QString path = ask_file_to_save(this, tr(text::save_title), QString(), tr(text::print_types), &filter);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += "." + filter_suffix(filter);
    // The resolution the filter names ("PNG 图片 600 dpi"), or 300.
    int dpi = 300;
    const QStringList words = filter.split(' ');
    for (qsizetype i = 1; i < words.size(); ++i) {
        if (words[i].startsWith(QStringLiteral("dpi"))) dpi = std::clamp(words[i - 1].toInt(), 72, 1200);
    }
    if (!save_print_picture(path, plot, dpi)) dialogs_.show_message(utf8(tr(text::not_saved)) + utf8(path));
}

}  // namespace grey
