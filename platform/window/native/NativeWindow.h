#pragma once
// What the native controls share: the object that keeps a control's state
// lives in the first extra bytes of its window, from WM_NCCREATE (or the
// first message the procedure sees, for a window of a derived class that
// passes on messages only once it knows its window) until the last call
// into it after WM_NCDESTROY has returned (a handler may destroy the window
// whose message it handles), plus the font, notification and drawing
// helpers every native control uses.

#include "platform/graphics/DeviceContext.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/window/Cursors.h"
#include "platform/window/WinTypes.h"
#include "platform/window/detail/WindowRecord.h"

#include <string>

namespace platform {

class TNativeWindow {
public:
  explicit TNativeWindow(HWND Wnd);
  virtual ~TNativeWindow() = default;
  TNativeWindow(const TNativeWindow&) = delete;
  TNativeWindow& operator=(const TNativeWindow&) = delete;

  HWND Handle() const { return FWnd; }
  // The whole message; the default for what a control does not take.
  virtual LRESULT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) = 0;
  // For an object made after its window's creation (a class whose own
  // procedure passes on only later messages): takes up what WM_NCCREATE
  // and WM_CREATE would have told it.
  virtual void Attached() {}

  // Runs a message through the object of Wnd; Make builds it at WM_NCCREATE.
  static LRESULT Route(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, TNativeWindow* (*Make)(HWND));
  // Registers a system class whose windows carry one such object.
  static void RegisterNativeClass(const std::string& Name, WNDPROC Proc, UINT ClassStyle, TColor Background,
                                  TCursor Cursor = crArrow);

protected:
  // A destroyed window has no styles, as GetWindowLong says. Read on
  // every item message, so inline.
  DWORD Style() const { return FRecord->Alive ? FRecord->Style : 0; }
  UINT ControlId() const;
  // The window that is told of notifications, asked for colours and asked
  // to draw owner-drawn items: the parent, or, once the window has been
  // moved onto the desktop (a drop-down list), the window it was made in.
  // Nullptr for a window made on the desktop, which has nobody to tell.
  HWND NotifyWindow() const;
  // WM_COMMAND with the code to the notify window.
  void Notify(WORD Code) const;
  // The font of WM_SETFONT (wParam: a TLogFont the sender keeps alive for
  // as long as the window uses it), or the system font.
  TLogFont Font() const;
  // The height of a line of text in the window's font.
  int LineHeight() const;
  // The colours to draw with: asks the parent with Msg (WM_CTLCOLOREDIT,
  // WM_CTLCOLORLISTBOX, WM_CTLCOLORBTN, wParam the context, lParam this
  // window), whose answer is a TLogBrush it keeps alive (0: the defaults
  // stay) and which may set the context's text colour.
  void ControlColors(HDC DC, UINT Msg, TColor& Back, TColor& Fore) const;
  // WM_ERASEBKGND: the client area filled with the background colour the
  // parent answers to Msg (Back when it does not); 0 without a context.
  LRESULT EraseWithControlColors(HDC DC, UINT Msg, TColor Back, TColor Fore) const;

  // The tail of a window procedure: the message offered to each group of
  // the object's messages in turn (a group clears Handled for a message it
  // does not take), then to the default procedure.
  template <class TSelf, class... TGroups>
  LRESULT OfferToGroups(TSelf& Self, UINT Msg, WPARAM WParam, LPARAM LParam, TGroups... Groups) {
    LRESULT Result = 0;
    bool Handled = false;
    ((Handled = true, Result = (Self.*Groups)(Msg, WParam, LParam, Handled), Handled) || ...);
    return Handled ? Result : Default(Msg, WParam, LParam);
  }
  LRESULT Default(UINT Msg, WPARAM WParam, LPARAM LParam) const;

private:
  HWND FWnd;
  // The window's record, read without looking the handle up: this object
  // goes at the end of the last call into it after WM_NCDESTROY, before
  // its window leaves the handle table, or, if the window is destroyed
  // within a call, while Route still holds the record.
  detail::TWindowRecord* FRecord;
  HWND FCreationParent;
  int FDepth = 0;
  bool FDead = false;
};

// Registers LISTBOX, BUTTON, EDIT and COMBOBOX (again after nothing: repeated calls
// are harmless). The library does it when it loads.
void RegisterNativeClasses();

} // namespace platform
