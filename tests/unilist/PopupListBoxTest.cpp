// TPopupListBox driven the way its owners drive it: a small owner control
// drops the list down, passes its messages through IsPopupMessage, and
// logs what reaches it. Keys and clicks come through the input entry points.
#include "UniListTestSupport.h"

#include "platform/controls/ControlMessages.h"
#include "platform/core/PropAccess.h"
#include "platform/graphics/Colors.h"
#include "platform/window/Clock.h"
#include "platform/window/Focus.h"
#include "platform/window/Input.h"
#include "platform/window/Messages.h"
#include "platform/window/Screen.h"
#include "platform/window/Styles.h"
#include "platform/window/Window.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowPos.h"
#include "platform/window/native/ListBoxConsts.h"
#include "unilist/PopupListBox.h"

namespace zelmar_test {
namespace {

// An owner that does exactly what the drop-down's owners do: it creates
// the list with itself as parent, drops it below itself in screen
// coordinates, filters its messages through the list, and takes the item
// on an accepted close.
class TPopupOwner : public TCustomControl {
public:
  // The list is owned by this control and is also its child, but it reports closing only through
  // the handler set here. Log must outlive the owner.
  TPopupOwner(TComponent* AOwner, TLog* Log) : TCustomControl(AOwner), FLog(Log) {
    SetName("Owner");
    SetTabStop(true);
    List = new TPopupListBox(this);
    List->SetName("Popup");
    List->SetParent(this);
    List->SetOnCloseUp([this](bool Accept) { CloseUp(Accept); });
  }
  // Items, selection and place are set while the list is hidden, and the focus is taken before it
  // is shown. Keys reach the list only through the focused owner, and a visible list closes when
  // the owner loses the focus.
  void DropDown(std::initializer_list<const char*> Items, int Index) {
    List->GetItems()->Clear();
    for (const char* S : Items) List->GetItems()->Add(S);
    List->SetItemIndex(Index);
    const TPoint Below = ClientToScreen({0, GetHeight()});
    List->SetBounds(Below.X, Below.Y, 150, 100);
    SetFocus();
    List->SetVisible(true);
  }
  void WndProc(TMessage& Message) override {
    // True means that the list has used the message, so the owner must not handle it as well. List
    // is null after a test has deleted it, and messages then go straight to the owner.
    if (List && List->IsPopupMessage(Message)) return;
    if (Message.Msg >= WM_KEYFIRST && Message.Msg <= WM_KEYLAST) Keys.push_back(Message.Msg);
    TCustomControl::WndProc(Message);
  }

  TPopupListBox* List = nullptr;
  // Key messages that got past the list.
  std::vector<UINT> Keys;
  // Changed only by an accepted close, so it keeps its value through later cancels.
  std::string Chosen;

protected:
  void Paint() override {
    GetCanvas()->GetBrush()->SetColor(clWindow);
    GetCanvas()->FillRect(GetClientRect());
  }

private:
  void CloseUp(bool Accept) {
    // Adds whether the list was still visible when the event came. ":shown" means that the event
    // is raised before the list hides.
    FLog->push_back(std::string("closeup:") + (Accept ? "accept" : "cancel") +
                    (List->GetVisible() ? ":shown" : ":hidden"));
    // CloseUp(true) may be called with nothing selected; Chosen then stays as it was.
    if (Accept && List->GetItemIndex() >= 0) Chosen = List->GetItems()->Strings(List->GetItemIndex());
  }
  TLog* FLog;
};

// Shared beginnings make the search tests exact: "B" finds Banana at 2 and "BL" Blueberry at 3,
// "A" finds Apple at 0 and "APR" Apricot at 1.
const std::initializer_list<const char*> Fruits = {"Apple", "Apricot", "Banana", "Blueberry", "Cherry"};

class PopupListBoxTest : public UniListTest {
protected:
  void SetUp() override {
    UniListTest::SetUp();
    Owner = new TPopupOwner(Form, &Log);
    Owner->SetBounds(20, 20, 150, 22);
    Owner->SetParent(Form);
    Button = AddProbe(Form, "DropButton", Rect(170, 20, 190, 42));
    // Lies well below the dropped list, which ends 100 pixels under the owner, so a click here
    // cannot land on the list.
    Other = AddProbe(Form, "Other", Rect(20, 250, 120, 280));
    Other->SetTabStop(true);
    Owner->List->SetDropButton(Button);
    Pump();
  }
  // Clears the log last, so that tests see only what happens after the list has opened.
  void Drop(int Index = 0, std::initializer_list<const char*> Items = Fruits) {
    Owner->DropDown(Items, Index);
    Pump();
    Log.clear();
  }
  TPopupListBox* List() const { return Owner->List; }
  // The screen point in the middle of item Index of the list.
  TPoint ItemPoint(int Index) {
    const TRect R = List()->ItemRect(Index);
    return List()->ClientToScreen({(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
  }
  void Release(UINT VirtualKey) {
    InputKey(VirtualKey, false);
    Pump();
  }
  // Uses each character as a virtual key code, which works for capitals and digits only. A small
  // letter's code belongs to a different key.
  void Type(const std::string& Text) {
    for (char C : Text) Key(static_cast<UINT>(C));
  }
  // Keeps only the owner's close entries, so whatever else is logged does not disturb the
  // comparisons.
  TLog CloseUps() const {
    TLog Out;
    for (const std::string& S : Log)
      if (S.rfind("closeup:", 0) == 0) Out.push_back(S);
    return Out;
  }

  TPopupOwner* Owner = nullptr;
  TProbe* Button = nullptr;
  TProbe* Other = nullptr;
};

TEST_F(PopupListBoxTest, CreatedHiddenAndNeverShownInTheDesigner) {
  EXPECT_FALSE(List()->GetVisible());
  EXPECT_TRUE(List()->GetControlStyle().Contains(csNoDesignVisible));
  EXPECT_TRUE(List()->SearchText().empty());
  // ItemHeight is republished without a default, so it is always stored.
  const TPropInfo* P = GetPropInfo(List(), "ItemHeight");
  ASSERT_NE(P, nullptr);
  EXPECT_TRUE(IsStoredProp(List(), P));
  // Without parent or window the height must still be kept, as when a property is read from a
  // stream.
  TPopupListBox Unparented(nullptr);
  SetOrdProp(&Unparented, "ItemHeight", 21);
  EXPECT_EQ(Unparented.GetItemHeight(), 21);
}

TEST_F(PopupListBoxTest, DropsDownAboveOtherWindowsOnTheDesktopWithoutTakingTheFocus) {
  // A form made and shown after the owner's, lying where the list will be.
  TForm* Cover = MakeForm("Cover");
  Cover->SetBounds(100, 130, 300, 200);
  Cover->SetColor(clYellow);
  Cover->Show();
  Owner->SetFocus();
  // Back on top of the owner's form, without taking the activation.
  SetWindowPos(Cover->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Drop(2);
  HWND Wnd = List()->Handle();
  EXPECT_TRUE(IsWindowVisible(Wnd));
  EXPECT_EQ(GetParent(Wnd), nullptr) << "the desktop is the parent";
  // The topmost style is what puts the list over Cover, although the owner's form lies beneath
  // that form.
  EXPECT_TRUE(GetWindowLong(Wnd, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(GetWindowLong(Wnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(GetClassLongPtr(Wnd, GCL_STYLE) & CS_SAVEBITS);
  TRect R;
  GetWindowRect(Wnd, R);
  EXPECT_EQ(R.TopLeft(), Owner->ClientToScreen({0, Owner->GetHeight()})) << "bounds are screen coordinates";
  EXPECT_EQ(GetFocus(), Owner->Handle());
  EXPECT_EQ(WindowFromPoint(ItemPoint(2)), Wnd);
  // The selected item is painted in the highlight colour, over the cover.
  const TPoint Sel = ItemPoint(2);
  // Eight pixels inside the right edge is past the item's short text, so the pixel shows the plain
  // row background. Eight pixels outside belongs to the cover.
  EXPECT_EQ(GetScreenPixel(R.Right - 8, Sel.Y), ColorToRGB(clHighlight));
  EXPECT_EQ(GetScreenPixel(R.Right + 8, Sel.Y), ColorToRGB(clYellow)) << "the cover lies beside the list";
  SaveScreenPNG(std::string(ZELMAR_UNILIST_TEST_OUT) + "/popup_listbox_screen.png");
  delete Cover;
}

TEST_F(PopupListBoxTest, KeysReachTheListOnlyThroughTheOwnerAndAreConsumed) {
  Drop(0);
  Key(VK_DOWN);
  Key(VK_DOWN);
  EXPECT_EQ(List()->GetItemIndex(), 2) << "key-down moves the selection the native way";
  EXPECT_TRUE(Owner->Keys.empty()) << "the owner never sees a key while the list is down";
  EXPECT_EQ(GetFocus(), Owner->Handle());
  Key(VK_ESCAPE);
  EXPECT_FALSE(List()->GetVisible());
  // Leaves only the messages of the next Down key to be compared.
  Owner->Keys.clear();
  Key(VK_DOWN);
  EXPECT_EQ(List()->GetItemIndex(), 2) << "a hidden list takes no keys";
  EXPECT_EQ(Owner->Keys, (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP}));
}

TEST_F(PopupListBoxTest, CharactersReachTheListsOwnKeyHandling) {
  List()->SetListStyle(lsCheckBox);
  Drop(1);
  // Sends a character without a key press, so the toggle can only come from the list's handling of
  // characters passed on by the owner.
  InputChar(U' ');
  Pump();
  EXPECT_EQ(List()->GetCheckState(1), cbChecked) << "the space bar toggles the current item";
  EXPECT_TRUE(List()->GetVisible());
}

TEST_F(PopupListBoxTest, EnterEscapeAndTab) {
  struct TCase {
    const char* Name;
    int Index;
    UINT Key;
    TLog Expected;
  };
  const TCase Cases[] = {
      {"Enter with a selection", 3, VK_RETURN, {"closeup:accept:shown"}},
      {"Enter without a selection", -1, VK_RETURN, {"closeup:cancel:shown"}},
      {"Escape", 3, VK_ESCAPE, {"closeup:cancel:shown"}},
      {"Tab", 3, VK_TAB, {}},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    // Closing does not clear the search text. Without this wait the "B" typed below could be added
    // to the "B" of the case before.
    AdvanceClock(2001);
    Drop(C.Index);
    Type("B");
    ASSERT_EQ(List()->SearchText(), "B");
    // Typing "B" has moved the selection to Banana, so the case's own index is put back, -1
    // included.
    List()->SetItemIndex(C.Index);
    Log.clear();
    // Released only: these act on key-up.
    Release(C.Key);
    EXPECT_EQ(CloseUps(), C.Expected);
    // Only Tab leaves the list open; its effect is to clear the search text.
    EXPECT_EQ(List()->GetVisible(), C.Expected.empty());
    if (C.Key == VK_TAB) {
      EXPECT_TRUE(List()->SearchText().empty());
    }
    // Closes the list after the Tab case. For the others it logs one more event, which the next
    // Drop clears away.
    List()->CloseUp(false);
  }
  // Only the first case accepts, so the cancels after it must have left Chosen alone.
  EXPECT_EQ(Owner->Chosen, "Blueberry");
}

TEST_F(PopupListBoxTest, IncrementalSearchOnTheTickCount) {
  Drop(0);
  Type("B");
  EXPECT_EQ(List()->GetItemIndex(), 2);
  AdvanceClock(2000);
  Type("L");
  EXPECT_EQ(List()->SearchText(), "BL") << "exactly 2000 ms apart: the same search";
  EXPECT_EQ(List()->GetItemIndex(), 3);
  AdvanceClock(2001);
  Type("A");
  EXPECT_EQ(List()->SearchText(), "A") << "more than 2000 ms apart: a new search";
  EXPECT_EQ(List()->GetItemIndex(), 0);
  // Continues the "A" to "APR", which passes over Apple and finds Apricot.
  Type("PR");
  EXPECT_EQ(List()->GetItemIndex(), 1);
  Type("X");
  EXPECT_EQ(List()->SearchText(), "APRX");
  EXPECT_EQ(List()->GetItemIndex(), 1) << "no match leaves the selection";
  EXPECT_TRUE(Owner->Keys.empty());
  EXPECT_TRUE(CloseUps().empty());
}

TEST_F(PopupListBoxTest, SearchTextStopsAtThirtyTwoCharactersAndOutlivesTheDropDown) {
  const std::string Long(32, 'Z');
  Drop(0, {"Apple", Long.c_str(), "Zebra"});
  Type(Long);
  EXPECT_EQ(List()->SearchText(), Long);
  EXPECT_EQ(List()->GetItemIndex(), 1);
  // Moves the selection away so that its return to 1 proves that the search ran, although the "Q"
  // was not added.
  List()->SetItemIndex(0);
  Type("Q");
  EXPECT_EQ(List()->SearchText(), Long) << "the 33rd character is not appended";
  EXPECT_EQ(List()->GetItemIndex(), 1) << "the search runs again with the first 32";
  // Closing keeps the text: a key soon after continues it in the next drop-down.
  List()->CloseUp(false);
  // The clock has not moved since the last key, so the search text is still in force when the list
  // opens again.
  Drop(0, {"Apple", Long.c_str(), "Zebra"});
  EXPECT_EQ(List()->SearchText(), Long);
  AdvanceClock(2001);
  Type("Z");
  EXPECT_EQ(List()->SearchText(), "Z");
  EXPECT_EQ(List()->GetItemIndex(), 1);
}

TEST_F(PopupListBoxTest, MouseReleaseByStyle) {
  struct TCase {
    TUniListStyle Style;
    bool Closes;
  };
  // In the first two styles a click chooses and closes. In the other three it sets a check mark,
  // and the list stays open for more clicks.
  const TCase Cases[] = {
      {lsStandard, true}, {lsPushButton, true}, {lsCheckBox, false}, {ls3State, false}, {lsRadioButton, false}};
  for (const TCase& C : Cases) {
    SCOPED_TRACE(static_cast<int>(C.Style));
    List()->SetListStyle(C.Style);
    Drop(0);
    // Read after the style is set and before the click, so that the comparison shows the effect of
    // this click alone.
    const TCheckBoxState Before = List()->GetCheckState(3);
    // A press on the check cell, where every style toggles.
    TRect Cell;
    List()->CheckRect(3, Cell);
    Click(List()->ClientToScreen({(Cell.Left + Cell.Right) / 2, (Cell.Top + Cell.Bottom) / 2}));
    EXPECT_EQ(GetFocus(), Owner->Handle()) << "a click leaves the focus with the owner";
    EXPECT_EQ(List()->GetItemIndex(), 3);
    if (C.Closes) {
      EXPECT_EQ(CloseUps(), TLog{"closeup:accept:shown"});
      EXPECT_FALSE(List()->GetVisible());
      EXPECT_EQ(Owner->Chosen, "Blueberry");
    } else {
      EXPECT_TRUE(CloseUps().empty());
      EXPECT_TRUE(List()->GetVisible());
      EXPECT_NE(List()->GetCheckState(3), Before) << "the click toggled the item";
    }
    List()->CloseUp(false);
  }
}

TEST_F(PopupListBoxTest, ReleaseBelowTheLastItemClosesWithoutAccepting) {
  Drop(1, {"One", "Two"});
  const TRect Last = List()->ItemRect(1);
  // The point is under the last of only two items. Item 1 is selected, yet the close is a cancel,
  // because the place of the release decides and not the selection.
  Click(List()->ClientToScreen({20, Last.Bottom + 10}));
  EXPECT_EQ(CloseUps(), TLog{"closeup:cancel:shown"});
  EXPECT_FALSE(List()->GetVisible());
}

// The right button moves the selection but never closes the list, and like the left button it must
// not take the focus, as that would make the owner lose its keys.
TEST_F(PopupListBoxTest, RightClickSelectsButLeavesTheFocusWithTheOwner) {
  List()->SetListStyle(lsCheckBox);
  Drop(0);
  Click(ItemPoint(4), VK_RBUTTON);
  EXPECT_EQ(List()->GetItemIndex(), 4);
  EXPECT_EQ(GetFocus(), Owner->Handle());
  EXPECT_TRUE(List()->GetVisible());
  EXPECT_TRUE(CloseUps().empty());
}

TEST_F(PopupListBoxTest, CancelModeClosesOnlyForOtherControls) {
  Drop(0);
  // The list's own press and the drop-down button leave it open.
  Owner->Perform(CM_CANCELMODE, 0, ControlToLParam(List()));
  // The drop-down button must be left to close the list itself. If the press had already closed
  // it, the button's click could open it again.
  Click(At(Button, 5, 5));
  EXPECT_TRUE(List()->GetVisible());
  EXPECT_TRUE(CloseUps().empty());
  // A press on any other control closes it.
  Owner->Perform(CM_CANCELMODE, 0, ControlToLParam(Other));
  EXPECT_EQ(CloseUps(), TLog{"closeup:cancel:shown"});
  EXPECT_FALSE(List()->GetVisible());
}

TEST_F(PopupListBoxTest, ClickOnAnotherControlOrFocusLossCloses) {
  Drop(0);
  Click(At(Other, 5, 5));
  EXPECT_EQ(CloseUps(), TLog{"closeup:cancel:shown"});
  EXPECT_FALSE(List()->GetVisible());
  Owner->SetFocus();
  Drop(0);
  Other->SetFocus();
  // Lets the focus change take full effect before the log is read; no mouse is involved in this
  // second close.
  Pump();
  EXPECT_EQ(CloseUps(), TLog{"closeup:cancel:shown"}) << "the owner losing the focus";
  EXPECT_FALSE(List()->GetVisible());
}

// The owner passes Alt+F4 to the list, whose default handling closes its
// root window: the list itself, on the desktop. The command belongs to
// the owner's form.
TEST_F(PopupListBoxTest, AltF4ClosesTheOwnersFormNotTheList) {
  Drop(2);
  const HWND Wnd = List()->Handle();
  // Alt is held down around F4, so that the key arrives as a system key and leads to the close
  // command.
  InputKey(VK_MENU, true);
  InputKey(VK_F4, true);
  InputKey(VK_F4, false);
  InputKey(VK_MENU, false);
  Pump();
  ASSERT_TRUE(IsWindow(Wnd)) << "the list's window is still there";
  EXPECT_EQ(List()->Handle(), Wnd);
  // The native count and the list's own records are checked separately, because recreating or
  // destroying the window could lose one and not the other.
  EXPECT_EQ(SendMessage(Wnd, LB_GETCOUNT, 0, 0), 5);
  EXPECT_EQ(List()->RecordCount(), 5);
  EXPECT_FALSE(Form->GetVisible()) << "the owner's form closed";
  EXPECT_FALSE(List()->GetVisible());
  EXPECT_EQ(CloseUps(), TLog{"closeup:cancel:shown"});
}

// The default answer to WM_CLOSE destroys the window, and the native items with it. The list must
// close up as a cancel instead and be ready for the next drop-down.
TEST_F(PopupListBoxTest, WMCloseClosesUpAndKeepsTheWindow) {
  Drop(1);
  const HWND Wnd = List()->Handle();
  SendMessage(Wnd, WM_CLOSE, 0, 0);
  Pump();
  ASSERT_TRUE(IsWindow(Wnd));
  EXPECT_FALSE(List()->GetVisible());
  EXPECT_EQ(CloseUps(), TLog{"closeup:cancel:shown"});
  EXPECT_EQ(List()->GetItems()->Count(), 5);
  EXPECT_EQ(List()->RecordCount(), 5);
}

TEST_F(PopupListBoxTest, HiddenListIgnoresEveryMessage) {
  const UINT Messages[] = {WM_KILLFOCUS, CM_CANCELMODE, WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN, 0x0108, WM_PAINT};
  for (UINT Msg : Messages) {
    // VK_RETURN and Other are chosen so that a visible list would close on the key-up, the focus
    // loss or the cancel message. False leaves the message to the owner.
    TMessage M{Msg, VK_RETURN, ControlToLParam(Other), 0};
    EXPECT_FALSE(List()->IsPopupMessage(M)) << Msg;
  }
  EXPECT_TRUE(CloseUps().empty());
}

// The list does not check whether it is open, so an owner that wants one event for each opening
// has to check for itself.
TEST_F(PopupListBoxTest, CloseUpAlwaysRaisesTheEvent) {
  List()->CloseUp(true);
  List()->CloseUp(false);
  EXPECT_EQ(CloseUps(), (TLog{"closeup:accept:hidden", "closeup:cancel:hidden"}));
}

TEST_F(PopupListBoxTest, OwnerMayFreeTheListWhenItCloses) {
  Drop(1);
  // Runs while the list is still handling the key through IsPopupMessage, so the list must not
  // touch its own fields once the event returns. Setting the pointer to null stops the owner from
  // passing it further messages.
  Owner->List->SetOnCloseUp([this](bool) {
    delete Owner->List;
    Owner->List = nullptr;
  });
  Key(VK_RETURN);
  EXPECT_EQ(Owner->List, nullptr);
  Key(VK_DOWN);
  // Only the Down key is recorded, so both messages of Enter counted as used, even the one during
  // which the list was deleted.
  EXPECT_EQ(Owner->Keys, (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP})) << "keys reach the owner again";
}

TEST_F(PopupListBoxTest, NoHintOverTheList) {
  THintInfo Info;
  // A result of 1 tells the sender not to show the hint.
  EXPECT_EQ(List()->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info)), 1);
}

// The list does not own the button, so it has to drop its pointer when the button goes, or later
// messages would be compared with a dangling one.
TEST_F(PopupListBoxTest, ForgetsADropButtonThatIsFreed) {
  delete Button;
  EXPECT_EQ(List()->GetDropButton(), nullptr);
}

TEST_F(PopupListBoxTest, KeepsItsPlaceAndItemsAcrossARecreation) {
  Drop(2);
  HWND Old = List()->Handle();
  // Destroys the native window and creates another, so everything it held has to be carried over:
  // the items, the selection and its place on the desktop.
  List()->Perform(CM_RECREATEWND, 0, 0);
  HWND Wnd = List()->Handle();
  ASSERT_NE(Wnd, Old);
  EXPECT_EQ(GetParent(Wnd), nullptr);
  EXPECT_EQ(List()->GetItems()->Count(), 5);
  EXPECT_EQ(List()->GetItemIndex(), 2);
  // A click in the new window shows that it still leaves the focus with the owner and reports an
  // accepted close.
  Click(ItemPoint(3));
  EXPECT_EQ(GetFocus(), Owner->Handle());
  EXPECT_EQ(Owner->Chosen, "Blueberry");
}

} // namespace
} // namespace zelmar_test
