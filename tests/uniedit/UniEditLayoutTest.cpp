// TUniEdit's parts: the layout of the buttons, the check cell, the setters
// and the check state, and the published list.
#include "UniEditTestSupport.h"

#include "../controls/PublishedTable.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Reader.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/native/EditConsts.h"

namespace zelmar_test {
namespace {

// The layout run on a rectangle of the test's choosing.
class TLayoutEdit : public TUniEdit {
public:
  using TUniEdit::TUniEdit;
  // Counts the calls of StyleChanged. A test sets it back to 0 once its own setup is done, so that
  // later values count only the setters under test.
  int Styled = 0;
  // The client area the layout works on, when set.
  TRect Client;
  // The layout asks for its area through this virtual call, so a Client of positive width replaces
  // the real window's area. While Client is empty, as it is during creation, the real area is
  // used. A test cannot lay out on a rectangle of width 0 or less this way.
  TRect GetClientRect() const override { return Client.Width() > 0 ? Client : TUniEdit::GetClientRect(); }
  // Client has to be stored before BoundsChanged runs, because the layout reads it back through
  // GetClientRect. The window itself keeps its size, and Client stays in force for every later
  // layout of this edit.
  void LayOut(const TRect& R) {
    Client = R;
    BoundsChanged();
  }
  // Counts the call and then passes it on, so the edit still does what it would do without the
  // counter.
  void StyleChanged() override {
    ++Styled;
    TUniEdit::StyleChanged();
  }
};

class UniEditLayoutTest : public UniEditTest {
protected:
  // The parent is set before HandleNeeded, since a window cannot be made without one. With the
  // window in place, the setters that lay out or repaint can be called at once. The form owns the
  // edit, but a test may delete it earlier.
  TLayoutEdit* MakeLayoutEdit() {
    auto* E = new TLayoutEdit(Form);
    E->SetBounds(10, 10, 150, 30);
    E->SetParent(Form);
    E->HandleNeeded();
    return E;
  }
};

// One set of options with the rectangles it must give. Rect takes left, top, right and bottom,
// while Bounds takes left, top, width and height. A rectangle left as {} has width 0 and stands
// for a hidden button.
struct TLayoutCase {
  const char* Name;
  TUniEditOptions Options;
  bool Ctl3D;
  TRect Client;
  TRect Up, Down, Elipsis, DropDown; // a width of 0 is all that is checked of a hidden one
  TRect EditRect;
};

TEST_F(UniEditLayoutTest, ButtonsAreLaidOutFromTheRightEdgeInwards) {
  // Each visible button takes 16 off the right end of what is left: in 120 the up/down pair starts
  // at 104, the ellipsis at 88 and the drop-down at 72, where the text ends. Without Ctl3D a
  // border of 1 comes off each side first, so the drop-down starts at 119 - 16 = 103 and is 18
  // high. With a height of 17 each half of the pair gets 17 / 2 = 8 and the down button sits at 17
  // - 8 = 9, which leaves row 8 to neither.
  const TLayoutCase Cases[] = {
      {"all three",
       {uoDropDown, uoElipsis, uoUpDown},
       true,
       Rect(0, 0, 120, 20),
       Bounds(104, 0, 16, 10),
       Bounds(104, 10, 16, 10),
       Bounds(88, 0, 16, 20),
       Bounds(72, 0, 16, 20),
       Rect(0, 0, 72, 20)},
      {"drop-down, flat border",
       {uoDropDown},
       false,
       Rect(0, 0, 120, 20),
       {},
       {},
       {},
       Bounds(103, 1, 16, 18),
       Rect(1, 1, 103, 19)},
      {"odd height",
       {uoUpDown},
       true,
       Rect(0, 0, 120, 17),
       Bounds(104, 0, 16, 8),
       Bounds(104, 9, 16, 8),
       {},
       {},
       Rect(0, 0, 104, 17)},
      {"none", {}, true, Rect(0, 0, 120, 20), {}, {}, {}, {}, Rect(0, 0, 120, 20)},
      // Nothing is clamped: wider buttons than room leave a negative width.
      {"too narrow",
       {uoDropDown, uoElipsis},
       true,
       Rect(0, 0, 20, 20),
       {},
       {},
       Bounds(4, 0, 16, 20),
       Bounds(-12, 0, 16, 20),
       Rect(0, 0, -12, 20)},
  };
  for (const TLayoutCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    // A fresh edit for each case, since the Client and options of the case before would otherwise
    // still be in force.
    TLayoutEdit* E = MakeLayoutEdit();
    E->SetButtonWidth(16);
    E->SetCtl3D(C.Ctl3D);
    E->SetEditOptions(C.Options);
    // Comes after the setters, so that the rectangles checked below come from a layout with this
    // case's width, border and options on this case's client area.
    E->LayOut(C.Client);
    // The order is that of the button indexes: 0 drop-down, 1 ellipsis, 2 up, 3 down. It differs
    // from the order of the fields in TLayoutCase.
    const TRect* Want[] = {&C.DropDown, &C.Elipsis, &C.Up, &C.Down};
    for (int I = 0; I < 4; ++I) {
      SCOPED_TRACE("button " + std::to_string(I));
      if (Want[I]->Width() == 0)
        EXPECT_EQ(E->Button(I)->GetWidth(), 0);
      else
        EXPECT_EQ(Bounds(E->Button(I)), *Want[I]);
    }
    EXPECT_EQ(E->EditRect(), C.EditRect);
    // The native edit formats its text left of the buttons.
    TRect Format;
    SendMessage(E->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&Format));
    EXPECT_EQ(Format, C.EditRect);
    delete E;
  }
}

TEST_F(UniEditLayoutTest, ResizingTheControlLaysItOutAgain) {
  TUniEdit* E = MakeEdit(Rect(10, 10, 130, 30), {uoDropDown, uoUpDown});
  E->SetButtonWidth(16);
  E->SetBounds(10, 10, 200, 40);
  Pump();
  // Read after the resize, as the expected places are measured from the new right edge. There is
  // no ellipsis here, so the drop-down button moves up next to the pair and starts 2 * 16 = 32
  // from the edge.
  const TRect Client = E->GetClientRect();
  EXPECT_EQ(Bounds(E->Button(2)), Bounds(Client.Right - 16, 0, 16, Client.Bottom / 2));
  EXPECT_EQ(Bounds(E->Button(0)), Bounds(Client.Right - 32, 0, 16, Client.Bottom));
  EXPECT_EQ(E->EditRect(), Rect(0, 0, Client.Right - 32, Client.Bottom));
}

// The text of the plain style starts as far in as a TEdit's: the edit's
// margin holds inside the rectangle left of the buttons too.
TEST_F(UniEditLayoutTest, TheTextKeepsTheMarginOfAnEdit) {
  auto* Plain = new TEdit(Form);
  Plain->SetBounds(10, 100, 120, 22);
  Plain->SetParent(Form);
  Plain->SetText("Wx");
  // Gives the X of the first text the window draws, or -1 if it draws none. The recorder must
  // exist before the repaint is forced, and UpdateWindow paints at once, so no message loop is
  // needed in between.
  auto FirstTextX = [](HWND Wnd) {
    TDrawingRecorder Recorder(Wnd);
    InvalidateRect(Wnd, nullptr, true);
    UpdateWindow(Wnd);
    const auto Texts = Recorder.CallsOf(TDrawOp::ExtTextOut);
    return Texts.empty() ? -1 : Texts[0].Point.X;
  };
  const int EditX = FirstTextX(Plain->Handle());
  // Stops the test if the reference drew no text. Otherwise two results of -1 could match each
  // other below, with EditRect().Left at 0, and the test would pass without having compared
  // anything.
  ASSERT_GT(EditX, 0) << "a TEdit keeps its text off the border";
  for (const TUniEditOptions Options : {TUniEditOptions{}, TUniEditOptions{uoDropDown, uoMultiline}}) {
    SCOPED_TRACE(Options.Contains(uoDropDown) ? "with a button" : "without buttons");
    TUniEdit* E = MakeEdit(Rect(10, 40, 130, 62), Options);
    E->SetText("Wx");
    Pump();
    // The margin is measured from the left of the edit's own text rectangle, so a border that
    // moves the rectangle moves the expected text with it.
    EXPECT_EQ(FirstTextX(E->Handle()), E->EditRect().Left + EditX);
    delete E;
  }
}

TEST_F(UniEditLayoutTest, ConstructionMakesFourButtonsAndTheList) {
  TUniEdit* E = MakeEdit();
  EXPECT_EQ(E->GetWidth(), 120);
  // Never given a parent, so the values read below are those the constructor left and no window
  // takes part.
  auto* Fresh = new TUniEdit(Form);
  EXPECT_EQ(Fresh->GetWidth(), 100);
  EXPECT_EQ(Fresh->GetHeight(), 20);
  EXPECT_EQ(Fresh->GetButtonWidth(), GetSystemMetrics(SM_CXHSCROLL));
  EXPECT_EQ(Fresh->GetDropDownCount(), 8);
  EXPECT_EQ(Fresh->GetEditOptions(), (TUniEditOptions{uoAutoCheck, uoMultiline}));
  EXPECT_TRUE(Fresh->GetPopupStyle().Empty());
  EXPECT_EQ(Fresh->GetCheckState(), cbUnchecked);
  for (int I = 0; I < 4; ++I) {
    TSpeedButton* B = Fresh->Button(I);
    EXPECT_EQ(B->GetParent(), Fresh);
    EXPECT_EQ(B->GetOwner(), Fresh);
    // The tag repeats the index that Button takes, so a button can be identified from itself
    // alone.
    EXPECT_EQ(B->GetTag(), I);
    EXPECT_EQ(B->GetCursor(), crArrow);
    EXPECT_TRUE(B->GetVisible());
  }
  ASSERT_NE(Fresh->PickList(), nullptr);
  EXPECT_EQ(Fresh->PickList()->GetOwner(), Fresh);
  // The list is tied to button 0, the drop-down button, from construction on.
  EXPECT_EQ(Fresh->PickList()->GetDropButton(), Fresh->Button(0));
  EXPECT_FALSE(Fresh->PickList()->GetVisible());
  delete Fresh;
}

// The glyphs as the rows of black pixels they must hold.
TEST_F(UniEditLayoutTest, GlyphsAreBlackTrianglesAndDotsOnSilver) {
  // Id runs from 2 to 5 and belongs to button Id - 2, so 2 is the glyph of the drop-down button
  // and 5 that of the down button. In Rows a # is a black pixel and a dot a silver one.
  struct TGlyph {
    int Id;
    int Width, Height;
    std::vector<std::string> Rows;
  };
  const TGlyph Glyphs[] = {
      {2, 8, 8, {"........", "........", "########", ".######.", "..####..", "...##...", "........", "........"}},
      {3, 8, 8, {"........", "........", "........", "##.##.##", "##.##.##", "........", "........", "........"}},
      {4, 8, 4, {"........", "...##...", "..####..", ".######."}},
      {5, 8, 4, {".######.", "..####..", "...##...", "........"}},
  };
  TUniEdit* E = MakeEdit();
  for (const TGlyph& G : Glyphs) {
    SCOPED_TRACE(G.Id);
    TBitmap* Bitmap = E->Button(G.Id - 2)->GetGlyph();
    // The size is asserted before any pixel is read, so the loops below stay inside the bitmap.
    ASSERT_EQ(Bitmap->GetWidth(), G.Width);
    ASSERT_EQ(Bitmap->GetHeight(), G.Height);
    std::vector<std::string> Rows;
    for (int Y = 0; Y < G.Height; ++Y) {
      std::string Row;
      for (int X = 0; X < G.Width; ++X) {
        const TColor C = Bitmap->GetCanvas()->GetPixels(X, Y);
        // Checked pixel by pixel because the row text cannot show a third colour: anything but
        // black becomes a dot there and would pass for silver.
        EXPECT_TRUE(C == clBlack || C == clSilver) << X << "," << Y;
        Row += C == clBlack ? '#' : '.';
      }
      Rows.push_back(Row);
    }
    EXPECT_EQ(Rows, G.Rows);
  }
}

TEST_F(UniEditLayoutTest, ButtonWidthSetter) {
  TLayoutEdit* E = MakeLayoutEdit();
  E->SetEditOptions({uoDropDown});
  E->SetButtonWidth(20);
  EXPECT_EQ(E->Button(0)->GetWidth(), 20);
  // A negative width asks for the system's scroll bar width, and that is the value stored. Zero is
  // different: it is kept as given, and the button then takes no room.
  E->SetButtonWidth(-5);
  EXPECT_EQ(E->GetButtonWidth(), GetSystemMetrics(SM_CXHSCROLL));
  EXPECT_EQ(E->Button(0)->GetWidth(), GetSystemMetrics(SM_CXHSCROLL));
  E->SetButtonWidth(0);
  EXPECT_EQ(E->Button(0)->GetWidth(), 0);
  EXPECT_EQ(E->EditRect().Right, E->GetClientRect().Right);
  // The same value again lays nothing out.
  E->Client = Rect(0, 0, 50, 10);
  E->SetButtonWidth(0);
  // The qualified call goes past the override to the real client area. The text rectangle still
  // ends there, which shows that the call before did no layout.
  EXPECT_EQ(E->EditRect().Right, E->TUniEdit::GetClientRect().Right);
  // A real change lays out on the substituted area: 50 - 10 = 40.
  E->SetButtonWidth(10);
  EXPECT_EQ(E->EditRect(), Rect(0, 0, 40, 10));
}

TEST_F(UniEditLayoutTest, OptionsRepaintOrLayOutAsTheyChange) {
  TLayoutEdit* E = MakeLayoutEdit();
  E->SetButtonWidth(16);
  E->SetEditOptions({uoAutoCheck});
  // Drops the calls made by the setup, so the counts below start with the next setter.
  E->Styled = 0;
  E->SetEditOptions({uoAutoCheck, uoRightButton});
  EXPECT_EQ(E->Styled, 1);
  EXPECT_EQ(E->Button(1)->GetWidth(), 0);
  E->SetEditOptions({uoAutoCheck, uoRightButton});
  EXPECT_EQ(E->Styled, 1) << "an unchanged set does nothing";
  // The counter stays at 1 because adding a button changes the layout and not the style. The new
  // width of button 1, from 0 to 16, is the proof that the layout ran.
  E->SetEditOptions({uoAutoCheck, uoRightButton, uoElipsis});
  EXPECT_EQ(E->Styled, 1) << "a button option lays out instead of repainting";
  EXPECT_EQ(E->Button(1)->GetWidth(), 16);
  E->SetTextAlign(UniButton::taCenter);
  EXPECT_EQ(E->Styled, 2);
  E->SetTextAlign(UniButton::taCenter);
  EXPECT_EQ(E->Styled, 2);
  // usEdit is the style the edit already has, yet the call counts: unlike the options and the
  // alignment, the style is not compared with its old value first.
  E->SetEditStyle(usEdit);
  EXPECT_EQ(E->Styled, 3) << "the style always repaints";
  E->SetFlat(true);
  for (int I = 0; I < 4; ++I) EXPECT_TRUE(E->Button(I)->GetFlat());
}

struct TCheckRectCase {
  UniButton::TButtonTextAlign Align;
  TUniEditOptions Options;
  TRect Want;
};

TEST_F(UniEditLayoutTest, CheckRectFollowsTheVerticalPartAndTheSide) {
  using namespace UniButton;
  // The cell is 16 wide and 13 high in a client area of 100 by 20. Centred it starts at (20 - 13)
  // / 2 = 3, at the bottom at 20 - 13 = 7, and on the right side at 100 - 16 = 84. Only the
  // vertical part of the alignment counts: taRightTop still gives the left side, and uoRightButton
  // alone moves the cell over. With uoPushLike the whole area is the cell.
  const TCheckRectCase Cases[] = {
      {taDefault, {}, Rect(0, 3, 16, 16)},
      {taLeftTop, {}, Rect(0, 0, 16, 13)},
      {taTop, {}, Rect(0, 0, 16, 13)},
      {taRightTop, {}, Rect(0, 0, 16, 13)},
      {taLeft, {}, Rect(0, 3, 16, 16)},
      {UniButton::taCenter, {}, Rect(0, 3, 16, 16)},
      {taRight, {}, Rect(0, 3, 16, 16)},
      {taLeftBottom, {}, Rect(0, 7, 16, 20)},
      {taBottom, {}, Rect(0, 7, 16, 20)},
      {taRightBottom, {uoRightButton}, Rect(84, 7, 100, 20)},
      {taDefault, {uoRightButton}, Rect(84, 3, 100, 16)},
      {taLeftTop, {uoPushLike}, Rect(0, 0, 100, 20)},
  };
  // The expected tops and bottoms are worked out from a height of 13, so with another height the
  // table would not hold.
  ASSERT_EQ(Uni::ButtonHeight, 13);
  TLayoutEdit* E = MakeLayoutEdit();
  E->SetButtonWidth(16);
  for (const TCheckRectCase& C : Cases) {
    SCOPED_TRACE(static_cast<int>(C.Align));
    E->SetEditOptions(C.Options);
    E->SetTextAlign(C.Align);
    E->LayOut(Rect(0, 0, 100, 20));
    E->SetEditStyle(usCheckBox);
    TRect Cell;
    E->CheckRect(Cell);
    EXPECT_EQ(Cell, C.Want);
  }
  // The push-button style is button-like whatever the options.
  E->SetEditOptions({});
  E->SetEditStyle(usPushButton);
  TRect Cell;
  E->CheckRect(Cell);
  EXPECT_EQ(Cell, Rect(0, 0, 100, 20));
}

struct TToggleCase {
  TUniEditStyle Style;
  TCheckBoxState From, To;
};

TEST_F(UniEditLayoutTest, ToggleCheckSteps) {
  // Three-state goes round from unchecked to checked to grayed and back. The two-state styles swap
  // checked and unchecked, and a grayed state left over from elsewhere becomes checked. The push
  // button has no state to toggle and keeps what it was given.
  const TToggleCase Cases[] = {
      {us3State, cbUnchecked, cbChecked},      {us3State, cbChecked, cbGrayed},
      {us3State, cbGrayed, cbUnchecked},       {usCheckBox, cbGrayed, cbChecked},
      {usCheckBox, cbChecked, cbUnchecked},    {usRadioButton, cbChecked, cbUnchecked},
      {usRadioButton, cbUnchecked, cbChecked}, {usOwnerDraw, cbUnchecked, cbChecked},
      {usPushButton, cbChecked, cbChecked},    {usPushButton, cbUnchecked, cbUnchecked},
  };
  TUniEdit* E = MakeEdit();
  for (const TToggleCase& C : Cases) {
    SCOPED_TRACE(std::to_string(C.Style) + ":" + std::to_string(C.From));
    E->SetEditStyle(C.Style);
    E->SetCheckState(C.From);
    E->ToggleCheck();
    EXPECT_EQ(E->GetCheckState(), C.To);
  }
  // The style is still usPushButton from the last case, so the setters work even where ToggleCheck
  // does nothing. Checked reads a grayed state as true, while writing it gives only cbUnchecked or
  // cbChecked.
  E->SetCheckState(cbGrayed);
  EXPECT_TRUE(E->GetChecked());
  E->SetChecked(false);
  EXPECT_EQ(E->GetCheckState(), cbUnchecked);
  E->SetChecked(true);
  EXPECT_EQ(E->GetCheckState(), cbChecked);
}

TEST_F(UniEditLayoutTest, CheckStateRepaintsTheCellOnlyWhenItChanges) {
  TUniEdit* E = MakeEdit();
  E->SetEditStyle(usCheckBox);
  Pump();
  // Made after Pump, so that the repaint due from the style change is over and is not recorded as
  // one caused by the state.
  TDrawingRecorder Recorder(E->Handle());
  E->SetCheckState(cbUnchecked);
  EXPECT_TRUE(Recorder.CallsOf(TDrawOp::DrawFrameControl).empty());
  E->SetCheckState(cbChecked);
  // There is no Pump before this, so a paint that merely waited in the queue would not be found
  // here.
  const auto Faces = Recorder.CallsOf(TDrawOp::DrawFrameControl);
  ASSERT_EQ(Faces.size(), 1u) << "painted at once, by UpdateWindow";
  EXPECT_EQ(Faces[0].State, unsigned{platform::DFCS_CHECKED});
}

// The setters that work on the window make it first; an edit without a
// parent cannot, so they store the value and then raise the platform's
// error. The others only repaint and raise nothing.
TEST_F(UniEditLayoutTest, WithoutAParentWindowTheWorkRaisesAndTheFieldKeepsItsValue) {
  TUniEdit E(nullptr);
  E.SetName("Loose");
  // Not wrapped in ExpectNoParent, so it must pass without raising. It fixes the width at 16,
  // which makes the 20 further down a real change.
  E.SetButtonWidth(16);
  // Runs the call and expects exactly the platform's error with this control's name in it. An
  // exception of another type is not caught here and ends the test as a failure.
  auto ExpectNoParent = [](auto&& Call, const char* What) {
    try {
      Call();
      ADD_FAILURE() << What << " raised nothing";
    } catch (const EInvalidOperation& Error) {
      EXPECT_EQ(Error.Message(), "Control 'Loose' has no parent window") << What;
    }
  };
  ExpectNoParent([&] { E.SetCheckState(cbGrayed); }, "SetCheckState");
  EXPECT_EQ(E.GetCheckState(), cbGrayed);
  // The state is cbGrayed from the call before, so false is a change and reaches the window. Had
  // the state been unchecked already, nothing would be raised.
  ExpectNoParent([&] { E.SetChecked(false); }, "SetChecked");
  EXPECT_EQ(E.GetCheckState(), cbUnchecked);
  ExpectNoParent([&] { E.SetButtonWidth(20); }, "SetButtonWidth");
  EXPECT_EQ(E.GetButtonWidth(), 20);
  ExpectNoParent([&] { E.SetEditOptions({uoDropDown, uoAutoCheck}); }, "SetEditOptions with a button");
  EXPECT_EQ(E.GetEditOptions(), (TUniEditOptions{uoDropDown, uoAutoCheck}));
  // Unchanged values do no work.
  EXPECT_NO_THROW(E.SetCheckState(cbUnchecked));
  // The earlier call raised, but had already stored 20, so this one finds the value unchanged and
  // never asks for the window.
  EXPECT_NO_THROW(E.SetButtonWidth(20));
  // Repaints only.
  EXPECT_NO_THROW(E.SetEditOptions({uoDropDown, uoAutoCheck, uoRightButton}));
  // Passes although usEdit was the style before: a repaint is simply left out when there is no
  // window, and none is made for it.
  EXPECT_NO_THROW(E.SetEditStyle(usCheckBox));
  EXPECT_NO_THROW(E.SetTextAlign(UniButton::taTop));
  EXPECT_NO_THROW(E.SetFlat(true));
  EXPECT_FALSE(E.HandleAllocated());
}

// While a form file is read the window is left alone: an edit read on its
// own, without a parent, raises nothing and keeps what was read.
TEST_F(UniEditLayoutTest, ReadingAFormFileRaisesNothingWithoutAParent) {
  // The reader finds the class by the name in the text, so it has to be registered before the text
  // is read.
  UniEdit::Register();
  const std::string Text = "object Loose: TUniEdit\n"
                           "  EditStyle = usCheckBox\n"
                           "  ButtonWidth = 20\n"
                           "  CheckState = cbChecked\n"
                           "  EditOptions = [uoDropDown, uoUpDown, uoAutoCheck]\n"
                           "end\n";
  // Owns the edit that the reader creates, as it has no owner component.
  std::unique_ptr<TComponent> Read;
  ASSERT_NO_THROW(Read.reset(ReadComponentFromText(Text)));
  auto* E = dynamic_cast<TUniEdit*>(Read.get());
  ASSERT_NE(E, nullptr);
  EXPECT_EQ(E->GetButtonWidth(), 20);
  EXPECT_EQ(E->GetCheckState(), cbChecked);
  EXPECT_EQ(E->GetEditOptions(), (TUniEditOptions{uoDropDown, uoUpDown, uoAutoCheck}));
  EXPECT_FALSE(E->HandleAllocated());
  // Given a parent, the window shows what was read.
  E->SetParent(Form);
  E->HandleNeeded();
  Pump();
  EXPECT_EQ(E->Button(0)->GetWidth(), 20);
  EXPECT_EQ(E->Button(2)->GetWidth(), 20);
  EXPECT_EQ(E->Button(1)->GetWidth(), 0);
  // Takes the edit off the form before the unique_ptr destroys it at the end of the test.
  E->SetParent(nullptr);
}

// Read into an edit that is on the screen already, the state read shows
// once the reading is through.
TEST_F(UniEditLayoutTest, ReadingIntoAShownEditRepaintsItOnceLoaded) {
  UniEdit::Register();
  TUniEdit* E = MakeEdit();
  E->SetEditStyle(usCheckBox);
  Pump();
  // Starts after the first paint is done, so a checked cell among the recorded calls can only come
  // from the reading.
  TDrawingRecorder Recorder(E->Handle());
  TReader Reader("object Edit1: TUniEdit\n  CheckState = cbChecked\nend\n");
  // Passing E as the root makes the reader fill the existing edit instead of creating another one.
  ASSERT_NO_THROW(Reader.ReadRootComponent(E));
  Pump();
  EXPECT_EQ(E->GetCheckState(), cbChecked);
  // The check cell among the faces (the buttons paint theirs too).
  bool CheckedCell = false;
  for (const TDrawCall& C : Recorder.CallsOf(TDrawOp::DrawFrameControl))
    CheckedCell = CheckedCell || C.State == unsigned{platform::DFCS_CHECKED};
  EXPECT_TRUE(CheckedCell) << "the cell repainted checked";
}

TEST_F(UniEditLayoutTest, PublishesTheMemoListThenItsOwn) {
  std::vector<TExpectedProp> Memo = {{"Align", Ord(alNone)},
                                     {"Alignment", Ord(taLeftJustify)},
                                     {"Color", Ord(clWindow)},
                                     {"Ctl3D"},
                                     {"Cursor", Ord(crDefault)},
                                     {"DragCursor", Ord(crDrag)},
                                     {"DragMode", Ord(dmManual)},
                                     {"Enabled", Ord(1)},
                                     {"Font"},
                                     {"HelpContext", Ord(0)},
                                     {"Hint"},
                                     {"HideSelection", Ord(1)},
                                     {"Lines"},
                                     {"MaxLength", Ord(0)},
                                     {"ParentColor", Ord(0)},
                                     {"ParentCtl3D", Ord(1)},
                                     {"ParentFont", Ord(1)},
                                     {"ParentShowHint", Ord(1)},
                                     {"PopupMenu"},
                                     {"ReadOnly", Ord(0)},
                                     {"ScrollBars", Ord(ssNone)},
                                     {"ShowHint"},
                                     {"TabOrder", Ord(-1)},
                                     {"TabStop", Ord(1)},
                                     {"Visible", Ord(1)},
                                     {"WantReturns", Ord(1)},
                                     {"WantTabs", Ord(0)},
                                     {"WordWrap", Ord(1)},
                                     {"OnChange"},
                                     {"OnClick"},
                                     {"OnDblClick"},
                                     {"OnDragDrop"},
                                     {"OnDragOver"},
                                     {"OnEndDrag"},
                                     {"OnEnter"},
                                     {"OnExit"},
                                     {"OnKeyDown"},
                                     {"OnKeyPress"},
                                     {"OnKeyUp"},
                                     {"OnMouseDown"},
                                     {"OnMouseMove"},
                                     {"OnMouseUp"},
                                     {"OnStartDrag"}};
  // The edit's own properties, which must follow the memo's. The default of EditOptions is written
  // as the raw bits of the set the constructor gives it, and ButtonWidth as 16, the scroll bar
  // width expected here.
  std::vector<TExpectedProp> Own = {{"EditStyle", Ord(usEdit)},
                                    {"ButtonWidth", Ord(16)},
                                    {"Flat", Ord(0)},
                                    {"PopupStyle"},
                                    {"CheckState"},
                                    {"Checked"},
                                    {"TextAlign", Ord(UniButton::taDefault)},
                                    {"EditOptions", Ord(TUniEditOptions{uoAutoCheck, uoMultiline}.Raw())},
                                    {"DropDownCount", Ord(8)},
                                    {"OnDropDown"},
                                    {"OnCloseUp"},
                                    {"OnUpDown"},
                                    {"OnEdit"}};
  ExpectPublished(TUniEdit::ClassInfo(), Concat(Concat(BaseProps(), Memo), Own), {"PickList"});
  // Checked is not written to a form file. CheckState carries the whole state, including cbGrayed,
  // which Checked would only show as true.
  EXPECT_FALSE(TUniEdit::ClassInfo().FindProp("Checked")->Access().Stored(*MakeEdit()));
}

} // namespace
} // namespace zelmar_test
