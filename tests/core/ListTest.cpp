/*
 * Checks the pointer list by filling it with the addresses of five integers and reading back which
 * integer sits where. The fixture starts each test with items 0 to 4 in order, and Order turns the
 * stored pointers back into those indexes. The tests then edit, reorder, resize and sort that
 * list, and confirm that a bad index raises an error naming it and leaves the count alone.
 */
#include "platform/core/List.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace platform;

namespace {

class ListTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (int& V : Values) List.Add(&V);
  }
  // The list's items as indexes into Values.
  std::vector<int> Order() const {
    std::vector<int> Result;
    // Subtracting Values is valid only for pointers into that array, so a test must remove null
    // items before it calls Order.
    for (int I = 0; I < List.Count(); ++I) Result.push_back(static_cast<int*>(List.Items(I)) - Values);
    return Result;
  }
  // The value 10 appears twice, at 1 and 3, so the sort test can tell equal items apart by
  // address.
  int Values[5] = {50, 10, 40, 10, 30};
  TList List;
};

TEST_F(ListTest, AddInsertDeleteRemove) {
  EXPECT_EQ(5, List.Count());
  EXPECT_EQ(&Values[0], List.First());
  EXPECT_EQ(&Values[4], List.Last());
  List.Insert(0, &Values[3]);
  List.Insert(List.Count(), nullptr);
  EXPECT_EQ(7, List.Count());
  EXPECT_EQ(&Values[3], List.First());
  EXPECT_EQ(nullptr, List.Last());
  // Drops the null appended above, which Order could not translate.
  List.Delete(List.Count() - 1);
  EXPECT_EQ((std::vector<int>{3, 0, 1, 2, 3, 4}), Order());
  EXPECT_EQ(0, List.Remove(&Values[3])); // the first occurrence
  EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), Order());
  EXPECT_EQ(-1, List.Remove(nullptr));
  EXPECT_EQ(2, List.IndexOf(&Values[2]));
  List.SetItem(2, &Values[0]);
  EXPECT_EQ(0, List.IndexOf(&Values[0]));
  List.Clear();
  EXPECT_EQ(0, List.Count());
}

TEST_F(ListTest, MoveAndExchange) {
  List.Move(0, 3);
  EXPECT_EQ((std::vector<int>{1, 2, 3, 0, 4}), Order());
  // The target is the position after the item has been taken out: item 4 leaves the end and lands
  // at index 1, pushing 2, 3 and 0 back.
  List.Move(4, 1);
  EXPECT_EQ((std::vector<int>{1, 4, 2, 3, 0}), Order());
  List.Exchange(0, 4);
  EXPECT_EQ((std::vector<int>{0, 4, 2, 3, 1}), Order());
}

// Insert accepts an index equal to the count, so its first bad index here is 6, while the other
// calls already fail at 5. Last on an empty list reports -1, which is count minus one.
TEST_F(ListTest, BadIndexesRaiseWithTheIndex) {
  struct {
    std::function<void()> Call;
    const char* Message;
  } Cases[] = {
      {[&] { List.Items(5); }, "List index out of bounds (5)"},
      {[&] { List.Items(-1); }, "List index out of bounds (-1)"},
      {[&] { List.Delete(7); }, "List index out of bounds (7)"},
      {[&] { List.Insert(6, nullptr); }, "List index out of bounds (6)"},
      {[&] { List.SetItem(5, nullptr); }, "List index out of bounds (5)"},
      {[&] { List.Move(0, 5); }, "List index out of bounds (5)"},
      {[&] { List.Exchange(-2, 0); }, "List index out of bounds (-2)"},
      {[&] { List.SetCapacity(2); }, "List capacity out of bounds (2)"},
      {[&] { TList().First(); }, "List index out of bounds (0)"},
      {[&] { TList().Last(); }, "List index out of bounds (-1)"},
  };
  for (auto& C : Cases) {
    try {
      C.Call();
      ADD_FAILURE() << "no error for " << C.Message;
    } catch (const EListError& E) {
      EXPECT_EQ(C.Message, E.Message());
    }
  }
  EXPECT_EQ(5, List.Count());
}

TEST_F(ListTest, CapacityAndCount) {
  List.SetCapacity(100);
  EXPECT_GE(List.Capacity(), 100);
  List.SetCapacity(5);
  EXPECT_EQ(5, List.Capacity());
  List.SetCount(7);
  // Growing the count fills the new places with null.
  EXPECT_EQ(nullptr, List.Items(6));
  List.SetCount(2);
  EXPECT_EQ((std::vector<int>{0, 1}), Order());
}

TEST_F(ListTest, SortIsStable) {
  // The subtraction gives the sign the sort needs and can't overflow with values this small.
  List.Sort([](void* A, void* B) { return *static_cast<int*>(A) - *static_cast<int*>(B); });
  // The two 10s keep their order: item 1 before item 3.
  EXPECT_EQ((std::vector<int>{1, 3, 4, 2, 0}), Order());
}

} // namespace
