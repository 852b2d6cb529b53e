#pragma once

namespace grey {

// The program's font: the desktop's, with a sans-serif font of Chinese glyphs of the same
// size behind it, so that Chinese texts (and 语言 in the English menus) are not drawn in
// whatever font the system falls back to, smaller or serif; the Chinese font is also the
// substitute of the desktop's family, for controls that take one family only. Idempotent.
void use_interface_font();

}  // namespace grey
