/*
 * Splits hint texts at their first bar and shows a hint in a pop-up sized to fit it. CalcHintRect
 * measures the text, ActivateHint takes a rectangle already moved to its place on the screen and
 * stores the text as the caption, and Paint draws that caption. Measuring and painting must use
 * the same font, format flags and air, or the lines would break differently.
 */
#include "platform/controls/HintWindow.h"

#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/window/Painting.h"
#include "platform/window/Styles.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/WindowCanvas.h"
#include "platform/window/WindowPos.h"

namespace platform {

namespace {

constexpr unsigned HintTextFormat = DT_LEFT | DT_NOPREFIX | DT_WORDBREAK;
// Air between the border and the text: on the left and right, and above
// and below, so descenders stay clear of the border.
constexpr int HintAirX = 2;
constexpr int HintAirY = 1;

} // namespace

std::string GetShortHint(const std::string& Hint) {
  const auto Bar = Hint.find('|');
  return Bar == std::string::npos ? Hint : Hint.substr(0, Bar);
}

// "Save|Writes the file" gives "Writes the file", and "Save|" gives an empty text rather than
// "Save".
std::string GetLongHint(const std::string& Hint) {
  const auto Bar = Hint.find('|');
  return Bar == std::string::npos ? Hint : Hint.substr(Bar + 1);
}

const TClassInfo& THintWindow::ClassInfo() { return ClassInfoOf<THintWindow, TCustomControl>("THintWindow"); }

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner) {
  SetInitialVisible(false);
  SetColor(clInfoBk);
  GetFont()->SetColor(clInfoText);
}

void THintWindow::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  // Assigned rather than added to, so the styles chosen by the base class are dropped.
  Params.Style = WS_POPUP | WS_BORDER;
  Params.ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  Params.WindowClass.style |= CS_SAVEBITS;
  Params.WndParent = nullptr;
}

TRect THintWindow::CalcHintRect(int MaxWidth, const std::string& Hint) {
  TRect R = Rect(0, 0, MaxWidth, 0);
  TCanvas Measure;
  TWindowDCGuard DC(Measure, nullptr);
  Measure.SetFont(GetFont());
  // DT_CALCRECT draws nothing: it fits R to the wrapped text.
  DrawText(Measure.GetHandle(), Hint, R, HintTextFormat | DT_CALCRECT);
  // Room for the border and a little air around the text.
  R.Right += 2 * GetSystemMetrics(SM_CXBORDER) + 2 * HintAirX;
  // With one-pixel borders, a text of 100 by 13 gives a window of 106 by 17.
  R.Bottom += 2 * GetSystemMetrics(SM_CYBORDER) + 2 * HintAirY;
  return R;
}

void THintWindow::ActivateHint(const TRect& R, const std::string& Hint) {
  SetCaption(Hint);
  HWND Wnd = Handle();
  SetWindowPos(Wnd, HWND_TOPMOST, R.Left, R.Top, R.Width(), R.Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
  // A new text at the same place and size would not cause a repaint by itself.
  Invalidate();
}

void THintWindow::ReleaseHandle() {
  // The window is only hidden; its handle stays for the next ActivateHint.
  if (HandleAllocated()) ShowWindow(Handle(), SW_HIDE);
}

bool THintWindow::IsShowing() const {
  return HandleAllocated() && IsWindowVisible(const_cast<THintWindow*>(this)->Handle());
}

void THintWindow::Paint() {
  TCanvas* C = GetCanvas();
  TRect R = GetClientRect();
  C->FillRect(R);
  R.Left += HintAirX;
  R.Top += HintAirY;
  SetBkMode(C->GetHandle(), TRANSPARENT);
  DrawText(C->GetHandle(), GetCaption(), R, HintTextFormat);
}

} // namespace platform
