#pragma once
#include <string>

#include "cluster/clustering.h"

namespace grey {

// One line per object: four blanks, then every coefficient's signed text followed by
// four blanks; each line ends with CR LF.
std::string coefficient_text(const Coefficients& coefficients);

// One line per object, "第 1个对象属于第 2灰类", each ending with CR LF.
std::string conclusion_text(const ClassDecision& classes);

}  // namespace grey
