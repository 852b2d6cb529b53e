#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/formula_label.h"

namespace grey {
namespace {

// Where a time response function may break: between top-level terms (the sign starts the
// next line), after "=", around Chinese characters; never inside a number, between a sign
// and its number, inside brackets or in an exponent.
TEST(FormulaPieces, BreakBetweenTermsOnly) {
    const struct {
        const char* text;
        QStringList pieces;
    } cases[] = {
        {"x(k+1)= 5.25exp( .330275*k)- 4.25", {"x(k+1)=", " 5.25exp( .330275*k)", "- 4.25"}},
        {"时间响应x(k+1)=-0.5", {"时", "间", "响", "应", "x(k+1)=", "-0.5"}},
        {"x1(k+1)=1/( .056224+ .193776exp(-.841187k))", {"x1(k+1)=", "1/( .056224+ .193776exp(-.841187k))"}},
        {"X(k+1)=6*1.5^k-4", {"X(k+1)=", "6*1.5^k", "-4"}},
        {"X=2e-5+1E+3-k", {"X=", "2e-5", "+1E+3", "-k"}},
        {"X1(k)=-0.98+0.86*X2(k)，Xi为", {"X1(k)=", "-0.98", "+0.86*X2(k)，", "Xi", "为"}},
    };
    for (const auto& c : cases) EXPECT_EQ(formula_pieces(QString::fromUtf8(c.text)), c.pieces) << c.text;
}

// A window narrower than the formula's one line: the window's least height holds every line
// the formula breaks into, so the control under it is not drawn over it.
TEST(FormulaLabel, AWindowMakesRoomForEveryLine) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new FormulaLabel(QStringLiteral("X(k)=0.983956*X(k-1)+0.008792*k^2.59+3.270288+0.5*k+0.25*k^2"), &window);
    auto* below = new QPushButton(QStringLiteral("Reset"), &window);
    layout->addWidget(label);
    layout->addWidget(below);
    const int narrow = label->minimumSizeHint().width() + 20;
    window.resize(narrow, 1);
    window.show();
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
    ASSERT_GT(label->lines_for_width(label->contentsRect().width()).size(), 1);
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    EXPECT_GE(below->geometry().top(), label->geometry().bottom());
}

}  // namespace
}  // namespace grey
