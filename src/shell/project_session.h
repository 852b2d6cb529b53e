#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "core/dialogs.h"
#include "io/project_file.h"
#include "shell/journal_compactor.h"
#include "shell/recovery_file.h"

class QMenu;

namespace grey {

class MainWindow;
class WindowCatalog;
class WindowLifecycle;
class StartPage;

// The project of a run: the work in every window kept in a project file
// (docs/project-file.md), the Project menu, the recent projects, the start page and
// the recovery file.
class ProjectSession : public QObject {
    Q_OBJECT
public:
    // fresh_windows() puts every window back as at the program's start; add_windows(catalog)
    // adds every window as at start to another catalog (the twins that keep journals short).
    ProjectSession(WindowCatalog& catalog, WindowLifecycle& lifecycle, Dialogs& dialogs, MainWindow& main,
                   std::function<void()> fresh_windows, std::function<void(WindowCatalog&)> add_windows);
    ~ProjectSession() override;

    // The windows were made anew: their changes are followed again.
    void follow_windows();

    // The work of every window used, as a project.
    Project capture() const;
    // Plays `project` back into windows as at start; the parts that could not be read or
    // played are named in `skipped`.
    void restore(const Project& project, std::vector<std::string>& skipped);

    // The Project menu's items. Each asks about unsaved changes before it closes them.
    void new_project();
    void open_project();
    bool open_project_file(const QString& path);
    bool save_project();
    bool save_project_as();
    // Writes the project to `path` and makes it the project's file; says why on failure.
    bool save_project_to(const QString& path);
    void open_recent(const QString& path);
    // Opening or dropping a data file: asks which window takes it, then opens it there.
    void open_data_file();
    void open_data_file_at(const QString& path);
    void open_dropped(const QStringList& paths);
    // A bundled sample data set: its window opens with the sample's data filled in and
    // computed; a window that is open is replaced only when the user agrees.
    void open_sample(const QString& path);

    // Whether the program may end now: with a changed project open, asks to save it.
    bool may_end_program();
    // The program ends as the user asked: no recovery file is left.
    void end_cleanly();

    // The program itself (not the tests): keeps a recovery file of the run and, when an
    // earlier run left one, offers to recover its work.
    void keep_recovery(const QString& folder);

    const QString& path() const { return path_; }
    bool changed() const { return revision_ != saved_revision_; }
    // The name shown for the project: its file's name, or "未命名项目".
    QString display_name() const;
    QStringList recent() const;
    // Whether any window holds work.
    bool has_work() const;

signals:
    // The name, the changed mark or the recent projects have changed.
    void shown_state_changed();

private:
    void window_changed();
    void add_menu();
    void show_language_texts();
    void fill_recent_menu();
    void remember_recent(const QString& path);
    void forget_recent(const QString& path);
    // With a changed project (or unsaved work) open, asks Save / Discard / Cancel; false
    // when the user cancelled or the save failed.
    bool ask_about_changes(bool on_quit);
    void set_saved(const QString& path);
    void write_recovery();
    void say_reading_problems(const QString& path, const ProjectReading& reading, const std::vector<std::string>& skipped);

    WindowCatalog& catalog_;
    WindowLifecycle& lifecycle_;
    Dialogs& dialogs_;
    MainWindow& main_;
    std::function<void()> fresh_windows_;
    JournalCompactor compactor_;
    StartPage* start_page_ = nullptr;
    QMenu* menu_ = nullptr;
    QMenu* recent_menu_ = nullptr;

    QString path_;
    unsigned long revision_ = 0;
    unsigned long saved_revision_ = 0;
    bool restoring_ = false;

    std::unique_ptr<RecoveryFile> recovery_;
    QTimer recovery_timer_;
};

}  // namespace grey
