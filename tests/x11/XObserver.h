/*
 * Asks the server itself, over its own connection, so the answers do not depend on what the host
 * believes about its windows. Queries take a raw X id and mostly turn failure into a plain value,
 * such as a default TInfo, an empty string or cleared flags. This relies on the error handler set
 * in the constructor, since Xlib's default one ends the process when a window is gone. D() has to
 * be checked for null before the first query.
 */
#pragma once
// A second connection to the test's X server, to look at the screen and
// the windows' properties as another program (or a window manager) would.

#include "platform/window/WinApi.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <string>

namespace zelmar_x11_test {

class TObserver {
public:
  explicit TObserver(const std::string& Name) : FDisplay(XOpenDisplay(Name.c_str())) {
    // Xlib keeps one handler for the whole process, not one for each connection, so this also
    // covers errors on other connections.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  ~TObserver() {
    if (FDisplay) XCloseDisplay(FDisplay);
  }
  Display* D() const { return FDisplay; }

  struct TInfo {
    bool Exists = false;
    bool Viewable = false;
    bool OverrideRedirect = false;
    platform::TRect Rect;
  };
  TInfo Info(unsigned long Xid) const {
    TInfo I;
    XWindowAttributes A;
    if (!Xid || !XGetWindowAttributes(FDisplay, Xid, &A)) return I;
    I.Exists = true;
    // IsViewable needs the ancestors mapped too; a mapped window inside an unmapped parent does
    // not count.
    I.Viewable = A.map_state == IsViewable;
    I.OverrideRedirect = A.override_redirect;
    int X, Y;
    ::Window Child;
    // A.x and A.y are relative to the parent, which may be a window manager's frame, so the
    // window's own origin is translated to the root.
    XTranslateCoordinates(FDisplay, Xid, DefaultRootWindow(FDisplay), 0, 0, &X, &Y, &Child);
    I.Rect = platform::Bounds(X, Y, A.width, A.height);
    return I;
  }
  // 0xRRGGBB of the screen.
  std::uint32_t Pixel(int X, int Y) const {
    XImage* I = XGetImage(FDisplay, DefaultRootWindow(FDisplay), X, Y, 1, 1, AllPlanes, ZPixmap);
    // Cannot be mistaken for a colour, because the mask below keeps real pixels at 0xFFFFFF or
    // less.
    if (!I) return 0xDEADBEEF;
    const std::uint32_t P = static_cast<std::uint32_t>(XGetPixel(I, 0, 0)) & 0xFFFFFF;
    XDestroyImage(I);
    return P;
  }
  std::string Title(unsigned long Xid) const {
    char* Name = nullptr;
    if (!XFetchName(FDisplay, Xid, &Name) || !Name) return {};
    std::string S = Name;
    XFree(Name);
    return S;
  }
  ::Window Focus() const {
    ::Window W;
    int Revert;
    XGetInputFocus(FDisplay, &W, &Revert);
    return W;
  }

  // A 32-bit property's first value; -1 when the window has none.
  long Cardinal(unsigned long Xid, const char* Name) const {
    long Value = -1;
    if (unsigned char* Data = Property(Xid, Name, XA_CARDINAL, 32)) {
      // Xlib returns items of format 32 as an array of long, even where long has 64 bits.
      Value = *reinterpret_cast<long*>(Data);
      XFree(Data);
    }
    return Value;
  }
  std::string Text(unsigned long Xid, const char* Name) const {
    std::string Value;
    if (unsigned char* Data = Property(Xid, Name, XA_STRING, 8)) {
      // Xlib adds a zero byte after the data, so it can be read as a C string.
      Value = reinterpret_cast<const char*>(Data);
      XFree(Data);
    }
    return Value;
  }
  XSizeHints NormalHints(unsigned long Xid) const {
    XSizeHints Hints{};
    long Supplied = 0;
    if (!XGetWMNormalHints(FDisplay, Xid, &Hints, &Supplied)) Hints.flags = 0;
    return Hints;
  }
  // 0 when the window is transient for none.
  ::Window TransientFor(unsigned long Xid) const {
    ::Window For = 0;
    return XGetTransientForHint(FDisplay, Xid, &For) ? For : 0;
  }

private:
  // The caller releases the result with XFree. The length of 1024 counts 32-bit units, so at most
  // 4096 bytes are read. A property of another type still yields Success, with no items, hence the
  // further checks.
  unsigned char* Property(unsigned long Xid, const char* Name, Atom Type, int Format) const {
    Atom Got = None;
    int GotFormat = 0;
    unsigned long Count = 0, After = 0;
    unsigned char* Data = nullptr;
    if (XGetWindowProperty(FDisplay, Xid, XInternAtom(FDisplay, Name, False), 0, 1024, False, Type, &Got, &GotFormat,
                           &Count, &After, &Data) != Success ||
        !Data || Got != Type || GotFormat != Format || Count == 0) {
      if (Data) XFree(Data);
      return nullptr;
    }
    return Data;
  }

  Display* FDisplay;
};

} // namespace zelmar_x11_test
