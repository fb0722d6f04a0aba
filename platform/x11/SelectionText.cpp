/*
 * Checks and converts clipboard bytes. SequenceAt decodes one UTF-8 sequence; IsValidUtf8 and
 * DecodeUtf8 walk a text with it, moving on by the length it returns and stopping at the first 0.
 * TextFromSelection filters the reply, then copies UTF-8 as it is or builds it from Latin-1
 * through AppendUtf8.
 */
#include "platform/x11/SelectionText.h"

namespace platform::x11 {
namespace {

// The length of the sequence starting at Text[Pos] and its code point, or
// 0 when it is no valid (shortest-form, non-surrogate) sequence.
std::size_t SequenceAt(std::string_view Text, std::size_t Pos, char32_t& Char) {
  const auto Byte = [&](std::size_t I) { return static_cast<unsigned char>(Text[I]); };
  const unsigned char B0 = Byte(Pos);
  std::size_t Length;
  char32_t Min;
  if (B0 < 0x80) {
    Char = B0;
    return 1;
  }
  if ((B0 & 0xE0) == 0xC0) {
    Length = 2;
    Min = 0x80;
    Char = B0 & 0x1F;
  } else if ((B0 & 0xF0) == 0xE0) {
    Length = 3;
    Min = 0x800;
    Char = B0 & 0x0F;
  } else if ((B0 & 0xF8) == 0xF0) {
    Length = 4;
    Min = 0x10000;
    Char = B0 & 0x07;
  } else {
    return 0;
  }
  // Must come before the loop, which would otherwise read past the end of a cut-off sequence.
  if (Pos + Length > Text.size()) return 0;
  for (std::size_t I = 1; I < Length; ++I) {
    const unsigned char B = Byte(Pos + I);
    if ((B & 0xC0) != 0x80) return 0;
    // Each byte adds six bits: for E2 82 AC, Char goes from 2 to 0x82 to 0x20AC.
    Char = (Char << 6) | (B & 0x3F);
  }
  // Min refuses forms longer than needed: C0 80 decodes to 0, below the 0x80 that two bytes must
  // reach.
  if (Char < Min || Char > 0x10FFFF || (Char >= 0xD800 && Char <= 0xDFFF)) return 0;
  return Length;
}

} // namespace

bool IsValidUtf8(std::string_view Text) {
  for (std::size_t Pos = 0; Pos < Text.size();) {
    char32_t C;
    const std::size_t N = SequenceAt(Text, Pos, C);
    if (N == 0) return false;
    Pos += N;
  }
  return true;
}

std::u32string DecodeUtf8(std::string_view Text) {
  std::u32string Out;
  for (std::size_t Pos = 0; Pos < Text.size();) {
    char32_t C;
    const std::size_t N = SequenceAt(Text, Pos, C);
    // Drops what was decoded so far, so an empty result means empty or invalid text.
    if (N == 0) return {};
    Out.push_back(C);
    Pos += N;
  }
  return Out;
}

void AppendUtf8(std::string& Out, char32_t C) {
  if (C >= 0xD800 && C <= 0xDFFF) return;
  if (C < 0x80) {
    Out.push_back(static_cast<char>(C));
  } else if (C < 0x800) {
    Out.push_back(static_cast<char>(0xC0 | (C >> 6)));
    Out.push_back(static_cast<char>(0x80 | (C & 0x3F)));
  } else if (C < 0x10000) {
    Out.push_back(static_cast<char>(0xE0 | (C >> 12)));
    Out.push_back(static_cast<char>(0x80 | ((C >> 6) & 0x3F)));
    Out.push_back(static_cast<char>(0x80 | (C & 0x3F)));
  } else if (C <= 0x10FFFF) {
    Out.push_back(static_cast<char>(0xF0 | (C >> 18)));
    Out.push_back(static_cast<char>(0x80 | ((C >> 12) & 0x3F)));
    Out.push_back(static_cast<char>(0x80 | ((C >> 6) & 0x3F)));
    Out.push_back(static_cast<char>(0x80 | (C & 0x3F)));
  }
}

std::optional<std::string> TextFromSelection(TSelectionType Type, int Format, const unsigned char* Data,
                                             std::size_t Length) {
  if (Type == TSelectionType::Other || Format != 8 || (!Data && Length > 0)) return std::nullopt;
  std::string_view Bytes(reinterpret_cast<const char*>(Data), Length);
  // Just one NUL goes; a second one stays and fails the next check.
  if (!Bytes.empty() && Bytes.back() == '\0') Bytes.remove_suffix(1);
  if (Bytes.find('\0') != std::string_view::npos) return std::nullopt;
  if (Type == TSelectionType::Utf8String) {
    if (!IsValidUtf8(Bytes)) return std::nullopt;
    return std::string(Bytes);
  }
  std::string Out;
  Out.reserve(Bytes.size());
  // The cast matters where char is signed: 0xE9 must stay 0xE9 to become C3 A9, not a huge value
  // that AppendUtf8 drops.
  for (char C : Bytes) AppendUtf8(Out, static_cast<unsigned char>(C));
  return Out;
}

} // namespace platform::x11
