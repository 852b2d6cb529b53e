#include "relation/windows/fixed_relation_window.h"
#include "relation/windows/mn_relation_window.h"
#include "shell/windows/window_catalog.h"

namespace grey {

void register_relation_windows(WindowCatalog& catalog) {
    catalog.add<MnRelationWindow>();
    for (const FixedRelationLayout* layout : {&four_relation_layout, &five_relation_layout, &six_relation_layout}) {
        catalog.add<FixedRelationWindow>(*layout);
    }
}

}  // namespace grey
