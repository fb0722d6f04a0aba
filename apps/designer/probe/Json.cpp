#include "apps/designer/probe/Json.h"

#include <cstdio>

namespace designer {

namespace {

// The length of the well-formed UTF-8 sequence at Text[I], or 0 when the
// bytes there are not one (overlong forms, surrogates and values past
// U+10FFFF included).
std::size_t Utf8Length(std::string_view Text, std::size_t I) {
  const auto Byte = [&](std::size_t K) { return static_cast<unsigned char>(Text[K]); };
  const unsigned char B = Byte(I);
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

std::string JsonQuote(std::string_view Text) {
  std::string Out;
  Out.reserve(Text.size() + 2);
  Out += '"';
  for (std::size_t I = 0; I < Text.size();) {
    const unsigned char C = static_cast<unsigned char>(Text[I]);
    if (C >= 0x80) {
      const std::size_t N = Utf8Length(Text, I);
      if (N == 0) {
        Out += "\xEF\xBF\xBD"; // U+FFFD for one stray byte
        ++I;
      } else {
        Out.append(Text.substr(I, N));
        I += N;
      }
      continue;
    }
    switch (C) {
    case '"': Out += "\\\""; break;
    case '\\': Out += "\\\\"; break;
    case '\b': Out += "\\b"; break;
    case '\f': Out += "\\f"; break;
    case '\n': Out += "\\n"; break;
    case '\r': Out += "\\r"; break;
    case '\t': Out += "\\t"; break;
    default:
      if (C < 0x20 || C == 0x7F) {
        char Buf[8];
        std::snprintf(Buf, sizeof Buf, "\\u%04x", C);
        Out += Buf;
      } else
        Out += static_cast<char>(C);
    }
    ++I;
  }
  Out += '"';
  return Out;
}

void TJsonWriter::BeforeValue() {
  if (FAfterKey) {
    FAfterKey = false;
    return;
  }
  if (!FHasValue.empty()) {
    if (FHasValue.back()) FText += ',';
    FHasValue.back() = true;
  }
}

void TJsonWriter::Open(char Bracket) {
  BeforeValue();
  FText += Bracket;
  FHasValue.push_back(false);
}

void TJsonWriter::Close(char Bracket) {
  FHasValue.pop_back();
  FText += Bracket;
}

void TJsonWriter::BeginObject() { Open('{'); }
void TJsonWriter::EndObject() { Close('}'); }
void TJsonWriter::BeginArray() { Open('['); }
void TJsonWriter::EndArray() { Close(']'); }

void TJsonWriter::Key(std::string_view Name) {
  BeforeValue();
  FText += JsonQuote(Name);
  FText += ':';
  FAfterKey = true;
}

void TJsonWriter::String(std::string_view Value) {
  BeforeValue();
  FText += JsonQuote(Value);
}

void TJsonWriter::Int(std::int64_t Value) {
  BeforeValue();
  FText += std::to_string(Value);
}

void TJsonWriter::Bool(bool Value) {
  BeforeValue();
  FText += Value ? "true" : "false";
}

void TJsonWriter::Null() {
  BeforeValue();
  FText += "null";
}

} // namespace designer
