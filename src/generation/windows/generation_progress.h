#pragma once
#include <cstdint>
#include <functional>

#include <QWidget>

#include "generation/generation_operators.h"

namespace grey {

// Runs `work` on a worker thread and waits for it. When it is still running after
// about a second, a progress dialog over `owner` follows watch.done against `total`
// and offers Cancel, which sets watch.stop and waits for the work to stop. Rethrows
// what the work threw. False when the user cancelled.
bool run_with_progress(QWidget* owner, WorkWatch& watch, std::uint64_t total, const std::function<void()>& work);

}  // namespace grey
