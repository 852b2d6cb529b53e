#pragma once
#include <functional>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QAction>
#include <QChartView>
#include <QGraphicsRectItem>
#include <QImage>

#include "core/chart_points.h"
#include "core/dialogs.h"

namespace grey {

// A chart beside a window's results: lines of a series (actual, simulated, forecast,
// generated) or grouped bars. Long lines are reduced to the view's width before they
// are drawn; values beyond the range of a double are left out, with a note in the
// legend. A fit (a line of actual values and one of simulated values) has a residual plot
// beside it: the relative error against k with the ±10% and ±20% lines. Its context menu
// copies the picture, saves it as PNG (at the screen's size or two or four times finer)
// or SVG, or for print (PDF or SVG as vectors, PNG at 150, 300 or 600 dpi, 8 cm wide with
// texts of 8 points), switches a line chart of positive values between a linear and a
// logarithmic value axis, and draws in black and white (line styles and markers).
class ChartPanel : public QChartView {
    Q_OBJECT
public:
    ChartPanel(QWidget* parent, const QString& name, Dialogs& dialogs);

    // Replaces whatever the chart shows by these lines.
    void set_lines(const std::vector<ChartLine>& lines);
    // The same with the lines' points made before (off the window) for `columns` columns,
    // chart_points of each line in order; made again when the chart's columns differ now.
    void set_lines(const std::vector<ChartLine>& lines, std::vector<ChartPoints> points, std::size_t columns);
    // Adds a line, or replaces the line of the same name; the other lines stay.
    void set_line(const ChartLine& line);
    void set_bars(const ChartBars& bars);
    void clear_chart();

    // The axis titles of bar charts (the groups, the values) and the legend name of the
    // marked colour, as source texts to translate in this class's context (none: nullptr);
    // line charts are titled k and 序列值.
    void set_bar_titles(const char* groups, const char* values, const char* marked);
    // How the value axis of a line chart is chosen: by the data (logarithmic when every
    // value is positive and they span six or more decades), or as the user set it.
    enum class ValueScale { automatic, linear, logarithmic };
    void set_value_scale(ValueScale scale);
    // Whether the value axis shown is logarithmic, and whether the data allow one.
    bool logarithmic() const;
    bool logarithmic_possible() const;

    // What the chart shows, as tests read it back. Legend texts in order; the points of
    // the series (or bar set) of that name as given (values beyond 1e300 are drawn
    // scaled down, with the scale on the axis), bars as (group from 1, value); none when
    // there is no such series.
    std::vector<std::string> legend() const;
    std::optional<std::vector<ChartPoint>> series_points(std::string_view name) const;
    std::vector<std::size_t> marked_bars(std::string_view name) const;
    // "" when every legend entry is drawn whole at a readable size, else the first entry
    // that is not.
    std::string legend_cut() const;
    // The names of the groups of a bar chart, in order (none for a line chart).
    std::vector<std::string> groups() const;
    // The ends of the value axis shown (0 and 0 when there is none).
    QPair<double, double> value_range() const;

    // The picture as on screen, or `fineness` times as many pixels each way (drawn anew,
    // not enlarged).
    QImage picture(int fineness = 1);
    // The picture as an SVG document, drawn as vectors.
    QByteArray svg_picture();
    // Writes the picture: SVG when the path ends in .svg, PNG otherwise. False on failure.
    bool save_picture(const QString& path, int fineness = 1);

    // The fit chart or its residual plot, laid out for print at `centimetres` with texts of
    // print_points: as SVG, as a PDF page of that size (both vectors), or as a PNG of
    // `dpi`. The picture on screen stays as it is.
    enum class Plot { fit, residuals };
    static constexpr QSizeF column_size{8, 6};  // a column of a paper, in centimetres
    static constexpr double print_points = 8;
    QByteArray print_svg(Plot plot, QSizeF centimetres = column_size);
    QByteArray print_pdf(Plot plot, QSizeF centimetres = column_size);
    QImage print_png(Plot plot, int dpi = 300, QSizeF centimetres = column_size);
    // By the suffix: .svg, .pdf, else PNG at `dpi`. False on failure, the old file as it was.
    bool save_print_picture(const QString& path, Plot plot = Plot::fit, int dpi = 300);
    // Whether a residual plot is shown beside the fit.
    bool has_residuals() const;
    // Whether a fit gets a residual plot beside it (on at first); from the next set_lines on.
    void set_residual_plot(bool wanted) { residuals_wanted_ = wanted; }
    // The labels along the k (or groups) axis of a plot as drawn now, from left to right:
    // each label's text and whether it is drawn whole (not shortened to "...", not left out
    // for want of room). None when the plot is not shown.
    struct AxisLabel {
        std::string text;
        bool whole = true;
    };
    std::vector<AxisLabel> axis_labels(Plot plot) const;
    // The line of that name drawn in `colour` (its style, width and markers as they are);
    // black and white draws it as before. Until the lines are set again.
    void set_line_colour(std::string_view name, const QColor& colour);
    // A vertical line at x across the value axis, named `name` in the legend (where a part
    // of the data begins); until the lines are set again.
    void mark_position(double x, const std::string& name);
    // A light shade over the plot from x `from` to `to` (a held-out part of the data), under
    // the lines; until the lines are set again.
    void shade(double from, double to);
    // The shaded rectangle in the chart's coordinates, empty when there is none (for tests).
    QRectF shaded_area() const;
    // The residual plot's points (k, relative error in %), as tests read them back.
    std::vector<ChartPoint> residual_points() const;
    // Black and white: each line in black or grey with its own line style and marker, bars
    // hatched; off, the colours of the theme.
    void set_black_and_white(bool on);
    bool black_and_white() const { return black_and_white_; }
    void copy_picture();
    // Asks for a file name; writes nothing when the user cancels.
    void save_picture_as(int fineness);
    // Writes the picture to the file the user chose with the file type filter chosen
    // (its suffix added when the name has neither .png nor .svg); tells when it cannot.
    void save_chosen_picture(QString path, const QString& filter, int fineness = 1);

    // The number of columns a long line is reduced to.
    std::size_t columns() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place_shade();
    void add_line(const ChartLine& line);
    void add_line(const ChartLine& line, const ChartPoints& points);
    // The legend's font, a step smaller while its entries would not fit the width whole.
    void fit_legend();
    void fit_axes();
    void add_marked_entry(const QList<QPointF>& marks);
    void set_residuals(const std::vector<ChartLine>& lines);
    void fit_residual_axes();
    // Where the fit chart and the residual plot stand in the view.
    void place_charts();
    QChart* plot_chart(Plot plot);
    void apply_style();
    void save_for_print(Plot plot);
    // Lays `plot` out alone at `centimetres` with print-size texts, calls draw with the
    // scene and the area to draw, and puts everything back as it was.
    void draw_for_print(Plot plot, QSizeF centimetres, const std::function<void(QGraphicsScene&, const QRectF&)>& draw);
    // The marked positions' lines from the foot to the top of the value axis.
    void place_position_marks();
    QChart* residual_chart_ = nullptr;
    bool residuals_wanted_ = true;
    bool black_and_white_ = false;
    QAction* black_and_white_action_ = nullptr;
    Dialogs& dialogs_;
    QString group_title_, value_title_, marked_name_;  // of bar charts
    ValueScale value_scale_ = ValueScale::automatic;
    bool logarithmic_ = false;
    bool logarithmic_possible_ = false;
    QAction* logarithmic_action_ = nullptr;
    QFont legend_font_;  // the legend's own font, before fitting
    double shaded_from_ = NAN, shaded_to_ = NAN;  // NaN: nothing shaded
    QGraphicsRectItem* shade_ = nullptr;        // owned by the chart's scene
};

}  // namespace grey
