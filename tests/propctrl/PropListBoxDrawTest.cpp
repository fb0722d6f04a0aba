// TPropListBox's drawing and its own mouse and keys: the two columns with
// colours A and B, the separator, the row lines and the selected row's
// frame (pixels and recorded calls), "(*ERROR*)", blank values of a
// multi-selection, the splitter drag within its range and past the left
// edge, the double click on the separator, and the keys and presses that
// hide and show the editor. A picture of the inspector on a form goes into
// the build directory.

#include "tests/propctrl/PropCtrlTestSupport.h"

#include "platform/graphics/GdiConsts.h"
#include "platform/graphics/RecordingDC.h"
#include "platform/window/Capture.h"
#include "platform/window/Cursors.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Screen.h"
#include "platform/window/Styles.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowData.h"

using namespace zelmar_test;
using namespace platform;

namespace {

constexpr TColor ColorA = TColor(0xF0F0F0);
constexpr TColor ColorB = TColor(0x606060);

class PropListBoxDraw : public PropCtrlTest {
protected:
  void SetUp() override {
    PropCtrlTest::SetUp();
    List->Select(Button);
    List->SetColumnWidth(64);
    Pump();
  }
  TColor Pixel(int X, int Y) {
    const TPoint P = List->ClientToScreen({X, Y});
    return GetScreenPixel(P.X, P.Y);
  }
  std::vector<TDrawCall> PaintCalls() {
    TDrawingRecorder Recorder(List->Handle());
    List->Repaint();
    return Recorder.Calls();
  }
  std::vector<TDrawCall> Texts() {
    std::vector<TDrawCall> Out;
    for (const TDrawCall& C : PaintCalls())
      if (C.Op == TDrawOp::ExtTextOut) Out.push_back(C);
    return Out;
  }
  const TDrawCall* TextAt(const std::vector<TDrawCall>& Calls, const std::string& Text) {
    for (const TDrawCall& C : Calls)
      if (C.Text == Text) return &C;
    return nullptr;
  }
  void Press(int X, int Y) {
    const TPoint P = At(List, X, Y);
    InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
    Pump();
  }
  void MoveTo(int X, int Y) { Move(At(List, X, Y)); }
  void Release(int X, int Y) {
    const TPoint P = At(List, X, Y);
    InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
    Pump();
  }
};

TEST_F(PropListBoxDraw, TheSeparatorAndRowLinesInColoursAAndB) {
  const TRect R = List->ItemRect(1);
  const int Y = R.Top + 5;
  EXPECT_EQ(Pixel(64, Y), ColorA);
  EXPECT_EQ(Pixel(65, Y), ColorB);
  // Dotted lines at the bottom of a row that is not selected.
  int Dark = 0;
  for (int X = 0; X < 40; ++X) Dark += Pixel(X, R.Bottom - 1) == ColorB;
  EXPECT_GE(Dark, 15);
  EXPECT_LE(Dark, 25);
  // Between the name's rectangle and the separator: the list's colour.
  EXPECT_EQ(Pixel(63, Y), TColor(0xC0C0C0));
}

TEST_F(PropListBoxDraw, NamesAndValuesAreDrawnClippedAndOpaqueInTheirColumns) {
  Button->SetCaption("OK");
  List->Invalidate();
  const std::vector<TDrawCall> T = Texts();
  const int Row = this->Row("Caption");
  const TRect R = List->ItemRect(Row);
  const TDrawCall* Name = TextAt(T, "Caption");
  ASSERT_NE(Name, nullptr);
  EXPECT_EQ(Name->Flags, unsigned(ETO_CLIPPED | ETO_OPAQUE));
  EXPECT_EQ(Name->Rect.Right, 62);
  EXPECT_EQ(Name->Rect.Top, R.Top + 1);
  EXPECT_EQ(Name->Rect.Bottom, R.Bottom - 1);
  const TDrawCall* Value = TextAt(T, "OK");
  ASSERT_NE(Value, nullptr);
  EXPECT_EQ(Value->Point.X, 68);
  EXPECT_EQ(Value->Rect, (TRect{68, R.Top + 1, R.Right - 2, R.Bottom - 1}));
}

TEST_F(PropListBoxDraw, TheSelectedRowHasA3DFrameAndTheEditorOverItsValue) {
  SelectRow("Caption");
  const TRect R = List->ItemRect(Row("Caption"));
  // The base list's focus rectangle dots the row's own border, and the
  // frame's top line is the row above's last: the pixels between the dots.
  EXPECT_EQ(Pixel(0, R.Top + 1), ColorB);    // left edge
  EXPECT_EQ(Pixel(1, R.Bottom - 1), ColorA); // bottom edge
  EXPECT_EQ(Pixel(List->GetColumnWidth(), R.Top + 4), ColorA);
  EXPECT_EQ(List->Editor()->GetLeft(), 65);
  EXPECT_EQ(List->Editor()->GetTop(), R.Top - 1);
}

TEST_F(PropListBoxDraw, AValueThatRaisesShowsErrorAndTheRestStillDraws) {
  auto* F = new TFaulty(Form);
  F->SetName("Faulty1");
  List->Select(F);
  const std::vector<TDrawCall> T = Texts();
  EXPECT_NE(TextAt(T, "(*ERROR*)"), nullptr);
  EXPECT_NE(TextAt(T, "Fine"), nullptr);
  EXPECT_NE(TextAt(T, "7"), nullptr);
}

TEST_F(PropListBoxDraw, DifferingValuesOfSeveralComponentsPaintBlank) {
  Edit->SetWidth(77);
  List->SelectAdd(Edit);
  const std::vector<TDrawCall> T = Texts();
  EXPECT_EQ(TextAt(T, "77"), nullptr);
  EXPECT_EQ(TextAt(T, "100"), nullptr);
  const TDrawCall* Top = TextAt(T, std::to_string(Button->GetTop()));
  (void)Top;
  Edit->SetWidth(100);
  List->Invalidate();
  EXPECT_NE(TextAt(Texts(), "100"), nullptr);
}

TEST_F(PropListBoxDraw, SetColumnWidthStoresAnyWidthAndRepaintsOnlyOnChange) {
  List->SetColumnWidth(10);
  EXPECT_EQ(List->GetColumnWidth(), 10);
  Pump();
  List->SetColumnWidth(10);
  TRect Update;
  EXPECT_FALSE(GetUpdateRect(List->Handle(), &Update, false));
  List->SetColumnWidth(64);
  EXPECT_TRUE(GetUpdateRect(List->Handle(), &Update, false));
}

TEST_F(PropListBoxDraw, TheSplitterFollowsTheMouseOnlyWithinItsRange) {
  // 240 wide, MinColumnWidth 32: the bar follows for 32 < x < 208.
  Press(65, 5);
  ASSERT_TRUE(List->Dragging());
  EXPECT_EQ(GetCapture(), List->Handle());
  EXPECT_EQ(GetWindowLong(List->Handle(), GWL_STYLE) & WS_CLIPCHILDREN, 0);
  MoveTo(120, 5);
  EXPECT_EQ(List->DragX(), 120);
  EXPECT_EQ(GetCursorShape(), crHSplit);
  MoveTo(220, 5);
  EXPECT_EQ(List->DragX(), 120);
  MoveTo(207, 5);
  EXPECT_EQ(List->DragX(), 207);
  MoveTo(32, 5);
  EXPECT_EQ(List->DragX(), 207);
  // Past the left edge the position reads as a large unsigned number.
  MoveTo(-30, 5);
  EXPECT_EQ(List->DragX(), 207);
  Release(-30, 5);
  EXPECT_FALSE(List->Dragging());
  EXPECT_EQ(List->GetColumnWidth(), 207);
  EXPECT_NE(GetWindowLong(List->Handle(), GWL_STYLE) & WS_CLIPCHILDREN, 0);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(PropListBoxDraw, ADragStartsOnlyWithinOnePixelOfTheSeparator) {
  struct TCase {
    int X;
    bool Starts;
  } Cases[] = {{62, false}, {63, true}, {64, true}, {65, true}, {66, false}};
  for (const TCase& C : Cases) {
    // No row selected: no editor over the values.
    List->Select(Button);
    List->SetColumnWidth(64);
    AdvanceClock(1000);
    Press(C.X, 5);
    EXPECT_EQ(List->Dragging(), C.Starts) << C.X;
    Release(C.X, 5);
  }
  List->Select(nullptr);
  List->SetColumnWidth(64);
  Press(64, 5);
  EXPECT_FALSE(List->Dragging());
  Release(64, 5);
}

TEST_F(PropListBoxDraw, ADoubleClickOnTheSeparatorFitsTheColumn) {
  List->BestColumnWidth();
  const int Best = List->GetColumnWidth();
  const int C = Best + 30;
  List->SetColumnWidth(static_cast<std::uint16_t>(C));
  const int Font = Row("Font");
  List->SetItemIndex(Font);
  const int Y = List->ItemRect(Font).Top + 3;
  // (A real first press within a pixel of the separator starts a drag; the
  // double-click message itself is what is decided here.)
  SendMessage(List->Handle(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(C + 1, Y));
  EXPECT_EQ(List->GetColumnWidth(), C);
  EXPECT_TRUE(List->GetExpanded(Font));
  SendMessage(List->Handle(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(C, Y));
  EXPECT_EQ(List->GetColumnWidth(), Best);
  EXPECT_TRUE(List->GetExpanded(Font));
}

TEST_F(PropListBoxDraw, BestColumnWidthOfAnEmptyListIsOneStepAndFour) {
  List->Select(nullptr);
  List->SetColumnWidth(100);
  List->BestColumnWidth();
  const int E = List->GetColumnWidth() - 4;
  EXPECT_GT(E, 0);
  EXPECT_LT(E, 20);
  // With rows, the widest name ends 4 pixels left of the separator.
  List->Select(Button);
  EXPECT_GT(List->GetColumnWidth(), E + 4);
}

TEST_F(PropListBoxDraw, KeysInTheListHideTheEditorOnlyWhenTheyMoveTheSelection) {
  SelectRow(List->GetItems()->Strings(0));
  ASSERT_TRUE(List->Editor()->GetVisible());
  SetFocus(List->Handle());
  // Up on the first row: nothing moves, the editor stays.
  InputKey(VK_UP, true);
  Pump();
  EXPECT_TRUE(List->Editor()->GetVisible());
  InputKey(VK_UP, false);
  Pump();
  // Down: hidden before the move, shown again over the new row.
  Key(VK_DOWN);
  EXPECT_EQ(List->GetItemIndex(), 1);
  EXPECT_TRUE(List->Editor()->GetVisible());
  EXPECT_EQ(List->Editor()->GetProp(), List->GetProps(1));
  EXPECT_EQ(List->Editor()->GetTop(), List->ItemRect(1).Top - 1);
  // A press on another row hides it until the click shows it there.
  // A press on another row: the list selects it at once and the editor
  // follows.
  const int Y = List->ItemRect(3).Top + 3;
  Press(5, Y);
  EXPECT_EQ(List->GetItemIndex(), 3);
  EXPECT_TRUE(List->Editor()->GetVisible());
  EXPECT_EQ(List->Editor()->GetTop(), List->ItemRect(3).Top - 1);
  Release(5, Y);
  // A release in the value column gives the editor the focus.
  Click(At(List, 100, Y));
  EXPECT_EQ(GetFocus(), List->Editor()->Handle());
}

TEST_F(PropListBoxDraw, PictureOfTheInspectorOnAForm) {
  List->Expand(Row("Font"));
  SelectRow("Caption");
  Form->Repaint();
  Pump();
  SaveWindowPNG(Form->Handle(), std::string(ZELMAR_PROPCTRL_TEST_OUT) + "/inspector.png");
  const int Y = List->ItemRect(List->GetTopIndex() + 2).Top + 5;
  EXPECT_EQ(Pixel(List->GetColumnWidth(), Y), ColorA);
}

} // namespace
