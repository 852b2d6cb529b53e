#include "fuzz_dialogs.h"

namespace grey::fuzz {

const std::vector<std::string>& hostile_answers() {
    static const std::vector<std::string> answers = {
        "", "0", "1", "2", "3", "4", "5", "6", "7", "8", "10", "-1", "-5", "2.5", "4.5", "3.9999", "1e400", "-1e400",
        "1e-400", "&HFFFF", "&H7FFFFFFF", "&O777", "99999999", "10000000", "100000", "5000", "1e9", "1e308", "10000001", "abc", " 4 ", "4abc",
        "\xff\xfe", "５", "nan", "inf", "-0", ".5", "1e15", "1E+300",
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

std::string FuzzDialogs::ask_text(const std::string& prompt, const std::string& default_text) {
    ++boxes_;
    shown_.push_back(prompt);
    shown_.push_back(default_text);
    return next_answer_();
}

}  // namespace grey::fuzz
