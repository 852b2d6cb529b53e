#pragma once
#include <functional>

#include "shell/window_catalog.h"

namespace grey {

// Keeps the journals short (docs/project-file.md): after an operation, a journal that has
// grown is tried shorter, its recent events after its latest opening alone, on a twin of the
// window made as at start and kept off the screen. The shorter journal takes the place of the
// whole one only when the twin then shows exactly what the window shows and holds the same
// form-level state; otherwise the journal stays whole and is tried again once it has doubled.
class JournalCompactor {
public:
    // add_windows(catalog) adds every window of the program, as at its start.
    explicit JournalCompactor(std::function<void(WindowCatalog&)> add_windows) : add_windows_(std::move(add_windows)) {}

    // Whether the journal of `window` was shortened.
    bool compact(WindowInstance& window) const;

    // A journal is tried once it holds this many events, and twice as many as after its last try.
    static constexpr std::size_t first_try = 8;

private:
    bool twin_shows_the_same(const WindowInstance& window, const WindowRecord& shortened) const;
    std::function<void(WindowCatalog&)> add_windows_;
};

}  // namespace grey
