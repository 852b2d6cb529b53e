#include <charconv>
#include <cmath>
#include <string>

#include "baseline.h"
#include "decision/decision_run_dialogue.h"

namespace grey::bench {
namespace {

// n x m x s effect samples typed as s blocks of n lines of m comma-separated values.
std::string sample_text(std::size_t n, std::size_t m, std::size_t s) {
    std::string text;
    text.reserve(n * m * s * 12);
    char buffer[32];
    std::size_t count = 0;
    for (std::size_t row = 1; row <= n * s; ++row) {
        for (std::size_t j = 1; j <= m; ++j) {
            const double value = 100.0 * std::exp(0.000001 * static_cast<double>(++count)) + static_cast<double>(j % 7) * 0.125;
            const auto end = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 6).ptr;
            text.append(buffer, end);
            if (j < m) text += ',';
        }
        text += "\r\n";
    }
    return text;
}

// Answers each objective's kind in turn (upper, lower, moderate), a moderate value of
// 100 and equal weights of 1/4.
class AnsweringDialogs : public Dialogs {
public:
    void show_message(const std::string&, const std::optional<std::string>&) override {}
    std::string ask_text(const std::string& prompt, const std::string&) override {
        if (prompt.find("权重") != std::string::npos) return "0.25";
        if (prompt.find("适中值") != std::string::npos) return "100";
        return std::to_string(1 + kind_++ % 3);
    }

private:
    int kind_ = 0;
};

constexpr std::size_t events = 2500, countermeasures = 100, objectives = 4;  // a million samples

void BM_SituationDecision(benchmark::State& state) {
    const std::string text = sample_text(events, countermeasures, objectives);
    DecisionState decision;
    decision.counts = {events, countermeasures, objectives};
    std::size_t written = 0;
    const DecisionWriters writers = {[&](const std::string& t) { written += t.size(); },
                                     [&](const std::string& t) { written += t.size(); },
                                     [&](const std::string& t) { written += t.size(); }};
    for (auto _ : state) {
        AnsweringDialogs dialogs;
        situation_decision(decision, text, dialogs, writers);
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_SituationDecision)->Unit(benchmark::kMillisecond);

void BM_SituationDecisionBaseline(benchmark::State& state) {
    const std::string lines = series_box_text(events * countermeasures * objectives);
    run_floor(state, {lines, 0, events * countermeasures * (objectives + 1)});
}
BENCHMARK(BM_SituationDecisionBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace grey::bench
