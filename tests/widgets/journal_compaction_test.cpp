// A long session keeps short journals, and its project opens to the same windows, which go
// on as the originals do.
#include <deque>
#include <ostream>
#include <tuple>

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


// Every question gets the next of the answers queued for the operation, in order.
class QueuedDialogs : public Dialogs {
public:
    std::deque<std::string> answers;
    std::size_t unanswered = 0;  // questions asked when no answer was queued
    void show_message(const std::string&, const std::optional<std::string>&) override {}
    std::string ask_text(const std::string&, const std::string&) override { return next().value_or(""); }
    std::optional<std::string> ask_answer(const std::string&, const std::string&) override { return next(); }
    std::optional<std::size_t> choose_item(const std::string&, const std::vector<std::string>&) override { return 0; }
    std::optional<std::size_t> ask_buttons(const std::string&, const std::vector<std::string>&) override { return 1; }

private:
    std::optional<std::string> next() {
        if (answers.empty()) {
            ++unanswered;
            return std::nullopt;
        }
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// One operation of a session: the boxes typed, the button clicked and the answers it asks.
struct Operation {
    std::vector<std::pair<std::string, std::string>> typed;
    std::string button;
    std::vector<std::string> answers;
};

struct FamilySession {
    std::string window;
    std::vector<std::string> opening_answers;  // asked on coming to the window
    std::function<Operation(int)> operation;   // the i-th of the session
    Operation after;                           // one more, after the project was taken
    // The window is closed and shown again after this many operations (0: never), as a
    // window whose list grows with each operation is used.
    int reopened_every = 0;
};

std::string values(int i, int count, const char* separator) {
    std::string text;
    for (int k = 1; k <= count; ++k) text += (k > 1 ? separator : "") + std::to_string(10 + k * (3 + i % 7) + (i * k) % 5);
    return text;
}

std::string option(int i, int first, int count) { return "Option" + std::to_string(first + i % count); }

// The i-th generation operator; the mean of neighbours asks its weight and its direction.
Operation generation(int i, std::vector<std::pair<std::string, std::string>> typed) {
    const std::string button = option(i, 1, 5);
    std::vector<std::string> answers;
    if (button == "Option3") answers = {i % 2 ? "0.5" : "0.25", std::to_string(i % 2)};
    return Operation{std::move(typed), button, answers};
}

const std::vector<std::string> cluster_answers = {"3", "4,4,4,8", "1", "4,8,8,8", "3", "3,3,3,6", "1", "3,6,6,6", "0.5", "0.5"};

std::vector<FamilySession> family_sessions() {
    return {
        {"m_buffer", {"4"}, [](int i) { return generation(i, {{"Text1", values(i, 4, "\r\n")}}); }, {{}, "Option3", {"0.75", "1"}}},
        {"four_buffer", {}, [](int i) {
             std::vector<std::pair<std::string, std::string>> typed;
             for (int k = 1; k <= 4; ++k) typed.push_back({"Text" + std::to_string(k), std::to_string(10 + k * (1 + i % 5))});
             return generation(i, typed);
         }, {{}, "Option3", {"0.75", "1"}}},
        {"four_gm11", {}, [](int i) {
             Operation op{{}, i % 9 == 4 ? "Command2" : "Command1", {}};  // now and then emptied
             if (i % 9 != 4) {
                 for (int k = 1; k <= 4; ++k) op.typed.push_back({"Text" + std::to_string(k), std::to_string(10 + k * (2 + i % 5) + i % 3)});
             }
             return op;
         }, {{{"Text4", "40"}}, "Command1", {}}},
        {"four_relation", {}, [](int i) {
             Operation op{{}, option(i, 2, 3), {}};
             if (op.button == "Option4") op.answers = {i % 2 ? "0.5" : "0.3"};  // the synthetic degree's weight
             for (int k = 1; k <= 8; ++k) op.typed.push_back({"Text" + std::to_string(k), std::to_string(1 + k * (1 + (i + k) % 4))});
             return op;
         }, {{}, "Option4", {"0.7"}}, 10},
        {"mn_relation", {}, [](int i) {
             const int button = 1 + i % 4;
             std::vector<std::string> answers = {"2", "4"};
             if (button == 1 || button == 4) answers.push_back("0.5");
             return Operation{{{"Text1", values(i, 4, ",") + "\r\n" + values(i + 2, 4, ",") + "\r\n"}}, "Command" + std::to_string(button), answers};
         }, {{}, "Command4", {"2", "4", "0.6"}}},
        {"m_evaluate", {}, [](int i) {
             const std::string matrix = "地区,GDP,能耗,温度\r\nA," + values(i, 3, ",") + "\r\nB," + values(i + 1, 3, ",") + "\r\nC," + values(i + 3, 3, ",");
             return Operation{{{"Matrix", matrix}, {"Kinds", "+ 成本 =20"}}, i % 5 == 2 ? "ChartDegree" : "Run", {}};
         }, {{}, "ChartTopsis", {}}},
        {"m_compare", {}, [](int i) {
             if (i % 4 == 1) return Operation{{}, "Shift", {}};
             return Operation{{{"Series", values(i, 5, " ") + " 5 6"}}, "Run", {}};
         }, {{}, "Shift", {}}},
        {"dbcluster", {"2", "2", "2"}, [](int i) {
             return Operation{{{"Text1", std::to_string(3 + i % 3) + ",8\r\n7," + std::to_string(2 + i % 2)}}, "Command1", cluster_answers};
         }, {{{"Text1", "5,8\r\n7,2"}}, "Command1", cluster_answers}},
        {"dmbjc", {"1", "2", "2"}, [](int i) {
             return Operation{{{"Text1", values(i, 2, ",") + "\r\n" + values(i + 1, 2, ",")}}, "Command2", {"1", "2", "0.5", "0.5"}};
         }, {{}, "Command2", {"1", "2", "0.25", "0.75"}}},
        {"m_gm1n", {}, [](int i) {
             if (i % 3 == 2) return Operation{{{"Text5", std::to_string(1 + i % 4)}}, "Command3", {}};
             return Operation{{{"Text4", values(i, 5, " ") + "\r\n" + values(i + 3, 5, " ")}}, "Command1", {}};
         }, {{{"Text5", "2"}}, "Command3", {}}},
    };
}

void PrintTo(const FamilySession& session, std::ostream* out) { *out << session.window; }

class FamilyCompaction : public testing::TestWithParam<FamilySession> {};

void run(WindowInstance& window, QueuedDialogs& boxes, const Operation& op) {
    for (const auto& [control, text] : op.typed) type(window, control, text);
    boxes.answers.assign(op.answers.begin(), op.answers.end());
    click(window, op.button.c_str());
    EXPECT_TRUE(boxes.answers.empty()) << op.button << ": answers left";
}

void show(WindowInstance& window, QueuedDialogs& boxes, const FamilySession& session) {
    boxes.answers.assign(session.opening_answers.begin(), session.opening_answers.end());
    window.show_window();
    EXPECT_TRUE(boxes.answers.empty()) << "answers left on coming to the window";
}

TEST_P(FamilyCompaction, AHundredOperationsKeepTheProjectSmallAndRestoreExactly) {
    const FamilySession& session = GetParam();
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QueuedDialogs boxes;
    Project project;
    std::string before, after;
    {
        Program program(&boxes, false, [] {});
        WindowInstance& window = *program.catalog().find(QString::fromStdString(session.window));
        show(window, boxes, session);
        for (int i = 0; i < 100; ++i) {
            if (session.reopened_every > 0 && i > 0 && i % session.reopened_every == 0) {
                window.form()->close();
                show(window, boxes, session);
            }
            run(window, boxes, session.operation(i));
        }
        project = program.project().capture();
        before = window.shown_state();
        run(window, boxes, session.after);
        after = window.shown_state();
        EXPECT_NE(after, before) << "the operation after shows nothing new";
    }
    EXPECT_EQ(boxes.unanswered, 0u);
    ASSERT_EQ(project.windows.size(), 1u);
    EXPECT_LT(project.windows[0].journal.size(), 2 * JournalCompactor::first_try + static_cast<std::size_t>(session.reopened_every));
    EXPECT_LT(project_json(project).size(), 16000u);

    Program restored(&boxes, false, [] {});
    std::vector<std::string> skipped;
    restored.project().restore(project, skipped);
    EXPECT_TRUE(skipped.empty());
    WindowInstance& window = *restored.catalog().find(QString::fromStdString(session.window));
    EXPECT_EQ(window.shown_state(), before);
    run(window, boxes, session.after);
    EXPECT_EQ(window.shown_state(), after);
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, FamilyCompaction, testing::ValuesIn(family_sessions()),
                         [](const testing::TestParamInfo<FamilySession>& info) { return info.param.window; });


// Counts answered on coming to a window show nowhere on its form until a later operation
// reads them: a twin that shows the same but holds other counts is told apart.
TEST(JournalCompaction, CountsShownNowhereStillTellTwinsApart) {
    struct Case {
        const char* window;
        std::vector<std::string> counts, other_counts;
    };
    const Case cases[] = {
        {"m_buffer", {"4"}, {"5"}},
        {"dbcluster", {"2", "2", "2"}, {"2", "2", "3"}},
        {"dmbjc", {"1", "2", "2"}, {"1", "3", "2"}},
    };
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    for (const Case& c : cases) {
        QueuedDialogs boxes;
        Program first(&boxes, false, [] {}), second(&boxes, false, [] {}), third(&boxes, false, [] {});
        WindowInstance* windows[3];
        for (auto [program, counts, k] : {std::tuple{&first, &c.counts, 0}, {&second, &c.other_counts, 1}, {&third, &c.counts, 2}}) {
            windows[k] = program->catalog().find(QString::fromLatin1(c.window));
            boxes.answers.assign(counts->begin(), counts->end());
            windows[k]->show_window();
            EXPECT_TRUE(boxes.answers.empty()) << c.window;
        }
        EXPECT_EQ(windows[0]->shown_state(), windows[1]->shown_state()) << c.window;
        EXPECT_FALSE(windows[0]->same_kept_state(*windows[1])) << c.window;
        EXPECT_FALSE(windows[1]->same_kept_state(*windows[0])) << c.window;
        EXPECT_TRUE(windows[0]->same_kept_state(*windows[2])) << c.window;
    }
}
}  // namespace
}  // namespace grey
