#pragma once
// The native COMBOBOX window in its three forms:
//   CBS_DROPDOWNLIST  a field showing the selected item, a button, and a
//                     list that drops below the field;
//   CBS_DROPDOWN      the same with an EDIT in the field, typed into;
//   CBS_SIMPLE        the EDIT above a list that is always shown.
// The items live in the list, a LISTBOX made with the combo box and
// destroyed with it (on the desktop for the drop-down forms, a child for
// the simple one); the CB_ messages are its LB_ messages.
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
// CBN_DROPDOWN and CBN_CLOSEUP.
//
// The edit field. It holds the focus whenever the combo box has it, and
// the combo box's text is the edit's. Its key messages go to the combo
// box's window first (so a class library wrapping the combo box sees
// them, dialog keys included); what the combo box does not take (all but
// the list keys) goes on to the edit. A selection from the list is copied
// into the edit, selected; typing sends CBN_EDITUPDATE and CBN_EDITCHANGE
// and makes the list's selection follow the text: the item equal to it
// (letter case ignored), or none; while the list is down, the first item
// it begins.
//
// Files: ComboBoxWindow.cpp routes the messages and keeps the items;
// ComboBoxDropDown.cpp drops and closes, takes input and draws;
// ComboBoxEdit.cpp makes and places the edit field and follows it.

#include "platform/window/native/NativeWindow.h"

namespace platform {

class TComboBoxWindow : public TNativeWindow {
public:
  explicit TComboBoxWindow(HWND Wnd) : TNativeWindow(Wnd) {}

  static void Register();
  LRESULT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
  void Attached() override { Created(); }

  // The messages of the edit field, whose procedure hands them here.
  LRESULT EditMessage(UINT Msg, WPARAM WParam, LPARAM LParam);

private:
  void Created();
  void Destroyed();
  // What WindowProc routes to: the window's messages, then the groups of
  // the box's own (edit field and list) and of its items.
  LRESULT SetText(WPARAM WParam, LPARAM LParam);
  void SetFont(WPARAM WParam, LPARAM LParam);
  void Enabled(bool Enable);
  void FocusIn(HWND From);
  void FocusOut();
  void Command(WPARAM WParam, LPARAM LParam);
  void CaptureChanged(HWND NewCapture);
  LRESULT BoxMessage(UINT Msg, WPARAM WParam, LPARAM LParam, bool& Handled);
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

  // ComboBoxEdit.cpp.
  bool HasEdit() const { return FEdit != nullptr; }
  bool IsSimple() const;
  void CreateEdit();
  void PlaceParts();
  // The rectangle of the field: the edit's place, or the drawn text's.
  TRect FieldRect() const;
  // A selection made from the list, copied into the edit.
  void SelectionToEdit();
  void EditChanged();
  LRESULT ToEdit(UINT Msg, WPARAM WParam, LPARAM LParam) const;
  void ListCommand(WORD Code);
  // Keys the list takes while the edit has the focus.
  static bool IsListKey(WPARAM Key, bool Dropped);
  // The combo box, its edit or its list.
  bool IsPart(HWND Wnd) const;

  HWND FList = nullptr;
  HWND FEdit = nullptr;
  // Set while the combo box writes the edit's text itself.
  bool FSettingEdit = false;
  bool FDropped = false;
  bool FFocused = false;
  bool FButtonDown = false;
  int FSelBeforeDrop = -1;
};

} // namespace platform
