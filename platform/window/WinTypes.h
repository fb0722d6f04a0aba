#pragma once
// The value types of the windowing system: handles, message parameters, the
// queued message, the message record the class library dispatches, and the
// records some messages point to, window classes, cursor handles, and the
// records and hooks kept for hosts and tests. Widths follow the classic 64-bit system,
// so a pointer or a handle fits in WPARAM and LPARAM.

#include "platform/graphics/Colors.h"
#include "platform/graphics/Types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using SHORT = std::int16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = std::uint32_t;
using ATOM = std::uint16_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// A window handle. It names a window by a number that is never given out
// again, so a handle kept after its window is gone stays detectably dead
// (IsWindow is false, messages to it are dropped); it is never dereferenced.
struct HWND__;
using HWND = HWND__*;

using WNDPROC = LRESULT (*)(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
using TIMERPROC = void (*)(HWND Wnd, UINT Msg, UINT_PTR IdEvent, DWORD Time);

// A message as the queue hands it out.
struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  TPoint pt;
  // The character a host typed with a key, which TranslateMessage prefers
  // to the keyboard layout (0: none).
  DWORD lPrivate = 0;
};

// A message as the class library dispatches it to handlers.
struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

// The lParam of WM_NCCREATE and WM_CREATE.
struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  UINT_PTR hMenu = 0; // the control id of a child window
  HWND hwndParent = nullptr;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  DWORD style = 0;
  const char* lpszName = "";
  const char* lpszClass = "";
  DWORD dwExStyle = 0;
};

// The lParam of WM_WINDOWPOSCHANGING (which may change it) and
// WM_WINDOWPOSCHANGED.
struct WINDOWPOS {
  HWND hwnd = nullptr;
  HWND hwndInsertAfter = nullptr;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  UINT flags = 0;
};

// WM_GETMINMAXINFO: the sizes a window may be given by its frame, which
// the window may change (GetMinMaxInfo fills the system's).
struct MINMAXINFO {
  TPoint ptReserved;
  TPoint ptMaxSize;
  TPoint ptMaxPosition;
  TPoint ptMinTrackSize;
  TPoint ptMaxTrackSize;
};

// The parts of a message parameter. These carry the classic names.
constexpr WORD LOWORD(std::uintptr_t V) { return static_cast<WORD>(V & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t V) { return static_cast<WORD>((V >> 16) & 0xFFFF); }
constexpr BYTE LOBYTE(std::uintptr_t V) { return static_cast<BYTE>(V & 0xFF); }
constexpr BYTE HIBYTE(std::uintptr_t V) { return static_cast<BYTE>((V >> 8) & 0xFF); }
constexpr DWORD MAKELONG(WORD Low, WORD High) { return DWORD(Low) | (DWORD(High) << 16); }
constexpr WPARAM MAKEWPARAM(WORD Low, WORD High) { return MAKELONG(Low, High); }
constexpr LPARAM MAKELPARAM(WORD Low, WORD High) { return static_cast<LPARAM>(MAKELONG(Low, High)); }
constexpr LRESULT MAKELRESULT(WORD Low, WORD High) { return static_cast<LRESULT>(MAKELONG(Low, High)); }

// Signed coordinates packed into an lParam (client or screen pixels).
constexpr int GET_X_LPARAM(LPARAM L) { return static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(L))); }
constexpr int GET_Y_LPARAM(LPARAM L) { return static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(L))); }
constexpr LPARAM PointToLParam(TPoint P) { return MAKELPARAM(static_cast<WORD>(P.X), static_cast<WORD>(P.Y)); }
constexpr TPoint LParamToPoint(LPARAM L) { return {GET_X_LPARAM(L), GET_Y_LPARAM(L)}; }
constexpr SHORT GET_WHEEL_DELTA_WPARAM(WPARAM W) { return static_cast<SHORT>(HIWORD(W)); }

// Handles and pointers in message parameters.
inline LPARAM HandleToLParam(HWND Wnd) { return reinterpret_cast<LPARAM>(Wnd); }
inline WPARAM HandleToWParam(HWND Wnd) { return reinterpret_cast<WPARAM>(Wnd); }
inline HWND LParamToHandle(LPARAM L) { return reinterpret_cast<HWND>(L); }
inline HWND WParamToHandle(WPARAM W) { return reinterpret_cast<HWND>(W); }

} // namespace platform

namespace platform {

// The lParam of WM_STYLECHANGING and WM_STYLECHANGED.
struct STYLESTRUCT {
  DWORD styleOld = 0;
  DWORD styleNew = 0;
};

} // namespace platform

namespace platform {

// Cursor handles (the shapes and LoadCursor are in Cursors.h): a handle
// names one of the standard shapes by its number and name. TCursor is a
// 16-bit integer type of its own, as TColor is, so that the property
// editors can tell a cursor from any other 16-bit number.
enum TCursor : std::int16_t {};

struct TCursorShape {
  TCursor Shape;
  const char* Name; // "arrow", "ibeam", "hsplit", ...
};
using HCURSOR = const TCursorShape*;

// A window class (WindowClass.h registers them).
struct WNDCLASS {
  UINT style = 0;                // CS_* bits
  WNDPROC lpfnWndProc = nullptr; // the procedure every window starts with
  int cbWndExtra = 0;            // bytes of per-window data (GetWindowLongPtr at 0, 8, ...)
  HCURSOR hCursor = nullptr;     // shown over the client area; nullptr: left alone
  TColor hbrBackground = clNone; // WM_ERASEBKGND fills with it; clNone: not erased
  std::string lpszClassName;     // names compare ignoring letter case
};

// The records and hooks the system keeps for its hosts and tests: a beep
// (Beep.h), a message box asked and answered (MessageBox.h), a message seen
// by a spy (MessageSpy.h), and the message loop's hooks (MessageLoop.h).
struct TBeepRecord {
  UINT Type = 0; // 0, 0xFFFFFFFF (simple beep) or an MB_ICON* sound
  DWORD Time = 0;
};

struct TMessageBoxCall {
  HWND Owner = nullptr;
  std::string Text;
  std::string Caption;
  UINT Type = 0;
  int Answer = 0;
  bool Scripted = false;
};

using TMessageBoxHandler = std::function<int(const TMessageBoxCall& Call)>;

struct TSpyEntry {
  HWND Wnd = nullptr;
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  bool Posted = false; // dispatched from the queue, not sent
};

using TMessageHook = std::function<void(const TSpyEntry& Entry)>;

using TMessagePreprocessor = std::function<bool(MSG& Msg)>;
using TMessageWaitHook = std::function<void(std::optional<DWORD> TimeoutMs)>;

} // namespace platform
