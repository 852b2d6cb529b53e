#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QChartView>
#include <QImage>

#include "shell/chart_points.h"
#include "shell/dialogs.h"

namespace grey {

// A chart beside a window's results: lines of a series (actual, simulated, forecast,
// generated) or grouped bars. Long lines are reduced to the view's width before they
// are drawn; values beyond the range of a double are left out, with a note in the
// legend. Its context menu copies the picture or saves it as PNG or SVG.
class ChartPanel : public QChartView {
    Q_OBJECT
public:
    ChartPanel(QWidget* parent, const QString& name, Dialogs& dialogs);

    // Replaces whatever the chart shows by these lines.
    void set_lines(const std::vector<ChartLine>& lines);
    // Adds a line, or replaces the line of the same name; the other lines stay.
    void set_line(const ChartLine& line);
    void set_bars(const ChartBars& bars);
    void clear_chart();

    // What the chart shows, as tests read it back. Legend texts in order; the points of
    // the series (or bar set) of that name as given (values beyond 1e300 are drawn
    // scaled down, with the scale on the axis), bars as (group from 1, value); none when
    // there is no such series.
    std::vector<std::string> legend() const;
    std::optional<std::vector<ChartPoint>> series_points(std::string_view name) const;
    std::vector<std::size_t> marked_bars(std::string_view name) const;

    QImage picture();
    // The picture as an SVG document, drawn as vectors.
    QByteArray svg_picture();
    // Writes the picture: SVG when the path ends in .svg, PNG otherwise. False on failure.
    bool save_picture(const QString& path);
    void copy_picture();
    // Asks for a file name; writes nothing when the user cancels.
    void save_picture_as();
    // Writes the picture to the file the user chose with the file type filter chosen
    // (its suffix added when the name has neither .png nor .svg); tells when it cannot.
    void save_chosen_picture(QString path, const QString& filter);

    // The number of columns a long line is reduced to.
    std::size_t columns() const;

private:
    void add_line(const ChartLine& line);
    void fit_axes();
    Dialogs& dialogs_;
};

}  // namespace grey
