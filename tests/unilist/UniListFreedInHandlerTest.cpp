// A program may free a list from any of its event handlers. Each case
// below frees the list in one handler reached by one input path and then
// checks that the handler ran once and that the form goes on working; the
// sanitizer build checks that nothing touched the freed list on the way
// back out.
#include "UniListTestSupport.h"

#include "platform/controls/ControlMessages.h"
#include "platform/window/Clock.h"
#include "platform/window/Input.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/native/ListBoxConsts.h"
#include "unilist/PopupListBox.h"

#include <functional>

namespace zelmar_test {
namespace {

// Public, so that the table's actions below can drive it.
class UniListFreedInHandlerTest : public UniListTest {
public:
  using TControlTest::Key;
  using TControlTest::Pump;
  // Frees the list under test, once; further calls would mean the list
  // raised an event after its own destruction.
  void FreeList() {
    ++Freed;
    delete List;
    // The null is what the table loop tests for, and it makes the clean-up delete at the end of a
    // row a no-op.
    List = nullptr;
  }
  void ClickItem(int Index, UINT Button = VK_LBUTTON, int X = 5) {
    AdvanceClock(1000);
    Click(At(List, X, List->ItemRect(Index).Top + 2), Button);
  }
  // All four button events go in before the one Pump, at a point worked out beforehand. A handler
  // may free the list during the first click, so List is not read again between the two.
  void DoubleClickItem(int Index) {
    AdvanceClock(1000);
    const TPoint P = At(List, 5, List->ItemRect(Index).Top + 2);
    InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
    InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
    InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
    InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
    Pump();
  }
  void Type(char C) {
    InputChar(static_cast<unsigned char>(C));
    Pump();
  }
  // The focused list, item 0 current.
  void FocusFirst() {
    List->SetFocus();
    List->SetItemIndex(0);
    Pump();
  }

  // Null when no list is alive. Actions go through this field instead of a pointer of their own,
  // since the list may vanish in the middle of an action.
  TUniList* List = nullptr;
  int Freed = 0;
};

// Arm runs while the list is whole and may also prepare its state. Act then feeds the input and
// gets the fixture, not the list, as the list may be gone before Act returns.
struct TFreeCase {
  const char* Name;
  // Installs a handler on the list that calls Free.
  std::function<void(TUniList*, std::function<void()> Free)> Arm;
  std::function<void(UniListFreedInHandlerTest&)> Act;
};

// The lambda takes and ignores arguments of any number and type, so one template fits events with
// quite different signatures. A row names the event type, which the lambda is converted to.
template <class TEvent>
TEvent FreeingNotify(std::function<void()> Free) {
  return TEvent([Free](auto&&...) { Free(); });
}

// The expandable first item and a handler that adds its children, so the
// collapse cases have something to remove.
void MakeOutline(TUniList* L) {
  L->SetItemState(0, {isCanExpand, isCanCollapse});
  L->SetItemState(1, {isCanExpand, isCanCollapse});
}

TEST_F(UniListFreedInHandlerTest, EveryHandlerMayFreeTheList) {
  using F = std::function<void()>;
  // OnClickCheck and OnExpand have more than one row, because a mouse release, a typed character
  // and a double click reach the list by different messages.
  const TFreeCase Cases[] = {
      {"OnMouseDown", [](TUniList* L, F Free) { L->SetOnMouseDown(FreeingNotify<TMouseEvent>(Free)); },
       [](UniListFreedInHandlerTest& T) { T.ClickItem(1); }},
      {"OnMouseUp, left", [](TUniList* L, F Free) { L->SetOnMouseUp(FreeingNotify<TMouseEvent>(Free)); },
       [](UniListFreedInHandlerTest& T) { T.ClickItem(1); }},
      {"OnMouseUp, right", [](TUniList* L, F Free) { L->SetOnMouseUp(FreeingNotify<TMouseEvent>(Free)); },
       [](UniListFreedInHandlerTest& T) { T.ClickItem(1, VK_RBUTTON); }},
      {"OnClick on a selection change", [](TUniList* L, F Free) { L->SetOnClick(FreeingNotify<TNotifyEvent>(Free)); },
       [](UniListFreedInHandlerTest& T) { T.ClickItem(2); }},
      {"OnClickCheck by a click",
       [](TUniList* L, F Free) { L->SetOnClickCheck(FreeingNotify<TClickCheckEvent>(Free)); },
       [](UniListFreedInHandlerTest& T) { T.ClickItem(1); }},
      {"OnClickCheck by the space bar",
       [](TUniList* L, F Free) { L->SetOnClickCheck(FreeingNotify<TClickCheckEvent>(Free)); },
       [](UniListFreedInHandlerTest& T) {
         T.FocusFirst();
         T.Type(' ');
       }},
      {"OnKeyPress", [](TUniList* L, F Free) { L->SetOnKeyPress(FreeingNotify<TKeyPressEvent>(Free)); },
       [](UniListFreedInHandlerTest& T) {
         T.FocusFirst();
         T.Type(' ');
       }},
      {"OnKeyDown", [](TUniList* L, F Free) { L->SetOnKeyDown(FreeingNotify<TKeyEvent>(Free)); },
       [](UniListFreedInHandlerTest& T) {
         T.FocusFirst();
         T.Key(VK_DOWN);
       }},
      {"OnKeyUp", [](TUniList* L, F Free) { L->SetOnKeyUp(FreeingNotify<TKeyEvent>(Free)); },
       [](UniListFreedInHandlerTest& T) {
         T.FocusFirst();
         T.Key(VK_DOWN);
       }},
      {"OnDblClick", [](TUniList* L, F Free) { L->SetOnDblClick(FreeingNotify<TNotifyEvent>(Free)); },
       [](UniListFreedInHandlerTest& T) { T.DoubleClickItem(0); }},
      {"OnExpand by a double click", [](TUniList* L, F Free) { L->SetOnExpand(FreeingNotify<TExpandEvent>(Free)); },
       [](UniListFreedInHandlerTest& T) { T.DoubleClickItem(0); }},
      {"OnExpand by +", [](TUniList* L, F Free) { L->SetOnExpand(FreeingNotify<TExpandEvent>(Free)); },
       [](UniListFreedInHandlerTest& T) {
         T.FocusFirst();
         T.Type('+');
       }},
      {"OnExpand by *", [](TUniList* L, F Free) { L->SetOnExpand(FreeingNotify<TExpandEvent>(Free)); },
       [](UniListFreedInHandlerTest& T) {
         T.FocusFirst();
         T.Type('*');
       }},
      {"OnCollapse by -",
       [](TUniList* L, F Free) {
         // Nothing has been expanded in this row, so the flag is set by hand; on a closed item '-'
         // would have nothing to collapse.
         L->SetItemState(0, {isCanExpand, isCanCollapse, isExpanded});
         L->SetOnCollapse(FreeingNotify<TExpandEvent>(Free));
       },
       [](UniListFreedInHandlerTest& T) {
         T.FocusFirst();
         T.Type('-');
       }},
      {"OnCollapse by /",
       [](TUniList* L, F Free) {
         // Item 1 is the expanded one while item 0 is current, so '/' has to reach past the
         // current item to raise the event.
         L->SetItemState(1, {isCanExpand, isCanCollapse, isExpanded});
         L->SetOnCollapse(FreeingNotify<TExpandEvent>(Free));
       },
       [](UniListFreedInHandlerTest& T) {
         T.FocusFirst();
         T.Type('/');
       }},
      {"OnDrawItem",
       [](TUniList* L, F Free) {
         L->SetStyle(lbOwnerDrawFixed);
         L->SetOnDrawItem(FreeingNotify<TDrawItemEvent>(Free));
       },
       [](UniListFreedInHandlerTest& T) {
         T.Pump();
         // Pump may have painted and freed the list already; if it is still there, UpdateWindow
         // paints what is pending without waiting for the queue.
         if (T.List) UpdateWindow(T.List->Handle());
       }},
      {"OnMeasureItem on a new font",
       [](TUniList* L, F Free) {
         // The window exists before the handler is installed, so measuring done while it is
         // created cannot free the list during Arm. The font message is then what triggers the
         // event.
         L->HandleNeeded();
         L->SetOnMeasureItem(FreeingNotify<TMeasureItemEvent>(Free));
       },
       [](UniListFreedInHandlerTest& T) { SendMessage(T.List->Handle(), WM_SETFONT, 0, 1); }},
      {"OnMeasureItem on an added item",
       [](TUniList* L, F Free) {
         L->SetStyle(lbOwnerDrawVariable);
         L->HandleNeeded();
         // Window creation and recreation are over before the handler goes in, so measuring the
         // three existing items at that time cannot free the list.
         L->Perform(CM_RECREATEWND, 0, 0);
         L->SetOnMeasureItem(FreeingNotify<TMeasureItemEvent>(Free));
       },
       [](UniListFreedInHandlerTest& T) {
         SendMessage(T.List->Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("added"));
       }},
  };
  for (const TFreeCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    List = MakeList({"first", "second", "third"});
    List->SetListStyle(lsCheckBox);
    MakeOutline(List);
    Pump();
    // Counted with the list in place, so Before - 1 means that just the list left the form.
    const int Before = Form->ControlCount();
    Freed = 0;
    C.Arm(List, [this] { FreeList(); });
    C.Act(*this);
    EXPECT_EQ(Freed, 1);
    EXPECT_EQ(List, nullptr);
    EXPECT_EQ(Form->ControlCount(), Before - 1);
    // The form still takes input where the list was.
    Click(At(Form, 30, 30));
    // After a case that worked this deletes null, which does nothing; if the handler did not run,
    // it removes the leftover list before the next row.
    delete List;
    List = nullptr;
  }
}

// The drop-down's own paths: its release and key-up handling close it,
// and the owner may free it from OnCloseUp or from any input handler.
class TFreeingOwner : public TCustomControl {
public:
  explicit TFreeingOwner(TComponent* AOwner) : TCustomControl(AOwner) {
    SetTabStop(true);
    List = new TPopupListBox(this);
    List->SetParent(this);
  }
  // The drop-down is offered messages first. A handler raised inside IsPopupMessage may free it,
  // so List is not used after that call, and once it is null messages go straight to the base
  // class.
  void WndProc(TMessage& Message) override {
    if (List && List->IsPopupMessage(Message)) return;
    TCustomControl::WndProc(Message);
  }
  void Drop(TUniListStyle Style) {
    List->SetListStyle(Style);
    for (const char* S : {"one", "two", "three"}) List->GetItems()->Add(S);
    List->SetItemIndex(0);
    // The list is placed in screen coordinates: with an owner 22 pixels high, client point (0, 22)
    // is the first row below it.
    const TPoint Below = ClientToScreen({0, GetHeight()});
    List->SetBounds(Below.X, Below.Y, 120, 80);
    // The owner takes the focus before the list shows, since keys reach the list by way of this
    // control's WndProc.
    SetFocus();
    List->SetVisible(true);
  }
  void FreeList() {
    ++Freed;
    delete List;
    List = nullptr;
  }
  TPopupListBox* List = nullptr;
  int Freed = 0;

protected:
  void Paint() override { GetCanvas()->FillRect(GetClientRect()); }
};

struct TPopupFreeCase {
  const char* Name;
  TUniListStyle Style;
  std::function<void(TFreeingOwner&)> Arm;
  // true: a click on item 1; false: the key VK_RETURN through the owner.
  bool ByMouse;
};

TEST_F(UniListFreedInHandlerTest, TheOwnerMayFreeTheDropDownFromAnyHandler) {
  const TPopupFreeCase Cases[] = {
      {"OnCloseUp after a click", lsStandard,
       [](TFreeingOwner& O) { O.List->SetOnCloseUp(TCloseUpEvent([&O](bool) { O.FreeList(); })); }, true},
      {"OnCloseUp after Enter", lsStandard,
       [](TFreeingOwner& O) { O.List->SetOnCloseUp(TCloseUpEvent([&O](bool) { O.FreeList(); })); }, false},
      {"OnMouseUp", lsStandard,
       [](TFreeingOwner& O) { O.List->SetOnMouseUp(TMouseEvent([&O](auto&&...) { O.FreeList(); })); }, true},
      {"OnClickCheck in a check list", lsCheckBox,
       [](TFreeingOwner& O) { O.List->SetOnClickCheck(TClickCheckEvent([&O](auto&&...) { O.FreeList(); })); }, true},
      {"OnKeyUp", lsStandard,
       [](TFreeingOwner& O) { O.List->SetOnKeyUp(TKeyEvent([&O](auto&&...) { O.FreeList(); })); }, false},
      {"OnKeyDown", lsStandard,
       [](TFreeingOwner& O) { O.List->SetOnKeyDown(TKeyEvent([&O](auto&&...) { O.FreeList(); })); }, false},
  };
  for (const TPopupFreeCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    auto* Owner = new TFreeingOwner(Form);
    Owner->SetBounds(20, 20, 120, 22);
    Owner->SetParent(Form);
    Owner->Drop(C.Style);
    Pump();
    // Armed after the drop-down is open and pumped, so that opening it cannot set off the handler.
    C.Arm(*Owner);
    if (C.ByMouse) {
      AdvanceClock(1000);
      const TRect R = Owner->List->ItemRect(1);
      // Item rectangles are in the list's client coordinates, and the list lies outside the owner,
      // so the list itself converts the point.
      Click(Owner->List->ClientToScreen({R.Left + 5, R.Top + 2}));
    } else {
      Key(VK_RETURN);
    }
    EXPECT_EQ(Owner->Freed, 1);
    EXPECT_EQ(Owner->List, nullptr);
    EXPECT_TRUE(Owner->Focused()) << "the owner keeps the focus";
    // One more key with List null, to show that the owner still handles messages without its
    // drop-down.
    Key(VK_DOWN);
    delete Owner;
  }
}

} // namespace
} // namespace zelmar_test
