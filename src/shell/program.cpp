#include "shell/program.h"

#include <csignal>

#include "shell/interface_font.h"
#include "shell/qt_dialogs.h"
#include "shell/screen_fit.h"

namespace grey {
namespace {

const QString main_place = QStringLiteral("main");

Dialogs& pick_dialogs(Dialogs* given, std::unique_ptr<Dialogs>& own, WindowLifecycle& lifecycle) {
    if (given) return *given;
    own = std::make_unique<QtDialogs>([&lifecycle] { return lifecycle.dialog_owner(); });
    return *own;
}

// A file larger than the process may write (ulimit -f) would end the program by SIGXFSZ
// and lose every open window: ignored, the write fails and says so like any other.
void ignore_file_size_limit_signal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace

Program::Program(Dialogs* dialogs, bool follow_platform_activation, std::function<void()> on_end)
    : context_{pick_dialogs(dialogs, own_dialogs_, lifecycle_), lifecycle_},
      catalog_(context_),
      on_end_(std::move(on_end)) {
    ignore_file_size_limit_signal();
    use_interface_font();
    lifecycle_.set_follow_platform(follow_platform_activation);
    context_.keep_places = dialogs == nullptr;  // the program itself, with Qt's boxes
    add_windows();
    main_ = std::make_unique<MainWindow>(catalog_, lifecycle_, [this] { end_program(); });
    main_->keep_language_choice(dialogs == nullptr);  // the program itself, with Qt's boxes
    context_.show_main_window = [this] {
        main_->show();
        main_->raise();
        main_->activateWindow();
        lifecycle_.window_activated(main_.get());
    };
    for (const auto& window : catalog_.windows()) {
        QObject::connect(window.get(), &WindowInstance::closed, main_.get(), [this] { window_closed(); });
    }
    QObject::connect(main_.get(), &MainWindow::closed, main_.get(), [this] {
        if (context_.keep_places) keep_place(main_.get(), main_place);
        window_closed();
    });
    project_ = std::make_unique<ProjectSession>(catalog_, lifecycle_, context_.dialogs, *main_, [this] {
        catalog_.clear();
        add_windows();
        for (const auto& window : catalog_.windows()) {
            QObject::connect(window.get(), &WindowInstance::closed, main_.get(), [this] { window_closed(); });
        }
    }, &Program::add_every_window);
    fit_to_screen(main_.get(), context_.keep_places ? main_place : QString(), true);
    main_->show();
    lifecycle_.window_activated(main_.get());
}

Program::~Program() {
    project_.reset();  // it follows the windows and the main window
}

void Program::add_windows() { add_every_window(catalog_); }

void Program::add_every_window(WindowCatalog& catalog) {
    register_shell_windows(catalog);
    register_prediction_windows(catalog);
    register_generation_windows(catalog);
    register_relation_windows(catalog);
    register_cluster_windows(catalog);
    register_decision_windows(catalog);
}

void Program::end_program() {
    if (ended_) return;
    if (!project_->may_end_program()) {
        // Cancelled: the program goes on, with its menus at hand.
        if (!main_->isVisible()) context_.show_main_window();
        return;
    }
    ended_ = true;
    // Quitting keeps the places of the windows still open, as closing them does.
    if (context_.keep_places && main_->isVisible()) keep_place(main_.get(), main_place);
    for (const auto& window : catalog_.windows()) window->keep_place();
    project_->end_cleanly();
    if (on_end_) on_end_();
}

// The program ends with its last window.
void Program::window_closed() {
    if (main_->isVisible()) return;
    for (const auto& window : catalog_.windows()) {
        if (window->is_open()) return;
    }
    end_program();
}

}  // namespace grey
