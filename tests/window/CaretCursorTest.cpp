// The caret and the cursor shapes.
#include "WindowTestSupport.h"

#include "platform/core/Exceptions.h"

namespace zelmar_test {
namespace {

using TCaretTest = TWindowTest;

TEST_F(TCaretTest, CaretIsCreatedHiddenAndShowsWhenEveryHideIsMatched) {
  HWND Edit = TopLevel(Bounds(0, 0, 100, 30));
  HWND Other = TopLevel(Bounds(200, 0, 100, 30));
  ASSERT_TRUE(CreateCaret(Edit, 0, 14));
  EXPECT_FALSE(GetCaretInfo().Visible);
  EXPECT_TRUE(ShowCaret(Edit));
  EXPECT_TRUE(GetCaretInfo().Visible);
  HideCaret(Edit);
  HideCaret(nullptr); // the owner, whoever it is
  ShowCaret(Edit);
  EXPECT_FALSE(GetCaretInfo().Visible);
  // Creation counts as one hide. The first show brings the count to 0, the two hides raise it to
  // 2, and one show leaves 1, so the caret is still hidden.
  EXPECT_EQ(GetCaretInfo().HideCount, 1);
  EXPECT_FALSE(ShowCaret(Other)); // not the owner
  ShowCaret(Edit);
  ShowCaret(Edit); // more shows than hides do not bank
  // The count stopped at 0 despite the extra show, so this single hide is enough to make the caret
  // invisible.
  HideCaret(Edit);
  EXPECT_FALSE(GetCaretInfo().Visible);
  ShowCaret(Edit);
  SetCaretPos(7, 3);
  TPoint P;
  ASSERT_TRUE(GetCaretPos(P));
  EXPECT_EQ(P, Point(7, 3));
  // The caret was created with width 0, which becomes one pixel; the height of 14 is kept.
  EXPECT_EQ(GetCaretInfo().Rect, Bounds(7, 3, 1, 14));
}

TEST_F(TCaretTest, CaretShowsInvertedOnTheScreenAndDiesWithItsOwner) {
  HWND Edit = TopLevel(Bounds(0, 0, 100, 30));
  Pump();
  // Two pixels wide and ten high, placed at (5, 5), the caret covers x 5..6 and y 5..14. So (6,
  // 14) is its last pixel and (7, 5) lies just outside.
  CreateCaret(Edit, 2, 10);
  SetCaretPos(5, 5);
  EXPECT_EQ(GetScreenPixel(5, 5), clWhite);
  ShowCaret(Edit);
  EXPECT_EQ(GetScreenPixel(5, 5), clBlack);
  EXPECT_EQ(GetScreenPixel(6, 14), clBlack);
  EXPECT_EQ(GetScreenPixel(7, 5), clWhite);
  DestroyWindow(Edit);
  EXPECT_EQ(GetCaretInfo().Owner, nullptr);
  // A null window stands for the caret's owner; with the caret gone there is none, so the call
  // fails.
  EXPECT_FALSE(ShowCaret(nullptr));
}

TEST_F(TCaretTest, BlinkingCaretTurnsOnTheClockAndRestartsOnWhenMoved) {
  HWND W = TopLevel(Bounds(0, 0, 100, 30));
  Pump();
  const UINT Half = GetCaretBlinkTime();
  ASSERT_GT(Half, 0u);
  // Compares a pixel inside the caret (x 10..11, y 0..9) with one on the same row that it never
  // covers, so the background colour does not matter.
  auto CaretPixelInverted = [&] {
    Pump();
    return GetScreenPixel(11, 5) != GetScreenPixel(40, 5);
  };
  // Off (the start): it stays on whatever the clock does.
  ASSERT_TRUE(CreateCaret(W, 2, 10));
  ShowCaret(W);
  SetCaretPos(10, 0);
  // An odd number of half periods: a blinking caret that started on would be off by now, so still
  // being visible shows that it does not blink.
  AdvanceClock(Half * 5);
  EXPECT_TRUE(GetCaretInfo().Visible);

  SetCaretBlinking(true);
  // The destructor switches blinking off again even when a failed ASSERT leaves the test early.
  struct TOff {
    ~TOff() { SetCaretBlinking(false); }
  } Off;
  EXPECT_TRUE(GetCaretInfo().Visible);
  EXPECT_TRUE(CaretPixelInverted());
  AdvanceClock(Half);
  EXPECT_FALSE(GetCaretInfo().Visible);
  EXPECT_FALSE(CaretPixelInverted());
  EXPECT_EQ(GetCaretInfo().HideCount, 0); // blinking is not hiding
  AdvanceClock(Half);
  EXPECT_TRUE(GetCaretInfo().Visible);
  AdvanceClock(Half);
  EXPECT_FALSE(GetCaretInfo().Visible);
  // Moving shows it at once and starts a full period.
  SetCaretPos(20, 0);
  EXPECT_TRUE(GetCaretInfo().Visible);
  // One tick short of the half period the caret is still on; the next tick turns it off.
  AdvanceClock(Half - 1);
  EXPECT_TRUE(GetCaretInfo().Visible);
  AdvanceClock(1);
  EXPECT_FALSE(GetCaretInfo().Visible);
  // Gone with the caret: no timer is left running for it.
  DestroyCaret();
  MSG M;
  // On the virtual clock a wait with no message and no timer raises, whereas a leftover blink
  // timer would give it something to wait for.
  EXPECT_THROW(GetMessage(M, nullptr, 0, 0), EInvalidOperation);
}

TEST_F(TCaretTest, CursorHandlesNameTheClassicShapes) {
  const TCursor Shapes[] = {crArrow,   crCross,     crIBeam,    crSizeNESW, crSizeNS,    crSizeNWSE, crSizeWE,
                            crUpArrow, crHourGlass, crDrag,     crNoDrop,   crHSplit,    crVSplit,   crMultiDrag,
                            crSQLWait, crNo,        crAppStart, crHelp,     crHandPoint, crSizeAll};
  for (TCursor S : Shapes) EXPECT_EQ(CursorShape(LoadCursor(S)), S);
  EXPECT_EQ(crHSplit, -14);
  EXPECT_EQ(crSize, crSizeAll);
  EXPECT_EQ(CursorShape(LoadCursor(crDefault)), crArrow);
  EXPECT_EQ(LoadCursor(crNone), nullptr);
  // A number with no shape of its own falls back to the arrow, as crDefault does.
  EXPECT_EQ(CursorShape(LoadCursor(TCursor(1234))), crArrow);
  EXPECT_STREQ(LoadCursor(crIBeam)->Name, "ibeam");
  // SetCursor returns the previous cursor, here the arrow. Comparing handles also relies on
  // LoadCursor giving the same handle for the same shape.
  EXPECT_EQ(SetCursor(LoadCursor(crHSplit)), LoadCursor(crArrow));
  EXPECT_EQ(GetCursorShape(), crHSplit);
  SetCursor(nullptr);
  EXPECT_EQ(GetCursorShape(), crNone);
}

TEST_F(TCaretTest, FrameGivesSizingCursorsAndTheClientItsClassCursor) {
  HWND W = Create(WS_POPUP | WS_VISIBLE | WS_THICKFRAME, Bounds(100, 100, 200, 100));
  // This sets the cursor of the window's class, not of this window alone; the last case, in the
  // client area, expects it.
  SetClassLongPtr(W, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursor(crCross)));
  struct TCase {
    TPoint At;
    TCursor Expected;
  };
  // The window covers x 100..299 and y 100..199, so these points hit the left edge, the top edge,
  // the top left corner, the top right corner and the client area.
  const TCase Cases[] = {
      {{101, 150}, crSizeWE},   {{200, 101}, crSizeNS}, {{101, 101}, crSizeNWSE},
      {{298, 101}, crSizeNESW}, {{200, 150}, crCross},
  };
  for (const TCase& C : Cases) {
    InputMouseMove(C.At.X, C.At.Y);
    Pump();
    EXPECT_EQ(GetCursorShape(), C.Expected) << C.At.X << "," << C.At.Y;
  }
}

} // namespace
} // namespace zelmar_test
