// TUniEdit's buttons reached from the keyboard: F4, Alt+Down and Alt+Up for
// the drop-down button, Ctrl+Enter for the ellipsis, Up and Down for the
// up/down pair; in every style, only where the button is there and the edit
// is enabled; the list closed by the same keys; Enter and Escape of the
// open list kept from the form's default and cancel buttons; and the
// form's menu shortcuts keeping their keys.
#include "UniEditTestSupport.h"

#include "platform/controls/menus/Menu.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/window/Input.h"
#include "platform/window/Screen.h"

namespace zelmar_test {
namespace {

// One key event of the simulated keyboard.
struct TStep {
  UINT Key;
  bool Down;
};
using TSteps = std::vector<TStep>;

TSteps Tap(UINT Key) { return {{Key, true}, {Key, false}}; }
TSteps With(UINT Modifier, UINT Key) { return {{Modifier, true}, {Key, true}, {Key, false}, {Modifier, false}}; }
TSteps Then(TSteps A, const TSteps& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

const TUniEditOptions AllButtons{uoAutoCheck, uoDropDown, uoElipsis, uoUpDown};

class UniEditKeysTest : public UniEditTest {
protected:
  void SetUp() override {
    UniEditTest::SetUp();
    SetScreenSize(1024, 768);
  }
  // An edit showing "Green", the second of Red, Green, Blue, Yellow, its
  // events logged, with the focus.
  TUniEdit* MakeLogged(TUniEditStyle Style, TUniEditOptions Options) {
    Edit = MakeEdit(Rect(10, 10, 130, 30), Options);
    Edit->SetEditStyle(Style);
    for (const char* S : {"Red", "Green", "Blue", "Yellow"}) Edit->PickList()->GetItems()->Add(S);
    Edit->SetText("Green");
    // The up/down buttons step from the list's selection, not from the text.
    Edit->PickList()->SetItemIndex(1);
    Edit->SetOnDropDown([this](TObject*) { Log.push_back("dropdown"); });
    Edit->SetOnCloseUp([this](TObject*, bool Accept) {
      Log.push_back(std::string("closeup:") + (Accept ? "accept:" : "cancel:") + Edit->GetText());
    });
    Edit->SetOnChange([this](TObject*) { Log.push_back("change:" + Edit->GetText()); });
    Edit->SetOnEdit([this](TObject*) { Log.push_back("edit"); });
    Edit->SetFocus();
    Pump();
    Log.clear();
    return Edit;
  }
  void Press(const TSteps& Steps) {
    for (const TStep& S : Steps) {
      InputKey(S.Key, S.Down);
      Pump();
    }
  }
  bool Open() const { return Edit->PickList()->GetVisible(); }

  TUniEdit* Edit = nullptr;
};

struct TKeyCase {
  const char* Name;
  TUniEditStyle Style;
  TUniEditOptions Options;
  bool Enabled;
  TSteps Keys;
  TLog Events;
  bool Open;
  TCheckBoxState State;
};

TEST_F(UniEditKeysTest, EachKeyActsAsItsButtonOnlyWhereTheButtonIsAndTheEditIsEnabled) {
  const TUniEditOptions NoDropDown{uoAutoCheck, uoElipsis, uoUpDown};
  const TUniEditOptions NoElipsis{uoAutoCheck, uoDropDown, uoUpDown};
  const TUniEditOptions NoUpDown{uoAutoCheck, uoDropDown, uoElipsis};
  const TKeyCase Cases[] = {
      {"Alt+Down opens the list", usEdit, AllButtons, true, With(VK_MENU, VK_DOWN), {"dropdown"}, true, cbUnchecked},
      {"F4 opens the list", usEdit, AllButtons, true, Tap(VK_F4), {"dropdown"}, true, cbUnchecked},
      {"Alt+Up opens it as the button does",
       usEdit,
       AllButtons,
       true,
       With(VK_MENU, VK_UP),
       {"dropdown"},
       true,
       cbUnchecked},
      {"Alt+Down without a drop-down button", usEdit, NoDropDown, true, With(VK_MENU, VK_DOWN), {}, false, cbUnchecked},
      {"F4 without a drop-down button", usEdit, NoDropDown, true, Tap(VK_F4), {}, false, cbUnchecked},
      {"F4 on a disabled edit", usEdit, AllButtons, false, Tap(VK_F4), {}, false, cbUnchecked},
      {"Alt+Down on a disabled edit", usEdit, AllButtons, false, With(VK_MENU, VK_DOWN), {}, false, cbUnchecked},
      {"Shift+F4 is no drop key", usEdit, AllButtons, true, With(VK_SHIFT, VK_F4), {}, false, cbUnchecked},
      {"Ctrl+Enter runs the ellipsis",
       usEdit,
       AllButtons,
       true,
       With(VK_CONTROL, VK_RETURN),
       {"edit"},
       false,
       cbUnchecked},
      {"Ctrl+Enter without an ellipsis", usEdit, NoElipsis, true, With(VK_CONTROL, VK_RETURN), {}, false, cbUnchecked},
      {"Ctrl+Enter on a disabled edit", usEdit, AllButtons, false, With(VK_CONTROL, VK_RETURN), {}, false, cbUnchecked},
      {"Up steps to the item before", usEdit, AllButtons, true, Tap(VK_UP), {"change:Red"}, false, cbUnchecked},
      {"Down steps to the item after", usEdit, AllButtons, true, Tap(VK_DOWN), {"change:Blue"}, false, cbUnchecked},
      {"Up and Down without the pair", usEdit, NoUpDown, true, Then(Tap(VK_UP), Tap(VK_DOWN)), {}, false, cbUnchecked},
      {"Down on a disabled edit", usEdit, AllButtons, false, Tap(VK_DOWN), {}, false, cbUnchecked},
      {"Ctrl+Down is no step key", usEdit, AllButtons, true, With(VK_CONTROL, VK_DOWN), {}, false, cbUnchecked},
      {"check box: Alt+Down opens the list",
       usCheckBox,
       AllButtons,
       true,
       With(VK_MENU, VK_DOWN),
       {"dropdown"},
       true,
       cbUnchecked},
      {"check box: Down steps", usCheckBox, AllButtons, true, Tap(VK_DOWN), {"change:Blue"}, false, cbUnchecked},
      {"check box: Ctrl+Enter runs the ellipsis",
       usCheckBox,
       AllButtons,
       true,
       With(VK_CONTROL, VK_RETURN),
       {"edit"},
       false,
       cbUnchecked},
      {"check box: Space still toggles", usCheckBox, AllButtons, true, Tap(VK_SPACE), {}, false, cbChecked},
      {"check box: Up without the pair", usCheckBox, NoUpDown, true, Tap(VK_UP), {}, false, cbUnchecked},
      {"three-state: Up steps", us3State, AllButtons, true, Tap(VK_UP), {"change:Red"}, false, cbUnchecked},
      {"radio: F4 opens the list", usRadioButton, AllButtons, true, Tap(VK_F4), {"dropdown"}, true, cbUnchecked},
      {"push button: Down steps", usPushButton, AllButtons, true, Tap(VK_DOWN), {"change:Blue"}, false, cbUnchecked},
      {"owner-drawn: Ctrl+Enter runs the ellipsis",
       usOwnerDraw,
       AllButtons,
       true,
       With(VK_CONTROL, VK_RETURN),
       {"edit"},
       false,
       cbUnchecked},
      {"push button disabled: F4", usPushButton, AllButtons, false, Tap(VK_F4), {}, false, cbUnchecked},
  };
  for (const TKeyCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    MakeLogged(C.Style, C.Options);
    Edit->SetEnabled(C.Enabled);
    Pump();
    Press(C.Keys);
    EXPECT_EQ(Log, C.Events);
    EXPECT_EQ(Open(), C.Open);
    EXPECT_EQ(Edit->GetCheckState(), C.State);
    const bool Stepped = !C.Events.empty() && C.Events[0].rfind("change:", 0) == 0;
    if (!Stepped) {
      EXPECT_EQ(Edit->GetText(), "Green");
    }
    delete Edit;
    Log.clear();
  }
}

TEST_F(UniEditKeysTest, AKeyDoesNothingWhenItsButtonIsDisabledOrHidden) {
  const struct {
    const char* Name;
    int Button;
    bool Hide;
    TSteps Keys;
  } Cases[] = {{"drop-down disabled", 0, false, Tap(VK_F4)},
               {"ellipsis hidden", 1, true, With(VK_CONTROL, VK_RETURN)},
               {"up disabled", 2, false, Tap(VK_UP)},
               {"down hidden", 3, true, Tap(VK_DOWN)}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    MakeLogged(usEdit, AllButtons);
    if (C.Hide)
      Edit->Button(C.Button)->SetVisible(false);
    else
      Edit->Button(C.Button)->SetEnabled(false);
    Press(C.Keys);
    EXPECT_EQ(Log, TLog{});
    EXPECT_FALSE(Open());
    EXPECT_EQ(Edit->GetText(), "Green");
    delete Edit;
  }
}

// The program's OnKeyDown sees a key before the edit and may take it.
TEST_F(UniEditKeysTest, OnKeyDownMayTakeAKeyBeforeItsButton) {
  MakeLogged(usEdit, AllButtons);
  Edit->SetOnKeyDown([this](TObject*, WORD& Key, TShiftState) {
    Log.push_back("keydown:" + std::to_string(Key));
    if (Key == VK_F4) Key = 0;
  });
  Press(Tap(VK_F4));
  EXPECT_FALSE(Open());
  Press(Tap(VK_DOWN));
  EXPECT_EQ(Log, (TLog{"keydown:" + std::to_string(VK_F4), "keydown:" + std::to_string(VK_DOWN), "change:Blue"}));
}

// A key message that a program sends to a disabled edit clicks nothing.
TEST_F(UniEditKeysTest, KeyMessagesToADisabledEditClickNoButton) {
  MakeLogged(usEdit, AllButtons);
  Edit->SetEnabled(false);
  for (WORD Key : {VK_F4, VK_UP, VK_DOWN}) {
    Edit->Perform(WM_KEYDOWN, Key, 0);
    Edit->Perform(WM_KEYUP, Key, 0);
  }
  Pump();
  EXPECT_EQ(Log, TLog{});
  EXPECT_FALSE(Open());
  EXPECT_EQ(Edit->GetText(), "Green");
}

TEST_F(UniEditKeysTest, UpAndDownRaiseOnUpDownWhenAssigned) {
  MakeLogged(usEdit, {uoAutoCheck, uoUpDown});
  Edit->SetOnUpDown([this](TObject* Sender, bool Down) {
    Log.push_back(std::string(Sender == Edit ? "" : "?") + (Down ? "updown:down" : "updown:up"));
  });
  Press(Then(Tap(VK_UP), Tap(VK_DOWN)));
  EXPECT_EQ(Log, (TLog{"updown:up", "updown:down"}));
  EXPECT_EQ(Edit->GetText(), "Green");
}

// In a text of several lines Up and Down stay the caret's keys.
TEST_F(UniEditKeysTest, UpAndDownMoveTheCaretInATextOfSeveralLines) {
  MakeLogged(usEdit, AllButtons);
  Edit->SetText("one\r\ntwo");
  Edit->SetSelStart(static_cast<int>(Edit->GetText().size()));
  Log.clear();
  const int End = Edit->GetSelStart();
  Press(Tap(VK_UP));
  EXPECT_LT(Edit->GetSelStart(), 4) << "on the first line";
  Press(Tap(VK_DOWN));
  EXPECT_EQ(Edit->GetSelStart(), End);
  EXPECT_EQ(Log, TLog{});
  EXPECT_EQ(Edit->GetText(), "one\r\ntwo");
}

struct TOpenCase {
  const char* Name;
  TSteps Opening;
  TSteps Keys;
  TLog Events; // after the opening's "dropdown"
  bool Open;
};

TEST_F(UniEditKeysTest, TheOpenListClosesByTheDropKeysAndTakesKeysAfterTheOneThatOpenedIt) {
  const TSteps AltDown = With(VK_MENU, VK_DOWN);
  const TOpenCase Cases[] = {
      {"Alt+Up closes", AltDown, With(VK_MENU, VK_UP), {"closeup:cancel:Green"}, false},
      {"Alt+Down closes", AltDown, With(VK_MENU, VK_DOWN), {"closeup:cancel:Green"}, false},
      {"F4 closes", AltDown, Tap(VK_F4), {"closeup:cancel:Green"}, false},
      {"Escape closes", Tap(VK_F4), Tap(VK_ESCAPE), {"closeup:cancel:Green"}, false},
      {"Down and Enter take the next item",
       AltDown,
       Then(Tap(VK_DOWN), Tap(VK_RETURN)),
       {"closeup:accept:Green", "change:Blue"},
       false},
      // The release of the opening key is no search key of the list: the
      // letters typed next search from the start of the text. (The native
      // list alone would take "R" as the next item beginning with it.)
      {"letters after Alt+Down search as typed",
       AltDown,
       Then(Then(Tap('G'), Tap('R')), Tap(VK_RETURN)),
       {"closeup:accept:Green", "change:Green"},
       false},
      {"letters after F4 search as typed",
       Tap(VK_F4),
       Then(Then(Tap('G'), Tap('R')), Tap(VK_RETURN)),
       {"closeup:accept:Green", "change:Green"},
       false},
      // A held key repeats its press: the list does not flicker shut.
      {"Alt+Down held keeps it open",
       {{VK_MENU, true}, {VK_DOWN, true}},
       {{VK_DOWN, true}, {VK_DOWN, true}, {VK_DOWN, false}, {VK_MENU, false}},
       {},
       true},
      {"Ctrl+Enter is Enter to the list",
       AltDown,
       With(VK_CONTROL, VK_RETURN),
       {"closeup:accept:Green", "change:Green"},
       false},
  };
  for (const TOpenCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    MakeLogged(usEdit, AllButtons);
    Press(C.Opening);
    ASSERT_TRUE(Open());
    Press(C.Keys);
    TLog Expected{"dropdown"};
    Expected.insert(Expected.end(), C.Events.begin(), C.Events.end());
    EXPECT_EQ(Log, Expected);
    EXPECT_EQ(Open(), C.Open);
    EXPECT_TRUE(Edit->Focused());
    delete Edit;
  }
}

// Enter and Escape while the list is open are the list's: they take the
// item or close it, and neither clicks the form's default or cancel button.
TEST_F(UniEditKeysTest, TheOpenListKeepsEnterAndEscapeFromTheFormsButtons) {
  auto* Ok = new TButton(Form);
  Ok->SetParent(Form);
  Ok->SetBounds(200, 200, 60, 24);
  Ok->SetDefault(true);
  Ok->SetOnClick([this](TObject*) { Log.push_back("default"); });
  auto* Cancel = new TButton(Form);
  Cancel->SetParent(Form);
  Cancel->SetBounds(270, 200, 60, 24);
  Cancel->SetCancel(true);
  Cancel->SetOnClick([this](TObject*) { Log.push_back("cancel"); });
  const struct {
    const char* Name;
    bool ByMouse;
    bool WantReturns;
    UINT Key;
    TLog Events;
  } Cases[] = {
      {"Enter, opened by F4", false, true, VK_RETURN, {"dropdown", "closeup:accept:Green", "change:Blue"}},
      {"Enter, opened by the mouse", true, true, VK_RETURN, {"dropdown", "closeup:accept:Green", "change:Blue"}},
      {"Enter in an edit that leaves Enter to the form",
       false,
       false,
       VK_RETURN,
       {"dropdown", "closeup:accept:Green", "change:Blue"}},
      {"Escape, opened by F4", false, true, VK_ESCAPE, {"dropdown", "closeup:cancel:Green"}},
      {"Escape, opened by the mouse", true, true, VK_ESCAPE, {"dropdown", "closeup:cancel:Green"}},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    MakeLogged(usEdit, AllButtons);
    Edit->SetWantReturns(C.WantReturns);
    if (C.ByMouse) {
      const TRect B = Edit->Button(0)->BoundsRect();
      Click(At(Edit, (B.Left + B.Right) / 2, (B.Top + B.Bottom) / 2));
    } else {
      Press(Tap(VK_F4));
    }
    ASSERT_TRUE(Open());
    Press(Then(Tap(VK_DOWN), Tap(C.Key)));
    EXPECT_EQ(Log, C.Events);
    EXPECT_FALSE(Open());
    delete Edit;
    Log.clear();
  }
  // Closed, the edit leaves Enter to the form as before, but Ctrl+Enter is
  // its ellipsis button's.
  MakeLogged(usEdit, AllButtons);
  Edit->SetWantReturns(false);
  Press(Tap(VK_RETURN));
  Press(With(VK_CONTROL, VK_RETURN));
  EXPECT_EQ(Log, (TLog{"default", "edit"}));
}

// The form's menu is asked for a shortcut before the focused control sees
// the key: an edit never takes a key that the menu has given an item.
TEST_F(UniEditKeysTest, TheFormsMenuShortcutsKeepTheirKeys) {
  auto* Menu = new TMainMenu(Form);
  auto* Top = new TMenuItem(Menu);
  Top->SetCaption("&Example");
  Menu->GetItems()->Add(Top);
  Form->SetMenu(Menu);
  const struct {
    const char* Name;
    TShortCut Code;
    TSteps Keys;
  } Cases[] = {{"F4", ShortCut(VK_F4, {}), Tap(VK_F4)},
               {"Alt+Down", ShortCut(VK_DOWN, {ssAlt}), With(VK_MENU, VK_DOWN)},
               {"Ctrl+Enter", ShortCut(VK_RETURN, {ssCtrl}), With(VK_CONTROL, VK_RETURN)},
               {"Up", ShortCut(VK_UP, {}), Tap(VK_UP)}};
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Name);
    auto* Item = new TMenuItem(Menu);
    Item->SetCaption("Item");
    Item->SetShortCut(C.Code);
    Item->SetOnClick([this](TObject*) { Log.push_back("menu"); });
    Top->Add(Item);
    MakeLogged(usEdit, AllButtons);
    Press(C.Keys);
    EXPECT_EQ(Log, TLog{"menu"});
    EXPECT_FALSE(Open());
    EXPECT_EQ(Edit->GetText(), "Green");
    delete Edit;
    delete Item;
    Log.clear();
  }
}

} // namespace
} // namespace zelmar_test
