// The chart panel itself, on Qt's offscreen platform: long lines reduced to the view's
// width, replaced and cleared lines, and the pictures it copies and saves.
#include <gtest/gtest.h>
#include <QBarSet>
#include <QAbstractBarSeries>
#include <set>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QXYSeries>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "support/scripted_dialogs.h"
#include "shell/chart_panel.h"

namespace grey {
namespace {

class ChartPanelTest : public ::testing::Test {
protected:
    ChartPanelTest() : panel(nullptr, "Chart", dialogs) {
        panel.resize(800, 500);
        panel.show();
        QApplication::processEvents();
    }
    ScriptedDialogs dialogs;
    ChartPanel panel;
};

TEST_F(ChartPanelTest, MillionValuesAreReducedToTheWidthWithOverflowsNoted) {
    std::vector<double> values(1'000'000, 1.0);
    values[500'000] = 9;
    values[10] = std::numeric_limits<double>::infinity();
    panel.set_lines({{chart_name::actual, LineKind::actual, 1, values}});
    const auto points = panel.series_points(chart_name::actual);
    ASSERT_TRUE(points);
    EXPECT_LE(points->size(), 2 * panel.columns());
    EXPECT_GE(panel.columns(), 320u);
    EXPECT_NE(std::find(points->begin(), points->end(), ChartPoint{500'001, 9}), points->end());
    EXPECT_EQ(panel.legend(), (std::vector<std::string>{"原始序列（1个溢出值未画出）"}));
}

// What the toolkit warns about while the chart is drawn.
std::vector<std::string>* toolkit_warnings = nullptr;
void record_warning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && toolkit_warnings) toolkit_warnings->push_back(message.toStdString());
}

TEST_F(ChartPanelTest, AxesOfValuesNearZeroAndOfSubnormalSpansHaveARange) {
    const std::vector<std::vector<double>> cases = {{5e-324, 5e-324}, {0, 5e-324}, {1e-310, -1e-310}, {0, 0}};
    const std::vector<double> zeros{0, 0};
    for (const auto& values : cases) {
        std::vector<std::string> warnings;
        toolkit_warnings = &warnings;
        const QtMessageHandler previous = qInstallMessageHandler(record_warning);
        panel.set_lines({{chart_name::actual, LineKind::actual, 1, values}, {chart_name::generated, LineKind::generated, 1, zeros}});
        panel.picture();
        qInstallMessageHandler(previous);
        toolkit_warnings = nullptr;
        EXPECT_TRUE(warnings.empty()) << values[0] << ", " << values[1] << ": " << (warnings.empty() ? "" : warnings[0]);
    }
}

TEST_F(ChartPanelTest, SetLineReplacesItsNamesakeAndKeepsTheOthers) {
    const std::vector<double> actual{1, 2, 3}, first{4, 5}, second{6};
    panel.set_lines({{chart_name::actual, LineKind::actual, 1, actual}});
    panel.set_line({chart_name::forecast, LineKind::forecast, 4, first});
    panel.set_line({chart_name::forecast, LineKind::forecast, 4, second});
    EXPECT_EQ(panel.legend(), (std::vector<std::string>{"原始序列", "预测值"}));
    EXPECT_EQ(*panel.series_points(chart_name::forecast), (std::vector<ChartPoint>{{4, 6}}));
    EXPECT_EQ(panel.series_points(chart_name::actual)->size(), 3u);
    panel.clear_chart();
    EXPECT_TRUE(panel.legend().empty());
    EXPECT_FALSE(panel.series_points(chart_name::actual));
}

TEST_F(ChartPanelTest, BarsKeepTheirGroupsAndMarks) {
    ChartBars bars{{"a", "b", "c"}, {{"s", {1, std::numeric_limits<double>::quiet_NaN(), 3}, {2}, {}}}, ""};
    panel.set_bars(bars);
    EXPECT_EQ(panel.legend(), (std::vector<std::string>{"s（1个溢出值未画出）"}));
    EXPECT_EQ(*panel.series_points("s"), (std::vector<ChartPoint>{{1, 1}, {2, 0}, {3, 3}}));
    EXPECT_EQ(panel.marked_bars("s"), (std::vector<std::size_t>{2}));
}

TEST_F(ChartPanelTest, MarkedBarsHaveTheirOwnLegendEntry) {
    panel.set_bar_titles("对象", "系数", "所属灰类");
    panel.set_bars({{"a", "b"}, {{"s", {1, 2}, {1}, {}}, {"t", {3, 4}, {0}, {}}}, ""});
    EXPECT_EQ(panel.legend(), (std::vector<std::string>{"s", "t", "所属灰类"}));
    EXPECT_EQ(panel.series_points("所属灰类")->size(), 2u);  // a mark above each marked bar
    panel.set_bars({{"a", "b"}, {{"s", {1, 2}, {}, {}}}, ""});  // nothing marked, nothing to name
    EXPECT_EQ(panel.legend(), (std::vector<std::string>{"s"}));
}

// Countermeasure 2 best for every event: its bars keep its colour under their marks, and
// the marks stand above those bars.
TEST_F(ChartPanelTest, MarkedBarsKeepTheColourOfTheirSet) {
    panel.set_bar_titles("事件", "测度", "最优对策");
    panel.set_bars({{"e1", "e2", "e3"}, {{"c1", {.2, .3, .1}, {}, {}}, {"c2", {.9, .8, .7}, {0, 1, 2}, {}}}, "", true});
    std::set<QRgb> colours;
    for (QAbstractSeries* series : panel.chart()->series()) {
        auto* bars = qobject_cast<QAbstractBarSeries*>(series);
        if (!bars) continue;
        for (QBarSet* set : bars->barSets()) {
            for (int i = 0; i < set->count(); ++i) EXPECT_FALSE(set->isBarSelected(i)) << "drawn in the selection colour";
            colours.insert(set->color().rgb());
        }
    }
    EXPECT_EQ(colours.size(), 2u);
    const auto marks = *panel.series_points("最优对策");
    ASSERT_EQ(marks.size(), 3u);
    const double best[] = {.9, .8, .7};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_GT(marks[i].x, static_cast<double>(i)) << "right of the group's middle, over the second bar";
        EXPECT_GT(marks[i].y, best[i]);
    }
    EXPECT_EQ(panel.value_range(), (QPair<double, double>{0, 1}));
}

// Kinds of value as sets of one bar a group: each kind its legend entry, its bars in the groups of its entries.
// The labels under a plot as the chart draws them: each whole, and for bars every group
// named while there is room, else every 2nd, 5th, 10th, ... group from the first; the
// groups read back are all of them either way.
TEST_F(ChartPanelTest, GroupNamesAndKLabelsAreDrawnWholeOrThinnedToWholeSteps) {
    struct Case {
        int groups, width;
        bool every_group;
    };
    for (const Case c : {Case{3, 800, true}, Case{3, 320, true}, Case{12, 800, true}, Case{39, 320, false}, Case{100, 320, false},
                         Case{100, 800, false}}) {
        std::vector<std::string> names;
        std::vector<double> values;
        for (int g = 1; g <= c.groups; ++g) names.push_back("因素" + std::to_string(g)), values.push_back(0.5);
        panel.resize(c.width, 400);
        panel.set_bars({names, {{"s", values, {}, {}}}, "", true});
        QApplication::processEvents();
        const std::string name = std::to_string(c.groups) + " groups at " + std::to_string(c.width) + " px";
        EXPECT_EQ(panel.groups(), names) << name;
        const auto labels = panel.axis_labels(ChartPanel::Plot::fit);
        ASSERT_FALSE(labels.empty()) << name;
        std::vector<int> named;
        for (const auto& label : labels) {
            EXPECT_TRUE(label.whole) << name << ": " << label.text;
            const auto at = std::find(names.begin(), names.end(), label.text);
            ASSERT_NE(at, names.end()) << name << ": " << label.text;
            named.push_back(static_cast<int>(at - names.begin()) + 1);
        }
        if (c.every_group) {
            std::string shown;
            for (const auto& label : labels) shown += label.text + " ";
            EXPECT_EQ(named.size(), names.size()) << name << ": " << shown;
            continue;
        }
        ASSERT_GE(named.size(), 3u) << name;
        const int step = named[1] - named[0];
        EXPECT_TRUE(step == 2 || step == 5 || step == 10 || step == 20 || step == 50) << name << ": every " << step;
        for (std::size_t i = 0; i < named.size(); ++i) {
            if (i > 0) {
                EXPECT_EQ(named[i] - named[i - 1], step) << name;
            }
            EXPECT_EQ(named[i] % step, 0) << name << ": group " << named[i];
        }
    }
    // Eight values and their fit beside a residual plot at the least width: every k.
    panel.resize(320, 500);
    const std::vector<double> actual = {2.87, 3.28, 3.34, 3.62, 3.5, 3.9, 4.1, 4.3};
    const std::vector<double> simulated = {3.21, 3.37, 3.53, 3.70, 3.88, 4.07, 4.27};
    panel.set_lines({{"原始序列", LineKind::actual, 1, actual}, {"模拟值", LineKind::simulated, 2, simulated}});
    QApplication::processEvents();
    std::string k;
    for (const auto& label : panel.axis_labels(ChartPanel::Plot::residuals)) k += label.whole ? label.text + " " : "(cut) ";
    EXPECT_EQ(k, "2 3 4 5 6 7 8 ");
}

TEST_F(ChartPanelTest, HistoryByKindDrawsEachKindInItsGroups) {
    const std::vector<std::string> kinds{"绝对", "相对", "综合"};
    const std::vector<std::size_t> kind_of{0, 1, 0};
    const std::vector<double> history{.9, .5, .7};
    ChartBars bars = history_bars_by_kind(kinds, kind_of, history);
    bars.unit_interval = true;
    panel.set_bars(bars);
    EXPECT_EQ(panel.legend(), kinds);
    EXPECT_EQ(*panel.series_points("绝对"), (std::vector<ChartPoint>{{1, .9}, {3, .7}}));
    EXPECT_EQ(*panel.series_points("相对"), (std::vector<ChartPoint>{{2, .5}}));
    EXPECT_TRUE(panel.series_points("综合")->empty());
    EXPECT_EQ(panel.value_range(), (QPair<double, double>{0, 1}));
    panel.set_bars({{"a"}, {{"s", {1.2}, {}, {}}}, "", true});  // beyond 1: the axis follows the data
    EXPECT_GT(panel.value_range().second, 1.2);
}

TEST_F(ChartPanelTest, PositiveValuesOverManyDecadesTakeALogarithmicAxis) {
    std::vector<double> growth, mild{1, 2, 3}, with_zero{0, 1e10};
    for (int k = 0; k < 2000; ++k) growth.push_back(std::pow(10.0, k / 7.0));
    panel.set_lines({{chart_name::forecast, LineKind::forecast, 5, growth}});
    EXPECT_TRUE(panel.logarithmic());
    panel.set_value_scale(ChartPanel::ValueScale::linear);  // the user's choice holds for new data
    EXPECT_FALSE(panel.logarithmic());
    panel.set_lines({{chart_name::forecast, LineKind::forecast, 5, growth}});
    EXPECT_FALSE(panel.logarithmic());
    EXPECT_TRUE(panel.logarithmic_possible());
    panel.set_value_scale(ChartPanel::ValueScale::logarithmic);
    panel.set_lines({{chart_name::actual, LineKind::actual, 1, mild}});
    EXPECT_TRUE(panel.logarithmic());
    panel.set_lines({{chart_name::actual, LineKind::actual, 1, with_zero}});  // 0 has no logarithm
    EXPECT_FALSE(panel.logarithmic_possible());
    EXPECT_FALSE(panel.logarithmic());
    panel.set_value_scale(ChartPanel::ValueScale::automatic);
    panel.set_lines({{chart_name::actual, LineKind::actual, 1, mild}});
    EXPECT_FALSE(panel.logarithmic());
    panel.set_bars({{"a", "b"}, {{"s", {1e-9, 1}, {}, {}}}, ""});  // a bar's length starts at 0: no logarithm
    EXPECT_FALSE(panel.logarithmic_possible());
    EXPECT_FALSE(panel.logarithmic());
}

TEST_F(ChartPanelTest, PicturesAreCopiedAndSavedAsPngOrSvg) {
    const std::vector<double> actual{1, 3, 2};
    panel.set_lines({{chart_name::actual, LineKind::actual, 1, actual}});
    panel.copy_picture();
    EXPECT_EQ(QApplication::clipboard()->image().size(), panel.size());

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString png = folder.filePath("chart.png"), svg = folder.filePath("chart.svg");
    ASSERT_TRUE(panel.save_picture(png));
    EXPECT_EQ(QImage(png).size(), panel.size());
    // A finer picture is drawn anew at two or four times the pixels each way.
    ASSERT_TRUE(panel.save_picture(png, 2));
    EXPECT_EQ(QImage(png).size(), panel.size() * 2);
    panel.save_chosen_picture(folder.filePath("fine"), "PNG 图片 (*.png)", 4);
    EXPECT_EQ(QImage(folder.filePath("fine.png")).size(), panel.size() * 4);
    ASSERT_TRUE(panel.save_picture(svg));
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("<svg"));

    EXPECT_FALSE(panel.save_picture(folder.filePath("missing/chart.png")));
    EXPECT_FALSE(panel.save_picture(folder.filePath("missing/chart.svg")));

    // A name without a picture suffix takes the chosen type's; a failure is told.
    panel.save_chosen_picture(folder.filePath("plain"), "SVG 图片 (*.svg)");
    EXPECT_TRUE(QFile::exists(folder.filePath("plain.svg")));
    panel.save_chosen_picture(folder.filePath("plain.txt"), "PNG 图片 (*.png)");
    EXPECT_FALSE(QImage(folder.filePath("plain.txt.png")).isNull());
    const QString missing = folder.filePath("missing/chart.png");
    dialogs.expect({ExpectedBox::Kind::message, "图表未能保存到：" + missing.toStdString(), {}, {}, {}, {}});
    panel.save_chosen_picture(missing, "PNG 图片 (*.png)");
    EXPECT_TRUE(dialogs.failure().empty()) << dialogs.failure();
    EXPECT_TRUE(dialogs.pending().empty());
}

// A fit: the data 2, 4, 5, 8 and simulated values from k = 2.
struct Fit {
    std::vector<double> x{2, 4, 5, 8}, simulated{4.4, 4.5, 9.6};
    std::vector<ChartLine> lines() const {
        return {{chart_name::actual, LineKind::actual, 1, x}, {chart_name::simulated, LineKind::simulated, 2, simulated}};
    }
};

// Beside a fit, the relative error (x̂ - x)/x·100 against k; none beside other lines.
TEST_F(ChartPanelTest, AFitHasItsResidualPlotBesideIt) {
    const Fit fit;
    panel.set_lines(fit.lines());
    ASSERT_TRUE(panel.has_residuals());
    const std::vector<ChartPoint> points = panel.residual_points();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].x, 2);
    EXPECT_NEAR(points[0].y, 10, 1e-12);
    EXPECT_NEAR(points[1].y, -10, 1e-12);
    EXPECT_NEAR(points[2].y, 20, 1e-12);
    EXPECT_EQ(panel.legend(), (std::vector<std::string>{"原始序列", "模拟值"}));  // the fit chart's own legend stays
    panel.set_lines({{chart_name::actual, LineKind::actual, 1, fit.x}, {chart_name::generated, LineKind::generated, 1, fit.x}});
    EXPECT_FALSE(panel.has_residuals());
    EXPECT_FALSE(panel.save_print_picture(QTemporaryDir().filePath("r.svg"), ChartPanel::Plot::residuals));
}

// Pictures for print: SVG and PDF drawn as vectors with their texts as text, PNG at the
// resolution asked for, 8 cm wide; the chart on screen stays as it was.
TEST_F(ChartPanelTest, PrintPicturesAreVectorsOrPngsOfTheirResolution) {
    const Fit fit;
    panel.set_lines(fit.lines());
    QApplication::processEvents();
    const QImage before = panel.picture();
    const QString svg = QString::fromUtf8(panel.print_svg(ChartPanel::Plot::fit));
    EXPECT_TRUE(svg.contains("<path")) << "no vector path";
    EXPECT_TRUE(svg.contains(QString::fromUtf8(">原始序列</text>"))) << "the legend is not text";
    EXPECT_FALSE(svg.contains("<image"));
    EXPECT_TRUE(svg.contains("<svg width=\"80mm\" height=\"60mm\"")) << svg.left(400).toStdString();
    const QString residuals = QString::fromUtf8(panel.print_svg(ChartPanel::Plot::residuals));
    EXPECT_TRUE(residuals.contains("±20%"));
    const QByteArray pdf = panel.print_pdf(ChartPanel::Plot::fit);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_FALSE(pdf.contains("/Subtype /Image"));
    EXPECT_TRUE(pdf.contains("/FontFile"));  // its texts are text in embedded fonts
    const QImage png = panel.print_png(ChartPanel::Plot::fit, 300);
    EXPECT_EQ(png.size(), QSize(945, 709));
    EXPECT_EQ(png.dotsPerMeterX(), 11811);
    EXPECT_EQ(panel.print_png(ChartPanel::Plot::fit, 600).width(), 1890);
    QApplication::processEvents();
    EXPECT_EQ(panel.picture(), before);
}

// Black and white: every line black or grey with its own style, the forecasts hollow;
// off again, the theme's colours come back.
TEST_F(ChartPanelTest, BlackAndWhiteTellsTheLinesApartByStyle) {
    const Fit fit;
    std::vector<ChartLine> lines = fit.lines();
    const std::vector<double> forecast{10};
    lines.push_back({chart_name::forecast, LineKind::forecast, 5, forecast});
    panel.set_lines(lines);
    const auto pens = [this] {
        std::vector<QPen> found;
        for (QAbstractSeries* series : panel.chart()->series()) found.push_back(static_cast<QXYSeries*>(series)->pen());
        return found;
    };
    const std::vector<QPen> coloured = pens();
    panel.set_black_and_white(true);
    const std::vector<QPen> plain = pens();
    ASSERT_EQ(plain.size(), 3u);
    for (const QPen& pen : plain) EXPECT_EQ(pen.color().saturation(), 0);
    EXPECT_EQ(plain[0].style(), Qt::SolidLine);
    EXPECT_EQ(plain[1].style(), Qt::DashLine);
    EXPECT_EQ(static_cast<QXYSeries*>(panel.chart()->series()[2])->brush().color(), QColor(Qt::white));
    panel.set_black_and_white(false);
    EXPECT_EQ(pens(), coloured);
}

}  // namespace
}  // namespace grey

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
