// TUniEdit's pick list and buttons driven by simulated clicks and keys:
// opening, every way of closing with its events in order, sizing, placing
// near the screen's edges, up/down stepping, and handlers that free the edi
#include "UniEditTestSupport.h"

#include "platform/controls/ControlMessages.h"
#include "platform/window/Caret.h"
#include "platform/window/Focus.h"
#include "platform/window/Input.h"
#include "platform/window/Screen.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/WindowPos.h"
#include "platform/window/native/EditConsts.h"

namespace zelmar_test {
namespace {

// The tests count on this order: Red is 0, Green 1, Blue 2 and Yellow 3. Expected texts after
// arrow keys, ClickItem(3) and the wrap-round steps change if an item is moved or added.
const std::initializer_list<const char*> Colours = {"Red", "Green", "Blue", "Yellow"};

// Every test gets one edit with all its buttons and a filled list, and a second edit for the focus
// to go to. The handlers write into Log, and tests compare Log as a whole, so a missing, extra or
// misplaced event fails them.
class UniEditPickListTest : public UniEditTest {
protected:
  void SetUp() override {
    UniEditTest::SetUp();
    // Sizing and placing are worked out from these numbers: the right edge is 1024, and a third of
    // the height is 768 / 3 = 256.
    SetScreenSize(1024, 768);
    // With these options Button(0) is the drop-down, Button(1) the ellipsis, Button(2) up and
    // Button(3) down.
    Edit = MakeEdit(Rect(10, 10, 130, 30), {uoAutoCheck, uoMultiline, uoDropDown, uoElipsis, uoUpDown});
    Other = MakeEdit(Rect(10, 100, 130, 120));
    Fill(Edit, Colours);
    // A wrong sender is written into the entry, so the ordinary comparison of Log catches it too.
    Edit->SetOnDropDown([this](TObject* S) { Log.push_back(S == Edit ? "dropdown" : "dropdown:?"); });
    Edit->SetOnCloseUp([this](TObject* S, bool Accept) {
      // The text is read while the event runs. An accepted close therefore still logs the old
      // text, which shows that the new one is set only afterwards.
      Log.push_back(std::string(S == Edit ? "" : "?") + "closeup:" + (Accept ? "accept" : "cancel") + ":" +
                    Edit->GetText());
    });
    Edit->SetOnChange([this](TObject*) { Log.push_back("change:" + Edit->GetText()); });
  }
  // Clearing first lets a test refill the list half-way through. Calling PickList() here also
  // creates the list if the edit has none yet.
  static void Fill(TUniEdit* E, std::initializer_list<const char*> Items) {
    E->PickList()->GetItems()->Clear();
    for (const char* S : Items) E->PickList()->GetItems()->Add(S);
  }
  TPoint ButtonCentre(int I) {
    const TRect B = Edit->Button(I)->BoundsRect();
    return At(Edit, (B.Left + B.Right) / 2, (B.Top + B.Bottom) / 2);
  }
  // The list is a window of its own on the desktop, so the point is converted by the list and not
  // by the edit.
  void ClickItem(int Index) {
    UniList::TPopupListBox* L = Edit->PickList();
    const TRect R = L->ItemRect(Index);
    Click(L->ClientToScreen({R.Left + 5, (R.Top + R.Bottom) / 2}));
  }
  bool Open() const { return Edit->PickList()->GetVisible(); }
  // Screen coordinates, to be compared with the edit's own window rectangle.
  TRect ListRect() const {
    TRect R;
    GetWindowRect(Edit->PickList()->Handle(), R);
    return R;
  }

  TUniEdit* Edit = nullptr;
  TUniEdit* Other = nullptr;
};

TEST_F(UniEditPickListTest, ClickOpensArrowsMoveEnterChooses) {
  Edit->SetText("Green");
  // Cleared after SetText, so that anything the assignment logs stays out of the sequence expected
  // below.
  Log.clear();
  Click(ButtonCentre(0));
  ASSERT_TRUE(Open());
  EXPECT_EQ(Log, (TLog{"dropdown"}));
  EXPECT_EQ(Edit->PickList()->GetItemIndex(), 1) << "the item equal to the text";
  EXPECT_TRUE(Edit->Focused());
  // The edit keeps the focus while the list is open, yet its caret is hidden because typing no
  // longer goes to the text.
  EXPECT_FALSE(GetCaretInfo().Visible);
  Key(VK_DOWN);
  EXPECT_EQ(Edit->PickList()->GetItemIndex(), 2);
  EXPECT_EQ(Edit->GetText(), "Green") << "keys go to the list, not the text";
  Key(VK_RETURN);
  EXPECT_FALSE(Open());
  // OnCloseUp comes before the text changes; OnChange once, after i
  EXPECT_EQ(Log, (TLog{"dropdown", "closeup:accept:Green", "change:Blue"}));
  EXPECT_EQ(Edit->GetText(), "Blue");
  EXPECT_TRUE(GetCaretInfo().Visible) << "the caret is back";
}

// CloseUp is the whole log entry expected, with the text as it was at that moment. TextAfter
// differs from Text only where an item is accepted, and the test then expects a change entry as
// well.
struct TCloseRoute {
  const char* Name;
  const char* Text; // the text when the list opens
  std::function<void()> Close;
  const char* CloseUp;
  const char* TextAfter;
};

TEST_F(UniEditPickListTest, EveryWayOfClosing) {
  // "Purple" equals no item, so the list opens without a selection and Enter has nothing to
  // accept: it closes as a cancel.
  const TCloseRoute Routes[] = {
      {"drop-down button", "Red", [this] { Click(ButtonCentre(0)); }, "closeup:cancel:Red", "Red"},
      {"Escape", "Red",
       [this] {
         // Moves the selection from Red to Green first, so the unchanged text shows that Escape
         // drops a selection that had really moved.
         Key(VK_DOWN);
         Key(VK_ESCAPE);
       },
       "closeup:cancel:Red", "Red"},
      {"Enter without selection", "Purple", [this] { Key(VK_RETURN); }, "closeup:cancel:Purple", "Purple"},
      {"click on an item", "Red", [this] { ClickItem(3); }, "closeup:accept:Red", "Yellow"},
      {"focus to another control", "Red", [this] { Other->SetFocus(); }, "closeup:cancel:Red", "Red"},
      {"press on another control", "Red", [this] { Click(At(Other, 5, 5)); }, "closeup:cancel:Red", "Red"},
  };
  for (const TCloseRoute& R : Routes) {
    SCOPED_TRACE(R.Name);
    // All routes share one edit, and some leave the focus on Other or another text behind. Text,
    // focus and log are therefore set anew each time, with pending messages handled before the log
    // is cleared.
    Edit->SetText(R.Text);
    Edit->SetFocus();
    Pump();
    Log.clear();
    Click(ButtonCentre(0));
    ASSERT_TRUE(Open());
    R.Close();
    EXPECT_FALSE(Open());
    TLog Want{"dropdown", R.CloseUp};
    // For the click on item 3 the full sequence is "dropdown", "closeup:accept:Red",
    // "change:Yellow". A cancelled close ends after its second entry.
    if (std::string(R.TextAfter) != R.Text) Want.push_back(std::string("change:") + R.TextAfter);
    EXPECT_EQ(Log, Want);
    EXPECT_EQ(Edit->GetText(), R.TextAfter);
  }
}

// The list's own CloseUp raises its event even while hidden; the edit's CloseUp must not, so each
// opening gives one OnCloseUp however often it is called.
TEST_F(UniEditPickListTest, DropDownOnOpenAndCloseUpOnClosedDoNothing) {
  Edit->DropDown();
  Edit->DropDown();
  EXPECT_EQ(Log, (TLog{"dropdown"}));
  Edit->CloseUp(false);
  Edit->CloseUp(true);
  EXPECT_EQ(Log, (TLog{"dropdown", "closeup:cancel:"}));
}

TEST_F(UniEditPickListTest, EmptyListOpensEmptyAndChoosesNothing) {
  Fill(Edit, {});
  Edit->SetText("x");
  Log.clear();
  Click(ButtonCentre(0));
  ASSERT_TRUE(Open());
  // Down finds no item to select, so the Enter after it is a cancel, as with any list without a
  // selection.
  Key(VK_DOWN);
  Key(VK_RETURN);
  EXPECT_FALSE(Open());
  EXPECT_EQ(Log, (TLog{"dropdown", "closeup:cancel:x"}));
}

// With psFixedSize the height is the smaller of DropDownCount and the item count, times the row
// height: 20 items give 8 rows, then 3 once the count is lowered, and two items give 2.
TEST_F(UniEditPickListTest, FixedSizeIsAsWideAsTheEditAndDropDownCountRows) {
  std::vector<std::string> Items;
  Fill(Edit, {});
  for (int I = 0; I < 20; ++I) Edit->PickList()->GetItems()->Add("Item " + std::to_string(I));
  // The list measures its item height from its font.
  Edit->PickList()->HandleNeeded();
  const int IH = Edit->PickList()->GetItemHeight();
  // With a height of 0 the products below would be 0 as well and prove nothing.
  ASSERT_GT(IH, 0);
  Edit->SetPopupStyle({psFixedSize});
  Edit->SizePickList();
  EXPECT_EQ(Edit->PickList()->GetWidth(), Edit->GetWidth());
  EXPECT_EQ(Edit->PickList()->GetHeight(), 8 * IH) << "DropDownCount rows, no frame";
  Edit->SetDropDownCount(3);
  Edit->SizePickList();
  EXPECT_EQ(Edit->PickList()->GetHeight(), 3 * IH);
  Fill(Edit, {"one", "two"});
  Edit->SizePickList();
  // The rows the list shows are as high as the height it was sized by.
  const int IH2 = Edit->PickList()->ItemRect(0).Height();
  EXPECT_EQ(Edit->PickList()->GetItemHeight(), IH2);
  EXPECT_EQ(Edit->PickList()->GetHeight(), 2 * IH2) << "fewer items than DropDownCount";
}

// Without psFixedSize the width follows the widest text and the height is cut to whole rows within
// a third of the screen. With rows of 13 pixels, for example, 256 / 13 gives 19 rows, so 247
// pixels plus the frame.
TEST_F(UniEditPickListTest, FreeSizeFollowsTheItemsAndAThirdOfTheScreen) {
  UniList::TPopupListBox* L = Edit->PickList();
  L->HandleNeeded();
  // The two extra pixels in FW hold only with the 3-D look switched on.
  ASSERT_TRUE(Edit->GetCtl3D());
  const int Thumb = GetSystemMetrics(SM_CXHTHUMB);
  Fill(Edit, {});
  for (int I = 0; I < 40; ++I) L->GetItems()->Add("A rather long item number " + std::to_string(I));
  // The frame as the window has it now (a shown scroll bar counts in it),
  // with the edit's 3-D look adding a pixel on each side.
  const int FH = L->GetHeight() - L->ClientHeight();
  const int FW = L->GetWidth() - L->ClientWidth() + 2;
  const int IH = L->GetItemHeight();
  // Makes sure 40 items exceed the limit; otherwise the item count and not the screen would decide
  // the height.
  ASSERT_LT(768 / 3 / IH, 40);
  Edit->SizePickList();
  EXPECT_EQ(L->GetHeight(), (768 / 3 / IH) * IH + FH) << "at most a third of the screen";
  TCanvas& C = *L->GetCanvas();
  int Widest = 0;
  {
    // Text can be measured only with a device context and the list's own font selected. The canvas
    // must let go of the handle before ReleaseDC, or it would keep one that is no longer valid.
    HDC DC = GetDC(L->Handle());
    C.SetHandle(DC);
    C.SetFont(L->GetFont());
    for (int I = 0; I < 40; ++I) Widest = std::max(Widest, C.TextWidth(L->GetItems()->Strings(I)));
    C.SetHandle(nullptr);
    ReleaseDC(L->Handle(), DC);
  }
  // The items must need more room than the edit's width, so that the next check really measures
  // the text.
  ASSERT_GT(Widest + FW + Thumb, Edit->GetWidth());
  EXPECT_EQ(L->GetWidth(), Widest + FW + Thumb) << "widest item, frame and the scroll thumb";
  // No items: one row high and exactly as wide as the edi
  Fill(Edit, {});
  // Measured again because the frame taken earlier may have included a scroll bar that an empty
  // list does not show.
  const int FH0 = L->GetHeight() - L->ClientHeight();
  Edit->SizePickList();
  EXPECT_EQ(L->GetHeight(), L->GetItemHeight() + FH0);
  EXPECT_EQ(L->GetWidth(), Edit->GetWidth());
}

// Want works from the edit's rectangle as measured after the form has moved, so a case states a
// relation to the edit and needs no knowledge of the form's border or caption.
struct TPlaceCase {
  const char* Name;
  TRect Form;       // screen bounds of the form; the edit is at (10, 10) in it
  TPopupStyles Pop; // of the edit
  int ListWidth;    // the list's size before placing
  int ListHeight;
  // Where the list's top-left must go, by the edit's window rectangle E.
  std::function<TPoint(const TRect& E)> Want;
};

TEST_F(UniEditPickListTest, PlacementNearEachScreenEdge) {
  // At the right edge the edit starts at 960 or beyond, and 960 + 120 passes 1024, so the list
  // moves left to 904. With a width of 1100 the same rule gives -76: the right edge is kept on
  // screen and the left is cut off. psFixedPos switches off these sideways shifts.
  const TPlaceCase Cases[] = {
      {"below",
       Bounds(100, 100, 400, 300),
       {},
       120,
       80,
       [](const TRect& E) {
         return TPoint{E.Left, E.Bottom};
       }},
      {"above at the bottom",
       Bounds(100, 700, 400, 60),
       {},
       120,
       80,
       [](const TRect& E) {
         return TPoint{E.Left, E.Top - 80};
       }},
      {"cut off when it fits neither way",
       Bounds(100, 50, 400, 300),
       {},
       120,
       740,
       [](const TRect& E) {
         return TPoint{E.Left, E.Bottom};
       }},
      {"left edge off screen",
       Bounds(-60, 100, 400, 300),
       {},
       120,
       80,
       [](const TRect& E) {
         return TPoint{0, E.Bottom};
       }},
      {"left edge off screen, fixed",
       Bounds(-60, 100, 400, 300),
       {psFixedPos},
       120,
       80,
       [](const TRect& E) {
         return TPoint{E.Left, E.Bottom};
       }},
      {"right edge",
       Bounds(950, 100, 400, 300),
       {},
       120,
       80,
       [](const TRect& E) {
         return TPoint{1024 - 120, E.Bottom};
       }},
      {"right edge, fixed",
       Bounds(950, 100, 400, 300),
       {psFixedPos},
       120,
       80,
       [](const TRect& E) {
         return TPoint{E.Left, E.Bottom};
       }},
      {"wider than the screen",
       Bounds(100, 100, 400, 300),
       {},
       1100,
       80,
       [](const TRect& E) {
         return TPoint{1024 - 1100, E.Bottom};
       }},
  };
  for (const TPlaceCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    Form->SetBoundsRect(C.Form);
    // The form's move must be finished before MovePickList reads where the edit is.
    Pump();
    Edit->SetPopupStyle(C.Pop);
    // Starts each case from the same corner, so a position left by the case before cannot pass for
    // a result. The list stays closed; only its placing is tested.
    Edit->PickList()->SetBounds(0, 0, C.ListWidth, C.ListHeight);
    Edit->MovePickList();
    TRect E;
    GetWindowRect(Edit->Handle(), E);
    const TRect L = ListRect();
    EXPECT_EQ(L.TopLeft(), C.Want(E));
    EXPECT_EQ(L.Width(), C.ListWidth) << "placing keeps the size";
  }
}

// Each step is taken modulo the item count: -1 + 1 gives 0, 0 - 1 wraps to 3, and 3 + 1 wraps to
// 0. The text changes at once and the list is never opened.
TEST_F(UniEditPickListTest, UpDownStepsRoundTheList) {
  Edit->SetText("");
  Click(ButtonCentre(3));
  EXPECT_EQ(Edit->GetText(), "Red") << "no selection: down gives the first";
  Click(ButtonCentre(2));
  EXPECT_EQ(Edit->GetText(), "Yellow") << "from the first, up gives the last";
  Click(ButtonCentre(3));
  EXPECT_EQ(Edit->GetText(), "Red") << "from the last, down gives the first";
  EXPECT_EQ(Log, (TLog{"change:Red", "change:Yellow", "change:Red"}));
  EXPECT_FALSE(Open());
  Fill(Edit, {});
  Log.clear();
  Click(ButtonCentre(3));
  EXPECT_TRUE(Log.empty()) << "an empty list steps nowhere";
}

TEST_F(UniEditPickListTest, OnUpDownTakesTheStepInstead) {
  std::vector<bool> Downs;
  Edit->SetOnUpDown([&](TObject* S, bool Down) {
    EXPECT_EQ(S, Edit);
    Downs.push_back(Down);
  });
  // A position in the middle, so that a step either way would change both index and text.
  Edit->PickList()->SetItemIndex(1);
  Edit->SetText("Green");
  Log.clear();
  Click(ButtonCentre(2));
  Click(ButtonCentre(3));
  EXPECT_EQ(Downs, (std::vector<bool>{false, true}));
  EXPECT_EQ(Edit->PickList()->GetItemIndex(), 1);
  EXPECT_EQ(Edit->GetText(), "Green");
  // Up and then down from Green would end at Green again, so only the empty log shows that neither
  // step was taken.
  EXPECT_TRUE(Log.empty());
}

TEST_F(UniEditPickListTest, EllipsisRaisesOnEdit) {
  int Edits = 0;
  Edit->SetOnEdit([&](TObject* S) {
    EXPECT_EQ(S, Edit);
    ++Edits;
  });
  Click(ButtonCentre(1));
  EXPECT_EQ(Edits, 1);
  EXPECT_FALSE(Open());
}

// Each handler frees the edit; nothing may touch it afterwards.
TEST_F(UniEditPickListTest, HandlersMayFreeTheEdit) {
  const char* Routes[] = {"dropdown", "closeup", "change", "updown", "edit"};
  for (const char* Route : Routes) {
    SCOPED_TRACE(Route);
    // Every route needs an edit of its own, since its handler deletes it. It lies between the
    // fixture's two edits, where clicks reach it.
    auto* E = MakeEdit(Rect(10, 40, 130, 60), {uoDropDown, uoElipsis, uoUpDown});
    Fill(E, Colours);
    // Tells whether the edit still exists without touching the pointer, which is dangling once a
    // handler has run.
    auto Alive = E->AliveToken();
    // Takes any arguments, so the same lambda fits all five events although their parameters
    // differ.
    auto Free = [&](auto&&...) { delete E; };
    const std::string R = Route;
    if (R == "dropdown") E->SetOnDropDown(Free);
    if (R == "closeup") E->SetOnCloseUp(Free);
    if (R == "change") E->SetOnChange(Free);
    if (R == "updown") E->SetOnUpDown(Free);
    if (R == "edit") E->SetOnEdit(Free);
    const TRect B0 = E->Button(0)->BoundsRect();
    const TRect B1 = E->Button(1)->BoundsRect();
    const TRect B2 = E->Button(2)->BoundsRect();
    if (R == "dropdown") Click(At(E, B0.Left + 2, B0.Top + 2));
    // Both routes open the list and accept with Enter. OnCloseUp frees the edit before the new
    // text is set, OnChange just after, so different code has to survive the deletion.
    if (R == "closeup" || R == "change") {
      Click(At(E, B0.Left + 2, B0.Top + 2));
      ASSERT_FALSE(Alive.expired());
      Key(VK_DOWN);
      Key(VK_RETURN);
    }
    if (R == "updown") Click(At(E, B2.Left + 2, B2.Top + 2));
    if (R == "edit") Click(At(E, B1.Left + 2, B1.Top + 2));
    if (R == "change" && !Alive.expired()) {
      // The list chose the first item with the Down key; UpdateText raised OnChange.
      ADD_FAILURE() << "OnChange was not raised";
      delete E;
    }
    EXPECT_TRUE(Alive.expired());
    // Handles messages still queued after the deletion, which must not reach the freed edit.
    Pump();
  }
}

// Up without a selection thus gives the last item but one, not the last. The remainder must not be
// negative: C++'s own -2 % 4 is -2, which is no index.
TEST_F(UniEditPickListTest, UpWithNoSelectionCountsFromMinusOne) {
  Edit->PickList()->SetItemIndex(-1);
  Click(ButtonCentre(2));
  EXPECT_EQ(Edit->GetText(), "Blue") << "(-1 - 1) mod 4 = 2";
}

// The list reaches the CloseUp of the edit's actual class.
TEST_F(UniEditPickListTest, ADescendantsCloseUpIsTheOneCalled) {
  class TLoggingEdit : public TUniEdit {
  public:
    using TUniEdit::TUniEdit;
    TLog* Out = nullptr;
    // Logs before calling the inherited method, which does the actual closing. E has no OnCloseUp
    // handler, so the log holds this entry alone.
    void CloseUp(bool Accept) override {
      Out->push_back(std::string("own closeup:") + (Accept ? "accept" : "cancel"));
      TUniEdit::CloseUp(Accept);
    }
  };
  auto* E = new TLoggingEdit(Form);
  // Must be set before the list can close, because CloseUp uses Out without checking it.
  E->Out = &Log;
  E->SetBounds(200, 10, 120, 20);
  E->SetParent(Form);
  E->SetEditOptions({uoDropDown});
  Fill(E, Colours);
  E->DropDown();
  Key(VK_ESCAPE);
  EXPECT_FALSE(E->PickList()->GetVisible());
  EXPECT_EQ(Log, (TLog{"own closeup:cancel"}));
}

// The handler runs in the middle of the focus change, so the edit disappears while it is losing
// the focus. The change must still complete and leave the focus on Other.
TEST_F(UniEditPickListTest, FreedInOnCloseUpWhenTheFocusGoes) {
  auto Alive = Edit->AliveToken();
  Edit->SetOnCloseUp([this](TObject*, bool) { delete Edit; });
  Click(ButtonCentre(0));
  ASSERT_TRUE(Open());
  Other->SetFocus();
  Pump();
  EXPECT_TRUE(Alive.expired());
  EXPECT_TRUE(Other->Focused());
}

// The native window holds the multiline text's formatting rectangle and loses it when it is
// destroyed. The edit has to send it again to the new window, or the text would run under the
// buttons.
TEST_F(UniEditPickListTest, RecreatedWindowGetsItsLayoutBack) {
  Edit->SetButtonWidth(16);
  const TRect Before = Edit->EditRect();
  Edit->Perform(CM_RECREATEWND);
  Pump();
  TRect Format;
  // Asks the native control itself, because EditRect alone could be right while the window still
  // had its default rectangle.
  SendMessage(Edit->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&Format));
  EXPECT_EQ(Format, Before);
  EXPECT_EQ(Edit->EditRect(), Before);
  EXPECT_EQ(Edit->Button(0)->GetWidth(), 16);
}

// The list is made by the edit's actual class on first use.
TEST_F(UniEditPickListTest, ADescendantsCreatePickListMakesTheList) {
  class TCheckListEdit : public TUniEdit {
  public:
    using TUniEdit::TUniEdit;
    UniList::TPopupListBox* CreatePickList() override {
      auto* L = TUniEdit::CreatePickList();
      L->SetListStyle(UniList::lsCheckBox);
      return L;
    }
  };
  auto* E = new TCheckListEdit(Form);
  E->SetBounds(200, 10, 120, 20);
  E->SetParent(Form);
  E->SetEditOptions({uoDropDown});
  // Has to come before Fill, whose call of PickList() creates the list.
  ASSERT_EQ(E->ComponentCount(), 4);
  Fill(E, Colours);
  EXPECT_EQ(E->PickList()->GetListStyle(), UniList::lsCheckBox);
  // The control's parent is the edit although its window has none: the first ties the list to the
  // edit, the second lets it reach beyond the form.
  EXPECT_EQ(E->PickList()->GetParent(), E);
  EXPECT_EQ(E->PickList()->GetDropButton(), E->Button(0));
  // Made after the edit has its window, yet on the desktop like any drop-down.
  ASSERT_TRUE(E->HandleAllocated());
  EXPECT_EQ(platform::GetParent(E->PickList()->Handle()), nullptr);
  // A click in a check style toggles the item and keeps the list open.
  const TRect B = E->Button(0)->BoundsRect();
  Click(At(E, B.Left + 2, B.Top + 2));
  ASSERT_TRUE(E->PickList()->GetVisible());
  const TRect R = E->PickList()->ItemRect(1);
  Click(E->PickList()->ClientToScreen({R.Left + 4, (R.Top + R.Bottom) / 2}));
  EXPECT_TRUE(E->PickList()->GetVisible());
  EXPECT_EQ(E->PickList()->GetItemInfo(1).CheckState, cbChecked);
}

} // namespace
} // namespace zelmar_test
