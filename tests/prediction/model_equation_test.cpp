#include "prediction/model_equation.h"

#include <gtest/gtest.h>

namespace grey {
namespace {

// The response texts as the windows show them, and their LaTeX.
TEST(ModelEquation, ResponseTextsBecomeLatex) {
    struct Case {
        const char* what;
        const char* shown;
        const char* latex;
    } cases[] = {
        {"GM(1,1): the words before the formula go, blanks and the missing zero are mended",
         "时间响应函数x(k+1)= 73.263568exp( .042905*k)- 70.389568", "x(k+1)=73.263568\\mathrm{e}^{0.042905\\,k}-70.389568"},
        {"in English", "Time response function x(k+1)=-.5exp(-.25*k)+ 1", "x(k+1)=-0.5\\mathrm{e}^{-0.25\\,k}+1"},
        {"Verhulst's fraction", "时间响应函数x1(k+1)=1/( .5+ 2.5exp( .1*k))", "x_{1}(k+1)=1/(0.5+2.5\\mathrm{e}^{0.1\\,k})"},
        {"NGBM's power of a bracket", "X(k+1)=[1.5*exp(-0.2*k)+3]^(2)", "X(k+1)=\\left[1.5\\,\\mathrm{e}^{-0.2\\,k}+3\\right]^{2}"},
        {"a negative base to the k", "X(k+1)=2*(-0.5)^k+4", "X(k+1)=2\\,(-0.5)^{k}+4"},
        {"an exponent form", "X1(k)=1.5E-05+2E+15*X2(k)", "X_{1}(k)=1.5\\times 10^{-5}+2\\times 10^{15}\\,X_{2}(k)"},
    };
    for (const Case& c : cases) EXPECT_EQ(formula_latex(response_formula(c.shown)), c.latex) << c.what;
}

TEST(ModelEquation, ModelLinesCarryTheParametersToSixDecimals) {
    struct Case {
        EquationForm form;
        std::vector<std::pair<std::string, double>> parameters;
        const char* latex;
        const char* text;
    } cases[] = {
        {EquationForm::gm11, {{"a", -0.0429054}, {"b", 3.02009}}, "\\frac{\\mathrm{d}x^{(1)}}{\\mathrm{d}t} - 0.042905\\,x^{(1)} = 3.02009",
         "dx⁽¹⁾/dt - 0.042905·x⁽¹⁾ = 3.02009"},
        {EquationForm::dgm, {{"a", 0.25}, {"b", -1}}, "x(k+1) - x(k) + 0.25\\,x(k+1) = -1", "x(k+1) - x(k) + 0.25·x(k+1) = -1"},
        {EquationForm::ngbm, {{"a", 0.5}, {"b", 2}, {"γ", 0.3}},
         "\\frac{\\mathrm{d}x^{(1)}}{\\mathrm{d}t} + 0.5\\,x^{(1)} = 2\\,\\left(x^{(1)}\\right)^{0.3}", "dx⁽¹⁾/dt + 0.5·x⁽¹⁾ = 2·(x⁽¹⁾)^0.3"},
        {EquationForm::discrete_gm11, {{"β1", 1.1}, {"β2", -0.0000004}}, "x^{(1)}(k+1) = 1.1\\,x^{(1)}(k) + 0", "x⁽¹⁾(k+1) = 1.1·x⁽¹⁾(k) + 0"},
        {EquationForm::gm0n, {{"a", 1}, {"b2", 2}, {"b3", -3}}, "x_{1}^{(1)}(k) = 1 + 2\\,x_{2}^{(1)}(k) - 3\\,x_{3}^{(1)}(k)",
         "x₁⁽¹⁾(k) = 1 + 2·x₂⁽¹⁾(k) - 3·x₃⁽¹⁾(k)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latex);
        const ModelEquation equation = model_equation(c.form, c.parameters, "");
        ASSERT_FALSE(equation.lines.empty());
        EXPECT_EQ(equation.lines[0].latex, c.latex);
        EXPECT_EQ(equation.lines[0].text, c.text);
    }
}

// GM(1,N)'s response is two formulas and a note between full-width commas.
TEST(ModelEquation, PiecesOfAResponseAreFormulasOrNotes) {
    const ModelEquation equation = model_equation(
        EquationForm::gm1n, {{"a", 0.040131}, {"b2", -0.017501}, {"b3", 0.761479}},
        "X1(k+1)=(2-S(k+1))*exp(-0.040131*k)+S(k+1)，S(k)=-0.43609*X2(k)+18.974937*X3(k)，Xi为xi的累加序列");
    ASSERT_EQ(equation.lines.size(), 3u);
    EXPECT_EQ(equation.lines[1].latex, "X_{1}(k+1)=(2-S(k+1))\\,\\mathrm{e}^{-0.040131\\,k}+S(k+1)");
    EXPECT_EQ(equation.lines[2].text, "S(k)=-0.43609*X2(k)+18.974937*X3(k)");
    ASSERT_EQ(equation.notes.size(), 1u);
    EXPECT_EQ(equation.notes[0], "Xi为xi的累加序列");
    EXPECT_EQ(equation.model, "GM(1,N)");
}

}  // namespace
}  // namespace grey
