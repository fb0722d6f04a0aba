/*
 * Registers window classes in the system's class table and gives access to a class's data by name
 * or through one of its windows. Window records point at their class entry, so a change made by
 * SetClassLongPtr is seen through the other windows of the class, while GetClassInfo hands out a
 * copy.
 */
#include "platform/window/WindowClass.h"

#include "platform/window/Styles.h"
#include "platform/window/detail/SystemInstance.h"

namespace platform {

ATOM RegisterClass(const WNDCLASS& Class) { return detail::Sys().Classes.Register(Class, false); }

ATOM RegisterSystemClass(const WNDCLASS& Class) { return detail::Sys().Classes.Register(Class, true); }

bool UnregisterClass(const std::string& ClassName) { return detail::Sys().Classes.Unregister(ClassName); }

// Class is left untouched when the name is not found.
bool GetClassInfo(const std::string& ClassName, WNDCLASS& Class) {
  auto Entry = detail::Sys().Classes.Find(ClassName);
  if (!Entry) return false;
  Class = Entry->Info;
  return true;
}

std::string GetClassName(HWND Wnd) {
  detail::TWindowRecord* W = detail::Wnd(Wnd);
  return W && W->Class ? W->Class->Info.lpszClassName : std::string();
}

LONG_PTR GetClassLongPtr(HWND Wnd, int Index) {
  detail::TWindowRecord* W = detail::Wnd(Wnd);
  if (!W || !W->Class) return 0;
  const WNDCLASS& C = W->Class->Info;
  switch (Index) {
  case GCL_STYLE: return static_cast<LONG_PTR>(C.style);
  case GCLP_WNDPROC: return reinterpret_cast<LONG_PTR>(C.lpfnWndProc);
  case GCLP_HCURSOR: return reinterpret_cast<LONG_PTR>(C.hCursor);
  case GCLP_HBRBACKGROUND: return static_cast<LONG_PTR>(C.hbrBackground);
  case GCL_CBWNDEXTRA: return C.cbWndExtra;
  default: return 0;
  }
}

// The extra byte count can be read but not set, and falls to the default case.
LONG_PTR SetClassLongPtr(HWND Wnd, int Index, LONG_PTR Value) {
  detail::TWindowRecord* W = detail::Wnd(Wnd);
  if (!W || !W->Class) return 0;
  const LONG_PTR Old = GetClassLongPtr(Wnd, Index);
  WNDCLASS& C = W->Class->Info;
  switch (Index) {
  case GCL_STYLE: C.style = static_cast<UINT>(Value); break;
  // A null procedure is refused. CreateWindowEx copies the procedure into each window, so a new
  // one reaches only windows created afterwards.
  case GCLP_WNDPROC:
    if (!Value) return 0;
    C.lpfnWndProc = reinterpret_cast<WNDPROC>(Value);
    break;
  case GCLP_HCURSOR: C.hCursor = reinterpret_cast<HCURSOR>(Value); break;
  case GCLP_HBRBACKGROUND: C.hbrBackground = static_cast<TColor>(Value); break;
  default: return 0;
  }
  return Old;
}

} // namespace platform
