// TPropEditor, the in-place editor: typing each kind of property, the value
// list and Ctrl+arrows, double clicks, dialogs answered by script, the
// "Error" box for a refused value, multi-selection, the keys that walk the
// rows, and edits during which the rows or the component go away.

#include "tests/propctrl/PropCtrlTestSupport.h"

#include "platform/controls/dialogs/DialogHost.h"
#include "platform/core/DateTime.h"
#include "platform/core/TypeInfoOf.h"
#include "platform/window/Beep.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/MessageBox.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/VirtualKeys.h"

using namespace zelmar_test;
using namespace platform;
using PropCtrl::TPropEditor;

namespace {

// Runs the in-place editor through simulated clicks and keys, with message boxes and dialogs
// answered by script. SetUp selects the form's button, so a test that needs another component
// selects it first. EditRow then puts the focus into a row's editor, SelectAllAndType replaces its
// text, and a key or a click on the value button applies it. The checks compare the component's
// own property with the text that the editor shows, since the two may differ until a value is
// applied.
class PropEditor : public PropCtrlTest {
protected:
  void SetUp() override {
    PropCtrlTest::SetUp();
    // Tests below count the boxes in this log or expect it to be empty, so it has to start empty.
    ClearMessageBoxLog();
    ResetDialogHost();
    List->Select(Button);
  }
  void TearDown() override {
    // Dialog handlers set by the tests capture locals by reference, so they are dropped before
    // anything else is torn down.
    ResetDialogHost();
    PropCtrlTest::TearDown();
  }
  TPropEditor* Ed() const { return List->Editor(); }
  // Selects the row and puts the keyboard focus into its editor, as a
  // click in the value column does.
  void EditRow(const std::string& Name) {
    SelectRow(Name);
    const TRect R = List->ItemRect(Row(Name));
    // 20 pixels right of the column width lies past the separator, inside the value column; 3
    // pixels below the row's top is inside the row.
    Click(At(List, List->GetColumnWidth() + 20, R.Top + 3));
    // A failed ASSERT returns from this helper alone and the calling test goes on. A caller that
    // must stop there wraps the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(Ed()->GetVisible()) << Name;
    ASSERT_EQ(GetFocus(), Ed()->Handle()) << Name;
  }
  void SelectAllAndType(const std::string& Text) {
    // With the whole text selected, the first typed character replaces the old value instead of
    // being inserted into it.
    Ed()->SelectAll();
    Type(Text);
  }
};

TEST_F(PropEditor, TheEditorLiesOverTheSelectedRowsValue) {
  SelectRow("Caption");
  const TRect R = List->ItemRect(Row("Caption"));
  EXPECT_TRUE(Ed()->GetVisible());
  // The editor starts one pixel right of the column width (at 65 for a column of 64) and one pixel
  // above the row, yet ends at the row's right and bottom edges. Over a row of 16 pixels it is
  // therefore 17 high.
  EXPECT_EQ(Ed()->GetLeft(), List->GetColumnWidth() + 1);
  EXPECT_EQ(Ed()->GetTop(), R.Top - 1);
  EXPECT_EQ(Ed()->GetLeft() + Ed()->GetWidth(), R.Right);
  EXPECT_EQ(Ed()->GetTop() + Ed()->GetHeight(), R.Bottom);
  EXPECT_EQ(Ed()->GetText(), Button->GetCaption());
  // A click on a name leaves the focus in the list.
  EXPECT_EQ(GetFocus(), List->Handle());
}

TEST_F(PropEditor, TypingACaptionChangesTheButtonAsTyped) {
  // The caption editor applies each change at once (paAutoUpdate).
  BeginUnitRegistration("test");
  RegisterPropertyEditor(TypeInfoOf<std::string>(), nullptr, "Caption", EditorClassOf<TCaptionProperty>());
  EndUnitRegistration();
  // The rows hold property editors created by the selection in SetUp, before this registration.
  // Selecting again rebuilds them with the caption editor.
  List->Select(Button);
  EditRow("Caption");
  SelectAllAndType("Hello");
  // The registration is taken back so that other tests get the plain string editor for Caption,
  // which the next test needs: there the value must wait for Enter.
  UnregisterUnit("test");
  EXPECT_EQ(Button->GetCaption(), "Hello");
  EXPECT_EQ(Ed()->GetText(), "Hello");
  EXPECT_EQ(Ed()->GetSelStart(), 5); // the caret stays where typed
}

TEST_F(PropEditor, TypingAPlainStringWaitsForEnter) {
  EditRow("Caption");
  SelectAllAndType("Hello");
  EXPECT_EQ(Button->GetCaption(), "");
  Key(VK_RETURN);
  EXPECT_EQ(Button->GetCaption(), "Hello");
}

TEST_F(PropEditor, EnterAppliesWithoutALineBreak) {
  EditRow("Width");
  SelectAllAndType("123");
  EXPECT_EQ(Button->GetWidth(), 100); // not yet
  Key(VK_RETURN);
  EXPECT_EQ(Button->GetWidth(), 123);
  EXPECT_EQ(Ed()->GetText(), "123");
  EXPECT_EQ(Ed()->GetText().find('\n'), std::string::npos);
}

// Enter takes its character message out of the queue. A quit request met
// there (it passes every filter) is the program's, and is put back.
TEST_F(PropEditor, EnterLeavesAPendingQuitRequestInTheQueue) {
  struct TCase {
    const char* Name;
    bool CharPending;
  } Cases[] = {{"the key's character pending", true}, {"no character pending", false}};
  int Width = 120;
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    EditRow("Width");
    // The width grows with each case, 121 and then 122, so the second case cannot pass on the
    // value left by the first.
    SelectAllAndType(std::to_string(++Width));
    // Stands for the character message that a message loop would have queued for the Enter key.
    if (C.CharPending) PostMessage(Ed()->Handle(), WM_CHAR, '\r', 0);
    PostQuitMessage(7);
    // The key itself comes straight to the editor, not through the loop.
    SendMessage(Ed()->Handle(), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(Button->GetWidth(), Width);
    MSG M;
    // Read without a filter, so a WM_CHAR left over from the first case would turn up here in
    // place of WM_QUIT. Removing the request also keeps it from the Pump below.
    ASSERT_TRUE(PeekMessage(M, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(M.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(M.wParam, 7u);
    EXPECT_FALSE(PeekMessage(M, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) << "one quit request, not two";
    Pump();
    EXPECT_EQ(Ed()->GetText(), std::to_string(Width));
  }
}

TEST_F(PropEditor, ARefusedValueShowsTheErrorBoxAndKeepsTheOldValue) {
  EditRow("Width");
  // The box opens while the Enter key is being handled, so its answer has to be scripted
  // beforehand.
  ScriptMessageBoxAnswer(IDOK);
  SelectAllAndType("12x");
  Key(VK_RETURN);
  ASSERT_EQ(MessageBoxLog().size(), 1u);
  const TMessageBoxCall& Box = MessageBoxLog().front();
  EXPECT_EQ(Box.Caption, "Error");
  // Type also carries the bits for the buttons; the mask leaves the icon bits to compare.
  EXPECT_EQ(Box.Type & MB_ICONMASK, MB_ICONEXCLAMATION);
  EXPECT_NE(Box.Text.find("12x"), std::string::npos) << Box.Text;
  EXPECT_NE(Box.Text.find("\nAll changes will be discarded!"), std::string::npos) << Box.Text;
  EXPECT_EQ(Button->GetWidth(), 100);
  EXPECT_EQ(Ed()->GetText(), "100");
}

TEST_F(PropEditor, LeavingTheRowAppliesAModifiedText) {
  EditRow("Height");
  SelectAllAndType("40");
  Key(VK_DOWN);
  EXPECT_EQ(Button->GetHeight(), 40);
  EXPECT_EQ(List->GetItemIndex(), Row("Height") + 1);
  EXPECT_EQ(Ed()->GetProp(), List->GetProps(Row("Height") + 1));
}

TEST_F(PropEditor, EscapeShowsTheValueAgain) {
  EditRow("Width");
  SelectAllAndType("77");
  Key(VK_ESCAPE);
  EXPECT_EQ(Button->GetWidth(), 100);
  EXPECT_EQ(Ed()->GetText(), "100");
}

TEST_F(PropEditor, ValueListPicksAlignFromTheDropDown) {
  List->Select(UniEdit);
  EditRow("Align");
  ASSERT_TRUE(Ed()->Button()->GetVisible());
  // The tag tells what the button does: 2 on a row with a value list, as here, and 3 on the Font
  // row, where it opens a dialog.
  EXPECT_EQ(Ed()->Button()->GetTag(), 2);
  int DroppedDown = 0;
  List->SetOnDropDown(TNotifyEvent([&](TObject* S) {
    EXPECT_EQ(S, List);
    ++DroppedDown;
  }));
  Ed()->Click();
  EXPECT_EQ(DroppedDown, 1);
  UniList::TPopupListBox* P = List->GetPickList();
  ASSERT_TRUE(P->GetVisible());
  EXPECT_EQ(P->GetItems()->Count(), 6);
  // The names come sorted: alBottom, alClient, alLeft, alNone, alRight, alTop.
  EXPECT_EQ(P->GetItemIndex(), 3);
  // Never narrower than the editor; under it.
  const TPoint EdTopLeft = Ed()->ClientToScreen({0, 0});
  EXPECT_GE(P->GetWidth(), Ed()->ClientWidth());
  EXPECT_EQ(P->GetTop(), EdTopLeft.Y + Ed()->ClientHeight());
  // From index 3 (alNone) two steps down lead over alRight to alTop at index 5, and Enter takes it
  // and closes the list.
  Key(VK_DOWN);
  Key(VK_DOWN);
  Key(VK_RETURN);
  EXPECT_FALSE(P->GetVisible());
  EXPECT_EQ(UniEdit->GetAlign(), alTop);
  EXPECT_EQ(Ed()->GetText(), "alTop");
}

TEST_F(PropEditor, CtrlArrowsStepThroughTheValuesAndWrap) {
  List->Select(UniButton);
  EditRow("ButtonStyle");
  // The pick list is already filled when the row is edited, without having been dropped down.
  const int Count = List->GetPickList()->GetItems()->Count();
  ASSERT_EQ(Count, 6);
  UniButton->SetStyle(UniButton::bs3State);
  // The style was changed in code, behind the editor's back. Leaving the row and coming back makes
  // the editor start from bs3State, the first of the sorted values.
  SelectRow("Caption");
  EditRow("ButtonStyle");
  // Sorted: bs3State, bsCheckBox, bsGroupBox, bsOwnerDraw, bsPushButton, bsRadioButton.
  KeyWith(VK_CONTROL, VK_LEFT); // from the first to the last
  EXPECT_EQ(UniButton->GetButtonStyle(), UniButton::bsRadioButton);
  KeyWith(VK_CONTROL, VK_RIGHT); // and round to the first
  EXPECT_EQ(UniButton->GetButtonStyle(), UniButton::bs3State);
  // Alt steps like Ctrl: from bs3State at index 0 to bsCheckBox at index 1.
  KeyWith(VK_MENU, VK_RIGHT);
  EXPECT_EQ(UniButton->GetButtonStyle(), UniButton::bsCheckBox);
  EXPECT_EQ(Ed()->GetText(), "bsCheckBox");
}

TEST_F(PropEditor, DoubleClickCyclesABoolean) {
  EditRow("Enabled");
  DoubleClick(At(Ed(), 5, 5));
  EXPECT_FALSE(Button->GetEnabled());
  EXPECT_EQ(Ed()->GetText(), "False");
}

TEST_F(PropEditor, TheFontDialogRunsFromTheButtonAndTheDoubleClick) {
  EditRow("Font");
  EXPECT_EQ(Ed()->Button()->GetTag(), 3);
  EXPECT_TRUE(Ed()->GetReadOnly());
  EXPECT_EQ(Ed()->GetColor(), TColor(0xC0C0C0));
  int CallEdit = 0;
  List->SetOnCallEdit(TNotifyEvent([&](TObject*) { ++CallEdit; }));
  ScriptDialogAnswer(TDialogAnswer::WithFont("DejaVu Serif", 14));
  Ed()->Click();
  EXPECT_EQ(CallEdit, 1);
  EXPECT_EQ(Button->GetFont()->GetName(), "DejaVu Serif");
  EXPECT_EQ(Button->GetFont()->GetSize(), 14);
  // Each answer serves one dialog, so the double click gets its own, with another size to tell the
  // two runs apart.
  ScriptDialogAnswer(TDialogAnswer::WithFont("DejaVu Sans", 9));
  DoubleClick(At(Ed(), 5, 5));
  EXPECT_EQ(CallEdit, 2);
  EXPECT_EQ(Button->GetFont()->GetSize(), 9);
}

TEST_F(PropEditor, ExpandedFontSizeIsTypedAndTheRowCollapsesAfterAValue) {
  const int Font = Row("Font");
  List->Expand(Font);
  // The Size row exists only while Font is expanded. Expanding also shifts the rows below it,
  // which is why rows are looked up by name each time.
  EditRow("Size");
  SelectAllAndType("12");
  Key(VK_RETURN);
  EXPECT_EQ(Button->GetFont()->GetSize(), 12);
  // A value applied to a row with sub-properties collapses it.
  List->Expand(Row("Style"));
  ASSERT_NE(Row("fsBold"), -1);
  EditRow("fsBold");
  // The values of a set element are False and True, so one step from False turns fsBold on.
  KeyWith(VK_CONTROL, VK_RIGHT);
  EXPECT_TRUE(Button->GetFont()->GetStyle().Contains(fsBold));
  EditRow("Style");
  Key(VK_ESCAPE);
  EXPECT_EQ(Row("fsBold"), -1);
}

TEST_F(PropEditor, MultiSelectionShowsBlankForDifferentValuesAndSetsAll) {
  List->SelectAdd(Edit);
  Edit->SetWidth(80);
  EditRow("Width");
  // The widths are 100 and 80, so there is no common value to show. Applying 90 writes it to both
  // components, and the text is filled again.
  EXPECT_EQ(Ed()->GetText(), "");
  SelectAllAndType("90");
  Key(VK_RETURN);
  EXPECT_EQ(Button->GetWidth(), 90);
  EXPECT_EQ(Edit->GetWidth(), 90);
  EXPECT_EQ(Ed()->GetText(), "90");
}

TEST_F(PropEditor, KeysWalkTheRowsAndClampAtTheEnds) {
  EditRow("Caption");
  // Whole rows per page, rounded down: a list 165 pixels high with rows of 16 would give 10.
  const int Page = List->GetHeight() / List->GetItemHeight();
  struct TStep {
    UINT Modifier;
    UINT Key;
    int Expected;
  };
  const int Last = List->GetItems()->Count() - 1;
  // The steps build on one another, each starting at the row where the one before ended. Up at row
  // 0 and Down or Page Down at the last row must therefore leave the selection in place.
  const TStep Steps[] = {{0, VK_PRIOR, std::max(Row("Caption") - Page, 0)},
                         {VK_CONTROL, VK_PRIOR, 0},
                         {0, VK_UP, 0},
                         {0, VK_DOWN, 1},
                         {VK_CONTROL, VK_NEXT, Last},
                         {0, VK_DOWN, Last},
                         {0, VK_NEXT, Last}};
  for (const TStep& S : Steps) {
    if (S.Modifier)
      KeyWith(S.Modifier, S.Key);
    else
      Key(S.Key);
    EXPECT_EQ(List->GetItemIndex(), S.Expected) << S.Key;
    EXPECT_TRUE(Ed()->GetVisible());
    EXPECT_EQ(GetFocus(), Ed()->Handle());
    EXPECT_EQ(Ed()->GetProp(), List->GetProps(S.Expected));
  }
}

TEST_F(PropEditor, TheValueButtonBeepsWithoutValuesAndTogglesTheList) {
  List->Select(UniEdit);
  EditRow("Align");
  Ed()->Click();
  EXPECT_TRUE(List->GetPickList()->GetVisible());
  Ed()->Click();
  EXPECT_FALSE(List->GetPickList()->GetVisible());
  // An emptied pick list stands for a property without values: the click then beeps once and opens
  // nothing.
  List->GetPickList()->GetItems()->Clear();
  ClearBeepLog();
  Ed()->Click();
  EXPECT_FALSE(List->GetPickList()->GetVisible());
  EXPECT_EQ(BeepLog().size(), 1u);
}

// The rectangle is moved, never resized: first right and down if it starts below 0, then left and
// up if it ends past the screen. The third case is wider than the screen: -10 to W + 10 moves to 0
// to W + 20, then back by 20 to -20 to W, so the right edge wins over the left.
TEST_F(PropEditor, RectToScreenKeepsTheSizeAndLaterStepsWin) {
  const int W = GetSystemMetrics(SM_CXSCREEN);
  const int H = GetSystemMetrics(SM_CYSCREEN);
  struct TCase {
    TRect In;
    TRect Out;
  } Cases[] = {
      {{-5, -7, 15, 13}, {0, 0, 20, 20}},
      {{W - 10, H - 5, W + 10, H + 5}, {W - 20, H - 10, W, H}},
      {{-10, 0, W + 10, 10}, {-20, 0, W, 10}},
      {{10, 10, 30, 30}, {10, 10, 30, 30}},
  };
  for (const TCase& C : Cases) {
    TRect R = C.In;
    PropCtrl::RectToScreen(R);
    EXPECT_EQ(R, C.Out);
  }
}

// ---- edits during which the rows or the component go away

TEST_F(PropEditor, AHandlerFreeingTheEditedComponentLeavesNoEditorBehind) {
  auto* F = new TFreeable(Form);
  F->SetName("Freeable1");
  // The component is deleted while its own property is being set, so the code that set the value
  // returns to an object that is gone.
  F->FOnSet = TNotifyEvent([&](TObject* Sender) { delete static_cast<TFreeable*>(Sender); });
  List->Select(F);
  EditRow("Value");
  SelectAllAndType("5");
  Key(VK_RETURN);
  EXPECT_EQ(List->GetItems()->Count(), 0);
  EXPECT_FALSE(Ed()->GetVisible());
  EXPECT_EQ(Ed()->GetProp(), nullptr);
  // A component that vanishes during the edit must not be reported as a refused value.
  EXPECT_TRUE(MessageBoxLog().empty());
  // Painting again would reach a row that still pointed to the freed component.
  List->Invalidate();
  Pump();
}

TEST_F(PropEditor, ADialogThatChangesTheSelectionRebuildsAfterItReturns) {
  EditRow("Font");
  List->SetOnCallEdit(TNotifyEvent([&](TObject*) {}));
  // The "dialog": the host answers it by selecting another component.
  SetDialogHandler([&](const TDialogCall&) {
    // The property editor that opened the dialog is still running here, so the list only marks its
    // rows as stale and rebuilds them once the click has been dealt with.
    List->Select(Edit);
    EXPECT_TRUE(List->RowsStale());
    return TDialogAnswer::WithFont("DejaVu Serif", 20);
  });
  Ed()->Click();
  EXPECT_FALSE(List->RowsStale());
  EXPECT_NE(Row("Text"), -1);
  EXPECT_EQ(Row("Caption"), -1);
  // The font goes to the button, for which the dialog was opened, although the edit is selected by
  // now.
  EXPECT_EQ(Button->GetFont()->GetSize(), 20);
  EXPECT_EQ(Ed()->GetProp(), nullptr);
}

TEST_F(PropEditor, AHandlerFreeingTheWholeFormBeforeTheDialog) {
  EditRow("Font");
  int Asked = 0;
  SetDialogHandler([&](const TDialogCall&) {
    ++Asked;
    return TDialogAnswer::Cancel();
  });
  List->SetOnCallEdit(TNotifyEvent([&](TObject*) {
    // The list and its editor go with the form in the middle of the click. After that the test may
    // look at Form and Asked, but no longer at List or Ed().
    delete Form;
    Form = nullptr;
  }));
  Ed()->Click();
  EXPECT_EQ(Form, nullptr);
  // OnCallEdit comes before the dialog, so once the form is gone no dialog may open.
  EXPECT_EQ(Asked, 0);
}

TEST_F(PropEditor, AHandlerFreeingTheWholeFormWhileAValueIsSet) {
  auto* F = new TFreeable(Form);
  F->SetName("Freeable1");
  // Unlike the handler that frees just the component, this one takes the list and the editor away
  // too while they are applying the value.
  F->FOnSet = TNotifyEvent([&](TObject*) {
    delete Form;
    Form = nullptr;
  });
  List->Select(F);
  EditRow("Value");
  SelectAllAndType("5");
  Key(VK_RETURN);
  EXPECT_EQ(Form, nullptr);
}

} // namespace

namespace {

TEST_F(PropEditor, ADropDownWithoutRoomBelowOpensAboveTheEditor) {
  const int H = GetSystemMetrics(SM_CYSCREEN);
  Form->SetTop(H - 200);
  List->Select(UniEdit);
  // A row near the bottom of the screen.
  EditRow("Align");
  // Scrolls Align up to ten rows below the top of the list, to bring it near the screen's bottom.
  // MoveSelection then places the editor over the row's new position.
  List->SetTopIndex(std::max(0, Row("Align") - 10));
  List->MoveSelection();
  Pump();
  Ed()->Click();
  UniList::TPopupListBox* P = List->GetPickList();
  ASSERT_TRUE(P->GetVisible());
  const TPoint EdTop = Ed()->ClientToScreen({0, 0});
  // Where the list would fit below the editor there is nothing to test, so the case is skipped
  // rather than failed.
  if (EdTop.Y + Ed()->ClientHeight() + P->GetHeight() < H) GTEST_SKIP() << "the list fits below here";
  EXPECT_EQ(P->GetTop() + P->GetHeight(), EdTop.Y - 1);
}

} // namespace

namespace {

TEST_F(PropEditor, EachKindIsEditedByTyping) {
  auto* K = new TKinds(Form);
  K->SetName("Kinds1");
  List->Select(K);
  // Typed as the program writes dates.
  const std::string Day = DateToStr(EncodeDate(2027, 3, 1));
  struct TCase {
    const char* Row;
    const char* Typed;
    const char* Shown;
  } Cases[] = {
      {"Count", "$10", "16"},
      {"Letter", "z", "z"},
      {"Ratio", "2.5", "2.5"},
      {"Date", Day.c_str(), Day.c_str()},
      {"Note", "some words", "some words"},
      {"Shade", "clRed", "clRed"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Row);
    EditRow(C.Row);
    SelectAllAndType(C.Typed);
    Key(VK_RETURN);
    EXPECT_TRUE(MessageBoxLog().empty()) << (MessageBoxLog().empty() ? "" : MessageBoxLog().back().Text);
    if (C.Shown) {
      EXPECT_EQ(Ed()->GetText(), C.Shown);
    }
    // The editor's text must also agree with what the list reports for the row. Count shows why
    // Shown is separate from Typed: the hexadecimal $10 comes back as 16.
    EXPECT_EQ(Ed()->GetText(), ValueOf(C.Row));
  }
  // Checks the component itself, as the texts alone would not prove that the values were stored
  // with their proper types.
  EXPECT_EQ(K->GetCount(), 16);
  EXPECT_EQ(K->GetLetter(), 'z');
  EXPECT_DOUBLE_EQ(K->GetRatio(), 2.5);
  EXPECT_EQ(static_cast<double>(K->GetDate()), static_cast<double>(EncodeDate(2027, 3, 1)));
  EXPECT_EQ(K->GetNote(), "some words");
  EXPECT_EQ(K->GetShade(), clRed);
}

} // namespace
