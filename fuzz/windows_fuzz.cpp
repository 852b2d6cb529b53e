// The real windows, headless, under random sequences of actions and dialog answers.
// An input is read as a scenario file (lines end at LF, CR LF or CR): its actions are
// played (names that do not exist choose an existing window or control instead), the
// answers of its ask lines answer the boxes in turn, and hostile answers follow once
// they run out; its checks are ignored. `key` presses the shortcut as a real key press.
// Two more actions reach what no scenario step does:
//   chart CONTROL copy|png|svg|bare|unwritable|fine|dialog   the chart's context-menu work
//   tour                                                every window of the catalog shown,
//                                                       each of its buttons clicked, closed
//                                                       (once an input)
// Nothing may crash, no action may run past its time bound, and no text shown to the
// user may hold a raw "nan", "inf" or a garbled number.
#include <QAbstractButton>
#include <QPointer>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "fuzz_dialogs.h"
#include "scenario.h"
#include "support/scripted_dialogs.h"
#include "shell/windows/chart_panel.h"
#include "shell/windows/controls.h"
#include "shell/windows/program.h"
#include "shown_text_check.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds one action may take, counted by a watchdog that ends the run when it is passed.
constexpr int action_bound_seconds = 30;
constexpr std::size_t most_actions = 48;
// Rows of a list box checked at each end; long lists are not read whole after every action.
constexpr std::size_t rows_checked = 300;

std::atomic<std::int64_t> action_deadline{0};
std::string current_action;

// GREYLAB_FUZZ_VERBOSE=1 writes every action and answer to stderr, to follow a slow or failing input.
const bool verbose = std::getenv("GREYLAB_FUZZ_VERBOSE") != nullptr;

void start_action_clock() {
    if (verbose) std::fprintf(stderr, "%s\n", current_action.c_str());
    action_deadline = (Clock::now() + std::chrono::seconds(action_bound_seconds)).time_since_epoch().count();
}

void watch_actions() {
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::int64_t deadline = action_deadline.load();
        if (deadline != 0 && Clock::now().time_since_epoch().count() > deadline) {
            std::fprintf(stderr, "an action ran longer than %d s: %s\n", action_bound_seconds, current_action.c_str());
            std::abort();
        }
    }
}

void quiet_messages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "Qt: %s\n", qPrintable(message));
        std::abort();
    }
}

[[noreturn]] void fail(const std::string& where, const std::string& text, const std::string& fault) {
    std::fprintf(stderr, "after \"%s\": %s shows %s\n    %s\n", current_action.c_str(), where.c_str(), fault.c_str(),
                 grey::escaped(text).c_str());
    std::abort();
}

std::uint64_t hash_of(std::string_view text, std::uint64_t seed) {
    std::uint64_t h = 1469598103934665603ull ^ seed;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

std::string long_text(std::size_t lines, const std::function<std::string(std::size_t)>& line) {
    std::string text;
    for (std::size_t k = 1; k <= lines; ++k) {
        if (k > 1) text += "\r\n";
        text += line(k);
    }
    return text;
}

// Pasted texts that users produce: overflowing, empty, odd, long.
const std::vector<std::string>& hostile_texts() {
    static const std::vector<std::string> texts = {
        "",
        "1e400\r\n1e400\r\n1e400\r\n1e400\r\n1e400",
        "1e308\r\n1e308\r\n-1e308\r\n1e308\r\n1e308\r\n1e308",
        "0\r\n0\r\n0\r\n0\r\n0\r\n0",
        "1\r\n2\r\n3\r\n4\r\n5\r\n6",
        "-1\r\n-2\r\n-3\r\n-4\r\n-5",
        "1e-300\r\n2e-300\r\n3e-300\r\n4e-300\r\n5e-300",
        "&HFFFF\r\n&O777\r\n&H\r\n7",
        "\xff\xfe\xfd\r\n\xc3\r\n\xe4\xb8",
        "1,2,3,4,5,6\r\n6,5,4,3,2,1\r\n1,1,1,1,1,1\r\n0,0,0,0,0,0",
        "1e300,1e300,1e300\r\n-1e300,1e300,1e300\r\n1e300,-1e300,1e300",
        "\r\n\r\n\r\n\r\n",
        "１\r\n２\r\n３\r\n４",
        "2.5\r\n2.5\r\n2.5\r\n2.5\r\n2.5",
        "1\r2\r3\r4\r5",
        "5 6 7 8 9",
        "1e-320\r\n5e-324\r\n1e-310\r\n2e-310",
        "2147483648\r\n32767\r\n32768\r\n-1e308\r\n1e308",
        "1 ,2\r\n1,-,3\r\n1,+x,3\r\n1,&H10,3\r\n2e,3",
        "10\r\n0\r\n15\r\n19",
        long_text(3000, [](std::size_t k) { return std::to_string(k) + ".5"; }),
        long_text(2000, [](std::size_t k) { return k % 2 ? "1e308" : "-1e308"; }),
        long_text(400, [](std::size_t k) { return std::to_string(k) + ",2," + std::to_string(400 - k) + ",4,5"; }),
        long_text(1, [](std::size_t) { return std::string(100000, '7'); }),
    };
    return texts;
}

class Run {
public:
    explicit Run(std::string_view input) : seed_(hash_of(input, 0)) {
        program_ = std::make_unique<grey::Program>(&dialogs_, false, [this] { ended_ = true; });
    }
    ~Run() {
        program_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void play(const std::vector<grey::scenario::Step>& steps) {
        check_shown("the start");
        std::size_t actions = 0;
        for (std::size_t i = 0; i < steps.size() && !ended_ && actions < most_actions; ++i) {
            const auto& step = steps[i];
            if (grey::scenario::is_dialog_step(step)) continue;
            answers_.clear();
            for (std::size_t j = i + 1; j < steps.size() && grey::scenario::is_dialog_step(steps[j]); ++j) {
                if (steps[j].verb == "ask") answers_.push_back(answer_of(steps[j]));
            }
            if (!is_action(step.verb)) continue;
            ++actions;
            current_action = step.source;
            start_action_clock();
            act(step);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            action_deadline = 0;
            check_shown(step.source);
        }
    }

private:
    static bool is_action(const std::string& verb) {
        return verb == "menu" || verb == "key" || verb == "activate" || verb == "close" || verb == "type" ||
               verb == "click" || verb == "enter" || verb == "chart" || verb == "tour";
    }

    std::string next_answer() {
        ++asked_;
        std::string answer;
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.erase(answers_.begin());
        } else {
            const auto& hostile = grey::fuzz::hostile_answers();
            answer = hostile[hash_of(std::to_string(asked_), seed_) % hostile.size()];
        }
        if (verbose) std::fprintf(stderr, "    answer %s\n", grey::escaped(answer).c_str());
        return answer;
    }

    static std::string answer_of(const grey::scenario::Step& ask) {
        const auto& a = ask.arguments;
        if (a.size() >= 2 && a[a.size() - 2].text == "->" && !a[a.size() - 2].quoted) {
            const auto& answer = a.back();
            if (answer.quoted) return answer.text;
            if (answer.text == "ok") return a.size() >= 4 && a[1].text == "default" ? a[2].text : "";
        }
        return "";
    }

    std::size_t pick(std::string_view name, std::size_t count) const { return hash_of(name, seed_) % count; }

    // The window of that name, or one chosen by the name among the open ones.
    QWidget* window(const std::string& name) {
        if (name == "main") return program_->main_window().isVisible() ? &program_->main_window() : nullptr;
        if (grey::ModelWindow* found = program_->catalog().find(QString::fromStdString(name))) {
            if (found->is_open()) return found->form();
        }
        std::vector<QWidget*> open;
        for (const auto& w : program_->catalog().windows()) {
            if (w->is_open()) open.push_back(w->form());
        }
        if (program_->main_window().isVisible()) open.push_back(&program_->main_window());
        return open.empty() ? nullptr : open[pick(name, open.size())];
    }

    template <class Widget>
    Widget* control(const std::string& path) {
        const auto dot = path.find('.');
        QWidget* top = window(path.substr(0, dot));
        if (!top) return nullptr;
        const std::string name = dot == std::string::npos ? "" : path.substr(dot + 1);
        if (auto* found = top->findChild<Widget*>(QString::fromStdString(name))) return found;
        const auto all = top->findChildren<Widget*>();
        std::vector<Widget*> usable;
        for (Widget* w : all) {
            if (w->isEnabled() && !w->objectName().isEmpty()) usable.push_back(w);
        }
        return usable.empty() ? nullptr : usable[pick(path, usable.size())];
    }

    void act(const grey::scenario::Step& step) {
        const auto& a = step.arguments;
        const std::string target = a.empty() ? "" : a[0].text;
        auto& main = program_->main_window();
        if (step.verb == "menu" || step.verb == "key") {
            if (!main.isVisible()) return;
            program_->lifecycle().window_activated(&main);
            std::vector<QAction*> enabled;
            for (QAction* action : main.findChildren<QAction*>()) {
                if (action->isEnabled() && !action->objectName().isEmpty() && !action->menu()) enabled.push_back(action);
            }
            if (step.verb == "key") return press_shortcut(main, QKeySequence(QString::fromStdString(target)), enabled);
            QAction* chosen = main.findChild<QAction*>(QString::fromStdString(target));
            if (!chosen || !chosen->isEnabled()) chosen = enabled.empty() ? nullptr : enabled[pick(target, enabled.size())];
            if (chosen) chosen->trigger();
            return;
        }
        if (step.verb == "chart") {
            if (auto* chart = control<grey::ChartPanel>(target)) chart_work(*chart, a.size() >= 2 ? a[1].text : "");
            return;
        }
        if (step.verb == "tour") return tour();
        if (step.verb == "activate" || step.verb == "close") {
            QWidget* top = window(target);
            if (!top) return;
            if (step.verb == "close") {
                top->close();
                return;
            }
            if (top != &main) program_->lifecycle().window_activated(&main);
            program_->lifecycle().window_activated(top);
            return;
        }
        if (step.verb == "type") {
            QWidget* box = control<QWidget>(target);
            std::string text;
            if (a.size() >= 2 && a[1].quoted) text = a[1].text;
            else text = hostile_texts()[pick(step.source, hostile_texts().size())];
            // What the box shows of the typed text is the user's, not the program's.
            if (box && grey::set_control_text(box, text) && grey::control_text(box, text)) typed_[box] = text;
            return;
        }
        if (step.verb == "click") {
            if (auto* button = control<QAbstractButton>(target)) button->click();
            return;
        }
        QWidget* widget = control<QWidget>(target);
        if (!widget || !widget->isEnabled()) return;
        widget->setFocus(Qt::OtherFocusReason);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
    }

    // The shortcut of a menu item pressed on the keyboard of the active main window; a key
    // that no item has presses the shortcut of an item chosen by it.
    void press_shortcut(QWidget& main, QKeySequence keys, const std::vector<QAction*>& enabled) {
        std::vector<QAction*> with_keys;
        for (QAction* action : enabled) {
            if (!action->shortcut().isEmpty()) with_keys.push_back(action);
        }
        bool known = false;
        for (QAction* action : with_keys) known = known || action->shortcut() == keys;
        if (!known && !with_keys.empty()) keys = with_keys[pick(keys.toString().toStdString(), with_keys.size())]->shortcut();
        if (keys.isEmpty()) return;
        main.activateWindow();
        QApplication::setActiveWindow(&main);
        QCoreApplication::processEvents();
        QTest::keySequence(&main, keys);
    }

    void chart_work(grey::ChartPanel& chart, const std::string& what) {
        static const char* const kinds[] = {"copy", "png", "svg", "bare", "unwritable", "dialog", "fine"};
        std::string kind = what;
        if (std::find(std::begin(kinds), std::end(kinds), kind) == std::end(kinds)) kind = kinds[pick(what, std::size(kinds))];
        const QString folder = pictures_.path();
        if (kind == "copy") chart.copy_picture();
        else if (kind == "png") chart.save_chosen_picture(folder + "/chart.png", "PNG (*.png)");
        else if (kind == "svg") chart.save_chosen_picture(folder + "/chart.svg", "SVG (*.svg)");
        else if (kind == "bare") chart.save_chosen_picture(folder + "/chart", "SVG (*.svg)");
        else if (kind == "unwritable") chart.save_chosen_picture(folder + "/missing/folder/chart.png", "PNG (*.png)");
        else if (kind == "fine") chart.save_chosen_picture(folder + "/chart.png", "PNG (*.png)", 3);
        else chart.save_picture_as(1 + static_cast<int>(pick(what, 3)));  // the file dialog is cancelled
    }

    // Every window of the catalog, shown as the menu shows it: each button clicked once
    // with the answers that come, then the window closed with its close box.
    void tour() {
        // One tour an input: it takes some seconds under the sanitizers.
        if (toured_) return;
        toured_ = true;
        for (const auto& window : program_->catalog().windows()) {
            if (ended_) return;
            window->show_window();
            QCoreApplication::processEvents();
            QWidget* form = window->form();
            if (!form) continue;
            std::vector<QPointer<QAbstractButton>> buttons;
            for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) buttons.emplace_back(button);
            for (const auto& button : buttons) {
                if (ended_ || !window->is_open()) break;
                // The window's own named controls, as the random clicks take them; the tool
                // row's unnamed buttons open the toolkit's file dialogs and the report.
                if (!button || !button->isEnabled() || !button->isVisible() || button->objectName().isEmpty()) continue;
                // Each click is an action of its own, with its own time bound.
                current_action = "tour: click " + grey::utf8(window->name()) + "." + grey::utf8(button->objectName());
                start_action_clock();
                button->click();
                QCoreApplication::processEvents();
            }
            if (window->is_open()) window->form()->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void check(const std::string& where, const std::string& text) {
        if (std::string fault = grey::fuzz::shown_text_fault(text); !fault.empty()) fail(where, text, fault);
    }

    void check_shown(const std::string& after) {
        for (const std::string& text : dialogs_.shown()) check("a box", text);
        dialogs_.shown().clear();
        if (ended_) return;
        std::vector<QWidget*> tops;
        if (program_->main_window().isVisible()) tops.push_back(&program_->main_window());
        for (const auto& w : program_->catalog().windows()) {
            if (w->is_open()) tops.push_back(w->form());
        }
        for (QWidget* top : tops) {
            const std::string window_name = grey::utf8(top->objectName());
            check(window_name + " caption", grey::utf8(top->windowTitle()));
            for (QWidget* widget : top->findChildren<QWidget*>()) {
                const std::string where = window_name + "." + grey::utf8(widget->objectName());
                if (auto* list = qobject_cast<grey::ListBox*>(widget)) {
                    const std::size_t rows = list->row_count();
                    for (std::size_t r = 0; r < rows; ++r) {
                        if (r == rows_checked && rows > 2 * rows_checked) r = rows - rows_checked;
                        check(where, list->row(r));
                    }
                    continue;
                }
                std::string text;
                if (!grey::control_text(widget, text)) continue;
                const auto typed = typed_.find(widget);
                if (typed != typed_.end() && typed->second == text) continue;
                check(where, text);
            }
        }
        (void)after;
    }

    std::uint64_t seed_;
    std::size_t asked_ = 0;
    std::vector<std::string> answers_;
    grey::fuzz::FuzzDialogs dialogs_{[this] { return next_answer(); }};
    std::unique_ptr<grey::Program> program_;
    std::map<const QWidget*, std::string> typed_;
    QTemporaryDir pictures_;
    bool toured_ = false;
    bool ended_ = false;
};

std::vector<grey::scenario::Step> steps_of(std::string_view input) {
    std::vector<grey::scenario::Step> steps;
    int number = 0;
    for (std::size_t start = 0; start < input.size();) {
        std::size_t end = input.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view line = input.substr(start, end - start);
        start = end + (input.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        ++number;
        std::vector<grey::scenario::Token> tokens;
        if (grey::scenario::tokenize(std::string(line), tokens) || tokens.empty() || tokens[0].quoted) continue;
        grey::scenario::Step step;
        step.line = number;
        step.source = std::string(line);
        step.verb = tokens[0].text;
        step.arguments.assign(tokens.begin() + 1, tokens.end());
        steps.push_back(std::move(step));
    }
    return steps;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet_messages);
    // The fuzzer's own options are not the application's.
    static int argc = 1;
    static char name[] = "fuzz_windows";
    static char* argv[] = {name, nullptr};
    // Kept to the end of the process: destroying it among the exit handlers would run
    // after the toolkit's own globals are gone.
    new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // A toolkit dialog or popup menu that a window opens itself (saving a chart) is
    // cancelled, as a user would; the boxes of the windows come through the fuzzed Dialogs instead.
    auto* cancel_modal_dialogs = new QTimer;
    QObject::connect(cancel_modal_dialogs, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // Long work is cancelled as a user would, with the dialog's Cancel.
            if (auto* progress = qobject_cast<QProgressDialog*>(top); progress && progress->isVisible()) {
                progress->cancel();
                continue;
            }
            // A file dialog may run hidden behind the platform's own.
            if (auto* dialog = qobject_cast<QDialog*>(top); dialog && (dialog->isVisible() || qobject_cast<QFileDialog*>(top))) {
                dialog->reject();
            }
        }
    });
    cancel_modal_dialogs->start(20);
    std::thread(watch_actions).detach();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto steps = steps_of(input);
    Run run(input);
    run.play(steps);
    return 0;
}
