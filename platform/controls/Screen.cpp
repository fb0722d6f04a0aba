/*
 * Keeps the list of forms and answers questions about the active one by matching the system's
 * active window against their handles. The list holds plain pointers and owns none of them, so a
 * form must call RemoveForm before it dies.
 */
#include "platform/controls/Screen.h"

#include "platform/controls/Form.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/KeyState.h"
#include "platform/window/Messages.h"
#include "platform/window/Screen.h"
#include "platform/window/Window.h"
#include "platform/window/WindowPos.h"

#include <algorithm>

namespace platform {

TScreen* Screen = new TScreen(nullptr);

const TClassInfo& TScreen::ClassInfo() { return ClassInfoOf<TScreen, TComponent>("TScreen"); }

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {}

int TScreen::Width() const { return GetScreenSize().cx; }
int TScreen::Height() const { return GetScreenSize().cy; }

TCustomForm* TScreen::GetActiveForm() const {
  HWND Active = GetActiveWindow();
  // Forms that have no window yet are passed over before their handle is asked for.
  for (TCustomForm* F : FForms)
    if (F->HandleAllocated() && F->Handle() == Active) return F;
  return nullptr;
}

TWinControl* TScreen::GetActiveControl() const {
  TCustomForm* Form = GetActiveForm();
  return Form ? Form->GetActiveControl() : nullptr;
}

void TScreen::SetCursor(TCursor Value) {
  if (FCursor == Value) return;
  FCursor = Value;
  // The new shape shows at once, not at the next mouse move.
  TPoint P;
  GetCursorPos(P);
  // With crDefault the window under the pointer is asked to choose, by the message it would get on
  // a mouse move.
  if (Value != crDefault)
    platform::SetCursor(LoadCursor(Value));
  else if (HWND Wnd = WindowFromPoint(P))
    SendMessage(Wnd, WM_SETCURSOR, HandleToWParam(Wnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

TCustomForm* TScreen::Forms(int Index) const {
  // With three forms, 0 to 2 are valid; -1 and 3 throw.
  if (Index < 0 || Index >= FormCount()) throw EListError(Format("List index out of bounds (%d)", {Index}));
  return FForms[static_cast<std::size_t>(Index)];
}

void TScreen::AddForm(TCustomForm* Form) { FForms.push_back(Form); }

void TScreen::RemoveForm(TCustomForm* Form) {
  // A form that is not in the list leaves it unchanged.
  FForms.erase(std::remove(FForms.begin(), FForms.end(), Form), FForms.end());
}

} // namespace platform
