/*
 * Answers key and pointer queries from the two key tables and the cursor position in the shared
 * input state, with StateOf turning a table byte into the result.
 */
#include "platform/window/KeyState.h"

#include "platform/window/Input.h"
#include "platform/window/detail/SystemInstance.h"

namespace platform {
namespace {

SHORT StateOf(const std::array<BYTE, 256>& Keys, int VirtualKey, bool WithToggle) {
  if (VirtualKey < 0 || VirtualKey > 255) return 0;
  const BYTE K = Keys[static_cast<std::size_t>(VirtualKey)];
  // Bit 15 makes the SHORT negative: 0x81 gives 0x8001 with the toggle and 0x8000 without.
  unsigned Result = (K & 0x80) ? 0x8000u : 0u;
  if (WithToggle && (K & 0x01)) Result |= 1u;
  return static_cast<SHORT>(Result);
}

} // namespace

SHORT GetKeyState(int VirtualKey) { return StateOf(detail::Sys().Input.SyncKeys, VirtualKey, true); }

SHORT GetAsyncKeyState(int VirtualKey) { return StateOf(detail::Sys().Input.AsyncKeys, VirtualKey, false); }

bool GetCursorPos(TPoint& Point) {
  Point = detail::Sys().Input.CursorPos;
  return true;
}

bool SetCursorPos(int X, int Y) {
  InputMouseMove(X, Y);
  return true;
}

} // namespace platform
