// Standard scroll bars: the model, and the mouse on them.
#include "WindowTestSupport.h"

namespace zelmar_test {
namespace {

// A list-like window at (100, 100), 100 by 100, client 84 wide beside its
// bar once the bar shows; it scrolls itself by one per line and ten per page.
class TScrollBarTest : public TWindowTest {
protected:
  void SetUp() override {
    TWindowTest::SetUp();
    Form = TopLevel(Bounds(0, 0, 400, 400));
    List = Child(Form, Bounds(100, 100, 100, 100));
    Handle(List, [this](HWND Self, UINT Msg, WPARAM W, LPARAM) -> std::optional<LRESULT> {
      if (Msg == WM_VSCROLL) {
        Codes.push_back(LOWORD(W));
        int Pos = GetScrollPos(Self, SB_VERT);
        switch (LOWORD(W)) {
        case SB_LINEDOWN: ++Pos; break;
        case SB_LINEUP: --Pos; break;
        case SB_PAGEDOWN: Pos += 10; break;
        case SB_PAGEUP: Pos -= 10; break;
        case SB_THUMBTRACK: Tracks.push_back(HIWORD(W)); break;
        case SB_THUMBPOSITION: Pos = HIWORD(W); break;
        default: break;
        }
        SetScrollPos(Self, SB_VERT, Pos, true);
        return 0;
      }
      return std::nullopt;
    });
    Pump();
  }

  void SetRange(int Min, int Max, UINT Page, UINT Extra = 0) {
    SCROLLINFO Info;
    Info.fMask = SIF_RANGE | SIF_PAGE | Extra;
    Info.nMin = Min;
    Info.nMax = Max;
    Info.nPage = Page;
    SetScrollInfo(List, SB_VERT, Info, true);
  }

  int ClientWidth() const {
    TRect R;
    GetClientRect(List, R);
    return R.Width();
  }

  HWND Form = nullptr, List = nullptr;
  std::vector<WORD> Codes;
  std::vector<int> Tracks;
};

TEST_F(TScrollBarTest, TheBarShowsWhenThereIsSomethingToScroll) {
  TMessageRecorder Seen(List);
  SetRange(0, 49, 10);
  EXPECT_NE(GetWindowLong(List, GWL_STYLE) & WS_VSCROLL, 0);
  EXPECT_EQ(ClientWidth(), 84);
  EXPECT_EQ(Seen.Count(WM_SIZE), 1u);
  SetRange(0, 9, 10); // all of it fits
  EXPECT_EQ(GetWindowLong(List, GWL_STYLE) & WS_VSCROLL, 0);
  EXPECT_EQ(ClientWidth(), 100);
  EXPECT_EQ(Seen.Count(WM_SIZE), 2u);
  SetRange(0, 9, 10, SIF_DISABLENOSCROLL); // shown, disabled
  EXPECT_EQ(GetWindowLong(List, GWL_STYLE) & WS_VSCROLL, 0);
  SetRange(0, 49, 10);
  SetRange(0, 9, 10, SIF_DISABLENOSCROLL);
  EXPECT_NE(GetWindowLong(List, GWL_STYLE) & WS_VSCROLL, 0);
}

TEST_F(TScrollBarTest, PositionsStayWithinTheRangeLessThePage) {
  struct TCase {
    int Min, Max;
    UINT Page;
    int Pos, Expected;
  };
  const TCase Cases[] = {
      {0, 49, 10, 5, 5}, {0, 49, 10, 45, 40}, {0, 49, 10, -3, 0}, {10, 20, 0, 25, 20}, {0, 49, 1, 49, 49},
  };
  for (const TCase& C : Cases) {
    SetRange(C.Min, C.Max, C.Page);
    SetScrollPos(List, SB_VERT, C.Pos, false);
    EXPECT_EQ(GetScrollPos(List, SB_VERT), C.Expected) << C.Pos;
    SCROLLINFO Info;
    Info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(List, SB_VERT, Info));
    EXPECT_EQ(Info.nMin, C.Min);
    EXPECT_EQ(Info.nMax, C.Max);
    EXPECT_EQ(Info.nPage, C.Page);
    EXPECT_EQ(Info.nTrackPos, C.Expected);
  }
}

// The down arrow occupies the bar's bottom 16 pixels: (184..199, 184..199)
// on the screen, the form being at the origin without a frame.
TEST_F(TScrollBarTest, HeldArrowRepeatsAfterADelayAndEndsOnRelease) {
  SetRange(0, 49, 10);
  Pump();
  TMessageRecorder Seen(List);
  InputMouseButton(VK_LBUTTON, true, 190, 190);
  Pump();
  EXPECT_EQ(Codes, (std::vector<WORD>{SB_LINEDOWN}));
  AdvanceClock(399);
  EXPECT_EQ(Codes.size(), 1u);
  AdvanceClock(1);
  EXPECT_EQ(Codes.size(), 2u);
  AdvanceClock(300);
  EXPECT_EQ(Codes.size(), 5u);
  InputMouseMove(150, 150); // off the arrow: no more lines while away
  Pump();
  AdvanceClock(300);
  EXPECT_EQ(Codes.size(), 5u);
  InputMouseButton(VK_LBUTTON, false, 150, 150);
  Pump();
  EXPECT_EQ(Codes.back(), SB_ENDSCROLL);
  EXPECT_EQ(GetScrollPos(List, SB_VERT), 5);
  // The window saw none of the mouse traffic the bar took.
  EXPECT_EQ(Seen.Count(WM_MOUSEMOVE), 0u);
  EXPECT_EQ(Seen.Count(WM_LBUTTONUP), 0u);
  EXPECT_EQ(Seen.Count(WM_NCLBUTTONUP), 0u);
}

TEST_F(TScrollBarTest, DraggingTheThumbTracksAndSetsThePosition) {
  SetRange(0, 49, 10);
  Pump();
  // Track: y 116..183 (68 pixels); thumb 68*10/50 = 13 pixels, at the top.
  InputMouseButton(VK_LBUTTON, true, 190, 120);
  InputMouseMove(190, 120 + 11); // a fifth of the travel of 55 pixels
  Pump();
  SCROLLINFO Info;
  Info.fMask = SIF_TRACKPOS | SIF_POS;
  GetScrollInfo(List, SB_VERT, Info);
  EXPECT_EQ(Info.nTrackPos, 8);
  EXPECT_EQ(Info.nPos, 0);  // the window moves only on SB_THUMBPOSITION here
  InputMouseMove(190, 300); // far below: the end
  InputMouseButton(VK_LBUTTON, false, 190, 300);
  Pump();
  EXPECT_EQ(Tracks, (std::vector<int>{8, 40}));
  EXPECT_EQ(Codes, (std::vector<WORD>{SB_THUMBTRACK, SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}));
  EXPECT_EQ(GetScrollPos(List, SB_VERT), 40);
}

TEST_F(TScrollBarTest, PagingStopsWhenTheThumbReachesThePointer) {
  SetRange(0, 99, 10);
  Pump();
  // Track 116..183 (68 pixels), thumb 6.8 -> 8 pixels, 60 pixels of travel
  // for positions 0..90. At position 80 the thumb spans 169..176 and covers
  // the pointer at 170: eight pages.
  InputMouseButton(VK_LBUTTON, true, 190, 170);
  Pump();
  AdvanceClock(5000);
  InputMouseButton(VK_LBUTTON, false, 190, 170);
  Pump();
  const auto Pages = std::count(Codes.begin(), Codes.end(), SB_PAGEDOWN);
  EXPECT_EQ(Pages, 8);
  EXPECT_EQ(GetScrollPos(List, SB_VERT), 80);
  EXPECT_EQ(Codes.back(), SB_ENDSCROLL);
}

TEST_F(TScrollBarTest, CancelModeEndsTracking) {
  SetRange(0, 49, 10);
  Pump();
  InputMouseButton(VK_LBUTTON, true, 190, 190);
  Pump();
  SendMessage(List, WM_CANCELMODE, 0, 0);
  EXPECT_EQ(Codes, (std::vector<WORD>{SB_LINEDOWN, SB_ENDSCROLL}));
  AdvanceClock(1000);
  EXPECT_EQ(Codes.size(), 2u);
  TMessageRecorder Seen(List);
  InputMouseButton(VK_LBUTTON, false, 190, 190);
  Pump();
  EXPECT_EQ(Seen.Count(WM_NCLBUTTONUP), 1u); // the mouse is the window's again
}

} // namespace
} // namespace zelmar_test
