// A small program for a person to try the host by hand (not run by the
// tests): a window with an edit, a check box and a button that asks a
// question in a message box. Cut, copy and paste reach other programs.
//   build/tests/x11/x11_example          (on $DISPLAY)
#include "platform/window/WinApi.h"
#include "platform/window/native/ButtonConsts.h"
#include "platform/x11/X11Host.h"

#include <cstdio>

namespace {

using namespace platform;

constexpr UINT_PTR AskId = 10;

LRESULT MainProc(HWND Wnd, UINT Msg, WPARAM W, LPARAM L) {
  switch (Msg) {
  case WM_COMMAND:
    if (LOWORD(W) == AskId && HIWORD(W) == BN_CLICKED) {
      const int Answer = MessageBox(Wnd, "Is the edit's text what you typed?", "Example", MB_YESNO | MB_ICONQUESTION);
      SetWindowText(Wnd, Answer == IDYES ? "Example: yes" : "Example: no");
    }
    return 0;
  case WM_DESTROY: PostQuitMessage(0); return 0;
  default: return DefWindowProc(Wnd, Msg, W, L);
  }
}

} // namespace

int main() {
  if (!x11::Open()) {
    std::fputs("x11_example: no X display (is DISPLAY set?)\n", stderr);
    return 2;
  }
  WNDCLASS C;
  C.lpfnWndProc = MainProc;
  C.hbrBackground = clBtnFace;
  C.hCursor = LoadCursor(crArrow);
  C.lpszClassName = "ExampleMain";
  RegisterClass(C);
  HWND Main =
      CreateWindowEx(0, "ExampleMain", "Example", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 100, 100, 360, 170, nullptr);
  HWND Edit =
      CreateWindowEx(WS_EX_CLIENTEDGE, "EDIT", "Type here", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 16, 16, 310, 24, Main);
  CreateWindowEx(0, "BUTTON", "A check box", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 16, 54, 150, 20, Main);
  CreateWindowEx(0, "BUTTON", "&Ask", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 16, 88, 90, 26, Main, AskId);
  ShowWindow(Main, SW_SHOW);
  SetFocus(Edit);
  MSG M;
  while (GetMessage(M, nullptr, 0, 0)) {
    TranslateMessage(M);
    DispatchMessage(M);
  }
  x11::Close();
  return static_cast<int>(M.wParam);
}
