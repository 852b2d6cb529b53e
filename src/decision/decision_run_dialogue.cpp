#include "decision/decision_run_dialogue.h"

#include <new>

#include "decision/decision_texts.h"
#include "shell/number_text.h"
#include "shell/translated.h"
#include "shell/val_number.h"

namespace grey {
namespace {

namespace text {
constexpr const char* events_question = QT_TRANSLATE_NOOP("Decision", "请输入事件个数：");
constexpr const char* countermeasures_question = QT_TRANSLATE_NOOP("Decision", "请输入对策个数：");
constexpr const char* objectives_question = QT_TRANSLATE_NOOP("Decision", "请输入目标个数：");
constexpr const char* notice_start = QT_TRANSLATE_NOOP("Decision", "在文本框中输入");
constexpr const char* notice_end = QT_TRANSLATE_NOOP("Decision", "个目标的效果样本值，行代表事件，列代表对策！数据之间用“,”连接，每行代表一个事件！");
constexpr const char* kind_question_start = QT_TRANSLATE_NOOP("Decision", "请输入对第");
constexpr const char* kind_question_end = QT_TRANSLATE_NOOP("Decision", "个目标的要求，上限测度输入1，下限测度输入2，适中效果测度输入3：");
constexpr const char* moderate_question_start = QT_TRANSLATE_NOOP("DecisionModerate", "请输入第");
constexpr const char* moderate_question_end = QT_TRANSLATE_NOOP("DecisionModerate", "个目标的适中值：");
constexpr const char* weight_question_start = QT_TRANSLATE_NOOP("DecisionWeight", "请输入第");
constexpr const char* weight_question_end = QT_TRANSLATE_NOOP("DecisionWeight", "个目标的权重：");
constexpr const char* zero_sample = QT_TRANSLATE_NOOP("Decision", "除数为零！，请重新考虑效果测度！");
constexpr const char* zero_moderate_divisor = QT_TRANSLATE_NOOP("Decision", "除数为零！,请重新考虑效果测度！");
constexpr const char* wrong_weights = QT_TRANSLATE_NOOP("Decision", "权重输入有误！");
constexpr const char* measure_out_of_range = QT_TRANSLATE_NOOP("Decision", "效果测度超出数值范围，请重新考虑效果样本值！");
constexpr const char* synthetic_out_of_range = QT_TRANSLATE_NOOP("Decision", "综合效果测度超出数值范围，请重新考虑权重！");
constexpr const char* too_many_samples = QT_TRANSLATE_NOOP("Decision", "效果样本值太多（事件个数×对策个数×目标个数最多1000000个），请重新输入！");
}  // namespace text

// The pieces of a numbered question are translated in the question's own context.
std::string numbered(const char* context, const char* start, std::size_t k, const char* end) {
    return translated(context, start) + signed_number_text(static_cast<double>(k)) + translated(context, end);
}

double ask_number(Dialogs& dialogs, const std::string& prompt) { return val_number(dialogs.ask_text(prompt)); }

enum class MeasuresEnd { computed, ended };

// Step 5: each objective's kind is asked and its measures computed before the next.
MeasuresEnd ask_and_compute_measures(DecisionTables& tables, Dialogs& dialogs) {
    for (std::size_t k = 1; k <= tables.sizes.s; ++k) {
        const double kind = ask_number(dialogs, numbered("Decision", text::kind_question_start, k, text::kind_question_end));
        if (kind == 0) return MeasuresEnd::ended;
        MeasureOutcome outcome = MeasureOutcome::computed;
        if (kind == 1) {
            outcome = upper_limit_measures(tables, k);
        } else if (kind == 2) {
            outcome = lower_limit_measures(tables, k);
        } else if (kind == 3) {
            const double u0 = ask_number(dialogs, numbered("DecisionModerate", text::moderate_question_start, k, text::moderate_question_end));
            outcome = moderate_measures(tables, k, u0);
        }
        if (outcome == MeasureOutcome::zero_sample) {
            dialogs.show_message(translated("Decision", text::zero_sample));
            return MeasuresEnd::ended;
        }
        if (outcome == MeasureOutcome::zero_moderate_divisor) {
            dialogs.show_message(translated("Decision", text::zero_moderate_divisor));
            return MeasuresEnd::ended;
        }
        if (outcome == MeasureOutcome::out_of_range) {
            dialogs.show_message(translated("Decision", text::measure_out_of_range));
            return MeasuresEnd::ended;
        }
    }
    return MeasuresEnd::computed;
}

bool decide(DecisionState& state, std::string_view sample_text, Dialogs& dialogs, const DecisionWriters& writers) {
    const DecisionCounts& counts = state.counts;
    DecisionTables& tables = state.tables;
    if (counts.events * counts.countermeasures == 0) return false;
    if (const CountProblem problem = decision_count_problem(counts); problem != CountProblem::none) {
        dialogs.show_message(problem == CountProblem::too_large ? translated("Decision", text::too_many_samples) : count_problem_message(problem));
        return false;
    }
    create_sample_tables(tables, decision_sizes(counts));
    read_effect_samples(sample_text, tables);
    find_sample_extremes(tables);
    if (ask_and_compute_measures(tables, dialogs) == MeasuresEnd::ended) return false;
    writers.consistent(consistent_measure_text(tables));

    const std::size_t s = tables.sizes.s;
    tables.objective_weights = empty_series(s);
    for (std::size_t k = 1; k <= s; ++k) {
        tables.objective_weights[k] = ask_number(dialogs, numbered("DecisionWeight", text::weight_question_start, k, text::weight_question_end));
    }
    if (!weights_sum_to_one(tables.objective_weights, s)) {
        dialogs.show_message(translated("Decision", text::wrong_weights));
        return false;
    }

    if (!compute_synthetic_measures(tables)) {
        dialogs.show_message(translated("Decision", text::synthetic_out_of_range));
        return false;
    }
    writers.synthetic(synthetic_measure_text(tables));
    find_optimal_situations(tables);
    writers.optimal(optimal_situation_text(tables));
    return true;
}

}  // namespace

void decision_count_dialogue(DecisionCounts& counts, Dialogs& dialogs) {
    counts.events = ask_number(dialogs, translated("Decision", text::events_question));
    if (counts.events == 0) return;
    counts.countermeasures = ask_number(dialogs, translated("Decision", text::countermeasures_question));
    if (counts.countermeasures == 0) return;
    counts.objectives = ask_number(dialogs, translated("Decision", text::objectives_question));
    if (counts.objectives != 0) {
        dialogs.show_message(translated("Decision", text::notice_start) + signed_number_text(counts.objectives) + translated("Decision", text::notice_end));
    }
}

bool situation_decision(DecisionState& state, std::string_view sample_text, Dialogs& dialogs,
                        const DecisionWriters& writers) {
    try {
        return decide(state, sample_text, dialogs, writers);
    } catch (const std::bad_alloc&) {
        state.tables = DecisionTables{};
        dialogs.show_message(translated("Decision", text::too_many_samples));
        return false;
    }
}

}  // namespace grey
