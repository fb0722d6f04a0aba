// A small window with a list, buttons of each kind and edits, written as a
// PNG into the build directory for people to look at; the test checks a
// few pixels that only the right drawing gives.
#include "NativeTestSupport.h"

#include "platform/graphics/Colors.h"

namespace zelmar_test {
namespace {

class PictureTest : public TNativeTest {};

TEST_F(PictureTest, ControlsWindowPicture) {
  SetWindowPos(Parent, nullptr, 20, 20, 420, 260, SWP_NOZORDER);
  HWND List = Control("LISTBOX", WS_VSCROLL | WS_BORDER | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, Bounds(10, 10, 130, 110));
  for (const char* S : {"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot", "Golf", "Hotel", "India"})
    SendText(List, LB_ADDSTRING, 0, S);
  Send(List, LB_SETCURSEL, 2);
  Control("BUTTON", BS_DEFPUSHBUTTON, Bounds(160, 10, 90, 25), "&OK", 2);
  Control("BUTTON", BS_PUSHBUTTON, Bounds(260, 10, 90, 25), "Cancel", 3);
  HWND Check = Control("BUTTON", BS_AUTOCHECKBOX, Bounds(160, 45, 120, 20), "Check box", 4);
  Send(Check, BM_SETCHECK, BST_CHECKED);
  HWND Grey = Control("BUTTON", BS_AUTO3STATE, Bounds(160, 65, 120, 20), "Three states", 5);
  Send(Grey, BM_SETCHECK, BST_INDETERMINATE);
  HWND Group = Control("BUTTON", BS_GROUPBOX, Bounds(290, 40, 120, 70), "Group", 6);
  (void)Group;
  HWND Radio = Control("BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, Bounds(300, 58, 100, 20), "Radio one", 7);
  Control("BUTTON", BS_AUTORADIOBUTTON, Bounds(300, 80, 100, 20), "Radio two", 8);
  Send(Radio, BM_SETCHECK, BST_CHECKED);
  Control("BUTTON", BS_PUSHBUTTON | BS_MULTILINE, Bounds(160, 90, 110, 36), "A button with two lines", 9);
  HWND Edit = Control("EDIT", WS_BORDER | ES_AUTOHSCROLL, Bounds(10, 130, 200, 22), "Single line edit", 10);
  HWND Memo = Control("EDIT", WS_BORDER | ES_MULTILINE | WS_VSCROLL, Bounds(10, 160, 400, 80),
                      "A multi-line edit wraps its words to the width of its formatting rectangle, "
                      "line after line.\r\nA second paragraph.",
                      11);
  Send(Memo, EM_SETSEL, 2, 12);
  Control("EDIT", WS_BORDER | ES_RIGHT, Bounds(220, 130, 190, 22), "Right aligned", 12);
  SetFocus(Edit);
  Send(Edit, EM_SETSEL, 0, 6);
  Send(Memo, WM_SETFOCUS, 0, 0); // shows its selection as if focused
  Pump();
  const std::string Path = std::string(ZELMAR_NATIVE_TEST_OUT) + "/native_controls.png";
  SaveWindowPNG(Parent, Path);
  // The selected list item is highlighted, the default button is framed.
  TRect Item;
  Send(List, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&Item));
  TPoint P{Item.Right - 3, Item.Top + 1};
  ClientToScreen(List, P);
  EXPECT_EQ(GetScreenPixel(P.X, P.Y), ColorToRGB(clHighlight));
  TPoint Corner{160, 10};
  ClientToScreen(Parent, Corner);
  EXPECT_EQ(GetScreenPixel(Corner.X, Corner.Y), ColorToRGB(clWindowFrame));
}

// Labelled buttons stand on their parent: the background around the label
// is the parent's own (its class background), the button face only where
// the parent has none. A parent that answers WM_CTLCOLORBTN is asked first
// (the stdctrls tests cover that).
TEST_F(PictureTest, LabelledButtonsShowTheParentsBackground) {
  SetWindowPos(Parent, nullptr, 20, 20, 200, 80, SWP_NOZORDER);
  HWND Check = Control("BUTTON", BS_AUTOCHECKBOX, Bounds(10, 10, 150, 20), "Check box", 2);
  HWND Radio = Control("BUTTON", BS_AUTORADIOBUTTON, Bounds(10, 40, 150, 20), "Radio button", 3);
  for (TColor Background : {clWhite, clAqua, clNone}) {
    SetClassLongPtr(Parent, GCLP_HBRBACKGROUND, static_cast<LONG_PTR>(Background));
    RedrawWindow(Parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    const TColor Expected = ColorToRGB(Background == clNone ? clBtnFace : Background);
    for (HWND B : {Check, Radio}) {
      TPoint P{145, 10};
      ClientToScreen(B, P);
      EXPECT_EQ(GetScreenPixel(P.X, P.Y), Expected) << GetWindowText(B) << " on " << Background;
    }
    if (Background == clAqua) SaveWindowPNG(Parent, std::string(ZELMAR_NATIVE_TEST_OUT) + "/native_parent_colour.png");
  }
  SetClassLongPtr(Parent, GCLP_HBRBACKGROUND, static_cast<LONG_PTR>(clWhite));
}

} // namespace
} // namespace zelmar_test
