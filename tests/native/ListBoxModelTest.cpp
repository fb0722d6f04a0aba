// The native list's item store on its own: each item keeps its text, data
// and height through inserts, deletes, sorted adds and resizes, whether
// the heights and data are all alike or differ.
#include "platform/window/native/ListBoxModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::LONG_PTR;
using platform::TListBoxModel;

namespace {

// The model beside a plain record of what every item should be.
struct TPair {
  // The model and the three vectors share their indexes: each change goes to the model and to
  // every vector it concerns, and Check then compares them item by item.
  TListBoxModel Model;
  std::vector<std::string> Texts;
  std::vector<int> Heights;
  std::vector<LONG_PTR> Data;

  // Data is the same 7 for each item, so the items stay alike in data until SetData or Add makes
  // one differ.
  void Insert(int At, const std::string& Text, int H) {
    ASSERT_EQ(Model.Insert(At, {Text, 7}, H), At);
    Texts.insert(Texts.begin() + At, Text);
    Data.insert(Data.begin() + At, 7);
    Heights.insert(Heights.begin() + At, H);
  }
  void Add(const std::string& Text, int H) {
    // The model picks the sorted place and the record follows its answer. Data is twice the
    // height, so it differs from the 7 that Insert gives: height 30 brings 60.
    const int At = Model.Add({Text, H * 2}, H, true);
    Texts.insert(Texts.begin() + At, Text);
    Data.insert(Data.begin() + At, H * 2);
    Heights.insert(Heights.begin() + At, H);
  }
  void Delete(int At) {
    Model.Delete(At);
    Texts.erase(Texts.begin() + At);
    Data.erase(Data.begin() + At);
    Heights.erase(Heights.begin() + At);
  }
  void Set(int At, int H) {
    Model.SetHeight(At, H);
    Heights[static_cast<std::size_t>(At)] = H;
  }
  void SetData(int At, LONG_PTR D) {
    Model.SetData(At, D);
    Data[static_cast<std::size_t>(At)] = D;
  }
  void Check(const char* Step) const {
    // Fatal, because the loop below indexes the vectors by the model's count.
    ASSERT_EQ(Model.Count(), static_cast<int>(Texts.size())) << Step;
    for (int I = 0; I < Model.Count(); ++I) {
      EXPECT_EQ(Model.Text(I), Texts[static_cast<std::size_t>(I)]) << Step << " item " << I;
      EXPECT_EQ(Model.Data(I), Data[static_cast<std::size_t>(I)]) << Step << " item " << I;
      EXPECT_EQ(Model.Height(I), Heights[static_cast<std::size_t>(I)]) << Step << " item " << I;
    }
  }
};

TEST(ListBoxModel, HeightsFollowTheirItems) {
  TPair P;
  P.Insert(0, "m", 10);
  P.Insert(1, "n", 10);
  P.Check("alike");
  // Data stops being alike here, one step before the heights do, so each change is met on its own.
  P.SetData(1, 9);
  P.Insert(1, "b", 20);
  P.Check("a different height in the middle");
  P.Add("a", 30);
  P.Add("z", 10);
  P.Check("sorted adds");
  // With "a" sorted to the front and "z" to the end, these two deletes take "m" and then "a",
  // leaving "b", "n", "z".
  P.Delete(1);
  P.Delete(0);
  P.Check("deletes");
  P.Set(0, 40);
  P.Set(2, 50);
  P.SetData(2, 7);
  P.SetData(0, 8);
  P.Check("measured again");
  // Appends behind "z", then deletes "z" just before the new item, then inserts at the front,
  // which leaves "c", "b", "n", "y".
  P.Insert(3, "y", 60);
  P.Delete(2);
  P.Insert(0, "c", 70);
  P.Check("after deletes next to the gap");
}

TEST(ListBoxModel, TheOnlyItemsHeightChangesAndNewItemsKeepTheirOwn) {
  TPair P;
  P.Insert(0, "a", 10);
  // Changing the only item keeps all heights alike, now at 25. The next item comes in at 10 and
  // must neither take over the 25 nor alter it.
  P.Set(0, 25);
  P.Insert(1, "b", 10);
  P.Check("the first measured, the second fixed");
  P.Set(1, 25);
  P.Insert(2, "c", 25);
  P.Check("all alike again");
}

TEST(ListBoxModel, ManyMadeAtOnceAndResizedKeepHeights) {
  TListBoxModel M;
  M.Append("a", 0, 10);
  M.Append("b", 0, 11);
  // The callback gets 0 to 2, counted within the batch and not in the list, so 'q' is made for 1
  // and lands at index 2. The list is then a, p, q, r, b.
  M.InsertMade(1, 3, 12, [](int I) { return TListBoxModel::TItem{std::string(1, char('p' + I)), I == 1 ? 5 : 0}; });
  EXPECT_EQ(M.Text(2), "q");
  EXPECT_EQ(M.Data(2), 5);
  EXPECT_EQ(M.Data(3), 0);
  const std::vector<int> Made = {10, 12, 12, 12, 11};
  ASSERT_EQ(M.Count(), 5);
  for (int I = 0; I < 5; ++I) EXPECT_EQ(M.Height(I), Made[static_cast<std::size_t>(I)]) << I;
  // Growing from 5 to 7 adds two items of height 13 at the end; the height applies to the new
  // items only.
  M.Resize(7, 13);
  M.Delete(0);
  const std::vector<int> Grown = {12, 12, 12, 11, 13, 13};
  ASSERT_EQ(M.Count(), 6);
  for (int I = 0; I < 6; ++I) EXPECT_EQ(M.Height(I), Grown[static_cast<std::size_t>(I)]) << I;
  // Shrinking keeps the first two items, p and q, with their own height of 12 although 13 is
  // passed.
  M.Resize(2, 13);
  EXPECT_EQ(M.Height(1), 12);
  EXPECT_EQ(M.Data(1), 5);
  // After Clear, new items must show nothing of the old ones, such as the 5 that was stored at
  // index 1.
  M.Clear();
  M.Resize(3, 9);
  for (int I = 0; I < 3; ++I) EXPECT_EQ(M.Height(I), 9) << I;
  for (int I = 0; I < 3; ++I) EXPECT_EQ(M.Data(I), 0) << I;
  // Starting from -1 includes item 0, the first of three whose data is 0.
  EXPECT_EQ(M.FindData(-1, 0), 0);
}

} // namespace
