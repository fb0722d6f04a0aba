// The edit's keys, characters, mouse, focus and clipboard.
#include "platform/window/native/EditWindow.h"

#include "platform/core/SysUtils.h"
#include "platform/window/Beep.h"
#include "platform/window/Capture.h"
#include "platform/window/Caret.h"
#include "platform/window/Focus.h"
#include "platform/window/KeyState.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/native/Clipboard.h"
#include "platform/window/native/EditConsts.h"

#include <algorithm>

namespace platform {
namespace {

// The high bit of a key's state means it is held; the low bit is only its toggle state.
bool Down(int Key) { return (GetKeyState(Key) & 0x8000) != 0; }

// Words are runs of anything but spaces and line breaks.
bool IsGap(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; }

} // namespace

// The path for text from the keyboard, replacing the selection if there is one. Only a successful
// replacement sets FModified and calls Changed; a refused one sends EN_MAXTEXT, unless there was
// no text to insert. The result tells whether the text was taken.
bool TEditWindow::TypeText(std::string_view Text, bool Run) {
  if (ReadOnly()) {
    MessageBeep(0);
    return false;
  }
  if (!FText.ReplaceSelection(Text, true, Run)) {
    if (!Text.empty()) Notify(EN_MAXTEXT);
    return false;
  }
  FModified = true;
  Changed();
  return true;
}

LRESULT TEditWindow::Char(WPARAM Ch) {
  switch (Ch) {
  case 1: SetSel(0, -1); return 0; // Ctrl+A
  case 3: Copy(); return 0;        // Ctrl+C
  case 22: Paste(); return 0;      // Ctrl+V
  case 24: Cut(); return 0;        // Ctrl+X
  case 26: Undo(); return 0;       // Ctrl+Z
  case 8:
    if (ReadOnly()) return 0;
    if (FText.DeleteBack()) {
      FModified = true;
      Changed();
    }
    return 0;
  case '\r':
    // Enter breaks a line only where the edit wants returns; elsewhere it
    // belongs to the dialog (the default button).
    // A line break ends a run of typing: each line undoes on its own.
    if (Multiline() && (Style() & ES_WANTRETURN)) TypeText("\r\n", false);
    return 0;
  default: break;
  }
  // A Tab reaching a multi-line edit is text (a memo lets it through only
  // when it wants tabs); other control characters are not.
  if ((Ch < 0x20 && !(Ch == '\t' && Multiline())) || Ch == 0x7F) return 0;
  // Typed characters arrive as code points; the text holds UTF-8.
  std::string S;
  const auto C = static_cast<char32_t>(Ch);
  if (C < 0x80)
    S += static_cast<char>(C);
  else if (C < 0x800)
    S += {static_cast<char>(0xC0 | (C >> 6)), static_cast<char>(0x80 | (C & 0x3F))};
  else if (C < 0x10000)
    S += {static_cast<char>(0xE0 | (C >> 12)), static_cast<char>(0x80 | ((C >> 6) & 0x3F)),
          static_cast<char>(0x80 | (C & 0x3F))};
  else
    S += {static_cast<char>(0xF0 | (C >> 18)), static_cast<char>(0x80 | ((C >> 12) & 0x3F)),
          static_cast<char>(0x80 | ((C >> 6) & 0x3F)), static_cast<char>(0x80 | (C & 0x3F))};
  if (Style() & ES_UPPERCASE)
    std::transform(S.begin(), S.end(), S.begin(), [](char X) { return X >= 'a' && X <= 'z' ? char(X - 32) : X; });
  if (Style() & ES_LOWERCASE)
    std::transform(S.begin(), S.end(), S.begin(), [](char X) { return X >= 'A' && X <= 'Z' ? char(X + 32) : X; });
  TypeText(S);
  return 0;
}

// With Extend the anchor stays and only the caret end moves; without it both ends go to Pos, which
// empties the selection.
void TEditWindow::MoveTo(int Pos, bool Extend) {
  FText.Select(Extend ? FText.Anchor() : Pos, Pos);
  SelectionMoved();
}

int TEditWindow::VerticalMove(int Lines) const {
  const int Line = FLayout.LineOf(FText.Caret());
  const int Target = std::clamp(Line + Lines, 0, FLayout.Count() - 1);
  if (Target == Line) return Lines < 0 ? FLayout.Line(0).Start : FText.Caret();
  return PointToPos({PosToPoint(FText.Caret()).X, PosToPoint(FLayout.Line(Target).Start).Y});
}

LRESULT TEditWindow::KeyDown(WPARAM Key) {
  const bool Shift = Down(VK_SHIFT), Ctrl = Down(VK_CONTROL);
  const int Caret = FText.Caret();
  const TEditLayout::TLine Line = FLayout.Line(FLayout.LineOf(Caret));
  const int Page = std::max(1, TextRect().Height() / FLineHeight);
  switch (Key) {
  case VK_LEFT:
    // Without Shift a selection collapses to its start.
    if (Ctrl)
      MoveTo(WordLeft(Caret), Shift);
    else
      MoveTo(FText.HasSelection() && !Shift ? FText.SelStart() : FText.Prev(Caret), Shift);
    return 0;
  case VK_RIGHT:
    if (Ctrl)
      MoveTo(WordRight(Caret), Shift);
    else
      MoveTo(FText.HasSelection() && !Shift ? FText.SelEnd() : FText.Next(Caret), Shift);
    return 0;
  case VK_HOME: MoveTo(Ctrl ? 0 : Line.Start, Shift); return 0;
  case VK_END: MoveTo(Ctrl ? FText.Length() : Line.Start + Line.Length, Shift); return 0;
  case VK_UP:
    if (Multiline()) MoveTo(VerticalMove(-1), Shift);
    return 0;
  case VK_DOWN:
    if (Multiline()) MoveTo(VerticalMove(1), Shift);
    return 0;
  case VK_PRIOR:
    if (Multiline()) MoveTo(VerticalMove(-Page), Shift);
    return 0;
  case VK_NEXT:
    if (Multiline()) MoveTo(VerticalMove(Page), Shift);
    return 0;
  case VK_DELETE:
    if (Shift)
      Cut();
    else if (!ReadOnly() && FText.DeleteForward()) {
      FModified = true;
      Changed();
    }
    return 0;
  case VK_INSERT:
    if (Shift)
      Paste();
    else if (Ctrl)
      Copy();
    return 0;
  default: return 0;
  }
}

void TEditWindow::MouseDown(TPoint At, bool Extend) {
  if (GetFocus() != Handle()) SetFocus(Handle());
  // Capture keeps move messages coming after the pointer leaves the window, so a drag can go on
  // selecting outside it. FTracking tells MouseMove that such a drag is under way.
  SetCapture(Handle());
  FTracking = true;
  MoveTo(PointToPos(At), Extend);
}

void TEditWindow::MouseMove(TPoint At) {
  if (FTracking) MoveTo(PointToPos(At), true);
}

int TEditWindow::WordLeft(int Pos) const {
  while (Pos > 0 && IsGap(FText.At(Pos - 1))) --Pos;
  while (Pos > 0 && !IsGap(FText.At(Pos - 1))) --Pos;
  return Pos;
}

int TEditWindow::WordRight(int Pos) const {
  const int N = FText.Length();
  while (Pos < N && !IsGap(FText.At(Pos))) ++Pos;
  while (Pos < N && IsGap(FText.At(Pos))) ++Pos;
  return Pos;
}

void TEditWindow::SelectWordAt(TPoint At) {
  int Start = PointToPos(At), End = Start;
  while (Start > 0 && !IsGap(FText.At(Start - 1))) --Start;
  while (End < FText.Length() && !IsGap(FText.At(End))) ++End;
  FText.Select(Start, End);
  SelectionMoved();
}

void TEditWindow::FocusChanged(bool Focused) {
  // Must be set before PlaceCaret is called below, which does nothing while it is false.
  FFocused = Focused;
  if (Focused) {
    CreateCaret(Handle(), 1, FLineHeight);
    PlaceCaret();
    ShowCaret(Handle());
  } else {
    // The caret and the capture are shared between windows, and another window may have taken them
    // by now, so each is given up only while this edit still owns it.
    if (GetCaretInfo().Owner == Handle()) DestroyCaret();
    if (FTracking && GetCapture() == Handle()) ReleaseCapture();
    FTracking = false;
  }
  // The selection shows only with the focus, unless ES_NOHIDESEL.
  if (FText.HasSelection() && !(Style() & ES_NOHIDESEL)) InvalidateRect(Handle(), nullptr, true);
  Notify(Focused ? EN_SETFOCUS : EN_KILLFOCUS);
}

// The clipboard carries the platform's line breaks, the edit its own.
void TEditWindow::Copy() const {
  if (FText.HasSelection() && !(Style() & ES_PASSWORD)) SetClipboardText(AdjustLineBreaks(FText.Selected()));
}

void TEditWindow::Cut() {
  // The password test is needed here as well as in Copy: Copy would quietly skip the clipboard and
  // Clear would then delete text that was never saved.
  if (ReadOnly() || (Style() & ES_PASSWORD)) return;
  Copy();
  Clear();
}

void TEditWindow::Paste() {
  if (ReadOnly() || !HasClipboardText()) return;
  std::string Text = GetClipboardText();
  // One line takes the clipboard up to its first line break.
  if (!Multiline())
    Text = Text.substr(0, Text.find_first_of("\r\n"));
  else
    Text = AdjustLineBreaks(Text, "\r\n");
  if (FText.ReplaceSelection(Text, true)) {
    FModified = true;
    Changed();
  }
}

void TEditWindow::Clear() {
  if (ReadOnly() || !FText.HasSelection()) return;
  if (FText.ReplaceSelection({}, true)) {
    FModified = true;
    Changed();
  }
}

void TEditWindow::Undo() {
  if (ReadOnly() || !FText.Undo()) return;
  // An undo counts as a modification too, even if it brings back the text as it first was.
  FModified = true;
  Changed();
}

} // namespace platform
