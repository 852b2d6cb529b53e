// The search curve beside a model with a searchable parameter: the points of the search,
// the chosen value marked, kept by a forecast at that value and gone with other data.
#include <gtest/gtest.h>

#include <cmath>

#include <QPushButton>
#include <QValueAxis>

#include "shell/controls.h"
#include "shell/program.h"
#include "shell/search_curve_panel.h"
#include "support/scripted_dialogs.h"

namespace grey {
namespace {

TEST(SearchCurve, ShowsTheSearchOfTheOrderAndKeepsItForAForecastAtTheChosenValue) {
    ScriptedDialogs dialogs;
    Program program(&dialogs, false, [] {});
    WindowInstance* window = program.catalog().find("m_fgm11");
    ASSERT_NE(window, nullptr);
    window->show_window();
    QWidget* form = window->form();
    auto* curve = form->findChild<SearchCurvePanel*>("Curve");
    ASSERT_NE(curve, nullptr);
    EXPECT_TRUE(curve->curve_points().empty());

    form->findChild<MultiLineBox*>("Text4")->set_box_text("2.874 3.278 3.337 3.390 3.679 3.9");
    form->findChild<QPushButton*>("Command5")->click();
    ASSERT_EQ(curve->curve_points().size(), 100u);  // r = 0.01 .. 1.00
    EXPECT_EQ(curve->curve_points().front().x, 0.01);
    const auto chosen = curve->chosen_point();
    ASSERT_TRUE(chosen.has_value());
    for (const ChartPoint& p : curve->curve_points()) EXPECT_GE(p.y, chosen->y);

    form->findChild<QPushButton*>("Command3")->click();  // a forecast at the chosen r
    EXPECT_EQ(curve->curve_points().size(), 100u);

    form->findChild<TextBox*>("Text6")->set_box_text("0.5");
    form->findChild<QPushButton*>("Command1")->click();  // another r: not the curve's fit
    EXPECT_TRUE(curve->curve_points().empty());
}

// The errors of TPGM's α search run from about 0.6 % to 23 %: the error axis starts at 0, not
// below it, and its ticks are round numbers that hold the whole curve.
TEST(SearchCurve, TheErrorAxisStartsAtZeroWithRoundTicks) {
    ScriptedDialogs dialogs;
    Program program(&dialogs, false, [] {});
    WindowInstance* window = program.catalog().find("m_tpgm");
    ASSERT_NE(window, nullptr);
    window->show_window();
    QWidget* form = window->form();
    auto* curve = form->findChild<SearchCurvePanel*>("Curve");
    ASSERT_NE(curve, nullptr);
    form->findChild<MultiLineBox*>("Text4")->set_box_text("2.874 3.278 3.337 3.390 3.679 3.9 4.3");
    form->findChild<QPushButton*>("Command5")->click();
    const auto axes = curve->chart()->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 1);
    const auto* errors = qobject_cast<QValueAxis*>(axes.front());
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(errors->min(), 0);
    const double step = (errors->max() - errors->min()) / (errors->tickCount() - 1);
    EXPECT_EQ(step, std::round(step)) << errors->max();
    for (const ChartPoint& p : curve->curve_points()) EXPECT_LE(p.y, errors->max());
}

TEST(SearchCurve, IsThereOnlyForAModelWithASearchableParameter) {
    ScriptedDialogs dialogs;
    Program program(&dialogs, false, [] {});
    for (const char* name : {"m_dgm11", "m_gm1n"}) {
        WindowInstance* window = program.catalog().find(name);
        ASSERT_NE(window, nullptr);
        window->show_window();
        EXPECT_EQ(window->form()->findChild<SearchCurvePanel*>("Curve"), nullptr) << name;
    }
}

}  // namespace
}  // namespace grey
