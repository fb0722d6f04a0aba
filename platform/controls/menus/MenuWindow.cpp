/*
 * Shows one list of menu items in a borderless pop-up window: ShowAt sizes and places it, Refit
 * only sizes it again, and Paint draws from the same item list and highlight. SetHighlight and
 * Refit work without a window too; what they would repaint or resize is then left to ShowAt.
 */
#include "platform/controls/menus/MenuWindow.h"

#include "platform/controls/menus/MenuPaint.h"
#include "platform/window/Styles.h"
#include "platform/window/WindowPos.h"

namespace platform {

const TClassInfo& TMenuWindow::ClassInfo() { return ClassInfoOf<TMenuWindow, TCustomControl>("TMenuWindow"); }

TMenuWindow::TMenuWindow(TMenuItem* Items) : TCustomControl(nullptr), FItems(Items) {
  SetInitialVisible(false);
  SetColor(clMenu);
}

void TMenuWindow::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.Style = WS_POPUP;
  // WS_EX_NOACTIVATE keeps a click from activating the window, and WS_EX_TOOLWINDOW keeps it off
  // the taskbar.
  Params.ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  Params.WindowClass.style |= CS_SAVEBITS;
  Params.WndParent = nullptr;
}

void TMenuWindow::SetHighlight(int Index) {
  if (FHighlight == Index) return;
  FHighlight = Index;
  if (HandleAllocated()) Invalidate();
}

void TMenuWindow::ShowAt(TPoint Screen) {
  const TSize Size = DropDownSize(*FItems);
  // SWP_NOACTIVATE is needed besides the window style, as showing the window must not activate it.
  SetWindowPos(Handle(), HWND_TOPMOST, Screen.X, Screen.Y, Size.cx, Size.cy, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  Invalidate();
}

void TMenuWindow::Refit() {
  if (!HandleAllocated()) return;
  const TSize Size = DropDownSize(*FItems);
  SetWindowPos(Handle(), nullptr, 0, 0, Size.cx, Size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Invalidate();
}

void TMenuWindow::Paint() { PaintDropDown(GetCanvas()->GetHandle(), GetClientRect(), *FItems, FHighlight); }

} // namespace platform
