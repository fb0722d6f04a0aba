#pragma once
// The host's class, shared by its files (not installed; X11Host.h is the
// public face). Each file holds one concern:
//
//   X11Host.cpp           opening and closing, the connection, delivery
//   X11HostEvents.cpp     X events routed by kind, focus, frame drags
//   X11HostKeys.cpp       keys, held keys, modifiers
//   X11HostClipboard.cpp  the CLIPBOARD selection, both ways
//   X11HostSync.cpp       X windows made, placed and stacked after the
//                         top-level windows; focus asked for
//   X11HostPixels.cpp     pixels and the caret; cursors
//
// The host reads the window system only through the view of WindowHost.h.

#include "platform/window/Cursors.h"
#include "platform/window/WinTypes.h"
#include "platform/window/WindowHost.h"
#include "platform/x11/Damage.h"
#include "platform/x11/IncrTransfer.h"

#include <X11/Xlib.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::x11 {

// One X window standing for one top-level window.
struct TMirror {
  Window Xid = 0;
  bool OverrideRedirect = false;
  // What the X side was last told (screen coordinates; the size clipped
  // as the window's bitmap is).
  TRect Rect;
  bool Mapped = false;
  bool EverMapped = false;
  // Title and state have been set once.
  bool Announced = false;
  bool Viewable = false;
  bool Topmost = false;
  HWND TransientFor = nullptr;
  // The size hints last given (WM_NORMAL_HINTS).
  std::array<long, 7> Hints{};
  std::string Title;
  XIC Ic = nullptr;
  TDamage Damage;
};

class TX11Host final : public TWindowHost {
public:
  explicit TX11Host(Display* D);
  ~TX11Host() override;

  int ConnectionFd() override { return ConnectionNumber(FDisplay); }
  bool DeliverPending() override;
  void ReadConnection() override { Drain(); }

  void Publish(const std::optional<std::string>& Text);
  std::optional<std::string> Fetch();
  // Asks the server: a SelectionClear may still be on its way.
  bool Owned() {
    FOwnSelection = FOwnSelection && XGetSelectionOwner(FDisplay, FClipboard) == FUtility;
    return FOwnSelection;
  }
  Window XidOf(HWND Wnd) const {
    auto It = FMirrors.find(Wnd);
    return It == FMirrors.end() ? 0 : It->second.Xid;
  }
  Display* Connection() const { return FDisplay; }

private:
  Atom Intern(const char* Name) { return XInternAtom(FDisplay, Name, False); }
  bool Drain();
  HWND WindowOf(Window Xid) const;

  // Events (X11HostEvents.cpp): Handle routes by kind.
  void Handle(XEvent& E);
  void HandleMap(TMirror& M, HWND Wnd);
  void HandleMotion(XEvent& E);
  void HandleLeave(const XCrossingEvent& E);
  void HandleButton(const XButtonEvent& E, TMirror& M, HWND Wnd);
  void HandleFocusIn(const XFocusChangeEvent& E, TMirror& M, HWND Wnd);
  void HandleFocusOut(const XFocusChangeEvent& E, TMirror& M);
  void HandleClientMessage(const XClientMessageEvent& E, HWND Wnd);
  void HandleConfigure(const XConfigureEvent& E, HWND Wnd);
  // A press on the caption or a sizing border, under a window manager
  // that moves windows: handed to it; true when it was.
  bool HandToWindowManager(TMirror& M, HWND Wnd, int X, int Y);
  bool WindowManagerMovesWindows();
  // After the focus went out of a window: whether it left the program.
  void CheckFocusLeft();
  // A window that got the X focus while disabled is activated once it is
  // enabled again, if the focus is still there.
  void FollowFocusOnceEnabled();
  void RequestFocus(::Window Xid);

  // Keys (X11HostKeys.cpp).
  void HandleKey(XKeyEvent& E, HWND Wnd);
  void ReleaseHeldKeys();
  // Shift and Ctrl as a pointer event says they are: they may have gone
  // down or up while another program had the keyboard.
  void SyncModifiers(unsigned State);

  // The selection (X11HostClipboard.cpp).
  void HandleSelectionRequest(const XSelectionRequestEvent& E);
  std::optional<std::string> ReadSelectionAs(Atom Target);

  // Windows (X11HostSync.cpp).
  void Sync();
  TMirror& MirrorFor(const THostWindow& W);
  void Create(TMirror& M, const THostWindow& W);
  void DestroyMirror(TMirror& M);
  void SyncWindow(TMirror& M, const THostWindow& W);
  void SyncTitle(TMirror& M, const THostWindow& W);
  void SyncTransient(TMirror& M, const THostWindow& W);
  void SyncTopmost(TMirror& M, const THostWindow& W);
  void Identify(Window Xid);
  void SetNormalHints(TMirror& M, const THostWindow& W);
  void SyncStacking(const std::vector<THostWindow>& TopLevels);
  void SyncFocus();
  static TRect DesiredRect(const THostWindow& W);
  static bool WantsOverrideRedirect(const THostWindow& W);

  // Pixels, caret and cursor (X11HostPixels.cpp).
  void SyncCaret();
  void SyncCursor();
  void PutPixels(TMirror& M, HWND Wnd);
  Cursor CursorFor(TCursor Shape);

  Display* FDisplay;
  int FScreen;
  Window FRoot;
  Visual* FVisual;
  int FDepth;
  GC FGc;
  XIM FIm = nullptr;
  // Unmapped, for owning and asking for the selection.
  Window FUtility;

  Atom FProtocols, FDeleteWindow, FClipboard, FUtf8String, FTargets, FText, FTransfer, FMotifHints, FNetWmName,
      FNetWmState, FNetWmStateAbove, FIncr, FNetSupported, FNetMoveResize, FNetWmPid;

  std::unordered_map<HWND, TMirror> FMirrors;
  std::unordered_map<Window, HWND> FByXid;
  std::vector<Window> FStacking;
  THostCaret FCaret;
  TCursor FCursorShape = crArrow;
  std::unordered_map<unsigned, Cursor> FCursors;
  HWND FLastActive = nullptr;
  HWND FFocusWanted = nullptr;
  bool FCheckFocus = false;
  // The window the X focus went to while it was disabled.
  HWND FFocusedWhileDisabled = nullptr;
  // The window we last gave the focus, until its FocusIn comes back.
  ::Window FRequestedFocus = None;
  // The key code each held key went down as, so its release matches even
  // if Num Lock changed in between.
  std::array<UINT, 256> FHeldKeys{};
  ::Time FLastTime = CurrentTime;

  std::string FSelectionText;
  bool FOwnSelection = false;
  std::unique_ptr<TIncrSender> FIncrSender; // large replies, in pieces
};

} // namespace platform::x11
