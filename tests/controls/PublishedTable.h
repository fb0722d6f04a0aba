#pragma once
// Checks a class's published list against the table it must publish:
// the names in stream order, each default, and the absence of names the
// class must not publish.

#include "platform/core/ClassInfo.h"
#include "platform/core/PropInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace zelmar_test {

// An ordinal default (enumerations, sets as raw bits, booleans as 0/1).
struct TOrdDefault {
  std::int64_t Value;
};
inline TOrdDefault Ord(std::int64_t Value) { return {Value}; }

// The controls' tables hold ordinal defaults only; a property without one
// has none.
struct TExpectedProp {
  TExpectedProp(const char* AName) : Name(AName) {}
  TExpectedProp(const char* AName, TOrdDefault ADefault) : Name(AName), HasDefault(true), Default(ADefault.Value) {}
  const char* Name;
  bool HasDefault = false;
  std::int64_t Default = 0;
};

inline void ExpectPublished(const platform::TClassInfo& Class, const std::vector<TExpectedProp>& Expected,
                            std::initializer_list<const char*> Absent = {}) {
  std::vector<std::string> Names;
  for (const platform::TPropInfo* P : Class.Props()) Names.push_back(P->Name());
  std::vector<std::string> Wanted;
  for (const TExpectedProp& E : Expected) Wanted.push_back(E.Name);
  EXPECT_EQ(Names, Wanted) << Class.Name() << ": published names in stream order";
  for (const TExpectedProp& E : Expected) {
    const platform::TPropInfo* P = Class.FindProp(E.Name);
    if (!P) continue;
    if (!E.HasDefault) {
      EXPECT_FALSE(P->HasDefault()) << Class.Name() << "." << E.Name << " has a default";
      continue;
    }
    const auto* Value = std::get_if<std::int64_t>(&P->Default());
    ASSERT_NE(Value, nullptr) << Class.Name() << "." << E.Name << " has no ordinal default";
    EXPECT_EQ(*Value, E.Default) << Class.Name() << "." << E.Name << ": default";
  }
  for (const char* Name : Absent) EXPECT_EQ(Class.FindProp(Name), nullptr) << Class.Name() << " publishes " << Name;
}

// What every control streams first: the name (in the object's header), the
// tag and the bounds, without defaults.
inline std::vector<TExpectedProp> BaseProps() {
  return {{"Name"}, {"Tag", Ord(0)}, {"Left"}, {"Top"}, {"Width"}, {"Height"}};
}

inline std::vector<TExpectedProp> Concat(std::vector<TExpectedProp> A, const std::vector<TExpectedProp>& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

} // namespace zelmar_test
