#pragma once
// The equations of a fitted prediction model, made from what its window shows: the
// parameters (each written rounded to 6 decimals) and the time response text.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model_equation.h"
#include "prediction/equation_form.h"

namespace grey {

// The time response as shown, without the words before its formula ("时间响应函数",
// "Time response function "): "x(k+1)= 73.263568exp( .042905*k)- 70.389568".
std::string response_formula(std::string_view shown);

// A formula as the windows write it, in LaTeX: numbers with a zero before the point,
// exp(u) as e^{u}, a^(u) and a^k as powers, X2 as X_{2}, * as a thin space.
std::string formula_latex(std::string_view formula);

// The equation of this form with its parameters (name, value; a missing one reads 0) and the
// lines of the time response: the pieces of the shown text between full-width commas, a
// formula each, or a note when a piece is prose.
ModelEquation model_equation(EquationForm form, const std::vector<std::pair<std::string, double>>& parameters,
                             std::string_view response);

}  // namespace grey
