// The recorder: each call logged with its arguments, passed on, so a test
// can state what a control drew and still look at the pixels.

#include "PixelFixture.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/RecordingDC.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// What a button-style edit paints (a check face, its caption, the focus
// rectangle), through a canvas on the recorder.
void PaintCheckEdit(HDC DC) {
  TCanvas Canvas;
  Canvas.SetHandle(DC);
  SetBkMode(Canvas.GetHandle(), TRANSPARENT);
  DrawFrameControl(Canvas.GetHandle(), {0, 3, 16, 16}, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED);
  TRect Text{24, 0, 96, 20};
  DrawText(Canvas.GetHandle(), "&Radio", Text, DT_LEFT | DT_CALCRECT);
  DrawText(Canvas.GetHandle(), "&Radio", Text, DT_LEFT);
  DrawFocusRect(Canvas.GetHandle(), {22, 2, 98, 18});
}

TEST(Recorder, LogsTheCallsAControlMakesWithTheirArguments) {
  TRecordingDC Recorder({100, 20});
  PaintCheckEdit(&Recorder);
  const auto Faces = Recorder.CallsOf(TDrawOp::DrawFrameControl);
  ASSERT_EQ(Faces.size(), 1u);
  EXPECT_EQ(Faces[0].Rect, (TRect{0, 3, 16, 16}));
  EXPECT_EQ(Faces[0].Flags, DFC_BUTTON);
  EXPECT_EQ(Faces[0].State, 0x0404u);
  EXPECT_EQ(Faces[0].ToString(), "DrawFrameControl (0,3,16,16) 4 0x0404");
  const auto Texts = Recorder.CallsOf(TDrawOp::DrawText);
  ASSERT_EQ(Texts.size(), 2u);
  EXPECT_EQ(Texts[0].Flags, unsigned(DT_CALCRECT));
  EXPECT_EQ(Texts[1].Text, "&Radio");
  EXPECT_EQ(Texts[1].Color, clWindowText);
  EXPECT_EQ(Texts[1].Rect.Top, 0);
  EXPECT_EQ(Texts[1].Rect.Bottom, 13); // the measured rectangle was passed on
  EXPECT_EQ(Recorder.CallsOf(TDrawOp::DrawFocusRect).at(0).Rect, (TRect{22, 2, 98, 18}));
  EXPECT_NE(Recorder.Log().find("SetBkMode 1\n"), std::string::npos) << Recorder.Log();
}

TEST(Recorder, DrawsWhatItRecords) {
  test::TPixelCanvas Plain(100, 20);
  PaintCheckEdit(Plain.Handle());
  test::TPixelCanvas Target(100, 20);
  TRecordingDC Recorder(Target.DC());
  PaintCheckEdit(&Recorder);
  EXPECT_EQ(Target.Snapshot(), Plain.Snapshot());
  EXPECT_GT(Recorder.Calls().size(), 4u);

  TRecordingDC Own({100, 20});
  PaintCheckEdit(&Own);
  ASSERT_NE(Own.Image(), nullptr);
  EXPECT_EQ(Own.Image()->GetPixel(5, 8), Plain.At(5, 8));
}

TEST(Recorder, QueriesAreAnsweredButNotLogged) {
  TRecordingDC Recorder({10, 10});
  TSize Size;
  GetTextExtentPoint(&Recorder, "abc", Size);
  TRect Box;
  GetClipBox(&Recorder, Box);
  GetPixel(&Recorder, 1, 1);
  EXPECT_TRUE(Recorder.Calls().empty());
  EXPECT_GT(Size.cx, 0);
  EXPECT_EQ(Box, (TRect{0, 0, 10, 10}));
  MoveToEx(&Recorder, 1, 2, nullptr);
  LineTo(&Recorder, 5, 2);
  ASSERT_EQ(Recorder.Calls().size(), 2u);
  EXPECT_EQ(Recorder.Calls()[1].ToString(), "LineTo 5,2 clBlack");
  EXPECT_EQ(Recorder.Calls()[1].Rect, (TRect{1, 2, 5, 2})); // from the current position
  Recorder.Clear();
  EXPECT_TRUE(Recorder.Calls().empty());
}

} // namespace
} // namespace platform
