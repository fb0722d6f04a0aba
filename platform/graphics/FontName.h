#pragma once
// TFontName: a font's family name. A string type of its own, as TColor is
// an integer type of its own, so that run-time type information tells a
// font-name property ("TFontName") from any other string and the font-name
// editor can be registered for the type. It converts to and from
// std::string freely; form files store it as a string.

#include <string>
#include <string_view>
#include <utility>

namespace platform {

class TFontName : public std::string {
public:
  TFontName() = default;
  TFontName(const char* Value) : std::string(Value) {}
  TFontName(std::string Value) : std::string(std::move(Value)) {}
  explicit TFontName(std::string_view Value) : std::string(Value) {}
};

struct TTypeInfo;
template <class V>
struct TypeInfoTraits;
template <>
struct TypeInfoTraits<TFontName> {
  static const TTypeInfo& Get();
};

} // namespace platform
