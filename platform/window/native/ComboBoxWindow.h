#pragma once
// The native COMBOBOX window in its drop-down list form: a field showing
// the selected item, a button, and a list that drops below the field. The
// items live in that list, a LISTBOX on the desktop made with the combo box
// and destroyed with it; the CB_ messages are its LB_ messages.
//
// While the list is down the combo box holds the mouse capture and keeps
// the focus, so it sees everything:
//
//   event                          while dropped
//   pointer over the list          the item under it is selected
//   release over the list          that item is taken, the list closes
//   press outside field and list   the list closes, the selection returns
//   Up / Down, Home / End          move in the list
//   Enter, F4 / Escape             take / give back, and close
//
// Closed, Up and Down step the selection and F4 or Alt+Down drops the list.
// Changes by the user send CBN_SELCHANGE; dropping and closing send
// CBN_DROPDOWN and CBN_CLOSEUP. A combo box of the CBS_DROPDOWN or
// CBS_SIMPLE form behaves as a drop-down list here: it has no edit field.
//
// Files: ComboBoxWindow.cpp routes the messages and keeps the items;
// ComboBoxDropDown.cpp drops and closes, takes input and draws.

#include "platform/window/native/NativeWindow.h"

namespace platform {

class TComboBoxWindow : public TNativeWindow {
public:
  explicit TComboBoxWindow(HWND Wnd) : TNativeWindow(Wnd) {}

  static void Register();
  LRESULT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
  void Attached() override { Created(); }

private:
  void Created();
  void Destroyed();
  LRESULT ItemMessage(UINT Msg, WPARAM WParam, LPARAM LParam, bool& Handled);
  LRESULT ListMessage(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0) const;
  int Selection() const;
  std::string SelectedText() const;
  LRESULT GetText(WPARAM Size, LPARAM Buffer) const;

  // ComboBoxDropDown.cpp.
  TRect ButtonRect() const;
  TRect Inside() const;
  void DropDown();
  void CloseUp(bool Accept);
  void SelectByUser(int Index);
  void MouseDown(TPoint At);
  void MouseMove(TPoint At);
  void MouseUp(TPoint At);
  // The list item under a point in the combo box's client coordinates; -1 none.
  int ListItemAt(TPoint At) const;
  LRESULT KeyDown(WPARAM Key);
  void Paint();
  void Redraw();

  HWND FList = nullptr;
  bool FDropped = false;
  bool FFocused = false;
  bool FButtonDown = false;
  int FSelBeforeDrop = -1;
};

} // namespace platform
