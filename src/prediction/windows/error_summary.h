#pragma once
#include <QGroupBox>
#include <QLabel>

namespace grey {

// Lays out a prediction window's error frame: the mean relative error with its unit "%"
// beside it (a label of its own, shown while there is a mean), and under it the time response function on one line
// that scrolls sideways.
void arrange_error_summary(QGroupBox* frame, QLabel* mean, QLabel* response);

}  // namespace grey
