// The journal of a window: what the user did in it, kept and played again (docs/project-file.md).
#include <QAbstractButton>

#include "shell/controls.h"
#include "shell/input_controls.h"
#include "shell/window_instance.h"

namespace grey {
namespace {

// Every input as it was is kept beside the last few events only, and only while it is small:
// enough for shortening the journal at its end, without a copy of the data per event.
constexpr std::size_t full_inputs_kept_events = 4;
constexpr std::size_t full_inputs_kept_bytes = std::size_t{1} << 20;

std::size_t input_bytes(const ControlStates& states) {
    std::size_t bytes = 0;
    for (const auto& [name, text] : states.texts) bytes += name.size() + text.size();
    return bytes + states.checked.size();
}

// The inputs of `into` after those of `earlier`: the later value of each input wins.
void merge_inputs(ControlStates& into, const ControlStates& earlier) {
    into.texts.insert(earlier.texts.begin(), earlier.texts.end());
    into.checked.insert(earlier.checked.begin(), earlier.checked.end());
}

}  // namespace

std::function<void()> WindowInstance::journaled(const QString& name, std::function<void()> handler) {
    journaled_[name] = handler;
    return [this, name, handler = std::move(handler)] {
        JournalEvent event;
        event.kind = JournalEvent::Kind::clicked;
        event.control = utf8(name);
        run_journaled(std::move(event), handler);
    };
}

void WindowInstance::run_journaled(JournalEvent event, const std::function<void()>& handler) {
    if (in_event_) return run_handler(handler);  // a part of the event that runs
    in_event_ = true;
    const bool takes_inputs = event.kind == JournalEvent::Kind::clicked || event.kind == JournalEvent::Kind::activated;
    std::optional<ControlStates> all;
    if (takes_inputs) {
        event.inputs = changed_inputs();
        all = all_inputs();
        if (input_bytes(*all) > full_inputs_kept_bytes) all.reset();
    }
    journal_dialogs_.record_into(&event.answers);
    run_handler(handler);
    journal_dialogs_.record_into(nullptr);
    in_event_ = false;
    // An activation that asked nothing changed nothing: it is not kept, and the inputs it
    // would have taken go with the next event.
    if (event.kind == JournalEvent::Kind::activated && event.answers.empty()) return;
    // What the handler wrote into the inputs it writes again when it is replayed.
    if (takes_inputs) changed_inputs_.clear();
    journal_.push_back(std::move(event));
    inputs_at_start_.push_back(std::move(all));
    if (inputs_at_start_.size() > full_inputs_kept_events) inputs_at_start_[inputs_at_start_.size() - 1 - full_inputs_kept_events].reset();
    if (!replaying_) emit changed(true);
}

void WindowInstance::watch_inputs(QWidget* form) {
    for (QWidget* control : input_controls(form)) {
        watch_input(control, form, [this](const QString& name) {
            changed_inputs_.insert(name);
            if (!replaying_ && !in_event_) emit changed(false);
        });
    }
}

ControlStates WindowInstance::changed_inputs() const {
    ControlStates states;
    if (!form_) return states;
    for (const QString& name : changed_inputs_) {
        const QWidget* control = form_->findChild<QWidget*>(name);
        if (control && control->window() == form_ && is_input_control(control)) read_input(control, states);
    }
    return states;
}

ControlStates WindowInstance::all_inputs() const {
    ControlStates states;
    if (!form_) return states;
    for (const QWidget* control : input_controls(form_)) read_input(control, states);
    return states;
}

WindowRecord WindowInstance::record_keeping(const std::vector<std::size_t>& kept) const {
    WindowRecord shortened;
    shortened.name = utf8(name_);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const std::size_t at = kept[i];
        JournalEvent event = journal_[at];
        const std::size_t after = i == 0 ? 0 : kept[i - 1] + 1;  // the first event left out before it
        const bool takes_inputs = event.kind == JournalEvent::Kind::clicked || event.kind == JournalEvent::Kind::activated;
        if (after < at && takes_inputs) {
            if (inputs_at_start_[at]) {
                event.inputs = *inputs_at_start_[at];
            } else {
                // What the events left out set, as far as the journal knows it.
                for (std::size_t left_out = at; left_out-- > after;) merge_inputs(event.inputs, journal_[left_out].inputs);
            }
        }
        shortened.journal.push_back(std::move(event));
    }
    shortened.inputs = changed_inputs();
    shortened.open = is_open();
    return shortened;
}

bool WindowInstance::recent_inputs_kept() const {
    for (std::size_t i = journal_.size(); i-- > 0;) {
        const JournalEvent::Kind kind = journal_[i].kind;
        if (kind == JournalEvent::Kind::clicked || kind == JournalEvent::Kind::activated) return inputs_at_start_[i].has_value();
    }
    return true;
}

void WindowInstance::keep_only(const std::vector<std::size_t>& kept) {
    WindowRecord shortened = record_keeping(kept);
    std::vector<std::optional<ControlStates>> inputs;
    for (const std::size_t at : kept) inputs.push_back(inputs_at_start_[at]);
    journal_ = std::move(shortened.journal);
    inputs_at_start_ = std::move(inputs);
}

WindowRecord WindowInstance::record() const {
    WindowRecord record;
    record.name = utf8(name_);
    record.journal = journal_;
    record.inputs = changed_inputs();
    record.open = is_open();
    if (record.open) {
        const QRect place = form_->geometry();
        record.place = WindowPlace{place.x(), place.y(), place.width(), place.height()};
    }
    return record;
}

void WindowInstance::replay(const WindowRecord& record, std::vector<std::string>& skipped) {
    replaying_ = true;
    for (std::size_t i = 0; i < record.journal.size(); ++i) {
        replay_event(record.journal[i], qt(record.name) + QStringLiteral(".journal[%1]").arg(i), skipped);
    }
    if (form_) {
        std::vector<std::string> unknown;
        set_inputs(form_, record.inputs, unknown);
        for (const std::string& name : unknown) skipped.push_back(record.name + "." + name + ": no such input");
        if (record.open && record.place) {
            form_->setGeometry(record.place->x, record.place->y, record.place->width, record.place->height);
        }
        if (!record.open) form_->close();
    } else if (record.open) {
        show_window();
    }
    replaying_ = false;
}

void WindowInstance::replay_event(const JournalEvent& event, const QString& where, std::vector<std::string>& skipped) {
    const std::string at = utf8(where);
    journal_dialogs_.replay(event.answers);
    switch (event.kind) {
        case JournalEvent::Kind::opened:
            if (form_) skipped.push_back(at + ": opened while open");
            else show_window();
            break;
        case JournalEvent::Kind::closed:
            if (form_) form_->close();
            break;
        case JournalEvent::Kind::activated:
        case JournalEvent::Kind::clicked: {
            if (!form_) {
                skipped.push_back(at + ": the window was not open");
                break;
            }
            std::vector<std::string> unknown;
            set_inputs(form_, event.inputs, unknown);
            for (const std::string& name : unknown) skipped.push_back(at + "." + name + ": no such input");
            if (event.kind == JournalEvent::Kind::activated) {
                JournalEvent again;
                again.kind = JournalEvent::Kind::activated;
                run_journaled(std::move(again), [this] { activate(); });
                break;
            }
            auto* button = form_->findChild<QAbstractButton*>(qt(event.control));
            const auto handler = journaled_.find(qt(event.control));
            if (button && button->window() == form_ && button->isEnabled() && handler != journaled_.end()) {
                button->click();
            } else if (handler != journaled_.end()) {
                journaled(handler->first, handler->second)();
            } else {
                skipped.push_back(at + ": no control " + event.control);
            }
            break;
        }
    }
    if (const std::size_t missed = journal_dialogs_.stop_replay(); missed > 0) {
        skipped.push_back(at + ": " + std::to_string(missed) + " answer(s) did not match the questions asked");
    }
}

}  // namespace grey
