// TComboBox with an edit field (csDropDown, csSimple) on a form: typed
// into through simulated keys, its keys seen by the control first.
#include "../controls/ControlTestSupport.h"

#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/window/Screen.h"

namespace zelmar_test {
namespace {

class ComboBoxStyleTest : public TControlTest {
protected:
  void SetUp() override {
    TControlTest::SetUp();
    MakeForm();
    Combo = new TComboBox(Form);
    Combo->SetName("Combo");
    Combo->SetBounds(10, 10, 150, 21);
    Combo->SetParent(Form);
    for (const char* S : {"apple", "banana", "cherry"}) Combo->GetItems()->Add(S);
    Next = new TEdit(Form);
    Next->SetName("Next");
    Next->SetBounds(10, 200, 150, 21);
    Next->SetParent(Form);
    Pump();
  }
  void Type(const std::string& Text) {
    for (char C : Text) InputChar(static_cast<unsigned char>(C));
    Pump();
  }

  TComboBox* Combo = nullptr;
  TEdit* Next = nullptr;
};

TEST_F(ComboBoxStyleTest, TheEditFieldIsTypedInto) {
  ASSERT_EQ(Combo->GetStyle(), csDropDown);
  int Changes = 0;
  std::string Pressed;
  Combo->SetOnChange([&](TObject*) { ++Changes; });
  Combo->SetOnKeyPress([&](TObject*, char& Key) {
    Pressed += Key;
    if (Key == '#') Key = 0; // taken by the handler: the edit never sees it
  });
  Click(At(Combo, 20, 10));
  EXPECT_EQ(Screen->GetActiveControl(), Combo) << "a click in the edit field focuses the combo box";
  Type("ban#ana");
  EXPECT_EQ(Combo->GetText(), "banana");
  EXPECT_EQ(Pressed, "ban#ana");
  EXPECT_EQ(Changes, 6);
  EXPECT_EQ(Combo->GetItemIndex(), 1);
  Combo->SetSelStart(1);
  Combo->SetSelLength(3);
  EXPECT_EQ(Combo->GetSelStart(), 1);
  EXPECT_EQ(Combo->GetSelLength(), 3);
  Type("-");
  EXPECT_EQ(Combo->GetText(), "b-na");
  EXPECT_EQ(Combo->GetItemIndex(), -1);
  // The list keys choose, and the chosen item fills the field.
  Key(VK_DOWN);
  EXPECT_EQ(Combo->GetText(), "apple");
  EXPECT_EQ(Changes, 8);
  // Dropped, typing finds the first item the text begins.
  Combo->SetDroppedDown(true);
  Type("ch");
  EXPECT_EQ(Combo->GetItemIndex(), 2);
  Pump();
  SaveScreenPNG(std::string(ZELMAR_STDCTRLS_TEST_OUT) + "/stdctrls_combo_dropdown.png");
  Key(VK_RETURN);
  EXPECT_FALSE(Combo->GetDroppedDown());
  EXPECT_EQ(Combo->GetText(), "cherry");
}

TEST_F(ComboBoxStyleTest, DialogKeysAndLimitsPassThroughTheControl) {
  Combo->SetMaxLength(4);
  int Downs = 0;
  Combo->SetOnKeyDown([&](TObject*, WORD& Key, TShiftState) {
    ++Downs;
    if (Key == VK_F2) Key = 0;
  });
  Combo->SetFocus();
  Pump();
  Type("cherry");
  EXPECT_EQ(Combo->GetText(), "cher") << "MaxLength reaches the edit field";
  Key(VK_F2);
  EXPECT_GE(Downs, 1);
  Key(VK_TAB);
  EXPECT_EQ(Screen->GetActiveControl(), Next) << "Tab leaves the edit field for the next control";
}

TEST_F(ComboBoxStyleTest, ColorReachesTheFieldTheEditAndTheList) {
  Combo->SetColor(clYellow);
  Combo->SetDroppedDown(true);
  Pump();
  // Inside the edit, right of its text; in the dropped list, right of an item.
  const TPoint InEdit = At(Combo, 100, 10);
  EXPECT_EQ(GetScreenPixel(InEdit.X, InEdit.Y), ColorToRGB(clYellow));
  const TPoint InList = At(Combo, 120, 28); // right of "apple"
  EXPECT_EQ(GetScreenPixel(InList.X, InList.Y), ColorToRGB(clYellow));
  Combo->SetDroppedDown(false);
}

TEST_F(ComboBoxStyleTest, TheTextSurvivesANewWindowAndAStyleChange) {
  Combo->SetText("typed");
  EXPECT_EQ(Combo->GetText(), "typed");
  Combo->SetSorted(true);
  Pump();
  EXPECT_EQ(Combo->GetText(), "typed");
  Combo->SetStyle(csSimple);
  Combo->SetHeight(100);
  Pump();
  EXPECT_EQ(Combo->GetText(), "typed");
  EXPECT_EQ(Combo->GetItems()->Count(), 3);
  SaveWindowPNG(Form->Handle(), std::string(ZELMAR_STDCTRLS_TEST_OUT) + "/stdctrls_combo_simple.png");
  Combo->SetStyle(csDropDownList);
  Pump();
  EXPECT_EQ(Combo->GetText(), "") << "a drop-down list shows only items";
}

} // namespace
} // namespace zelmar_test
