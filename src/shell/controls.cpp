#include "shell/controls.h"

#include "io/data_block.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <cstdint>
#include <new>
#include <system_error>
#include <algorithm>
#include <cstdint>

#include "core/editor_text.h"
#include "core/memory_budget.h"
#include "core/spreadsheet_paste.h"
#include "shell/box_accessibility.h"
#include "shell/list_row_delegate.h"
#include "shell/long_line_styles.h"
#include "shell/sideways_label.h"
#include "core/utf8.h"

namespace grey {

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

TextBox::TextBox(QWidget* parent, const QString& name, std::string_view initial_text) : QLineEdit(parent) {
    setObjectName(name);
    set_box_text(initial_text);
}

void TextBox::paste_clipboard() {
    const std::string clipboard = utf8(QApplication::clipboard()->text());
    if (spread_ && !isReadOnly() && is_spreadsheet_paste(clipboard)) return spread_(fixed_paste_values(clipboard));
    paste();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Paste) return paste_clipboard();
    QLineEdit::keyPressEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (auto* paste_action = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(paste_action, &QAction::triggered, nullptr, nullptr);
        connect(paste_action, &QAction::triggered, this, &TextBox::paste_clipboard);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

MultiLineBox::MultiLineBox(QWidget* parent, const QString& name) : QsciScintilla(parent) {
    install_box_accessibility();
    setObjectName(name);
    // A document without style bytes: plain text needs none, and a million lines keep half
    // the memory. The view's first document stays referenced, to be shown again on the way
    // out, as the editor expects.
    first_document_ = reinterpret_cast<void*>(SendScintilla(SCI_GETDOCPOINTER));
    SendScintilla(SCI_ADDREFDOCUMENT, 0UL, first_document_);
    void* plain = reinterpret_cast<void*>(SendScintilla(SCI_CREATEDOCUMENT, 0UL, static_cast<long>(SC_DOCUMENTOPTION_STYLES_NONE)));
    SendScintilla(SCI_SETDOCPOINTER, 0UL, plain);
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, plain);  // the view holds it now

    setUtf8(true);
    setEolMode(EolWindows);
    setWrapMode(WrapNone);
    // The box shows no annotations; while they may show, the editor visits every line of a
    // document it is given, 12 ms for a million lines on the window's thread.
    SendScintilla(SCI_ANNOTATIONSETVISIBLE, static_cast<unsigned long>(ANNOTATION_HIDDEN));
    for (int margin = 0; margin < 5; ++margin) setMarginWidth(margin, 0);
    SendScintilla(SCI_SETMARGINLEFT, 0UL, 3L);
    // The program's font, which shows Chinese; the horizontal scroll bar follows the longest line.
    setFont(font());
    SendScintilla(SCI_SETSCROLLWIDTH, 1UL);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1UL);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QsciScintillaBase::SCN_STYLENEEDED, this, &MultiLineBox::style_long_lines);
}

MultiLineBox::~MultiLineBox() {
    if (releasing_.joinable()) releasing_.join();
    SendScintilla(SCI_SETDOCPOINTER, 0UL, first_document_);
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, first_document_);
}

int MultiLineBox::height_for_lines(int lines) const {
    return static_cast<int>(SendScintilla(SCI_TEXTHEIGHT, 0UL)) * lines + 2 * frameWidth();
}

std::string MultiLineBox::box_text() const { return box_text_of_editor(held_text()); }

void MultiLineBox::change_text(const std::function<void()>& change) {
    // The editor tells each change to its listeners with a copy of the changed text; with no
    // assistive technology listening, a large change goes in without them.
    const bool quiet = !QAccessible::isActive();
    if (quiet) SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    change();
    if (quiet) SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(SC_MODEVENTMASKALL));
    emit text_replaced();
}

void MultiLineBox::set_box_text(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a leading byte order mark is no text
    std::string converted;
    if (!utf8_is_valid(text)) {
        converted = editor_text_of(utf8(qt(text)));  // invalid bytes show as U+FFFD, as Qt decodes them
        text = converted;
    } else if (!has_box_line_ends(text)) {
        converted = editor_text_of(text);
        text = converted;
    }
    replace_text(text, has_long_line(text));
}

namespace {

// The editor ends the program when an allocation fails inside it: a text it cannot hold is
// refused before it reaches the editor, and the box keeps the text it has.
bool editor_can_take(std::string_view text) {
    return fits_in_memory(text_box_bytes(text.size(), static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n'))));
}

}  // namespace

void MultiLineBox::replace_text(std::string_view text, bool with_styles) {
    if (!editor_can_take(text)) throw std::bad_alloc();
    const bool read_only = isReadOnly();
    if (with_styles != long_lines_) show_empty_document(with_styles);
    if (read_only) setReadOnly(false);
    change_text([&] {
        // A text the program sets is not an edit to undo, and is not kept a second time.
        SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
        SendScintilla(SCI_CLEARALL);
        SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(text.size()), text.data());
        SendScintilla(SCI_EMPTYUNDOBUFFER);
        SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    });
    SendScintilla(SCI_GOTOPOS, 0UL);
    if (read_only) setReadOnly(true);
}

void MultiLineBox::show_document(void* document) {
    // What the editor keeps with a document: read-only, the encoding, the line ends, undo.
    const bool read_only = isReadOnly();
    void* shown = reinterpret_cast<void*>(SendScintilla(SCI_GETDOCPOINTER));
    SendScintilla(SCI_ADDREFDOCUMENT, 0UL, shown);
    SendScintilla(SCI_SETDOCPOINTER, 0UL, document);
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, document);  // the view holds it now
    release_aside(shown);
    setUtf8(true);
    setEolMode(EolWindows);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    setReadOnly(read_only);
    SendScintilla(SCI_GOTOPOS, 0UL);
    const bool with_styles = !(SendScintilla(SCI_GETDOCUMENTOPTIONS) & SC_DOCUMENTOPTION_STYLES_NONE);
    if (with_styles != long_lines_) show_long_lines(with_styles);
    // A document without style bytes holding a long line: its text moves to one with them.
    if (!long_lines_ && has_long_line(held_text())) move_to_long_lines();
    emit text_replaced();
}

void MultiLineBox::release_aside(void* document) {
    // No view shows the document now: only the thread below touches it, through the
    // editor's message function, which for a release touches nothing else.
    using EditorFunction = std::intptr_t (*)(std::intptr_t, unsigned int, std::uintptr_t, std::intptr_t);
    const auto release = reinterpret_cast<EditorFunction>(SendScintilla(SCI_GETDIRECTFUNCTION));
    const auto editor = static_cast<std::intptr_t>(SendScintilla(SCI_GETDIRECTPOINTER));
    auto release_document = [release, editor, document] {
        release(editor, SCI_RELEASEDOCUMENT, 0, reinterpret_cast<std::intptr_t>(document));
    };
    if (releasing_.joinable()) releasing_.join();
    try {
        releasing_ = std::thread(release_document);
    } catch (const std::system_error&) {
        release_document();
    }
}

std::string_view MultiLineBox::held_text() const {
    const auto length = static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH));
    // The editor's own buffer, without a copy; valid until the text changes.
    return std::string_view(reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER)), length);
}

void MultiLineBox::move_to_long_lines() {
    void* held_document = reinterpret_cast<void*>(SendScintilla(SCI_GETDOCPOINTER));
    SendScintilla(SCI_ADDREFDOCUMENT, 0UL, held_document);
    replace_text(held_text(), true);
    // The thread that released it as the view's must have let go of it first.
    if (releasing_.joinable()) releasing_.join();
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, held_document);
}

void MultiLineBox::show_empty_document(bool with_styles) {
    const long options = with_styles ? SC_DOCUMENTOPTION_DEFAULT : SC_DOCUMENTOPTION_STYLES_NONE;
    show_document(reinterpret_cast<void*>(SendScintilla(SCI_CREATEDOCUMENT, 0UL, options)));
}

void MultiLineBox::show_long_lines(bool on) {
    long_lines_ = on;
    // The second style looks as the first does. The lines below the shown ones are styled
    // in idle time, so that a jump down finds them styled; and a line is laid out afresh
    // only when it changes, as a long line takes the editor a while even with its runs
    // measured.
    if (on) SendScintilla(SCI_STYLECLEARALL);
    SendScintilla(SCI_SETIDLESTYLING, static_cast<unsigned long>(on ? SC_IDLESTYLING_AFTERVISIBLE : SC_IDLESTYLING_NONE));
    SendScintilla(SCI_SETLAYOUTCACHE, static_cast<unsigned long>(on ? SC_CACHE_PAGE : SC_CACHE_CARET));
}

void MultiLineBox::changeEvent(QEvent* event) {
    QsciScintilla::changeEvent(event);
    // The editor gives a new font to its first style; the second one follows.
    if (event->type() == QEvent::FontChange && long_lines_) SendScintilla(SCI_STYLECLEARALL);
}

void MultiLineBox::style_long_lines(int position) {
    if (!long_lines_) return;
    long line = static_cast<long>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(SendScintilla(SCI_GETENDSTYLED))));
    const long last = static_cast<long>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)));
    // The lines shown are styled at once; those below them, in idle time, a few at a time.
    const long first_shown = static_cast<long>(SendScintilla(SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(SendScintilla(SCI_GETFIRSTVISIBLELINE))));
    const long last_shown = first_shown + static_cast<long>(SendScintilla(SCI_LINESONSCREEN)) + 1;
    std::size_t idle_budget = last > last_shown ? idle_styling_step_bytes : SIZE_MAX;
    long start = static_cast<long>(SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
    SendScintilla(SCI_STARTSTYLING, static_cast<unsigned long>(start), 0L);
    std::string styles;
    for (; line <= last && (line <= last_shown || idle_budget > 0); ++line) {
        const long length = static_cast<long>(SendScintilla(SCI_LINELENGTH, static_cast<unsigned long>(line)));
        if (static_cast<std::size_t>(length) > long_line_bytes) {
            const auto* chars = reinterpret_cast<const char*>(SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), length));
            alternating_character_styles(std::string_view(chars, static_cast<std::size_t>(length)), styles);
            SendScintilla(SCI_SETSTYLINGEX, static_cast<unsigned long>(length), styles.data());
        } else {
            SendScintilla(SCI_SETSTYLING, static_cast<unsigned long>(length), 0L);
        }
        if (line > last_shown) idle_budget -= std::min(idle_budget, static_cast<std::size_t>(length));
        start += length;
    }
}

namespace {

// Cells over several rows and several columns: a table, not one series.
bool is_block_of_columns(std::string_view text) {
    const std::vector<std::vector<std::string>> cells = spreadsheet_cells(text);
    std::size_t widest = 0;
    for (const auto& row : cells) widest = std::max(widest, row.size());
    return cells.size() > 1 && widest > 1;
}

}  // namespace

std::string MultiLineBox::inserted_text(const QByteArray& pasted) const {
    std::string text = editor_text_of(std::string_view(pasted.constData(), static_cast<std::size_t>(pasted.size())));
    if (spreadsheet_paste_ == SpreadsheetPaste::as_is || !is_spreadsheet_paste(text)) return text;
    switch (spreadsheet_paste_) {
    case SpreadsheetPaste::matrix: return editor_text_of(matrix_paste_text(text));
    case SpreadsheetPaste::named_matrix: return editor_text_of(named_matrix_paste_text(text));
    case SpreadsheetPaste::one_series:
        if (is_block_of_columns(text)) return text;
        break;
    case SpreadsheetPaste::series:
    case SpreadsheetPaste::as_is: break;
    }
    return editor_text_of(series_paste_text(text));
}

void MultiLineBox::paste() {
    if (isReadOnly()) return;
    const QMimeData* source = QApplication::clipboard()->mimeData();
    if (!source || !source->hasText()) return;
    const std::string text = inserted_text(source->text().toUtf8());
    if (!editor_can_take(text)) return QApplication::beep();  // no handler here to tell it: the box stays as it was
    if (!long_lines_ && has_long_line(text)) {
        // The text so far moves to a document with style bytes first, its selection kept: the
        // paste stays one step to undo, the steps before it are forgotten.
        const auto anchor = static_cast<unsigned long>(SendScintilla(SCI_GETANCHOR));
        const auto caret = static_cast<long>(SendScintilla(SCI_GETCURRENTPOS));
        move_to_long_lines();
        SendScintilla(SCI_SETSEL, anchor, caret);
    }
    change_text([&] {
        // One step to undo: the selection goes, the text comes in its place.
        SendScintilla(SCI_BEGINUNDOACTION);
        SendScintilla(SCI_REPLACESEL, "");
        SendScintilla(SCI_ADDTEXT, static_cast<unsigned long>(text.size()), text.data());
        SendScintilla(SCI_ENDUNDOACTION);
    });
    SendScintilla(SCI_SCROLLCARET);
}

QByteArray MultiLineBox::fromMimeData(const QMimeData* source, bool& rectangular) const {
    const std::string text = inserted_text(QsciScintilla::fromMimeData(source, rectangular));
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QMimeData* MultiLineBox::toMimeData(const QByteArray& text, bool rectangular) const {
    // Other programs on the desktop take line feeds; a paste back here turns them into CR LF.
    QByteArray plain = text;
    plain.replace("\r\n", "\n");
    return QsciScintilla::toMimeData(plain, rectangular);
}

bool MultiLineBox::focusNextPrevChild(bool next) {
    // The editor keeps Tab for itself; here Tab and Shift+Tab move the focus as in any form.
    return QWidget::focusNextPrevChild(next);
}

void MultiLineBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
        if (!isReadOnly()) SendScintilla(SCI_REPLACESEL, "\t");
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

namespace menu_text {
constexpr const char* undo = QT_TRANSLATE_NOOP("grey::MultiLineBox", "撤消(&U)");
constexpr const char* redo = QT_TRANSLATE_NOOP("grey::MultiLineBox", "重做(&R)");
constexpr const char* cut = QT_TRANSLATE_NOOP("grey::MultiLineBox", "剪切(&T)");
constexpr const char* copy = QT_TRANSLATE_NOOP("grey::MultiLineBox", "复制(&C)");
constexpr const char* paste = QT_TRANSLATE_NOOP("grey::MultiLineBox", "粘贴(&P)");
constexpr const char* remove = QT_TRANSLATE_NOOP("grey::MultiLineBox", "删除");
constexpr const char* select_all = QT_TRANSLATE_NOOP("grey::MultiLineBox", "全选");
}  // namespace menu_text

// The editor's own menu is in English only; this one has the same actions, with the
// texts and shortcuts of the one-line boxes' menu.
QMenu* MultiLineBox::make_context_menu() {
    auto* menu = new QMenu(this);
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    const auto add = [&](const char* caption, QKeySequence::StandardKey keys, bool enabled, auto slot) {
        QString shown = QCoreApplication::translate("grey::MultiLineBox", caption);
        const QString shortcut = QKeySequence(keys).toString(QKeySequence::NativeText);
        if (!shortcut.isEmpty()) shown += '\t' + shortcut;
        QAction* action = menu->addAction(shown, this, slot);
        action->setEnabled(enabled);
    };
    if (editable) {
        add(menu_text::undo, QKeySequence::Undo, isUndoAvailable(), [this] { undo(); });
        add(menu_text::redo, QKeySequence::Redo, isRedoAvailable(), [this] { redo(); });
        menu->addSeparator();
        add(menu_text::cut, QKeySequence::Cut, selected, [this] { cut(); });
    }
    add(menu_text::copy, QKeySequence::Copy, selected, [this] { copy(); });
    if (editable) {
        const QMimeData* clipboard = QApplication::clipboard()->mimeData();
        add(menu_text::paste, QKeySequence::Paste, clipboard && clipboard->hasText(), [this] { paste(); });
        add(menu_text::remove, QKeySequence::UnknownKey, selected, [this] { removeSelectedText(); });
    }
    menu->addSeparator();
    add(menu_text::select_all, QKeySequence::SelectAll, length() > 0, [this] { selectAll(); });
    return menu;
}

void MultiLineBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = make_context_menu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void MultiLineBox::set_spreadsheet_paste(SpreadsheetPaste kind) { spreadsheet_paste_ = kind; }

int RowListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant RowListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || static_cast<std::size_t>(index.row()) >= rows_.size()) return {};
    return qt(rows_.row(static_cast<std::size_t>(index.row())));
}

void RowListModel::note_width(std::size_t row) {
    if (rows_.row(row).size() > rows_.row(widest_).size()) widest_ = row;
}

void RowListModel::set_rows(RowList rows) {
    beginResetModel();
    rows_ = std::move(rows);
    widest_ = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) note_width(i);
    endResetModel();
}

void RowListModel::add_row(std::string_view row) {
    const int at = static_cast<int>(rows_.size());
    beginInsertRows(QModelIndex(), at, at);
    rows_.add(row);
    note_width(rows_.size() - 1);
    endInsertRows();
}

ListBox::ListBox(QWidget* parent, const QString& name, bool extended_selection)
    : QListView(parent), model_(new RowListModel(this)) {
    setObjectName(name);
    setModel(model_);
    setUniformItemSizes(true);
    setSelectionMode(extended_selection ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new ListRowDelegate(this, [this] {
        return model_->rows().size() == 0 ? QString() : qt(model_->rows().row(model_->widest_row()));
    }));
}

void ListBox::set_tab_stops(QList<qreal> stops) {
    static_cast<ListRowDelegate*>(itemDelegate())->set_tab_stops(std::move(stops));
    scheduleDelayedItemsLayout();
    viewport()->update();
}

int ListBox::text_indent() const {
    return viewport()->geometry().left() + style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
}

QString window_text(std::string_view source) {
    if (source.empty()) return QString();
    return QCoreApplication::translate(window_text_context, std::string(source).c_str());
}

QLabel* make_label(QWidget* parent, const QString& name, std::string_view caption) {
    auto* label = new QLabel(window_text(caption), parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

namespace {
constexpr const char* unit_label_property = "unit_label";
void show_unit(const QLabel* label) {
    if (auto* unit = label->property(unit_label_property).value<QLabel*>()) unit->setVisible(!label->text().isEmpty());
}
}  // namespace

void set_caption(QLabel* label, std::string_view caption) {
    label->setText(window_text(caption));
    if (label->property(whole_text_tip).toBool()) label->setToolTip(label->text());
    show_unit(label);
}

void set_unit_label(QLabel* label, QLabel* unit) {
    label->setProperty(unit_label_property, QVariant::fromValue(unit));
    show_unit(label);
}

QGroupBox* make_frame(QWidget* parent, const QString& name, std::string_view caption) {
    auto* frame = new QGroupBox(window_text(caption), parent);
    frame->setObjectName(name);
    return frame;
}

QPushButton* make_button(QWidget* parent, const QString& name, std::string_view caption) {
    auto* button = new QPushButton(window_text(caption), parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QRadioButton* make_option(QWidget* parent, const QString& name, std::string_view caption, std::string_view tool_tip) {
    auto* option = new QRadioButton(window_text(caption), parent);
    option->setObjectName(name);
    if (!tool_tip.empty()) option->setToolTip(window_text(tool_tip));
    return option;
}

void clear_option(QRadioButton* option) {
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

bool control_text(const QWidget* control, std::string& text) {
    if (const auto* box = qobject_cast<const MultiLineBox*>(control)) text = box->box_text();
    else if (const auto* line = qobject_cast<const QLineEdit*>(control)) text = utf8(line->text());
    else if (const auto* label = qobject_cast<const QLabel*>(control)) text = utf8(label->text());
    else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) text = utf8(frame->title());
    else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) text = utf8(button->text());
    else if (const auto* list = qobject_cast<const ListBox*>(control)) {
        text.clear();
        for (std::size_t i = 0; i < list->row_count(); ++i) text += list->row(i) + "\n";
    } else return false;
    return true;
}

bool set_control_text(QWidget* control, std::string_view text) {
    if (auto* box = qobject_cast<MultiLineBox*>(control)) box->set_box_text(text);
    else if (auto* line = qobject_cast<QLineEdit*>(control)) line->setText(qt(text));
    else return false;
    return true;
}

bool paste_into_control(QWidget* control, std::string_view text) {
    QApplication::clipboard()->setText(qt(text));
    control->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<MultiLineBox*>(control)) {
        box->selectAll();
        box->paste();
    } else if (auto* line = qobject_cast<TextBox*>(control)) {
        line->selectAll();
        line->paste_clipboard();
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();
        edit->paste();
    } else {
        return false;
    }
    return true;
}

}  // namespace grey
