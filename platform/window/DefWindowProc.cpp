// The system's handling of the messages a window procedure passes on.
#include "platform/graphics/Gdi.h"
#include "platform/window/Beep.h"
#include "platform/window/Capture.h"
#include "platform/window/Cursors.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"
#include "platform/window/detail/Geometry.h"
#include "platform/window/detail/Internals.h"
#include "platform/window/detail/SystemInstance.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace platform {
namespace {

using detail::TWindowRecord;

// The parent that a child passes some questions on to (none at the top).
HWND ParentToAsk(const TWindowRecord& W) {
  // A window without WS_CHILD may still have a parent, but its questions stop with it; so do those
  // of a child placed directly on the desktop.
  if (!(W.Style & WS_CHILD) || !W.Parent || W.Parent->IsDesktop()) return nullptr;
  return W.Parent->Handle();
}

// Size includes the closing zero, so at most Size - 1 bytes are copied: "Hello" with Size 4 gives
// "Hel" and returns 3.
LRESULT GetText(const TWindowRecord& W, WPARAM Size, LPARAM Buffer) {
  char* Out = reinterpret_cast<char*>(Buffer);
  if (!Out || Size == 0) return 0;
  const std::size_t Count = std::min<std::size_t>(W.Text.size(), Size - 1);
  std::memcpy(Out, W.Text.data(), Count);
  Out[Count] = '\0';
  return static_cast<LRESULT>(Count);
}

LRESULT SetText(TWindowRecord& W, LPARAM Text) {
  const char* In = reinterpret_cast<const char*>(Text);
  // A null text clears the title, since a std::string must not be assigned a null pointer.
  W.Text = In ? In : "";
  // WS_CAPTION is a combination of style bits, so the whole mask is compared; a window with just a
  // border shows no title to redraw.
  if ((W.Style & WS_CAPTION) == WS_CAPTION) detail::InvalidateFrame(W);
  return 1;
}

LRESULT EraseBackground(HWND Wnd, const TWindowRecord& W, WPARAM DC) {
  const TColor Background = W.Class ? W.Class->Info.hbrBackground : clNone;
  // The 0 tells the sender that nothing was erased.
  if (Background == clNone || !DC) return 0;
  TRect Client;
  GetClientRect(Wnd, Client);
  FillRect(reinterpret_cast<HDC>(DC), Client, Background);
  return 1;
}

// Labelled controls (buttons, check boxes, static texts) stand on their
// parent, so their background is the parent's own, not the button face.
// One brush per colour, kept for the program's life, so the answer stays
// valid for as long as the control may read it.
LRESULT ParentBackgroundBrush(const TWindowRecord& W) {
  const TColor Background = W.Class ? W.Class->Info.hbrBackground : clNone;
  if (Background == clNone) return 0;
  // Nodes of a std::map do not move when others are added, so a pointer handed out earlier
  // survives later colours.
  static std::map<TColor, TLogBrush> Brushes;
  TLogBrush& Brush = Brushes[Background];
  Brush = {Background, bsSolid};
  return reinterpret_cast<LRESULT>(&Brush);
}

// Draws nothing itself. As in the classic API, the BeginPaint and EndPaint pair marks the invalid
// area as dealt with; without it WM_PAINT would keep coming back.
void Paint(HWND Wnd) {
  PAINTSTRUCT Ps;
  BeginPaint(Wnd, Ps);
  EndPaint(Wnd, Ps);
}

TCursor CursorForHit(LRESULT Hit) {
  switch (Hit) {
  case HTLEFT:
  case HTRIGHT: return crSizeWE;
  case HTTOP:
  case HTBOTTOM: return crSizeNS;
  case HTTOPLEFT:
  case HTBOTTOMRIGHT: return crSizeNWSE;
  case HTTOPRIGHT:
  case HTBOTTOMLEFT: return crSizeNESW;
  default: return crArrow;
  }
}

bool IsButtonDown(UINT Msg) { return Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN || Msg == WM_MBUTTONDOWN; }

LRESULT SetCursorFor(HWND Wnd, const TWindowRecord& W, WPARAM WParam, LPARAM LParam) {
  // The hit code is signed and must be widened through SHORT: a low word of 0xFFFE has to become
  // -2 (HTERROR), not 65534.
  const LRESULT Hit = static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(LParam)));
  const UINT Mouse = HIWORD(static_cast<std::uintptr_t>(LParam));
  if (Hit == HTERROR) {
    // A press on a window disabled by a modal one.
    if (IsButtonDown(Mouse)) MessageBeep(0);
    return 0;
  }
  // Each default procedure asks its own parent first, so the outermost ancestor decides before the
  // inner ones, and any nonzero answer ends the search. A parent's handler may destroy this
  // window, hence the fresh lookup of the handle afterwards.
  if (HWND Parent = ParentToAsk(W); Parent && SendMessage(Parent, WM_SETCURSOR, WParam, LParam)) return 1;
  // Asked on behalf of a child: the parent had its say by answering; it
  // does not put its own cursor over the child.
  if (!detail::Wnd(Wnd) || WParamToHandle(WParam) != Wnd) return 0;
  if (Hit == HTCLIENT) {
    HCURSOR Class = W.Class ? W.Class->Info.hCursor : nullptr;
    // Without a class cursor the current one stays, and 0 reports that none was set.
    if (!Class) return 0;
    SetCursor(Class);
    return 1;
  }
  SetCursor(LoadCursor(CursorForHit(Hit)));
  return 1;
}

LRESULT MouseActivate(const TWindowRecord& W, WPARAM WParam, LPARAM LParam) {
  if (HWND Parent = ParentToAsk(W))
    if (LRESULT Answer = SendMessage(Parent, WM_MOUSEACTIVATE, WParam, LParam)) return Answer;
  // Reached at the top of the chain, or when the parent answers 0. A child whose ancestors all use
  // the default thus gets this value from the topmost one.
  return MA_ACTIVATE;
}

// WM_MOVE and WM_SIZE are produced here, so a procedure that keeps WM_WINDOWPOSCHANGED to itself
// gets neither from this path.
void PositionChanged(HWND Wnd, const WINDOWPOS* Pos) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W || !Pos) return;
  if (!(Pos->flags & SWP_NOCLIENTMOVE)) SendMessage(Wnd, WM_MOVE, 0, PointToLParam(detail::ClientOriginInParent(*W)));
  // The WM_MOVE handler may have destroyed the window, so the record is looked up again. The
  // client size is read only after that and includes any change the handler made.
  if (!(W = detail::Wnd(Wnd))) return;
  if (!(Pos->flags & SWP_NOCLIENTSIZE)) {
    const TSize S = detail::ClientSize(*W);
    SendMessage(Wnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(static_cast<WORD>(S.cx), static_cast<WORD>(S.cy)));
  }
}

// Only presses on the scroll bars start something; other parts of the frame are ignored here.
void NcButtonDown(HWND Wnd, WPARAM Hit, LPARAM LParam) {
  const TPoint At = LParamToPoint(LParam);
  if (Hit == HTVSCROLL)
    detail::Sys().ScrollTracker.Start(Wnd, SB_VERT, At);
  else if (Hit == HTHSCROLL)
    detail::Sys().ScrollTracker.Start(Wnd, SB_HORZ, At);
}

void CancelMode(HWND Wnd) {
  detail::TScrollTracker& T = detail::Sys().ScrollTracker;
  // Both checks compare the holder with Wnd, so cancelling one window leaves another's scrolling
  // or capture alone.
  if (T.Window() == Wnd) T.Cancel();
  if (GetCapture() == Wnd) ReleaseCapture();
}

LRESULT SysKeyDown(HWND Wnd, WPARAM Key, LPARAM LParam) {
  // Bit 29 of lParam is set while Alt is held.
  const bool Alt = (static_cast<DWORD>(LParam) & (1u << 29)) != 0;
  if (Alt && Key == VK_F4) {
    // The key arrives at the focused window, often a child, but it is the top-level window that
    // has to close. Sending WM_SYSCOMMAND rather than destroying it lets that window's procedure
    // step in.
    HWND Root = GetAncestor(Wnd, GA_ROOT);
    if (Root) SendMessage(Root, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  return 0;
}

// The parent's own default handling passes the message on again, so it climbs until a procedure
// answers it or the top returns 0.
LRESULT PassToParent(const TWindowRecord& W, UINT Msg, WPARAM WParam, LPARAM LParam) {
  HWND Parent = ParentToAsk(W);
  return Parent ? SendMessage(Parent, Msg, WParam, LParam) : 0;
}

} // namespace

LRESULT DefWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  // A handle without a live record gets 0 for any message. W is looked up once, so code that sends
  // messages and then needs the record must look it up again.
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W) return 0;
  switch (Msg) {
  case WM_NCCREATE: {
    const auto* Create = reinterpret_cast<const CREATESTRUCT*>(LParam);
    if (Create && Create->lpszName) W->Text = Create->lpszName;
    // Nonzero lets the creation go on; 0 would refuse it.
    return 1;
  }
  case WM_SETTEXT: return SetText(*W, LParam);
  case WM_GETTEXT: return GetText(*W, WParam, LParam);
  // Counts bytes without the closing zero, so a buffer for WM_GETTEXT needs one more.
  case WM_GETTEXTLENGTH: return static_cast<LRESULT>(W->Text.size());
  // Only the pointer is stored, so the font must live as long as the window may use it.
  case WM_SETFONT: W->Font = reinterpret_cast<void*>(WParam); return 0;
  case WM_GETFONT: return reinterpret_cast<LRESULT>(W->Font);
  case WM_CLOSE: DestroyWindow(Wnd); return 0;
  case WM_SYSCOMMAND:
    // The low four bits of the command are not part of its number and are masked off: 0xF063
    // counts as 0xF060, SC_CLOSE. The request then goes through WM_CLOSE, where a window can still
    // decline.
    if ((WParam & 0xFFF0) == SC_CLOSE) SendMessage(Wnd, WM_CLOSE, 0, 0);
    return 0;
  case WM_ERASEBKGND: return EraseBackground(Wnd, *W, WParam);
  case WM_CTLCOLORBTN:
  case WM_CTLCOLORSTATIC: return ParentBackgroundBrush(*W);
  case WM_PAINT: Paint(Wnd); return 0;
  case WM_NCPAINT: detail::PaintFrame(Wnd); return 0;
  case WM_NCACTIVATE: detail::InvalidateFrame(*W); return 1;
  case WM_NCHITTEST: return detail::HitTestFrame(*W, LParamToPoint(LParam));
  case WM_SETCURSOR: return SetCursorFor(Wnd, *W, WParam, LParam);
  case WM_MOUSEACTIVATE: return MouseActivate(*W, WParam, LParam);
  case WM_ACTIVATE: {
    // Unless the focus is already inside, or SetFocus is on its way there.
    detail::TWindowRecord* Target = detail::Wnd(detail::Sys().Focus.FocusTarget);
    detail::TWindowRecord* Focus = detail::Wnd(GetFocus());
    const bool Inside =
        (Target && detail::TWindowTable::IsWithin(Target, W)) || (Focus && detail::TWindowTable::IsWithin(Focus, W));
    // A nonzero high word means the window is minimised, and it then takes no focus. If a child
    // already has the focus, moving it to Wnd would take it away from that child.
    if (LOWORD(WParam) != WA_INACTIVE && !HIWORD(WParam) && !Inside) SetFocus(Wnd);
    return 0;
  }
  case WM_WINDOWPOSCHANGED: PositionChanged(Wnd, reinterpret_cast<const WINDOWPOS*>(LParam)); return 0;
  case WM_NCLBUTTONDOWN:
  case WM_NCLBUTTONDBLCLK: NcButtonDown(Wnd, WParam, LParam); return 0;
  case WM_NCLBUTTONUP:
    // The close button acts on release, not on the press, and takes the same WM_SYSCOMMAND path as
    // Alt+F4.
    if (static_cast<LRESULT>(WParam) == HTCLOSE) SendMessage(Wnd, WM_SYSCOMMAND, SC_CLOSE, LParam);
    return 0;
  case WM_RBUTTONUP: {
    TPoint At = LParamToPoint(LParam);
    // WM_RBUTTONUP carries client coordinates, WM_CONTEXTMENU screen ones: with the client area at
    // (100, 50), a release at (5, 7) is sent on as (105, 57).
    ClientToScreen(Wnd, At);
    SendMessage(Wnd, WM_CONTEXTMENU, HandleToWParam(Wnd), PointToLParam(At));
    return 0;
  }
  case WM_CONTEXTMENU:
  // WParam goes up unchanged, so for WM_CONTEXTMENU an ancestor still sees which window was
  // clicked.
  case WM_MOUSEWHEEL: return PassToParent(*W, Msg, WParam, LParam);
  case WM_CANCELMODE: CancelMode(Wnd); return 0;
  case WM_ENTERSIZEMOVE:
    // Moved or sized from outside: what holds the mouse lets it go.
    if (HWND Captured = GetCapture()) SendMessage(Captured, WM_CANCELMODE, 0, 0);
    return 0;
  case WM_SYSKEYDOWN: return SysKeyDown(Wnd, WParam, LParam);
  // Agrees to the session ending; a window with unsaved work has to answer 0 itself.
  case WM_QUERYENDSESSION: return 1;
  default: return 0;
  }
}

} // namespace platform
