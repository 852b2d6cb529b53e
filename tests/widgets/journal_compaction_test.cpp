// A long session keeps short journals, and its project opens to the same windows, which go
// on as the originals do.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QSettings>
#include <QTemporaryDir>

#include "io/project_file.h"
#include "shell/controls.h"
#include "shell/input_controls.h"
#include "shell/journal_compactor.h"
#include "shell/program.h"

namespace grey {
namespace {

// Every question gets `answer`; messages are read and let go.
class AnsweringDialogs : public Dialogs {
public:
    std::string answer = "5";
    void show_message(const std::string&, const std::optional<std::string>&) override {}
    std::string ask_text(const std::string&, const std::string&) override { return answer; }
    std::optional<std::string> ask_answer(const std::string&, const std::string&) override { return answer; }
    std::optional<std::size_t> choose_item(const std::string&, const std::vector<std::string>&) override { return 0; }
    std::optional<std::size_t> ask_buttons(const std::string&, const std::vector<std::string>&) override { return 1; }
};

void type(WindowInstance& window, const std::string& control, const std::string& text) {
    ControlStates states;
    states.texts[control] = text;
    std::vector<std::string> unknown;
    set_inputs(window.form(), states, unknown);
    ASSERT_TRUE(unknown.empty()) << control;
}

void click(WindowInstance& window, const char* button) {
    auto* control = window.form()->findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_NE(control, nullptr) << button;
    control->click();
}

std::string series(int i, const char* separator) {
    std::string text;
    for (int k = 1; k <= 5; ++k) text += std::to_string(10 + k * (3 + i % 7) + (i * k) % 5) + separator;
    return text;
}

struct Shown {
    std::map<std::string, std::string> before, after;  // by window: before and after one more forecast
};

TEST(JournalCompaction, HundredsOfComputesKeepTheProjectSmallAndRestoreExactly) {
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    AnsweringDialogs boxes;
    Shown shown;
    Project project;
    std::size_t whole_journal = 0;
    {
        Program program(&boxes, false, [] {});
        WindowInstance& gm11 = *program.catalog().find("m_gm11");  // a count asked on coming to it
        WindowInstance& gm21 = *program.catalog().find("m_gm21");  // a window of our models
        gm11.show_window();
        gm21.show_window();
        for (int i = 0; i < 100; ++i) {
            boxes.answer = "2";
            type(gm11, "Text4", series(i, "\r\n"));
            click(gm11, "Command1");
            if (i % 3 == 0) click(gm11, "Command3");  // forecasts, two steps
            if (i % 40 == 7) click(gm11, "Command2");  // a metabolism continues the model
            type(gm21, "Text4", series(i + 1, " ") + "41");
            click(gm21, "Command1");
            if (i % 4 == 0) {
                type(gm21, "Text5", std::to_string(1 + i % 3));
                click(gm21, "Command3");
            }
            whole_journal += i % 3 == 0 ? 2 : 1;
        }
        type(gm11, "Text4", "1\r\n2\r\n3\r\n");  // typed after the last operation
        project = program.project().capture();
        for (WindowInstance* window : {&gm11, &gm21}) shown.before[utf8(window->name())] = window->shown_state();
        boxes.answer = "3";
        click(gm11, "Command3");
        click(gm21, "Command3");
        for (WindowInstance* window : {&gm11, &gm21}) shown.after[utf8(window->name())] = window->shown_state();
    }
    const std::string json = project_json(project);
    EXPECT_LT(json.size(), 8000u) << json;
    for (const WindowRecord& record : project.windows) {
        EXPECT_LT(record.journal.size(), 2 * JournalCompactor::first_try) << record.name;
    }
    EXPECT_GT(whole_journal, 2 * JournalCompactor::first_try);

    Program restored(&boxes, false, [] {});
    std::vector<std::string> skipped;
    restored.project().restore(project, skipped);
    EXPECT_TRUE(skipped.empty());
    for (const auto& [name, text] : shown.before) {
        EXPECT_EQ(restored.catalog().find(QString::fromStdString(name))->shown_state(), text) << name;
    }
    boxes.answer = "3";
    click(*restored.catalog().find("m_gm11"), "Command3");
    click(*restored.catalog().find("m_gm21"), "Command3");
    for (const auto& [name, text] : shown.after) {
        EXPECT_EQ(restored.catalog().find(QString::fromStdString(name))->shown_state(), text) << name;
    }
}

}  // namespace
}  // namespace grey
