#pragma once
// A strict JSON reader for the tests that read the program's state dump:
// whatever it accepts is valid JSON (RFC 8259), so a test that parses a
// dump also checks that the dump is well-formed. Raises std::runtime_error
// with the offset of the first fault.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace designer_test {

struct TJson {
  enum TKind { Null, Bool, Number, String, Array, Object } Kind = Null;
  bool BoolValue = false;
  double NumberValue = 0;
  std::string StringValue;
  std::vector<TJson> Items;
  std::map<std::string, TJson> Members;

  // The member Name of an object; raises std::runtime_error when absent.
  const TJson& operator[](const std::string& Name) const;
  bool Has(const std::string& Name) const { return Kind == Object && Members.count(Name) > 0; }
  int Int() const { return static_cast<int>(NumberValue); }
  const std::string& Str() const { return StringValue; }
};

TJson ParseJson(std::string_view Text);

// The first control (or form) named Name anywhere in a state dump, or
// nullptr.
const TJson* FindNamed(const TJson& Dump, const std::string& Name);

} // namespace designer_test
