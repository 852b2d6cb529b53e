#include "io/file_bytes.h"

#include <QFile>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <new>
#include <vector>

#include "core/memory_budget.h"
#include "core/parallel_pieces.h"
#include "io/progress_beside.h"

namespace grey {
namespace {

// The file is read in chunks of this size, side by side on several cores, each into its
// place in the text (whose pages each core then faults in itself).
constexpr std::size_t chunk_bytes = 4 << 20;

// Reads up to `bytes` at `offset` into `to`; the bytes read (fewer at the file's end), or
// -1 when the reading failed.
long long read_at(int handle, char* to, std::size_t bytes, std::uint64_t offset) {
    std::size_t done = 0;
    while (done < bytes) {
        const ssize_t got = pread(handle, to + done, bytes - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<long long>(done);
}

// A pipe or another device read from its start to its end, a piece at a time.
FileBytes read_sequentially(QFile& file, const ReadProgress& progress, std::uint64_t total) {
    FileBytes result;
    std::string piece(chunk_bytes, '\0');
    for (;;) {
        const qint64 got = file.read(piece.data(), static_cast<qint64>(piece.size()));
        if (got < 0) return FileBytes{{}, ReadProblem::cannot_open};
        if (got == 0) break;
        result.bytes.append(piece.data(), static_cast<std::size_t>(got));
        if (progress && !progress(result.bytes.size(), std::max<std::uint64_t>(total, result.bytes.size()))) {
            return FileBytes{{}, ReadProblem::cancelled};
        }
    }
    return result;
}

}  // namespace

FileBytes read_file_bytes(const std::string& path, const ReadProgress& progress, std::uint64_t& total) {
    FileBytes result;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.problem = ReadProblem::cannot_open;
        return result;
    }
    const int handle = file.handle();
    const qint64 size = file.size();
    total = static_cast<std::uint64_t>(size);
    if (!fits_in_memory(total)) return FileBytes{{}, ReadProblem::out_of_memory};
    try {
        if (file.isSequential()) return read_sequentially(file, progress, total);
        result.bytes = string_mapped_in_pieces(static_cast<std::size_t>(size));
        const std::size_t n = result.bytes.size();
        const std::size_t chunks = (n + chunk_bytes - 1) / chunk_bytes;
        // Each chunk's bytes read: where one came short (the file shrank meanwhile) the text ends.
        std::vector<long long> got(chunks, 0);
        const bool told = run_with_progress_beside(progress, 0, total, chunk_bytes, [&](WorkTeller& teller) {
            if (chunks == 0) return;
            std::atomic<bool> stop{false};
            run_in_pieces(0, chunks - 1, 1, [&](std::size_t, std::size_t first, std::size_t last) {
                for (std::size_t c = first; c <= last && !stop.load(std::memory_order_relaxed); ++c) {
                    const std::size_t from = c * chunk_bytes, bytes = std::min(chunk_bytes, n - from);
                    got[c] = read_at(handle, result.bytes.data() + from, bytes, from);
                    if (got[c] != static_cast<long long>(bytes) || !teller.add(bytes)) stop = true;
                }
            });
        });
        if (!told) return FileBytes{{}, ReadProblem::cancelled};
        for (std::size_t c = 0; c < chunks; ++c) {
            if (got[c] < 0) return FileBytes{{}, ReadProblem::cannot_open};
            const std::size_t from = c * chunk_bytes;
            if (got[c] < static_cast<long long>(std::min(chunk_bytes, n - from))) {
                result.bytes.resize(from + static_cast<std::size_t>(got[c]));
                return result;
            }
        }
        // What the file grew by meanwhile.
        std::string more(1 << 16, '\0');
        for (;;) {
            const long long got_more = read_at(handle, more.data(), more.size(), result.bytes.size());
            if (got_more < 0) return FileBytes{{}, ReadProblem::cannot_open};
            if (got_more == 0) break;
            result.bytes.append(more.data(), static_cast<std::size_t>(got_more));
            if (progress && !progress(result.bytes.size(), total)) return FileBytes{{}, ReadProblem::cancelled};
        }
    } catch (const std::bad_alloc&) {
        return FileBytes{{}, ReadProblem::out_of_memory};
    }
    return result;
}

}  // namespace grey
