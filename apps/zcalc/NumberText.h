#pragma once
// The text zcalc prints for a value.

#include <string>

namespace zcalc {

// The shortest decimal text that reads back to exactly Value ("3",
// "0.1", "3.141592653589793", "1e+21").
std::string ShortestText(double Value);

} // namespace zcalc
