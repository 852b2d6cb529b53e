#include "shell/editor_text.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace grey {
namespace {

// A byte that may change: a CR without its LF, an LF without its CR and, for the text as
// read, the lead bytes of U+00A0 (C2), U+2028 and U+2029 (E2) and U+FDD0 and U+FDD1 (EF).
bool candidate(const char* text, std::size_t at, std::size_t size, bool as_read) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '\r') return at + 1 == size || text[at + 1] != '\n';
    if (byte == '\n') return at == 0 || text[at - 1] != '\r';
    return as_read && (byte == 0xC2 || byte == 0xE2 || byte == 0xEF);
}

// The first candidate at or after `at`, or `size`. A text of CR LF lines has no candidate
// at all, so sixteen bytes are tried at a time, each beside its neighbours.
std::size_t next_candidate(const char* text, std::size_t at, std::size_t size, bool as_read) {
    if (at == 0 && size > 0) {
        if (candidate(text, 0, size, as_read)) return 0;
        at = 1;
    }
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n'), c2 = _mm_set1_epi8(static_cast<char>(0xC2)),
                  e2 = _mm_set1_epi8(static_cast<char>(0xE2)), ef = _mm_set1_epi8(static_cast<char>(0xEF));
    for (; at + 17 <= size; at += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at - 1));
        const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at + 1));
        const __m128i lone_cr = _mm_andnot_si128(_mm_cmpeq_epi8(after, lf), _mm_cmpeq_epi8(here, cr));
        const __m128i lone_lf = _mm_andnot_si128(_mm_cmpeq_epi8(before, cr), _mm_cmpeq_epi8(here, lf));
        __m128i hits = _mm_or_si128(lone_cr, lone_lf);
        if (as_read) {
            hits = _mm_or_si128(hits, _mm_or_si128(_mm_cmpeq_epi8(here, c2),
                                                   _mm_or_si128(_mm_cmpeq_epi8(here, e2), _mm_cmpeq_epi8(here, ef))));
        }
        if (const int mask = _mm_movemask_epi8(hits)) return at + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#endif
    for (; at < size; ++at) {
        if (candidate(text, at, size, as_read)) return at;
    }
    return size;
}

// What replaces the bytes at `at` (a candidate): `length` bytes become `replacement`;
// length 0 when they stay (a lead byte of another character).
struct Change {
    std::size_t length = 0;
    std::string_view replacement;
};

Change change_at(std::string_view text, std::size_t at) {
    const char byte = text[at];
    if (byte == '\r') return {1, "\r\n"};
    if (byte == '\n') return {1, "\r\n"};
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("\xC2\xA0")) return {2, " "};
    if (rest.starts_with("\xE2\x80\xA8") || rest.starts_with("\xE2\x80\xA9") || rest.starts_with("\xEF\xB7\x90") ||
        rest.starts_with("\xEF\xB7\x91")) {
        return {3, "\r\n"};
    }
    return {};
}

// Copies `text` with its line ends as CR LF; with `as_read`, also the separators and the
// no-break space as a plain-text editor reads them. A text that needs no change is copied
// at once, after one quick pass.
std::string converted(std::string_view text, bool as_read) {
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t out_size = size;
    bool changed = false;
    for (std::size_t at = next_candidate(data, 0, size, as_read); at < size; at = next_candidate(data, at, size, as_read)) {
        const Change change = change_at(text, at);
        if (change.length == 0) {
            ++at;
            continue;
        }
        changed = true;
        out_size = out_size - change.length + change.replacement.size();
        at += change.length;
    }
    if (!changed) return std::string(text);

    std::string out;
    out.resize(out_size);
    char* write = out.data();
    std::size_t run = 0;  // start of the bytes not yet copied
    for (std::size_t at = next_candidate(data, 0, size, as_read); at < size; at = next_candidate(data, at, size, as_read)) {
        const Change change = change_at(text, at);
        if (change.length == 0) {
            ++at;
            continue;
        }
        std::memcpy(write, data + run, at - run);
        write += at - run;
        std::memcpy(write, change.replacement.data(), change.replacement.size());
        write += change.replacement.size();
        at += change.length;
        run = at;
    }
    std::memcpy(write, data + run, size - run);
    return out;
}

}  // namespace

std::string editor_text_of(std::string_view text) { return converted(text, false); }

bool has_box_line_ends(std::string_view text) { return next_candidate(text.data(), 0, text.size(), false) == text.size(); }

std::string box_text_of_editor(std::string_view held) { return converted(held, true); }

}  // namespace grey
