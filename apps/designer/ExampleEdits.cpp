/*
 * Builds a column of captioned edits and turns their events into one-line reports, sent through
 * the callback given to the constructor. Step handles the number's up and down buttons, and
 * Toggled serves the three button-style edits. The handlers capture this object, so it must clear
 * them while the edits still exist. The count of presses is kept here, while the number and the
 * check marks live in the edits themselves.
 */
#include "apps/designer/ExampleEdits.h"

#include "platform/window/Beep.h"
#include "platform/window/MessageBox.h"
#include "platform/window/VirtualKeys.h"

#include <charconv>

namespace designer {

using namespace platform;
using namespace UniEdit;

TExampleEdits::TExampleEdits(TComponent* Owner, TWinControl* Parent, int X, int Top, int W, TReport Report)
    : FOwner(Owner), FParent(Parent), FX(X), FW(W), FReport(std::move(Report)) {
  Caption("PickLabel", "Edit with a pick list:", Top);
  FPick = Make("PickEdit", usEdit, {uoDropDown}, Bounds(X, Top + 18, W, 22), "Green");
  for (const char* S : {"Red", "Green", "Blue", "Yellow", "Purple", "Orange"}) FPick->PickList()->GetItems()->Add(S);
  FPick->SetOnCloseUp(TCloseUpEvent([this](TObject*, bool Accept) {
    // Called before the text takes the chosen item.
    UniList::TPopupListBox* List = FPick->PickList();
    // A list closed without accepting reports nothing, and the index test keeps a negative index
    // out of Strings.
    if (Accept && List->GetItemIndex() >= 0)
      FReport("Colour " + List->GetItems()->Strings(List->GetItemIndex()) + " picked.");
  }));

  Caption("NumberLabel", "Number 0 to 10 (... resets):", Top + 48);
  FNumber = Make("NumberEdit", usEdit, {uoElipsis, uoUpDown}, Bounds(X, Top + 66, W, 22), std::to_string(NumberReset));
  FNumber->SetOnUpDown(TUpDownEvent([this](TObject*, bool Down) { Step(Down); }));
  FNumber->SetOnEdit([this](TObject*) {
    FNumber->SetText(std::to_string(NumberReset));
    FReport("Number reset to " + std::to_string(NumberReset) + ".");
  });

  Caption("StylesLabel", "Edits in the button styles:", Top + 96);
  FCheck = Make("CheckEdit", usCheckBox, {uoAutoCheck}, Bounds(X, Top + 114, W, 22), "Check-box edit");
  FRadio =
      Make("RadioEdit", usRadioButton, {uoAutoCheck, uoRightButton}, Bounds(X, Top + 140, W, 22), "Radio-button edit");
  FPush = Make("PushEdit", usPushButton, {uoAutoCheck}, Bounds(X, Top + 166, W, 24), "Push-button edit");
  // The edit toggles itself on the release of the mouse or of Space, before
  // these events; they report what it became.
  for (TUniEdit* E : {FCheck, FRadio, FPush}) {
    // Releases of the other mouse buttons are not reported.
    E->SetOnMouseUp(TMouseEvent([this](TObject* Sender, TMouseButton Button, TShiftState, int, int) {
      if (Button == mbLeft) Toggled(Sender);
    }));
    E->SetOnKeyUp(TKeyEvent([this](TObject* Sender, WORD& Key, TShiftState) {
      if (Key == VK_SPACE) Toggled(Sender);
    }));
  }

  Caption("LinesLabel", "Multi-line edit:", Top + 200);
  FLines = Make("LinesEdit", usEdit, {uoMultiline}, Bounds(X, Top + 218, W, 64),
                "A TUniEdit of\r\nseveral lines:\r\nEnter starts one.");
  FLines->SetScrollBars(ssVertical);
}

TExampleEdits::~TExampleEdits() {
  // The edits must still be alive here, so this object has to be destroyed before their owner
  // frees them.
  FPick->SetOnCloseUp({});
  FNumber->SetOnUpDown({});
  FNumber->SetOnEdit({});
  for (TUniEdit* E : {FCheck, FRadio, FPush}) {
    E->SetOnMouseUp({});
    E->SetOnKeyUp({});
  }
}

void TExampleEdits::Caption(const std::string& Name, const std::string& Text, int Y) {
  auto* L = new TLabel(FOwner);
  L->SetName(Name);
  L->SetCaption(Text);
  L->SetBounds(FX, Y, FW, 16);
  L->SetParent(FParent);
}

TUniEdit* TExampleEdits::Make(const std::string& Name, TUniEditStyle Style, TUniEditOptions Options, const TRect& R,
                              const std::string& Text) {
  auto* E = new TUniEdit(FOwner);
  E->SetName(Name);
  E->SetBoundsRect(R);
  E->SetParent(FParent);
  E->SetEditOptions(Options);
  E->SetEditStyle(Style);
  E->SetText(Text);
  return E;
}

void TExampleEdits::Step(bool Down) {
  const std::string Text = FNumber->GetText();
  int Value = NumberReset;
  // from_chars skips no blanks and accepts no plus sign, and an End short of the text's end means
  // something follows the digits. So "7" gives 7, while "7a", " 7" and an empty text all fall back
  // to 5.
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  // Typed text that is no number in range steps from the reset value.
  if (Error != std::errc() || End != Text.data() + Text.size() || Value < NumberLow || Value > NumberHigh)
    Value = NumberReset;
  // A typed "12" is out of range and becomes 5 first, so it steps to 6 or 4. A valid 10 stepped up
  // gives 11, which is refused below.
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

void TExampleEdits::Toggled(TObject* Sender) {
  // The cast relies on this being hooked only to the three TUniEdits made in the constructor.
  auto* E = static_cast<TUniEdit*>(Sender);
  if (E->GetEditStyle() == usPushButton) {
    // Counted before it is shown, so the first press reads "(1)".
    FReport(E->GetText() + " pressed (" + std::to_string(++FPushes) + ").");
    return;
  }
  FReport(E->GetText() + (E->GetChecked() ? " checked." : " unchecked."));
}

} // namespace designer
