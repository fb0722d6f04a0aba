/*
 * Makes and runs small child windows that hand their painting, cursor and mouse to a TMarkClient.
 * CreateMark registers the window class on first use and ties client and id to the window as
 * properties; MarkProc looks them up at each message and calls the client. The client is held as a
 * bare pointer, so a mark has to be destroyed before its client goes.
 */
#include "apps/designer/design/DesignMarks.h"

#include "platform/window/Dispatch.h"
#include "platform/window/KeyState.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowData.h"
#include "platform/window/WindowPos.h"

#include <cstdint>

namespace designer {

using namespace platform;

namespace {

const char* const MarkClassName = "ZelmarDesignMark";
const char* const ClientProp = "ZelmarMarkClient";
const char* const IdProp = "ZelmarMarkId";
const char* const TransparentProp = "ZelmarMarkTransparent";

TMarkClient* ClientOf(HWND Wnd) { return static_cast<TMarkClient*>(GetProp(Wnd, ClientProp)); }
int IdOf(HWND Wnd) { return static_cast<int>(reinterpret_cast<std::intptr_t>(GetProp(Wnd, IdProp))); }

LRESULT MarkProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  TMarkClient* Client = ClientOf(Wnd);
  // Messages sent while CreateWindowEx runs come before the client is set, those of DestroyWindow
  // after it is removed; both end here.
  if (!Client) return DefWindowProc(Wnd, Msg, WParam, LParam);
  switch (Msg) {
  case WM_NCHITTEST:
    if (GetProp(Wnd, TransparentProp)) return HTTRANSPARENT;
    return HTCLIENT;
  // Claims the background as erased; PaintMark has to fill the whole rectangle.
  case WM_ERASEBKGND: return 1;
  case WM_PAINT: {
    PAINTSTRUCT PS;
    HDC DC = BeginPaint(Wnd, PS);
    if (DC) {
      TRect R;
      GetClientRect(Wnd, R);
      Client->PaintMark(IdOf(Wnd), DC, R);
    }
    EndPaint(Wnd, PS);
    return 0;
  }
  case WM_SETCURSOR:
    if (const TCursor Shape = Client->MarkCursor(IdOf(Wnd)); Shape != crDefault) {
      SetCursor(LoadCursor(Shape));
      return 1;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
  default:
    // The wheel stays with DefWindowProc: its point is already in screen coordinates, and
    // ClientToScreen would shift it.
    if (Msg >= WM_MOUSEFIRST && Msg <= WM_MOUSELAST && Msg != WM_MOUSEWHEEL) {
      TPoint P = LParamToPoint(LParam);
      ClientToScreen(Wnd, P);
      Client->MarkMouse(IdOf(Wnd), Msg, WParam, P);
      return 0;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
  }
}

void EnsureClass() {
  WNDCLASS Existing;
  if (GetClassInfo(MarkClassName, Existing)) return;
  WNDCLASS Class;
  Class.lpfnWndProc = &MarkProc;
  Class.hCursor = LoadCursor(crArrow);
  Class.lpszClassName = MarkClassName;
  RegisterClass(Class);
}

} // namespace

HWND CreateMark(HWND Parent, const TRect& R, TMarkClient& Client, int Id, bool Transparent) {
  EnsureClass();
  HWND Wnd =
      CreateWindowEx(0, MarkClassName, "", WS_CHILD | WS_CLIPSIBLINGS, R.Left, R.Top, R.Width(), R.Height(), Parent);
  if (!Wnd) return nullptr;
  SetProp(Wnd, ClientProp, &Client);
  SetProp(Wnd, IdProp, reinterpret_cast<void*>(static_cast<std::intptr_t>(Id)));
  if (Transparent) SetProp(Wnd, TransparentProp, reinterpret_cast<void*>(1));
  // Shown only now, so that the first paint finds client and id in place.
  SetWindowPos(Wnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  return Wnd;
}

void DestroyMark(HWND& Wnd) {
  // A stale handle can name a newer window of another class, so the class is checked too.
  if (Wnd && IsWindow(Wnd) && IsMark(Wnd)) {
    RemoveProp(Wnd, ClientProp);
    DestroyWindow(Wnd);
  }
  Wnd = nullptr;
}

bool IsMark(HWND Wnd) { return Wnd && IsWindow(Wnd) && GetClassName(Wnd) == MarkClassName; }

} // namespace designer
