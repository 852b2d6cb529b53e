#include "prediction/model_equation.h"

#include <cctype>

#include "core/display_round.h"
#include "core/number_text.h"
#include "core/translated.h"

namespace grey {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A number text ("1.5", "-0.25", "1.5E-05") in LaTeX: the exponent as a power of ten.
std::string latex_number(std::string_view text) {
    const std::size_t e = text.find_first_of("Ee");
    std::string mantissa(text.substr(0, e));
    if (mantissa.starts_with('.')) mantissa.insert(0, "0");
    if (mantissa.starts_with("-.")) mantissa.insert(1, "0");
    if (e == std::string_view::npos) return mantissa;
    std::string_view exponent = text.substr(e + 1);
    const bool negative = exponent.starts_with('-');
    if (exponent.starts_with('-') || exponent.starts_with('+')) exponent.remove_prefix(1);
    while (exponent.size() > 1 && exponent.front() == '0') exponent.remove_prefix(1);
    return mantissa + "\\times 10^{" + (negative ? "-" : "") + std::string(exponent) + "}";
}

// A parameter written to 6 decimals.
std::string shown(double value) { return number_text(round6(value) + 0.0); }

// A side of an equation written in LaTeX and in plain text at once.
struct Side {
    std::string latex, text;
    // A further term: its sign, its size and what it multiplies ("" for a constant).
    void term(double value, std::string_view latex_factor, std::string_view text_factor, bool first = false) {
        const double rounded = round6(value) + 0.0;
        const std::string size = shown(rounded < 0 ? -rounded : rounded);
        if (first) {
            if (rounded < 0) latex += "-", text += "-";
        } else {
            latex += rounded < 0 ? " - " : " + ";
            text += rounded < 0 ? " - " : " + ";
        }
        latex += latex_number(size);
        text += size;
        if (!latex_factor.empty()) {
            latex += "\\,";
            latex += latex_factor;
            text += "·";
            text += text_factor;
        }
    }
    void add(std::string_view both) { latex += both, text += both; }
    void add(std::string_view latex_part, std::string_view text_part) { latex += latex_part, text += text_part; }
};

std::string subscript_digits(std::size_t i) {
    static constexpr const char* digits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string written;
    for (char c : std::to_string(i)) written += digits[c - '0'];
    return written;
}

// x_i^{(1)} of a multivariable model, optionally at (k).
std::pair<std::string, std::string> factor(std::size_t i, std::string_view at = "") {
    return {"x_{" + std::to_string(i) + "}^{(1)}" + std::string(at), "x" + subscript_digits(i) + "⁽¹⁾" + std::string(at)};
}

double parameter(const std::vector<std::pair<std::string, double>>& parameters, std::string_view name) {
    for (const auto& [key, value] : parameters) {
        if (key == name) return value;
    }
    return 0;
}

bool parameter_present(const std::vector<std::pair<std::string, double>>& parameters, std::string_view name) {
    for (const auto& entry : parameters) {
        if (entry.first == name) return true;
    }
    return false;
}

// The number of the last factor series: b2 .. bN are given.
std::size_t factor_count(const std::vector<std::pair<std::string, double>>& parameters) {
    std::size_t last = 1;
    while (parameter_present(parameters, "b" + std::to_string(last + 1))) ++last;
    return last;
}

EquationLine model_line(EquationForm form, const std::vector<std::pair<std::string, double>>& p) {
    const auto value = [&p](std::string_view name) { return parameter(p, name); };
    const char* derivative_latex = "\\frac{\\mathrm{d}x^{(1)}}{\\mathrm{d}t}";
    const char* derivative_text = "dx⁽¹⁾/dt";
    Side side;
    switch (form) {
    case EquationForm::gm11:
        side.add(derivative_latex, derivative_text);
        side.term(value("a"), "x^{(1)}", "x⁽¹⁾");
        side.add(" = ");
        side.term(value("b"), "", "", true);
        break;
    case EquationForm::dgm:
        side.add("x(k+1) - x(k)");
        side.term(value("a"), "x(k+1)", "x(k+1)");
        side.add(" = ");
        side.term(value("b"), "", "", true);
        break;
    case EquationForm::verhulst:
        side.add("x^{(0)}(k)", "x⁽⁰⁾(k)");
        side.term(value("a"), "z^{(1)}(k)", "z⁽¹⁾(k)");
        side.add(" = ");
        side.term(value("b"), "\\left(z^{(1)}(k)\\right)^{2}", "(z⁽¹⁾(k))²", true);
        break;
    case EquationForm::ngbm: {
        side.add(derivative_latex, derivative_text);
        side.term(value("a"), "x^{(1)}", "x⁽¹⁾");
        side.add(" = ");
        const std::string gamma = shown(value("γ"));
        side.term(value("b"), "\\left(x^{(1)}\\right)^{" + latex_number(gamma) + "}", "(x⁽¹⁾)^" + gamma, true);
        break;
    }
    case EquationForm::discrete_gm11:
        side.add("x^{(1)}(k+1) = ", "x⁽¹⁾(k+1) = ");
        side.term(value("β1"), "x^{(1)}(k)", "x⁽¹⁾(k)", true);
        side.term(value("β2"), "", "");
        break;
    case EquationForm::gm1n: {
        side.add("\\frac{\\mathrm{d}x_{1}^{(1)}}{\\mathrm{d}t}", "dx₁⁽¹⁾/dt");
        side.term(value("a"), factor(1).first, factor(1).second);
        side.add(" = ");
        const std::size_t last = factor_count(p);
        for (std::size_t i = 2; i <= last; ++i) {
            const auto [latex, text] = factor(i);
            side.term(value("b" + std::to_string(i)), latex, text, i == 2);
        }
        break;
    }
    case EquationForm::gm0n: {
        const auto [latex, text] = factor(1, "(k)");
        side.add(latex + " = ", text + " = ");
        side.term(value("a"), "", "", true);
        const std::size_t last = factor_count(p);
        for (std::size_t i = 2; i <= last; ++i) {
            const auto [f_latex, f_text] = factor(i, "(k)");
            side.term(value("b" + std::to_string(i)), f_latex, f_text);
        }
        break;
    }
    }
    return {side.latex, side.text};
}

// The name of the model, in the interface language where it has words.
std::string model_name(EquationForm form) {
    switch (form) {
    case EquationForm::gm11: return "GM(1,1)";
    case EquationForm::dgm: return "DGM";
    case EquationForm::verhulst: return "Verhulst";
    case EquationForm::ngbm: return "NGBM(1,1)";
    case EquationForm::discrete_gm11: return translated("ModelEquation", "离散GM(1,1)");
    case EquationForm::gm1n: return "GM(1,N)";
    case EquationForm::gm0n: return "GM(0,N)";
    }
    return {};
}

// A piece of a response text is a formula when it holds an equals sign and only the
// characters formulas are written with.
bool is_formula(std::string_view piece) {
    if (piece.find('=') == std::string_view::npos) return false;
    for (char c : piece) {
        if (!(is_digit(c) || is_letter(c) || std::string_view(" ().*+-=^/[]").find(c) != std::string_view::npos)) return false;
    }
    return true;
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

// The text between the bracket at `open` and its partner; `close` receives the partner's place.
std::string_view bracketed(std::string_view text, std::size_t open, std::size_t& close) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) {
            close = i;
            return text.substr(open + 1, i - open - 1);
        }
    }
    close = text.size();
    return text.substr(std::min(open + 1, text.size()));
}

}  // namespace

std::string response_formula(std::string_view shown_text) {
    // The formula starts at its left side: x or X, a digit or none, then (k.
    for (std::size_t i = 0; i < shown_text.size(); ++i) {
        if (shown_text[i] != 'x' && shown_text[i] != 'X') continue;
        std::size_t j = i + 1;
        while (j < shown_text.size() && is_digit(shown_text[j])) ++j;
        if (shown_text.substr(j).starts_with("(k")) return std::string(shown_text.substr(i));
    }
    return std::string(shown_text);
}

std::string formula_latex(std::string_view f) {
    std::string latex;
    for (std::size_t i = 0; i < f.size();) {
        const char c = f[i];
        if (c == ' ') {
            ++i;
        } else if (is_digit(c) || (c == '.' && i + 1 < f.size() && is_digit(f[i + 1]))) {
            std::size_t j = i;
            while (j < f.size() && (is_digit(f[j]) || f[j] == '.')) ++j;
            // An exponent: E, a sign, digits.
            if (j + 2 < f.size() && (f[j] == 'E' || f[j] == 'e') && (f[j + 1] == '-' || f[j + 1] == '+') && is_digit(f[j + 2])) {
                j += 2;
                while (j < f.size() && is_digit(f[j])) ++j;
            }
            latex += latex_number(f.substr(i, j - i));
            i = j;
        } else if (f.substr(i).starts_with("exp(")) {
            std::size_t close = 0;
            latex += "\\mathrm{e}^{" + formula_latex(bracketed(f, i + 3, close)) + "}";
            i = close + 1;
        } else if (c == '^') {
            if (i + 1 < f.size() && f[i + 1] == '(') {
                std::size_t close = 0;
                latex += "^{" + formula_latex(bracketed(f, i + 1, close)) + "}";
                i = close + 1;
            } else {
                std::size_t j = i + 1;
                while (j < f.size() && (is_letter(f[j]) || is_digit(f[j]))) ++j;
                latex += "^{" + formula_latex(f.substr(i + 1, j - i - 1)) + "}";
                i = j;
            }
        } else if (is_letter(c)) {
            latex += c;
            std::size_t j = i + 1;
            while (j < f.size() && is_digit(f[j])) ++j;
            if (j > i + 1) latex += "_{" + std::string(f.substr(i + 1, j - i - 1)) + "}";
            i = j;
        } else if (c == '*') {
            latex += "\\,";
            ++i;
        } else if (c == '[' || c == ']') {
            latex += c == '[' ? "\\left[" : "\\right]";
            ++i;
        } else {
            latex += c;
            ++i;
        }
    }
    return latex;
}

ModelEquation model_equation(EquationForm form, const std::vector<std::pair<std::string, double>>& parameters,
                             std::string_view response) {
    ModelEquation equation{model_name(form), {model_line(form, parameters)}, {}};
    const std::string formula = response_formula(response);
    std::string_view rest = formula;
    constexpr std::string_view comma = "，";
    while (!rest.empty()) {
        const std::size_t end = rest.find(comma);
        const std::string piece = trimmed(rest.substr(0, end));
        if (is_formula(piece)) equation.lines.push_back({formula_latex(piece), piece});
        else if (!piece.empty()) equation.notes.push_back(piece);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + comma.size());
    }
    return equation;
}

}  // namespace grey
