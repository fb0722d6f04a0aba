/*
 * Fills a format text from typed arguments in one pass from left to right. Format wraps the text
 * and the argument list in a TFormatter, whose Run copies literal text and hands each "%" to
 * Directive. Directive reads index, width and precision, lets Convert choose the conversion by the
 * type letter, and pads the result into FOut. FPos marks the place in the text and FArgIndex the
 * next argument, so the order of the reads decides which argument each part takes. A mismatch
 * found on the way ends in Fail, which throws and drops the output built so far.
 */
#include "platform/core/Format.h"

#include "platform/core/Exceptions.h"
#include "platform/core/FloatText.h"
#include "platform/core/SysConst.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {
namespace {

// Bounds a field so that a short hostile format cannot ask for gigabytes.
constexpr std::int64_t MaxField = 4096;
// Far beyond any argument list; only guards the digit accumulator.
constexpr std::int64_t MaxNumber = 1 << 24;

// The buffer fits 64-bit values in bases 10 and 16, the two used here, with at most 20 and 16
// digits; base 2 would need a larger one. to_chars writes lower-case letters, hence the loop.
std::string UnsignedText(std::uint64_t Value, int Base) {
  char Buffer[32];
  auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, Base);
  std::string Text(Buffer, Result.ptr);
  for (char& C : Text)
    if (C >= 'a' && C <= 'f') C = static_cast<char>(C - 'a' + 'A');
  return Text;
}

// The integer's bits as unsigned, in the width it was passed with.
std::uint64_t UnsignedValue(const TVarRec& Arg) {
  if (!Arg.IsSigned()) return Arg.AsUInt64();
  // An int of -1 is cut to 32 bits and gives 4294967295, or FFFFFFFF in hexadecimal; the same
  // value passed as long long keeps all 64 bits.
  if (Arg.Type() == TVarRec::vtInteger) return static_cast<std::uint32_t>(Arg.AsInt64());
  return static_cast<std::uint64_t>(Arg.AsInt64());
}

// Cuts S to at most Max bytes, backing up so as not to split a UTF-8
// sequence.
std::string_view CutText(std::string_view S, std::size_t Max) {
  // Past this test S[Max] exists, so the loop may read it. With the bytes 61 C3 A9 and Max 2, S[2]
  // is a continuation byte, Max drops to 1 and only 61 is kept.
  if (S.size() <= Max) return S;
  while (Max > 0 && (static_cast<unsigned char>(S[Max]) & 0xC0) == 0x80) --Max;
  return S.substr(0, Max);
}

class TFormatter {
public:
  TFormatter(std::string_view Fmt, std::span<const TVarRec> Args) : FFmt(Fmt), FArgs(Args) {}

  std::string Run() {
    while (FPos < FFmt.size()) {
      std::size_t Next = FFmt.find('%', FPos);
      if (Next == std::string_view::npos) Next = FFmt.size();
      FOut.append(FFmt, FPos, Next - FPos);
      FPos = Next;
      if (FPos < FFmt.size()) Directive();
    }
    return std::move(FOut);
  }

private:
  // The message is itself built by Format, so its text must stay valid for one string argument;
  // otherwise Fail would call itself without end.
  [[noreturn]] void Fail() const { throw EConvertError(Format(SInvalidFormat.Load(), {FFmt})); }

  char Peek() const { return FPos < FFmt.size() ? FFmt[FPos] : '\0'; }

  const TVarRec& NextArg() {
    if (FArgIndex >= FArgs.size()) Fail();
    return FArgs[FArgIndex++];
  }

  // Digits or "*"; nothing when neither stands here.
  std::optional<std::int64_t> ReadCount() {
    if (Peek() == '*') {
      ++FPos;
      const TVarRec& Arg = NextArg();
      if (!Arg.IsInteger()) Fail();
      // Tested before the value is read as signed, where a huge unsigned number could turn
      // negative and pass for a left-justified width.
      if (!Arg.IsSigned() && Arg.AsUInt64() > static_cast<std::uint64_t>(MaxNumber)) Fail();
      return Arg.AsInt64();
    }
    if (Peek() < '0' || Peek() > '9') return std::nullopt;
    std::int64_t Value = 0;
    while (Peek() >= '0' && Peek() <= '9') {
      Value = Value * 10 + (FFmt[FPos++] - '0');
      // Testing after each digit keeps Value small enough that the next multiplication cannot
      // overflow.
      if (Value > MaxNumber) Fail();
    }
    return Value;
  }

  void Directive() {
    ++FPos; // the "%"
    if (Peek() == '%') {
      FOut += '%';
      ++FPos;
      return;
    }
    // The first number may be an index or a width; only a ":" after it tells. "%1:-8.3d" with 42
    // as argument 1 reads the 1, sees the colon and clears Count, then reads "-", width 8 and
    // precision 3, giving "042" and five blanks.
    std::optional<std::int64_t> Count = ReadCount();
    if (Peek() == ':') {
      if (!Count || *Count < 0) Fail();
      FArgIndex = static_cast<std::size_t>(*Count);
      ++FPos;
      Count.reset();
    }
    bool Left = false;
    if (!Count && Peek() == '-') {
      Left = true;
      ++FPos;
    }
    if (!Count) Count = ReadCount();
    std::int64_t Width = Count.value_or(0);
    if (Width < 0) {
      Left = true;
      Width = -Width;
    }
    std::int64_t Precision = -1;
    if (Peek() == '.') {
      ++FPos;
      // A point without digits means 0, so "%.f" shows no decimals; without a point Precision
      // stays -1 and the type's default applies.
      Precision = ReadCount().value_or(0);
      if (Precision < 0) Precision = -1;
    }
    if (Width > MaxField || Precision > MaxField) Fail();
    char Type = Peek();
    if (Type == '\0') Fail();
    ++FPos;
    if (Type >= 'A' && Type <= 'Z') Type = static_cast<char>(Type - 'A' + 'a');
    // The value is taken after any "*" arguments: "%*.*f" with 8, 2 and 3.14159 gives four blanks
    // and "3.14".
    std::string Body = Convert(Type, NextArg(), static_cast<int>(Precision));
    Pad(Body, static_cast<std::size_t>(Width), Left);
  }

  std::string Convert(char Type, const TVarRec& Arg, int Precision) {
    switch (Type) {
    case 'd': return Integer(Arg, Precision);
    case 'u': return Digits(Arg, UnsignedValue(Arg), 10, Precision);
    case 'x': return Digits(Arg, UnsignedValue(Arg), 16, Precision);
    case 's': return String(Arg, Precision);
    case 'f': return Float(Arg, [&](long double V) { return FixedText(V, Or(Precision, 2), false); });
    case 'n': return Float(Arg, [&](long double V) { return FixedText(V, Or(Precision, 2), true); });
    case 'e': return Float(Arg, [&](long double V) { return ScientificText(V, Or(Precision, 15), 3); });
    case 'g': return Float(Arg, [&](long double V) { return GeneralText(V, Or(Precision, 15)); });
    case 'p': return Pointer(Arg);
    default: Fail();
    }
  }

  static int Or(int Precision, int Default) { return Precision < 0 ? Default : Precision; }

  std::string Integer(const TVarRec& Arg, int Precision) {
    if (!Arg.IsInteger()) Fail();
    if (!Arg.IsSigned() || Arg.AsInt64() >= 0) return Digits(Arg, Arg.AsUInt64(), 10, Precision);
    // Negating in unsigned arithmetic keeps the most negative value exact.
    std::uint64_t Magnitude = 0 - static_cast<std::uint64_t>(Arg.AsInt64());
    // The sign does not count towards the precision: -5 with precision 3 gives "-005".
    return "-" + Digits(Arg, Magnitude, 10, Precision);
  }

  std::string Digits(const TVarRec& Arg, std::uint64_t Value, int Base, int Precision) {
    if (!Arg.IsInteger()) Fail();
    std::string Text = UnsignedText(Value, Base);
    // The size is cast to int so that an absent precision, -1, compares as smaller; compared as
    // unsigned it would be huge.
    if (Precision > static_cast<int>(Text.size())) Text.insert(0, Precision - Text.size(), '0');
    return Text;
  }

  std::string String(const TVarRec& Arg, int Precision) {
    std::string_view Text;
    char Char = 0;
    if (Arg.Type() == TVarRec::vtString) {
      Text = Arg.AsString();
    } else if (Arg.Type() == TVarRec::vtChar) {
      Char = Arg.AsChar();
      Text = std::string_view(&Char, 1);
    } else {
      Fail();
    }
    if (Precision >= 0) Text = CutText(Text, static_cast<std::size_t>(Precision));
    return std::string(Text);
  }

  template <class F>
  std::string Float(const TVarRec& Arg, F Finite) {
    // Integers are not widened, so an int given to "%f" fails here.
    if (Arg.Type() != TVarRec::vtExtended) Fail();
    long double Value = Arg.AsExtended();
    return std::isfinite(Value) ? Finite(Value) : NonFiniteText(Value);
  }

  std::string Pointer(const TVarRec& Arg) {
    if (Arg.Type() != TVarRec::vtPointer) Fail();
    auto Value = reinterpret_cast<std::uintptr_t>(Arg.AsPointer());
    std::string Text = UnsignedText(Value, 16);
    Text.insert(0, 2 * sizeof(void*) - Text.size(), '0');
    return Text;
  }

  void Pad(const std::string& Body, std::size_t Width, bool Left) {
    // Width counts bytes, and a body longer than it goes out uncut.
    std::size_t Fill = Width > Body.size() ? Width - Body.size() : 0;
    if (!Left) FOut.append(Fill, ' ');
    FOut += Body;
    if (Left) FOut.append(Fill, ' ');
  }

  std::string_view FFmt;
  std::span<const TVarRec> FArgs;
  std::size_t FPos = 0;
  std::size_t FArgIndex = 0;
  std::string FOut;
};

} // namespace

std::string Format(std::string_view Fmt, std::initializer_list<TVarRec> Args) {
  return TFormatter(Fmt, std::span<const TVarRec>(Args.begin(), Args.size())).Run();
}

} // namespace platform
