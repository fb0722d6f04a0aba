#include "platform/core/Format.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using platform::EConvertError;
using platform::Format;

namespace {

struct TFormatCase {
  const char* Expected;
  std::string Actual;
};

void CheckTable(const std::vector<TFormatCase>& Cases) {
  for (const auto& C : Cases) EXPECT_EQ(C.Expected, C.Actual);
}

TEST(Format, Integers) {
  CheckTable({
      {"5:120", Format("%d:%d", {5, 120})},
      {"-00012", Format("%.5d", {-12})},
      {"   42|42   |", Format("%5d|%-5d|", {42, 42})},
      {"  -0042", Format("%7.4d", {-42})},
      {"-9223372036854775808", Format("%d", {LLONG_MIN})},
      {"18446744073709551615", Format("%d", {ULLONG_MAX})},
      {"4294967295 18446744073709551615", Format("%u %u", {-1, -1LL})},
      {"FF 00FF FFFFFFFF FFFFFFFFFFFFFFFF", Format("%x %.4X %x %x", {255, 255, -1, -1L})},
      {"0", Format("%d", {0})},
      {"7", Format("%D", {7})},
  });
}

TEST(Format, StringsAndChars) {
  std::string Owned = "hello";
  CheckTable({
      {"abc", Format("%s", {"abc"})},
      {"he", Format("%.2s", {Owned})},
      {"    c|ab   |", Format("%5s|%-5s|", {'c', std::string_view("ab")})},
      {"", Format("%s", {static_cast<const char*>(nullptr)})},
      // a temporary lives until Format returns
      {"tmp!", Format("%s!", {std::string("tmp")})},
      // "é" is two bytes; the cut backs up rather than split it
      {"a", Format("%.2s", {"a\xC3\xA9"})},
      {"a\xC3\xA9", Format("%.3s", {"a\xC3\xA9"})},
  });
}

TEST(Format, FixedAndThousands) {
  CheckTable({
      {"1.00", Format("%f", {1.0})},
      {"3.142", Format("%.3f", {3.14159})},
      {"3", Format("%.0f", {2.5})}, // half away from zero
      {"-3", Format("%.0f", {-2.5})},
      {"0.13", Format("%.2f", {0.125})},
      {"2.67", Format("%.2f", {2.675})}, // the double is just below 2.675
      {"0.00", Format("%f", {-0.001})},  // no sign on a zero result
      {"1000.00", Format("%.2f", {999.999})},
      {"    1.50", Format("%8.2f", {1.5})},
      {"1,234,567.89", Format("%n", {1234567.891})},
      {"-1,000", Format("%.0n", {-999.5})},
      {"123.00", Format("%n", {123.0})},
      // 18 significant digits, then zeros
      {"1000000000000000020000000000000.00", Format("%f", {1e30})},
  });
}

TEST(Format, ScientificAndGeneral) {
  CheckTable({
      {"1.00000000000000E+000", Format("%e", {1.0})},
      {"1.23E+005", Format("%.3e", {123456.0})},
      {"-1.0E-300", Format("%.2e", {-1e-300})},
      {"1E+4932", Format("%.1e", {1e4932L})},
      {"1", Format("%g", {1.0})},
      {"0.1", Format("%g", {0.1})},
      {"0.3", Format("%g", {0.1 + 0.2})},
      {"1E+20", Format("%g", {1e20})},
      {"0.00001", Format("%g", {0.00001})},
      {"1E-6", Format("%g", {0.000001})},
      {"1.23E+3", Format("%.3g", {1234.5})},
      {"123456789012345", Format("%g", {123456789012345.0})},
      {"1E+15", Format("%g", {1e15})},
      {"0", Format("%g", {-0.0})},
      {"INF -INF NAN", Format("%f %e %g", {HUGE_VAL, -HUGE_VAL, std::nan("")})},
  });
}

TEST(Format, IndexStarAndPercent) {
  CheckTable({
      {"b a b", Format("%1:s %0:s %s", {"a", "b", "c"})},
      {"    1|2    |1.000", Format("%*d|%-*d|%.*f", {5, 1, 5, 2, 3, 1.0})},
      {"1   |", Format("%*d|", {-4, 1})},  // negative width left-justifies
      {"1.50", Format("%.*f", {-1, 1.5})}, // negative precision: the default
      {"x", Format("%*:s", {1, "x"})},
      {"100%", Format("%d%%", {100})},
      {"only 1", Format("only %d", {1, 2, 3})}, // unused arguments are ignored
      {"0000000000001234", Format("%p", {reinterpret_cast<const void*>(0x1234)})},
  });
}

TEST(Format, InvalidOrIncompatible) {
  const char* Formats[] = {
      "%d",      // float for integer (argument below)
      "%s %s",   // missing argument
      "%",       // unfinished
      "%5",      // no type
      "%q",      // unknown type
      "%-:d",    // "-" before an index
      "%5-d",    // "-" after the width
      "%99999d", // width beyond the limit
      "%.5000f", // precision beyond the limit
      "%*d",     // "*" takes a string here
      "%2:d",    // index past the arguments
      "%f",      // a string for float
      "%p",      // not a pointer
  };
  for (const char* Fmt : Formats) {
    try {
      std::string Fmt2 = Fmt;
      if (Fmt2 == "%d" || Fmt2 == "%p")
        (void)Format(Fmt, {1.5});
      else
        (void)Format(Fmt, {"x"});
      ADD_FAILURE() << Fmt << " was accepted";
    } catch (const EConvertError& E) {
      EXPECT_EQ("Format '" + std::string(Fmt) + "' invalid or incompatible with argument", E.Message());
    }
  }
  EXPECT_THROW(Format("%d", {true}), EConvertError);
  EXPECT_THROW(Format("%s", {true}), EConvertError);
  EXPECT_THROW(Format("%d", {'c'}), EConvertError);
}

// A user's format with printf's dangerous directives is just a bad format.
TEST(Format, PrintfDirectivesFromUsersAreErrors) {
  EXPECT_THROW(Format("%n%n%n%n", {}), EConvertError);
  EXPECT_THROW(Format("%s%s%s", {1, 2, 3}), EConvertError);
  EXPECT_EQ("***:5", Format("***:%d", {5, 120}));
}

} // namespace
