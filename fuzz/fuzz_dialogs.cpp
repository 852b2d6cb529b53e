#include "fuzz_dialogs.h"

#include <algorithm>

namespace grey::fuzz {

const std::vector<std::string>& hostile_answers() {
    static const std::vector<std::string> answers = {
        "", "0", "1", "2", "3", "4", "5", "6", "7", "8", "10", "-1", "-5", "2.5", "4.5", "3.9999", "1e400", "-1e400",
        "1e-400", "&HFFFF", "&H7FFFFFFF", "&O777", "99999999", "10000000", "100000", "5000", "1e9", "1e308", "10000001", "abc", " 4 ", "4abc",
        "\xff\xfe", "５", "nan", "inf", "-0", ".5", "1e15", "1E+300",
        // Hostile numbers at the edges of the integer types and of the doubles.
        "2147483648", "-2147483649", "-1e308", "1e-320", "5e-324", "32767", "32768", "-32769", "0.999999", "1.000001",
        // Lists for the four-values and division questions, whole and short.
        "1,2,3,4", "4,3,2,1", "0,0,0,0", "10,20,30,40", "1,1,1,1", "-1e308,0,1e308,1e308", "1e-320,1,2,3", "5,6",
        "1，2，3，4", "2e,3,4,5", "1,-,3,4", "&H10,&O17,3,4",
    };
    return answers;
}

std::string_view ByteSource::take(std::size_t length) {
    if (length > size_ - position_) length = size_ - position_;
    const std::string_view taken(reinterpret_cast<const char*>(data_ + position_), length);
    position_ += length;
    return taken;
}

void FuzzDialogs::show_message(const std::string& text, const std::optional<std::string>& title) {
    ++boxes_;
    shown_.push_back(text);
    if (title) shown_.push_back(*title);
}

std::optional<std::size_t> FuzzDialogs::choose_item(const std::string& prompt, const std::vector<std::string>& items) {
    ++boxes_;
    shown_.push_back(prompt);
    for (const std::string& item : items) shown_.push_back(item);
    const std::string answer = next_answer_();
    // A scenario's choice names its item.
    if (const auto named = std::find(items.begin(), items.end(), answer); named != items.end() && !answer.empty()) {
        return static_cast<std::size_t>(named - items.begin());
    }
    std::size_t index = 0;
    for (char c : answer) {
        if (c < '0' || c > '9') return std::nullopt;
        index = (index * 10 + static_cast<std::size_t>(c - '0')) % 1000003;
    }
    if (answer.empty() || items.empty()) return std::nullopt;
    return index % items.size();
}

std::string FuzzDialogs::ask_text(const std::string& prompt, const std::string& default_text) {
    ++boxes_;
    shown_.push_back(prompt);
    shown_.push_back(default_text);
    return next_answer_();
}

}  // namespace grey::fuzz
