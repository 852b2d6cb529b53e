#include "generation/windows/generation_progress.h"

#include <chrono>
#include <future>
#include <thread>

#include <QCoreApplication>
#include <QProgressDialog>

#include "generation/windows/generation_texts.h"
#include "shell/windows/controls.h"

namespace grey {
namespace {

using namespace std::chrono_literals;
constexpr auto quiet_wait = 1s;  // runs shorter than this show no dialog
constexpr int progress_steps = 1000;

// Waits for the worker on every way out, so that it never outlives what it reads.
struct JoinOnExit {
    std::thread& worker;
    ~JoinOnExit() {
        if (worker.joinable()) worker.join();
    }
};

}  // namespace

bool run_with_progress(QWidget* owner, WorkWatch& watch, std::uint64_t total, const std::function<void()>& work) {
    std::packaged_task<void()> task(work);
    std::future<void> finished = task.get_future();
    std::thread worker(std::move(task));
    JoinOnExit join{worker};

    if (finished.wait_for(quiet_wait) != std::future_status::ready) {
        QProgressDialog progress(qt(generation_text::working), qt(generation_text::cancel), 0, progress_steps, owner);
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(0);
        progress.setAutoReset(false);
        progress.setAutoClose(false);
        progress.setValue(0);
        while (finished.wait_for(20ms) != std::future_status::ready) {
            const double part = total ? static_cast<double>(watch.done.load()) / static_cast<double>(total) : 0;
            progress.setValue(static_cast<int>(part * (progress_steps - 1)));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (progress.wasCanceled()) {
                watch.stop = true;
                break;
            }
        }
    }
    worker.join();
    finished.get();
    return !watch.stop.load();
}

}  // namespace grey
