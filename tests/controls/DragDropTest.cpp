// Drag and drop driven by the simulated mouse and keys: between two list
// boxes and from a button, the events in order, the cursors, the ways a
// drag ends, and handlers that free the source or the target.
#include "ControlTestSupport.h"

#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/window/Clock.h"
#include "platform/window/native/ButtonConsts.h"

#include <functional>
#include <memory>

namespace zelmar_test {
namespace {

// Both lists lie on one form, in its client coordinates: Source spans x 10 to 130 and Target x 200
// to 320, both y 10 to 130. Source drags automatically and Target accepts only Source, until a
// test replaces a handler.
class DragDropTest : public TControlTest {
protected:
  void SetUp() override {
    TControlTest::SetUp();
    MakeForm();
    Source = MakeList("Source", Rect(10, 10, 130, 130), {"alpha", "beta", "gamma"});
    Target = MakeList("Target", Rect(200, 10, 320, 130), {});
    Source->SetDragMode(dmAutomatic);
    Watch(Source);
    Watch(Target);
    AcceptFrom(Target, Source);
    // The point (390, 290) is inside the 400 by 300 form but off both lists, so CursorBefore holds
    // the shape to which the cursor must return when a drag is over.
    Move(At(Form, 390, 290));
    CursorBefore = GetCursorShape();
  }

  TListBox* MakeList(const std::string& Name, const TRect& R, std::initializer_list<const char*> Items) {
    // The form is owner and parent, so it frees the list unless a handler has deleted it first.
    auto* L = new TListBox(Form);
    L->SetName(Name);
    L->SetBoundsRect(R);
    L->SetParent(Form);
    for (const char* S : Items) L->GetItems()->Add(S);
    return L;
  }

  static const char* StateName(TDragState S) {
    switch (S) {
    case dsDragEnter: return "enter";
    case dsDragLeave: return "leave";
    case dsDragMove: return "move";
    }
    return "?";
  }
  // A cast of null gives null, so a missing object reads "nil", while an object that is no
  // component, and so has no name, reads "object".
  static std::string NameOf(TObject* O) {
    auto* C = dynamic_cast<TComponent*>(O);
    return C ? C->GetName() : (O ? "object" : "nil");
  }

  // Logs the start, the end and the drop of C.
  void Watch(TControl* C) {
    // The second parameter is left as it came, so targets are offered the control itself as the
    // dragged object.
    C->SetOnStartDrag(
        TStartDragEvent([this](TObject* Sender, TObject*&) { Log.push_back(NameOf(Sender) + ":start"); }));
    C->SetOnEndDrag(TEndDragEvent([this](TObject* Sender, TObject* To, int X, int Y) {
      Log.push_back(NameOf(Sender) + ":end " + NameOf(To) + " " + std::to_string(X) + "," + std::to_string(Y));
    }));
    C->SetOnDragDrop(TDragDropEvent([this](TObject* Sender, TObject* From, int X, int Y) {
      Log.push_back(NameOf(Sender) + ":drop " + NameOf(From) + " " + std::to_string(X) + "," + std::to_string(Y));
    }));
  }
  // C takes drops from From only, and logs every question.
  void AcceptFrom(TControl* C, TObject* From) {
    // From is only compared, not dereferenced. A null From therefore makes C refuse every real
    // source and still log the question.
    C->SetOnDragOver(
        TDragOverEvent([this, From](TObject* Sender, TObject* Src, int, int, TDragState State, bool& Accept) {
          Log.push_back(NameOf(Sender) + ":over " + StateName(State));
          Accept = Src == From;
        }));
  }

  // Each press comes a second after the last, so none makes a double click.
  void Press(TPoint P) {
    AdvanceClock(1000);
    InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
    Pump();
  }
  void Release(TPoint P) {
    InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
    Pump();
  }
  void ClearLog() { Log.clear(); }

  TListBox* Source = nullptr;
  TListBox* Target = nullptr;
  TCursor CursorBefore = crNone;
};

TEST_F(DragDropTest, AutomaticDragBetweenTwoListBoxes) {
  int Clicks = 0;
  Source->SetOnClick(TNotifyEvent([&](TObject*) { ++Clicks; }));
  // The press selects the item under it, as any press does.
  Press(At(Source, 20, 20));
  // The tests count on the row height here: 20 down from the top falls on item 1, and 40 down, in
  // the next test, on item 2.
  EXPECT_EQ(Source->GetItemIndex(), 1);
  EXPECT_FALSE(Source->Dragging());
  // Within the threshold nothing starts.
  Move(At(Source, 24, 24));
  // The pointer has gone 4 across and 4 down, which is not enough, while the next move makes it 10
  // across and starts the drag. The message after the check is evaluated only when the check
  // fails, and then Log has a first entry.
  EXPECT_TRUE(Log.empty()) << Log[0];
  EXPECT_FALSE(Source->Dragging());
  // Past it the drag starts, over the source, which has no OnDragOver and so
  // refuses.
  Move(At(Source, 30, 24));
  EXPECT_TRUE(Source->Dragging());
  EXPECT_EQ(Log, (TLog{"Source:start"}));
  EXPECT_EQ(GetCursorShape(), crNoDrop);
  EXPECT_EQ(GetCapture(), Source->Handle());

  ClearLog();
  Move(At(Target, 40, 50));
  EXPECT_EQ(GetCursorShape(), crDrag) << "the target accepts";
  Move(At(Target, 41, 52));
  EXPECT_EQ(Log, (TLog{"Target:over enter", "Target:over move"}));
  EXPECT_EQ(GetCursorShape(), crDrag);

  ClearLog();
  Release(At(Target, 41, 52));
  // The release puts one more question to the target before the drop, so an over entry comes first
  // even though the pointer has not moved. The drop and the end both carry the point in Target's
  // client coordinates.
  EXPECT_EQ(Log, (TLog{"Target:over move", "Target:drop Source 41,52", "Source:end Target 41,52"}));
  EXPECT_FALSE(Source->Dragging());
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(GetCursorShape(), CursorBefore);
  EXPECT_EQ(Clicks, 1) << "the press's own click came before the drag; the release makes none";
  EXPECT_EQ(Source->GetItemIndex(), 1) << "the drag did not go on selecting";
}

TEST_F(DragDropTest, APressAndReleaseInPlaceIsAClickAndNoDrag) {
  int Clicks = 0;
  Source->SetOnClick(TNotifyEvent([&](TObject*) { ++Clicks; }));
  Press(At(Source, 20, 40));
  // The pointer goes from (20, 40) to (22, 41), 2 across and 1 down, which stays within the
  // threshold. The armed drag is given up on release and the press remains a plain click.
  Move(At(Source, 22, 41));
  Release(At(Source, 22, 41));
  EXPECT_TRUE(Log.empty()) << Log[0];
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(Source->GetItemIndex(), 2);
  // And the next press starts afresh.
  Press(At(Source, 20, 5));
  Move(At(Target, 20, 20));
  // One long move is enough for both steps: it passes the threshold, which starts the drag, and it
  // already lies over Target, which is asked in the same go.
  EXPECT_EQ(Log, (TLog{"Source:start", "Target:over enter"}));
  Release(At(Target, 20, 20));
}

TEST_F(DragDropTest, ManualDragFromAButtonWithItsOwnCursor) {
  auto* Button = new TButton(Form);
  Button->SetName("Button");
  Button->SetBounds(10, 200, 75, 25);
  Button->SetParent(Form);
  Button->SetCaption("Drag me");
  Button->SetDragCursor(crHandPoint);
  Watch(Button);
  // This replaces the handler from SetUp, so from here on Target refuses Source and accepts only
  // the button.
  AcceptFrom(Target, Button);
  int Clicks = 0;
  Button->SetOnClick(TNotifyEvent([&](TObject*) { ++Clicks; }));
  // A manual control drags only when asked, here from its OnMouseDown.
  Press(At(Button, 10, 10));
  Move(At(Button, 40, 10));
  // The move went 30 across without starting anything, since the button is not in automatic mode.
  // It stayed inside the 75 wide button, so the release still counts as a click.
  EXPECT_TRUE(Log.empty());
  Release(At(Button, 40, 10));
  EXPECT_EQ(Clicks, 1);

  Button->SetOnMouseDown(TMouseEvent([&](TObject*, TMouseButton B, TShiftState, int, int) {
    // Passing false only arms the drag. The button stays pushed until a move passes the threshold,
    // which the checks on BST_PUSHED before and after the move rely on.
    if (B == mbLeft) Button->BeginDrag(false);
  }));
  Press(At(Button, 10, 10));
  EXPECT_NE(SendMessage(Button->Handle(), BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
  Move(At(Button, 40, 10));
  EXPECT_EQ(Log, (TLog{"Button:start"}));
  EXPECT_EQ(SendMessage(Button->Handle(), BM_GETSTATE, 0, 0) & BST_PUSHED, 0) << "the drag took the press away";
  EXPECT_EQ(GetCursorShape(), crNoDrop);
  Move(At(Target, 60, 60));
  EXPECT_EQ(GetCursorShape(), crHandPoint);
  // Over the source list, which refuses this button, and on to the form.
  Move(At(Source, 60, 60));
  EXPECT_EQ(GetCursorShape(), crNoDrop);
  Release(At(Form, 150, 250));
  // Source has no OnDragOver and so logs nothing while the pointer crosses it. An end without a
  // drop reports no target and the point 0,0, wherever the mouse was released.
  EXPECT_EQ(Log, (TLog{"Button:start", "Target:over enter", "Target:over leave", "Button:end nil 0,0"}));
  EXPECT_EQ(Clicks, 1) << "a drag is no click";
  EXPECT_EQ(GetCursorShape(), CursorBefore);
}

TEST_F(DragDropTest, ReleaseOverARefusingTargetTellsItTheDragLeft) {
  // With null as the accepted object no drag can match, so Target refuses but goes on logging.
  AcceptFrom(Target, nullptr);
  Press(At(Source, 20, 5));
  Move(At(Target, 10, 10));
  EXPECT_EQ(GetCursorShape(), crNoDrop);
  ClearLog();
  Release(At(Target, 10, 10));
  // The last question comes as for a drop, but the refusal turns what follows into a leave, and
  // the source hears an end without a target.
  EXPECT_EQ(Log, (TLog{"Target:over move", "Target:over leave", "Source:end nil 0,0"}));
}

// Each way of ending without a drop: the target hears the drag leave, the
// source hears the end, the capture and the cursor go back.
TEST_F(DragDropTest, EscapeCancelModeLostCaptureAndEndDragCancel) {
  // Escape ends the drag only: the form's cancel button does not hear it.
  auto* CancelButton = new TButton(Form);
  CancelButton->SetBounds(300, 250, 75, 25);
  CancelButton->SetParent(Form);
  CancelButton->SetCancel(true);
  int Cancelled = 0;
  CancelButton->SetOnClick(TNotifyEvent([&](TObject*) { ++Cancelled; }));
  // Each Cancel runs while the drag is over Target and the button is still down. The cases share
  // one fixture, so each has to leave Source ready for the next press.
  struct TCase {
    const char* Name;
    std::function<void()> Cancel;
  };
  const std::vector<TCase> Cases{
      {"Escape", [this] { Key(VK_ESCAPE); }},
      {"WM_CANCELMODE", [this] { SendMessage(Source->Handle(), WM_CANCELMODE, 0, 0); }},
      {"capture taken", [this] { SetCapture(Target->Handle()); }},
      {"EndDrag(false)", [this] { Source->EndDrag(false); }},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    ClearLog();
    Press(At(Source, 20, 5));
    Move(At(Target, 10, 10));
    ASSERT_TRUE(Source->Dragging());
    C.Cancel();
    Pump();
    EXPECT_FALSE(Source->Dragging());
    EXPECT_EQ(Log, (TLog{"Source:start", "Target:over enter", "Target:over leave", "Source:end nil 0,0"}));
    EXPECT_EQ(GetCursorShape(), CursorBefore);
    // In the case where Target took the capture it still holds it here, and would get the mouse
    // input meant for the next case. In the other cases there should be nothing left to release.
    ReleaseCapture();
    // The release that follows is an ordinary one.
    ClearLog();
    Release(At(Target, 10, 10));
    EXPECT_TRUE(Log.empty()) << Log[0];
  }
  EXPECT_EQ(Cancelled, 0);
  Key(VK_ESCAPE);
  EXPECT_EQ(Cancelled, 1) << "without a drag, Escape is the form's again";
}

TEST_F(DragDropTest, ImmediateDragFromCodeEndsWithADropFromCode) {
  Move(At(Source, 50, 50));
  // Passing true starts the drag at once, with no press and no move, so the start event is logged
  // before the call returns.
  Source->BeginDrag(true);
  EXPECT_TRUE(Source->Dragging());
  EXPECT_EQ(Log, (TLog{"Source:start"}));
  // Only one drag at a time.
  Target->BeginDrag(true);
  // Target is watched too, so a second drag would also show up as "Target:start" in the log
  // checked below.
  EXPECT_FALSE(Target->Dragging());
  Move(At(Target, 5, 6));
  EXPECT_EQ(GetCursorShape(), crDrag);
  // The drop goes to the target and point of the last move, here 5,6. Unlike a mouse release,
  // ending from code puts no further question to the target, so no "over move" comes before the
  // drop.
  Source->EndDrag(true);
  EXPECT_EQ(Log, (TLog{"Source:start", "Target:over enter", "Target:drop Source 5,6", "Source:end Target 5,6"}));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DragDropTest, ADragArmedFromCodeStartsOnAMoveOrGivesBackTheMouse) {
  Move(At(Source, 50, 50));
  // The second argument is this drag's own threshold. From x 50 the move to 58 is 8 across and
  // starts nothing, and the one to 61 is 11 across and does.
  Source->BeginDrag(false, 10);
  EXPECT_FALSE(Source->Dragging());
  EXPECT_EQ(GetCapture(), Source->Handle()) << "armed, it follows the pointer";
  Move(At(Source, 58, 50));
  EXPECT_TRUE(Log.empty());
  Move(At(Source, 61, 50));
  EXPECT_TRUE(Source->Dragging()) << "past its own threshold of 10";
  Source->EndDrag(false);
  EXPECT_EQ(Log, (TLog{"Source:start", "Source:end nil 0,0"}));

  ClearLog();
  Source->BeginDrag(false);
  // Asking for a drop makes no difference here: the drag was only armed, so there is nothing to
  // drop, and just the capture is given back.
  Source->EndDrag(true);
  EXPECT_TRUE(Log.empty()) << "a drag that never started ends without events";
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DragDropTest, TheStartHandlerNamesWhatTheTargetsSee) {
  // The payload lives on the stack, which is enough because the drag is over before the test
  // returns. It is no component, so NameOf logs it as "object".
  TObject Payload;
  // This replaces the logging handler, so no "Source:start" appears in this test.
  Source->SetOnStartDrag(TStartDragEvent([&](TObject*, TObject*& DragObject) { DragObject = &Payload; }));
  AcceptFrom(Target, &Payload);
  Press(At(Source, 20, 5));
  Move(At(Target, 10, 10));
  EXPECT_EQ(GetCursorShape(), crDrag);
  Release(At(Target, 10, 10));
  // The end event still comes from the source control and names the target. Only the object
  // offered to the targets has changed.
  EXPECT_EQ(Log.back(), "Source:end Target 10,10");
  EXPECT_EQ(Log[Log.size() - 2], "Target:drop object 10,10");
}

TEST_F(DragDropTest, HandlersMayFreeTheSourceOrTheTarget) {
  // The target frees itself when the drop arrives: the source's end names
  // no target.
  Target->SetOnDragDrop(TDragDropEvent([&](TObject*, TObject*, int, int) {
    Log.push_back("Target:drop");
    delete Target;
    Target = nullptr;
  }));
  Press(At(Source, 20, 5));
  // Form's point (250, 50) lies inside Target, 50 across and 40 down from its corner at (200, 10).
  Move(At(Form, 250, 50));
  Release(At(Form, 250, 50));
  EXPECT_EQ(Log.back(), "Source:end nil 0,0");
  EXPECT_EQ(Target, nullptr);

  // A target that frees the source when it is asked: the drag ends without
  // another event and later input is ordinary.
  Target = MakeList("Target2", Rect(200, 10, 320, 130), {});
  Target->SetOnDragOver(TDragOverEvent([&](TObject*, TObject*, int, int, TDragState, bool& Accept) {
    Log.push_back("Target2:over");
    Accept = true;
    delete Source;
    Source = nullptr;
  }));
  ClearLog();
  Press(At(Source, 20, 5));
  Move(At(Target, 10, 10));
  EXPECT_EQ(Source, nullptr);
  Move(At(Target, 20, 20));
  Release(At(Target, 20, 20));
  // Target2 is asked once, although two more inputs follow over it. Its acceptance has no effect,
  // because the source was gone by the time the handler returned.
  EXPECT_EQ(Log, (TLog{"Source:start", "Target2:over"}));
  EXPECT_EQ(GetCapture(), nullptr);

  // A source freed by the drop handler gets no end notice.
  Source = MakeList("Source3", Rect(10, 10, 130, 130), {"x"});
  // The new list has none of the settings that SetUp gave the first one, so drag mode, logging and
  // acceptance are set again.
  Source->SetDragMode(dmAutomatic);
  Watch(Source);
  AcceptFrom(Target, Source);
  Target->SetOnDragDrop(TDragDropEvent([&](TObject*, TObject* From, int, int) {
    Log.push_back("Target2:drop");
    // The cast holds because the start handler leaves the dragged object alone, so From is the
    // list box itself.
    delete static_cast<TListBox*>(From);
    Source = nullptr;
  }));
  ClearLog();
  Press(At(Source, 20, 5));
  Move(At(Target, 10, 10));
  Release(At(Target, 10, 10));
  EXPECT_EQ(Log, (TLog{"Source3:start", "Target2:over enter", "Target2:over move", "Target2:drop"}));
}

TEST_F(DragDropTest, AStartHandlerMayEndTheDragOrFreeItsSource) {
  Source->SetOnStartDrag(TStartDragEvent([&](TObject*, TObject*&) {
    Log.push_back("Source:start");
    // The drag ends while it is still starting. The end event is logged, Target is not asked at
    // all, and the button being still down does not start a second drag.
    Source->EndDrag(false);
  }));
  Press(At(Source, 20, 5));
  Move(At(Target, 10, 10));
  EXPECT_FALSE(Source->Dragging());
  EXPECT_EQ(Log, (TLog{"Source:start", "Source:end nil 0,0"}));
  EXPECT_EQ(GetCursorShape(), CursorBefore);
  Release(At(Target, 10, 10));

  Source->SetOnStartDrag(TStartDragEvent([&](TObject*, TObject*&) {
    delete Source;
    Source = nullptr;
  }));
  ClearLog();
  Press(At(Source, 20, 5));
  Move(At(Target, 10, 10));
  Move(At(Target, 12, 10));
  Release(At(Target, 12, 10));
  EXPECT_EQ(Source, nullptr);
  // The replaced start handler logs nothing, and the other handlers went with the source, so an
  // empty log shows that Target was not asked about a source that no longer exists.
  EXPECT_TRUE(Log.empty()) << Log[0];
  EXPECT_EQ(GetCursorShape(), CursorBefore);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(DragDropTest, AControlWithoutADragOverHandlerRefuses) {
  auto* Plain = AddProbe(Form, "Plain", Rect(10, 150, 110, 190));
  Pump();
  // The pump lets the new probe paint, and clearing afterwards keeps that entry out of the log
  // checked at the end.
  ClearLog();
  bool Accept = true;
  // Accept goes in as true, so the false that comes out is DragOver's own answer and not a value
  // left as it was.
  Plain->DragOver(Source, 1, 1, dsDragMove, Accept);
  EXPECT_FALSE(Accept);
  Press(At(Source, 20, 5));
  Move(At(Plain, 10, 10));
  EXPECT_EQ(GetCursorShape(), crNoDrop);
  Release(At(Plain, 10, 10));
  // Plain logs the mouse messages it gets, so this exact list also shows that it received no enter
  // and no button release while the source held the mouse.
  EXPECT_EQ(Log, (TLog{"Source:start", "Source:end nil 0,0"}));
}

TEST_F(DragDropTest, GraphicControlsDragAndTakeDropsToo) {
  auto* Picture = AddGraphic(Form, "Picture", Rect(10, 200, 60, 250));
  auto* Well = AddGraphic(Form, "Well", Rect(200, 200, 260, 250));
  Picture->SetDragMode(dmAutomatic);
  Watch(Picture);
  Watch(Well);
  AcceptFrom(Well, Picture);
  Pump();
  ClearLog();
  Press(At(Picture, 5, 5));
  Move(At(Picture, 25, 5));
  EXPECT_TRUE(Picture->Dragging());
  // A graphic control has no window of its own that could hold the capture.
  EXPECT_EQ(GetCapture(), Form->Handle()) << "its parent holds the mouse for it";
  Move(At(Well, 7, 8));
  EXPECT_EQ(GetCursorShape(), crDrag);
  Release(At(Well, 7, 8));
  // The release ends the drag and does not reach Picture as a button message, so there is no
  // "Picture:up". Well hears of the pointer through the drag events alone and logs no enter.
  EXPECT_EQ(Log, (TLog{"Picture:enter", "Picture:down", "Picture:start", "Picture:leave", "Well:over enter",
                       "Well:over move", "Well:drop Picture 7,8", "Picture:end Well 7,8"}));
  EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
} // namespace zelmar_test
