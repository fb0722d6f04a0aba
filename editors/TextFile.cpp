/*
 * Loads a whole file and passes it on only if it is NUL-free, well-formed UTF-8. The scan hops
 * from sequence to sequence and stops at the first offset that fails. The reader puts that offset
 * into the reason of the exception it throws.
 */
#include "editors/TextFile.h"

#include "editors/SedConst.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/SafeFile.h"
#include "platform/core/SysConst.h"

namespace Sed {
namespace {

// The length of the valid UTF-8 sequence that starts at Text[At], or 0.
std::size_t SequenceLength(std::string_view Text, std::size_t At) {
  const auto Byte = [&](std::size_t I) { return static_cast<unsigned char>(Text[I]); };
  const unsigned char Lead = Byte(At);
  if (Lead < 0x80) return 1;
  std::size_t Length = 0;
  char32_t Code = 0;
  // C0 and C1 could only start overlong forms, so they fall through to 0.
  if (Lead >= 0xC2 && Lead <= 0xDF) {
    Length = 2;
    Code = Lead & 0x1F;
  } else if (Lead >= 0xE0 && Lead <= 0xEF) {
    Length = 3;
    Code = Lead & 0x0F;
  } else if (Lead >= 0xF0 && Lead <= 0xF4) {
    Length = 4;
    Code = Lead & 0x07;
  } else {
    return 0;
  }
  // Must precede the loop, which indexes Text unchecked.
  if (At + Length > Text.size()) return 0;
  for (std::size_t I = 1; I < Length; ++I) {
    if ((Byte(At + I) & 0xC0) != 0x80) return 0;
    // E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    Code = (Code << 6) | (Byte(At + I) & 0x3F);
  }
  // Overlong forms, surrogates and code points past U+10FFFF are no text.
  static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
  // E0 9F BF decodes to 0x7FF, below Least[3], so it is refused.
  if (Code < Least[Length] || (Code >= 0xD800 && Code <= 0xDFFF) || Code > 0x10FFFF) return 0;
  return Length;
}

} // namespace

std::size_t FirstNonTextByte(std::string_view Text) {
  for (std::size_t At = 0; At < Text.size();) {
    // SequenceLength accepts a zero byte as ASCII, hence this separate test.
    if (Text[At] == '\0') return At;
    const std::size_t Length = SequenceLength(Text, At);
    if (Length == 0) return At;
    At += Length;
  }
  return std::string_view::npos;
}

std::string ReadTextFile(const std::string& FileName) {
  std::string Text = platform::ReadFileText(FileName);
  const std::size_t Bad = FirstNonTextByte(Text);
  if (Bad == std::string_view::npos) return Text;
  // The byte at Bad is zero only when the NUL test stopped the scan.
  const platform::TResString& Reason = Text[Bad] == '\0' ? SNotTextZero : SNotTextUtf8;
  throw platform::EFOpenError(platform::Format(
      platform::SFOpenError.Load(), {FileName, platform::Format(Reason.Load(), {static_cast<long long>(Bad)})}));
}

} // namespace Sed
