#pragma once
// The state dump's JSON writer: objects, arrays, strings and numbers, built
// as a document of nlohmann's library in the order they are written and
// serialised by it. Strings are made valid first so that any bytes a
// control holds make a valid document: bytes that are not UTF-8 become
// U+FFFD one for one, as a JSON text must be Unicode, and DEL is written
// escaped like the other control characters.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace designer {

// Text with each byte that does not begin a well-formed UTF-8 sequence
// (a stray byte, a cut sequence, an overlong form, a surrogate, a value
// past U+10FFFF) replaced by U+FFFD.
std::string ValidUtf8(std::string_view Text);

// The JSON text of a document, compact, its strings written as JsonQuote
// writes them.
std::string JsonText(const nlohmann::ordered_json& Value);

// The JSON string literal of Text, quotes included.
std::string JsonQuote(std::string_view Text);

class TJsonWriter {
public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // The name of the next member of the current object.
  void Key(std::string_view Name);
  void String(std::string_view Value);
  void Int(std::int64_t Value);
  void Bool(bool Value);
  void Null();

  // Key and value in one call.
  void Member(std::string_view Name, std::string_view Value) {
    Key(Name);
    String(Value);
  }
  void Member(std::string_view Name, const char* Value) {
    Key(Name);
    String(Value);
  }
  void Member(std::string_view Name, std::int64_t Value) {
    Key(Name);
    Int(Value);
  }
  void Member(std::string_view Name, int Value) {
    Key(Name);
    Int(Value);
  }
  void Member(std::string_view Name, bool Value) {
    Key(Name);
    Bool(Value);
  }

  // The document; valid once every object and array is closed.
  const std::string& Text() const;

private:
  // Places Value in the open object (under the last key) or array, or
  // makes it the document; the place it now has.
  nlohmann::ordered_json& Add(nlohmann::ordered_json Value);

  nlohmann::ordered_json FRoot;
  // The open objects and arrays, outermost first. Each is an element of the
  // one before, which gets no other element while it is open, so the
  // pointers stay good.
  std::vector<nlohmann::ordered_json*> FOpen;
  std::string FKey;
  mutable std::string FText;
};

} // namespace designer
