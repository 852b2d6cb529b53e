#include "generation/windows/fixed_buffer_window.h"
#include "generation/windows/m_buffer_window.h"
#include "shell/windows/window_catalog.h"

namespace grey {

void register_generation_windows(WindowCatalog& catalog) {
    catalog.add<FixedBufferWindow>(four_buffer_layout);
    catalog.add<FixedBufferWindow>(five_buffer_layout);
    catalog.add<FixedBufferWindow>(six_buffer_layout);
    catalog.add<MBufferWindow>();
}

}  // namespace grey
