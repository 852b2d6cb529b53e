#include "scenario_runner.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QKeyEvent>
#include <QDropEvent>
#include <QMainWindow>
#include <QMimeData>
#include <QUrl>
#include <QSettings>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QThread>
#include <QWindow>
#include <cmath>
#include <new>
#include <memory>
#include <ostream>

#include "layout_checks.h"
#include "scenario.h"
#include "support/scripted_dialogs.h"
#include "core/text_lines.h"
#include "core/memory_budget.h"
#include "core/number_text.h"
#include "core/val_number.h"
#include "shell/chart_panel.h"
#include "shell/controls.h"
#include "shell/data_exchange.h"
#include "io/report_contents.h"
#include "shell/interface_language.h"
#include "shell/program.h"
#include "shell/work_progress.h"

namespace grey::scenario {
namespace {

// The outcome of one step: "" when it held, else what went wrong.
using Outcome = std::string;

class Player {
public:
    explicit Player(std::ostream& out, std::string path) : out_(out), path_(std::move(path)) {
        use_language(Language::chinese);  // every file starts in the source language
        QSettings().clear();              // and with no recent projects of an earlier file
        program_ = std::make_unique<Program>(&dialogs_, false, [this] { ended_ = true; });
        ToolRow::set_report_date(QDate(2000, 1, 1));  // reports compare from run to run
    }
    ~Player() {
        set_memory_budget_for_tests(std::nullopt);
        program_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool play(const std::vector<Step>& given) {
        // {out} in a string is the folder of the run's files, in paths and texts alike.
        std::vector<Step> steps = given;
        for (Step& step : steps) {
            for (Token& token : step.arguments) {
                for (auto at = token.text.find("{out}"); token.quoted && at != std::string::npos; at = token.text.find("{out}", at)) {
                    token.text.replace(at, 5, out_path());
                }
            }
        }
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            if (is_dialog_step(step)) return report(step, "a dialog line must follow an action or another dialog line");
            Outcome outcome;
            if (is_action(step.verb)) {
                dialogs_.clear();
                std::size_t j = i + 1;
                for (; j < steps.size() && is_dialog_step(steps[j]); ++j) {
                    if (Outcome bad = expect_box(steps[j]); !bad.empty()) return report(steps[j], bad);
                }
                outcome = act(step);
                settle();
                if (outcome.empty() && !dialogs_.failure().empty()) outcome = dialogs_.failure();
                if (outcome.empty() && !dialogs_.pending().empty()) {
                    const ExpectedBox& missing = dialogs_.pending().front();
                    outcome = "expected " + box_word(missing.kind) + escaped(missing.text) + ", but no such box came";
                }
                i = j - 1;
            } else {
                outcome = check(step);
            }
            if (!outcome.empty()) return report(step, outcome);
        }
        return true;
    }

    void grab_windows(const std::string& folder) const {
        if (ended_) return;
        const std::string stem = QFileInfo(QString::fromStdString(path_)).completeBaseName().toStdString();
        std::vector<QWidget*> tops = {&program_->main_window()};
        for (const auto& window : program_->catalog().windows()) {
            if (window->is_open()) tops.push_back(window->form());
        }
        for (QWidget* top : tops) {
            if (!top->isVisible()) continue;
            const std::string file = folder + "/" + stem + "-" + utf8(top->objectName()) + ".png";
            top->grab().save(QString::fromStdString(file));
        }
    }

private:
    static bool is_action(const std::string& verb) {
        return verb == "menu" || verb == "key" || verb == "activate" || verb == "close" || verb == "type" ||
               verb == "click" || verb == "enter" || verb == "language" || verb == "press" || verb == "shrink" ||
               verb == "cancel-progress" || verb == "memory-budget" || verb == "select-row" || verb == "click-heading" || verb == "resize" ||
               is_data_action(verb) || is_project_action(verb);
    }
    static bool is_project_action(const std::string& verb) {
        return verb == "save-project" || verb == "open-project" || verb == "restart" || verb == "link" || verb == "remove-file" ||
               verb == "drop";
    }

    // save-project, open-project, restart, link, remove-file and drop.
    Outcome act_on_project(const Step& step) {
        const auto& a = step.arguments;
        if (step.verb == "restart") {
            // As at a fresh start of the program; the files on disk and the settings stay.
            if (!a.empty()) return "restart takes no argument";
            program_.reset();
            settle();
            ended_ = false;
            use_language(Language::chinese);
            program_ = std::make_unique<Program>(&dialogs_, false, [this] { ended_ = true; });
            return "";
        }
        if (step.verb == "link") {
            if (a.size() != 2 || !a[1].quoted) return "link needs a label and a link";
            Outcome why;
            auto* label = qobject_cast<QLabel*>(control(a[0].text, why));
            if (!label) return why.empty() ? a[0].text + " is not a label" : why;
            const QString href = QString::fromStdString(a[1].text);
            if (!label->text().contains(QStringLiteral("href=\"%1\"").arg(href.toHtmlEscaped()))) return a[0].text + " has no link " + a[1].text;
            emit label->linkActivated(href);
            return "";
        }
        if (a.size() != 1 || !a[0].quoted) return step.verb + " needs a path";
        const QString path = QString::fromStdString(file_path(a[0].text));
        if (step.verb == "remove-file") return QFile::remove(path) ? "" : "there is no file " + a[0].text;
        if (step.verb == "drop") return drop_on_main_window(path);
        if (step.verb == "save-project") program_->project().save_project_to(path);
        else program_->project().open_project_file(path);
        return "";
    }
    // As a file manager drops a file: the drag enters the main window, then drops there.
    Outcome drop_on_main_window(const QString& path) {
        QMainWindow& main = program_->main_window();
        if (!main.isVisible()) return "the main window is closed";
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPointF at(main.width() / 2.0, main.height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&main, &enter);
        if (!enter.isAccepted()) return "the main window does not take the dropped file";
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&main, &drop);
        return "";
    }
    static bool is_data_action(const std::string& verb) {
        return verb == "import" || verb == "export" || verb == "paste" || verb == "copy-table" || verb == "copy-latex" ||
               verb == "save-chart" || verb == "report-leave-out";
    }

    const std::string& out_path() {
        if (!out_folder_) {
            out_folder_ = std::make_unique<QTemporaryDir>();
            out_folder_path_ = out_folder_->path().toStdString();
        }
        return out_folder_path_;
    }

    // A file of a step: {out}/... in a folder of this run, removed after it; a relative
    // path beside the scenario file.
    std::string file_path(const std::string& path) {
        if (path.starts_with("{out}")) {
            if (!out_folder_) out_folder_ = std::make_unique<QTemporaryDir>();
            return out_folder_->path().toStdString() + path.substr(5);
        }
        if (QFileInfo(QString::fromStdString(path)).isRelative()) {
            return QFileInfo(QString::fromStdString(path_)).absoluteDir().filePath(QString::fromStdString(path)).toStdString();
        }
        return path;
    }

    // import, export, paste and copy-table: the tool row's actions once a file is chosen,
    // and a paste from the clipboard.
    Outcome act_on_data(const Step& step) {
        const auto& a = step.arguments;
        const std::string& target = a[0].text;
        if (step.verb == "report-leave-out") {
            if (a.size() != 1 || !a[0].quoted) return "report-leave-out needs a string of parts";
            std::vector<ReportPart> parts;
            for (const QString& key : QString::fromStdString(a[0].text).split(' ', Qt::SkipEmptyParts)) {
                const auto part = report_part_of_key(key.toStdString());
                if (!part) return "there is no report part " + key.toStdString();
                parts.push_back(*part);
            }
            ToolRow::set_left_out_parts(parts);
            return "";
        }
        if (step.verb == "paste") {
            if (a.size() != 2 || !a[1].quoted) return "paste needs a control and a string";
            Outcome why;
            QWidget* widget = control(target, why);
            if (!widget) return why;
            if (!widget->isEnabled()) return target + " is disabled";
            return paste_into_control(widget, a[1].text) ? "" : target + " is not a text box";
        }
        WindowInstance* model = program_->catalog().find(QString::fromStdString(target));
        if (!model) return "there is no window " + target;
        if (!model->is_open()) return "window " + target + " is not open";
        ToolRow* row = model->tool_row();
        if (!row) return "window " + target + " has no tool row";
        if (step.verb == "copy-table" || step.verb == "copy-latex") {
            if (a.size() != 1) return step.verb + " needs a window";
            if (step.verb == "copy-table") row->copy_results();
            else row->copy_latex();
            return "";
        }
        if (step.verb == "save-chart") return save_chart(*model, a);
        if (a.size() != 2 || !a[1].quoted) return step.verb + " needs a window and a path";
        if (step.verb == "import") row->import_file(file_path(a[1].text));
        else row->export_file(file_path(a[1].text));
        return "";
    }

    // save-chart WINDOW "PATH" [residuals] [DPI]: the chart saved for print, as its menu does.
    Outcome save_chart(WindowInstance& model, const std::vector<Token>& a) {
        if (a.size() < 2 || !a[1].quoted) return "save-chart needs a window and a path";
        auto* exchange = dynamic_cast<DataExchange*>(&model);
        ChartPanel* chart = exchange ? exchange->result_chart() : nullptr;
        if (!chart) return "window " + a[0].text + " has no chart";
        ChartPanel::Plot plot = ChartPanel::Plot::fit;
        long dpi = 300;
        for (std::size_t i = 2; i < a.size(); ++i) {
            if (!a[i].quoted && a[i].text == "residuals") plot = ChartPanel::Plot::residuals;
            else if (!whole(a[i], dpi) || dpi < 72 || dpi > 1200) return "expected residuals or a resolution of 72 to 1200 dpi";
        }
        if (!chart->save_print_picture(QString::fromStdString(file_path(a[1].text)), plot, static_cast<int>(dpi))) {
            return "the chart was not saved to " + a[1].text;
        }
        return "";
    }

    bool report(const Step& step, const std::string& what) {
        out_ << path_ << ':' << step.line << ": " << step.source << "\n    " << what << '\n';
        return false;
    }

    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Outcome expect_box(const Step& step) {
        const auto& a = step.arguments;
        ExpectedBox box;
        if (a.empty() || !a[0].quoted) return "the box's text must be a string";
        box.text = a[0].text;
        std::size_t i = 1;
        if (step.verb == "choose") {
            box.kind = ExpectedBox::Kind::choose;
            if (i + 1 >= a.size() || a[i].quoted || a[i].text != "->") return "expected -> and an item";
            const Token& answer = a[i + 1];
            if (answer.quoted) {
                box.answer = ExpectedBox::Answer::text;
                box.answer_text = answer.text;
            } else if (answer.text == "cancel") {
                box.answer = ExpectedBox::Answer::cancel;
            } else {
                return "the answer must be an item's string or cancel";
            }
            i += 2;
        } else if (step.verb == "message") {
            box.kind = ExpectedBox::Kind::message;
            if (i < a.size()) {
                if (a[i].text != "title" || a[i].quoted || i + 1 >= a.size() || !a[i + 1].quoted) return "expected title \"T\"";
                box.title = a[i + 1].text;
                i += 2;
            }
        } else {
            box.kind = ExpectedBox::Kind::ask;
            if (i < a.size() && !a[i].quoted && a[i].text == "default") {
                if (i + 1 >= a.size() || !a[i + 1].quoted) return "expected default \"D\"";
                box.default_text = a[i + 1].text;
                i += 2;
            }
            if (i + 1 >= a.size() || a[i].quoted || a[i].text != "->") return "expected -> and an answer";
            const Token& answer = a[i + 1];
            if (answer.quoted) {
                box.answer = ExpectedBox::Answer::text;
                box.answer_text = answer.text;
            } else if (answer.text == "ok") {
                box.answer = ExpectedBox::Answer::ok;
            } else if (answer.text == "cancel") {
                box.answer = ExpectedBox::Answer::cancel;
            } else {
                return "the answer must be a string, ok or cancel";
            }
            i += 2;
        }
        if (i != a.size()) return "unexpected words at the end of the line";
        dialogs_.expect(std::move(box));
        return "";
    }

    QWidget* window(const std::string& name) const {
        if (name == "main") return ended_ ? nullptr : &program_->main_window();
        WindowInstance* window = program_->catalog().find(QString::fromStdString(name));
        return window ? window->form() : nullptr;
    }

    bool window_known(const std::string& name) const {
        return name == "main" || program_->catalog().find(QString::fromStdString(name)) != nullptr;
    }

    // CONTROL is WINDOW.NAME; the control of an open window, or the reason there is none.
    QWidget* control(const std::string& path, Outcome& why) const {
        const auto dot = path.find('.');
        if (dot == std::string::npos) {
            why = "a control is written WINDOW.NAME";
            return nullptr;
        }
        const std::string window_name = path.substr(0, dot);
        QWidget* top = window(window_name);
        if (!top) {
            why = window_known(window_name) ? "window " + window_name + " is not open" : "there is no window " + window_name;
            return nullptr;
        }
        QWidget* found = top->findChild<QWidget*>(QString::fromStdString(path.substr(dot + 1)));
        if (!found) why = "window " + window_name + " has no control " + path.substr(dot + 1);
        return found;
    }

    Outcome act(const Step& step) {
        if (step.verb == "restart") return act_on_project(step);
        if (ended_) return "the program has ended";
        const auto& a = step.arguments;
        if (a.empty() && step.verb != "restart") return "the step needs an argument";
        const std::string target = a.empty() ? std::string() : a[0].text;
        if (step.verb == "language") return switch_language(step);
        if (is_project_action(step.verb)) return act_on_project(step);
        if (step.verb == "menu" || step.verb == "key") {
            // The user reaches the menu bar through the main window, which becomes active.
            if (!program_->main_window().isVisible()) return "the main window is closed";
            program_->lifecycle().window_activated(&program_->main_window());
        }
        if (step.verb == "menu") {
            auto* action = program_->main_window().findChild<QAction*>(QString::fromStdString(target));
            if (!action) return "there is no menu item " + target;
            if (!action->isEnabled()) return "menu item " + target + " is disabled";
            action->trigger();
            return "";
        }
        if (step.verb == "key") {
            const QKeySequence wanted(QString::fromStdString(target));
            for (QAction* action : program_->main_window().findChildren<QAction*>()) {
                if (!action->shortcut().isEmpty() && action->shortcut() == wanted) {
                    if (!action->isEnabled()) return "the item of " + target + " is disabled";
                    action->trigger();
                    return "";
                }
            }
            return "no menu item has the shortcut " + target;
        }
        if (is_data_action(step.verb)) return act_on_data(step);
        if (step.verb == "press") return press(a);
        if (step.verb == "shrink") return shrink(target);
        if (step.verb == "resize") return resize(a);
        if (step.verb == "memory-budget") {
            // memory-budget BYTES: the memory the program may still take, in place of the machine's.
            const double bytes = val_number(target);
            if (!(bytes >= 0)) return "the budget must be a number of bytes";
            set_memory_budget_for_tests(static_cast<std::uint64_t>(bytes));
            return "";
        }
        if (step.verb == "cancel-progress") {
            if (!window(target)) return window_known(target) ? "window " + target + " is not open" : "there is no window " + target;
            cancel_next_progress_for_tests();
            return "";
        }
        if (step.verb == "activate" || step.verb == "close") {
            QWidget* top = window(target);
            if (!top) return window_known(target) ? "window " + target + " is not open" : "there is no window " + target;
            if (step.verb == "close") {
                top->close();
                return "";
            }
            // Coming back from another window of the program.
            if (top != &program_->main_window()) program_->lifecycle().window_activated(&program_->main_window());
            program_->lifecycle().window_activated(top);
            return "";
        }
        Outcome why;
        QWidget* widget = control(target, why);
        if (!widget) return why;
        if (step.verb == "type") {
            if (a.size() != 2 || !a[1].quoted) return "type needs a control and a string";
            try {
                return set_control_text(widget, a[1].text) ? "" : target + " is not a text box";
            } catch (const std::bad_alloc&) {
                return "the text does not fit in the memory left for " + target;  // a paste of it is refused
            }
        }
        if (!widget->isEnabled()) return target + " is disabled";
        if (step.verb == "select-row") return select_row(widget, a);
        if (step.verb == "click-heading") return click_heading(widget, a);
        if (step.verb == "click") {
            auto* button = qobject_cast<QAbstractButton*>(widget);
            if (!button) return target + " is not a button";
            button->click();
            return "";
        }
        // enter: the focus goes to the control, then Enter is pressed there.
        widget->setFocus(Qt::OtherFocusReason);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(widget, &press);
        QCoreApplication::sendEvent(widget, &release);
        return "";
    }

    // select-row CONTROL N: the user clicks row N (from 1) of a list box, scrolled to it first.
    Outcome select_row(QWidget* widget, const std::vector<Token>& a) {
        long row = 0;
        if (a.size() != 2 || !whole(a[1], row)) return "select-row needs a list box and a row number";
        auto* view = qobject_cast<QAbstractItemView*>(widget);
        if (!view || !view->model()) return a[0].text + " is not a list box";
        const long rows = view->model()->rowCount();
        if (row < 1 || row > rows) return a[0].text + " has no row " + a[1].text + " (it has " + std::to_string(rows) + ")";
        const QModelIndex index = view->model()->index(static_cast<int>(row - 1), 0);
        view->scrollTo(index);
        const QRect drawn = view->visualRect(index).intersected(view->viewport()->rect());
        // A list too small to draw the row takes it as the keyboard would choose it.
        if (drawn.isEmpty()) view->setCurrentIndex(index);
        else QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, drawn.center());
        settle();
        if (view->currentIndex().row() != index.row()) return a[0].text + " did not take row " + a[1].text;
        return "";
    }

    // The headings of a table or a header, or the header beside a list box drawn in columns.
    static QHeaderView* header_of(QWidget* widget) {
        if (auto* header = qobject_cast<QHeaderView*>(widget)) return header;
        if (auto* table = qobject_cast<QTableView*>(widget)) return table->horizontalHeader();
        if (auto* tree = qobject_cast<QTreeView*>(widget)) return tree->header();
        if (!widget->parentWidget()) return nullptr;
        const auto beside = widget->parentWidget()->findChildren<QHeaderView*>(QString(), Qt::FindDirectChildrenOnly);
        return beside.size() == 1 ? beside.front() : nullptr;
    }

    // click-heading CONTROL N: the user clicks the heading of column N (from 1) of a table,
    // of the header itself, or of the header beside a list box (a list drawn in columns).
    Outcome click_heading(QWidget* widget, const std::vector<Token>& a) {
        long column = 0;
        if (a.size() != 2 || !whole(a[1], column)) return "click-heading needs a table and a column number";
        QHeaderView* header = header_of(widget);
        if (!header) return a[0].text + " has no headings";
        if (column < 1 || column > header->count()) return a[0].text + " has no column " + a[1].text + " (it has " + std::to_string(header->count()) + ")";
        const int section = header->logicalIndex(static_cast<int>(column - 1));
        if (header->isSectionHidden(section)) return "column " + a[1].text + " of " + a[0].text + " is hidden";
        if (!header->sectionsClickable()) return "the headings of " + a[0].text + " cannot be clicked";
        // Scrolled sideways to the heading first, as the user would.
        if (header->sectionViewportPosition(section) < 0 || header->sectionViewportPosition(section) + header->sectionSize(section) > header->viewport()->width()) {
            header->setOffsetToSectionPosition(header->visualIndex(section));
        }
        const int left = std::max(0, header->sectionViewportPosition(section));
        const int right = std::min(header->viewport()->width(), header->sectionViewportPosition(section) + header->sectionSize(section));
        if (right <= left) return "the heading of column " + a[1].text + " of " + a[0].text + " is not shown";
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint((left + right) / 2, header->viewport()->height() / 2));
        settle();
        return "";
    }

    // language en|zh: as the Language menu does, without keeping the choice.
    Outcome switch_language(const Step& step) {
        const auto& a = step.arguments;
        const auto language = a.size() == 1 && !a[0].quoted ? language_of_code(QString::fromStdString(a[0].text)) : std::nullopt;
        if (!language) return "language takes en or zh";
        program_->main_window().switch_language(*language);
        return "";
    }

    // press CONTROL-OR-WINDOW KEY: one key press and release as the keyboard sends them, so
    // that shortcuts, focus moves and the control's own keys all see it. A control takes
    // the focus first; a window gets the key in its focused control (itself when none).
    Outcome press(const std::vector<Token>& a) {
        if (a.size() != 2) return "press needs a control or a window and a key";
        const QKeySequence sequence(QString::fromStdString(a[1].text));
        if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) return "there is no key " + a[1].text;
        QWidget* target = nullptr;
        if (a[0].text.find('.') == std::string::npos) {
            QWidget* top = window(a[0].text);
            if (!top) return window_known(a[0].text) ? "window " + a[0].text + " is not open" : "there is no window " + a[0].text;
            target = top->focusWidget() ? top->focusWidget() : top;
        } else {
            Outcome why;
            target = control(a[0].text, why);
            if (!target) return why;
            if (!target->isEnabled()) return a[0].text + " is disabled";
            target->setFocus(Qt::OtherFocusReason);
        }
        // Window shortcuts answer only in the active window.
        target->window()->activateWindow();
        QApplication::setActiveWindow(target->window());
        QTest::keyClick(target, sequence[0].key(), sequence[0].keyboardModifiers());
        return "";
    }

    // A window manager places a window when it first shows it on the screen, and a size asked
    // before that gives way to its placement, which may come after the step on a loaded
    // machine: the steps that size a window first wait until it is shown (exposed), so that
    // the window manager has placed it.
    static bool wait_until_exposed(QWidget* top) {
        QElapsedTimer timer;
        timer.start();
        while (!(top->windowHandle() && top->windowHandle()->isExposed())) {
            if (timer.elapsed() > 10'000) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        QCoreApplication::processEvents();
        return true;
    }

    // Asks for `wanted` until the window has held it for a quarter of a second: the toolkit
    // takes the size at once, and the window manager's answer comes a moment later, granting
    // it or not. Asked again while it does not hold, at most ten seconds.
    static bool size_held(QWidget* top, const QSize& wanted) {
        QElapsedTimer timer, held, since_asked;
        timer.start();
        held.start();
        since_asked.start();
        top->resize(wanted);
        while (held.elapsed() < 250 && timer.elapsed() < 10'000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
            if (top->size() == wanted) continue;
            held.restart();
            if (since_asked.elapsed() > 250) {
                top->resize(wanted);
                since_asked.restart();
            }
        }
        return top->size() == wanted;
    }

    // shrink WINDOW: the user drags the window to its smallest size.
    Outcome shrink(const std::string& name) {
        QWidget* top = window(name);
        if (!top) return window_known(name) ? "window " + name + " is not open" : "there is no window " + name;
        if (!wait_until_exposed(top)) return "window " + name + " is not shown on the screen";
        size_held(top, top->minimumSizeHint().expandedTo(top->minimumSize()));
        return "";
    }

    // resize WINDOW W H: the user drags the window to W × H; a window that cannot be that small
    // (or that large) says so.
    Outcome resize(const std::vector<Token>& a) {
        long width = 0, height = 0;
        if (a.size() != 3 || !whole(a[1], width) || !whole(a[2], height) || width < 1 || height < 1) return "resize needs a window, a width and a height";
        QWidget* top = window(a[0].text);
        if (!top) return window_known(a[0].text) ? "window " + a[0].text + " is not open" : "there is no window " + a[0].text;
        const QSize wanted(static_cast<int>(width), static_cast<int>(height));
        if (!wait_until_exposed(top)) return "window " + a[0].text + " is not shown on the screen";
        if (!size_held(top, wanted)) return "the window is " + size_text(top->width(), top->height()) + ", not " + a[1].text + "×" + a[2].text;
        return "";
    }

    static std::string size_text(int width, int height) { return std::to_string(width) + "×" + std::to_string(height); }

    // expect-columns-shown CONTROL N: the first N columns (as shown) lie whole in the view
    // of the rows, scrolled to its left end.
    Outcome columns_shown(QWidget* widget, const std::vector<Token>& a) {
        long columns = 0;
        if (a.size() != 2 || !whole(a[1], columns) || columns < 1) return "expect-columns-shown needs a table and a number of columns";
        QHeaderView* header = header_of(widget);
        if (!header) return a[0].text + " has no headings";
        if (columns > header->count()) return a[0].text + " has " + std::to_string(header->count()) + " columns";
        const auto* view = qobject_cast<QAbstractScrollArea*>(widget);
        const int room = view && view != header ? view->viewport()->width() : header->viewport()->width();
        int right = 0;
        for (int visual = 0; visual < columns; ++visual) {
            const int logical = header->logicalIndex(visual);
            if (!header->isSectionHidden(logical)) right = std::max(right, header->sectionPosition(logical) + header->sectionSize(logical));
        }
        if (right <= room) return "";
        return "the first " + a[1].text + " columns need " + std::to_string(right) + " px, the rows are shown in " + std::to_string(room) + " px";
    }

    static Outcome compare(const std::string& expected, const std::string& actual) {
        if (expected == actual) return "";
        return "expected " + escaped(expected) + "\n    actual   " + escaped(actual);
    }

    static bool whole(const Token& token, long& value) {
        char* end = nullptr;
        value = std::strtol(token.text.c_str(), &end, 10);
        return !token.quoted && end && *end == 0 && !token.text.empty();
    }

    Outcome check(const Step& step) {
        const auto& a = step.arguments;
        if (step.verb == "expect-ended") return ended_ ? "" : "the program has not ended";
        if (a.empty()) return "the check needs an argument";
        if (step.verb == "expect-clipboard") {
            if (a.size() != 1 || !a[0].quoted) return "expect-clipboard needs a string";
            return compare(a[0].text, utf8(QApplication::clipboard()->text()));
        }
        if (step.verb == "expect-file") {
            if (a.size() != 2 || !a[0].quoted || !a[1].quoted) return "expect-file needs a path and a string";
            QFile file(QString::fromStdString(file_path(a[0].text)));
            if (!file.open(QIODevice::ReadOnly)) return "there is no file " + a[0].text;
            const QByteArray bytes = file.readAll();
            return compare(a[1].text, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        }
        if (step.verb == "expect-file-holds") {
            if (a.size() != 2 || !a[0].quoted || !a[1].quoted) return "expect-file-holds needs a path and a string";
            QFile file(QString::fromStdString(file_path(a[0].text)));
            if (!file.open(QIODevice::ReadOnly)) return "there is no file " + a[0].text;
            const QByteArray bytes = file.readAll();
            if (bytes.contains(QByteArray::fromStdString(a[1].text))) return "";
            return "the file does not hold \"" + a[1].text + "\"";
        }
        if (step.verb == "expect-folder") {
            if (a.size() != 2 || !a[0].quoted || !a[1].quoted) return "expect-folder needs a path and a string";
            const QDir folder(QString::fromStdString(file_path(a[0].text)));
            std::string names;
            for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) names += utf8(name) + "\n";
            return compare(a[1].text, names);
        }
        const std::string& target = a[0].text;
        if (step.verb == "expect-open" || step.verb == "expect-closed") {
            if (!window_known(target)) return "there is no window " + target;
            QWidget* top = window(target);
            const bool open = top && top->isVisible();
            if (step.verb == "expect-open") return open ? "" : "window " + target + " is not open";
            return open ? "window " + target + " is open" : "";
        }
        if (step.verb == "expect-menu") {
            if (a.size() != 2 || !a[1].quoted) return "expect-menu needs a menu or menu item and a string";
            if (ended_) return "the program has ended";
            return menu_caption(target, a[1].text);
        }
        if (step.verb == "expect-caption") {
            QWidget* top = window(target);
            if (!top) return "window " + target + " is not open";
            if (a.size() != 2 || !a[1].quoted) return "expect-caption needs a window and a string";
            return compare(a[1].text, utf8(top->windowTitle()));
        }
        Outcome why;
        QWidget* widget = control(target, why);
        if (!widget) return why;
        if (step.verb == "expect-focus") {
            QWidget* focused = widget->window()->focusWidget();
            if (focused == widget) return "";
            return "the focus is in " + (focused ? utf8(focused->objectName()) : std::string("no control"));
        }
        if (step.verb == "expect-tooltip") {
            if (a.size() != 2 || !a[1].quoted) return "expect-tooltip needs a control and a string";
            return compare(a[1].text, utf8(widget->toolTip()));
        }
        if (step.verb == "expect-rows" || step.verb == "expect-row") {
            auto* list = qobject_cast<ListBox*>(widget);
            if (!list) return target + " is not a list box";
            long n = 0;
            if (a.size() < 2 || !whole(a[1], n)) return "a row count or number must be a whole number";
            if (step.verb == "expect-rows") {
                if (a.size() != 2) return "expect-rows needs a control and a number";
                return static_cast<long>(list->row_count()) == n ? "" : "expected " + std::to_string(n) + " rows, found " + std::to_string(list->row_count());
            }
            if (a.size() != 3 || !a[2].quoted) return "expect-row needs a control, a number and a string";
            if (n < 1 || static_cast<std::size_t>(n) > list->row_count()) return "the list has " + std::to_string(list->row_count()) + " rows";
            return compare(a[2].text, list->row(static_cast<std::size_t>(n - 1)));
        }
        if (step.verb.starts_with("expect-chart")) return check_chart(step, widget);
        if (step.verb == "expect-lines-shown") {
            long n = 0;
            if (a.size() != 2 || !whole(a[1], n)) return "expect-lines-shown needs a control and a number";
            return check_lines_shown(widget, n);
        }
        if (step.verb == "expect-whole") return a.size() == 1 ? check_whole(widget) : "expect-whole needs a control";
        if (step.verb == "expect-wide-enough") return a.size() == 1 ? check_wide_enough(widget) : "expect-wide-enough needs a control";
        if (step.verb == "expect-columns-shown") return columns_shown(widget, a);
        std::string text;
        if (!control_text(widget, text)) return target + " shows no text";
        if (step.verb == "expect") {
            if (a.size() != 2 || !a[1].quoted) return "expect needs a control and a string";
            return compare(a[1].text, text);
        }
        if (step.verb == "expect-line") {
            long n = 0;
            if (a.size() != 3 || !whole(a[1], n) || !a[2].quoted) return "expect-line needs a control, a number and a string";
            TextLines lines(text);
            std::string_view line;
            for (long i = 1; lines.next(line); ++i) {
                if (i == n) return compare(a[2].text, std::string(line));
            }
            return "the text has fewer than " + std::to_string(n) + " lines";
        }
        if (step.verb == "expect-number") {
            if (a.size() != 3 || a[1].quoted || a[2].quoted) return "expect-number needs a control, a value and a tolerance";
            const double value = std::strtod(a[1].text.c_str(), nullptr);
            const double tolerance = std::strtod(a[2].text.c_str(), nullptr);
            const double shown = val_number(text);
            if (std::fabs(shown - value) <= tolerance) return "";
            return "expected " + a[1].text + " within " + a[2].text + ", the text " + escaped(text) + " reads as " + std::to_string(shown);
        }
        return "unknown step " + step.verb;
    }

    // expect-menu NAME "TEXT": the main window's menu or menu item NAME reads TEXT.
    Outcome menu_caption(const std::string& name, const std::string& expected) const {
        const QString object_name = QString::fromStdString(name);
        if (const auto* menu = program_->main_window().findChild<QMenu*>(object_name)) return compare(expected, utf8(menu->title()));
        if (const auto* action = program_->main_window().findChild<QAction*>(object_name)) return compare(expected, utf8(action->text()));
        return "there is no menu or menu item " + name;
    }

    // The chart checks: legend texts, a series' point count, one point, the marked bars.
    static Outcome check_chart(const Step& step, QWidget* widget) {
        const auto& a = step.arguments;
        auto* chart = qobject_cast<ChartPanel*>(widget);
        if (!chart) return a[0].text + " is not a chart";
        if (step.verb == "expect-chart-legend") {
            if (a.size() != 2 || !a[1].quoted) return "expect-chart-legend needs a chart and a string";
            std::string legend;
            for (const std::string& entry : chart->legend()) legend += entry + "\n";
            return compare(a[1].text, legend);
        }
        if (step.verb == "expect-chart-groups") {
            if (a.size() != 2 || !a[1].quoted) return "expect-chart-groups needs a chart and a string";
            std::string groups;
            for (const std::string& group : chart->groups()) groups += group + "\n";
            return compare(a[1].text, groups);
        }
        if (step.verb == "expect-chart-labels") {
            if (a.size() != 3 || a[1].quoted || !a[2].quoted || (a[1].text != "fit" && a[1].text != "residuals")) {
                return "expect-chart-labels needs a chart, fit or residuals, and a string";
            }
            std::string labels;
            const auto plot = a[1].text == "fit" ? ChartPanel::Plot::fit : ChartPanel::Plot::residuals;
            for (const ChartPanel::AxisLabel& label : chart->axis_labels(plot)) {
                labels += label.whole ? label.text + "\n" : "(cut: " + label.text + ")\n";
            }
            return compare(a[2].text, labels);
        }
        if (step.verb == "expect-chart-axis") {
            if (a.size() != 3 || a[1].quoted || a[2].quoted) return "expect-chart-axis needs a chart, a low and a high end";
            const auto [low, high] = chart->value_range();
            if (low == std::strtod(a[1].text.c_str(), nullptr) && high == std::strtod(a[2].text.c_str(), nullptr)) return "";
            return "the value axis runs from " + number_text(low) + " to " + number_text(high);
        }
        if (a.size() < 2 || !a[1].quoted) return step.verb + " needs a chart and a series name";
        const auto points = chart->series_points(a[1].text);
        if (step.verb == "expect-chart") {
            long n = 0;
            if (a.size() != 3 || !whole(a[2], n)) return "expect-chart needs a chart, a series name and a point count";
            const long found = points ? static_cast<long>(points->size()) : 0;
            if (found == n) return "";
            return "expected " + std::to_string(n) + " points, found " + (points ? std::to_string(found) : std::string("no such series"));
        }
        if (!points) return "the chart has no series " + escaped(a[1].text);
        if (step.verb == "expect-chart-point") {
            long i = 0;
            if (a.size() != 6 || !whole(a[2], i) || a[3].quoted || a[4].quoted || a[5].quoted) {
                return "expect-chart-point needs a chart, a series name, a point number, x, y and a tolerance";
            }
            if (i < 1 || static_cast<std::size_t>(i) > points->size()) return "the series has " + std::to_string(points->size()) + " points";
            const ChartPoint& p = (*points)[static_cast<std::size_t>(i - 1)];
            const double x = std::strtod(a[3].text.c_str(), nullptr);
            const double y = std::strtod(a[4].text.c_str(), nullptr);
            const double tolerance = std::strtod(a[5].text.c_str(), nullptr);
            if (p.x == x && std::fabs(p.y - y) <= tolerance) return "";
            return "expected (" + a[3].text + ", " + a[4].text + "), found (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
        }
        if (step.verb == "expect-chart-marked") {
            if (a.size() != 3 || !a[2].quoted) return "expect-chart-marked needs a chart, a set name and a string";
            std::string marked;
            for (std::size_t index : chart->marked_bars(a[1].text)) marked += (marked.empty() ? "" : " ") + std::to_string(index + 1);
            return compare(a[2].text, marked);
        }
        return "unknown step " + step.verb;
    }

    std::ostream& out_;
    std::string path_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<Program> program_;
    std::unique_ptr<QTemporaryDir> out_folder_;
    std::string out_folder_path_;
    bool ended_ = false;
};

// Names each chart on screen (its top-level X window and its place in it), then keeps
// the windows open for a while so that a picture can be taken of them.
void hold_for_pictures(std::ostream& out, double seconds) {
    QCoreApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        for (ChartPanel* chart : top->findChildren<ChartPanel*>()) {
            if (!chart->isVisible()) continue;
            const QPoint at = chart->mapTo(top, QPoint(0, 0));
            out << "chart " << top->winId() << ' ' << at.x() << ' ' << at.y() << ' ' << chart->width() << ' ' << chart->height() << std::endl;
        }
    }
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < seconds * 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

}  // namespace

bool run_scenario_file(const std::string& path, std::ostream& out, const std::string& grab_folder) {
    const ParsedFile parsed = parse_file(path);
    if (!parsed.error.empty()) {
        out << path << ':' << parsed.error_line << ": " << parsed.error << '\n';
        return false;
    }
    Player player(out, path);
    const bool passed = player.play(parsed.steps);
    if (!grab_folder.empty()) player.grab_windows(grab_folder);
    if (!passed) return false;
    if (const double seconds = qEnvironmentVariable("GREYLAB_SCENARIO_HOLD").toDouble(); seconds > 0) hold_for_pictures(out, seconds);
    return true;
}

}  // namespace grey::scenario
