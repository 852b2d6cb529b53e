#pragma once

namespace grey {

// The ticks of an axis of whole numbers (k, the step of a series) and the range around its
// data, laid out for a plot `plot_width` pixels wide whose labels take `label_cell` pixels
// each along the axis and reach `half_label` pixels to either side of their tick.
// The step is the smallest of 1, 2, 5 × 10^n at which every label has its cell; the range
// leaves at least a fortieth of the span (and 0.3) beyond the first and last value, so that
// their markers are drawn whole, and enough that the outermost labels stay inside it.
struct WholeTicks {
    double step = 1;
    double anchor = 0;  // a tick stands at anchor + i · step
    double low = 0, high = 1;
    int count = 0;      // ticks between low and high
};

WholeTicks whole_ticks(double first, double last, double plot_width, double label_cell, double half_label);

// The smallest of 1, 2 and 5 times a power of ten that is at least `wanted`, and at least 1.
double whole_step(double wanted);

}  // namespace grey
