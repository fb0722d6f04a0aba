// Keys from the X server: key codes into virtual keys and characters
// (KeyMap.h, the input method), the keys held, and the modifiers as a
// pointer event reports them.
#include "platform/window/Input.h"
#include "platform/window/KeyState.h"
#include "platform/window/VirtualKeys.h"
#include "platform/x11/KeyMap.h"
#include "platform/x11/SelectionText.h"
#include "platform/x11/X11HostImpl.h"

#include <X11/Xutil.h>

namespace platform::x11 {

void TX11Host::SyncModifiers(unsigned State) {
  // Alt is left alone: a press and release made up here would look like
  // Alt pressed alone, which opens the menu bar.
  struct TModifier {
    unsigned Mask;
    UINT Common, Left, Right;
  };
  const TModifier Modifiers[] = {{ShiftMask, VK_SHIFT, VK_LSHIFT, VK_RSHIFT},
                                 {ControlMask, VK_CONTROL, VK_LCONTROL, VK_RCONTROL}};
  for (const TModifier& M : Modifiers) {
    const bool Down = (State & M.Mask) != 0;
    if (Down == (GetAsyncKeyState(static_cast<int>(M.Common)) < 0)) continue;
    if (Down) {
      InputKey(M.Left, true);
      continue;
    }
    for (UINT& Held : FHeldKeys)
      if (Held == M.Left || Held == M.Right) Held = 0;
    for (UINT Key : {M.Left, M.Right})
      if (GetAsyncKeyState(static_cast<int>(Key)) < 0) InputKey(Key, false);
  }
}

void TX11Host::ReleaseHeldKeys() {
  for (UINT& Key : FHeldKeys)
    if (Key) {
      InputKey(Key, false);
      Key = 0;
    }
}

void TX11Host::HandleKey(XKeyEvent& E, HWND Wnd) {
  FLastTime = E.time;
  const unsigned Code = E.keycode & 0xFF;
  if (E.type == KeyRelease) {
    // Without detectable auto-repeat a held key sends release and press
    // pairs with one time stamp: the release is not real.
    if (XEventsQueued(FDisplay, QueuedAfterReading) > 0) {
      XEvent Next;
      XPeekEvent(FDisplay, &Next);
      if (Next.type == KeyPress && Next.xkey.keycode == E.keycode && Next.xkey.time == E.time) return;
    }
    if (FHeldKeys[Code]) InputKey(FHeldKeys[Code], false);
    FHeldKeys[Code] = 0;
    return;
  }
  char Buffer[64];
  KeySym Sym = NoSymbol;
  std::u32string Text;
  TMirror& M = FMirrors[Wnd];
  if (M.Ic) {
    Status St = 0;
    int N = Xutf8LookupString(M.Ic, &E, Buffer, sizeof Buffer, &Sym, &St);
    std::string Long;
    if (St == XBufferOverflow && N > 0) {
      // A long string from the input method: asked again with room for it.
      Long.resize(static_cast<std::size_t>(N));
      N = Xutf8LookupString(M.Ic, &E, Long.data(), N, &Sym, &St);
    }
    const char* Chars = Long.empty() ? Buffer : Long.data();
    if (St == XLookupChars || St == XLookupBoth) Text = DecodeUtf8(std::string_view(Chars, N > 0 ? N : 0));
    if (St != XLookupKeySym && St != XLookupBoth) Sym = NoSymbol;
  } else {
    XLookupString(&E, Buffer, sizeof Buffer, &Sym, nullptr);
    if (const char32_t C = CharFromKeysym(Sym)) Text = std::u32string(1, C);
  }
  // The key itself is its first level's keysym, but on the numeric pad the
  // level Num Lock chose (digits or arrows).
  KeySym ForKey = XLookupKeysym(&E, 0);
  if (Sym != NoSymbol && (IsKeypadKey(Sym) || ForKey == NoSymbol)) ForKey = Sym;
  const UINT Key = VirtualKeyFromKeysym(ForKey);
  const bool Ctrl = (E.state & ControlMask) != 0;
  auto Printable = [](char32_t C) { return C >= 0x20 && C != 0x7F; };
  std::size_t Used = 0;
  if (Key) {
    // With Ctrl the layout makes the control codes, as in the tests.
    char32_t Char = 0;
    if (!Text.empty() && !Ctrl && Printable(Text[0])) {
      Char = Text[0];
      Used = 1;
    } else if (!Text.empty()) {
      Used = 1;
    }
    FHeldKeys[Code] = Key;
    InputKey(Key, true, Char);
  }
  // Text without a key of its own (composed, or from the input method).
  for (std::size_t I = Used; I < Text.size(); ++I)
    if (Printable(Text[I])) InputChar(Text[I]);
}

} // namespace platform::x11
