/*
 * Makes the widgets that the windows are built from and converts between Qt's strings and the
 * program's UTF-8, whose box texts end lines with CR LF. Both kinds of text box look for
 * spreadsheet text in a paste and then spread or rewrite it, or leave the paste to Qt. A list box
 * keeps its rows in a model that also tracks the longest one, which the row delegate asks for
 * through a callback. The functions at the end read, set or paste text by the widget's type, and
 * pasting takes the same path as a user's paste.
 */
#include "shell/windows/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "shell/spreadsheet_paste.h"
#include "shell/windows/list_row_delegate.h"
#include "shell/windows/sideways_label.h"

namespace grey {

// The length is passed along, so the text needs no terminating zero.
QString qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

TextBox::TextBox(QWidget* parent, const QString& name, std::string_view initial_text) : QLineEdit(parent) {
    setObjectName(name);
    set_box_text(initial_text);
}

// Spreadsheet text goes to spread_ when one is set and the box can be edited, and this box is then
// not changed here. Anything else is a normal paste, which Qt ignores in a read-only box.
void TextBox::paste_clipboard() {
    const std::string clipboard = utf8(QApplication::clipboard()->text());
    if (spread_ && !isReadOnly() && is_spreadsheet_paste(clipboard)) return spread_(fixed_paste_values(clipboard));
    paste();
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // QLineEdit's paste is not virtual, so its own key handling would never reach paste_clipboard.
    if (event == QKeySequence::Paste) return paste_clipboard();
    QLineEdit::keyPressEvent(event);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (auto* paste_action = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        // Qt's own connection has to go first, or one click would paste twice. If Qt's menu has no
        // action of that name, the menu stays as it is.
        disconnect(paste_action, &QAction::triggered, nullptr, nullptr);
        connect(paste_action, &QAction::triggered, this, &TextBox::paste_clipboard);
    }
    // popup returns at once, while the menu is still open, so the menu has to delete itself on
    // closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

MultiLineBox::MultiLineBox(QWidget* parent, const QString& name) : QPlainTextEdit(parent) {
    setObjectName(name);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A million pasted lines must not be kept a second time for undo.
    setUndoRedoEnabled(false);
}

// Turns each line feed into CR LF, so "a\nb" grows from 3 bytes to 4. Going byte by byte is sound
// because UTF-8 never uses the line feed's byte inside a longer character.
std::string MultiLineBox::box_text() const {
    const std::string plain = utf8(toPlainText());
    std::string text;
    text.reserve(plain.size() + plain.size() / 4);
    for (char c : plain) {
        if (c == '\n') text += "\r\n";
        else text.push_back(c);
    }
    return text;
}

// CR LF and a lone CR each become one line feed, and a lone line feed stays: "a\r\nb\rc" becomes
// "a\nb\nc". The inner test skips the second half of a pair, which would otherwise add an empty
// line.
void MultiLineBox::set_box_text(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            plain.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            plain.push_back(text[i]);
        }
    }
    setPlainText(qt(plain));
}

// Qt calls this for a paste and for a drop alike. insertPlainText puts the rewritten lines at the
// cursor, in place of any selection.
void MultiLineBox::insertFromMimeData(const QMimeData* source) {
    const std::string pasted = source ? utf8(source->text()) : std::string();
    if (spreadsheet_paste_ == SpreadsheetPaste::as_is || !is_spreadsheet_paste(pasted)) return QPlainTextEdit::insertFromMimeData(source);
    std::string lines = spreadsheet_paste_ == SpreadsheetPaste::matrix ? matrix_paste_text(pasted) : series_paste_text(pasted);
    std::string plain;
    for (const char c : lines) {
        if (c != '\r') plain.push_back(c);  // the editor ends lines with line feeds only
    }
    insertPlainText(qt(plain));
}

// The rows have no children, so a valid parent has to give 0.
int RowListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant RowListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || static_cast<std::size_t>(index.row()) >= rows_.size()) return {};
    return qt(rows_.row(static_cast<std::size_t>(index.row())));
}

// Compares bytes, not characters: four Chinese characters (12 bytes) count as longer than ten
// Latin letters. On a tie the earlier row stays.
void RowListModel::note_width(std::size_t row) {
    if (rows_.row(row).size() > rows_.row(widest_).size()) widest_ = row;
}

void RowListModel::set_rows(RowList rows) {
    beginResetModel();
    rows_ = std::move(rows);
    // The old index may lie past the end of the new rows, so it goes back to 0 before note_width
    // uses it.
    widest_ = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) note_width(i);
    endResetModel();
}

void RowListModel::add_row(std::string_view row) {
    const int at = static_cast<int>(rows_.size());
    beginInsertRows(QModelIndex(), at, at);
    rows_.add(row);
    // Done before endInsertRows, which notifies the views; they may then ask for the widest row.
    note_width(rows_.size() - 1);
    endInsertRows();
}

ListBox::ListBox(QWidget* parent, const QString& name, bool extended_selection)
    : QListView(parent), model_(new RowListModel(this)) {
    setObjectName(name);
    setModel(model_);
    // The view then takes one size for all rows, so the delegate needs the widest row to size by.
    // It gets a callback, not a text, because the rows change later.
    setUniformItemSizes(true);
    setSelectionMode(extended_selection ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new ListRowDelegate(this, [this] {
        return model_->rows().size() == 0 ? QString() : qt(model_->rows().row(model_->widest_row()));
    }));
}

QLabel* make_label(QWidget* parent, const QString& name, std::string_view caption) {
    auto* label = new QLabel(qt(caption), parent);
    label->setObjectName(name);
    // Keeps Qt from reading a caption with angle brackets as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void set_caption(QLabel* label, std::string_view caption) {
    label->setText(qt(caption));
    // A label with this property shows its full text as a tool tip, which must change along with
    // the caption.
    if (label->property(whole_text_tip).toBool()) label->setToolTip(label->text());
}

QGroupBox* make_frame(QWidget* parent, const QString& name, std::string_view caption) {
    auto* frame = new QGroupBox(qt(caption), parent);
    frame->setObjectName(name);
    return frame;
}

QPushButton* make_button(QWidget* parent, const QString& name, std::string_view caption) {
    auto* button = new QPushButton(qt(caption), parent);
    button->setObjectName(name);
    // Without this, Return in a dialog could press the button.
    button->setAutoDefault(false);
    return button;
}

QRadioButton* make_option(QWidget* parent, const QString& name, std::string_view caption, std::string_view tool_tip) {
    auto* option = new QRadioButton(qt(caption), parent);
    option->setObjectName(name);
    if (!tool_tip.empty()) option->setToolTip(qt(tool_tip));
    return option;
}

// Qt does not let the checked button of an exclusive group be unchecked, so exclusiveness is
// lifted for the change and then put back as it was.
void clear_option(QRadioButton* option) {
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

// Returns false and leaves text untouched for a widget of another type. A list gives its rows with
// a line feed after each, the last one included.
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

// Replaces the clipboard's content and moves the focus even when the result is false. Selecting
// everything first makes the paste replace the old text. TextBox is tested before its base
// QLineEdit, whose paste would pass by the spreadsheet handling.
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
