/*
 * Gives each test a fresh window system and routes window messages to the test's own handlers. One
 * procedure serves both classes: it looks the window up in a map, falls back to the shared
 * creation handler and hands what stays unanswered to DefWindowProc. Handle and HandleOthers fill
 * those two places; SetUp and TearDown empty them. Click and Key pump after their input, so it has
 * been handled when they return.
 */
#include "WindowTestSupport.h"

#include <map>

namespace zelmar_test {
namespace {

std::map<HWND, THandler>& Handlers() {
  static std::map<HWND, THandler> Map;
  return Map;
}

THandler& CreationHandler() {
  static THandler Handler;
  return Handler;
}

LRESULT TestWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
  auto It = Handlers().find(Wnd);
  // A copy, because a handler may replace its own map entry through Handle while it is still
  // running.
  THandler Handler = It != Handlers().end() ? It->second : CreationHandler();
  if (Handler)
    if (std::optional<LRESULT> Result = Handler(Wnd, Msg, WParam, LParam)) return *Result;
  if (Msg == WM_NCDESTROY) Handlers().erase(Wnd);
  return DefWindowProc(Wnd, Msg, WParam, LParam);
}

void RegisterTestClass(const char* Name, UINT Style) {
  WNDCLASS C;
  C.style = Style;
  C.lpfnWndProc = &TestWndProc;
  C.hbrBackground = clWhite;
  C.hCursor = LoadCursor(crArrow);
  C.lpszClassName = Name;
  ASSERT_NE(RegisterClass(C), 0);
}

} // namespace

void TWindowTest::SetUp() {
  ResetWindowSystem();
  Handlers().clear();
  CreationHandler() = nullptr;
  SetVirtualClock(true, 1000);
  // Registered after the reset, so both classes belong to the new window system.
  RegisterTestClass(PlainClass, 0);
  RegisterTestClass(DblClkClass, CS_DBLCLKS);
}

void TWindowTest::TearDown() {
  // The handlers refer to the test's locals, which are gone by now; the
  // windows' last messages go to DefWindowProc.
  Handlers().clear();
  CreationHandler() = nullptr;
  ResetWindowSystem();
}

HWND TWindowTest::Create(DWORD Style, const TRect& R, HWND Parent, DWORD ExStyle, const std::string& Text,
                         const char* Class) {
  HWND Wnd = CreateWindowEx(ExStyle, Class, Text, Style, R.Left, R.Top, R.Width(), R.Height(), Parent);
  EXPECT_NE(Wnd, nullptr);
  return Wnd;
}

HWND TWindowTest::Child(HWND Parent, const TRect& R, DWORD Extra, const char* Class) {
  return Create(WS_CHILD | WS_VISIBLE | Extra, R, Parent, 0, "", Class);
}

HWND TWindowTest::TopLevel(const TRect& R, DWORD ExStyle) { return Create(WS_POPUP | WS_VISIBLE, R, nullptr, ExStyle); }

void TWindowTest::Handle(HWND Wnd, THandler Handler) { Handlers()[Wnd] = std::move(Handler); }

void TWindowTest::HandleOthers(THandler Handler) { CreationHandler() = std::move(Handler); }

void TWindowTest::Click(int X, int Y, UINT Button) {
  InputMouseButton(Button, true, X, Y);
  InputMouseButton(Button, false, X, Y);
  PumpMessages();
}

void TWindowTest::Key(UINT VirtualKey) {
  InputKey(VirtualKey, true);
  InputKey(VirtualKey, false);
  PumpMessages();
}

} // namespace zelmar_test
