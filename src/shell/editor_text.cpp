#include "shell/editor_text.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace grey {
namespace {

// Bytes that may start something the box text changes: CR, LF, and the lead bytes of
// U+00A0 (C2), U+2028 and U+2029 (E2) and U+FDD0 and U+FDD1 (EF).
bool notable(unsigned char byte) {
    return byte == '\r' || byte == '\n' || byte == 0xC2 || byte == 0xE2 || byte == 0xEF;
}

// The first notable byte at or after `at`, or `size`; sixteen bytes at a time.
std::size_t next_notable(const char* text, std::size_t at, std::size_t size) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n'), c2 = _mm_set1_epi8(static_cast<char>(0xC2)),
                  e2 = _mm_set1_epi8(static_cast<char>(0xE2)), ef = _mm_set1_epi8(static_cast<char>(0xEF));
    for (; at + 16 <= size; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const __m128i hits = _mm_or_si128(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf)), _mm_cmpeq_epi8(chunk, c2)),
            _mm_or_si128(_mm_cmpeq_epi8(chunk, e2), _mm_cmpeq_epi8(chunk, ef)));
        if (const int mask = _mm_movemask_epi8(hits)) return at + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#endif
    for (; at < size; ++at) {
        if (notable(static_cast<unsigned char>(text[at]))) return at;
    }
    return size;
}

// What replaces the bytes at `at` (a notable byte): `length` bytes become `replacement`;
// length 0 when they stay.
struct Change {
    std::size_t length = 0;
    std::string_view replacement;
};

Change change_at(std::string_view text, std::size_t at, bool as_read) {
    const char byte = text[at];
    const std::string_view rest = text.substr(at);
    if (byte == '\r') {
        if (rest.starts_with("\r\n")) return {};
        return {1, "\r\n"};
    }
    if (byte == '\n') return {1, "\r\n"};
    if (!as_read) return {};
    if (rest.starts_with("\xC2\xA0")) return {2, " "};
    if (rest.starts_with("\xE2\x80\xA8") || rest.starts_with("\xE2\x80\xA9") || rest.starts_with("\xEF\xB7\x90") ||
        rest.starts_with("\xEF\xB7\x91")) {
        return {3, "\r\n"};
    }
    return {};
}

// How far to step past the notable byte at `at` when it stays.
std::size_t kept_length(std::string_view text, std::size_t at) {
    return text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
}

// Copies `text` with its line ends as CR LF; with `as_read`, also the separators and the
// no-break space as a plain-text editor reads them. A text that needs no change is copied
// at once, after one quick pass.
std::string converted(std::string_view text, bool as_read) {
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t out_size = size;
    bool changed = false;
    for (std::size_t at = next_notable(data, 0, size); at < size; at = next_notable(data, at, size)) {
        const Change change = change_at(text, at, as_read);
        if (change.length == 0) {
            at += kept_length(text, at);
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
    for (std::size_t at = next_notable(data, 0, size); at < size; at = next_notable(data, at, size)) {
        const Change change = change_at(text, at, as_read);
        if (change.length == 0) {
            at += kept_length(text, at);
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

bool has_box_line_ends(std::string_view text) {
    const char* data = text.data();
    const std::size_t size = text.size();
    for (std::size_t at = next_notable(data, 0, size); at < size; at = next_notable(data, at, size)) {
        if (change_at(text, at, false).length != 0) return false;
        at += kept_length(text, at);
    }
    return true;
}

std::string box_text_of_editor(std::string_view held) { return converted(held, true); }

}  // namespace grey
