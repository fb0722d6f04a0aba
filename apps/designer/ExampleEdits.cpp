/*
 * Gives the example form's edits their behaviour. Attach looks them up by name, and the event
 * calls then read or change them and pass a sentence on the outcome to FReport. Until Attach has
 * found its edit, a call that needs one returns without doing anything; Toggled works from its
 * sender alone.
 */
#include "apps/designer/ExampleEdits.h"

#include "platform/window/Beep.h"
#include "platform/window/MessageBox.h"

#include <charconv>

namespace designer {

using namespace platform;
using namespace UniEdit;

namespace {

TUniEdit* EditNamed(TComponent& Root, const char* Name) { return dynamic_cast<TUniEdit*>(Root.FindComponent(Name)); }

} // namespace

void DropLastLineBreaks(TComponent& Root) {
  for (int I = 0; I < Root.ComponentCount(); ++I) {
    auto* E = dynamic_cast<TUniEdit*>(Root.Components(I));
    if (!E) continue;
    const std::string Text = E->GetText();
    // The size test keeps the subtraction from wrapping on a short text. Only one break goes:
    // "a\r\n\r\n" becomes "a\r\n".
    if (Text.size() >= 2 && Text.compare(Text.size() - 2, 2, "\r\n") == 0) E->SetText(Text.substr(0, Text.size() - 2));
  }
}

void TExampleEdits::Attach(TComponent& Root) {
  FPick = EditNamed(Root, "PickEdit");
  FNumber = EditNamed(Root, "NumberEdit");
  FCheck = EditNamed(Root, "CheckEdit");
  FRadio = EditNamed(Root, "RadioEdit");
  FPush = EditNamed(Root, "PushEdit");
  FLines = EditNamed(Root, "LinesEdit");
  if (!FPick) return;
  TStrings* Items = FPick->PickList()->GetItems();
  // Cleared first, so attaching again does not list the colours twice.
  Items->Clear();
  for (const char* S : {"Red", "Green", "Blue", "Yellow", "Purple", "Orange"}) Items->Add(S);
}

void TExampleEdits::PickClosed(bool Accept) {
  if (!FPick) return;
  UniList::TPopupListBox* List = FPick->PickList();
  if (Accept && List->GetItemIndex() >= 0)
    FReport("Colour " + List->GetItems()->Strings(List->GetItemIndex()) + " picked.");
}

void TExampleEdits::Step(bool Down) {
  if (!FNumber) return;
  const std::string Text = FNumber->GetText();
  int Value = NumberReset;
  // The conversion stops at the first character that does not fit, so "7x" yields 7 with End short
  // of the text's end. That, an empty text and "12" all count as 5, and a step up then gives 6.
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  // Typed text that is no number in range steps from the reset value.
  if (Error != std::errc() || End != Text.data() + Text.size() || Value < NumberLow || Value > NumberHigh)
    Value = NumberReset;
  const int Next = Value + (Down ? -1 : 1);
  if (Next < NumberLow || Next > NumberHigh) {
    // At an end: say so and stay, rather than wrap round unseen.
    MessageBeep(MB_OK);
    FReport("Number already at " + std::to_string(Value) + ".");
    return;
  }
  FNumber->SetText(std::to_string(Next));
  FReport("Number stepped to " + std::to_string(Next) + ".");
}

void TExampleEdits::Reset() {
  if (!FNumber) return;
  FNumber->SetText(std::to_string(NumberReset));
  FReport("Number reset to " + std::to_string(NumberReset) + ".");
}

void TExampleEdits::Toggled(TObject* Sender) {
  auto* E = dynamic_cast<TUniEdit*>(Sender);
  if (!E) return;
  // A push button is reported with a running count, the other styles with their checked state.
  if (E->GetEditStyle() == usPushButton) {
    FReport(E->GetText() + " pressed (" + std::to_string(++FPushes) + ").");
    return;
  }
  FReport(E->GetText() + (E->GetChecked() ? " checked." : " unchecked."));
}

} // namespace designer
