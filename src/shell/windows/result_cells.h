#pragma once
#include <optional>
#include <string>

#include <QWidget>

#include "io/table.h"

namespace grey {

// A value as exports write it: the shown digits in plain decimal, a numeric cell; a
// value no double can show is a text cell with its text ("溢出", "无定义").
TableCell plain_number_cell(double value);

// The lines of the window's model checks (its box "Checks") as the table 模型检验; none
// while the box is empty or the window has none.
std::optional<Table> checks_table(const QWidget* form);

}  // namespace grey
