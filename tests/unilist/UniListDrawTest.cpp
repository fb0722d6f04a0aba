// TUniList's painting and measuring, read from the recorded drawing calls:
// check kinds and states, the outline path, the selection colours, the
// focus rectangle, word-wrapped heights and the background erase. A
// picture of every style goes into the build directory.
#include "UniListTestSupport.h"

#include "platform/graphics/Colors.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/graphics/RecordingDC.h"
#include "platform/window/Beep.h"
#include "platform/window/Clock.h"
#include "platform/window/Input.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Screen.h"
#include "platform/window/native/ListBoxConsts.h"
#include "platform/window/native/OwnerDraw.h"

namespace zelmar_test {
namespace {

// Reads the list's drawing back as data. Paint repaints a list with a recorder attached, Only
// picks out one kind of call in drawing order, and the tests compare rectangles, flags and colours
// with values worked out from ItemRect and Extent. ItemRect has to be read after style and options
// are set, since these change the measures. Two tests skip the window's own painting and hand a
// recording DC to the list in a message; the last one saves a picture and reads a pixel from the
// screen.
class UniListDrawTest : public UniListTest {
protected:
  // The calls of one full repaint of L.
  std::vector<TDrawCall> Paint(TUniList* L) {
    TDrawingRecorder Recorder(L->Handle());
    L->Repaint();
    return Recorder.Calls();
  }
  // Order is kept, so with one call per item the position in the result is the item's index; tests
  // rely on this when they read Faces[1] or Texts[1].
  static std::vector<TDrawCall> Only(const std::vector<TDrawCall>& Calls, TDrawOp Op) {
    std::vector<TDrawCall> Out;
    for (const TDrawCall& C : Calls)
      if (C.Op == Op) Out.push_back(C);
    return Out;
  }
  // Measures with the list's own font by lending its canvas a window DC. The canvas has to let go
  // of the handle before ReleaseDC, or it would go on holding a DC that is no longer valid.
  static TSize Extent(TUniList* L, const std::string& S) {
    HDC DC = GetDC(L->Handle());
    L->GetCanvas()->SetHandle(DC);
    L->GetCanvas()->SetFont(L->GetFont());
    const TSize E = L->GetCanvas()->TextExtent(S);
    L->GetCanvas()->SetHandle(nullptr);
    ReleaseDC(L->Handle(), DC);
    return E;
  }
  static int TextWidth(TUniList* L, const std::string& S) { return Extent(L, S).cx; }
  static int TextHeight(TUniList* L, const std::string& S) { return Extent(L, S).cy; }
};

// Drawn false means that no frame control may be drawn at all; Flags and WholeItem are then not
// looked at. Otherwise Flags is the exact state passed for the button, and WholeItem chooses
// between the full item rectangle and a 13 by 13 glyph at its top left.
struct TCheckCase {
  const char* Name;
  TUniListStyle Style;
  TUniListOptions Options;
  TCheckBoxState Check;
  TUniItemStates States;
  bool Drawn;
  unsigned Flags;
  bool WholeItem;
};

TEST_F(UniListDrawTest, CheckCellsByStyleStateAndOptions) {
  const TCheckCase Cases[] = {
      {"check box, unchecked", lsCheckBox, {}, cbUnchecked, {}, true, DFCS_BUTTONCHECK, false},
      {"check box, checked", lsCheckBox, {}, cbChecked, {}, true, DFCS_BUTTONCHECK | DFCS_CHECKED, false},
      {"three states, grayed is pressed", ls3State, {}, cbGrayed, {}, true, DFCS_PUSHED, false},
      {"radio, checked", lsRadioButton, {}, cbChecked, {}, true, DFCS_BUTTONRADIO | DFCS_CHECKED, false},
      {"push button", lsPushButton, {}, cbUnchecked, {}, true, DFCS_BUTTONPUSH, true},
      {"disabled is inactive",
       lsCheckBox,
       {},
       cbChecked,
       {isDisabled},
       true,
       DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE,
       false},
      {"hidden is empty", lsCheckBox, {}, cbChecked, {isHidden}, false, 0, false},
      {"standard has none", lsStandard, {}, cbChecked, {}, false, 0, false},
      {"push-like, unchecked", lsCheckBox, {loPushLike}, cbUnchecked, {}, true, DFCS_BUTTONPUSH, true},
      {"flat push-like, unchecked raised",
       lsCheckBox,
       {loPushLike, loFlatPush},
       cbUnchecked,
       {},
       true,
       DFCS_BUTTONPUSH,
       true},
      {"flat push-like, checked has no face", lsCheckBox, {loPushLike, loFlatPush}, cbChecked, {}, false, 0, true},
      {"flat push button style keeps its face",
       lsPushButton,
       {loPushLike, loFlatPush},
       cbChecked,
       {},
       true,
       DFCS_BUTTONPUSH | DFCS_CHECKED,
       true},
  };
  auto* L = MakeList({"only"});
  for (const TCheckCase& C : Cases) {
    L->SetListStyle(C.Style);
    L->SetListOptions(C.Options);
    L->SetItemInfo(0, Info(C.Check, C.States));
    const auto Faces = Only(Paint(L), TDrawOp::DrawFrameControl);
    ASSERT_EQ(Faces.size(), C.Drawn ? 1u : 0u) << C.Name;
    if (!C.Drawn) continue;
    const TRect Item = L->ItemRect(0);
    EXPECT_EQ(Faces[0].Flags, unsigned(DFC_BUTTON)) << C.Name;
    // The whole state word is compared, so an extra flag fails too. DFCS_BUTTONCHECK is 0 in
    // Win32, which makes the grayed cell of ls3State a check button with DFCS_PUSHED alone.
    EXPECT_EQ(Faces[0].State, C.Flags) << C.Name;
    if (C.WholeItem) {
      EXPECT_EQ(Faces[0].Rect, Item) << C.Name;
    } else {
      EXPECT_EQ(Faces[0].Rect, TRect(Item.Left, Item.Top, Item.Left + 13, Item.Top + 13))
          << C.Name << ": the glyph sits at the top of the cell";
    }
  }
}

TEST_F(UniListDrawTest, CellShowsPressedWhileTheButtonIsHeldOverTheItem) {
  auto* L = MakeList({"a", "b"});
  L->SetListStyle(lsCheckBox);
  L->SetItemInfo(1, Info(cbChecked));
  // X 40 lies on the text, past the 13-pixel cell: holding the button anywhere on the item is
  // enough to press its cell.
  const TPoint P = At(L, 40, L->ItemRect(1).Top + 2);
  InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
  Pump();
  auto Faces = Only(Paint(L), TDrawOp::DrawFrameControl);
  ASSERT_EQ(Faces.size(), 2u);
  EXPECT_EQ(Faces[0].State, unsigned(DFCS_BUTTONCHECK)) << "not the item under the mouse";
  EXPECT_EQ(Faces[1].State, unsigned(DFCS_PUSHED)) << "pressed replaces the checked look";
  InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
  Pump();
  Faces = Only(Paint(L), TDrawOp::DrawFrameControl);
  EXPECT_EQ(Faces[1].State, unsigned(DFCS_BUTTONCHECK)) << "toggled to unchecked by the release";
}

TEST_F(UniListDrawTest, OutlinePathIndentsByLevelAndShowsTheSign) {
  // A minus needs both isExpanded and isCanCollapse, and a plus needs isCanExpand on a closed
  // item. An expanded item that cannot collapse gets a blank, which is still drawn and takes up
  // its cell.
  struct TSignCase {
    TUniItemStates States;
    const char* Sign;
  };
  const TSignCase Cases[] = {
      {{isCanExpand}, "+"},
      {{isCanExpand, isCanCollapse}, "+"},
      {{isExpanded, isCanCollapse}, "-"},
      {{isExpanded, isCanExpand, isCanCollapse}, "-"},
      {{isExpanded}, " "},
      {{}, " "},
  };
  auto* L = MakeList({"top", "deep"});
  L->SetListStyle(lsCheckBox);
  L->SetListOptions({loOutline});
  L->SetOpenChar('.');
  const int Cell = TextWidth(L, "+") + 1;
  const int SignHeight = TextHeight(L, "+");
  for (const TSignCase& C : Cases) {
    // Level 2 means two open characters and then the sign, so three texts with left edges 0, 1 and
    // 2 cells past the check cell.
    L->SetItemInfo(1, Info(cbUnchecked, C.States, 2));
    const TRect Item = L->ItemRect(1);
    std::vector<TDrawCall> Texts;
    // Item 0 draws a path as well; keeping the texts that start within item 1's rows leaves it
    // out.
    for (const TDrawCall& T : Only(Paint(L), TDrawOp::ExtTextOut))
      if (T.Point.Y >= Item.Top && T.Point.Y < Item.Bottom) Texts.push_back(T);
    ASSERT_EQ(Texts.size(), 3u) << C.Sign;
    const int Left = Item.Left + 13;
    EXPECT_EQ(Texts[0].Text, ".");
    EXPECT_EQ(Texts[0].Point, TPoint(Left, Item.Top));
    EXPECT_EQ(Texts[1].Point, TPoint(Left + Cell, Item.Top));
    EXPECT_EQ(Texts[2].Text, C.Sign);
    EXPECT_EQ(Texts[2].Point.X, Left + 2 * Cell);
    // Integer division rounds the offset down: an item 16 high with a sign 13 high puts the sign 1
    // pixel below the top.
    EXPECT_EQ(Texts[2].Point.Y, Item.Top + (Item.Height() - SignHeight) / 2) << "the sign is centred";
  }
  // The text begins past the path.
  const auto Drawn = Only(Paint(L), TDrawOp::DrawText);
  ASSERT_EQ(Drawn.size(), 2u);
  // With a path cell of 8 pixels, level 2 puts the text at 13 + 24 + 2 = 39 and level 0 at 13 + 8
  // + 2 = 23.
  EXPECT_EQ(Drawn[1].Rect.Left, L->ItemRect(1).Left + 13 + 3 * Cell + 2);
  EXPECT_EQ(Drawn[0].Rect.Left, L->ItemRect(0).Left + 13 + Cell + 2) << "level 0: the sign cell only";
}

TEST_F(UniListDrawTest, SelectedTextInHighlightColoursAndTheCellInTheControlsColours) {
  auto* L = MakeList({"a", "b"});
  L->SetListStyle(lsCheckBox);
  L->SetItemIndex(1);
  L->SetFocus();
  const auto Calls = Paint(L);
  const TRect Item = L->ItemRect(1);
  // The item is split at 13 pixels. Both parts have the item's full height, although the glyph
  // itself is just 13 pixels high.
  const TRect CellRect(Item.Left, Item.Top, Item.Left + 13, Item.Bottom);
  const TRect TextRect(Item.Left + 13, Item.Top, Item.Right, Item.Bottom);
  // Counting is needed because the colour checks in the loop would pass unnoticed if no fill
  // matched either rectangle.
  int CellFills = 0, TextFills = 0;
  for (const TDrawCall& C : Only(Calls, TDrawOp::FillRect)) {
    if (C.Rect == CellRect) {
      ++CellFills;
      EXPECT_EQ(ColorToRGB(C.Color), ColorToRGB(clWindow));
    }
    if (C.Rect == TextRect) {
      ++TextFills;
      EXPECT_EQ(ColorToRGB(C.Color), ColorToRGB(clHighlight));
    }
  }
  EXPECT_EQ(CellFills, 1);
  EXPECT_GE(TextFills, 1);
  const auto Texts = Only(Calls, TDrawOp::DrawText);
  ASSERT_EQ(Texts.size(), 2u);
  EXPECT_EQ(Texts[1].Rect, TRect(TextRect.Left + 2, TextRect.Top + 1, TextRect.Right - 2, TextRect.Bottom - 1));
  const auto Focus = Only(Calls, TDrawOp::DrawFocusRect);
  ASSERT_EQ(Focus.size(), 1u);
  EXPECT_EQ(Focus[0].Rect, TextRect) << "around the text rectangle, not the cell";
  const TPoint InText = At(L, TextRect.Right - 3, Item.Top + 3);
  EXPECT_EQ(GetScreenPixel(InText.X, InText.Y), ColorToRGB(clHighlight));
  // The focus rectangle above came from the default options; this set replaces them and leaves
  // loDrawFocus out.
  L->SetListOptions({loAutoCheck});
  EXPECT_TRUE(Only(Paint(L), TDrawOp::DrawFocusRect).empty()) << "no focus rectangle without loDrawFocus";
}

TEST_F(UniListDrawTest, OnDrawItemGetsTheTextRectAndTheListStillDrawsCellsAndFocus) {
  auto* L = MakeList({"a", "b", "c"});
  L->SetListStyle(lsRadioButton);
  L->SetListOptions({loRightButton, loDrawFocus});
  std::vector<TRect> Rects;
  L->SetOnDrawItem(TDrawItemEvent([&](TWinControl*, int, TRect R, TOwnerDrawState) { Rects.push_back(R); }));
  L->SetItemIndex(0);
  L->SetFocus();
  // Selecting and focusing may already have painted items; clearing here leaves the rectangles of
  // one repaint.
  Rects.clear();
  const auto Calls = Paint(L);
  EXPECT_EQ(Only(Calls, TDrawOp::DrawFrameControl).size(), 3u);
  EXPECT_EQ(Only(Calls, TDrawOp::DrawFocusRect).size(), 1u);
  EXPECT_TRUE(Only(Calls, TDrawOp::DrawText).empty()) << "the handler draws the text";
  ASSERT_EQ(Rects.size(), 3u);
  const int Width = L->ClientWidth();
  EXPECT_EQ(Rects[0].Right, Width - 13) << "the text ends before the right cell";
  EXPECT_EQ(Only(Calls, TDrawOp::DrawFrameControl)[0].Rect.Left, Width - 13);
}

TEST_F(UniListDrawTest, WordWrappedHeightsInEachListBoxStyle) {
  auto* L = MakeList();
  // The client width is built from measured text, so the wrapping does not hang on a certain font.
  // With a word of 30 and a space of 3 it is 4 + 30 + 3 + 15 = 52, while two words would need 63
  // and the same 4.
  const int Word = TextWidth(L, "Lorem");
  const int Space = TextWidth(L, " ");
  // Room for one word on a line but not two.
  L->SetClientWidth(4 + Word + Space + Word / 2);
  L->SetStyle(lbOwnerDrawVariable);
  Pump();
  L->SetListOptions({loWordWrap});
  L->GetItems()->Add("one");
  L->GetItems()->Add("Lorem Lorem Lorem");
  L->ResetItemHeight();
  const int Single = L->ItemRect(0).Height();
  // The 4 pixels are added once per item, not per line: with Single at 17, Line is 13 and three
  // lines make 39 + 4 = 43.
  const int Line = Single - 4;
  EXPECT_GT(Line, 5);
  EXPECT_EQ(L->ItemRect(1).Height(), 3 * Line + 4) << "three lines plus 4 pixels";
  // The same strings are now measured under list box styles that share one height among the items:
  // the tallest one here, item 0's under lbStandard.
  L->SetStyle(lbOwnerDrawFixed);
  Pump();
  EXPECT_EQ(L->ItemRect(0).Height(), 3 * Line + 4) << "the greatest height for all";
  L->SetStyle(lbStandard);
  Pump();
  EXPECT_EQ(L->ItemRect(1).Height(), Single) << "item 0's height for all";
  L->SetListOptions({});
  EXPECT_EQ(L->ItemRect(0).Height(), Single);
  L->GetItems()->Clear();
  L->ResetItemHeight();
  EXPECT_EQ(SendMessage(L->Handle(), LB_GETITEMHEIGHT, 0, 0), Line) << "\"Wg\" without the 4 pixels";
  EXPECT_EQ(L->ItemRect(0).Height(), Line) << "an empty list's item rectangle is one text line";
}

TEST_F(UniListDrawTest, EraseFillsOnlyTheAreaBelowTheItems) {
  auto* L = MakeList({"a", "b", "c"});
  L->SetColor(clYellow);
  const TRect Client = L->GetClientRect();
  TRecordingDC DC(TSize{Client.Right, Client.Bottom});
  // WM_ERASEBKGND carries its DC in WPARAM. The static_cast to HDC comes first so that the integer
  // holds the address the list gets back when it casts to HDC, even if the class keeps that base
  // at an offset.
  L->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(static_cast<HDC>(&DC)), 0);
  auto Fills = DC.CallsOf(TDrawOp::FillRect);
  ASSERT_EQ(Fills.size(), 1u);
  const int Bottom = L->ItemRect(2).Bottom;
  EXPECT_EQ(Fills[0].Rect.Top, Bottom);
  EXPECT_GE(Fills[0].Rect.Bottom, Client.Bottom);
  EXPECT_EQ(ColorToRGB(Fills[0].Color), ColorToRGB(clYellow));
  L->GetItems()->Clear();
  DC.Clear();
  L->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(static_cast<HDC>(&DC)), 0);
  Fills = DC.CallsOf(TDrawOp::FillRect);
  ASSERT_EQ(Fills.size(), 1u);
  EXPECT_EQ(Fills[0].Rect, Client) << "an empty list erases all of it";
}

struct TEmptyFocusCase {
  const char* Name;
  TUniListStyle Style;
  TUniListOptions Options;
  TRect Inset; // how far the text rectangle lies inside the item's, per edge
};

// The native list draws an empty list's focus as item -1: the text
// rectangle is filled and framed, no cell, no text, no OnDrawItem.
TEST_F(UniListDrawTest, EmptyFocusedListDrawsItemMinusOneAsAFilledFocusRectangle) {
  const TEmptyFocusCase Cases[] = {
      {"check box", lsCheckBox, {loDrawFocus}, {13, 0, 0, 0}},
      {"right cell", lsRadioButton, {loDrawFocus, loRightButton}, {0, 0, 13, 0}},
      {"push-like", lsCheckBox, {loDrawFocus, loPushLike}, {1, 1, 1, 1}},
      {"push button", lsPushButton, {loDrawFocus}, {1, 1, 1, 1}},
      {"standard", lsStandard, {loDrawFocus, loRightButton}, {0, 0, 0, 0}},
  };
  auto* L = MakeList();
  L->SetColor(clYellow);
  int Drawn = 0;
  L->SetOnDrawItem(TDrawItemEvent([&](TWinControl*, int, TRect, TOwnerDrawState) { ++Drawn; }));
  L->SetFocus();
  for (const TEmptyFocusCase& C : Cases) {
    L->SetListStyle(C.Style);
    L->SetListOptions(C.Options);
    const TRect Item = L->ItemRect(0);
    // Each inset is taken off its own edge: {13, 0, 0, 0} on an item from (0, 0) to (100, 16)
    // leaves (13, 0) to (100, 16), the part beside the cell.
    const TRect T{Item.Left + C.Inset.Left, Item.Top + C.Inset.Top, Item.Right - C.Inset.Right,
                  Item.Bottom - C.Inset.Bottom};
    const auto Calls = Paint(L);
    const auto Focus = Only(Calls, TDrawOp::DrawFocusRect);
    ASSERT_EQ(Focus.size(), 1u) << C.Name;
    EXPECT_EQ(Focus[0].Rect, T) << C.Name;
    int Filled = 0;
    for (const TDrawCall& F : Only(Calls, TDrawOp::FillRect))
      if (F.Rect == T && ColorToRGB(F.Color) == ColorToRGB(clYellow)) ++Filled;
    EXPECT_EQ(Filled, 1) << C.Name << ": the text rectangle in the control's colour";
    EXPECT_TRUE(Only(Calls, TDrawOp::DrawFrameControl).empty()) << C.Name;
    EXPECT_TRUE(Only(Calls, TDrawOp::DrawText).empty()) << C.Name;
  }
  EXPECT_EQ(Drawn, 0) << "no item for the handler to draw";
  // Next come the two conditions one at a time: focused without loDrawFocus, then loDrawFocus
  // without the focus. Either one missing must leave the rectangle out.
  L->SetListOptions({loAutoCheck});
  EXPECT_TRUE(Only(Paint(L), TDrawOp::DrawFocusRect).empty()) << "without loDrawFocus";
  Form->SetFocus();
  L->SetListOptions({loDrawFocus});
  EXPECT_TRUE(Only(Paint(L), TDrawOp::DrawFocusRect).empty()) << "not focused: nothing to draw";
}

// Drawing an item past the end (a descendant or a stale message asking)
// fills its rectangle and beeps instead of reading a missing string.
TEST_F(UniListDrawTest, DrawingPastTheLastItemBeepsAndDrawsNoText) {
  auto* L = MakeList({"a", "b"});
  L->SetColor(clYellow);
  const TRect Client = L->GetClientRect();
  TRecordingDC DC(TSize{Client.Right, Client.Bottom});
  // Builds the owner-draw message by hand, so an index can be asked for whether or not the item
  // exists. The rectangle is 16 pixels high from Y 40 and does not depend on the index; both logs
  // are cleared first so that they hold the results of one call.
  const auto DrawItem = [&](int Index) {
    DRAWITEMSTRUCT D;
    D.CtlType = ODT_LISTBOX;
    D.itemID = static_cast<UINT>(Index);
    D.itemAction = ODA_DRAWENTIRE;
    D.hwndItem = L->Handle();
    D.hDC = &DC;
    D.rcItem = Bounds(0, 40, Client.Right, 16);
    DC.Clear();
    ClearBeepLog();
    L->Perform(CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&D));
  };
  // The last valid index serves as the counterpart: same message, one text and no beep. Index 2
  // then equals the item count.
  DrawItem(1);
  EXPECT_TRUE(BeepLog().empty());
  EXPECT_EQ(DC.CallsOf(TDrawOp::DrawText).size(), 1u);
  DrawItem(2);
  ASSERT_EQ(BeepLog().size(), 1u);
  EXPECT_EQ(BeepLog()[0].Type, 0u);
  EXPECT_TRUE(DC.CallsOf(TDrawOp::DrawText).empty());
  const auto Fills = DC.CallsOf(TDrawOp::FillRect);
  ASSERT_FALSE(Fills.empty());
  EXPECT_EQ(Fills.back().Rect, Bounds(0, 40, Client.Right, 16));
  EXPECT_EQ(ColorToRGB(Fills.back().Color), ColorToRGB(clYellow));
}

TEST_F(UniListDrawTest, PictureOfEveryStyleWithAnOutline) {
  // The form gets the button face colour so that clWindow at the sampled point must come from the
  // list and not from the form.
  Form->SetColor(clBtnFace);
  const TUniListStyle Styles[] = {ls3State, lsCheckBox, lsRadioButton, lsPushButton, lsStandard};
  int X = 2;
  for (TUniListStyle Style : Styles) {
    auto* L = MakeList({"Fruit", "Apple", "Pear", "Berries", "Vegetables", "Bread"}, Rect(X, 2, X + 78, 200));
    X += 79;
    L->SetListStyle(Style);
    L->SetListOptions({loAutoCheck, loDrawFocus, loOutline});
    L->SetItemInfo(0, Info(cbChecked, {isExpanded, isCanCollapse}));
    L->SetItemInfo(1, Info(cbGrayed, {}, 1));
    L->SetItemInfo(2, Info(cbUnchecked, {isDisabled}, 1));
    L->SetItemInfo(3, Info(cbChecked, {isCanExpand}, 1));
    L->SetItemInfo(4, Info(cbUnchecked, {isCanExpand}));
    L->SetItemInfo(5, Info(cbChecked, {isHidden}));
    L->SetItemIndex(3);
  }
  Pump();
  SaveWindowPNG(Form->Handle(), std::string(ZELMAR_UNILIST_TEST_OUT) + "/unilist_styles.png");
  // (20, 190) lies inside the first list, which spans X 2 to 80 and Y 2 to 200, under its six
  // items.
  const TPoint Below = Form->ClientToScreen({20, 190});
  EXPECT_EQ(GetScreenPixel(Below.X, Below.Y), ColorToRGB(clWindow)) << "below the items the list is erased";
}

} // namespace
} // namespace zelmar_test
