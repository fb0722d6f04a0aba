// The native list box driven through its messages and through input.
#include "NativeTestSupport.h"

#include "platform/graphics/Gdi.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace zelmar_test {
namespace {

// Fixture for the list box tests. List creates a child of the recording parent, so the notices,
// draw requests and measure requests it sends land in Notices, Draws and Measures of TNativeTest,
// and Text reads an item back through the same messages a program would use.
class ListBoxTest : public TNativeTest {
protected:
  // A style passed in replaces the default as a whole: List(LBS_SORT) has neither LBS_NOTIFY nor
  // WS_VSCROLL. Tests that expect notices or a scroll bar must name those styles again.
  HWND List(DWORD Style = LBS_NOTIFY | WS_VSCROLL, const TRect& R = Bounds(10, 10, 120, 100)) {
    return Control("LISTBOX", Style, R);
  }
  // The results of the adds are dropped, so a test that cares about the index given to an item
  // sends LB_ADDSTRING itself.
  void Add(HWND L, std::initializer_list<const char*> Items) {
    for (const char* S : Items) SendText(L, LB_ADDSTRING, 0, S);
  }
  // Asks for the length first and leaves early on a negative answer, so LB_ERR never becomes a
  // buffer size. The buffer has one byte more than the length for the terminating zero that
  // LB_GETTEXT writes, and the last resize cuts that byte off again.
  std::string Text(HWND L, int I) {
    const LRESULT N = Send(L, LB_GETTEXTLEN, static_cast<WPARAM>(I));
    if (N < 0) return "<err>";
    std::string S(static_cast<std::size_t>(N) + 1, '\0');
    Send(L, LB_GETTEXT, static_cast<WPARAM>(I), reinterpret_cast<LPARAM>(S.data()));
    S.resize(static_cast<std::size_t>(N));
    return S;
  }
};

// Makes -1 a WPARAM with all bits set, which reads as -1 again when taken as signed. The messages
// use it as a search start before item 0, or as no selection.
WPARAM Index(int I) { return static_cast<WPARAM>(static_cast<std::intptr_t>(I)); }

TEST_F(ListBoxTest, SortedAddingPutsItemsInPlaceIgnoringCase) {
  HWND L = List(LBS_SORT);
  // The returned index is the place at the time of adding. "beta" gets 0, "Alpha" then takes 0 and
  // moves it to 1, "gamma" goes to 2, and "BETA" takes 2 and pushes "gamma" to 3.
  EXPECT_EQ(SendText(L, LB_ADDSTRING, 0, "beta"), 0);
  EXPECT_EQ(SendText(L, LB_ADDSTRING, 0, "Alpha"), 0);
  EXPECT_EQ(SendText(L, LB_ADDSTRING, 0, "gamma"), 2);
  EXPECT_EQ(SendText(L, LB_ADDSTRING, 0, "BETA"), 2); // after the equal one
  EXPECT_EQ(Text(L, 0), "Alpha");
  EXPECT_EQ(Text(L, 1), "beta");
  EXPECT_EQ(Text(L, 2), "BETA");
  EXPECT_EQ(Text(L, 3), "gamma");
}

TEST_F(ListBoxTest, MessageResultsTable) {
  HWND L = List();
  Add(L, {"apple", "Banana", "cherry", "apricot"});
  // One message with its parameters and the result it must give. A null Text sends 0 as the
  // LPARAM, and Name appears only when the check fails.
  struct TCase {
    const char* Name;
    UINT Msg;
    WPARAM W;
    const char* Text;
    LRESULT Expected;
  };
  // The rows run against one list and depend on none of them changing it: valid indexes stay 0 to
  // 3 and nothing gets selected. A string search begins after the item given in W and wraps, so
  // "ap" from 0 skips "apple" and finds "apricot" at 3, while from 3 it comes round to 0.
  const TCase Cases[] = {
      {"count", LB_GETCOUNT, 0, nullptr, 4},
      {"text length", LB_GETTEXTLEN, 1, nullptr, 6},
      {"text length past end", LB_GETTEXTLEN, 4, nullptr, LB_ERR},
      {"text length negative", LB_GETTEXTLEN, Index(-1), nullptr, LB_ERR},
      {"data past end", LB_GETITEMDATA, 9, nullptr, LB_ERR},
      {"set data past end", LB_SETITEMDATA, 4, nullptr, LB_ERR},
      {"no selection yet", LB_GETCURSEL, 0, nullptr, LB_ERR},
      {"select past end", LB_SETCURSEL, 4, nullptr, LB_ERR},
      {"prefix from top", LB_FINDSTRING, Index(-1), "AP", 0},
      {"prefix after start", LB_FINDSTRING, 0, "ap", 3},
      {"prefix wraps round", LB_FINDSTRING, 3, "ap", 0},
      {"prefix absent", LB_FINDSTRING, Index(-1), "kiwi", LB_ERR},
      {"exact ignores case", LB_FINDSTRINGEXACT, Index(-1), "BANANA", 1},
      {"exact is not a prefix", LB_FINDSTRINGEXACT, Index(-1), "Ban", LB_ERR},
      {"select string absent", LB_SELECTSTRING, Index(-1), "zz", LB_ERR},
      {"insert past end", LB_INSERTSTRING, 5, "x", LB_ERR},
      {"delete past end", LB_DELETESTRING, 4, nullptr, LB_ERR},
      {"count of a list with strings", LB_SETCOUNT, 10, nullptr, LB_ERR},
      {"height 0", LB_SETITEMHEIGHT, 0, nullptr, LB_ERR},
      {"top past end", LB_SETTOPINDEX, 4, nullptr, LB_ERR},
      {"caret past end", LB_SETCARETINDEX, 4, nullptr, LB_ERR},
      {"item rect past end", LB_GETITEMRECT, 4, nullptr, LB_ERR},
  };
  for (const TCase& C : Cases) {
    const LPARAM P = C.Text ? reinterpret_cast<LPARAM>(C.Text) : 0;
    EXPECT_EQ(SendMessage(L, C.Msg, C.W, P), C.Expected) << C.Name;
  }
  // The table can send only a string or 0 as the LPARAM, so the height that is too large needs its
  // own call. The "height 0" row covers the other end of the range.
  EXPECT_EQ(Send(L, LB_SETITEMHEIGHT, 0, 256), LB_ERR);
  EXPECT_EQ(Send(L, LB_GETCOUNT), 4) << "failed messages change nothing";
}

TEST_F(ListBoxTest, SelectionAndDataFollowTheirItems) {
  HWND L = List();
  Add(L, {"a", "b", "c"});
  // The values 100, 101 and 102 mark the items, so later checks can tell which item moved where,
  // and not only that the count is right.
  for (int I = 0; I < 3; ++I) EXPECT_EQ(Send(L, LB_SETITEMDATA, Index(I), 100 + I), LB_OKAY);
  EXPECT_EQ(Send(L, LB_SETCURSEL, 2), 2);
  // Inserting before the selected item moves the selection with it: "c" goes from 2 to 3 and keeps
  // its data 102.
  EXPECT_EQ(SendText(L, LB_INSERTSTRING, 0, "z"), 0);
  EXPECT_EQ(Send(L, LB_GETCURSEL), 3);
  EXPECT_EQ(Send(L, LB_GETITEMDATA, 3), 102);
  // Removes "a", which leaves "z", "b", "c". The selection on "c" drops from 3 to 2, and index 1
  // is now "b" with 101.
  EXPECT_EQ(Send(L, LB_DELETESTRING, 1), 3); // the count that remains
  EXPECT_EQ(Send(L, LB_GETCURSEL), 2);
  EXPECT_EQ(Send(L, LB_GETITEMDATA, 1), 101);
  EXPECT_EQ(Send(L, LB_DELETESTRING, 2), 2);
  EXPECT_EQ(Send(L, LB_GETCURSEL), LB_ERR) << "deleting the selected item clears the selection";
  // The list is now "z", "b". The search ignores case, so "B" selects item 1 and returns its
  // index.
  EXPECT_EQ(SendText(L, LB_SELECTSTRING, Index(-1), "B"), 1);
  EXPECT_EQ(Send(L, LB_GETCURSEL), 1);
  // Clearing the selection with -1 answers LB_ERR although it works, so the result cannot tell
  // success from failure here. The LB_GETCURSEL that follows shows the effect.
  EXPECT_EQ(Send(L, LB_SETCURSEL, Index(-1)), LB_ERR);
  EXPECT_EQ(Send(L, LB_GETCURSEL), LB_ERR);
  EXPECT_EQ(Send(L, LB_RESETCONTENT), LB_OKAY);
  EXPECT_EQ(Send(L, LB_GETCOUNT), 0);
  // The list has LBS_NOTIFY from the default style, so the empty record is not simply due to a
  // list that never notifies.
  EXPECT_TRUE(Notices.empty()) << "changes made by messages are not notified";
}

TEST_F(ListBoxTest, DataOnlyOwnerDrawListKeepsParametersAndTakesACount) {
  HWND L = List(LBS_OWNERDRAWFIXED);
  // Without LBS_HASSTRINGS the LPARAM is no pointer to text but the item's data itself, so 0x1234
  // is stored as it is and never dereferenced.
  EXPECT_EQ(Send(L, LB_ADDSTRING, 0, 0x1234), 0);
  EXPECT_EQ(Send(L, LB_GETITEMDATA, 0), 0x1234);
  // In such a list a string search compares the data values, so the same number finds the item.
  EXPECT_EQ(Send(L, LB_FINDSTRING, Index(-1), 0x1234), 0);
  // Growing from 1 item to 5 adds items whose data is 0. Shrinking to 2 cuts from the end, so item
  // 0 still holds 0x1234.
  EXPECT_EQ(Send(L, LB_SETCOUNT, 5), LB_OKAY);
  EXPECT_EQ(Send(L, LB_GETCOUNT), 5);
  EXPECT_EQ(Send(L, LB_GETITEMDATA, 4), 0);
  EXPECT_EQ(Send(L, LB_SETCOUNT, 2), LB_OKAY);
  EXPECT_EQ(Send(L, LB_GETITEMDATA, 0), 0x1234);
}

TEST_F(ListBoxTest, FixedOwnerDrawMeasuresOnceAndDrawsEachVisibleItem) {
  // Must be set before the list is made, because a fixed owner-draw list asks for its height while
  // it is being created and does not ask again.
  MeasureHeight = 18;
  HWND L = List(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, Bounds(0, 0, 100, 40));
  ASSERT_EQ(Measures.size(), 1u);
  EXPECT_EQ(Measures[0].CtlType, ODT_LISTBOX);
  EXPECT_EQ(Measures[0].itemID, 0u);
  Add(L, {"one", "two", "three"});
  EXPECT_EQ(Measures.size(), 1u) << "a fixed list measures only at creation";
  EXPECT_EQ(Send(L, LB_GETITEMHEIGHT, 0), 18);
  Send(L, LB_SETCURSEL, 1);
  // Forgets the requests made so far, so the count below covers only the painting that
  // UpdateWindow causes.
  Draws.clear();
  UpdateWindow(L);
  // 40 pixels hold two items of 18 and a part of the third.
  ASSERT_EQ(Draws.size(), 3u);
  for (int I = 0; I < 3; ++I) {
    EXPECT_EQ(Draws[I].itemID, static_cast<UINT>(I));
    EXPECT_EQ(Draws[I].itemAction, ODA_DRAWENTIRE);
    // The rectangles are 0 to 18, 18 to 36 and 36 to 54. The third is passed whole, although the
    // window was created only 40 high.
    EXPECT_EQ(Draws[I].rcItem, Rect(0, 18 * I, 100, 18 * I + 18));
    EXPECT_EQ(Draws[I].hwndItem, L);
  }
  EXPECT_EQ(Draws[1].itemState & ODS_SELECTED, ODS_SELECTED);
  EXPECT_EQ(Draws[0].itemState & ODS_SELECTED, 0u);
}

TEST_F(ListBoxTest, VariableOwnerDrawMeasuresEachItemAsItIsAdded) {
  HWND L = List(LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT);
  // Drops whatever was asked at creation, so Measures holds exactly one entry for each string
  // added below.
  Measures.clear();
  MeasureHeight = 10;
  SendText(L, LB_ADDSTRING, 0, "small");
  // The parent answers with the value MeasureHeight has when the request arrives, so changing it
  // between two adds gives each item its own height.
  MeasureHeight = 30;
  SendText(L, LB_ADDSTRING, 0, "large");
  ASSERT_EQ(Measures.size(), 2u);
  EXPECT_EQ(Measures[1].itemID, 1u);
  EXPECT_EQ(Send(L, LB_GETITEMHEIGHT, 0), 10);
  EXPECT_EQ(Send(L, LB_GETITEMHEIGHT, 1), 30);
  TRect R;
  // A successful LB_GETITEMRECT answers 1. Item 1 starts where item 0 ends, at 10, and is 30 high,
  // so it ends at 40.
  EXPECT_EQ(Send(L, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&R)), 1);
  EXPECT_EQ(R.Top, 10);
  EXPECT_EQ(R.Bottom, 40);
  // In a variable list the index counts: only item 0 changes to 15, and item 1 keeps the 30 it was
  // measured with.
  EXPECT_EQ(Send(L, LB_SETITEMHEIGHT, 0, 15), LB_OKAY);
  EXPECT_EQ(Send(L, LB_GETITEMHEIGHT, 0), 15);
  EXPECT_EQ(Send(L, LB_GETITEMHEIGHT, 1), 30);
  EXPECT_EQ(Send(L, LB_GETITEMHEIGHT, 2), LB_ERR);
}

// Equal heights are placed by arithmetic, a variable list by walking its
// heights; both must agree about items above, at and below the top.
TEST_F(ListBoxTest, ItemRectsAroundAScrolledTopMatchInFixedAndVariableLists) {
  MeasureHeight = 12;
  HWND Fixed = List(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL);
  HWND Variable = List(LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | WS_VSCROLL);
  // Fixes the height by message as well, so both lists use 12 and the rectangles can be compared
  // pixel by pixel.
  Send(Fixed, LB_SETITEMHEIGHT, 0, 12);
  for (int I = 0; I < 60; ++I) {
    SendText(Fixed, LB_ADDSTRING, 0, "item");
    SendText(Variable, LB_ADDSTRING, 0, "item");
  }
  Send(Fixed, LB_SETTOPINDEX, 20);
  Send(Variable, LB_SETTOPINDEX, 20);
  ASSERT_EQ(Send(Fixed, LB_GETTOPINDEX), 20);
  ASSERT_EQ(Send(Variable, LB_GETTOPINDEX), 20);
  // The first item, the neighbours on both sides of the top, the top itself and the last item.
  // With the top at 20, item 0 starts at -240, item 19 at -12, item 20 at 0 and item 59 at 468, so
  // rectangles outside the view are still answered.
  for (int I : {0, 19, 20, 21, 59}) {
    TRect F, V;
    ASSERT_EQ(Send(Fixed, LB_GETITEMRECT, static_cast<WPARAM>(I), reinterpret_cast<LPARAM>(&F)), 1);
    ASSERT_EQ(Send(Variable, LB_GETITEMRECT, static_cast<WPARAM>(I), reinterpret_cast<LPARAM>(&V)), 1);
    EXPECT_EQ(F.Top, (I - 20) * 12) << "item " << I;
    EXPECT_EQ(F.Bottom, F.Top + 12) << "item " << I;
    EXPECT_EQ(V.Top, F.Top) << "item " << I;
    EXPECT_EQ(V.Bottom, F.Bottom) << "item " << I;
  }
}

TEST_F(ListBoxTest, EmptyOwnerDrawListDrawsItsFocusAsItemMinusOne) {
  HWND L = List(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
  Pump();
  Draws.clear();
  // With no item to carry the focus, the owner is still asked to draw it, with ODI_NONE as the
  // item.
  SetFocus(L);
  ASSERT_FALSE(Draws.empty());
  EXPECT_EQ(Draws.back().itemID, ODI_NONE);
  EXPECT_EQ(Draws.back().itemAction, ODA_FOCUS);
  EXPECT_EQ(Draws.back().itemState & ODS_FOCUS, ODS_FOCUS);
  Draws.clear();
  // A full repaint must ask once and not for each possible row, and the request still carries the
  // focus state.
  InvalidateRect(L, nullptr, true);
  UpdateWindow(L);
  ASSERT_EQ(Draws.size(), 1u);
  EXPECT_EQ(Draws[0].itemID, ODI_NONE);
  EXPECT_EQ(Draws[0].itemState & ODS_FOCUS, ODS_FOCUS);
  TRect R;
  EXPECT_EQ(Send(L, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&R)), 1) << "the first place of an empty list";
}

TEST_F(ListBoxTest, DirectSetFocusMakesTheListDrawItselfFocused) {
  HWND Owner = Child(Parent, Bounds(200, 10, 50, 20));
  // Gives the focus to another window first, so the later check of GetFocus shows that the list
  // drew itself focused without taking it.
  SetFocus(Owner);
  HWND L = List(LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
  Add(L, {"a", "b"});
  Send(L, LB_SETCURSEL, 1);
  Pump();
  Draws.clear();
  // As a drop-down list is told: to its own procedure, the focus stays put.
  CallWindowProc(reinterpret_cast<WNDPROC>(GetClassLongPtr(L, GCLP_WNDPROC)), L, WM_SETFOCUS, 0, 0);
  EXPECT_EQ(GetFocus(), Owner);
  ASSERT_FALSE(Draws.empty());
  EXPECT_EQ(Draws.back().itemID, 1u);
  EXPECT_EQ(Draws.back().itemAction, ODA_FOCUS);
  EXPECT_TRUE(Draws.back().itemState & ODS_FOCUS);
  Draws.clear();
  // Sent straight to the list, since real keyboard input would go to Owner, which has the focus.
  Send(L, WM_KEYDOWN, VK_UP);
  bool SawFocusedZero = false;
  // Moving the selection may cause several draw requests, so it is enough that one of them shows
  // item 0 with the focus.
  for (const auto& D : Draws) SawFocusedZero |= D.itemID == 0 && (D.itemState & ODS_FOCUS);
  EXPECT_TRUE(SawFocusedZero);
  EXPECT_EQ(Send(L, LB_GETCURSEL), 0);
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAndScrollIt) {
  HWND L = List(LBS_NOTIFY | WS_VSCROLL | LBS_NOINTEGRALHEIGHT);
  for (int I = 0; I < 30; ++I) SendText(L, LB_ADDSTRING, 0, ("item " + std::to_string(I)).c_str());
  const int H = static_cast<int>(Send(L, LB_GETITEMHEIGHT, 0));
  TRect Client;
  GetClientRect(L, Client);
  // Counts whole items only. The steps need at least three of them: with two, the Up after Page
  // Down would already reach item 0 and Page Up would change nothing.
  const int Visible = Client.Height() / H;
  SetFocus(L);
  Notices.clear();
  struct TStep {
    UINT Key;
    int Sel;
  };
  // Each step starts from the selection the one before left. With none, Down selects 0. Page Down
  // from 0 goes to the last item in view, Visible - 1, and Page Up returns to 0. Seven of the
  // eight steps change the selection.
  const TStep Steps[] = {{VK_DOWN, 0},           {VK_DOWN, 1},         {VK_END, 29},  {VK_HOME, 0},
                         {VK_NEXT, Visible - 1}, {VK_UP, Visible - 2}, {VK_PRIOR, 0}, {VK_UP, 0}};
  for (const TStep& S : Steps) {
    Key(S.Key);
    EXPECT_EQ(Send(L, LB_GETCURSEL), S.Sel) << "key " << S.Key;
    const int Top = static_cast<int>(Send(L, LB_GETTOPINDEX));
    EXPECT_LE(Top, S.Sel);
    EXPECT_LT(S.Sel, Top + Visible) << "the selection stays in view";
  }
  EXPECT_EQ(CountOf(LBN_SELCHANGE), 7u) << "an Up at the top changes nothing";
  Key(VK_END);
  // The last page is filled: with 6 items in view the top would be 24, not 29.
  EXPECT_EQ(Send(L, LB_GETTOPINDEX), 30 - Visible);
}

TEST_F(ListBoxTest, ScrollBarShowsWhenNeededAndScrollsTheList) {
  HWND L = List(WS_VSCROLL | LBS_NOINTEGRALHEIGHT, Bounds(0, 0, 100, 60));
  // The style asks for a bar, but the list takes the WS_VSCROLL bit off while all items fit, so
  // the window style tells whether the bar shows.
  EXPECT_FALSE(GetWindowLong(L, GWL_STYLE) & WS_VSCROLL) << "nothing to scroll";
  for (int I = 0; I < 20; ++I) SendText(L, LB_ADDSTRING, 0, "x");
  EXPECT_TRUE(GetWindowLong(L, GWL_STYLE) & WS_VSCROLL);
  Send(L, WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(Send(L, LB_GETTOPINDEX), 1);
  EXPECT_EQ(GetScrollPos(L, SB_VERT), 1);
  // A thumb message carries the position in the high word, and the list takes it directly as the
  // new top item.
  Send(L, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 7));
  EXPECT_EQ(Send(L, LB_GETTOPINDEX), 7);
  Send(L, WM_VSCROLL, SB_BOTTOM);
  const int H = static_cast<int>(Send(L, LB_GETITEMHEIGHT, 0));
  // The division drops a partly visible item. With a height of 13, 60 / 13 gives 4 and the lowest
  // top is 16.
  EXPECT_EQ(Send(L, LB_GETTOPINDEX), 20 - 60 / H);
  Send(L, LB_RESETCONTENT);
  EXPECT_FALSE(GetWindowLong(L, GWL_STYLE) & WS_VSCROLL);

  HWND Kept = List(WS_VSCROLL | LBS_DISABLENOSCROLL, Bounds(0, 100, 100, 60));
  EXPECT_TRUE(GetWindowLong(Kept, GWL_STYLE) & WS_VSCROLL) << "LBS_DISABLENOSCROLL keeps the bar";
}

TEST_F(ListBoxTest, MousePressAndDragSelectAndNotify) {
  HWND L = List(LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, Bounds(10, 10, 100, 100));
  Add(L, {"a", "b", "c", "d"});
  const int H = static_cast<int>(Send(L, LB_GETITEMHEIGHT, 0));
  TPoint Origin{0, 0};
  ClientToScreen(L, Origin);
  // H + 1 is the second pixel row of item 1, clear of the border between two items.
  InputMouseButton(VK_LBUTTON, true, Origin.X + 5, Origin.Y + H + 1);
  Pump();
  EXPECT_EQ(GetFocus(), L);
  EXPECT_EQ(Send(L, LB_GETCURSEL), 1);
  InputMouseMove(Origin.X + 5, Origin.Y + 3 * H + 1);
  Pump();
  EXPECT_EQ(Send(L, LB_GETCURSEL), 3);
  InputMouseButton(VK_LBUTTON, false, Origin.X + 5, Origin.Y + 3 * H + 1);
  Pump();
  EXPECT_EQ(GetCapture(), nullptr);
  // The press gives the focus and the first change, the drag to item 3 the second. The release
  // adds nothing.
  const std::vector<WORD> Expected{LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE};
  EXPECT_EQ(Codes(L), Expected);
  Notices.clear();
  Click(Origin.X + 5, Origin.Y + 1);
  // The second click at the same place counts as a double click. The selection is already on item
  // 0, so LBN_DBLCLK comes without another LBN_SELCHANGE.
  Click(Origin.X + 5, Origin.Y + 1);
  EXPECT_EQ(Codes(L), (std::vector<WORD>{LBN_SELCHANGE, LBN_DBLCLK}));
  // The low word of the answer is the item index, and the high word is 1 when the point lies on no
  // item.
  EXPECT_EQ(Send(L, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, static_cast<WORD>(2 * H + 1))), 2);
  EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(Send(L, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, 90)))), 1)
      << "below the last item";
}

TEST_F(ListBoxTest, StandardItemsDrawSelectionAndFocus) {
  HWND L = List(0, Bounds(0, 0, 100, 60));
  Add(L, {"first", "second"});
  Send(L, LB_SETCURSEL, 1);
  SetFocus(L);
  Pump();
  // The recorder is set up after the first painting is done, so it holds one full repaint: two
  // texts and one focus rectangle.
  TDrawingRecorder Rec(L);
  InvalidateRect(L, nullptr, true);
  UpdateWindow(L);
  const int H = static_cast<int>(Send(L, LB_GETITEMHEIGHT, 0));
  bool Highlighted = false;
  for (const TDrawCall& C : Rec.CallsOf(TDrawOp::FillRect))
    Highlighted |= C.Rect == Rect(0, H, 100, 2 * H) && C.Color == clHighlight;
  EXPECT_TRUE(Highlighted);
  auto Texts = Rec.CallsOf(TDrawOp::ExtTextOut);
  ASSERT_EQ(Texts.size(), 2u);
  EXPECT_EQ(Texts[1].Text, "second");
  auto Focus = Rec.CallsOf(TDrawOp::DrawFocusRect);
  ASSERT_EQ(Focus.size(), 1u);
  EXPECT_EQ(Focus[0].Rect, Rect(0, H, 100, 2 * H));
}

TEST_F(ListBoxTest, ParentChoosesTheColoursThroughCtlColor) {
  // Static because the handler returns its address and the list reads the brush after the handler
  // has returned.
  static TLogBrush Yellow{clYellow, bsSolid};
  // Installed before the list exists, so even its first painting asks this handler for the
  // colours.
  Handle(Parent, [](HWND, UINT Msg, WPARAM WParam, LPARAM) -> std::optional<LRESULT> {
    if (Msg != WM_CTLCOLORLISTBOX) return std::nullopt;
    SetTextColor(reinterpret_cast<HDC>(WParam), clRed);
    return reinterpret_cast<LRESULT>(&Yellow);
  });
  HWND L = List(0, Bounds(0, 0, 100, 60));
  Add(L, {"item"});
  TDrawingRecorder Rec(L);
  UpdateWindow(L);
  const TRect First = Rect(0, 0, 100, static_cast<int>(Send(L, LB_GETITEMHEIGHT, 0)));
  bool Filled = false;
  for (const TDrawCall& C : Rec.CallsOf(TDrawOp::FillRect)) Filled |= C.Rect == First && C.Color == clYellow;
  EXPECT_TRUE(Filled);
  bool RedText = false;
  for (const TDrawCall& C : Rec.CallsOf(TDrawOp::SetTextColor)) RedText |= C.Color == clRed;
  EXPECT_TRUE(RedText);
}

TEST_F(ListBoxTest, IntegralHeightTrimsTheWindowToWholeItems) {
  HWND L = List(0, Bounds(0, 0, 100, 50));
  const int H = static_cast<int>(Send(L, LB_GETITEMHEIGHT, 0));
  // Half an item more than five is asked for, so a list that did not trim its height would leave a
  // remainder of H / 2.
  SetWindowPos(L, nullptr, 0, 0, 100, 5 * H + H / 2, SWP_NOMOVE | SWP_NOZORDER);
  TRect Client;
  GetClientRect(L, Client);
  EXPECT_EQ(Client.Height() % H, 0);
  HWND Free = List(LBS_NOINTEGRALHEIGHT, Bounds(0, 0, 100, 5 * H + H / 2));
  GetClientRect(Free, Client);
  EXPECT_EQ(Client.Height(), 5 * H + H / 2);
}

TEST_F(ListBoxTest, DirListsMatchingNamesOfOneDirectory) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs at the same time out of each other's directory.
  const fs::path Dir = fs::temp_directory_path() / ("zelmar_lbdir_" + std::to_string(::getpid()));
  fs::create_directories(Dir / "sub");
  for (const char* Name : {"b.txt", "a.txt", "c.dat"}) std::ofstream(Dir / Name) << "x";
  HWND L = List(LBS_SORT);
  const std::string PathPattern = (Dir / "*.txt").string();
  // LB_DIR answers with the index of the last name added. Two of the three files match, so it is
  // 1, and sorting puts "a.txt" first although "b.txt" was created first.
  EXPECT_EQ(SendText(L, LB_DIR, DDL_READWRITE, PathPattern.c_str()), 1);
  EXPECT_EQ(Text(L, 0), "a.txt");
  EXPECT_EQ(Text(L, 1), "b.txt");
  Send(L, LB_RESETCONTENT);
  const std::string All = (Dir / "*").string();
  // DDL_EXCLUSIVE leaves out the plain files, so only the directory remains, in brackets. The
  // count of 1 also shows that no parent entry is listed.
  SendText(L, LB_DIR, DDL_DIRECTORY | DDL_EXCLUSIVE, All.c_str());
  EXPECT_EQ(Send(L, LB_GETCOUNT), 1);
  EXPECT_EQ(Text(L, 0), "[sub]");
  EXPECT_EQ(SendText(L, LB_DIR, 0, (Dir / "missing" / "*").string().c_str()), LB_ERR);
  // Sorted by letter codes ignoring case: "ZZ" comes before "[".
  EXPECT_EQ(SendText(L, LB_ADDFILE, 0, "zz.txt"), 0);
  // "Z" is 0x5A and "[" is 0x5B, so comparing in capitals puts "zz.txt" first. Small letters, with
  // "z" at 0x7A, would put it last.
  EXPECT_EQ(Text(L, 1), "[sub]");
  fs::remove_all(Dir);
}

} // namespace
} // namespace zelmar_test
