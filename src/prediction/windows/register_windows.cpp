#include "prediction/windows/fixed_prediction_window.h"
#include "prediction/windows/m_dgm_window.h"
#include "prediction/windows/m_gm11_window.h"
#include "prediction/windows/m_verhulst_window.h"
#include "shell/windows/window_catalog.h"

namespace grey {

void register_prediction_windows(WindowCatalog& catalog) {
    catalog.add<MGm11Window>();
    register_fixed_gm11_windows(catalog);
    register_fixed_dgm_windows(catalog);
    catalog.add<MDgmWindow>();
    catalog.add<MVerhulstWindow>();
    register_fixed_verhulst_windows(catalog);
}

}  // namespace grey
