#include "apps/designer/probe/Json.h"

namespace designer {

using nlohmann::ordered_json;

namespace {

// The length of the well-formed UTF-8 sequence at Text[I], or 0 when the
// bytes there are not one (overlong forms, surrogates and values past
// U+10FFFF included).
std::size_t Utf8Length(std::string_view Text, std::size_t I) {
  const auto Byte = [&](std::size_t K) { return static_cast<unsigned char>(Text[K]); };
  const unsigned char B = Byte(I);
  if (B < 0x80) return 1;
  std::size_t N = 0;
  unsigned char Min = 0x80, Max = 0xBF; // the allowed range of the second byte
  if (B >= 0xC2 && B <= 0xDF)
    N = 2;
  else if (B >= 0xE0 && B <= 0xEF) {
    N = 3;
    if (B == 0xE0) Min = 0xA0;
    if (B == 0xED) Max = 0x9F;
  } else if (B >= 0xF0 && B <= 0xF4) {
    N = 4;
    if (B == 0xF0) Min = 0x90;
    if (B == 0xF4) Max = 0x8F;
  } else
    return 0;
  if (I + N > Text.size()) return 0;
  if (Byte(I + 1) < Min || Byte(I + 1) > Max) return 0;
  for (std::size_t K = 2; K < N; ++K)
    if ((Byte(I + K) & 0xC0) != 0x80) return 0;
  return N;
}

} // namespace

std::string ValidUtf8(std::string_view Text) {
  std::string Out;
  Out.reserve(Text.size());
  for (std::size_t I = 0; I < Text.size();) {
    const std::size_t N = Utf8Length(Text, I);
    if (N == 0) {
      Out += "\xEF\xBF\xBD";
      ++I;
    } else {
      Out.append(Text.substr(I, N));
      I += N;
    }
  }
  return Out;
}

std::string JsonText(const ordered_json& Value) {
  // The strings are valid already; the library's replacement is only a
  // second guard.
  const std::string Raw = Value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
  // The library leaves DEL as it is. Outside strings a JSON text has no
  // DEL, and in UTF-8 the byte is never part of a longer sequence, so each
  // one is a character of a string.
  std::string Out;
  Out.reserve(Raw.size());
  for (const char C : Raw)
    if (C == '\x7F')
      Out += "\\u007f";
    else
      Out += C;
  return Out;
}

std::string JsonQuote(std::string_view Text) { return JsonText(ordered_json(ValidUtf8(Text))); }

ordered_json& TJsonWriter::Add(ordered_json Value) {
  if (FOpen.empty()) {
    FRoot = std::move(Value);
    return FRoot;
  }
  ordered_json& Parent = *FOpen.back();
  if (Parent.is_array()) {
    Parent.push_back(std::move(Value));
    return Parent.back();
  }
  ordered_json& Place = Parent[ValidUtf8(FKey)];
  Place = std::move(Value);
  return Place;
}

void TJsonWriter::BeginObject() { FOpen.push_back(&Add(ordered_json::object())); }
void TJsonWriter::BeginArray() { FOpen.push_back(&Add(ordered_json::array())); }
void TJsonWriter::EndObject() { FOpen.pop_back(); }
void TJsonWriter::EndArray() { FOpen.pop_back(); }

void TJsonWriter::Key(std::string_view Name) { FKey = Name; }
void TJsonWriter::String(std::string_view Value) { Add(ValidUtf8(Value)); }
void TJsonWriter::Int(std::int64_t Value) { Add(Value); }
void TJsonWriter::Bool(bool Value) { Add(Value); }
void TJsonWriter::Null() { Add(nullptr); }

const std::string& TJsonWriter::Text() const {
  FText = JsonText(FRoot);
  return FText;
}

} // namespace designer
