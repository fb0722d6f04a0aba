#include "platform/core/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

constexpr int ExtendedSignificant = 18;

// Splits to_chars' scientific text "[-]d[.ddd]e[+-]dd" into its digits.
TDecimalDigits ParseScientific(const char* First, const char* Last) {
  // "1.25e+01" becomes Digits "125" with Exponent 1.
  TDecimalDigits Result;
  if (First < Last && *First == '-') {
    Result.Negative = true;
    ++First;
  }
  for (; First < Last && *First != 'e'; ++First)
    if (*First != '.') Result.Digits += *First;
  if (First < Last) ++First; // the "e"
  // std::from_chars accepts a minus but no plus; with the plus left in, the exponent would stay 0.
  if (First < Last && *First == '+') ++First;
  std::from_chars(First, Last, Result.Exponent);
  // Negative is kept, so -0.0 arrives as "0" with the sign set and the layouts must test for zero
  // before writing "-".
  if (Result.Digits.find_first_not_of('0') == std::string::npos) {
    Result.Digits = "0";
    Result.Exponent = 0;
  }
  return Result;
}

bool IsZero(const TDecimalDigits& D) { return D.Digits.find_first_not_of('0') == std::string::npos; }

void AppendExponent(std::string& Out, int Exponent, int MinDigits) {
  Out += 'E';
  Out += Exponent < 0 ? '-' : '+';
  std::string Digits = std::to_string(std::abs(Exponent));
  if (static_cast<int>(Digits.size()) < MinDigits) Out.append(MinDigits - Digits.size(), '0');
  Out += Digits;
}

void GroupThousands(std::string& Whole) {
  // Working from the right keeps the positions still to come unmoved: 1234567 gets commas at 4,
  // then at 1.
  for (int Pos = static_cast<int>(Whole.size()) - 3; Pos > 0; Pos -= 3) Whole.insert(Pos, 1, ',');
}

// Digit I of D, counting zeros beyond the stored ones.
char DigitAt(const TDecimalDigits& D, int I) {
  return I >= 0 && I < static_cast<int>(D.Digits.size()) ? D.Digits[I] : '0';
}

} // namespace

TDecimalDigits ExtendedDigits(long double Value) {
  char Buffer[64];
  // The precision counts digits after the point, hence one less than the significant digits.
  auto Result =
      std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, std::chars_format::scientific, ExtendedSignificant - 1);
  return ParseScientific(Buffer, Result.ptr);
}

TDecimalDigits ShortestDigits(double Value) {
  char Buffer[64];
  auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, std::chars_format::scientific);
  return ParseScientific(Buffer, Result.ptr);
}

TDecimalDigits RoundDigits(TDecimalDigits D, int Keep) {
  const int Size = static_cast<int>(D.Digits.size());
  if (Keep >= Size) return D;
  // With Keep 0 the first digit decides: 0.5 becomes "1" with exponent 0. A negative Keep means
  // the value is too small to round up.
  const bool Up = Keep >= 0 && D.Digits[Keep] >= '5';
  if (Keep <= 0) {
    D.Digits = Up ? "1" : "0";
    D.Exponent = Up ? D.Exponent + 1 : 0;
    return D;
  }
  D.Digits.resize(static_cast<std::size_t>(Keep));
  if (!Up) return D;
  int I = Keep - 1;
  // Nines turn to zeros until a digit can take the carry. 9.99 kept to two digits runs out of
  // digits, becoming "10" with exponent 1.
  for (; I >= 0 && D.Digits[I] == '9'; --I) D.Digits[I] = '0';
  if (I >= 0) {
    ++D.Digits[I];
  } else {
    D.Digits.insert(D.Digits.begin(), '1');
    D.Digits.pop_back();
    ++D.Exponent;
  }
  return D;
}

std::string NonFiniteText(long double Value) {
  if (std::isnan(Value)) return "NAN";
  return Value < 0 ? "-INF" : "INF";
}

std::string FixedText(long double Value, int Decimals, bool Thousands) {
  if (!std::isfinite(Value)) return NonFiniteText(Value); // no digits to lay out
  TDecimalDigits D = ExtendedDigits(Value);
  D = RoundDigits(D, D.Exponent + 1 + Decimals);
  std::string Whole;
  for (int I = 0; I <= D.Exponent; ++I) Whole += DigitAt(D, I);
  if (Whole.empty() || IsZero(D)) Whole = "0";
  if (Thousands) GroupThousands(Whole);
  std::string Out = D.Negative && !IsZero(D) ? "-" + Whole : Whole;
  if (Decimals > 0) {
    Out += '.';
    for (int I = 1; I <= Decimals; ++I) Out += IsZero(D) ? '0' : DigitAt(D, D.Exponent + I);
  }
  return Out;
}

std::string ScientificText(long double Value, int Significant, int MinExpDigits) {
  if (!std::isfinite(Value)) return NonFiniteText(Value);
  if (Significant < 1) Significant = 1;
  TDecimalDigits D = RoundDigits(ExtendedDigits(Value), Significant);
  std::string Out = D.Negative && !IsZero(D) ? "-" : "";
  Out += DigitAt(D, 0);
  if (Significant > 1) {
    Out += '.';
    for (int I = 1; I < Significant; ++I) Out += DigitAt(D, I);
  }
  AppendExponent(Out, D.Exponent, MinExpDigits);
  return Out;
}

std::string GeneralText(long double Value, int Precision) {
  if (!std::isfinite(Value)) return NonFiniteText(Value); // no digits to lay out
  if (Precision < 1) Precision = 1;
  return GeneralLayout(RoundDigits(ExtendedDigits(Value), Precision), Precision);
}

std::string GeneralLayout(TDecimalDigits D, int Precision) {
  std::size_t Last = D.Digits.find_last_not_of('0');
  if (Last == std::string::npos) return "0";
  D.Digits.resize(Last + 1);
  std::string Out = D.Negative ? "-" : "";
  const int Count = static_cast<int>(D.Digits.size());
  // With Precision 2, 12345 has exponent 4 and becomes "1.2E+4".
  if (D.Exponent >= -5 && D.Exponent < Precision) {
    if (D.Exponent < 0) {
      Out += "0.";
      Out.append(static_cast<std::size_t>(-D.Exponent - 1), '0');
      Out += D.Digits;
    } else {
      for (int I = 0; I <= D.Exponent; ++I) Out += DigitAt(D, I);
      if (Count > D.Exponent + 1) {
        Out += '.';
        Out.append(D.Digits, static_cast<std::size_t>(D.Exponent + 1));
      }
    }
    return Out;
  }
  Out += D.Digits[0];
  if (Count > 1) {
    Out += '.';
    Out.append(D.Digits, 1);
  }
  AppendExponent(Out, D.Exponent, 0);
  return Out;
}

} // namespace platform
