#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "core/dialogs.h"
#include "io/project_file.h"
#include "shell/journal_dialogs.h"
#include "shell/window_lifecycle.h"
#include "shell/tool_row.h"

namespace grey {

// What every window needs from the program: the boxes, the lifecycle, and the way back
// to the main window (shown again when it was closed).
struct WindowContext {
    Dialogs& dialogs;
    WindowLifecycle& lifecycle;
    std::function<void()> show_main_window = nullptr;
    // Whether the windows keep their size and place for the next run (in the user's
    // settings): in the program, not in the scenarios.
    bool keep_places = false;
    // Whether the forms stay off the screen: the twins that check a shortened journal.
    bool offscreen = false;
};

// How a window's frame looks; placement and size are the program's own.
struct WindowFrame {
    bool minimise_button = true;
    bool centred = true;
};

// The one instance of a window for the whole run: its state and lifecycle, not the
// window on screen. Its form-level state lives in the subclass and survives closing;
// its controls live on the form, which show_window creates (with the controls' initial
// texts, then Load) whenever the window is not open, and which the close box discards.
class WindowInstance : public QObject {
    Q_OBJECT
public:
    WindowInstance(WindowContext& context, QString name, WindowFrame frame = {});
    ~WindowInstance() override;

    // The shortcut of the action on every open form that brings the main window back.
    static constexpr const char* main_window_shortcut = "Ctrl+Shift+M";

    const QString& name() const { return name_; }
    void show_window();
    QWidget* form() const { return form_; }
    bool is_open() const { return form_ && form_->isVisible(); }
    // Keeps the open form's size and place for the next run (when the program keeps them).
    void keep_place() const;
    // The data actions of the open form; none for windows that exchange no data.
    ToolRow* tool_row() const { return tool_row_; }

    // The journal of the window (docs/project-file.md): what the user did in it since the
    // start, with the answers it was given, so that a project can play it again.
    // Whether anything was done in it yet.
    bool used() const { return !journal_.empty(); }
    // The window as a project keeps it: its journal, the inputs changed after its last
    // event, whether it is open and where.
    WindowRecord record() const;
    // Plays `record` back on a window that is as at start: each event runs again with the
    // recorded inputs and answers, silently. Each part that could not be played is named
    // in `skipped`.
    void replay(const WindowRecord& record, std::vector<std::string>& skipped);

    // Shortening the journal (shell/journal_compactor.h).
    const std::vector<JournalEvent>& journal() const { return journal_; }
    // The record of the journal's events `kept` (indices in order): an event whose event
    // before was left out takes every input as it was when it ran, not only the changed ones.
    WindowRecord record_keeping(const std::vector<std::size_t>& kept) const;
    // From now on the journal is the events `kept`, as record_keeping gives them.
    void keep_only(const std::vector<std::size_t>& kept);
    // Whether every input was kept beside the last event that took inputs (they were small).
    bool recent_inputs_kept() const;
    // Everything the open form shows: the texts, states and rows of its controls and the
    // points of its charts, in one text to compare with the form of a twin.
    std::string shown_state() const;
    // Whether the form-level state that later operations read is the same as `twin`'s, a
    // window of the same kind. A window that cannot tell says no, and its journal is kept whole.
    virtual bool same_kept_state(const WindowInstance& twin) const {
        (void)twin;
        return false;
    }
    // The journal's length when it was last shortened or tried.
    std::size_t compaction_tried_at() const { return compaction_tried_at_; }
    void set_compaction_tried_at(std::size_t length) { compaction_tried_at_ = length; }

signals:
    void closed();
    // An operation of the journal ran (operation), or an input was changed outside of one.
    void changed(bool operation);

protected:
    // Creates the controls on the form with their initial texts and sets the caption.
    virtual void create_controls(QWidget* form) = 0;
    virtual void load() {}
    virtual void activate() {}

    Dialogs& dialogs() { return journal_dialogs_; }
    // Runs one handler as one operation; the boxes it raises are modal over this window.
    void run_handler(const std::function<void()>& handler);
    // Click of a command or option button runs the handler, as an event of the journal
    // named after the button.
    void on_click(QAbstractButton* button, std::function<void()> handler);
    // For an operation started otherwise than by a button's click (a key, a menu of the
    // window): runs it as an event of the journal under `name`, which a replay runs again.
    std::function<void()> journaled(const QString& name, std::function<void()> handler);
    // Enter in `from` moves the focus to `to`; the key itself goes on as usual.
    void enter_moves_focus(QWidget* from, QWidget* to);
    static void set_focus(QWidget* control) { control->setFocus(Qt::OtherFocusReason); }
    // The one-line notice under the boxes (control Notice) of a window that exchanges
    // data: what the reading of the boxes made of their text. "" clears it.
    void show_notice(std::string_view text);

private:
    // Runs `handler` as one event of the journal; an activation that asked nothing is not kept.
    void run_journaled(JournalEvent event, const std::function<void()>& handler);
    void watch_inputs(QWidget* form);
    ControlStates changed_inputs() const;
    ControlStates all_inputs() const;
    void replay_event(const JournalEvent& event, const QString& where, std::vector<std::string>& skipped);
    void form_closed();
    void add_main_window_action(QWidget* form);
    WindowContext& context_;
    QString name_;
    WindowFrame frame_;
    void add_data_controls(QWidget* form);
    QPointer<QWidget> form_;
    QPointer<ToolRow> tool_row_;
    QPointer<QLabel> notice_;
    JournalDialogs journal_dialogs_;
    std::vector<JournalEvent> journal_;
    // Of the last few events: every input as it was when the event ran (none when they
    // were larger than the journal keeps beside it).
    std::vector<std::optional<ControlStates>> inputs_at_start_;
    std::size_t compaction_tried_at_ = 0;
    std::set<QString> changed_inputs_;  // inputs changed since the last event
    std::map<QString, std::function<void()>> journaled_;  // handlers by name, for replays
    bool in_event_ = false;
    bool replaying_ = false;
};

}  // namespace grey
