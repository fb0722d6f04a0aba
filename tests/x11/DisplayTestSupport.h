/*
 * Tests make windows of the classes registered in SetUp and then compare two views of them: what
 * the observer reads back from the X server, and what RecordingProc has put into Messages. Log
 * joins that free function to the running fixture and is set only from SetUp to TearDown. The
 * waits pump the message loop, so input sent by an outside tool is dispatched while the condition
 * is polled.
 */
#pragma once
// The display tests' fixture: its own Xvfb and host (XvfbSupport.h), an
// observer on the same display, two window classes that record the input
// they get, and outside tools run against the display.
#include "XvfbSupport.h"
// After GoogleTest, whose names X11's macros would clash with.
#include "XObserver.h"

#include "platform/window/MessageSpy.h"
#include "platform/x11/X11Host.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelmar_x11_test {

using namespace platform;

// In the 0xRRGGBB form that TObserver::Pixel returns, for comparing with the screen; the window
// classes take clRed and clBlue instead.
constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Blue = 0x0000FF;

inline std::vector<TSpyEntry>* Log = nullptr;

inline LRESULT RecordingProc(HWND Wnd, UINT Msg, WPARAM W, LPARAM L) {
  if (Log &&
      (Msg == WM_MOUSEWHEEL || Msg == WM_LBUTTONDOWN || Msg == WM_RBUTTONDOWN || Msg == WM_MBUTTONDOWN ||
       Msg == WM_KEYDOWN || Msg == WM_CHAR || Msg == WM_CLOSE || Msg == WM_MOUSELEAVE || Msg == WM_NCLBUTTONDOWN))
    Log->push_back({Wnd, Msg, W, L, false});
  return DefWindowProc(Wnd, Msg, W, L);
}

class TDisplayTest : public TX11Test {
protected:
  void SetUp() override {
    TX11Test::SetUp();
    if (IsSkipped()) return;
    Watch = std::make_unique<TObserver>(Server.Name());
    ASSERT_NE(Watch->D(), nullptr);
    Log = &Messages;
    for (auto [Name, Color] : {std::pair{"X11Red", clRed}, std::pair{"X11Blue", clBlue}}) {
      WNDCLASS C;
      C.lpfnWndProc = RecordingProc;
      C.hbrBackground = Color;
      C.hCursor = LoadCursor(crArrow);
      C.lpszClassName = Name;
      RegisterClass(C);
    }
  }
  void TearDown() override {
    // Cleared before the base resets the windows, so nothing they are sent from here on is
    // recorded. The observer goes before the base stops the server, because Xlib ends the process
    // when a connection's server is gone.
    Log = nullptr;
    Watch.reset();
    TX11Test::TearDown();
  }

  HWND Make(const char* Class, const TRect& R, DWORD Style = WS_POPUP | WS_VISIBLE, DWORD ExStyle = 0,
            const std::string& Title = "") {
    return CreateWindowEx(ExStyle, Class, Title, Style, R.Left, R.Top, R.Width(), R.Height(), nullptr);
  }
  bool OnScreen(HWND W) {
    return PumpUntil([&] { return Watch->Info(x11::XWindowOf(W)).Viewable; });
  }
  bool PixelBecomes(int X, int Y, std::uint32_t Color) {
    return PumpUntil([&] { return Watch->Pixel(X, Y) == Color; });
  }
  // False when the program is not on the PATH, which sets Missing, and also when it fails or times
  // out, which leaves Missing as it was. Output is written only on success.
  bool Tool(const std::vector<std::string>& Argv, const std::string& Input = {}, std::string* Output = nullptr) {
    if (!HaveProgram(Argv[0])) {
      Missing = Argv[0];
      return false;
    }
    std::optional<std::string> Out = RunTool(Argv, Server.Name(), Input);
    if (Output && Out) *Output = *Out;
    return Out.has_value();
  }
  bool Xdotool(const std::vector<std::string>& Args) {
    std::vector<std::string> Argv = {"xdotool"};
    Argv.insert(Argv.end(), Args.begin(), Args.end());
    return Tool(Argv);
  }

  std::unique_ptr<TObserver> Watch;
  std::vector<TSpyEntry> Messages;
  std::string Missing;
};

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave only the helper.
#define REQUIRE_TOOL(Name)                                                                                             \
  if (!HaveProgram(Name)) GTEST_SKIP() << Name << " is not installed; this display test is skipped"

} // namespace zelmar_x11_test
