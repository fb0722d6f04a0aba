/*
 * Gives the native control tests a parent window that answers and records what its children send.
 * SetUp installs one handler that sorts the messages into Notices, Draws and Measures; Control
 * makes children of that parent, and Codes and CountOf read the notices back.
 */
#include "NativeTestSupport.h"

#include <algorithm>

namespace zelmar_test {

void TNativeTest::SetUp() {
  TWindowTest::SetUp();
  Parent = TopLevel(Bounds(10, 10, 400, 300));
  Handle(Parent, [this](HWND, UINT Msg, WPARAM WParam, LPARAM LParam) -> std::optional<LRESULT> {
    switch (Msg) {
    case WM_COMMAND: {
      const TNotice N{LOWORD(WParam), HIWORD(WParam), LParamToHandle(LParam)};
      if (OnNotice) OnNotice(N);
      Notices.push_back(N);
      return 0;
    }
    case WM_DRAWITEM: Draws.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(LParam)); return 1;
    case WM_MEASUREITEM: {
      auto* M = reinterpret_cast<MEASUREITEMSTRUCT*>(LParam);
      // Copied before the answer is written, so the record keeps the structure as the control sent
      // it, not the height it got.
      Measures.push_back(*M);
      M->itemHeight = MeasureHeight;
      return 1;
    }
    default: return std::nullopt;
    }
  });
}

HWND TNativeTest::Control(const char* Class, DWORD Style, const TRect& R, const std::string& Text, UINT Id) {
  HWND Wnd =
      CreateWindowEx(0, Class, Text, WS_CHILD | WS_VISIBLE | Style, R.Left, R.Top, R.Width(), R.Height(), Parent, Id);
  EXPECT_NE(Wnd, nullptr) << Class;
  return Wnd;
}

std::vector<WORD> TNativeTest::Codes(HWND From) const {
  std::vector<WORD> Result;
  for (const TNotice& N : Notices)
    if (N.From == From) Result.push_back(N.Code);
  return Result;
}

std::size_t TNativeTest::CountOf(WORD Code) const {
  return static_cast<std::size_t>(
      std::count_if(Notices.begin(), Notices.end(), [Code](const TNotice& N) { return N.Code == Code; }));
}

} // namespace zelmar_test
