#include "shell/number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace grey {
namespace {

struct Decimal {
    char digits[24];  // significant digits, no trailing zeros
    int count;
    int exponent;  // decimal exponent of the first digit
};

// Splits a scientific text "d.ddde±XX" into digits and exponent.
Decimal parse_scientific(const char* first, const char* last) {
    Decimal decimal{};
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') decimal.digits[decimal.count++] = *p;
    }
    ++p;  // 'e'
    std::from_chars(*p == '+' ? p + 1 : p, last, decimal.exponent);
    while (decimal.count > 1 && decimal.digits[decimal.count - 1] == '0') --decimal.count;
    return decimal;
}

// The value's digits rounded to 15 significant digits.
Decimal fifteen_digits(double magnitude) {
    char buffer[64];
    // For a normal double the grid of 15-digit decimals is coarser than four units in the
    // last place, so shortest round-trip digits of 15 or fewer lie within half a unit of the
    // value and are its 15-digit rounding. A subnormal double has fewer bits: its shortest
    // digits can be a rounding of the value ("1E-310" for 9.99999999999997E-311).
    if (magnitude >= std::numeric_limits<double>::min()) {
        const auto shortest =
            std::to_chars(buffer, buffer + sizeof(buffer), magnitude, std::chars_format::scientific);
        const Decimal decimal = parse_scientific(buffer, shortest.ptr);
        if (decimal.count <= 15) return decimal;
    }
    const auto rounded = std::to_chars(buffer, buffer + sizeof(buffer), magnitude, std::chars_format::scientific, 14);
    return parse_scientific(buffer, rounded.ptr);
}

void append_digits(std::string& text, const Decimal& decimal, bool zero_before_point) {
    const int e = decimal.exponent;
    if (e >= 15 || e < -4) {
        text.push_back(decimal.digits[0]);
        if (decimal.count > 1) {
            text.push_back('.');
            text.append(decimal.digits + 1, static_cast<std::size_t>(decimal.count - 1));
        }
        text.push_back('E');
        text.push_back(e < 0 ? '-' : '+');
        const int magnitude = e < 0 ? -e : e;
        if (magnitude < 10) text.push_back('0');
        char exponent[8];
        const auto end = std::to_chars(exponent, exponent + sizeof(exponent), magnitude).ptr;
        text.append(exponent, end);
        return;
    }
    if (e < 0) {
        if (zero_before_point) text.push_back('0');
        text.push_back('.');
        text.append(static_cast<std::size_t>(-e - 1), '0');
        text.append(decimal.digits, static_cast<std::size_t>(decimal.count));
        return;
    }
    const int whole_digits = e + 1;
    if (decimal.count <= whole_digits) {
        text.append(decimal.digits, static_cast<std::size_t>(decimal.count));
        text.append(static_cast<std::size_t>(whole_digits - decimal.count), '0');
    } else {
        text.append(decimal.digits, static_cast<std::size_t>(whole_digits));
        text.push_back('.');
        text.append(decimal.digits + whole_digits, static_cast<std::size_t>(decimal.count - whole_digits));
    }
}

void append_number(std::string& text, double value, bool signed_form) {
    if (std::isnan(value)) {
        if (signed_form) text.push_back(' ');
        text += undefined_text;
        return;
    }
    const bool negative = value < 0;
    if (negative) text.push_back('-');
    else if (signed_form) text.push_back(' ');
    if (std::isinf(value)) {
        text += overflow_text;
        return;
    }
    if (value == 0) {
        text.push_back('0');
        return;
    }
    append_digits(text, fifteen_digits(std::fabs(value)), !signed_form);
}

}  // namespace

std::string number_text(double value) {
    std::string text;
    append_number(text, value, false);
    return text;
}

std::string signed_number_text(double value) {
    std::string text;
    append_number(text, value, true);
    return text;
}

void append_signed_number_text(std::string& text, double value) { append_number(text, value, true); }

}  // namespace grey
