#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <QAbstractListModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <Qsci/qsciscintilla.h>

#include "core/row_list.h"

namespace grey {

// Qt strings and the UTF-8 texts the windows work with.
QString qt(std::string_view text);
std::string utf8(const QString& text);

// A single-line text box.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name, std::string_view initial_text = "");
    std::string box_text() const { return utf8(text()); }
    void set_box_text(std::string_view text) { setText(qt(text)); }

    // Cells pasted from a spreadsheet (text with tabs) go to `spread` instead, which
    // fills the window's boxes in order; other pastes go into the box as usual.
    void set_spreadsheet_paste(std::function<void(const std::vector<std::string>&)> spread) { spread_ = std::move(spread); }
    void paste_clipboard();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::function<void(const std::vector<std::string>&)> spread_;
};

// A multi-line text box that holds a million lines. Its text, as the windows read and write
// it, separates lines with carriage return and line feed, and so does the editor underneath.
// Select all, copy, paste, typing anywhere, undo and redo work at any size; Tab moves the
// focus and Ctrl+Tab types a tab; lines never wrap.
class MultiLineBox : public QsciScintilla {
    Q_OBJECT
public:
    MultiLineBox(QWidget* parent, const QString& name);
    ~MultiLineBox() override;
    std::string box_text() const;
    // Replaces the whole text, also in a read-only box; the undo history starts afresh.
    // A text the memory cannot hold throws std::bad_alloc, the box as it was.
    void set_box_text(std::string_view text);
    // Shows `document`, a reference to an editor document that the box takes over, as its
    // whole text; the undo history starts afresh. The document shown before is released on
    // a thread of its own: the buffers of a long text take milliseconds to free.
    void show_document(void* document);
    // Whether the box keeps its text in the styles of long lines (long_line_styles.h): the
    // text last set or shown has a line wider than any screen.
    bool styles_long_lines() const { return long_lines_; }
    // The height that shows `lines` lines of the box's font, frame included.
    int height_for_lines(int lines) const;
    // Ctrl+V, Shift+Insert and the context menu's paste: the clipboard's text, as the box's
    // spreadsheet paste makes it, in place of the selection, as one step to undo.
    void paste() override;

    // What a paste of spreadsheet cells (text with tabs) becomes: as it is, a row per
    // line with commas (a matrix box), or a value per line (a series box); a paste without
    // tabs goes in unchanged.
    // named_matrix: a matrix whose header row and label column stay names (named_matrix_paste_text).
    // one_series: a box of one series; a single row or column of cells becomes a value per
    // line, a block of several rows and columns goes in as it is, so that the box's reader
    // refuses it instead of taking its columns as one series.
    enum class SpreadsheetPaste { as_is, matrix, series, named_matrix, one_series };
    void set_spreadsheet_paste(SpreadsheetPaste kind);

    // The box's context menu in the interface language: undo, redo, cut, copy, paste,
    // delete and select all (copy and select all alone in a read-only box). The caller
    // owns it.
    QMenu* make_context_menu();

signals:
    // The text was replaced or pasted in one step, which the editor's textChanged does not tell.
    void text_replaced();

protected:
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;
    QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Runs a change of the text; see change_text in the source.
    void change_text(const std::function<void()>& change);
    // The text a paste or drop inserts for the clipboard's UTF-8 text.
    std::string inserted_text(const QByteArray& pasted) const;
    // Replaces the whole text with `text` (valid UTF-8, CR LF line ends), in a document
    // with style bytes or without.
    void replace_text(std::string_view text, bool with_styles);
    // The text as the editor holds it, without a copy; valid until the text changes.
    std::string_view held_text() const;
    // The text moves, as it is, to a document with style bytes.
    void move_to_long_lines();
    // Releases `document`, which no view shows, on the thread `releasing_`.
    void release_aside(void* document);
    // Shows a new empty document, with a style byte per character or without.
    void show_empty_document(bool with_styles);
    // Sets the view up for a document with the styles of long lines, or back.
    void show_long_lines(bool on);
    // Styles the lines from the first unstyled one to the one at `position`.
    void style_long_lines(int position);

    SpreadsheetPaste spreadsheet_paste_ = SpreadsheetPaste::as_is;
    void* first_document_ = nullptr;
    bool long_lines_ = false;
    std::thread releasing_;  // releases the document shown before
};

class RowListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void set_rows(RowList rows);
    void add_row(std::string_view row);
    const RowList& rows() const { return rows_; }
    // The row of the most bytes (0 when there is none): the one that needs the most room.
    std::size_t widest_row() const { return widest_; }

private:
    void note_width(std::size_t row);
    RowList rows_;
    std::size_t widest_ = 0;
};

// A list box: rows of text shown in a view of uniform rows, filled once per change.
class ListBox : public QListView {
    Q_OBJECT
public:
    ListBox(QWidget* parent, const QString& name, bool extended_selection = false);
    void clear_rows() { model_->set_rows({}); }
    void add_row(std::string_view row) { model_->add_row(row); }
    void set_rows(RowList rows) { model_->set_rows(std::move(rows)); }
    std::size_t row_count() const { return model_->rows().size(); }
    std::string row(std::size_t index) const { return std::string(model_->rows().row(index)); }
    const RowList& rows() const { return model_->rows(); }
    // Stops for the rows' tabs, pixels from the text's left edge (none: the style's own).
    void set_tab_stops(QList<qreal> stops);
    // How far right of the box's left edge the rows' text begins.
    int text_indent() const;

private:
    RowListModel* model_;
};

// The texts of the windows' tables are marked QT_TRANSLATE_NOOP("Windows", ...); the
// controls below show their captions and tool tips in the interface language, and a
// window shows its caption and messages through window_text. A text that is no source
// text (a number, a result) is shown as it is.
inline constexpr const char* window_text_context = "Windows";
QString window_text(std::string_view source);
inline std::string window_message(std::string_view source) { return utf8(window_text(source)); }

// Labels show their caption as plain text, never as markup.
QLabel* make_label(QWidget* parent, const QString& name, std::string_view caption);
QGroupBox* make_frame(QWidget* parent, const QString& name, std::string_view caption);
QPushButton* make_button(QWidget* parent, const QString& name, std::string_view caption);
QRadioButton* make_option(QWidget* parent, const QString& name, std::string_view caption, std::string_view tool_tip = "");

inline std::string caption_of(const QLabel* label) { return utf8(label->text()); }
// Sets a label's caption, and its tool tip too when the label scrolls sideways; shows
// the label's unit only beside a caption.
void set_caption(QLabel* label, std::string_view caption);
// A label (a unit such as "%") beside `label`, shown only while `label` has a caption.
void set_unit_label(QLabel* label, QLabel* unit);

// "option button value false": the option is no longer selected.
void clear_option(QRadioButton* option);

// The text a control shows, as the scenario checks read it; false for other widgets.
bool control_text(const QWidget* control, std::string& text);
// Replaces the whole text of a text box; false when the control is no text box.
bool set_control_text(QWidget* control, std::string_view text);
// Puts text on the clipboard and pastes it over the whole text of a text box, as
// select all and Ctrl+V do; false when the control is no text box.
bool paste_into_control(QWidget* control, std::string_view text);

}  // namespace grey
