#pragma once
// Reading the text out of a reply to a request for the CLIPBOARD selection,
// apart from the display so it can be checked on its own. Only 8-bit data
// of the two text types is text: UTF8_STRING, which must be valid UTF-8,
// and STRING, which is Latin-1 and is converted. Anything else (another
// type, another format, broken UTF-8, a NUL inside) is a reply that cannot
// be read, and pastes nothing. One NUL at the end, as some programs send,
// is dropped.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::x11 {

enum class TSelectionType { Utf8String, Latin1String, Other };

std::optional<std::string> TextFromSelection(TSelectionType Type, int Format, const unsigned char* Data,
                                             std::size_t Length);

bool IsValidUtf8(std::string_view Text);
// Appends the UTF-8 form of a code point (nothing for surrogates and
// values past U+10FFFF).
void AppendUtf8(std::string& Out, char32_t Char);
// The code points of valid UTF-8 text (empty for invalid text).
std::u32string DecodeUtf8(std::string_view Text);

} // namespace platform::x11
