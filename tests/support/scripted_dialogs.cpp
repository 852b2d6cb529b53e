#include "support/scripted_dialogs.h"

#include <cstdio>

namespace grey {

std::string escaped(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof(buffer), "\\u%04X", c);
                out += buffer;
            } else {
                out.push_back(static_cast<char>(c));
            }
        }
    }
    return out + "\"";
}

std::string box_word(ExpectedBox::Kind kind) {
    switch (kind) {
    case ExpectedBox::Kind::message: return "message ";
    case ExpectedBox::Kind::ask: return "ask ";
    case ExpectedBox::Kind::choose: return "choose ";
    }
    return "";
}

void ScriptedDialogs::fail(std::string description) {
    if (failure_.empty()) failure_ = std::move(description);
}

void ScriptedDialogs::show_message(const std::string& text, const std::optional<std::string>& title) {
    const std::string shown_title = title.value_or(program_title);
    const std::string came = "message " + escaped(text) + " title " + escaped(shown_title);
    if (!failure_.empty()) return;
    if (expected_.empty()) return fail("unexpected box: " + came);
    const ExpectedBox box = expected_.front();
    expected_.pop_front();
    if (box.kind != ExpectedBox::Kind::message || box.text != text || (box.title && *box.title != shown_title)) {
        const std::string wanted = box.kind == ExpectedBox::Kind::message ? "message " + escaped(box.text) + (box.title ? " title " + escaped(*box.title) : "")
                                                                          : box_word(box.kind) + escaped(box.text);
        fail("expected " + wanted + ", came " + came);
    }
}

std::string ScriptedDialogs::ask_text(const std::string& prompt, const std::string& default_text) {
    return ask_answer(prompt, default_text).value_or("");
}

std::optional<std::string> ScriptedDialogs::ask_answer(const std::string& prompt, const std::string& default_text) {
    const std::string came = "ask " + escaped(prompt) + " default " + escaped(default_text);
    if (!failure_.empty()) return "";
    if (expected_.empty()) {
        fail("unexpected box: " + came);
        return "";
    }
    const ExpectedBox box = expected_.front();
    expected_.pop_front();
    if (box.kind != ExpectedBox::Kind::ask || box.text != prompt || (box.default_text && *box.default_text != default_text)) {
        const std::string wanted = box.kind == ExpectedBox::Kind::ask ? "ask " + escaped(box.text) + (box.default_text ? " default " + escaped(*box.default_text) : "")
                                                                      : box_word(box.kind) + escaped(box.text);
        fail("expected " + wanted + ", came " + came);
        return "";
    }
    switch (box.answer) {
    case ExpectedBox::Answer::text: return box.answer_text;
    case ExpectedBox::Answer::ok: return default_text;
    case ExpectedBox::Answer::cancel: return std::nullopt;
    }
    return "";
}

std::optional<std::size_t> ScriptedDialogs::choose_item(const std::string& prompt, const std::vector<std::string>& items) {
    std::string came = "choose " + escaped(prompt) + " among";
    for (const std::string& item : items) came += " " + escaped(item);
    if (!failure_.empty()) return std::nullopt;
    if (expected_.empty()) {
        fail("unexpected box: " + came);
        return std::nullopt;
    }
    const ExpectedBox box = expected_.front();
    expected_.pop_front();
    if (box.kind != ExpectedBox::Kind::choose || box.text != prompt) {
        fail("expected " + box_word(box.kind) + escaped(box.text) + ", came " + came);
        return std::nullopt;
    }
    if (box.answer == ExpectedBox::Answer::cancel) return std::nullopt;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == box.answer_text) return i;
    }
    fail("choose " + escaped(prompt) + ": no item " + escaped(box.answer_text) + ", came " + came);
    return std::nullopt;
}

}  // namespace grey
