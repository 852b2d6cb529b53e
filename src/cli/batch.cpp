#include "cli/batch.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "cli/cli_texts.h"
#include "core/parallel_pieces.h"

namespace grey::cli {
namespace {

// A chunk of series and their results; the workers take its series one at a time.
struct Chunk {
    std::vector<InputSeries> series;
    std::vector<SeriesResult> results;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
};

// Threads that process the series of the chunks given to them, in order, going on to the
// next chunk as soon as every series of one is taken (no core waits for a chunk's slowest
// series), while the calling thread reads the next chunk and writes the one before.
class Workers {
public:
    Workers(std::size_t count, const ProcessSeries& process) : process_(process) {
        for (std::size_t t = 0; t < count; ++t) threads_.emplace_back([this] { work(); });
    }
    ~Workers() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }
    void start(const std::shared_ptr<Chunk>& chunk) {
        {
            const std::lock_guard lock(mutex_);
            chunks_.push_back(chunk);
        }
        wake_.notify_all();
    }
    // Waits until every series of the oldest chunk is done, and forgets it.
    void wait(const Chunk& chunk) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return chunk.done.load() == chunk.series.size(); });
        if (!chunks_.empty() && chunks_.front().get() == &chunk) chunks_.erase(chunks_.begin());
    }

private:
    // The first chunk with a series not yet taken, or none.
    std::shared_ptr<Chunk> open_chunk() const {
        for (const std::shared_ptr<Chunk>& chunk : chunks_) {
            if (chunk->next.load() < chunk->series.size()) return chunk;
        }
        return nullptr;
    }

    void work() {
        const OnePieceOnThisThread one_piece;  // the series already keep every core busy
        for (;;) {
            std::shared_ptr<Chunk> chunk;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stop_ || (chunk = open_chunk()) != nullptr; });
                if (stop_) return;
            }
            const std::size_t size = chunk->series.size();
            for (std::size_t i = chunk->next++; i < size; i = chunk->next++) {
                chunk->results[i] = process_(chunk->series[i]);
                if (chunk->done.fetch_add(1) + 1 == size) {
                    const std::lock_guard lock(mutex_);
                    finished_.notify_all();
                }
            }
        }
    }

    const ProcessSeries& process_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::vector<std::shared_ptr<Chunk>> chunks_;  // given and not yet waited for, oldest first
    bool stop_ = false;
};

std::shared_ptr<Chunk> read_chunk(SeriesInput& input, std::size_t size) {
    auto chunk = std::make_shared<Chunk>();
    chunk->series.reserve(size);
    while (chunk->series.size() < size) {
        std::optional<InputSeries> next = input.next();
        if (!next) break;
        chunk->series.push_back(std::move(*next));
    }
    chunk->results.resize(chunk->series.size());
    return chunk;
}

}  // namespace

BatchCount run_batch(SeriesInput& input, const ProcessSeries& process, Output& output, const Framing& framing,
                     std::size_t threads, bool progress) {
    BatchCount count;
    const auto start = std::chrono::steady_clock::now();
    const bool show_progress = progress && isatty(STDERR_FILENO);
    bool shown = false;
    auto last_shown = start;
    const auto write = [&](const Chunk& chunk) {
        for (std::size_t i = 0; i < chunk.results.size(); ++i) {
            output.write(count.series == 0 ? framing.begin : framing.between);
            output.write(chunk.results[i].text);
            ++count.series;
            if (chunk.results[i].refusal) {
                ++count.refused;
                const std::string line = "greylab-cli: " + say(text::refused_series, {chunk.series[i].name, *chunk.results[i].refusal}) + "\n";
                std::fputs(line.c_str(), stderr);
            }
        }
        // After a second, five times a second at most.
        const auto now = std::chrono::steady_clock::now();
        if (show_progress && now - start > std::chrono::seconds(1) && now - last_shown > std::chrono::milliseconds(200)) {
            std::fprintf(stderr, "\r%s", say(text::progress, {std::to_string(count.series)}).c_str());
            last_shown = now;
            shown = true;
        }
    };
    if (threads <= 1) {
        const OnePieceOnThisThread one_piece;  // one thread, as asked: a model's pieces too
        for (std::shared_ptr<Chunk> chunk; !(chunk = read_chunk(input, 1))->series.empty();) {
            chunk->results[0] = process(chunk->series[0]);
            write(*chunk);
        }
    } else {
        // Two chunks in flight: the workers go from one to the next while this thread writes
        // the first once it is done and then reads the one after.
        const std::size_t size = 32 * threads;
        Workers workers(threads, process);
        std::shared_ptr<Chunk> current = read_chunk(input, size);
        if (!current->series.empty()) workers.start(current);
        while (!current->series.empty()) {
            std::shared_ptr<Chunk> following = read_chunk(input, size);
            if (!following->series.empty()) workers.start(following);
            workers.wait(*current);
            write(*current);
            current = std::move(following);
        }
    }
    output.write(count.series == 0 ? framing.empty : framing.end);
    if (shown) std::fputs("\r\033[K", stderr);
    return count;
}

}  // namespace grey::cli
