#pragma once
// The native LISTBOX window: a single-selection list of items with a
// selection, a caret (the focus item), a top index and a vertical scroll
// bar. Owner-drawn lists (LBS_OWNERDRAWFIXED, LBS_OWNERDRAWVARIABLE) ask
// their parent for item heights (WM_MEASUREITEM: once at creation for a
// fixed list, at every insertion for a variable one) and for the drawing
// of each item (WM_DRAWITEM).
//
// Files: ListBoxWindow.cpp routes the messages and answers the LB_ ones;
// ListBoxView.cpp keeps the geometry, the scroll bar and the drawing;
// ListBoxInput.cpp takes the mouse, the keys and the focus.

#include "platform/graphics/DeviceContext.h"
#include "platform/window/native/ListBoxModel.h"
#include "platform/window/native/NativeWindow.h"

namespace platform {

class TListBoxWindow : public TNativeWindow {
public:
  explicit TListBoxWindow(HWND Wnd) : TNativeWindow(Wnd) {}

  static void Register();
  LRESULT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
  void Attached() override;

private:
  void Created();
  // Kinds and tests.
  bool OwnerDraw() const;
  bool Variable() const;
  bool HasStrings() const;
  bool Notifies() const;

  // Items (ListBoxWindow.cpp).
  LRESULT AddString(LPARAM LParam);
  LRESULT InsertString(WPARAM Index, LPARAM LParam);
  LRESULT InsertItems(WPARAM Index, LPARAM Items);
  LRESULT CopyItems(WPARAM First, LPARAM Items) const;
  LRESULT DeleteString(WPARAM Index);
  LRESULT ResetContent();
  LRESULT SetCount(WPARAM Count);
  LRESULT Dir(WPARAM Attributes, LPARAM PathPattern);
  LRESULT GetText(WPARAM Index, LPARAM Buffer) const;
  LRESULT GetTextLen(WPARAM Index) const;
  LRESULT Find(WPARAM Start, LPARAM What, bool Exact) const;
  LRESULT SelectString(WPARAM Start, LPARAM What);
  LRESULT SetCurSel(WPARAM Index);
  LRESULT GetItemRect(WPARAM Index, LPARAM Rect) const;
  LRESULT SetItemHeight(WPARAM Index, LPARAM Height);
  LRESULT GetItemHeight(WPARAM Index) const;
  LRESULT SetTopIndex(WPARAM Index);
  LRESULT ItemFromPoint(LPARAM Point) const;
  LRESULT ItemsMessage(UINT Msg, WPARAM WParam, LPARAM LParam, bool& Handled);
  LRESULT QueryMessage(UINT Msg, WPARAM WParam, LPARAM LParam, bool& Handled);
  TListBoxModel::TItem NewItem(LPARAM LParam) const;
  // After an insertion at Index: measure, keep selection and caret on
  // their items, rescroll and redraw.
  LRESULT Inserted(int Index);
  void ItemsChanged();

  // View (ListBoxView.cpp).
  int HeightOf(int Index) const;
  TRect ItemRect(int Index) const;
  int ClientHeight() const;
  int MaxTop() const;
  int LastVisible() const;
  void SetTop(int Top);
  void EnsureVisible(int Index);
  void UpdateScrollBar();
  void Scroll(WORD Code, int ThumbPos);
  void MeasureItem(int Index);
  void ResetFixedHeight();
  void Paint();
  LRESULT EraseBackground(HDC DC);
  void DrawItem(HDC DC, int Index, UINT Action);
  void DrawStandardItem(HDC DC, int Index, const TRect& R, UINT State);
  void DrawOwnerItem(HDC DC, int Index, const TRect& R, UINT Action, UINT State);
  void RedrawItem(int Index, UINT Action);
  void KeepIntegralHeight(WINDOWPOS& Pos) const;

  // Input and focus (ListBoxInput.cpp).
  void Select(int Index, bool ByUser);
  void MoveCaret(int Index);
  void MouseDown(TPoint At);
  void MouseMove(TPoint At);
  void MouseUp();
  LRESULT KeyDown(WPARAM Key);
  LRESULT Char(WPARAM Ch);
  void FocusChanged(bool Focused);
  int ItemAtTracking(TPoint At);

  TListBoxModel FItems;
  int FCurSel = -1;
  int FCaret = 0;
  int FTop = 0;
  int FItemHeight = 0;
  bool FFocused = false;
  bool FTracking = false;
  bool FRedraw = true;
  bool FWantsVScroll = false;
  // The colours of the paint in progress.
  TColor FBack = clWindow;
  TColor FFore = clWindowText;
};

} // namespace platform
