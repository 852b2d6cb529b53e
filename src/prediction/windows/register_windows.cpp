#include "prediction/windows/m_gm11_window.h"
#include "prediction/windows/m_verhulst_window.h"
#include "shell/windows/window_catalog.h"

namespace grey {

void register_prediction_windows(WindowCatalog& catalog) {
    catalog.add<MGm11Window>();
    catalog.add<MVerhulstWindow>();
}

}  // namespace grey
