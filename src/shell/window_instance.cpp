#include "shell/window_instance.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>

#include "core/translated.h"
#include "shell/controls.h"
#include "shell/data_exchange.h"
#include "shell/screen_fit.h"
#include "shell/work_progress.h"

namespace grey {
namespace {

namespace text {
constexpr const char* main_window = QT_TRANSLATE_NOOP("grey::WindowInstance", "回到主窗口");
constexpr const char* out_of_memory = QT_TRANSLATE_NOOP("Windows", "内存不足，本次操作没有完成，请减少数据个数后再试！");
constexpr const char* failed = QT_TRANSLATE_NOOP("Windows", "本次操作没有完成（%1）。");
}  // namespace text

// The top-level widget that holds a window's controls.
class FormWidget : public QWidget {
public:
    FormWidget(WindowLifecycle& lifecycle, std::function<void()> on_close)
        : lifecycle_(lifecycle), on_close_(std::move(on_close)) {
        setAttribute(Qt::WA_DeleteOnClose);
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && lifecycle_.follow_platform()) lifecycle_.window_activated(this);
        return QWidget::event(event);
    }
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        if (on_close_) on_close_();
    }

private:
    WindowLifecycle& lifecycle_;
    std::function<void()> on_close_;
};

// Moves the focus along a window's Enter-key chain without taking the key.
class EnterFocusChain : public QObject {
public:
    using QObject::QObject;
    void add(QWidget* from, QWidget* to) {
        next_.insert(from, to);
        from->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (QWidget* to = next_.value(static_cast<QWidget*>(watched))) to->setFocus(Qt::TabFocusReason);
            }
        }
        return false;
    }

private:
    QHash<QWidget*, QPointer<QWidget>> next_;
};

// Puts a line under everything the form's layout holds.
void add_below(QWidget* form, QWidget* line) {
    if (auto* grid = qobject_cast<QGridLayout*>(form->layout())) {
        grid->addWidget(line, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    } else if (auto* box = qobject_cast<QBoxLayout*>(form->layout())) {
        if (box->direction() == QBoxLayout::TopToBottom) {
            box->addWidget(line);
        } else {
            // A row of columns becomes the first row of a column.
            auto* row = new QBoxLayout(box->direction());
            std::vector<int> stretches;
            while (box->count() > 0) {
                stretches.push_back(box->stretch(0));
                row->addItem(box->takeAt(0));
            }
            for (std::size_t i = 0; i < stretches.size(); ++i) row->setStretch(static_cast<int>(i), stretches[i]);
            box->setDirection(QBoxLayout::TopToBottom);
            box->addLayout(row, 1);
            box->addWidget(line);
        }
    }
}

}  // namespace

WindowInstance::WindowInstance(WindowContext& context, QString name, WindowFrame frame)
    : context_(context), name_(std::move(name)), frame_(frame), journal_dialogs_(context.dialogs) {}

WindowInstance::~WindowInstance() {
    if (form_) {
        context_.lifecycle.remove_window(form_);
        delete form_.data();
    }
}

void WindowInstance::show_window() {
    if (!form_) {
        auto* form = new FormWidget(context_.lifecycle, [this] { form_closed(); });
        form->setObjectName(name_);
        if (context_.offscreen) form->setAttribute(Qt::WA_DontShowOnScreen);
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                Qt::WindowSystemMenuHint;
        if (frame_.minimise_button) flags |= Qt::WindowMinimizeButtonHint;
        form->setWindowFlags(flags);
        form_ = form;
        add_main_window_action(form);
        create_controls(form);
        add_data_controls(form);
        if (!form->testAttribute(Qt::WA_Resized)) form->adjustSize();  // keep a size the window chose
        fit_to_screen(form, context_.keep_places ? name_ : QString(), frame_.centred);
        context_.lifecycle.add_window(form, [this] {
            JournalEvent event;
            event.kind = JournalEvent::Kind::activated;
            run_journaled(std::move(event), [this] { activate(); });
        });
        changed_inputs_.clear();
        run_journaled(JournalEvent{}, [this] { load(); });
        watch_inputs(form);
    }
    // A restored window comes up without taking the activation from the one shown last.
    form_->setAttribute(Qt::WA_ShowWithoutActivating, replaying_);
    form_->show();
    if (replaying_) return;
    form_->raise();
    form_->activateWindow();
    context_.lifecycle.window_activated(form_);
}

void WindowInstance::add_data_controls(QWidget* form) {
    auto* exchange = dynamic_cast<DataExchange*>(this);
    if (!exchange || !form->layout()) return;
    tool_row_ = new ToolRow(form, *exchange, dialogs(), [this](const std::function<void()>& handler) { run_handler(handler); });
    form->layout()->setMenuBar(tool_row_->bar());
    if (auto* back = form->findChild<QAction*>(QStringLiteral("main_window_action"), Qt::FindDirectChildrenOnly)) {
        tool_row_->bar()->addSeparator();
        tool_row_->bar()->addAction(back);
    }
    notice_ = make_label(form, "Notice", "");
    notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    add_below(form, notice_);
}

void WindowInstance::show_notice(std::string_view text) {
    if (notice_) set_caption(notice_, text);
}

// The menus live in the main window: every form can bring it back, by its shortcut, from
// its tool row, or from the form's context menu (a right click where no control has a
// menu of its own).
void WindowInstance::add_main_window_action(QWidget* form) {
    if (!context_.show_main_window) return;
    auto* action = new QAction(tr(text::main_window), form);
    action->setObjectName("main_window_action");
    action->setShortcut(QKeySequence(QString::fromLatin1(main_window_shortcut)));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this] { context_.show_main_window(); });
    form->addAction(action);
    form->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void WindowInstance::keep_place() const {
    if (form_ && context_.keep_places) grey::keep_place(form_, name_);
}

void WindowInstance::form_closed() {
    keep_place();
    if (form_) context_.lifecycle.remove_window(form_);
    form_ = nullptr;  // the form deletes itself; the state stays
    changed_inputs_.clear();
    JournalEvent event;
    event.kind = JournalEvent::Kind::closed;
    journal_.push_back(std::move(event));
    inputs_at_start_.emplace_back();  // nothing to take: the form is gone
    if (!replaying_) emit changed(true);
    emit closed();
}

void WindowInstance::run_handler(const std::function<void()>& handler) {
    WindowLifecycle::HandlerScope scope(context_.lifecycle, form_);
    // The last resort: the handlers estimate what their results need before building them,
    // so that no widget is left half-filled. Whatever still fails ends the operation only.
    try {
        handler();
    } catch (const OperationCancelled&) {
        // The user cancelled it: nothing to say.
    } catch (const std::bad_alloc&) {
        dialogs().show_message(window_message(text::out_of_memory));
    } catch (const std::length_error&) {
        dialogs().show_message(window_message(text::out_of_memory));
    } catch (const std::exception& error) {
        dialogs().show_message(filled(window_message(text::failed), {error.what()}));
    }
}

void WindowInstance::on_click(QAbstractButton* button, std::function<void()> handler) {
    connect(button, &QAbstractButton::clicked, this, journaled(button->objectName(), std::move(handler)));
}

void WindowInstance::enter_moves_focus(QWidget* from, QWidget* to) {
    // EnterFocusChain has no meta-object of its own, so it is found by name, not by type.
    static const QString chain_name = QStringLiteral("EnterFocusChain");
    auto* chain = static_cast<EnterFocusChain*>(form_->findChild<QObject*>(chain_name, Qt::FindDirectChildrenOnly));
    if (!chain) {
        chain = new EnterFocusChain(form_);
        chain->setObjectName(chain_name);
    }
    chain->add(from, to);
}

}  // namespace grey
