#include "apps/zcalc/NumberText.h"

#include <charconv>

namespace zcalc {

std::string ShortestText(double Value) {
  // 24 characters hold the longest shortest form ("-2.2250738585072014e-308").
  char Buffer[32];
  const auto [End, Error] = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
  (void)Error; // cannot fail: the buffer is larger than any result
  return std::string(Buffer, End);
}

} // namespace zcalc
