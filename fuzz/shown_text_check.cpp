#include "shown_text_check.h"

#include <array>

namespace grey::fuzz {
namespace {

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_word(std::string_view word, std::string_view lowercase) {
    if (word.size() != lowercase.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (lower(word[i]) != lowercase[i]) return false;
    }
    return true;
}

std::string number_fault(std::string_view run) {
    // Points after the digits are an ellipsis, not a part of the number: "5......".
    while (!run.empty() && run.back() == '.') run.remove_suffix(1);
    int points = 0, significant = 0;
    bool leading = true;
    for (char c : run) {
        if (c == '.') {
            ++points;
            continue;
        }
        if (leading && c == '0') continue;
        leading = false;
        ++significant;
    }
    if (points > 1) return "a number with two points";
    if (significant > 15) return "a number with more than 15 significant digits";
    return "";
}

}  // namespace

std::string shown_text_fault(std::string_view text) {
    static constexpr std::array<std::string_view, 6> raw_words = {"nan", "inf", "infinity", "ind", "qnan", "snan"};
    // A notice quotes what the user typed between “ and ”; that text is theirs, not ours.
    static constexpr std::string_view open_quote = "\u201C", close_quote = "\u201D";
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, open_quote.size(), open_quote) == 0) {
            const std::size_t close = text.find(close_quote, i + open_quote.size());
            if (close != std::string_view::npos) {
                i = close + close_quote.size();
                continue;
            }
        }
        const char c = text[i];
        if (is_letter(c)) {
            std::size_t end = i;
            while (end < text.size() && is_letter(text[end])) ++end;
            const std::string_view word = text.substr(i, end - i);
            for (std::string_view raw : raw_words) {
                if (same_word(word, raw)) return "the raw word \"" + std::string(word) + "\"";
            }
            i = end;
            continue;
        }
        if (is_digit(c) || (c == '.' && i + 1 < text.size() && is_digit(text[i + 1]))) {
            std::size_t end = i;
            while (end < text.size() && (is_digit(text[end]) || text[end] == '.')) ++end;
            const std::string_view run = text.substr(i, end - i);
            if (std::string fault = number_fault(run); !fault.empty()) return fault + ": " + std::string(run);
            // An exponent mark right after the digits needs its own digits.
            // A word after the digits is no exponent: "5.25exp(".
            const bool word_follows = end + 1 < text.size() && is_letter(text[end + 1]);
            if (end < text.size() && (text[end] == 'E' || text[end] == 'e') && !word_follows) {
                std::size_t k = end + 1;
                if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
                if (k >= text.size() || !is_digit(text[k])) return "an exponent without digits after " + std::string(run);
                // The exponent form has its own run; skip past the mark.
                i = k;
                continue;
            }
            i = end;
            continue;
        }
        ++i;
    }
    return "";
}

}  // namespace grey::fuzz
