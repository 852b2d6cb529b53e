#pragma once
#include <functional>
#include <memory>

#include "core/dialogs.h"
#include "shell/main_window.h"
#include "shell/project_session.h"
#include "shell/window_catalog.h"
#include "shell/window_lifecycle.h"

namespace grey {

// One run of the program: the main window, every model window and the boxes they
// use. The program hands in Qt boxes; the scenario runner hands in a script.
class Program {
public:
    // dialogs: nullptr for the Qt boxes. on_end: what ending the program does.
    Program(Dialogs* dialogs, bool follow_platform_activation, std::function<void()> on_end);
    ~Program();

    MainWindow& main_window() { return *main_; }
    WindowCatalog& catalog() { return catalog_; }
    WindowLifecycle& lifecycle() { return lifecycle_; }
    ProjectSession& project() { return *project_; }
    void end_program();
    bool ended() const { return ended_; }

private:
    void window_closed();
    // Every window as at start, with a fresh state.
    void add_windows();
    static void add_every_window(WindowCatalog& catalog);

    WindowLifecycle lifecycle_;
    std::unique_ptr<Dialogs> own_dialogs_;
    WindowContext context_;
    WindowCatalog catalog_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<ProjectSession> project_;
    std::function<void()> on_end_;
    bool ended_ = false;
};

}  // namespace grey
