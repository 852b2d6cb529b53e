#include "shell/project_session.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include "core/memory_budget.h"
#include "io/data_file.h"
#include "io/sample_file.h"
#include "shell/controls.h"
#include "shell/data_exchange.h"
#include "shell/file_dialog.h"
#include "shell/input_controls.h"
#include "shell/interface_language.h"
#include "shell/main_window.h"
#include "shell/start_page.h"
#include "shell/window_catalog.h"

namespace grey {
namespace {

constexpr const char* context = "grey::ProjectSession";
namespace text {
constexpr const char* menu = QT_TRANSLATE_NOOP("grey::ProjectSession", "项目");
constexpr const char* new_project = QT_TRANSLATE_NOOP("grey::ProjectSession", "新建项目");
constexpr const char* open_project = QT_TRANSLATE_NOOP("grey::ProjectSession", "打开项目…");
constexpr const char* save_project = QT_TRANSLATE_NOOP("grey::ProjectSession", "保存项目");
constexpr const char* save_project_as = QT_TRANSLATE_NOOP("grey::ProjectSession", "项目另存为…");
constexpr const char* recent = QT_TRANSLATE_NOOP("grey::ProjectSession", "最近的项目");
constexpr const char* clear_recent = QT_TRANSLATE_NOOP("grey::ProjectSession", "清除列表");
constexpr const char* open_data = QT_TRANSLATE_NOOP("grey::ProjectSession", "打开数据文件…");
constexpr const char* untitled = QT_TRANSLATE_NOOP("grey::ProjectSession", "未命名项目");
constexpr const char* project_types = QT_TRANSLATE_NOOP("grey::ProjectSession", "greylab 项目 (*.greylab)");
constexpr const char* data_types =
    QT_TRANSLATE_NOOP("grey::ProjectSession", "数据文件 (*.csv *.tsv *.txt *.xlsx);;CSV 文件 (*.csv);;文本文件 (*.tsv *.txt);;Excel 工作簿 (*.xlsx)");
constexpr const char* save_changes = QT_TRANSLATE_NOOP("grey::ProjectSession", "项目“%1”已经改变。是否保存？");
constexpr const char* save_work = QT_TRANSLATE_NOOP("grey::ProjectSession", "当前的工作还没有保存为项目。是否保存？");
constexpr const char* save = QT_TRANSLATE_NOOP("grey::ProjectSession", "保存");
constexpr const char* discard = QT_TRANSLATE_NOOP("grey::ProjectSession", "不保存");
constexpr const char* cancel = QT_TRANSLATE_NOOP("grey::ProjectSession", "取消");
constexpr const char* save_failed = QT_TRANSLATE_NOOP("grey::ProjectSession", "项目没有保存到“%1”：%2\n原有的文件没有改变。");
constexpr const char* unreadable = QT_TRANSLATE_NOOP("grey::ProjectSession", "不能打开项目文件“%1”：%2");
constexpr const char* too_large = QT_TRANSLATE_NOOP("grey::ProjectSession", "项目文件“%1”太大（%2 MB），没有打开。");
constexpr const char* no_memory = QT_TRANSLATE_NOOP("grey::ProjectSession", "内存不足，项目文件“%1”（%2 MB）没有打开。");
constexpr const char* empty = QT_TRANSLATE_NOOP("grey::ProjectSession", "项目文件“%1”是空的。");
constexpr const char* not_json = QT_TRANSLATE_NOOP("grey::ProjectSession", "“%1”不是项目文件：它不是完整的JSON文本（%2）。");
constexpr const char* not_a_project = QT_TRANSLATE_NOOP("grey::ProjectSession", "“%1”不是greylab项目文件。");
constexpr const char* newer = QT_TRANSLATE_NOOP("grey::ProjectSession", "项目文件“%1”由较新的版本写成（格式%2，本版本读格式%3），能读懂的部分已经打开。");
constexpr const char* skipped = QT_TRANSLATE_NOOP("grey::ProjectSession", "项目文件“%1”中有本版本不认识或不能重做的部分，已跳过：");
constexpr const char* more_skipped = QT_TRANSLATE_NOOP("grey::ProjectSession", "……另有%1处");
constexpr const char* unknown_window = QT_TRANSLATE_NOOP("grey::ProjectSession", "%1：本版本没有这个窗口");
constexpr const char* missing_recent = QT_TRANSLATE_NOOP("grey::ProjectSession", "项目文件“%1”已不存在，已从最近的项目中去掉。");
constexpr const char* which_window = QT_TRANSLATE_NOOP("grey::ProjectSession", "把数据文件“%1”放到哪个窗口？");
constexpr const char* no_data_window = QT_TRANSLATE_NOOP("grey::ProjectSession", "没有能打开数据文件的窗口。");
constexpr const char* sample_unreadable = QT_TRANSLATE_NOOP("grey::ProjectSession", "示例数据文件“%1”不能读取：%2");
constexpr const char* sample_no_window = QT_TRANSLATE_NOOP("grey::ProjectSession", "示例数据“%1”要放入的窗口%2在本版本中没有。");
constexpr const char* sample_replaces = QT_TRANSLATE_NOOP("grey::ProjectSession", "窗口“%1”已经打开，其中的数据将被示例数据“%2”替换。");
constexpr const char* replace_button = QT_TRANSLATE_NOOP("grey::ProjectSession", "替换");
constexpr const char* recover = QT_TRANSLATE_NOOP("grey::ProjectSession", "恢复上次未保存的工作？");
constexpr const char* recover_button = QT_TRANSLATE_NOOP("grey::ProjectSession", "恢复");
constexpr const char* give_up_button = QT_TRANSLATE_NOOP("grey::ProjectSession", "放弃");
}  // namespace text

QString tr_(const char* source) { return QCoreApplication::translate(context, source); }
std::string message(const char* source, const QStringList& arguments = {}) {
    QString shown = tr_(source);
    for (const QString& argument : arguments) shown = shown.arg(argument);
    return utf8(shown);
}

constexpr const char* recent_key = "recent_projects";
constexpr int recent_kept = 10;
// The most reasons named in one message; the rest are counted.
constexpr std::size_t skipped_named = 12;

// The window opened first when a data file is opened: the one that compares models.
constexpr const char* first_data_window = "m_compare";

QString megabytes(qint64 bytes) { return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1); }

}  // namespace

ProjectSession::ProjectSession(WindowCatalog& catalog, WindowLifecycle& lifecycle, Dialogs& dialogs, MainWindow& main,
                               std::function<void()> fresh_windows, std::function<void(WindowCatalog&)> add_windows)
    : catalog_(catalog),
      lifecycle_(lifecycle),
      dialogs_(dialogs),
      main_(main),
      fresh_windows_(std::move(fresh_windows)),
      compactor_(std::move(add_windows)) {
    add_menu();
    start_page_ = new StartPage(main_, *this);
    connect(&main_, &MainWindow::language_shown, this, [this] { show_language_texts(); });
    connect(&main_, &MainWindow::files_dropped, this, [this](const QStringList& paths) { open_dropped(paths); });
    recovery_timer_.setSingleShot(true);
    recovery_timer_.setInterval(30'000);
    connect(&recovery_timer_, &QTimer::timeout, this, [this] { write_recovery(); });
    follow_windows();
    show_language_texts();
}

ProjectSession::~ProjectSession() = default;

void ProjectSession::follow_windows() {
    for (const auto& window : catalog_.windows()) {
        connect(window.get(), &WindowInstance::changed, this, [this, instance = window.get()](bool operation) {
            if (restoring_) return;
            if (operation) compactor_.compact(*instance);
            window_changed();
            if (operation) write_recovery();
            else if (recovery_ && !recovery_timer_.isActive()) recovery_timer_.start();
        });
    }
}

void ProjectSession::window_changed() {
    const bool was_changed = changed();
    ++revision_;
    if (!was_changed) emit shown_state_changed();
}

bool ProjectSession::has_work() const {
    for (const auto& window : catalog_.windows()) {
        if (window->used()) return true;
    }
    return false;
}

Project ProjectSession::capture() const {
    Project project;
    project.program_version = utf8(QCoreApplication::applicationVersion());
    for (const auto& window : catalog_.windows()) {
        if (!window->used()) continue;
        project.windows.push_back(window->record());
        if (window->is_open() && window->form() == lifecycle_.active_window()) project.active_window = utf8(window->name());
    }
    return project;
}

void ProjectSession::restore(const Project& project, std::vector<std::string>& skipped) {
    restoring_ = true;
    fresh_windows_();
    follow_windows();
    lifecycle_.set_quiet(true);
    for (const WindowRecord& record : project.windows) {
        WindowInstance* window = catalog_.find(qt(record.name));
        if (!window) {
            skipped.push_back(message(text::unknown_window, {qt(record.name)}));
            continue;
        }
        window->replay(record, skipped);
    }
    WindowInstance* active = catalog_.find(qt(project.active_window));
    QWidget* shown = active && active->is_open() ? active->form() : static_cast<QWidget*>(&main_);
    lifecycle_.note_active(shown);
    shown->raise();
    shown->activateWindow();
    if (lifecycle_.follow_platform()) {
        // The activations of the windows just shown come from the window system a little
        // later; they are notes of what is active, not the user coming back.
        QTimer::singleShot(1500, this, [this] { lifecycle_.set_quiet(false); });
    } else {
        lifecycle_.set_quiet(false);
    }
    restoring_ = false;
}

QString ProjectSession::display_name() const {
    return path_.isEmpty() ? tr_(text::untitled) : QFileInfo(path_).completeBaseName();
}

void ProjectSession::set_saved(const QString& path) {
    path_ = path;
    saved_revision_ = revision_;
    if (!path.isEmpty()) remember_recent(path);
    emit shown_state_changed();
}

// Menu ------------------------------------------------------------------------------

void ProjectSession::add_menu() {
    // After the program's described menus, before the quit item at the end of the bar.
    menu_ = new QMenu(&main_);
    QAction* quit = nullptr;
    for (QAction* action : main_.menuBar()->actions()) {
        if (action->objectName() == QLatin1String("quit")) quit = action;
    }
    main_.menuBar()->insertMenu(quit, menu_);
    menu_->setObjectName("project");
    const struct {
        const char* name;
        const char* shortcut;
        void (ProjectSession::*run)();
    } items[] = {
        {"new_project", "Ctrl+Alt+N", &ProjectSession::new_project},
        {"open_project", "Ctrl+Alt+O", &ProjectSession::open_project},
    };
    for (const auto& item : items) {
        QAction* action = menu_->addAction(QString());
        action->setObjectName(item.name);
        action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        connect(action, &QAction::triggered, this, item.run);
    }
    QAction* save = menu_->addAction(QString());
    save->setObjectName("save_project");
    save->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+S")));
    connect(save, &QAction::triggered, this, [this] { save_project(); });
    QAction* save_as = menu_->addAction(QString());
    save_as->setObjectName("save_project_as");
    save_as->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+Shift+S")));
    connect(save_as, &QAction::triggered, this, [this] { save_project_as(); });
    recent_menu_ = menu_->addMenu(QString());
    recent_menu_->setObjectName("recent_projects");
    menu_->addSeparator();
    QAction* data = menu_->addAction(QString());
    data->setObjectName("open_data_file");
    connect(data, &QAction::triggered, this, [this] { open_data_file(); });
    connect(this, &ProjectSession::shown_state_changed, this, [this] { fill_recent_menu(); });
}

void ProjectSession::show_language_texts() {
    menu_->setTitle(tr_(text::menu));
    const std::pair<const char*, const char*> captions[] = {{"new_project", text::new_project},
                                                           {"open_project", text::open_project},
                                                           {"save_project", text::save_project},
                                                           {"save_project_as", text::save_project_as},
                                                           {"open_data_file", text::open_data}};
    for (const auto& [name, caption] : captions) menu_->findChild<QAction*>(name)->setText(tr_(caption));
    recent_menu_->setTitle(tr_(text::recent));
    fill_recent_menu();
    emit shown_state_changed();
}

void ProjectSession::fill_recent_menu() {
    recent_menu_->clear();
    const QStringList paths = recent();
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QFileInfo file(paths[i]);
        // "&1 name — folder": the number is the item's key.
        const QString caption = QStringLiteral("&%1 %2 — %3")
                                    .arg(i + 1 < 10 ? QString::number(i + 1) : QStringLiteral("1&0"))
                                    .arg(file.completeBaseName(), QDir::toNativeSeparators(file.absolutePath()));
        QAction* action = recent_menu_->addAction(caption);
        action->setObjectName(QStringLiteral("recent_project_%1").arg(i + 1));
        connect(action, &QAction::triggered, this, [this, path = paths[i]] { open_recent(path); });
    }
    // An empty list shows an empty menu: a greyed item would read as a window still to come.
    if (!paths.isEmpty()) {
        recent_menu_->addSeparator();
        QAction* clear = recent_menu_->addAction(tr_(text::clear_recent));
        clear->setObjectName("clear_recent_projects");
        connect(clear, &QAction::triggered, this, [this] {
            QSettings().remove(recent_key);
            emit shown_state_changed();
        });
    }
}

QStringList ProjectSession::recent() const { return QSettings().value(recent_key).toStringList(); }

void ProjectSession::remember_recent(const QString& path) {
    QStringList paths = recent();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    paths.removeAll(absolute);
    paths.prepend(absolute);
    while (paths.size() > recent_kept) paths.removeLast();
    QSettings().setValue(recent_key, paths);
}

void ProjectSession::forget_recent(const QString& path) {
    QStringList paths = recent();
    paths.removeAll(path);
    QSettings().setValue(recent_key, paths);
    emit shown_state_changed();
}

// Projects ----------------------------------------------------------------------------

bool ProjectSession::ask_about_changes(bool on_quit) {
    // Quitting without a project open ends the program at once, as it always has.
    if (on_quit && path_.isEmpty()) return true;
    if (!changed() || !has_work()) return true;
    const std::string question = path_.isEmpty() ? message(text::save_work) : message(text::save_changes, {display_name()});
    const auto answer = dialogs_.ask_buttons(question, {message(text::save), message(text::discard), message(text::cancel)});
    if (!answer || *answer == 2) return false;
    if (*answer == 1) return true;
    return save_project();
}

void ProjectSession::new_project() {
    if (!ask_about_changes(false)) return;
    restoring_ = true;
    fresh_windows_();
    follow_windows();
    restoring_ = false;
    revision_ = saved_revision_ = 0;
    path_.clear();
    if (recovery_) recovery_->remove();
    emit shown_state_changed();
}

void ProjectSession::open_project() {
    const QString path = ask_file_to_open(&main_, tr_(text::open_project).remove(QStringLiteral("…")), tr_(text::project_types));
    if (!path.isEmpty()) open_project_file(path);
}

void ProjectSession::say_reading_problems(const QString& path, const ProjectReading& reading,
                                          const std::vector<std::string>& skipped) {
    const QString name = QFileInfo(path).fileName();
    if (reading.version > project_format_version) {
        dialogs_.show_message(message(text::newer, {name, QString::number(reading.version), QString::number(project_format_version)}));
    }
    if (skipped.empty()) return;
    std::string shown = message(text::skipped, {name});
    for (std::size_t i = 0; i < skipped.size() && i < skipped_named; ++i) shown += "\n" + skipped[i];
    if (skipped.size() > skipped_named) shown += "\n" + message(text::more_skipped, {QString::number(skipped.size() - skipped_named)});
    dialogs_.show_message(shown);
}

bool ProjectSession::open_project_file(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const ProjectReading reading = read_project_file(path.toStdString(), [](std::uint64_t bytes) { return fits_in_memory(bytes); });
    switch (reading.refusal) {
        case ProjectReading::Refusal::none: break;
        case ProjectReading::Refusal::unreadable:
            dialogs_.show_message(message(text::unreadable, {name, qt(reading.detail)}));
            return false;
        case ProjectReading::Refusal::too_large:
            dialogs_.show_message(message(text::too_large, {name, megabytes(QFileInfo(path).size())}));
            return false;
        case ProjectReading::Refusal::not_enough_memory:
            dialogs_.show_message(message(text::no_memory, {name, megabytes(QFileInfo(path).size())}));
            return false;
        case ProjectReading::Refusal::empty: dialogs_.show_message(message(text::empty, {name})); return false;
        case ProjectReading::Refusal::not_json:
            dialogs_.show_message(message(text::not_json, {name, qt(reading.detail)}));
            return false;
        case ProjectReading::Refusal::not_a_project: dialogs_.show_message(message(text::not_a_project, {name})); return false;
    }
    if (!ask_about_changes(false)) return false;
    std::vector<std::string> skipped = reading.skipped;
    restore(reading.project, skipped);
    revision_ = 0;
    set_saved(QFileInfo(path).absoluteFilePath());
    say_reading_problems(path, reading, skipped);
    write_recovery();
    return true;
}

void ProjectSession::open_recent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        dialogs_.show_message(message(text::missing_recent, {QDir::toNativeSeparators(path)}));
        forget_recent(path);
        return;
    }
    open_project_file(path);
}

bool ProjectSession::save_project() { return path_.isEmpty() ? save_project_as() : save_project_to(path_); }

bool ProjectSession::save_project_as() {
    const QString suggested = path_.isEmpty() ? QDir::home().filePath(display_name() + QStringLiteral(".greylab")) : path_;
    // The file dialog asks before it lets an existing file be replaced.
    QString path = ask_file_to_save(&main_, tr_(text::save_project_as).remove(QStringLiteral("…")), suggested, tr_(text::project_types));
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".greylab");
    return save_project_to(path);
}

bool ProjectSession::save_project_to(const QString& path) {
    const std::string why = write_project_file(path.toStdString(), capture());
    if (!why.empty()) {
        dialogs_.show_message(message(text::save_failed, {QDir::toNativeSeparators(path), qt(why)}));
        return false;
    }
    set_saved(QFileInfo(path).absoluteFilePath());
    write_recovery();
    return true;
}

// Data files --------------------------------------------------------------------------

void ProjectSession::open_data_file() {
    const QString path = ask_file_to_open(&main_, tr_(text::open_data).remove(QStringLiteral("…")), tr_(text::data_types));
    if (!path.isEmpty()) open_data_file_at(path);
}

void ProjectSession::open_data_file_at(const QString& path) {
    std::vector<WindowInstance*> windows;
    std::vector<std::string> captions;
    const auto items = main_.window_items();
    for (const auto& item : items) {
        WindowInstance* window = catalog_.find(item.window);
        if (!window || !dynamic_cast<DataExchange*>(window)) continue;
        const std::string caption = utf8(item.action->text().remove(QLatin1Char('&')));
        if (item.window == QLatin1String(first_data_window)) {
            windows.insert(windows.begin(), window);
            captions.insert(captions.begin(), caption);
        } else {
            windows.push_back(window);
            captions.push_back(caption);
        }
    }
    if (windows.empty()) return dialogs_.show_message(message(text::no_data_window));
    const auto chosen = dialogs_.choose_item(message(text::which_window, {QFileInfo(path).fileName()}), captions);
    if (!chosen) return;
    WindowInstance* window = windows[*chosen];
    window->show_window();
    if (window->tool_row()) window->tool_row()->import_file(path.toStdString());
}

void ProjectSession::open_dropped(const QStringList& paths) {
    for (const QString& path : paths) {
        if (QFileInfo(path).suffix().compare(QLatin1String("greylab"), Qt::CaseInsensitive) == 0) {
            open_project_file(path);
        } else {
            open_data_file_at(path);
        }
        return;  // one file at a time: each asks its own questions
    }
}

void ProjectSession::open_sample(const QString& path) {
    const SampleReading reading = read_sample_file(path.toStdString());
    if (!reading.refusal.empty()) {
        return dialogs_.show_message(message(text::sample_unreadable, {QDir::toNativeSeparators(path), qt(reading.refusal)}));
    }
    const SampleData& sample = reading.sample;
    const QString title = qt(current_language() == Language::english ? sample.title_english : sample.title_chinese);
    WindowInstance* window = catalog_.find(qt(sample.window));
    QString caption;
    for (const auto& item : main_.window_items()) {
        if (window && item.window == window->name() && item.action->isEnabled()) caption = item.action->text().remove(QLatin1Char('&'));
    }
    if (caption.isEmpty()) return dialogs_.show_message(message(text::sample_no_window, {title, qt(sample.window)}));
    if (window->is_open()) {
        const auto answer = dialogs_.ask_buttons(message(text::sample_replaces, {caption, title}), {message(text::replace_button), message(text::cancel)});
        if (!answer || *answer != 0) return;
    }
    window->show_window();
    if (!window->form()) return;
    std::vector<std::string> unknown;
    set_inputs(window->form(), sample.inputs, unknown);
    if (sample.compute.empty()) return;
    auto* button = window->form()->findChild<QAbstractButton*>(qt(sample.compute));
    if (button && button->isEnabled()) button->click();
}

// Ending and recovery ------------------------------------------------------------------

bool ProjectSession::may_end_program() { return ask_about_changes(true); }

void ProjectSession::end_cleanly() {
    // Nothing is kept after this, also not the closing of the windows as the program ends.
    if (recovery_) recovery_->remove();
    recovery_.reset();
    recovery_timer_.stop();
}

void ProjectSession::write_recovery() {
    if (!recovery_) return;
    recovery_timer_.stop();
    if (!has_work()) return recovery_->remove();
    Project project = capture();
    project.file = path_.toStdString();
    recovery_->write(std::move(project));
}

void ProjectSession::keep_recovery(const QString& folder) {
    const QStringList left = RecoveryFile::left_by_ended_runs(folder);
    recovery_ = std::make_unique<RecoveryFile>(folder);
    if (left.isEmpty()) return;
    const QString& newest = left.front();
    const auto answer = dialogs_.ask_buttons(message(text::recover), {message(text::recover_button), message(text::give_up_button)});
    if (!answer) return;  // asked again at the next start
    if (*answer == 0) {
        const ProjectReading reading = read_project_file(newest.toStdString(), [](std::uint64_t bytes) { return fits_in_memory(bytes); });
        if (reading.refusal != ProjectReading::Refusal::none) {
            dialogs_.show_message(message(text::not_a_project, {QDir::toNativeSeparators(newest)}));
            return;  // left for a look
        }
        std::vector<std::string> skipped = reading.skipped;
        restore(reading.project, skipped);
        path_ = qt(reading.project.file);
        saved_revision_ = 0;
        revision_ = 1;  // recovered work is not saved yet
        emit shown_state_changed();
        say_reading_problems(newest, reading, skipped);
    }
    RecoveryFile::discard(newest);
    write_recovery();
}

}  // namespace grey
