#pragma once
// What the system keeps for one window. Records are shared: the handle
// table owns them while the window lives, and a window destroyed by the
// handler of its own message keeps its record readable (and dead) until
// that handler returns (Dispatching, KeepAlive; see TDispatchHold).
//
// Invariant: a live record's Parent is live; a dead record has no parent
// and no children.

#include "platform/graphics/Region.h"
#include "platform/window/WinTypes.h"
#include "platform/window/detail/ClassRegistry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::detail {

// One standard scroll bar of a window (the window's WS_VSCROLL or
// WS_HSCROLL style says whether it is shown).
struct TScrollBarState {
  int Min = 0;
  int Max = 100;
  UINT Page = 0;
  int Pos = 0;
  int TrackPos = 0;
  UINT Disabled = 0; // ESB_DISABLE_* arrows
};

struct TWindowRecord {
  std::uintptr_t Id = 0;
  std::shared_ptr<TRegisteredClass> Class;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  UINT_PTR CtrlId = 0;
  LONG_PTR UserData = 0;
  WNDPROC WndProc = nullptr;
  std::string Text;
  void* Font = nullptr;
  // The window rectangle in the client coordinates of the parent (screen
  // coordinates for a top-level window, whose parent is the desktop).
  TRect Rect;
  // The client area as last reported (window coordinates): a change of
  // style takes effect on the next SWP_FRAMECHANGED, which compares with it.
  TRect LastClient;
  TWindowRecord* Parent = nullptr;
  // Top of the stacking order first.
  std::vector<std::shared_ptr<TWindowRecord>> Children;
  HWND Owner = nullptr;
  // Named values (SetProp): a handful at most, so a short list.
  std::vector<std::pair<std::string, void*>> Props;
  // The class library's object of the window (SetWindowObject).
  void* Object = nullptr;
  std::vector<std::uint8_t> Extra;

  // Painting: the invalid part of the client area, whether it is to be
  // erased first, whether the frame is to be drawn again.
  TRegion Update;
  bool ErasePending = false;
  bool FramePending = false;
  // Counts invalidations, so a paint handler that validates nothing can be
  // told apart from one that asked for another paint.
  std::uint64_t InvalidateCount = 0;

  TScrollBarState VScroll;
  TScrollBarState HScroll;
  // The rows of a menu bar band below the caption (top-level windows only).
  int MenuBarRows = 0;
  // The place was left to the system (CW_USEDEFAULT, a default cascade):
  // a host may let a window manager choose it. A move makes it the
  // program's again.
  bool PlacedBySystem = false;

  bool Alive = true;
  bool Destroying = false;
  // Dispatches to the window in progress; a record taken out of the table
  // meanwhile keeps itself until they are over.
  int Dispatching = 0;
  std::shared_ptr<TWindowRecord> KeepAlive;

  HWND Handle() const { return reinterpret_cast<HWND>(Id); }
  bool IsDesktop() const { return Parent == nullptr && Alive && Id == DesktopId; }
  // A top-level window: a child of the desktop, whatever its style.
  bool IsTopLevel() const { return Parent && Parent->Id == DesktopId; }
  bool Visible() const;
  bool Enabled() const;

  static constexpr std::uintptr_t DesktopId = 0x10;
};

using TWindowPtr = std::shared_ptr<TWindowRecord>;

} // namespace platform::detail
