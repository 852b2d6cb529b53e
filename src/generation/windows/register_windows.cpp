#include "shell/windows/window_catalog.h"

namespace grey {

void register_generation_windows(WindowCatalog& catalog) { (void)catalog; }

}  // namespace grey
