#include "core/whole_ticks.h"

#include <algorithm>
#include <cmath>

namespace grey {

double whole_step(double wanted) {
    if (!(wanted > 1)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= wanted) return factor * power;
    }
    return 10 * power;
}

namespace {

double next_step(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double factor = step / power;
    return factor < 1.5 ? 2 * power : factor < 3.5 ? 5 * power : 10 * power;
}

// The ticks from `anchor` by `step` that lie in [ticks.low, ticks.high].
void count_ticks(WholeTicks& ticks) {
    const double first = std::ceil((ticks.low - ticks.anchor) / ticks.step);
    const double last = std::floor((ticks.high - ticks.anchor) / ticks.step);
    ticks.count = last < first ? 0 : static_cast<int>(std::min(last - first + 1, 1e9));
}

// The range widened, where the outermost tick stands nearer an end than half a label, until
// that label fits inside; each widening narrows the scale a little, so it is taken again.
void keep_end_labels_inside(WholeTicks& ticks, double plot_width, double half_label) {
    for (int pass = 0; pass < 4; ++pass) {
        const double per_unit = plot_width / (ticks.high - ticks.low);
        const double reach = (half_label + 0.5) / per_unit;
        const double first_tick = ticks.anchor + std::ceil((ticks.low - ticks.anchor) / ticks.step) * ticks.step;
        const double last_tick = ticks.anchor + std::floor((ticks.high - ticks.anchor) / ticks.step) * ticks.step;
        bool widened = false;
        if (first_tick - ticks.low < reach) ticks.low = first_tick - reach, widened = true;
        if (ticks.high - last_tick < reach) ticks.high = last_tick + reach, widened = true;
        if (!widened) return;
    }
}

}  // namespace

WholeTicks whole_ticks(double first, double last, double plot_width, double label_cell, double half_label) {
    if (last < first) std::swap(first, last);
    const double span = last - first;
    const double margin = std::max(0.3, span / 40);
    WholeTicks ticks;
    ticks.low = first - margin;
    ticks.high = last + margin;
    if (!std::isfinite(span) || !std::isfinite(ticks.low) || !std::isfinite(ticks.high)) return ticks;
    // A plot with no room for even one label keeps a tick every 70 pixels.
    const bool room = std::isfinite(plot_width) && plot_width > std::max(label_cell, 2 * half_label + 2);
    const int parts = std::clamp(static_cast<int>(std::isfinite(plot_width) ? plot_width / 70 : 2), 2, 12);
    ticks.step = room ? 1 : whole_step(span / parts);
    for (;;) {
        ticks.low = first - margin;
        ticks.high = last + margin;
        ticks.anchor = ticks.step == 1 ? first : 0;
        count_ticks(ticks);
        // No multiple of the step within the data: one tick, at the first value.
        if (ticks.count == 0) ticks.anchor = first;
        if (room) keep_end_labels_inside(ticks, plot_width, half_label);
        count_ticks(ticks);
        if (!room || ticks.count <= 1 || plot_width / ticks.count >= label_cell) break;
        ticks.step = next_step(ticks.step);
    }
    return ticks;
}

}  // namespace grey
