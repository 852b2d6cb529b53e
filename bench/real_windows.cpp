// The real windows at a million lines, on Qt's offscreen platform: what a user does to
// m_gm11 and m_buffer, through their widgets (box texts, clipboard, button clicks, the
// repaint that follows), each beside the from_chars/to_chars floor of the same data.
// The counter peak_MiB is the process's peak resident memory during the case.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <Qsci/qsciscintilla.h>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "baseline.h"
#include "core/dialogs.h"
#include "shell/controls.h"
#include "shell/data_exchange.h"
#include "shell/window_instance.h"
#include "shell/window_catalog.h"
#include "shell/program.h"

namespace grey::bench {
namespace {

// Answers every question with `answer` and counts the messages.
// Questions take the queued answers first, in order.
class AnsweringDialogs : public Dialogs {
public:
    void show_message(const std::string&, const std::optional<std::string>&) override { ++messages; }
    std::string ask_text(const std::string&, const std::string&) override {
        if (queued.empty()) return answer;
        std::string next = std::move(queued.front());
        queued.erase(queued.begin());
        return next;
    }
    std::string answer;
    std::vector<std::string> queued;
    int messages = 0;
};

AnsweringDialogs& dialogs() {
    static AnsweringDialogs answering;
    return answering;
}

// The windows must go before the application object does, so main ends them.
std::unique_ptr<Program> running;

Program& program() {
    if (!running) running = std::make_unique<Program>(&dialogs(), false, [] {});
    return *running;
}

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shows a window through its menu item, answering its count question with `count`.
QWidget* open_window(const char* item, const char* name, std::size_t count) {
    dialogs().answer = std::to_string(count);
    program().lifecycle().window_activated(&program().main_window());
    program().main_window().findChild<QAction*>(item)->trigger();
    settle();
    return program().catalog().find(name)->form();
}

template <class Control>
Control* control(QWidget* window, const char* name) {
    return window->findChild<Control*>(name);
}

// Empties every box of the window, so that no case carries the texts of another.
void empty_boxes(QWidget* window) {
    for (MultiLineBox* box : window->findChildren<MultiLineBox*>()) box->set_box_text("");
    for (ListBox* list : window->findChildren<ListBox*>()) list->clear_rows();
    settle();
}

std::string with_line_feeds(std::string text) {
    std::erase(text, '\r');
    return text;
}

// Ctrl+V in the box, as the keyboard sends it.
void paste_into(MultiLineBox* box) {
    box->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(box, &press);
}

const std::string& series_of(std::size_t n) {
    static std::map<std::size_t, std::string> texts;
    auto found = texts.find(n);
    if (found == texts.end()) found = texts.emplace(n, series_box_text(n)).first;
    return found->second;
}

// The longest time the window took no event while an operation ran: how long it froze.
class FreezeMeter {
public:
    FreezeMeter() {
        QObject::connect(&tick_, &QTimer::timeout, [this] { note(); });
        tick_.start(5);
        last_ = std::chrono::steady_clock::now();
    }
    void note() {
        const auto now = std::chrono::steady_clock::now();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
    }
    double longest_ms() {
        note();
        return std::chrono::duration<double, std::milli>(longest_).count();
    }

private:
    QTimer tick_;
    std::chrono::steady_clock::time_point last_;
    std::chrono::steady_clock::duration longest_{};
};

enum class DataIn { typed, pasted };

// m_gm11: the data into Text4 (typed as the scenarios do, or pasted from the clipboard),
// then with `compute` a click on 建模计算 and Text3 read back.
void m_gm11_case(benchmark::State& state, DataIn in, bool compute, std::size_t n) {
    const std::string& typed = series_of(n);
    QWidget* window = open_window("mgm11", "m_gm11", n);
    auto* text4 = control<MultiLineBox>(window, "Text4");
    auto* text3 = control<MultiLineBox>(window, "Text3");
    auto* command1 = control<QPushButton>(window, "Command1");
    if (in == DataIn::pasted) QApplication::clipboard()->setText(QString::fromStdString(with_line_feeds(typed)));
    dialogs().messages = 0;
    reset_peak_memory();
    std::size_t read_back = 0;
    double freeze_ms = 0;
    for (auto _ : state) {
        if (in == DataIn::typed) {
            set_control_text(text4, typed);
        } else {
            // A paste into the box as the count question leaves it: empty.
            state.PauseTiming();
            text4->set_box_text("");
            settle();
            state.ResumeTiming();
            paste_into(text4);
        }
        settle();
        if (compute) {
            FreezeMeter meter;
            command1->click();
            settle();
            freeze_ms = std::max(freeze_ms, meter.longest_ms());
            read_back = text3->box_text().size();
        }
    }
    state.counters["peak_MiB"] = peak_memory_mib();
    if (compute) {
        state.counters["Text3_MB"] = static_cast<double>(read_back) / 1e6;
        state.counters["freeze_ms"] = freeze_ms;
    }
    if (text4->box_text() != typed) state.SkipWithError("Text4 does not hold the data");
    if (compute && (read_back == 0 || dialogs().messages != 0)) state.SkipWithError("the compute did not write Text3");
    empty_boxes(window);
}

std::size_t size_of(const benchmark::State& state) { return static_cast<std::size_t>(state.range(0)); }

void BM_WindowMGm11TypeText4(benchmark::State& state) { m_gm11_case(state, DataIn::typed, false, size_of(state)); }
void BM_WindowMGm11PasteText4(benchmark::State& state) { m_gm11_case(state, DataIn::pasted, false, size_of(state)); }
void BM_WindowMGm11TypeComputeRead(benchmark::State& state) { m_gm11_case(state, DataIn::typed, true, size_of(state)); }
void BM_WindowMGm11PasteComputeRead(benchmark::State& state) { m_gm11_case(state, DataIn::pasted, true, size_of(state)); }

// The most data the count question accepts: the work runs with progress, and the window
// freezes only while the boxes take the results (freeze_ms).
void BM_WindowMGm11TenMillionData(benchmark::State& state) { m_gm11_case(state, DataIn::typed, true, 10'000'000); }

// m_gm11 after a compute on n data: the tables that export, copy and the report take
// (result_tables), and 复制结果表格 as a whole (the tables, their text and HTML, the clipboard).
void m_gm11_tables_case(benchmark::State& state, bool copy) {
    const std::size_t n = size_of(state);
    QWidget* window = open_window("mgm11", "m_gm11", n);
    set_control_text(control<MultiLineBox>(window, "Text4"), series_of(n));
    control<QPushButton>(window, "Command1")->click();
    settle();
    auto* exchange = dynamic_cast<DataExchange*>(program().catalog().find("m_gm11"));
    auto* copy_action = window->findChild<QAction*>("CopyTable");
    dialogs().messages = 0;
    reset_peak_memory();
    std::size_t rows = 0;
    double freeze_ms = 0;
    for (auto _ : state) {
        if (copy) {
            FreezeMeter meter;
            copy_action->trigger();
            settle();
            freeze_ms = std::max(freeze_ms, meter.longest_ms());
            rows = static_cast<std::size_t>(QApplication::clipboard()->text().count('\n'));
        } else {
            rows = exchange->result_tables().front().rows.size();
        }
    }
    state.counters["peak_MiB"] = peak_memory_mib();
    if (copy) state.counters["freeze_ms"] = freeze_ms;
    if (rows < n || dialogs().messages != 0) state.SkipWithError("the tables do not hold the fit");
    empty_boxes(window);
}
void BM_WindowMGm11ResultTables(benchmark::State& state) { m_gm11_tables_case(state, false); }
void BM_WindowMGm11CopyTable(benchmark::State& state) { m_gm11_tables_case(state, true); }
// The tables write n whole numbers and 4n values (the datum, and the fit's three from k = 2).
void BM_WindowMGm11TablesFloor(benchmark::State& state) {
    const std::size_t n = size_of(state);
    run_floor(state, {{}, n, 4 * n});
}

// Putting a text in a box: at least, its bytes handed to an empty document of the editor,
// with no undo, no conversion and no repaint; for a paste, read from the clipboard first.
void store_floor(benchmark::State& state, const std::string& typed, DataIn in, std::size_t lines) {
    if (in == DataIn::pasted) QApplication::clipboard()->setText(QString::fromStdString(with_line_feeds(typed)));
    QsciScintilla editor;
    // A document without style bytes, as the boxes hold.
    void* plain = reinterpret_cast<void*>(editor.SendScintilla(QsciScintilla::SCI_CREATEDOCUMENT, 0UL, static_cast<long>(QsciScintilla::SC_DOCUMENTOPTION_STYLES_NONE)));
    editor.SendScintilla(QsciScintilla::SCI_SETDOCPOINTER, 0UL, plain);
    editor.SendScintilla(QsciScintilla::SCI_RELEASEDOCUMENT, 0UL, plain);
    editor.setUtf8(true);
    editor.SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 0UL);
    for (auto _ : state) {
        state.PauseTiming();
        editor.SendScintilla(QsciScintilla::SCI_CLEARALL);
        state.ResumeTiming();
        if (in == DataIn::typed) {
            editor.SendScintilla(QsciScintilla::SCI_APPENDTEXT, static_cast<unsigned long>(typed.size()), typed.data());
        } else {
            const QByteArray pasted = QApplication::clipboard()->mimeData()->text().toUtf8();
            editor.SendScintilla(QsciScintilla::SCI_APPENDTEXT, static_cast<unsigned long>(pasted.size()), pasted.constData());
        }
    }
    if (static_cast<std::size_t>(editor.lines()) != lines) state.SkipWithError("the editor does not hold the lines");
}
void BM_WindowSetFloor(benchmark::State& state) { store_floor(state, series_of(size_of(state)), DataIn::typed, size_of(state) + 1); }
void BM_WindowPasteFloor(benchmark::State& state) { store_floor(state, series_of(size_of(state)), DataIn::pasted, size_of(state) + 1); }
// The compute reads n lines and writes n - 1 rows of k and three values.
void BM_WindowMGm11ComputeFloor(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    run_floor(state, {series_of(n), n - 1, 3 * (n - 1)});
}

// m_gm11: 预测 with h steps after a compute on 1000 data; List3 and the chart take the rows.
void m_gm11_forecast_case(benchmark::State& state, std::size_t h) {
    const std::size_t n = 1000;
    QWidget* window = open_window("mgm11", "m_gm11", n);
    set_control_text(control<MultiLineBox>(window, "Text4"), series_of(n));
    control<QPushButton>(window, "Command1")->click();
    settle();
    auto* command3 = control<QPushButton>(window, "Command3");
    auto* list3 = control<ListBox>(window, "List3");
    dialogs().answer = std::to_string(h);
    dialogs().messages = 0;
    reset_peak_memory();
    double freeze_ms = 0;
    for (auto _ : state) {
        FreezeMeter meter;
        command3->click();
        settle();
        freeze_ms = std::max(freeze_ms, meter.longest_ms());
    }
    state.counters["peak_MiB"] = peak_memory_mib();
    state.counters["freeze_ms"] = freeze_ms;
    if (list3->row_count() != h || dialogs().messages != 0) state.SkipWithError("the forecast did not fill List3");
    empty_boxes(window);
}
void BM_WindowMGm11Forecast(benchmark::State& state) { m_gm11_forecast_case(state, size_of(state)); }
// The most steps the step question accepts.
void BM_WindowMGm11ForecastTenMillion(benchmark::State& state) { m_gm11_forecast_case(state, 10'000'000); }
// A forecast reads no line and writes h rows of k and a value.
void BM_WindowMGm11ForecastFloor(benchmark::State& state) {
    const auto h = static_cast<std::size_t>(state.range(0));
    run_floor(state, {{}, h, h});
}

// m_buffer: the data typed into Text1, the accumulating generation clicked, Text2 read back.
void m_buffer_accumulate_case(benchmark::State& state, std::size_t n) {
    const std::string& typed = series_of(n);
    QWidget* window = open_window("msjbuffer", "m_buffer", n);
    auto* text1 = control<MultiLineBox>(window, "Text1");
    auto* text2 = control<MultiLineBox>(window, "Text2");
    auto* accumulate = control<QRadioButton>(window, "Option4");
    dialogs().messages = 0;
    reset_peak_memory();
    std::size_t read_back = 0;
    double freeze_ms = 0;
    for (auto _ : state) {
        set_control_text(text1, typed);
        settle();
        FreezeMeter meter;
        accumulate->click();
        settle();
        freeze_ms = std::max(freeze_ms, meter.longest_ms());
        read_back = text2->box_text().size();
    }
    state.counters["peak_MiB"] = peak_memory_mib();
    state.counters["Text2_MB"] = static_cast<double>(read_back) / 1e6;
    state.counters["freeze_ms"] = freeze_ms;
    if (read_back == 0 || dialogs().messages != 0) state.SkipWithError("the generation did not write Text2");
    empty_boxes(window);
}
void BM_WindowMBufferAccumulate(benchmark::State& state) { m_buffer_accumulate_case(state, size_of(state)); }
// Ten million data: the generation runs with progress, and the window freezes only while
// Text2 takes the result (freeze_ms).
void BM_WindowMBufferTenMillion(benchmark::State& state) { m_buffer_accumulate_case(state, 10'000'000); }
// A generation reads n lines and writes n values.
void BM_WindowMBufferFloor(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    run_floor(state, {series_of(n), 0, n});
}

// mn_relation's largest matrix: n rows of m positive values, a row per line.
std::string relation_matrix_text(std::size_t n, std::size_t m) {
    std::string text;
    text.reserve(n * m * 6);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < m; ++j) {
            if (j > 0) text += ',';
            text += std::to_string(1 + (i * 7 + j * 13) % 997) + '.' + std::to_string((i + j) % 10);
        }
        text += "\r\n";
    }
    return text;
}

// The rows of grey relational coefficients as mn_relation shows them: `rows` lines of
// `columns` values of six decimals, each followed by four spaces.
std::string coefficient_lines_text(std::size_t rows, std::size_t columns) {
    std::string text;
    text.reserve(rows * columns * 12);
    for (std::size_t i = 0; i < rows; ++i) {
        for (std::size_t j = 0; j < columns; ++j) text += " ." + std::to_string(100'000 + (i * 7919 + j * 104'729) % 900'000) + "    ";
        text += "\r\n";
    }
    return text;
}

// The longest freeze of the window while `step` runs and the events it leaves are handled.
double freeze_of(const std::function<void()>& step) {
    FreezeMeter meter;
    step();
    settle();
    return meter.longest_ms();
}

// mn_relation at its largest (1000 rows of 10^4 values): the grey degrees, whose Text2
// shows 999 lines of 10^4 coefficients (about 140,000 characters a line). The work runs
// with progress; freeze_ms is the longest the window then took no event while Text2 took
// and painted the result, and the other freezes those of a user's next steps: Text2
// scrolled a quarter down, half-way across, and the window made larger. paste_ms is the
// freeze of the paste of the matrix into Text1 before.
void BM_WindowMnRelationLongLines(benchmark::State& state) {
    const std::size_t n = 1000, m = 10'000;
    static const std::string matrix = relation_matrix_text(n, m);
    QWidget* window = open_window("mrelation", "mn_relation", 0);
    auto* text1 = control<MultiLineBox>(window, "Text1");
    auto* text2 = control<MultiLineBox>(window, "Text2");
    auto* command1 = control<QPushButton>(window, "Command1");
    // The matrix pasted into Text1 (rows of 10^4 values, about 60,000 characters a line).
    QApplication::clipboard()->setText(QString::fromStdString(with_line_feeds(matrix)));
    const double paste_ms = freeze_of([&] { paste_into(text1); });
    dialogs().messages = 0;
    reset_peak_memory();
    double freeze_ms = 0, down_ms = 0, across_ms = 0, resize_ms = 0;
    std::size_t read_back = 0;
    const QSize size = window->size();
    for (auto _ : state) {
        dialogs().queued = {std::to_string(n), std::to_string(m), "0.5"};
        freeze_ms = std::max(freeze_ms, freeze_of([&] { command1->click(); }));
        down_ms = std::max(down_ms, freeze_of([&] { text2->verticalScrollBar()->setValue(text2->verticalScrollBar()->maximum() / 4); }));
        across_ms = std::max(across_ms, freeze_of([&] { text2->horizontalScrollBar()->setValue(text2->horizontalScrollBar()->maximum() / 2); }));
        resize_ms = std::max(resize_ms, freeze_of([&] { window->resize(size + QSize(60, 60)); }));
        read_back = text2->box_text().size();
        state.PauseTiming();
        text2->set_box_text("");
        window->resize(size);
        settle();
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = peak_memory_mib();
    state.counters["Text2_MB"] = static_cast<double>(read_back) / 1e6;
    state.counters["freeze_ms"] = freeze_ms;
    state.counters["down_ms"] = down_ms;
    state.counters["across_ms"] = across_ms;
    state.counters["resize_ms"] = resize_ms;
    state.counters["paste_ms"] = paste_ms;
    if (text1->box_text() != matrix) state.SkipWithError("Text1 does not hold the matrix");
    if (read_back < (n - 1) * m * 8 || dialogs().messages != 0) state.SkipWithError("the computation did not write Text2");
    empty_boxes(window);
}
// Its floor: the same amount of coefficient text handed to an editor's empty document, with
// no view to paint it.
void BM_WindowMnRelationLongLinesFloor(benchmark::State& state) {
    static const std::string result = coefficient_lines_text(999, 10'000);
    store_floor(state, result, DataIn::typed, 1000);
    state.counters["Text2_MB"] = static_cast<double>(result.size()) / 1e6;
}

// m_evaluate's matrix: `alternatives` lines of 50 criteria, every third a cost.
constexpr std::size_t evaluation_criteria = 50;
std::string evaluation_matrix_text(std::size_t alternatives) {
    std::string text;
    text.reserve(alternatives * evaluation_criteria * 12);
    for (std::size_t i = 1; i <= alternatives; ++i) {
        for (std::size_t j = 1; j <= evaluation_criteria; ++j) {
            text += std::to_string(100 + (i * 37 + j * 101) % 997) + '.' + std::to_string((i + j) % 8 * 125);
            text += j < evaluation_criteria ? "," : "\r\n";
        }
    }
    return text;
}

// m_evaluate at m alternatives × 50 criteria: the matrix in its box, then a click on 计算 with
// the weighting of `option` (Entropy or Critic): reading the box, the evaluation, the result
// boxes, the table and both charts. freeze_ms is the longest the window took no event from the
// click until the results were shown and painted.
void m_evaluate_case(benchmark::State& state, const char* option) {
    const std::size_t m = size_of(state);
    const std::string matrix = evaluation_matrix_text(m);
    QWidget* window = open_window("mevaluate", "m_evaluate", 0);
    set_control_text(control<MultiLineBox>(window, "Matrix"), matrix);
    std::string kinds;
    for (std::size_t j = 0; j < evaluation_criteria; ++j) kinds += j % 3 == 0 ? "- " : "+ ";
    set_control_text(control<QWidget>(window, "Kinds"), kinds);
    control<QRadioButton>(window, option)->click();
    auto* run = control<QPushButton>(window, "Run");
    auto* table = control<ListBox>(window, "Table");
    auto* coefficients = control<MultiLineBox>(window, "Coefficients");
    settle();
    dialogs().messages = 0;
    reset_peak_memory();
    double freeze_ms = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        table->clear_rows();
        coefficients->set_box_text("");
        settle();
        state.ResumeTiming();
        freeze_ms = std::max(freeze_ms, freeze_of([&] { run->click(); }));
        rows = table->row_count();
    }
    state.counters["peak_MiB"] = peak_memory_mib();
    state.counters["freeze_ms"] = freeze_ms;
    if (rows != m || coefficients->box_text().empty() || dialogs().messages != 0) state.SkipWithError("the evaluation did not fill the results");
    empty_boxes(window);
}
void BM_WindowMEvaluateEntropy(benchmark::State& state) { m_evaluate_case(state, "Entropy"); }
void BM_WindowMEvaluateCritic(benchmark::State& state) { m_evaluate_case(state, "Critic"); }
// The floor of the same numbers: the matrix parsed, the normalised matrix and the coefficients
// written, and each alternative's four scores and three ranks.
void BM_WindowMEvaluateFloor(benchmark::State& state) {
    const std::size_t m = size_of(state);
    const std::string matrix = evaluation_matrix_text(m);
    run_floor(state, {matrix, 3 * m, 2 * m * evaluation_criteria + 4 * m});
}

#define WINDOW_SIZES Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_WindowSetFloor)->WINDOW_SIZES;
BENCHMARK(BM_WindowMGm11TypeText4)->WINDOW_SIZES;
BENCHMARK(BM_WindowPasteFloor)->WINDOW_SIZES;
BENCHMARK(BM_WindowMGm11PasteText4)->WINDOW_SIZES;
BENCHMARK(BM_WindowMGm11ComputeFloor)->WINDOW_SIZES;
BENCHMARK(BM_WindowMGm11TypeComputeRead)->WINDOW_SIZES;
BENCHMARK(BM_WindowMGm11PasteComputeRead)->WINDOW_SIZES;
BENCHMARK(BM_WindowMGm11ForecastFloor)->WINDOW_SIZES;
BENCHMARK(BM_WindowMGm11Forecast)->WINDOW_SIZES;
BENCHMARK(BM_WindowMBufferFloor)->WINDOW_SIZES;
BENCHMARK(BM_WindowMBufferAccumulate)->WINDOW_SIZES;
BENCHMARK(BM_WindowMGm11TablesFloor)->WINDOW_SIZES;
BENCHMARK(BM_WindowMGm11ResultTables)->WINDOW_SIZES;
BENCHMARK(BM_WindowMGm11CopyTable)->WINDOW_SIZES;
BENCHMARK(BM_WindowMGm11ForecastTenMillion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_WindowMGm11TenMillionData)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_WindowMnRelationLongLinesFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_WindowMnRelationLongLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
#define EVALUATION_SIZE Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_WindowMEvaluateFloor)->EVALUATION_SIZE;
BENCHMARK(BM_WindowMEvaluateEntropy)->EVALUATION_SIZE;
BENCHMARK(BM_WindowMEvaluateCritic)->EVALUATION_SIZE;
BENCHMARK(BM_WindowMBufferTenMillion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace grey::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    grey::bench::running.reset();
    return 0;
}
