#pragma once
// The native BUTTON window: push buttons, check boxes, radio buttons,
// three-state boxes, group boxes and owner-drawn buttons, by the kind in
// the low bits of the style (BS_*).
//
// A press and its release (ButtonWindow.cpp):
//
//   event                        pushed look   then
//   button down                  on            focus and capture taken
//   drag out / back in           off / on      -
//   button up, pushed look on    off           click
//   button up, pushed look off   -             nothing
//   space down / space up        on / off      click on the up
//   focus lost or capture taken  off           nothing
//
// A click changes the check state of the automatic kinds only (the
// others keep theirs until BM_SETCHECK), then sends BN_CLICKED to the
// parent. ButtonPaint.cpp draws each kind.

#include "platform/graphics/DeviceContext.h"
#include "platform/window/native/NativeWindow.h"

namespace platform {

class TButtonWindow : public TNativeWindow {
public:
  explicit TButtonWindow(HWND Wnd) : TNativeWindow(Wnd) {}

  static void Register();
  LRESULT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;

private:
  DWORD Kind() const;
  bool IsCheckKind() const;
  bool IsRadioKind() const;
  bool LooksPushed() const;
  LRESULT DialogCode() const;

  void SetCheck(WPARAM State);
  LRESULT GetState() const;
  void SetPushed(bool Pushed);
  void MouseDown();
  void MouseMove(TPoint At);
  void MouseUp(TPoint At);
  void Click();
  void Clicked();
  void UncheckGroup();
  void Focus(bool Focused);
  void Redraw();
  LRESULT EraseBackground(HDC DC);

  // ButtonPaint.cpp.
  void Paint();
  void DrawPush(HDC DC, TRect R);
  void DrawCheck(HDC DC, const TRect& R);
  void DrawGroupBox(HDC DC, const TRect& R);
  void DrawOwner(HDC DC, const TRect& R);
  // The text or the image inside R, by the alignment bits; returns the
  // rectangle it took (for the focus mark).
  TRect DrawContent(HDC DC, const TRect& R, unsigned DefaultAlign);

  LRESULT FCheck = 0;
  bool FPushed = false;
  bool FFocused = false;
  bool FTracking = false;
  bool FSpaceDown = false;
  HBITMAP FImage = nullptr;
  WPARAM FImageType = 0;
  // The text colour of the paint in progress.
  TColor FFore = clBtnText;
};

} // namespace platform
