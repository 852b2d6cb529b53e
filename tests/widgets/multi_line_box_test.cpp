// The multi-line box as a user and a window meet it: the CR LF text at its edge, pastes
// (with their transformation), undo, the Tab key, the context menu, read-only boxes and
// large texts.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "core/memory_budget.h"
#include "shell/controls.h"

namespace grey {
namespace {

struct EdgeCase {
    const char* what;
    std::string written;
    std::string read;
};

// A window writes the text, then reads it back.
TEST(MultiLineBoxEdge, ReadsBackTheTextWithCrLfLineEnds) {
    const EdgeCase cases[] = {
        {"empty", "", ""},
        {"CR LF stays", "1\r\n2\r\n", "1\r\n2\r\n"},
        {"a lone CR is a line end", "1\r2", "1\r\n2"},
        {"a lone LF is a line end", "1\n2", "1\r\n2"},
        {"LF then CR are two line ends", "1\n\r2", "1\r\n\r\n2"},
        {"CR before CR LF", "\r\r\n", "\r\n\r\n"},
        {"Unicode line and paragraph separators", "a\u2028b\u2029c", "a\r\nb\r\nc"},
        {"a no-break space reads as a space", "1\u00A02", "1 2"},
        {"a leading byte order mark is dropped", "\xEF\xBB\xBF" "1", "1"},
        {"an invalid byte reads as U+FFFD", "1\xFF" "2", "1\uFFFD2"},
        {"a NUL stays", std::string("1\0" "2", 3), std::string("1\0" "2", 3)},
        {"Chinese and full-width digits", "中文，１\t2", "中文，１\t2"},
    };
    MultiLineBox box(nullptr, "Box");
    for (const EdgeCase& c : cases) {
        box.set_box_text(c.written);
        EXPECT_EQ(box.box_text(), c.read) << c.what;
        std::string shown;
        ASSERT_TRUE(control_text(&box, shown));
        EXPECT_EQ(shown, c.read) << c.what;
    }
}

class MultiLineBoxTest : public ::testing::Test {
protected:
    MultiLineBoxTest() {
        auto* layout = new QVBoxLayout(&form);
        box = new MultiLineBox(&form, "Box");
        after = new QLineEdit(&form);
        layout->addWidget(box);
        layout->addWidget(after);
        form.resize(400, 300);
        form.show();
        QApplication::processEvents();
        box->setFocus();
    }
    void paste(const QString& clipboard) {
        QApplication::clipboard()->setText(clipboard);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    QWidget form;
    MultiLineBox* box;
    QLineEdit* after;
};

TEST_F(MultiLineBoxTest, TypingEnterAndPasteInTheMiddleGiveCrLfLines) {
    box->set_box_text("1\r\n4");
    QTest::keyClick(box, Qt::Key_End);  // end of the first line
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "2");
    paste("\n3");
    EXPECT_EQ(box->box_text(), "1\r\n2\r\n3\r\n4");
}

TEST_F(MultiLineBoxTest, SelectAllAndCopyGiveTheDesktopLineFeeds) {
    box->set_box_text("1\r\n2\r\n中文");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("1\n2\n中文"));
}

TEST_F(MultiLineBoxTest, ASpreadsheetPasteBecomesTheBoxsRowsAndAnyOtherPasteGoesInAsItIs) {
    box->set_spreadsheet_paste(MultiLineBox::SpreadsheetPaste::matrix);
    paste("1\t2\n3\t4");
    EXPECT_EQ(box->box_text(), "1,2\r\n3,4");
    paste("\n5");  // no tab: as it is, with the box's line ends
    EXPECT_EQ(box->box_text(), "1,2\r\n3,4\r\n5");
    box->set_box_text("");
    box->set_spreadsheet_paste(MultiLineBox::SpreadsheetPaste::series);
    paste("1\t2\n3\t4");
    EXPECT_EQ(box->box_text(), "1\r\n2\r\n3\r\n4");
    box->set_box_text("");
    box->set_spreadsheet_paste(MultiLineBox::SpreadsheetPaste::as_is);
    paste("1\t2");
    EXPECT_EQ(box->box_text(), "1\t2");
}

// The editor ends the program when it cannot allocate: a text beyond the memory never
// reaches it, whether a window sets it or the user pastes it, and the box keeps its text.
TEST_F(MultiLineBoxTest, ATextBeyondTheMemoryIsRefusedAndTheBoxKeepsItsText) {
    box->set_box_text("1\r\n2");
    const std::string large(4000, '7');
    set_memory_budget_for_tests(1000);
    EXPECT_THROW(box->set_box_text(large), std::bad_alloc);
    EXPECT_EQ(box->box_text(), "1\r\n2");
    paste(QString::fromStdString(large));
    EXPECT_EQ(box->box_text(), "1\r\n2");
    box->set_box_text("3");  // what fits still goes in
    EXPECT_EQ(box->box_text(), "3");
    set_memory_budget_for_tests(std::nullopt);
    box->set_box_text(large);
    EXPECT_EQ(box->box_text(), large);
}

TEST_F(MultiLineBoxTest, UndoAndRedoStepThroughTheUsersEditsNotTheWindowsTexts) {
    box->set_box_text("written");
    QTest::keyClick(box, Qt::Key_End);
    paste("\npasted");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->box_text(), "written");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);  // a written text is not undone
    EXPECT_EQ(box->box_text(), "written");
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(box->box_text(), "written\r\npasted");
}

TEST_F(MultiLineBoxTest, TabMovesTheFocusAndCtrlTabTypesATab) {
    QTest::keyClicks(box, "1");
    QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClicks(box, "2");
    EXPECT_EQ(box->box_text(), "1\t2");
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    EXPECT_EQ(box->box_text(), "1\t2");
    QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), box);
}

TEST_F(MultiLineBoxTest, AReadOnlyBoxTakesTheWindowsTextButNoEdit) {
    box->setReadOnly(true);
    box->set_box_text("result\r\n");
    QTest::keyClicks(box, "x");
    QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
    paste("y");
    EXPECT_EQ(box->box_text(), "result\r\n");
    EXPECT_TRUE(set_control_text(box, "other"));
    EXPECT_EQ(box->box_text(), "other");
}

// The editor's own interface counts characters from the start at every repaint: a box
// has a plain one while no assistive technology listens, dropped as soon as one starts
// (the next query then makes the editor's own, as Qt reports the technology active).
TEST_F(MultiLineBoxTest, APlainAccessibleServesUntilAssistiveTechnologyStarts) {
    ASSERT_FALSE(QAccessible::isActive());
    QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->role(), QAccessible::EditableText);
    EXPECT_EQ(plain->textInterface(), nullptr);
    const QAccessible::Id before = QAccessible::uniqueId(plain);
    QAccessible::setActive(true);  // tells the observers only; isActive stays the platform's
    EXPECT_NE(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(box)), before);
    QAccessible::setActive(false);
}

// The menu's actions by their texts without the shortcut, and whether each is enabled.
std::vector<std::pair<std::string, bool>> menu_actions(QMenu* menu) {
    std::vector<std::pair<std::string, bool>> actions;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) actions.emplace_back(utf8(action->text().section('\t', 0, 0)), action->isEnabled());
    }
    return actions;
}
QAction* menu_action(QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(caption)) return action;
    }
    return nullptr;
}

TEST_F(MultiLineBoxTest, TheContextMenuHasTheStandardActionsInTheInterfaceLanguage) {
    using Actions = std::vector<std::pair<std::string, bool>>;
    QApplication::clipboard()->setText("1\t2");
    box->set_spreadsheet_paste(MultiLineBox::SpreadsheetPaste::matrix);
    std::unique_ptr<QMenu> menu(box->make_context_menu());
    EXPECT_EQ(menu_actions(menu.get()), (Actions{{"撤消(&U)", false}, {"重做(&R)", false}, {"剪切(&T)", false}, {"复制(&C)", false},
                                                  {"粘贴(&P)", true}, {"删除", false}, {"全选", false}}));
    EXPECT_TRUE(menu_action(menu.get(), "撤消(&U)")->text().endsWith("\tCtrl+Z"));
    menu_action(menu.get(), "粘贴(&P)")->trigger();  // the paste of the box, with its transformation
    EXPECT_EQ(box->box_text(), "1,2");
    menu.reset(box->make_context_menu());
    menu_action(menu.get(), "全选")->trigger();
    menu.reset(box->make_context_menu());
    EXPECT_EQ(menu_actions(menu.get()), (Actions{{"撤消(&U)", true}, {"重做(&R)", false}, {"剪切(&T)", true}, {"复制(&C)", true},
                                                  {"粘贴(&P)", true}, {"删除", true}, {"全选", true}}));
    menu_action(menu.get(), "删除")->trigger();
    EXPECT_EQ(box->box_text(), "");
    menu.reset(box->make_context_menu());
    menu_action(menu.get(), "撤消(&U)")->trigger();
    EXPECT_EQ(box->box_text(), "1,2");
    box->setReadOnly(true);  // results: copy and select all alone
    box->selectAll();
    menu.reset(box->make_context_menu());
    EXPECT_EQ(menu_actions(menu.get()), (Actions{{"复制(&C)", true}, {"全选", true}}));
}

TEST_F(MultiLineBoxTest, AMillionLinesPasteTypeIntoAndReadBack) {
    std::string lines;
    for (int i = 0; i < 1'000'000; ++i) lines += std::to_string(i % 1000) + "\n";
    paste(QString::fromStdString(lines));
    EXPECT_EQ(box->lines(), 1'000'001);
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(box, "7");
    const std::string text = box->box_text();
    EXPECT_EQ(text.size(), lines.size() + 1'000'000 + 1);  // each LF became CR LF, and the typed 7
    EXPECT_EQ(text.substr(0, 6), "70\r\n1\r");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->box_text(), "");
}

}  // namespace
}  // namespace grey
