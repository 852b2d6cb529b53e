/*
 * Draws lines or grouped bars in a Qt chart and hands the picture out as an image, an SVG
 * document, a file or a clipboard copy. A line or bar set carries its plain name and its unscaled
 * values as dynamic properties; axes, lookups and read-back work from these, because the legend
 * label may hold a note and the drawn values may be scaled. A line passes through add_line, which
 * reduces and stores it, and then fit_axes, which fills in the drawn points, so adding a line is
 * complete only after fit_axes has run. Bars get their scale and axes in set_bars itself.
 */
#include "shell/windows/chart_panel.h"

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "shell/windows/controls.h"

namespace grey {
namespace {

namespace text {
constexpr const char* copy = "复制图表";
constexpr const char* save = "保存图表…";
constexpr const char* save_title = "保存图表";
// save_chosen_picture looks for the lower-case "svg" in the chosen entry, so only the SVG entry
// may contain it.
constexpr const char* file_types = "PNG 图片 (*.png);;SVG 图片 (*.svg)";
constexpr const char* not_saved = "图表未能保存到：";
}  // namespace text

// Floor for columns(): a chart not yet laid out has a tiny plot area, and a line reduced to that
// width would lose its shape.
constexpr std::size_t least_columns = 320;

// An axis range around [low, high] with a margin of a twentieth, within the range of a
// double even for values near its ends.
std::pair<double, double> padded(double low, double high) {
    // Each end is divided before the subtraction, since high - low can overflow: -1.5e308 to
    // 1.5e308 would span 3e308. A range of 0 to 100 gets a margin of 5. Equal ends get a tenth of
    // their size but at least 1, so 50 alone becomes 45 to 55 and 0 alone becomes -1 to 1.
    const double pad = high > low ? high / 20 - low / 20 : std::max(1.0, std::fabs(low) / 10);
    const double largest = std::numeric_limits<double>::max();
    // The margin itself can push an end to infinity, which is cut back here to the largest finite
    // double.
    return {std::max(low - pad, -largest), std::min(high + pad, largest)};
}
const char* const base_name = "base_name";  // the series name without the legend note
const char* const raw_values = "raw_values";  // the points or bar values as given, before scaling

// Values this far out are drawn scaled down, so that the chart's own arithmetic (the
// span of an axis, a value's distance from its end) stays within the range of a double.
constexpr double largest_unscaled = 1e300;
// The reciprocal of the factor in scaled_title, so the two must change together: 5e304 is drawn as
// 50000 under the title ×1e300.
constexpr double scale_down = 1e-300;
constexpr const char* scaled_title = "×1e300";

// The end further from zero decides, and the one factor serves the whole chart, so the proportions
// between values stay. Exactly 1e300 is still unscaled.
double scale_for(double low, double high) { return std::max(std::fabs(low), std::fabs(high)) > largest_unscaled ? scale_down : 1; }

// Rounded ends and ticks, unless the ends are so far out that rounding them overflows.
void apply_nice_numbers(QValueAxis* axis) {
    if (std::fabs(axis->min()) < 1e300 && std::fabs(axis->max()) < 1e300) axis->applyNiceNumbers();
}

// A series without the property gives an empty string; in a bar chart the names sit on the sets,
// not on the series.
QString name_of(const QAbstractSeries* series) { return series->property(base_name).toString(); }
QString name_of(const QBarSet* set) { return set->property(base_name).toString(); }

// The series returned is empty and has no owner until add_line gives it to the chart. many_points
// removes or shrinks the point markers, which would run together on a long line.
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
        // pen() returns a copy, so the changes below reach the line only through setPen.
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
    // Reached only by a value that is none of the cases above. With no default label, a compiler
    // can warn when a new kind is left out of the switch.
    return new QLineSeries;
}

}  // namespace

// The panel keeps only a reference to dialogs, which must outlive it.
ChartPanel::ChartPanel(QWidget* parent, const QString& name, Dialogs& dialogs) : QChartView(parent), dialogs_(dialogs) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);  // the windows' focus chains stay as they are
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(320, 240);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->setMargins(QMargins(4, 4, 4, 4));

    // With this policy Qt builds the context menu from the widget's own actions, so addAction is
    // all that a new entry needs.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* copy = new QAction(tr(text::copy), this);
    auto* save = new QAction(tr(text::save), this);
    connect(copy, &QAction::triggered, this, &ChartPanel::copy_picture);
    connect(save, &QAction::triggered, this, &ChartPanel::save_picture_as);
    addAction(copy);
    addAction(save);
}

// Takes the wider of plot area and viewport: 700 and 760 give 760, while 0 and 100 give the floor
// of 320. The viewport's width is not negative, so the cast to an unsigned type cannot wrap.
std::size_t ChartPanel::columns() const {
    const int width = static_cast<int>(chart()->plotArea().width());
    return std::max<std::size_t>(least_columns, static_cast<std::size_t>(std::max(width, viewport()->width())));
}

// removeAllSeries deletes the series, but removeAxis hands the axis back to the caller, so each
// one is deleted here. axes() returns a list of its own, which makes removal inside the loop
// possible.
void ChartPanel::clear_chart() {
    chart()->removeAllSeries();
    chart()->setTitle(QString());
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
}

// Leaves the new series without drawn points or axes; the caller must run fit_axes afterwards. The
// line is reduced once, to the width the view has now, and the reduced points are what raw_values
// keeps.
void ChartPanel::add_line(const ChartLine& line) {
    ChartPoints points = chart_points(line.values, line.first_x, columns());
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.points.size()));
    for (const ChartPoint& p : points.points) list.append(QPointF(p.x, p.y));
    // The count before reduction decides: 200 values still show their point markers, 201 do not.
    QXYSeries* series = new_line_series(line.kind, line.values.size() > 200);
    series->setProperty(base_name, qt(line.name));
    series->setName(qt(legend_text(line.name, points.left_out)));
    series->setProperty(raw_values, QVariant::fromValue(list));
    chart()->addSeries(series);
}

// The axes are fitted once, after the last line, because range and scale depend on all lines
// together.
void ChartPanel::set_lines(const std::vector<ChartLine>& lines) {
    clear_chart();
    for (const ChartLine& line : lines) add_line(line);
    fit_axes();
}

// removeSeries gives up ownership, hence the delete. The replacement is added at the end, so a
// replaced line moves behind the others in the series order.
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

// Rebuilds the axes from the raw values of the whole chart, since one added or replaced line can
// change the range and the scale of the others.
void ChartPanel::fit_axes() {
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    // The ends start inverted, so they stay in the wrong order when there is no point at all; the
    // check after the loop then gives an empty chart 0 to 1 on both axes.
    double x_low = INFINITY, x_high = -INFINITY, y_low = INFINITY, y_high = -INFINITY;
    for (QAbstractSeries* series : chart()->series()) {
        for (const QPointF& p : series->property(raw_values).value<QList<QPointF>>()) {
            x_low = std::min(x_low, p.x());
            x_high = std::max(x_high, p.x());
            y_low = std::min(y_low, p.y());
            y_high = std::max(y_high, p.y());
        }
    }
    if (!(x_low <= x_high)) x_low = 0, x_high = 1, y_low = 0, y_high = 1;
    // A single x would give an axis of no length: 5 becomes 4 to 6.
    if (x_low == x_high) x_low -= 1, x_high += 1;
    const double scale = scale_for(y_low, y_high);
    for (QAbstractSeries* series : chart()->series()) {
        // Starts from the raw values, not the drawn ones, so that a second call neither scales
        // twice nor keeps an old factor.
        QList<QPointF> points = series->property(raw_values).value<QList<QPointF>>();
        for (QPointF& p : points) p.setY(p.y() * scale);
        static_cast<QXYSeries*>(series)->replace(points);
    }
    y_low *= scale;
    y_high *= scale;
    auto* x_axis = new QValueAxis;
    auto* y_axis = new QValueAxis;
    // A run from 1 to 13 spans 12 and gets 13 ticks, one at each whole number; 1 to 14 goes to the
    // rounded ticks.
    x_axis->setRange(x_low, x_high);
    // k is a whole number: a tick at each k on short runs, round ticks on long ones.
    if (x_high - x_low <= 12) x_axis->setTickCount(static_cast<int>(x_high - x_low) + 1);
    else apply_nice_numbers(x_axis);
    x_axis->setLabelFormat("%g");
    const auto [low, high] = padded(y_low, y_high);
    y_axis->setRange(low, high);
    if (scale != 1) y_axis->setTitleText(scaled_title);
    apply_nice_numbers(y_axis);
    y_axis->setLabelFormat("%g");
    // attachAxis works only with an axis and a series that are both in the chart already, so the
    // axes go in first.
    chart()->addAxis(x_axis, Qt::AlignBottom);
    chart()->addAxis(y_axis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart()->series()) {
        series->attachAxis(x_axis);
        series->attachAxis(y_axis);
    }
}

void ChartPanel::set_bars(const ChartBars& bars) {
    clear_chart();
    auto* series = new QBarSeries;
    // Starting at 0 keeps the line that the bars stand on within the range, so low is never above
    // 0 and high never below it.
    double low = 0, high = 0;
    for (const ChartBarSet& set : bars.sets) {
        for (double v : set.values) {
            if (std::isfinite(v)) low = std::min(low, v), high = std::max(high, v);
        }
    }
    const double scale = scale_for(low, high);
    low *= scale;
    high *= scale;
    for (const ChartBarSet& set : bars.sets) {
        std::size_t left_out = 0;
        auto* bar_set = new QBarSet(QString());
        bar_set->setProperty(base_name, qt(set.name));
        QList<qreal> raw;
        for (double v : set.values) {
            if (!std::isfinite(v)) ++left_out;
            // A bar that cannot be drawn stays empty in its place, so the groups keep their order.
            const double shown = std::isfinite(v) ? v : 0;
            // The 0 is stored as well, so series_points reports 0 for a value that was left out;
            // only the legend note tells the two apart.
            raw.append(shown);
            bar_set->append(shown * scale);
        }
        bar_set->setProperty(raw_values, QVariant::fromValue(raw));
        bar_set->setLabel(qt(legend_text(set.name, left_out)));
        series->append(bar_set);
        // Marking uses Qt's bar selection, which marked_bars reads back. Marks count from 0, and
        // those past the last value are ignored.
        bar_set->setSelectedColor(QColor(Qt::red));
        for (std::size_t index : set.marked) {
            if (index < set.values.size()) bar_set->selectBar(static_cast<int>(index));
        }
    }
    chart()->addSeries(series);
    chart()->setTitle(qt(bars.note));
    auto* x_axis = new QBarCategoryAxis;
    for (const std::string& category : bars.categories) x_axis->append(qt(category));
    auto* y_axis = new QValueAxis;
    // As low <= 0 <= high, the two are equal only when both are 0; an upper end of 1 then gives
    // the axis a length.
    if (low == high) high = 1;
    const auto [axis_low, axis_high] = padded(low, high);
    // The lower margin is used only with negative bars. Values up to 50 get 0 to 52.5 before
    // rounding, so the bars stand on the axis.
    y_axis->setRange(low < 0 ? axis_low : 0, axis_high);
    if (scale != 1) y_axis->setTitleText(scaled_title);
    apply_nice_numbers(y_axis);
    y_axis->setLabelFormat("%g");
    chart()->addAxis(x_axis, Qt::AlignBottom);
    chart()->addAxis(y_axis, Qt::AlignLeft);
    series->attachAxis(x_axis);
    series->attachAxis(y_axis);
}

// These are the labels as shown, with any note on left-out values; lookups by name need the plain
// name instead.
std::vector<std::string> ChartPanel::legend() const {
    std::vector<std::string> texts;
    for (QLegendMarker* marker : chart()->legend()->markers()) texts.push_back(utf8(marker->label()));
    return texts;
}

// Bar sets are searched inside their series, lines directly, and the first match is returned. No
// value means that the name is unknown, whereas a known line without points gives an empty vector.
std::optional<std::vector<ChartPoint>> ChartPanel::series_points(std::string_view name) const {
    const QString wanted = qt(name);
    for (QAbstractSeries* series : chart()->series()) {
        if (auto* bars = qobject_cast<QBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                if (name_of(set) != wanted) continue;
                std::vector<ChartPoint> points;
                const QList<qreal> values = set->property(raw_values).value<QList<qreal>>();
                // Bar values 4 and 7 come back as (1, 4) and (2, 7).
                for (qsizetype i = 0; i < values.size(); ++i) points.push_back({static_cast<double>(i + 1), values[i]});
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

// Indexes count from 0, unlike the groups in series_points. The result is empty for an unknown
// name as well as for a set without marks.
std::vector<std::size_t> ChartPanel::marked_bars(std::string_view name) const {
    std::vector<std::size_t> marked;
    for (QAbstractSeries* series : chart()->series()) {
        auto* bars = qobject_cast<QBarSeries*>(series);
        if (!bars) continue;
        for (QBarSet* set : bars->barSets()) {
            if (name_of(set) != qt(name)) continue;
            for (qsizetype i = 0; i < set->count(); ++i) {
                if (set->isBarSelected(static_cast<int>(i))) marked.push_back(static_cast<std::size_t>(i));
            }
        }
    }
    return marked;
}

QImage ChartPanel::picture() { return grab().toImage(); }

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
    // The generator writes the document to the buffer when painting ends, so the buffer is read
    // only after this. An empty result means failure to save_picture.
    if (!painter.end()) return {};
    return buffer.data();
}

// Only the suffix decides, in either case of letters; a path with another suffix or none is
// written as PNG.
bool ChartPanel::save_picture(const QString& path) {
    if (QFileInfo(path).suffix().compare("svg", Qt::CaseInsensitive) != 0) return picture().save(path, "PNG");
    const QByteArray svg = svg_picture();
    QFile file(path);
    // An empty picture stops before the file is opened, so an existing file is not cut to nothing.
    // flush brings a late write error into the result.
    return !svg.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size() && file.flush();
}

void ChartPanel::copy_picture() { QApplication::clipboard()->setImage(picture()); }

void ChartPanel::save_picture_as() {
    QString filter;
    QString path = QFileDialog::getSaveFileName(this, tr(text::save_title), QString(), tr(text::file_types), &filter);
    if (!path.isEmpty()) save_chosen_picture(path, filter);
}

// A typed .png or .svg wins over the filter. Otherwise the suffix is appended, not replaced:
// "trend" with the SVG filter becomes trend.svg, and "trend.v2" with the PNG filter becomes
// trend.v2.png.
void ChartPanel::save_chosen_picture(QString path, const QString& filter) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "png" && suffix != "svg") path += filter.contains("svg") ? ".svg" : ".png";
    if (!save_picture(path)) dialogs_.show_message(std::string(text::not_saved) + utf8(path));
}

}  // namespace grey
