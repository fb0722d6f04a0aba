#pragma once
// A fixture for driving plain windows: a fresh window system on the
// virtual clock for every test, two window classes (with and without
// double clicks) whose procedure hands chosen messages to per-window
// handlers in the test, and short ways to click and type.

#include "platform/window/WinApi.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace zelmar_test {

using namespace platform;

// Answers a message, or nullopt to leave it to DefWindowProc.
using THandler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

inline const char* const PlainClass = "TestWindow";
inline const char* const DblClkClass = "TestDblClkWindow";

class TWindowTest : public ::testing::Test {
public:
  static void Handle(HWND Wnd, THandler Handler);
  // For windows without a handler of their own (also while they are
  // being created, before Handle can name them).
  static void HandleOthers(THandler Handler);

protected:
  void SetUp() override;
  void TearDown() override;

  HWND Create(DWORD Style, const TRect& R, HWND Parent = nullptr, DWORD ExStyle = 0, const std::string& Text = "",
              const char* Class = PlainClass);
  // A visible child with no frame.
  HWND Child(HWND Parent, const TRect& R, DWORD Extra = 0, const char* Class = PlainClass);
  // A visible top-level window with no frame.
  HWND TopLevel(const TRect& R, DWORD ExStyle = 0);

  void Click(int X, int Y, UINT Button = VK_LBUTTON);
  void Key(UINT VirtualKey);
  void Pump() { PumpMessages(); }
};

} // namespace zelmar_test
