#include "shell/windows/window_catalog.h"

namespace grey {

void register_decision_windows(WindowCatalog& catalog) { (void)catalog; }

}  // namespace grey
