#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decision/decision_run_dialogue.h"
#include "support/scripted_dialogs.h"

namespace grey {
namespace {

ExpectedBox message(std::string text) { return {ExpectedBox::Kind::message, std::move(text), {}, {}, ExpectedBox::Answer::ok, ""}; }
ExpectedBox ask(std::string prompt, std::string answer) {
    return {ExpectedBox::Kind::ask, std::move(prompt), {}, "", ExpectedBox::Answer::text, std::move(answer)};
}
ExpectedBox cancel(std::string prompt) { return {ExpectedBox::Kind::ask, std::move(prompt), {}, "", ExpectedBox::Answer::cancel, ""}; }

std::string kind_question(int k) {
    return "请输入对第 " + std::to_string(k) + "个目标的要求，上限测度输入1，下限测度输入2，适中效果测度输入3：";
}
std::string moderate_question(int k) { return "请输入第 " + std::to_string(k) + "个目标的适中值："; }
std::string weight_question(int k) { return "请输入第 " + std::to_string(k) + "个目标的权重："; }

const std::string zero_sample = "除数为零！，请重新考虑效果测度！";
const std::string zero_moderate_divisor = "除数为零！,请重新考虑效果测度！";
const std::string wrong_weights = "权重输入有误！";
const std::string measure_out_of_range = "效果测度超出数值范围，请重新考虑效果样本值！";

// The three result boxes as the window holds them.
struct Boxes {
    std::string consistent = "old consistent", synthetic = "old synthetic", optimal = "old optimal";
};

struct DecisionCase {
    DecisionCounts counts;
    std::string samples;
    std::vector<ExpectedBox> script;
};

Boxes run(const DecisionCase& r, DecisionState& state) {
    ScriptedDialogs dialogs;
    for (const ExpectedBox& box : r.script) dialogs.expect(box);
    Boxes boxes;
    state.counts = r.counts;
    situation_decision(state, r.samples, dialogs,
                       {[&](const std::string& t) { boxes.consistent = t; }, [&](const std::string& t) { boxes.synthetic = t; },
                        [&](const std::string& t) { boxes.optimal = t; }});
    EXPECT_EQ(dialogs.failure(), "");
    EXPECT_TRUE(dialogs.pending().empty());
    return boxes;
}

Boxes run(const DecisionCase& r) {
    DecisionState state;
    return run(r, state);
}

const std::string example_consistent =
    "请输入第 1个目标的一致效果测度矩阵：\r\n .5 1\r\n请输入第 2个目标的一致效果测度矩阵：\r\n .5 1\r\n";

TEST(DecisionRun, WorkedExampleWritesAllThreeTexts) {
    const Boxes boxes = run({{1, 2, 2},
                             "10,20\r\n4,2",
                             {ask(kind_question(1), "1"), ask(kind_question(2), "2"), ask(weight_question(1), "0.5"),
                              ask(weight_question(2), "0.5")}});
    EXPECT_EQ(boxes.consistent, example_consistent);
    EXPECT_EQ(boxes.synthetic, " .5 1\r\n");
    EXPECT_EQ(boxes.optimal, "第 1个事件的最优局势是：第 2个对策,其值为 1\r\n");
}

TEST(DecisionRun, ModerateValueIsAskedBetweenKindAndMeasures) {
    // The second objective's kind comes only after the first one's moderate value.
    const Boxes boxes = run({{1, 3, 2},
                             "3,5,8\r\n1,1,1",
                             {ask(kind_question(1), "3"), ask(moderate_question(1), "5"), ask(kind_question(2), "1"),
                              ask(weight_question(1), "1"), ask(weight_question(2), "0")}});
    EXPECT_EQ(boxes.consistent,
              "请输入第 1个目标的一致效果测度矩阵：\r\n .714286 1 .625\r\n请输入第 2个目标的一致效果测度矩阵：\r\n 1 1 1\r\n");
    EXPECT_EQ(boxes.synthetic, " .714286 1 .625\r\n");
    EXPECT_EQ(boxes.optimal, "第 1个事件的最优局势是：第 2个对策,其值为 1\r\n");
}

TEST(DecisionRun, OtherKindsContributeZero) {
    // Kind 4 (and any kind but 0..3) computes nothing; the weights must still sum to 1.
    const Boxes boxes = run({{2, 2, 2},
                             "1,2\r\n2,1\r\n7,7\r\n7,7",
                             {ask(kind_question(1), "1"), ask(kind_question(2), "4"), ask(weight_question(1), "0.5"),
                              ask(weight_question(2), "0.5")}});
    EXPECT_EQ(boxes.consistent,
              "请输入第 1个目标的一致效果测度矩阵：\r\n .5 1\r\n 1 .5\r\n请输入第 2个目标的一致效果测度矩阵：\r\n 0 0\r\n 0 0\r\n");
    EXPECT_EQ(boxes.synthetic, " .25 .5\r\n .5 .25\r\n");
    EXPECT_EQ(boxes.optimal, "第 1个事件的最优局势是：第 2个对策,其值为 .5\r\n第 2个事件的最优局势是：第 1个对策,其值为 .5\r\n");

    const Boxes refused = run({{1, 1, 2},
                               "1\r\n1",
                               {ask(kind_question(1), "1"), ask(kind_question(2), "-2.5"), ask(weight_question(1), "1"),
                                ask(weight_question(2), "0.5"), message(wrong_weights)}});
    EXPECT_EQ(refused.synthetic, "old synthetic");
}

TEST(DecisionRun, EarlyEndsLeaveTheTextsAsTheyWere) {
    struct Case {
        const char* name;
        DecisionCase run;
    };
    const Case cases[] = {
        {"kind 0", {{1, 2, 2}, "10,20\r\n4,2", {ask(kind_question(1), "1"), ask(kind_question(2), "0")}}},
        {"kind cancelled", {{1, 2, 1}, "10,20", {cancel(kind_question(1))}}},
        {"kind not a number", {{1, 2, 1}, "10,20", {ask(kind_question(1), "upper")}}},
        {"lower limit over a zero sample",
         {{1, 2, 2}, "10,20\r\n4,0", {ask(kind_question(1), "1"), ask(kind_question(2), "2"), message(zero_sample)}}},
        {"moderate divisor zero",
         {{1, 2, 1}, "0,3", {ask(kind_question(1), "3"), ask(moderate_question(1), "-1"), message(zero_moderate_divisor)}}},
        {"moderate value cancelled over a zero sample",
         {{1, 1, 1}, "0", {ask(kind_question(1), "3"), cancel(moderate_question(1)), message(zero_moderate_divisor)}}},
        {"upper limit with greatest sample 0", {{1, 2, 1}, "0,-5", {ask(kind_question(1), "1"), message(zero_sample)}}},
        {"lower-limit measure beyond a double",
         {{1, 2, 1}, "-1e300,1e-10", {ask(kind_question(1), "2"), message(measure_out_of_range)}}},
        {"upper-limit measure beyond a double",
         {{1, 2, 1}, "1e-300,-1e300", {ask(kind_question(1), "1"), message(measure_out_of_range)}}},
        {"no events", {{0, 2, 1}, "1,2", {}}},
        {"no countermeasures", {{2, 0, 1}, "1,2", {}}},
        {"negative count", {{-1, 2, 1}, "1,2", {message("个数不能是负数，请重新输入！")}}},
        {"negative objectives", {{1, 2, -3}, "1,2", {message("个数不能是负数，请重新输入！")}}},
        {"fractional count", {{1.5, 2, 1}, "1,2", {message("个数必须是整数，请重新输入！")}}},
        {"too many samples",
         {{1000, 1000, 2}, "1,2", {message("效果样本值太多（事件个数×对策个数×目标个数最多1000000个），请重新输入！")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Boxes boxes = run(c.run);
        EXPECT_EQ(boxes.consistent, "old consistent");
        EXPECT_EQ(boxes.synthetic, "old synthetic");
        EXPECT_EQ(boxes.optimal, "old optimal");
    }
}

TEST(DecisionRun, WeightsAreCheckedByTheirRunningSum) {
    const DecisionCase accepted = {{1, 1, 3},
                          "1\r\n1\r\n1",
                          {ask(kind_question(1), "1"), ask(kind_question(2), "1"), ask(kind_question(3), "1"),
                           ask(weight_question(1), "0.1"), ask(weight_question(2), "0.2"), ask(weight_question(3), "0.7")}};
    EXPECT_EQ(run(accepted).optimal, "第 1个事件的最优局势是：第 1个对策,其值为 1\r\n");

    DecisionCase refused = accepted;
    refused.script = {ask(kind_question(1), "1"), ask(kind_question(2), "1"), ask(kind_question(3), "1"),
                      ask(weight_question(1), "0.7"), ask(weight_question(2), "0.2"), ask(weight_question(3), "0.1"),
                      message(wrong_weights)};
    const Boxes boxes = run(refused);
    // The consistent text is new; the other two stay from before.
    EXPECT_EQ(boxes.consistent,
              "请输入第 1个目标的一致效果测度矩阵：\r\n 1\r\n请输入第 2个目标的一致效果测度矩阵：\r\n 1\r\n"
              "请输入第 3个目标的一致效果测度矩阵：\r\n 1\r\n");
    EXPECT_EQ(boxes.synthetic, "old synthetic");
    EXPECT_EQ(boxes.optimal, "old optimal");
}

TEST(DecisionRun, SyntheticMeasuresBeyondADoubleAreRefused) {
    // 1e308 - 1e308 + 1 runs to exactly 1, but 1e308 * 1 + (-1e308) * (-1) overflows.
    const Boxes boxes = run({{1, 2, 3},
                             "1,1\r\n-1,1\r\n1,1",
                             {ask(kind_question(1), "1"), ask(kind_question(2), "1"), ask(kind_question(3), "1"),
                              ask(weight_question(1), "1e308"), ask(weight_question(2), "-1e308"), ask(weight_question(3), "1"),
                              message("综合效果测度超出数值范围，请重新考虑权重！")}});
    EXPECT_EQ(boxes.consistent,
              "请输入第 1个目标的一致效果测度矩阵：\r\n 1 1\r\n请输入第 2个目标的一致效果测度矩阵：\r\n-1 1\r\n"
              "请输入第 3个目标的一致效果测度矩阵：\r\n 1 1\r\n");
    EXPECT_EQ(boxes.synthetic, "old synthetic");
    EXPECT_EQ(boxes.optimal, "old optimal");
}

TEST(DecisionRun, NoObjectivesEmptiesTheConsistentTextAndRefusesTheWeights) {
    const Boxes boxes = run({{1, 2, 0}, "10,20", {message(wrong_weights)}});
    EXPECT_EQ(boxes.consistent, "");
    EXPECT_EQ(boxes.synthetic, "old synthetic");
}

TEST(DecisionRun, EveryRunReadsAndAsksAgain) {
    DecisionState state;
    const std::vector<ExpectedBox> script = {ask(kind_question(1), "1"), ask(weight_question(1), "1")};
    run({{1, 2, 1}, "1,2", script}, state);
    const Boxes second = run({{1, 2, 1}, "4,2", script}, state);
    EXPECT_EQ(second.consistent, "请输入第 1个目标的一致效果测度矩阵：\r\n 1 .5\r\n");
    EXPECT_EQ(second.synthetic, " 1 .5\r\n");
    EXPECT_EQ(second.optimal, "第 1个事件的最优局势是：第 1个对策,其值为 1\r\n");
}

TEST(DecisionCountDialogue, AsksUntilAZeroAndTellsHowToType) {
    const std::string events = "请输入事件个数：", countermeasures = "请输入对策个数：", objectives = "请输入目标个数：";
    struct Case {
        const char* name;
        std::vector<ExpectedBox> script;
        DecisionCounts after;
    };
    const DecisionCounts before = {7, 8, 9};
    const Case cases[] = {
        {"all three",
         {ask(events, "2"), ask(countermeasures, "3"), ask(objectives, "2"),
          message("在文本框中输入 2个目标的效果样本值，行代表事件，列代表对策！数据之间用“,”连接，每行代表一个事件！")},
         {2, 3, 2}},
        {"no events", {cancel(events)}, {0, 8, 9}},
        {"no countermeasures", {ask(events, "2"), ask(countermeasures, "")}, {2, 0, 9}},
        {"no objectives, no notice", {ask(events, "2"), ask(countermeasures, "3"), ask(objectives, "0")}, {2, 3, 0}},
        {"negative counts are kept",
         {ask(events, "-1"), ask(countermeasures, "2.5"), ask(objectives, "-2"),
          message("在文本框中输入-2个目标的效果样本值，行代表事件，列代表对策！数据之间用“,”连接，每行代表一个事件！")},
         {-1, 2.5, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs;
        for (const ExpectedBox& box : c.script) dialogs.expect(box);
        DecisionCounts counts = before;
        decision_count_dialogue(counts, dialogs);
        EXPECT_EQ(dialogs.failure(), "");
        EXPECT_TRUE(dialogs.pending().empty());
        EXPECT_EQ(counts.events, c.after.events);
        EXPECT_EQ(counts.countermeasures, c.after.countermeasures);
        EXPECT_EQ(counts.objectives, c.after.objectives);
    }
}

}  // namespace
}  // namespace grey
