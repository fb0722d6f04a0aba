#pragma once
// The native EDIT window: one line, or many with ES_MULTILINE, with a
// selection, a caret, the undo of the last edit, a length limit, a
// formatting rectangle (the text stays inside it), alignment, word wrap in
// a multi-line edit without ES_AUTOHSCROLL, and the clipboard.
//
// Every change of the text, by the user or by a message, sends EN_UPDATE
// and then EN_CHANGE to the parent; EM_SETSEL, the caret and scrolling
// send nothing.
//
// Files: EditWindow.cpp routes the messages and answers the EM_ ones;
// EditInput.cpp takes keys, characters, the mouse, the focus and the
// clipboard; EditPaint.cpp lays out, scrolls and draws.

#include "platform/window/native/EditLayout.h"
#include "platform/window/native/EditText.h"
#include "platform/window/native/NativeWindow.h"

namespace platform {

// Pixels between the formatting rectangle's left and right sides (the
// client area's, unless EM_SETRECT set another) and the text.
inline constexpr int EditTextMargin = 2;

class TEditWindow : public TNativeWindow {
public:
  explicit TEditWindow(HWND Wnd) : TNativeWindow(Wnd) {}

  static void Register();
  LRESULT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
  void Attached() override;

private:
  bool Multiline() const;
  bool ReadOnly() const;
  bool Wraps() const;

  void Created();
  // Messages (EditWindow.cpp).
  LRESULT EditMessage(UINT Msg, WPARAM WParam, LPARAM LParam, bool& Handled);
  LRESULT LineMessage(UINT Msg, WPARAM WParam, LPARAM LParam, bool& Handled);
  LRESULT SetText(LPARAM Text);
  LRESULT GetText(WPARAM Size, LPARAM Buffer) const;
  LRESULT GetSel(WPARAM Start, LPARAM End) const;
  void SetSel(WPARAM Start, LPARAM End);
  LRESULT GetLine(WPARAM Line, LPARAM Buffer) const;
  void SetFormatRect(LPARAM Rect, bool Repaint);
  // After a change of the text: notify, relayout, keep the caret in view.
  void Changed();
  void SelectionMoved();

  // Input (EditInput.cpp).
  LRESULT KeyDown(WPARAM Key);
  LRESULT Char(WPARAM Ch);
  bool TypeText(std::string_view Text, bool Run = true);
  void MoveTo(int Pos, bool Extend);
  int VerticalMove(int Lines) const;
  void MouseDown(TPoint At, bool Extend);
  void MouseMove(TPoint At);
  void SelectWordAt(TPoint At);
  // The start of the word before Pos, the start of the word after it.
  int WordLeft(int Pos) const;
  int WordRight(int Pos) const;
  void FocusChanged(bool Focused);
  void Copy() const;
  void Cut();
  void Paste();
  void Clear();
  void Undo();

  // Layout, scrolling and drawing (EditPaint.cpp).
  // The formatting rectangle: the one EM_SETRECT set, else the client area.
  TRect FormattingRect() const;
  // Where the text goes: inside the formatting rectangle, off its edges.
  TRect TextRect() const;
  // The text as it shows: masked in a password edit.
  std::string Shown(std::string_view Text) const;
  int HiddenPosAt(HDC DC, int X) const;
  void Relayout();
  // After an edit: only the lines of the changed part.
  void RelayoutChange();
  int LineX(int LineIndex) const;
  TPoint PosToPoint(int Pos) const;
  int PointToPos(TPoint At) const;
  void ScrollToCaret();
  void UpdateScrollBar();
  void Scroll(WORD Code, int ThumbPos);
  void PlaceCaret();
  // Into Given when the message brings a context (a control painting its
  // own children over the edit), else into the window's own paint.
  void Paint(HDC Given);
  void PaintInto(HDC DC);
  LRESULT EraseBackground(HDC DC);
  void DrawLine(HDC DC, int LineIndex, int Y, bool ShowSelection);

  TEditText FText;
  TEditLayout FLayout;
  TRect FRect;
  bool FHasRect = false;
  bool FModified = false;
  bool FFocused = false;
  bool FTracking = false;
  int FTopLine = 0;
  int FScrollX = 0;
  int FLineHeight = 13;
  bool FWantsVScroll = false;
  TColor FFore = clWindowText;
};

} // namespace platform
