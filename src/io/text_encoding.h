#pragma once
#include <string>
#include <string_view>

namespace grey {

// How the bytes of a text file were taken.
enum class TextEncoding { utf8, utf8_with_bom, gb18030, utf16le, utf16be };

struct DecodedText {
    std::string text;  // UTF-8, without a byte order mark
    TextEncoding encoding = TextEncoding::utf8;
};

// UTF-8 with or without its byte order mark, UTF-16 (little or big endian) with its mark;
// bytes that are not UTF-8 are read as GB18030, the encoding of Chinese spreadsheets saved
// as text.
DecodedText decode_text_file(std::string bytes);

bool is_valid_utf8(std::string_view bytes);
// The same, a large text checked in pieces on several cores.
bool is_valid_utf8_in_pieces(std::string_view bytes);

// Control characters other than tab, line ends and form feed: the bytes of no text file.
bool looks_binary(std::string_view text);

}  // namespace grey
