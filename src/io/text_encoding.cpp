#include "io/text_encoding.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <vector>

#include <QStringDecoder>

#include "core/parallel_pieces.h"

namespace grey {

bool is_valid_utf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        // Plain ASCII, eight bytes at a time.
        std::uint64_t eight = 0;
        if (end - p >= 8 && (std::memcpy(&eight, p, 8), (eight & 0x8080808080808080ULL) == 0)) {
            p += 8;
            continue;
        }
        const unsigned char lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        std::size_t length = 0;
        unsigned low = 0x80, high = 0xBF;  // the range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else return false;
        if (static_cast<std::size_t>(end - p) < length) return false;
        if (p[1] < low || p[1] > high) return false;
        for (std::size_t i = 2; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
        }
        p += length;
    }
    return true;
}

bool is_valid_utf8_in_pieces(std::string_view bytes) {
    // Pieces start at a byte that begins a character (no valid text has more than three
    // continuation bytes in a row), so that a valid character never crosses into the next.
    constexpr std::size_t least_piece_bytes = 4 << 20;
    const std::size_t pieces = std::clamp<std::size_t>(bytes.size() / least_piece_bytes, 1, usable_cores());
    if (pieces == 1) return is_valid_utf8(bytes);
    const auto continues = [&](std::size_t at) { return (static_cast<unsigned char>(bytes[at]) & 0xC0) == 0x80; };
    std::vector<std::size_t> starts{0};
    for (std::size_t p = 1; p < pieces; ++p) {
        std::size_t at = std::max(starts.back(), bytes.size() * p / pieces);
        for (int skipped = 0; skipped < 3 && at < bytes.size() && continues(at); ++skipped) ++at;
        starts.push_back(at);
    }
    starts.push_back(bytes.size());
    std::atomic<bool> valid{true};
    run_in_pieces(0, pieces - 1, 1, [&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t p = first; p <= last && valid.load(std::memory_order_relaxed); ++p) {
            if (!is_valid_utf8(bytes.substr(starts[p], starts[p + 1] - starts[p]))) valid = false;
        }
    });
    return valid;
}

bool looks_binary(std::string_view text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f') return true;
        if (u == 0x7F) return true;
    }
    return false;
}

DecodedText decode_text_file(std::string bytes) {
    DecodedText decoded;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.erase(0, 3);
        decoded.encoding = TextEncoding::utf8_with_bom;
        decoded.text = std::move(bytes);
        return decoded;
    }
    const bool little = bytes.starts_with("\xFF\xFE"), big = bytes.starts_with("\xFE\xFF");
    if (little || big) {
        QStringDecoder utf16(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = utf16.decode(QByteArrayView(bytes.data() + 2, static_cast<qsizetype>(bytes.size() - 2)));
        bytes = std::string();  // the bytes go before the text is made
        const QByteArray utf8 = text.toUtf8();
        decoded.text.assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        decoded.encoding = little ? TextEncoding::utf16le : TextEncoding::utf16be;
        return decoded;
    }
    if (is_valid_utf8_in_pieces(bytes)) {
        decoded.text = std::move(bytes);
        return decoded;
    }
    QStringDecoder gb18030("GB18030");
    const QString text = gb18030.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    const QByteArray utf8 = text.toUtf8();
    decoded.text.assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    decoded.encoding = TextEncoding::gb18030;
    return decoded;
}

}  // namespace grey
