// The edit's procedure and its EM_ messages.
#include "platform/window/native/EditWindow.h"

#include "platform/window/Capture.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowData.h"
#include "platform/window/native/EditConsts.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

LRESULT EditProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  return TNativeWindow::Route(Wnd, Msg, WParam, LParam, [](HWND W) -> TNativeWindow* { return new TEditWindow(W); });
}

// Cutting to 32 bits makes both 0xFFFFFFFF and a full-width -1 come out as -1, which several EM_
// messages treat as a special value.
int AsInt(std::uintptr_t V) { return static_cast<int>(static_cast<std::intptr_t>(V)); }

// The largest limit a classic edit allows.
constexpr int MaxLimit = 0x7FFFFFFE;

} // namespace

// The I-beam over the text, as classic edits show.
void TEditWindow::Register() { RegisterNativeClass("EDIT", &EditProc, CS_DBLCLKS, clWindow, crIBeam); }

bool TEditWindow::Multiline() const { return Style() & ES_MULTILINE; }
bool TEditWindow::ReadOnly() const { return Style() & ES_READONLY; }
// Read from the style at each call, so there is no stored copy to keep in step.
bool TEditWindow::Wraps() const { return Multiline() && !(Style() & ES_AUTOHSCROLL); }

LRESULT TEditWindow::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
  HWND Wnd = Handle();
  switch (Msg) {
  case WM_NCCREATE: {
    const auto* Create = reinterpret_cast<const CREATESTRUCT*>(LParam);
    FText.SetText(Create && Create->lpszName ? Create->lpszName : "");
    FWantsVScroll = Create && (Create->style & WS_VSCROLL) && (Create->style & ES_MULTILINE);
    return DefWindowProc(Wnd, Msg, WParam, LParam);
  }
  case WM_CREATE: Created(); return 0;
  case WM_SIZE:
    Relayout();
    ScrollToCaret();
    return 0;
  case WM_SETTEXT: return SetText(LParam);
  case WM_GETTEXT: return GetText(WParam, LParam);
  case WM_GETTEXTLENGTH: return FText.Length();
  case WM_SETFONT:
    DefWindowProc(Wnd, Msg, WParam, LParam);
    FLineHeight = LineHeight();
    Relayout();
    if (FFocused) FocusChanged(true);
    InvalidateRect(Wnd, nullptr, true);
    return 0;
  case WM_PAINT: Paint(reinterpret_cast<HDC>(WParam)); return 0;
  case WM_ERASEBKGND: return EraseBackground(reinterpret_cast<HDC>(WParam));
  case WM_VSCROLL: Scroll(LOWORD(WParam), static_cast<SHORT>(HIWORD(WParam))); return 0;
  case WM_ENABLE: InvalidateRect(Wnd, nullptr, true); return 0;
  case WM_SETFOCUS: FocusChanged(true); return 0;
  case WM_KILLFOCUS: FocusChanged(false); return 0;
  case WM_KEYDOWN: return KeyDown(WParam);
  case WM_CHAR: return Char(WParam);
  case WM_LBUTTONDOWN: MouseDown(LParamToPoint(LParam), (WParam & MK_SHIFT) != 0); return 0;
  case WM_LBUTTONDBLCLK: SelectWordAt(LParamToPoint(LParam)); return 0;
  case WM_MOUSEMOVE: MouseMove(LParamToPoint(LParam)); return 0;
  case WM_LBUTTONUP:
    if (FTracking && GetCapture() == Wnd) ReleaseCapture();
    FTracking = false;
    return 0;
  case WM_CAPTURECHANGED: FTracking = false; return 0;
  case WM_CUT: Cut(); return 0;
  case WM_COPY: Copy(); return 0;
  case WM_PASTE: Paste(); return 0;
  case WM_CLEAR: Clear(); return 0;
  case WM_UNDO:
  case EM_UNDO: {
    const bool Could = FText.CanUndo();
    Undo();
    return Could ? 1 : 0;
  }
  case WM_GETDLGCODE: {
    LRESULT Code = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
    if (Multiline()) Code |= DLGC_WANTALLKEYS;
    return Code;
  }
  default: break;
  }
  return OfferToGroups(*this, Msg, WParam, LParam, &TEditWindow::EditMessage, &TEditWindow::LineMessage);
}

void TEditWindow::Created() {
  FLineHeight = LineHeight();
  Relayout();
  ScrollToCaret();
}

// Builds the state that WM_NCCREATE and WM_CREATE otherwise set up, but from the text and style
// the window has now.
void TEditWindow::Attached() {
  // The text the system kept from the creation.
  const auto Length = static_cast<std::size_t>(DefWindowProc(Handle(), WM_GETTEXTLENGTH, 0, 0));
  // WM_GETTEXT counts the closing zero in the buffer size, hence the extra byte, which the resize
  // below takes off again.
  std::string Text(Length + 1, '\0');
  DefWindowProc(Handle(), WM_GETTEXT, Text.size(), reinterpret_cast<LPARAM>(Text.data()));
  Text.resize(Length);
  FText.SetText(Text);
  FWantsVScroll = (Style() & WS_VSCROLL) && Multiline();
  Created();
}

LRESULT TEditWindow::EditMessage(UINT Msg, WPARAM WParam, LPARAM LParam, bool& Handled) {
  switch (Msg) {
  case EM_GETSEL: return GetSel(WParam, LParam);
  case EM_SETSEL: SetSel(WParam, LParam); return 0;
  case EM_GETRECT:
    if (LParam) *reinterpret_cast<TRect*>(LParam) = FormattingRect();
    return 0;
  case EM_SETRECT: SetFormatRect(LParam, true); return 0;
  case EM_SETRECTNP: SetFormatRect(LParam, false); return 0;
  case EM_SCROLLCARET: ScrollToCaret(); return 1;
  case EM_GETMODIFY: return FModified ? 1 : 0;
  case EM_SETMODIFY: FModified = WParam != 0; return 0;
  case EM_REPLACESEL: {
    const char* S = reinterpret_cast<const char*>(LParam);
    if (FText.ReplaceSelection(S ? S : "", WParam != 0)) Changed();
    return 0;
  }
  case EM_LIMITTEXT: {
    const int L = AsInt(WParam);
    FText.SetLimit(L <= 0 ? MaxLimit : std::min(L, MaxLimit));
    return 0;
  }
  case EM_GETLIMITTEXT: return FText.Limit();
  case EM_CANUNDO: return FText.CanUndo() ? 1 : 0;
  case EM_EMPTYUNDOBUFFER: FText.EmptyUndo(); return 0;
  case EM_SETREADONLY: {
    const DWORD S = Style();
    SetWindowLong(Handle(), GWL_STYLE, static_cast<LONG>(WParam ? (S | ES_READONLY) : (S & ~ES_READONLY)));
    InvalidateRect(Handle(), nullptr, true);
    return 1;
  }
  default: Handled = false; return 0;
  }
}

LRESULT TEditWindow::LineMessage(UINT Msg, WPARAM WParam, LPARAM LParam, bool& Handled) {
  const int N = FLayout.Count();
  switch (Msg) {
  case EM_GETLINECOUNT: return N;
  case EM_GETFIRSTVISIBLELINE: return FTopLine;
  case EM_LINEINDEX: {
    const int L = AsInt(WParam) == -1 ? FLayout.LineOf(FText.Caret()) : AsInt(WParam);
    return L >= 0 && L < N ? FLayout.Line(L).Start : -1;
  }
  case EM_LINEFROMCHAR: {
    const int P = AsInt(WParam) == -1 ? FText.SelStart() : AsInt(WParam);
    return FLayout.LineOf(std::clamp(P, 0, FText.Length()));
  }
  case EM_LINELENGTH: {
    // -1: what the selection's lines leave unselected, as classic.
    if (AsInt(WParam) == -1) {
      const TEditLayout::TLine First = FLayout.Line(FLayout.LineOf(FText.SelStart()));
      const TEditLayout::TLine Last = FLayout.Line(FLayout.LineOf(FText.SelEnd()));
      return (FText.SelStart() - First.Start) + (Last.Start + Last.Length - FText.SelEnd());
    }
    const int P = std::clamp(AsInt(WParam), 0, FText.Length());
    return FLayout.Line(FLayout.LineOf(P)).Length;
  }
  case EM_GETLINE: return GetLine(WParam, LParam);
  default: Handled = false; return 0;
  }
}

LRESULT TEditWindow::SetText(LPARAM Text) {
  const char* S = reinterpret_cast<const char*>(Text);
  // The length limit is not applied to text set as a whole. The scroll positions are reset before
  // Changed, which lays out the new text and scrolls to the caret at 0.
  FText.SetText(S ? S : "");
  FModified = false;
  FTopLine = 0;
  FScrollX = 0;
  Changed();
  return 1;
}

LRESULT TEditWindow::GetText(WPARAM Size, LPARAM Buffer) const {
  char* Out = reinterpret_cast<char*>(Buffer);
  if (!Out || Size == 0) return 0;
  const std::size_t Count = std::min<std::size_t>(static_cast<std::size_t>(FText.Length()), Size - 1);
  FText.Parts().CopyTo(0, static_cast<int>(Count), Out);
  Out[Count] = '\0';
  return static_cast<LRESULT>(Count);
}

LRESULT TEditWindow::GetSel(WPARAM Start, LPARAM End) const {
  // Either pointer may be null. The DWORDs get the full positions, while the packed result has
  // only 16 bits for each and stops at 0xFFFF, so long texts need the pointers.
  if (auto* S = reinterpret_cast<DWORD*>(Start)) *S = static_cast<DWORD>(FText.SelStart());
  if (auto* E = reinterpret_cast<DWORD*>(End)) *E = static_cast<DWORD>(FText.SelEnd());
  return MAKELRESULT(static_cast<WORD>(std::min(FText.SelStart(), 0xFFFF)),
                     static_cast<WORD>(std::min(FText.SelEnd(), 0xFFFF)));
}

void TEditWindow::SetSel(WPARAM Start, LPARAM End) {
  // Start becomes the anchor and End the caret, so Start may be the larger one. 0 and -1 select
  // the whole text with the caret at its end.
  int S = AsInt(Start), E = static_cast<int>(End);
  // Start -1 takes the selection away and leaves the caret where it is.
  if (S == -1) S = E = FText.Caret();
  if (E < 0) E = FText.Length();
  if (S < 0) S = FText.Length();
  FText.Select(S, E);
  SelectionMoved();
}

LRESULT TEditWindow::GetLine(WPARAM Line, LPARAM Buffer) const {
  const int L = Multiline() ? AsInt(Line) : 0;
  auto* Out = reinterpret_cast<char*>(Buffer);
  if (!Out || L < 0 || L >= FLayout.Count()) return 0;
  // The first word of the buffer holds its size, as classic; no zero is added.
  WORD Size = 0;
  std::memcpy(&Size, Out, sizeof Size);
  const TEditLayout::TLine Info = FLayout.Line(L);
  const std::size_t Count = std::min<std::size_t>(Size, static_cast<std::size_t>(Info.Length));
  FText.Parts().CopyTo(Info.Start, static_cast<int>(Count), Out);
  return static_cast<LRESULT>(Count);
}

void TEditWindow::SetFormatRect(LPARAM Rect, bool Repaint) {
  // A null rectangle drops the one set earlier. The layout is redone in both cases, and only the
  // repaint depends on the message.
  if (const auto* R = reinterpret_cast<const TRect*>(Rect)) {
    FRect = *R;
    FHasRect = true;
  } else {
    FHasRect = false;
  }
  Relayout();
  if (Repaint) InvalidateRect(Handle(), nullptr, true);
}

void TEditWindow::Changed() {
  RelayoutChange();
  ScrollToCaret();
  InvalidateRect(Handle(), nullptr, true);
  Notify(EN_UPDATE);
  Notify(EN_CHANGE);
}

// The text is the same, so the layout stays valid and the parent hears nothing.
void TEditWindow::SelectionMoved() {
  ScrollToCaret();
  InvalidateRect(Handle(), nullptr, true);
}

} // namespace platform
