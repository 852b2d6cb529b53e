#pragma once
#include <string_view>

#include "shell/windows/controls.h"

namespace grey {

// A long result text made ready for a MultiLineBox off the window. The editor indexes the
// lines of a text as it takes it in, which for a million lines is most of the time a box
// needs; a loader does that on the worker, and the box then only swaps documents.
//
// Made (and taken or dropped) on the window's thread; `load` alone may run on a worker,
// once. A loader that is never taken leaves the box as it was.
class BoxTextLoader {
public:
    explicit BoxTextLoader(MultiLineBox* box);
    ~BoxTextLoader();
    BoxTextLoader(const BoxTextLoader&) = delete;
    BoxTextLoader& operator=(const BoxTextLoader&) = delete;

    // `text` as a box text (valid UTF-8, CR LF line ends, as the result texts are built);
    // false when the editor found no memory for it.
    bool load(std::string_view text);
    bool loaded() const { return loaded_; }
    // The loaded text becomes the box's whole text, as set_box_text would leave it.
    void take();
    // The box shows the loaded text, or `text` where nothing was loaded.
    void take_or_set(std::string_view text);

private:
    MultiLineBox* box_;
    void* loader_ = nullptr;
    // The document for a text with long lines, which keeps style bytes (long_line_styles.h).
    void* long_line_loader_ = nullptr;
    bool loaded_ = false;
};

}  // namespace grey
