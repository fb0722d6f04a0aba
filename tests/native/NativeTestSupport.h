#pragma once
// A fixture for the native controls: a top-level parent that records the
// notifications (WM_COMMAND), owner-draw requests (WM_DRAWITEM) and
// measure requests (WM_MEASUREITEM, answered with MeasureHeight) its
// children send, and short ways to make a control and to send it messages.

#include "../window/WindowTestSupport.h"

#include "platform/window/native/ButtonConsts.h"
#include "platform/window/native/EditConsts.h"
#include "platform/window/native/ListBoxConsts.h"
#include "platform/window/native/OwnerDraw.h"

#include <string>
#include <vector>

namespace zelmar_test {

struct TNotice {
  UINT Id = 0;
  WORD Code = 0;
  HWND From = nullptr;
  friend bool operator==(const TNotice&, const TNotice&) = default;
};

class TNativeTest : public TWindowTest {
protected:
  void SetUp() override;

  HWND Control(const char* Class, DWORD Style, const TRect& R, const std::string& Text = "", UINT Id = 1);
  LRESULT Send(HWND Wnd, UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0) {
    return SendMessage(Wnd, Msg, WParam, LParam);
  }
  LRESULT SendText(HWND Wnd, UINT Msg, WPARAM WParam, const char* Text) {
    return SendMessage(Wnd, Msg, WParam, reinterpret_cast<LPARAM>(Text));
  }
  // The codes of the notices from one control, in order.
  std::vector<WORD> Codes(HWND From) const;
  std::size_t CountOf(WORD Code) const;

  HWND Parent = nullptr;
  std::vector<TNotice> Notices;
  std::vector<DRAWITEMSTRUCT> Draws;
  std::vector<MEASUREITEMSTRUCT> Measures;
  UINT MeasureHeight = 20;
  // Called at each WM_COMMAND, before it is recorded (to read state then).
  std::function<void(const TNotice&)> OnNotice;
};

} // namespace zelmar_test
