// greylab-cli as whole processes (start-up included), beside the floor of the same work run
// as a process too: `fit gm11 --threads 1` on 10^5 series × 30 values against a plain loop
// that reads the same CSV, fits GM(1,1) by the normal equations and writes as many rows;
// and `compare` of every model on 10^4 series × 30 values on every core, beside the same
// floor on those series.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

std::string scratch_file(const char* name) { return std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/" + name; }

// n named series of 30 growing values, one per row.
std::string series_file(std::size_t n) {
    const std::string path = scratch_file(("greylab_cli_bench_" + std::to_string(n) + ".csv").c_str());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> level(5, 50), growth(0.01, 0.1), noise(0.97, 1.03);
    for (std::size_t i = 0; i < n; ++i) {
        std::fprintf(file, "s%zu", i);
        double value = level(random);
        const double g = growth(random);
        for (int k = 0; k < 30; ++k, value *= 1 + g) std::fprintf(file, ",%.4f", value * noise(random));
        std::fputc('\n', file);
    }
    std::fclose(file);
    return path;
}

// Runs a program to its end, its output to /dev/null; false when it failed.
bool run(const std::vector<std::string>& arguments) {
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::freopen("/dev/null", "w", stdout);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void FitGm11Process(benchmark::State& state) {
    const std::string input = series_file(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        if (!run({GREYLAB_CLI, "fit", "gm11", input, "--by", "rows", "--threads", "1", "--format", "csv", "-q"})) state.SkipWithError("failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FitGm11Process)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void FitGm11Floor(benchmark::State& state) {
    const std::string input = series_file(static_cast<std::size_t>(state.range(0)));
    const std::string output = scratch_file("greylab_cli_floor.csv");
    for (auto _ : state) {
        if (!run({GREYLAB_CLI_FLOOR, input, output})) state.SkipWithError("failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// At 10^4 series, the floor of the comparison's reading and writing beside it.
BENCHMARK(FitGm11Floor)->Arg(100000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void FitGm11JsonLinesProcess(benchmark::State& state) {
    const std::string input = series_file(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        if (!run({GREYLAB_CLI, "fit", "gm11", input, "--by", "rows", "--threads", "1", "--format", "jsonl", "-q"})) state.SkipWithError("failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FitGm11JsonLinesProcess)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void CompareEveryModelProcess(benchmark::State& state) {
    const std::string input = series_file(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        if (!run({GREYLAB_CLI, "compare", input, "--by", "rows", "--format", "jsonl", "-q"})) state.SkipWithError("failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CompareEveryModelProcess)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
