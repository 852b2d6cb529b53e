#include "shell/journal_compactor.h"

#include <algorithm>
#include <iterator>
#include <set>

#include <QAbstractItemView>

#include "shell/window_lifecycle.h"

namespace grey {
namespace {

// The boxes of a twin: it answers from the record and asks nobody.
class NoBoxes : public Dialogs {
public:
    void show_message(const std::string&, const std::optional<std::string>&) override {}
    std::string ask_text(const std::string&, const std::string&) override { return {}; }
    std::optional<std::string> ask_answer(const std::string&, const std::string&) override { return std::nullopt; }
    std::optional<std::size_t> choose_item(const std::string&, const std::vector<std::string>&) override { return std::nullopt; }
    std::optional<std::size_t> ask_buttons(const std::string&, const std::vector<std::string>&) override { return std::nullopt; }
};

bool takes_inputs(const JournalEvent& event) {
    return event.kind == JournalEvent::Kind::clicked || event.kind == JournalEvent::Kind::activated;
}

// The shorter journals tried, shortest first: the opening of the form shown now, then the
// last one, two or three events; each also with the activations in between (they hold the
// answers that later operations read, such as counts); then the last of each operation.
std::vector<std::vector<std::size_t>> shorter_journals(const std::vector<JournalEvent>& journal) {
    std::vector<std::vector<std::size_t>> tried;
    const std::size_t n = journal.size();
    std::size_t opened = n;
    for (std::size_t i = n; i-- > 0;) {
        if (journal[i].kind == JournalEvent::Kind::closed) return tried;  // not open now
        if (journal[i].kind == JournalEvent::Kind::opened) {
            opened = i;
            break;
        }
    }
    if (opened == n) return tried;
    for (std::size_t last = 1; last <= 3 && opened + last < n; ++last) {
        const std::size_t from = n - last;
        if (!takes_inputs(journal[from])) continue;
        std::vector<std::size_t> kept{opened};
        std::vector<std::size_t> with_activations{opened};
        for (std::size_t i = opened + 1; i < from; ++i) {
            if (journal[i].kind == JournalEvent::Kind::activated) with_activations.push_back(i);
        }
        for (std::size_t i = from; i < n; ++i) {
            kept.push_back(i);
            with_activations.push_back(i);
        }
        tried.push_back(kept);
        if (with_activations.size() != kept.size()) tried.push_back(with_activations);
    }
    // The last of each operation with the event before it (a forecast continues the model
    // computed before it, and leaves what a later operation reads), and the last event.
    std::set<std::size_t> last_of_each{opened, n - 1};
    std::set<std::string> seen;
    for (std::size_t i = n; i-- > opened + 1;) {
        if (journal[i].kind == JournalEvent::Kind::activated) last_of_each.insert(i);
        if (journal[i].kind != JournalEvent::Kind::clicked || !seen.insert(journal[i].control).second) continue;
        last_of_each.insert(i);
        if (i - 1 > opened) last_of_each.insert(i - 1);
    }
    if (last_of_each.size() > 1 && takes_inputs(journal[*std::next(last_of_each.begin())])) tried.emplace_back(last_of_each.begin(), last_of_each.end());
    std::erase_if(tried, [n](const std::vector<std::size_t>& kept) { return kept.size() >= n; });
    return tried;
}

// The rows of the lists and tables of a form.
std::size_t shown_rows(const QWidget& form) {
    std::size_t rows = 0;
    for (const QAbstractItemView* view : form.findChildren<QAbstractItemView*>()) {
        if (view->model()) rows += static_cast<std::size_t>(view->model()->rowCount());
    }
    return rows;
}

constexpr std::size_t largest_rows_tried = 10'000;

}  // namespace

bool JournalCompactor::compact(WindowInstance& window) const {
    const std::size_t n = window.journal().size();
    if (!window.is_open() || n < first_try || n < 2 * window.compaction_tried_at()) return false;
    // A twin of a window with much data would take as long as the window's own work, while
    // the user waits: such a journal stays whole.
    if (!window.recent_inputs_kept() || shown_rows(*window.form()) > largest_rows_tried) {
        window.set_compaction_tried_at(n);
        return false;
    }
    for (const std::vector<std::size_t>& kept : shorter_journals(window.journal())) {
        if (twin_shows_the_same(window, window.record_keeping(kept))) {
            window.keep_only(kept);
            window.set_compaction_tried_at(kept.size());
            return true;
        }
    }
    window.set_compaction_tried_at(n);
    return false;
}

bool JournalCompactor::twin_shows_the_same(const WindowInstance& window, const WindowRecord& shortened) const {
    NoBoxes boxes;
    WindowLifecycle lifecycle;
    lifecycle.set_quiet(true);
    WindowContext context{boxes, lifecycle};
    context.offscreen = true;
    context.show_main_window = [] {};  // its forms have the same actions as the window's
    WindowCatalog twins(context);
    add_windows_(twins);
    WindowInstance* twin = twins.find(window.name());
    if (!twin) return false;
    std::vector<std::string> skipped;
    twin->replay(shortened, skipped);
    return skipped.empty() && twin->is_open() && twin->shown_state() == window.shown_state() && window.same_kept_state(*twin);
}

}  // namespace grey
