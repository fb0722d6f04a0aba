// The list box's batch messages (many items in at once, every item out at
// once) against what the single-item messages do, and the last top item of
// a list whose items are all of one height.
#include "NativeTestSupport.h"

#include <string_view>
#include <utility>

namespace zelmar_test {
namespace {

WPARAM Index(int I) { return static_cast<WPARAM>(static_cast<std::intptr_t>(I)); }

class ListBoxBatchTest : public TNativeTest {
protected:
  HWND List(DWORD Style = LBS_NOTIFY | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, int Height = 100) {
    return Control("LISTBOX", Style, Bounds(10, 10, 120, Height));
  }
  LRESULT InsertItems(HWND L, int At, const std::vector<TListBoxItem>& Items) {
    const TListBoxItemsIn In{static_cast<int>(Items.size()), Items.data()};
    return Send(L, LB_INSERTITEMS, Index(At), reinterpret_cast<LPARAM>(&In));
  }
  // Every item's text and data, read one message at a time.
  std::vector<std::pair<std::string, LONG_PTR>> Items(HWND L) {
    std::vector<std::pair<std::string, LONG_PTR>> R;
    for (int I = 0; I < Send(L, LB_GETCOUNT); ++I) {
      std::string S(static_cast<std::size_t>(Send(L, LB_GETTEXTLEN, Index(I))) + 1, '\0');
      S.resize(static_cast<std::size_t>(Send(L, LB_GETTEXT, Index(I), reinterpret_cast<LPARAM>(S.data()))));
      R.emplace_back(S, Send(L, LB_GETITEMDATA, Index(I)));
    }
    return R;
  }
  struct TState {
    std::vector<std::pair<std::string, LONG_PTR>> Items;
    LRESULT Sel, Caret, Top;
    friend bool operator==(const TState&, const TState&) = default;
  };
  TState State(HWND L) { return {Items(L), Send(L, LB_GETCURSEL), Send(L, LB_GETCARETINDEX), Send(L, LB_GETTOPINDEX)}; }
};

// One batch leaves the list as the same items inserted one by one would:
// the items in order with their data, the selection, caret and top index on
// the items they were on.
TEST_F(ListBoxBatchTest, ABatchEndsAsTheSameSingleInsertionsDo) {
  struct TCase {
    const char* Name;
    int Before; // items already there
    int Sel;    // selected before (-1: none)
    int Top;    // top index before
    int At;     // where the batch goes (-1 appends)
    int Count;
  };
  const TCase Cases[] = {
      {"into an empty list", 0, -1, 0, -1, 3},    {"first into an empty list", 0, -1, 0, 0, 1},
      {"before the selection", 4, 2, 0, 0, 3},    {"at the selection", 4, 2, 0, 2, 2},
      {"after the selection", 4, 1, 0, 3, 2},     {"appended to a list", 4, 3, 0, -1, 5},
      {"above a scrolled top", 30, 20, 12, 5, 4}, {"below a scrolled top", 30, 20, 12, 25, 4},
  };
  for (const TCase& C : Cases) {
    HWND Batch = List();
    HWND Single = List();
    for (HWND L : {Batch, Single}) {
      for (int I = 0; I < C.Before; ++I) {
        SendText(L, LB_ADDSTRING, 0, ("old" + std::to_string(I)).c_str());
        Send(L, LB_SETITEMDATA, Index(I), 1000 + I);
      }
      if (C.Sel >= 0) Send(L, LB_SETCURSEL, Index(C.Sel));
      Send(L, LB_SETTOPINDEX, Index(C.Top));
    }
    std::vector<std::string> Texts;
    std::vector<TListBoxItem> New;
    for (int I = 0; I < C.Count; ++I) Texts.push_back("new" + std::to_string(I));
    for (int I = 0; I < C.Count; ++I) New.push_back({Texts[static_cast<std::size_t>(I)], 2000 + I});
    const int Place = C.At < 0 ? C.Before : C.At;
    EXPECT_EQ(InsertItems(Batch, C.At, New), Place) << C.Name;
    for (int I = 0; I < C.Count; ++I) {
      SendText(Single, LB_INSERTSTRING, Index(Place + I), Texts[static_cast<std::size_t>(I)].c_str());
      Send(Single, LB_SETITEMDATA, Index(Place + I), 2000 + I);
    }
    EXPECT_EQ(State(Batch), State(Single)) << C.Name;
    EXPECT_EQ(Send(Batch, LB_GETCOUNT), C.Before + C.Count) << C.Name;
  }
}

TEST_F(ListBoxBatchTest, RefusedBatchesChangeNothing) {
  HWND L = List(LBS_SORT | WS_VSCROLL);
  SendText(L, LB_ADDSTRING, 0, "m");
  const std::vector<TListBoxItem> Two{{"z", 1}, {"a", 2}};
  EXPECT_EQ(InsertItems(L, 2, Two), LB_ERR) << "past the end";
  EXPECT_EQ(InsertItems(L, -2, Two), LB_ERR);
  const TListBoxItemsIn Negative{-1, Two.data()};
  EXPECT_EQ(Send(L, LB_INSERTITEMS, 0, reinterpret_cast<LPARAM>(&Negative)), LB_ERRSPACE);
  const TListBoxItemsIn Missing{2, nullptr};
  EXPECT_EQ(Send(L, LB_INSERTITEMS, 0, reinterpret_cast<LPARAM>(&Missing)), LB_ERRSPACE);
  EXPECT_EQ(Send(L, LB_INSERTITEMS, 0, 0), LB_ERRSPACE);
  EXPECT_EQ(InsertItems(L, 1, {}), 1) << "an empty batch answers its place";
  EXPECT_EQ(Items(L).size(), 1u);
  // A batch is not sorted, as a single insertion is not.
  EXPECT_EQ(InsertItems(L, 0, Two), 0);
  EXPECT_EQ(Items(L), (std::vector<std::pair<std::string, LONG_PTR>>{{"z", 1}, {"a", 2}, {"m", 0}}));
}

TEST_F(ListBoxBatchTest, ReadingItemsGivesTextsAndDataFromTheFirstAsked) {
  HWND L = List();
  InsertItems(L, -1, {{"alpha", 10}, {"", 11}, {"gamma", 12}});
  std::vector<std::string_view> Texts(5, "unset");
  std::vector<LONG_PTR> Data(5, -7);
  TListBoxItemsOut Out{5, Texts.data(), Data.data()};
  EXPECT_EQ(Send(L, LB_GETITEMS, 1, reinterpret_cast<LPARAM>(&Out)), 2) << "no more than there are";
  EXPECT_EQ(Texts[0], "");
  EXPECT_EQ(Texts[1], "gamma");
  EXPECT_EQ(Texts[2], "unset") << "nothing written past the items";
  EXPECT_EQ(Data[0], 11);
  EXPECT_EQ(Data[1], 12);
  EXPECT_EQ(Data[2], -7);
  TListBoxItemsOut DataOnly{2, nullptr, Data.data()};
  EXPECT_EQ(Send(L, LB_GETITEMS, 0, reinterpret_cast<LPARAM>(&DataOnly)), 2);
  EXPECT_EQ(Data[0], 10);
  TListBoxItemsOut None{3, Texts.data(), Data.data()};
  EXPECT_EQ(Send(L, LB_GETITEMS, 3, reinterpret_cast<LPARAM>(&None)), 0) << "from the end: none";
  EXPECT_EQ(Send(L, LB_GETITEMS, 4, reinterpret_cast<LPARAM>(&None)), LB_ERR);
  EXPECT_EQ(Send(L, LB_GETITEMS, Index(-1), reinterpret_cast<LPARAM>(&None)), LB_ERR);
  EXPECT_EQ(Send(L, LB_GETITEMS, 0, 0), LB_ERR);

  // A list of data only keeps the data and has no texts.
  HWND D = List(LBS_OWNERDRAWFIXED);
  InsertItems(D, 0, {{"ignored", 0x55}});
  TListBoxItemsOut Both{1, Texts.data(), Data.data()};
  EXPECT_EQ(Send(D, LB_GETITEMS, 0, reinterpret_cast<LPARAM>(&Both)), 1);
  EXPECT_EQ(Texts[0], "");
  EXPECT_EQ(Data[0], 0x55);
}

TEST_F(ListBoxBatchTest, AVariableListMeasuresEveryItemOfABatch) {
  HWND L = List(LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT);
  SendText(L, LB_ADDSTRING, 0, "first");
  Measures.clear();
  MeasureHeight = 25;
  EXPECT_EQ(InsertItems(L, 0, {{"a", 1}, {"b", 2}}), 0);
  ASSERT_EQ(Measures.size(), 2u);
  EXPECT_EQ(Measures[0].itemID, 0u);
  EXPECT_EQ(Measures[1].itemID, 1u);
  EXPECT_EQ(Measures[1].itemData, 2u) << "measured with its data in place";
  EXPECT_EQ(Send(L, LB_GETITEMHEIGHT, 1), 25);
  EXPECT_NE(Send(L, LB_GETITEMHEIGHT, 2), 25) << "the old item keeps its height";
}

// The last top item: found by arithmetic in a list of one height, by
// walking the heights in a variable one; both agree.
TEST_F(ListBoxBatchTest, TheLastTopItemIsTheSameForEqualAndVariableHeights) {
  struct TCase {
    const char* Name;
    int Items;
    int ClientHeight;
  };
  const TCase Cases[] = {
      {"many items, whole rows", 30, 100},
      {"many items, a part row", 30, 95},
      {"fewer than fit", 3, 100},
      {"lower than one item", 5, 7},
      {"no items", 0, 100},
  };
  MeasureHeight = 20;
  for (const TCase& C : Cases) {
    HWND Fixed = List(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, C.ClientHeight);
    HWND Variable = List(LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, C.ClientHeight);
    for (HWND L : {Fixed, Variable}) {
      for (int I = 0; I < C.Items; ++I) SendText(L, LB_ADDSTRING, 0, "x");
      Send(L, WM_VSCROLL, SB_BOTTOM);
    }
    TRect Client;
    GetClientRect(Fixed, Client);
    const int Fit = std::max(Client.Height(), 0) / 20;
    const int Expected = std::max(0, std::min(C.Items - std::min(C.Items, Fit), C.Items - 1));
    EXPECT_EQ(Send(Fixed, LB_GETTOPINDEX), Expected) << C.Name;
    EXPECT_EQ(Send(Variable, LB_GETTOPINDEX), Expected) << C.Name;
  }
}

} // namespace
} // namespace zelmar_test
