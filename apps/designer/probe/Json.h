#pragma once
// A small JSON writer for the state dump: objects, arrays, strings and
// numbers, written straight into one string. Strings are escaped so that
// any bytes a control holds make a valid document: quotes, backslashes and
// control characters are escaped, and bytes that are not UTF-8 become
// U+FFFD, as a JSON text must be Unicode.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace designer {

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
  const std::string& Text() const { return FText; }

private:
  // Writes the comma before a value that follows another one.
  void BeforeValue();
  void Open(char Bracket);
  void Close(char Bracket);

  std::string FText;
  // One entry per open object or array: whether it has a value yet.
  std::vector<bool> FHasValue;
  bool FAfterKey = false;
};

} // namespace designer
