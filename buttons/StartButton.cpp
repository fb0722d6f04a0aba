#include "buttons/StartButton.h"

#include "platform/core/ClassRegistry.h"
#include "platform/design/Palette.h"
#include "platform/window/native/ButtonConsts.h"

namespace StartButton {

using namespace platform;

const TClassInfo& TStartButton::ClassInfo() { return ClassInfoOf<TStartButton, UniButton::TUniButton>("TStartButton"); }

void TStartButton::WndProc(TMessage& Message) {
  // The native window sees every message first; its click may raise an
  // OnClick that frees the button.
  auto Alive = AliveToken();
  TUniButton::WndProc(Message);
  if (Alive.expired()) return;
  switch (Message.Msg) {
  case BM_GETCHECK: Message.Result = FCaptionState; break;
  case BM_SETCHECK: CheckStateSent(Message); break;
  case BM_CLICK: Toggle(); break;
  default: break;
  }
}

void TStartButton::CheckStateSent(TMessage& Message) {
  // A byte past the three states reads as checked, as the native button
  // takes it: the state stays one that Toggle and the form file know.
  const auto Raw = LOBYTE(Message.WParam);
  const auto State = Raw > cbGrayed ? cbChecked : static_cast<TCheckBoxState>(Raw);
  if (State == FCaptionState) return;
  FCaptionState = State;
  // While a form file is read, the stored captions are already where they
  // were when the button was saved, whichever order the properties come
  // in; swapping them here would scramble them.
  if (ComponentState().Contains(csReading)) return;
  std::string Shown = GetCaption();
  SetCaption(FCaption2);
  FCaption2 = std::move(Shown);
}

std::vector<const TClassInfo*> PaletteClasses() { return {&TStartButton::ClassInfo()}; }

void Register() {
  RegisterClasses(PaletteClasses());
  RegisterComponents(PalettePage, PaletteClasses());
}

} // namespace StartButton
