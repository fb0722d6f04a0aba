// The composed screen and its pictures.
#include "WindowTestSupport.h"

#include "platform/graphics/Gdi.h"

#include <filesystem>

namespace zelmar_test {
namespace {

using TScreenTest = TWindowTest;

void PaintsIn(HWND Wnd, TColor Color) {
  TWindowTest::Handle(Wnd, [=](HWND Self, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (Msg != WM_PAINT) return std::nullopt;
    PAINTSTRUCT Ps;
    HDC DC = BeginPaint(Self, Ps);
    TRect R;
    GetClientRect(Self, R);
    FillRect(DC, R, Color);
    EndPaint(Self, Ps);
    return 0;
  });
}

std::string OutPath(const std::string& Name) { return (std::filesystem::path(ZELMAR_WINDOW_TEST_OUT) / Name).string(); }

TEST_F(TScreenTest, OverlappingTopLevelWindowsTopmostAbove) {
  HWND Topmost = Create(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, Bounds(500, 300, 200, 150), nullptr,
                        WS_EX_TOPMOST, "Always on top");
  HWND Back = Create(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, Bounds(100, 100, 300, 200), nullptr, 0, "Back");
  HWND Front = Create(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, Bounds(250, 200, 300, 200), nullptr, 0, "Front");
  PaintsIn(Topmost, clYellow);
  PaintsIn(Back, clRed);
  PaintsIn(Front, clBlue);
  Pump();
  EXPECT_EQ(GetScreenPixel(150, 200), clRed);
  EXPECT_EQ(GetScreenPixel(300, 280), clBlue);   // Front over Back
  EXPECT_EQ(GetScreenPixel(520, 380), clYellow); // the topmost one over Front
  EXPECT_EQ(GetScreenPixel(10, 10), ColorToRGB(clBackground));
  // Back comes to the front: its pixels were kept, nothing is repainted.
  TMessageRecorder Seen;
  SetActiveWindow(Back);
  Pump();
  EXPECT_EQ(Seen.Count(WM_PAINT), 0u);
  EXPECT_EQ(GetScreenPixel(300, 280), clRed);
  EXPECT_EQ(GetScreenPixel(520, 380), clYellow);
  const std::string Path = OutPath("window_screen.png");
  SaveScreenPNG(Path);
  EXPECT_GT(std::filesystem::file_size(Path), 1000u);
}

TEST_F(TScreenTest, WindowPicturesHoldTheWindowOnly) {
  HWND Form = Create(WS_POPUP | WS_VISIBLE | WS_BORDER, Bounds(10, 10, 60, 40));
  HWND Cover = TopLevel(Bounds(0, 0, 30, 30));
  PaintsIn(Form, clLime);
  PaintsIn(Cover, clRed);
  HWND Kid = Child(Form, Bounds(10, 10, 20, 10));
  PaintsIn(Kid, clBlue);
  Pump();
  auto Image = CaptureWindow(Form);
  ASSERT_TRUE(Image);
  EXPECT_EQ(Image->Width(), 60);
  EXPECT_EQ(Image->GetPixel(0, 0), clBlack);  // the border
  EXPECT_EQ(Image->GetPixel(5, 5), clLime);   // under the cover on the screen
  EXPECT_EQ(Image->GetPixel(15, 15), clBlue); // the child
  auto KidImage = CaptureWindow(Kid);
  EXPECT_EQ(KidImage->Width(), 20);
  EXPECT_EQ(KidImage->GetPixel(0, 0), clBlue);
  EXPECT_EQ(GetScreenPixel(15, 15), clRed);
  const std::string Path = OutPath("window_form.png");
  SaveWindowPNG(Form, Path);
  EXPECT_TRUE(std::filesystem::exists(Path));
  DestroyWindow(Form);
  EXPECT_EQ(CaptureWindow(Form), nullptr);
  EXPECT_THROW(SaveWindowPNG(Form, Path), EInvalidOperation);
}

TEST_F(TScreenTest, ResizedTopLevelWindowIsPaintedAgain) {
  HWND W = TopLevel(Bounds(0, 0, 50, 50));
  PaintsIn(W, clLime);
  Pump();
  MoveWindow(W, 0, 0, 80, 80, true);
  Pump();
  EXPECT_EQ(GetScreenPixel(70, 70), clLime);
  MoveWindow(W, 200, 200, 80, 80, true); // moved only: nothing to paint
  TRect Update;
  EXPECT_FALSE(GetUpdateRect(W, &Update, false));
  EXPECT_EQ(GetScreenPixel(270, 270), clLime);
}

// A window far larger than the screen keeps its size, but only the part
// that could ever be seen gets pixels: its bitmap is not allocated whole.
TEST_F(TScreenTest, HugeWindowIsClippedNotAllocatedWhole) {
  HWND Huge = TopLevel(Bounds(-50000, -50000, 100000, 100000));
  PaintsIn(Huge, clRed);
  Pump();
  TRect R;
  GetWindowRect(Huge, R);
  EXPECT_EQ(R.Width(), 100000);
  std::unique_ptr<TBitmapImage> Picture = CaptureWindow(Huge);
  ASSERT_NE(Picture, nullptr);
  // Drawn where there are pixels, nothing beyond.
  EXPECT_EQ(Picture->GetPixel(10, 10), clRed);
  MoveWindow(Huge, 0, 0, 100000, 100000, true);
  Pump();
  EXPECT_EQ(GetScreenPixel(500, 400), clRed);
  // Its picture holds what it has pixels for, not 100000 pixels square.
  EXPECT_LE(Picture->Width(), 2 * DefaultScreenWidth);
  EXPECT_LE(Picture->Height(), 2048);
  EXPECT_GT(Picture->Width(), 0);
}

TEST_F(TScreenTest, ClassicFramesForPeopleToLookAt) {
  HWND Dialog =
      Create(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, Bounds(20, 20, 320, 220), nullptr, 0, "Classic frames");
  Create(WS_CHILD | WS_VISIBLE | WS_BORDER, Bounds(10, 10, 120, 40), Dialog);
  Create(WS_CHILD | WS_VISIBLE, Bounds(10, 60, 120, 40), Dialog, WS_EX_CLIENTEDGE);
  HWND List = Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, Bounds(150, 10, 140, 120), Dialog, WS_EX_CLIENTEDGE);
  SCROLLINFO Info;
  Info.fMask = SIF_ALL;
  Info.nMax = 99;
  Info.nPage = 20;
  Info.nPos = 30;
  SetScrollInfo(List, SB_VERT, Info, true);
  Create(WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, Bounds(10, 110, 120, 70), Dialog, WS_EX_CLIENTEDGE);
  Pump();
  const std::string Path = OutPath("window_frames.png");
  SaveWindowPNG(Dialog, Path);
  auto Image = CaptureWindow(Dialog);
  // The list's thumb: a raised face in the track, a third of the way down.
  const TPoint ThumbPixel{3 + 150 + 2 + 116 + 8, 21 + 10 + 2 + 16 + 30};
  EXPECT_EQ(Image->GetPixel(ThumbPixel.X, ThumbPixel.Y), ColorToRGB(clBtnFace));
  EXPECT_TRUE(std::filesystem::exists(Path));
}

} // namespace
} // namespace zelmar_test
