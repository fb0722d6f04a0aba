// Handles resolving to their windows: many windows sharing the table's
// quick slots, windows destroyed while messages to them are still being
// handled, nested, and handles of dead windows.

#include "WindowTestSupport.h"

#include <vector>

namespace zelmar_test {
namespace {

class WindowTableTest : public TWindowTest {};

TEST_F(WindowTableTest, HandlesThatShareASlotEachResolveToTheirOwnWindow) {
  // More windows than the table keeps slots for, looked up in turns.
  std::vector<HWND> Windows;
  for (int I = 0; I < 300; ++I) {
    Windows.push_back(Create(WS_POPUP, Bounds(0, 0, 10, 10)));
    SetWindowLongPtr(Windows.back(), GWLP_USERDATA, 1000 + I);
  }
  for (int Round = 0; Round < 2; ++Round)
    for (int I = 0; I < 300; ++I) ASSERT_EQ(GetWindowLongPtr(Windows[std::size_t(I)], GWLP_USERDATA), 1000 + I);
  // Every other one goes, just after being looked up; the others stay.
  for (int I = 0; I < 300; I += 2) {
    ASSERT_TRUE(IsWindow(Windows[std::size_t(I)]));
    DestroyWindow(Windows[std::size_t(I)]);
  }
  for (int I = 0; I < 300; ++I) {
    const HWND W = Windows[std::size_t(I)];
    EXPECT_EQ(IsWindow(W), I % 2 == 1) << I;
    EXPECT_EQ(GetWindowLongPtr(W, GWLP_USERDATA), I % 2 ? 1000 + I : 0) << I;
  }
  // New windows get new handles; the dead stay dead.
  for (int I = 0; I < 300; ++I) {
    const HWND New = Create(WS_POPUP, Bounds(0, 0, 10, 10));
    EXPECT_FALSE(IsWindow(Windows[std::size_t(I / 2 * 2)]));
    EXPECT_NE(New, Windows[std::size_t(I)]);
    DestroyWindow(New);
  }
}

TEST_F(WindowTableTest, AWindowDestroyedInANestedMessageStaysDeadToEveryCallerAfterwards) {
  HWND W = TopLevel(Bounds(0, 0, 50, 50));
  SetWindowLongPtr(W, GWLP_USERDATA, 7);
  std::vector<LONG_PTR> SeenAfter;
  Handle(W, [&](HWND Self, UINT Msg, WPARAM Depth, LPARAM) -> std::optional<LRESULT> {
    if (Msg != WM_USER) return std::nullopt;
    if (Depth < 3) {
      SendMessage(Self, WM_USER, Depth + 1, 0);
    } else {
      DestroyWindow(Self);
    }
    // Each level, after the innermost destroyed the window.
    SeenAfter.push_back(GetWindowLongPtr(Self, GWLP_USERDATA) + (IsWindow(Self) ? 100 : 0));
    return 0;
  });
  EXPECT_EQ(SendMessage(W, WM_USER, 0, 0), 0);
  EXPECT_EQ(SeenAfter, (std::vector<LONG_PTR>{0, 0, 0, 0}));
  EXPECT_FALSE(IsWindow(W));
  EXPECT_EQ(SendMessage(W, WM_USER, 0, 0), 0) << "nothing is delivered to a dead window";
  EXPECT_EQ(SeenAfter.size(), 4u);
}

TEST_F(WindowTableTest, AWindowsObjectIsItsOwnAndGoesWithTheWindow) {
  int A = 0, B = 0;
  const HWND First = Create(WS_POPUP, Bounds(0, 0, 10, 10));
  const HWND Second = Create(WS_POPUP, Bounds(0, 0, 10, 10));
  EXPECT_EQ(GetWindowObject(First), nullptr);
  EXPECT_TRUE(SetWindowObject(First, &A));
  EXPECT_TRUE(SetWindowObject(Second, &B));
  EXPECT_EQ(GetWindowObject(First), &A);
  EXPECT_EQ(GetWindowObject(Second), &B);
  DestroyWindow(First);
  EXPECT_EQ(GetWindowObject(First), nullptr);
  EXPECT_FALSE(SetWindowObject(First, &A));
  EXPECT_EQ(GetWindowObject(Second), &B);
  // A window made after it has its own handle and no object.
  const HWND Third = Create(WS_POPUP, Bounds(0, 0, 10, 10));
  EXPECT_NE(Third, First);
  EXPECT_EQ(GetWindowObject(Third), nullptr);
  EXPECT_FALSE(SetWindowObject(nullptr, &A));
  EXPECT_EQ(GetWindowObject(nullptr), nullptr);
  DestroyWindow(Second);
  DestroyWindow(Third);
}

} // namespace
} // namespace zelmar_test
