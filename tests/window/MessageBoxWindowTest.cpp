// The message box as a real window of the system: its keys, its buttons,
// the owner disabled while it runs; a picture is left in the build folder.
#include "WindowTestSupport.h"

#include "platform/window/native/ButtonConsts.h"

#include <filesystem>

namespace zelmar_test {
namespace {

using TMessageBoxWindowTest = TWindowTest;

// One key to press and release. Shift has a default, so the case table can write {VK_RETURN} for a
// plain key and {VK_TAB, true} for Shift+Tab.
struct TKeyStroke {
  UINT Key;
  bool Shift = false;
};

void Press(const TKeyStroke& K) {
  // Shift goes down before the key and comes up after it, so the key is taken with Shift held and
  // the next stroke starts without it.
  if (K.Shift) InputKey(VK_LSHIFT, true);
  InputKey(K.Key, true);
  InputKey(K.Key, false);
  if (K.Shift) InputKey(VK_LSHIFT, false);
}

TEST_F(TMessageBoxWindowTest, KeysAnswerTheBox) {
  struct TCase {
    UINT Type;
    std::vector<TKeyStroke> Keys;
    int Expected;
  };
  // Focus starts on the default button. With Yes, No and Cancel, Right moves from Yes to No and
  // Return answers IDNO. Shift+Tab on Abort wraps round to the last button, so Return answers
  // IDIGNORE.
  const TCase Cases[] = {
      {MB_OK, {{VK_RETURN}}, IDOK},
      {MB_OK, {{VK_ESCAPE}}, IDOK},
      {MB_YESNO | MB_DEFBUTTON2, {{VK_RETURN}}, IDNO},
      {MB_YESNOCANCEL, {{VK_RIGHT}, {VK_RETURN}}, IDNO},
      {MB_YESNOCANCEL, {{VK_ESCAPE}}, IDCANCEL},
      {MB_YESNO, {{VK_ESCAPE}, {'N'}}, IDNO}, // no Cancel: Escape does nothing
      {MB_ABORTRETRYIGNORE, {{VK_TAB, true}, {VK_RETURN}}, IDIGNORE},
      {MB_RETRYCANCEL, {{VK_TAB}, {VK_SPACE}}, IDCANCEL}, // Space clicks the focused button
  };
  HWND Owner = TopLevel(Bounds(100, 100, 400, 300));
  Pump();
  for (const TCase& C : Cases) {
    // Queued before the box exists: the box's loop takes them, each going to
    // the focus of its moment.
    for (const TKeyStroke& K : C.Keys) Press(K);
    EXPECT_EQ(ShowMessageBoxWindow(Owner, "Question?", "Box", C.Type), C.Expected) << C.Type;
    // The box disables its owner while it runs, so the owner must be usable again by the time the
    // answer is returned.
    EXPECT_TRUE(IsWindowEnabled(Owner));
    // Empties the queue, so nothing left over from this case can answer the next box.
    Pump();
  }
}

// Looks through the top-level windows for a visible box. The callback returns false once it has
// one, which ends the enumeration; the result is null while no box is up.
HWND FindBox() {
  HWND Found = nullptr;
  EnumWindows([&](HWND W) {
    if (GetClassName(W) == "ZelmarMessageBox" && IsWindowVisible(W)) Found = W;
    return !Found;
  });
  return Found;
}

// What ClickCancel saw while the box was running, kept for the test to check afterwards.
// OwnerEnabled starts as true, so the check fails if the callback never got to look.
struct TSeen {
  bool OwnerEnabled = true;
  std::string Caption;
  std::vector<std::string> Buttons;
  TRect BoxRect;
  bool Clicked = false;
};
TSeen Seen;
// Global like Seen, because a timer procedure is a plain function and can't capture the test's
// variables.
HWND TheOwner = nullptr;

// Runs from the box's own message loop. The timer repeats, so it returns early while there is no
// box yet, and again once it has clicked.
void ClickCancel(HWND, UINT, UINT_PTR, DWORD) {
  HWND Box = FindBox();
  if (!Box || Seen.Clicked) return;
  Seen.OwnerEnabled = IsWindowEnabled(TheOwner);
  Seen.Caption = GetWindowText(Box);
  GetWindowRect(Box, Seen.BoxRect);
  // Walks the children in stacking order, from the first to the next sibling, and so also fixes
  // the order in which the buttons are expected.
  for (HWND B = GetWindow(Box, GW_CHILD); B; B = GetWindow(B, GW_HWNDNEXT)) Seen.Buttons.push_back(GetWindowText(B));
  SaveScreenPNG((std::filesystem::path(ZELMAR_WINDOW_TEST_OUT) / "message-box.png").string());
  TRect R;
  GetWindowRect(GetDlgItem(Box, IDCANCEL), R);
  // Cancel is found by its id and hit at its centre in screen coordinates. A button is clicked by
  // the release after the press, so both are needed.
  InputMouseButton(VK_LBUTTON, true, R.Left + R.Width() / 2, R.Top + R.Height() / 2);
  InputMouseButton(VK_LBUTTON, false, R.Left + R.Width() / 2, R.Top + R.Height() / 2);
  Seen.Clicked = true;
}

TEST_F(TMessageBoxWindowTest, ClickedButtonAnswersAndTheOwnerWaits) {
  TheOwner = TopLevel(Bounds(100, 100, 400, 300));
  Pump();
  Seen = {};
  // Set before the box opens, since ShowMessageBoxWindow does not return until the box is
  // answered.
  SetTimer(nullptr, 0, 50, ClickCancel);
  const int Answer = ShowMessageBoxWindow(
      TheOwner, "The file has changed. Do you want to keep the changes you made to it before closing?", "Editor",
      MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(Answer, IDCANCEL);
  EXPECT_TRUE(Seen.Clicked);
  EXPECT_FALSE(Seen.OwnerEnabled);
  EXPECT_TRUE(IsWindowEnabled(TheOwner));
  EXPECT_EQ(Seen.Caption, "Editor");
  EXPECT_EQ(Seen.Buttons, (std::vector<std::string>{"&Yes", "&No", "Cancel"}));
  // Centred over the owner, and gone afterwards.
  EXPECT_NEAR(Seen.BoxRect.Left + Seen.BoxRect.Width() / 2, 300, 1);
  // The owner spans 100 to 500 across and 100 to 400 down, so its centre is (300, 250). One pixel
  // of play allows for halving an odd size.
  EXPECT_NEAR(Seen.BoxRect.Top + Seen.BoxRect.Height() / 2, 250, 1);
  EXPECT_EQ(FindBox(), nullptr);
  EXPECT_EQ(GetActiveWindow(), TheOwner);
}

// Shared between the icon test and its timer procedure: the test fills in Picture, the file name,
// and LookAtIcon fills in the two colours.
struct TIconSeen {
  TColor Body = clNone; // inside the shape, clear of the mark
  TColor Corner = clNone;
  std::string Picture;
};
TIconSeen IconSeen;

void LookAtIcon(HWND, UINT, UINT_PTR Id, DWORD) {
  HWND Box = FindBox();
  if (!Box) return;
  // Stopped only once a box is found; until then the timer has to keep firing. After this the look
  // happens once per box.
  KillTimer(nullptr, Id);
  std::unique_ptr<TBitmapImage> Picture = CaptureWindow(Box);
  TPoint Client{0, 0};
  ClientToScreen(Box, Client);
  TRect W;
  GetWindowRect(Box, W);
  // The captured picture starts at the window's corner, not the client area's, so the frame's
  // width and height are added to the 12 pixel margin.
  const int X = Client.X - W.Left + 12, Y = Client.Y - W.Top + 12; // the icon's corner
  IconSeen.Body = Picture->GetPixel(X + 9, Y + 28);
  IconSeen.Corner = Picture->GetPixel(X + 1, Y + 1);
  SaveWindowPNG(Box, (std::filesystem::path(ZELMAR_WINDOW_TEST_OUT) / IconSeen.Picture).string());
  // Answers the box through its default button, OK. Without it the test would stay inside
  // ShowMessageBoxWindow.
  InputKey(VK_RETURN, true);
  InputKey(VK_RETURN, false);
}

TEST_F(TMessageBoxWindowTest, IconsStandLeftOfTheText) {
  struct TCase {
    UINT Icon;
    TColor Body;
  };
  const TCase Cases[] = {
      {MB_ICONERROR, clRed}, {MB_ICONQUESTION, clWhite}, {MB_ICONWARNING, clYellow}, {MB_ICONINFORMATION, clWhite},
      {0, clBtnFace}, // no icon: the face shows
  };
  for (const TCase& C : Cases) {
    IconSeen = {};
    // Set after the reset above, which empties the name. The shift makes a small number of the
    // icon bits: 0x10 gives 1, 0x40 gives 4, no icon gives 0.
    IconSeen.Picture = "message-box-icon-" + std::to_string(C.Icon >> 4) + ".png";
    SetTimer(nullptr, 0, 20, LookAtIcon);
    EXPECT_EQ(ShowMessageBoxWindow(nullptr, "Something happened.", "Box", MB_OK | C.Icon), IDOK);
    EXPECT_EQ(IconSeen.Body, ColorToRGB(C.Body)) << C.Icon;
    EXPECT_EQ(IconSeen.Corner, ColorToRGB(clBtnFace)) << C.Icon; // round, not square
  }
}

TEST_F(TMessageBoxWindowTest, QuitRequestEndsTheBoxWithItsDefaultAndStaysQueued) {
  HWND Owner = TopLevel(Bounds(0, 0, 100, 100));
  Pump();
  // Queued before the box opens, so the box's loop meets it at once and closes with its default,
  // here the second button, No.
  PostQuitMessage(3);
  EXPECT_EQ(ShowMessageBoxWindow(Owner, "Text", "Caption", MB_YESNO | MB_DEFBUTTON2), IDNO);
  MSG M;
  // GetMessage returns false for the quit request, so the box put it back for the outer loop with
  // its exit code unchanged.
  ASSERT_FALSE(GetMessage(M, nullptr, 0, 0));
  EXPECT_EQ(M.wParam, 3u);
}

} // namespace
} // namespace zelmar_test
