#include "platform/window/WindowData.h"

#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/detail/SystemInstance.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

using detail::TWindowRecord;

// The whole LONG_PTR must fit: with 16 extra bytes and 8-byte values, offset 8 is the last valid
// one and 9 fails.
bool ExtraFits(const TWindowRecord& W, int Offset) {
  return Offset >= 0 && static_cast<std::size_t>(Offset) + sizeof(LONG_PTR) <= W.Extra.size();
}

// The caller has already checked that the window exists. The WM_STYLECHANGING handler may edit
// styleNew, and what it leaves there is what gets stored.
LONG_PTR SetStyle(HWND Wnd, int Index, LONG_PTR Value) {
  TWindowRecord* W = detail::Wnd(Wnd);
  DWORD& Field = Index == GWL_STYLE ? W->Style : W->ExStyle;
  STYLESTRUCT Change{Field, static_cast<DWORD>(Value)};
  const WPARAM Which = static_cast<WPARAM>(static_cast<std::intptr_t>(Index));
  SendMessage(Wnd, WM_STYLECHANGING, Which, reinterpret_cast<LPARAM>(&Change));
  // The handler may have destroyed the window or set the style itself, so both the record and the
  // old value are fetched anew.
  if (!(W = detail::Wnd(Wnd))) return 0;
  DWORD& Live = Index == GWL_STYLE ? W->Style : W->ExStyle;
  const DWORD Old = Live;
  Change.styleOld = Old;
  Live = Change.styleNew;
  SendMessage(Wnd, WM_STYLECHANGED, Which, reinterpret_cast<LPARAM>(&Change));
  return static_cast<LONG_PTR>(Old);
}

} // namespace

// Named selectors are matched first; any other index is a byte offset into the extra data. 0 may
// be a stored value, a dead window or a bad offset.
LONG_PTR GetWindowLongPtr(HWND Wnd, int Index) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W) return 0;
  switch (Index) {
  case GWL_STYLE: return static_cast<LONG_PTR>(W->Style);
  case GWL_EXSTYLE: return static_cast<LONG_PTR>(W->ExStyle);
  case GWL_ID: return static_cast<LONG_PTR>(W->CtrlId);
  case GWLP_USERDATA: return W->UserData;
  case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(W->WndProc);
  case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(W->Style & WS_CHILD ? W->Parent->Handle() : W->Owner);
  default: break;
  }
  if (!ExtraFits(*W, Index)) return 0;
  LONG_PTR Value;
  // Copying bytes allows offsets that are not aligned for a LONG_PTR.
  std::memcpy(&Value, W->Extra.data() + Index, sizeof Value);
  return Value;
}

LONG_PTR SetWindowLongPtr(HWND Wnd, int Index, LONG_PTR Value) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W || W->IsDesktop()) return 0;
  const LONG_PTR Old = GetWindowLongPtr(Wnd, Index);
  switch (Index) {
  case GWL_STYLE:
  case GWL_EXSTYLE: return SetStyle(Wnd, Index, Value);
  case GWL_ID: W->CtrlId = static_cast<UINT_PTR>(Value); return Old;
  case GWLP_USERDATA: W->UserData = Value; return Old;
  case GWLP_WNDPROC:
    // A window always has a procedure.
    if (Value) W->WndProc = reinterpret_cast<WNDPROC>(Value);
    return Value ? Old : 0;
  case GWLP_HWNDPARENT: W->Owner = reinterpret_cast<HWND>(Value); return Old;
  default: break;
  }
  if (!ExtraFits(*W, Index)) return 0;
  std::memcpy(W->Extra.data() + Index, &Value, sizeof Value);
  return Old;
}

// Keeps only the low 32 bits, so pointers and procedures need GetWindowLongPtr.
LONG GetWindowLong(HWND Wnd, int Index) { return static_cast<LONG>(GetWindowLongPtr(Wnd, Index)); }

// Extra data is still written at full LONG_PTR width, so with 8-byte values the slots at offsets 0
// and 4 overlap.
LONG SetWindowLong(HWND Wnd, int Index, LONG Value) {
  // Styles are 32-bit unsigned values; keep their bits, not their sign.
  LONG_PTR Wide = (Index == GWL_STYLE || Index == GWL_EXSTYLE) ? static_cast<LONG_PTR>(static_cast<DWORD>(Value))
                                                               : static_cast<LONG_PTR>(Value);
  return static_cast<LONG>(SetWindowLongPtr(Wnd, Index, Wide));
}

bool SetWindowText(HWND Wnd, const std::string& Text) {
  if (!detail::Wnd(Wnd)) return false;
  return SendMessage(Wnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Text.c_str())) != 0;
}

std::string GetWindowText(HWND Wnd) {
  int Length = GetWindowTextLength(Wnd);
  if (Length <= 0) return {};
  // Straight into the result (its terminator takes the one the message
  // writes), so a long text is copied once.
  std::string Text(static_cast<std::size_t>(Length), '\0');
  LRESULT Copied = SendMessage(Wnd, WM_GETTEXT, Text.size() + 1, reinterpret_cast<LPARAM>(Text.data()));
  if (Copied < 0) Copied = 0;
  Text.resize(std::min<std::size_t>(static_cast<std::size_t>(Copied), Text.size()));
  return Text;
}

int GetWindowTextLength(HWND Wnd) {
  if (!detail::Wnd(Wnd)) return 0;
  return static_cast<int>(SendMessage(Wnd, WM_GETTEXTLENGTH, 0, 0));
}

namespace {

auto FindProp(TWindowRecord& W, std::string_view Name) {
  return std::find_if(W.Props.begin(), W.Props.end(), [&](const auto& P) {
    return P.first.size() == Name.size() && std::memcmp(P.first.data(), Name.data(), Name.size()) == 0;
  });
}

} // namespace

bool SetProp(HWND Wnd, const std::string& Name, void* Value) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W) return false;
  if (auto It = FindProp(*W, Name); It != W->Props.end())
    It->second = Value;
  else
    W->Props.emplace_back(Name, Value);
  return true;
}

void* GetProp(HWND Wnd, std::string_view Name) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W) return nullptr;
  auto It = FindProp(*W, Name);
  return It == W->Props.end() ? nullptr : It->second;
}

bool SetWindowObject(HWND Wnd, void* Object) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W) return false;
  W->Object = Object;
  return true;
}

void* GetWindowObject(HWND Wnd) {
  const TWindowRecord* W = detail::Wnd(Wnd);
  return W ? W->Object : nullptr;
}

void* RemoveProp(HWND Wnd, std::string_view Name) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W) return nullptr;
  auto It = FindProp(*W, Name);
  if (It == W->Props.end()) return nullptr;
  void* Value = It->second;
  W->Props.erase(It);
  return Value;
}

} // namespace platform
