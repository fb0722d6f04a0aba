// TUniEdit: an edit with a pick list and up/down buttons stepping through
// it, one whose up/down buttons step a number through OnUpDown, and one
// in a check-box style captioned by its text.
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "uniedit/UniEdit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace platform;
using namespace UniEdit;

TEST(UniEditGuide, APickListANumberAndACheckBox) {
  Application->Initialize();
  auto Form = std::make_unique<TForm>(nullptr);
  Form->SetBounds(0, 0, 300, 200);
  Form->Show();
  auto Make = [&](int Top) {
    auto* E = new TUniEdit(Form.get());
    E->SetParent(Form.get());
    E->SetBounds(8, Top, 180, 24);
    return E;
  };

  // Buttons are chosen by options; the pick list is the program's to fill.
  TUniEdit* Colour = Make(8);
  Colour->SetEditOptions({uoDropDown, uoUpDown, uoAutoCheck});
  for (const char* Name : {"red", "green", "blue"}) Colour->PickList()->GetItems()->Add(Name);
  // The up/down pair steps through the list, round at both ends.
  Colour->Button(upUpDown2 - upDropDown)->Click(); // down: the first item
  EXPECT_EQ(Colour->GetText(), "red");
  Colour->Button(upUpDown1 - upDropDown)->Click(); // up from the first: the last
  EXPECT_EQ(Colour->GetText(), "blue");
  Colour->DropDown(); // what the drop-down button does
  EXPECT_TRUE(Colour->PickList()->GetVisible());
  Colour->PickList()->SetItemIndex(1);
  Colour->CloseUp(true); // Enter or a click in the list accepts
  EXPECT_EQ(Colour->GetText(), "green");
  EXPECT_FALSE(Colour->PickList()->GetVisible());

  // With OnUpDown the buttons are the program's: here a number 0 to 10.
  TUniEdit* Count = Make(40);
  Count->SetEditOptions({uoUpDown, uoElipsis});
  Count->SetText("9");
  Count->SetOnUpDown(TUpDownEvent([Count](TObject*, bool Down) {
    const int N = std::stoi(Count->GetText()) + (Down ? -1 : 1);
    if (N >= 0 && N <= 10) Count->SetText(std::to_string(N));
  }));
  int Edits = 0;
  Count->SetOnEdit(TNotifyEvent([&Edits](TObject*) { ++Edits; })); // the ellipsis button
  Count->Button(upUpDown1 - upDropDown)->Click();
  Count->Button(upUpDown1 - upDropDown)->Click();
  EXPECT_EQ(Count->GetText(), "10");
  Count->Button(upElipsis - upDropDown)->Click();
  EXPECT_EQ(Edits, 1);

  // A button style: the text is the caption, the state the edit's own.
  TUniEdit* Agree = Make(72);
  Agree->SetEditStyle(usCheckBox);
  Agree->SetText("I agree");
  Agree->ToggleCheck(); // a click or Space
  EXPECT_EQ(Agree->GetCheckState(), cbChecked);
  Agree->ToggleCheck();
  EXPECT_EQ(Agree->GetCheckState(), cbUnchecked);
  EXPECT_EQ(Agree->GetText(), "I agree");
}

} // namespace
