// The update bracket of Strings.h and the scoped value of ScopedValue.h:
// both undo what they did when the scope ends by an exception.
#include "platform/core/ScopedValue.h"
#include "platform/core/StringList.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace platform;

namespace {

TEST(StringsUpdate, ClosesTheBracketWhenTheChangeRaises) {
  TStringList L;
  int Changes = 0;
  L.SetOnChange(TNotifyEvent([&](TObject*) { ++Changes; }));
  EXPECT_THROW(
      {
        TStringsUpdate Update(L);
        L.Add("a");
        EXPECT_EQ(1, L.UpdateCount());
        throw std::runtime_error("hook");
      },
      std::runtime_error);
  EXPECT_EQ(0, L.UpdateCount());
  EXPECT_EQ(1, Changes); // the one notice of the outermost end
}

TEST(StringsUpdate, LeavesTheBracketWhenTheOwnerWasFreed) {
  TStringList L;
  auto Owner = std::make_shared<int>(0);
  {
    TStringsUpdate Update(L, Owner);
    L.Add("a");
    Owner.reset(); // a handler freed the owner: its strings are not touched
  }
  EXPECT_EQ(1, L.UpdateCount());
  {
    auto Alive = std::make_shared<int>(0);
    TStringsUpdate Update(L, Alive);
  }
  EXPECT_EQ(1, L.UpdateCount());
}

TEST(ScopedValue, PutsTheOldValueBackAlsoOnAnException) {
  bool Flag = false;
  {
    TScopedValue Busy(Flag, true);
    EXPECT_TRUE(Flag);
  }
  EXPECT_FALSE(Flag);
  try {
    TScopedValue Busy(Flag, true);
    throw std::runtime_error("handler");
  } catch (const std::runtime_error&) {}
  EXPECT_FALSE(Flag);
  // Nested: the inner scope gives back the outer scope's value.
  TScopedValue Outer(Flag, true);
  { TScopedValue Inner(Flag, true); }
  EXPECT_TRUE(Flag);
}

} // namespace
