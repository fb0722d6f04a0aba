// TUniButton: the style word, style changes on a live window, clicks by
// kind and option, the check state through the window, images, a new
// window, a missing parent, form files and a picture of every kind.
#include "ButtonsTestSupport.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"
#include "platform/graphics/Bitmap.h"
#include "platform/window/Clock.h"

#include <memory>
#include <vector>

namespace zelmar_test {
namespace {

// Checks a button control against the real window behind it: what the control reports is compared
// with the window's style bits, its BM_GETCHECK answer and the messages it receives. Tables of
// cases cover the style word and the clicks; a message recorder and a probe subclass catch what is
// sent and in which order. The check state lives in the window, so reading or setting it needs a
// window and thus a parent, while style, alignment and options are also kept in fields. Those
// fields are what a recreated window is built from. Form files are tested by writing the form to
// text and reading it back.
struct TStyleCase {
  TButtonStyle Style;
  TButtonOptions Options;
  TButtonTextAlign Align;
  DWORD Word;
};

// Each word is the kind in the low bits with option and alignment bits added. For example
// bsCheckBox 0x0002, boRightButton 0x0020, boPushLike 0x1000 and taLeft 0x0D00 (left, centred
// vertically) make 0x1D22. boDefault sets the lowest bit on other kinds too, so a check box
// becomes 3 and a radio button 5. boAutoCheck adds no bit, and taDefault leaves the alignment bits
// at zero.
const TStyleCase StyleCases[] = {
    {bsPushButton, {boAutoCheck, boMultiline}, taDefault, 0x2000},
    {bsPushButton, {}, taCenter, 0x0F00},
    {bsPushButton, {boMultiline}, taRightBottom, 0x2A00},
    {bsCheckBox, {boDefault}, taDefault, 0x0003},
    {bsRadioButton, {boDefault}, taDefault, 0x0005},
    {bsPushButton, {boDefault}, taDefault, 0x0001},
    {bsPushButton, {boBitmap, boIcon}, taDefault, 0x00C0},
    {bs3State, {boAutoCheck}, taLeftTop, 0x0505},
    {bsOwnerDraw, {boPushLike}, taTop, 0x170B},
    {bsGroupBox, {boRightButton}, taRightTop, 0x0627},
    {bsCheckBox, {boRightButton, boPushLike}, taLeft, 0x1D22},
    {bsRadioButton, {}, taRight, 0x0E04},
    {bs3State, {}, taLeftBottom, 0x0905},
    {bsCheckBox, {}, taBottom, 0x0B02},
};

class UniButtonTest : public ButtonsTest {};

TEST_F(UniButtonTest, StyleWordOfEveryCaseReachesTheWindowAndANewOne) {
  for (const TStyleCase& C : StyleCases) {
    auto* B = Make();
    B->SetStyle(C.Style);
    B->SetButtonOptions(C.Options);
    B->SetTextAlign(C.Align);
    EXPECT_EQ(B->GetCtrlStyle(), C.Word) << "case 0x" << std::hex << C.Word;
    EXPECT_EQ(OwnStyle(B), C.Word) << "rewritten on the live window, case 0x" << std::hex << C.Word;
    // Until here the bits came from rewriting the style of an existing window. A fresh window
    // takes them from its creation parameters, a second path that has to give the same word.
    B->Perform(CM_RECREATEWND, 0, 0);
    EXPECT_EQ(OwnStyle(B), C.Word) << "from the creation parameters, case 0x" << std::hex << C.Word;
    delete B;
  }
}

TEST_F(UniButtonTest, ANewButtonHasItsDefaultsAndNoWindow) {
  auto* B = new TUniButton(Form);
  EXPECT_EQ(B->GetWidth(), 80);
  EXPECT_EQ(B->GetHeight(), 24);
  EXPECT_EQ(B->GetButtonStyle(), bsPushButton);
  EXPECT_EQ(B->GetButtonOptions(), (TButtonOptions{boAutoCheck, boMultiline}));
  EXPECT_EQ(B->GetTextAlign(), taDefault);
  EXPECT_EQ(B->GetControlStyle(), (TControlStyle{csSetCaption, csOpaque, csDoubleClicks}));
  EXPECT_FALSE(B->GetTabStop());
  // Only boMultiline shows in the word; a push button is kind 0 and boAutoCheck has no style bit.
  // Computing the word needs no window, as the check on HandleAllocated below confirms.
  EXPECT_EQ(B->GetCtrlStyle(), 0x2000u);
  EXPECT_EQ(B->GetImage(), nullptr);
  EXPECT_FALSE(B->HandleAllocated()) << "asking for the image makes no window";
  B->SetParent(Form);
  // Asking for the state goes to the window and so creates it, which is why the parent has to be
  // set first.
  EXPECT_EQ(B->GetCheckState(), cbUnchecked);
  EXPECT_TRUE(B->HandleAllocated());
}

TEST_F(UniButtonTest, AnUnchangedStyleWritesNothingAndAChangeRewritesResendsAndRepaints) {
  auto* B = Make<TUniButton>(Rect(10, 10, 90, 34));
  B->SetStyle(bs3State);
  B->SetCheckState(cbGrayed);
  // State and style are set and painted before the recorder starts, so what it counts and what
  // becomes dirty belongs to the calls that follow.
  Pump();
  TRect Dirty;
  ASSERT_FALSE(GetUpdateRect(B->Handle(), &Dirty, false));
  TMessageRecorder Spy(B->Handle());
  B->SetStyle(bs3State);
  B->SetTextAlign(taDefault);
  B->SetButtonOptions(B->GetButtonOptions());
  EXPECT_EQ(Spy.Count(WM_STYLECHANGING), 0u);
  EXPECT_EQ(Spy.Count(BM_SETCHECK), 0u);
  EXPECT_FALSE(GetUpdateRect(B->Handle(), &Dirty, false)) << "no repaint";

  B->SetTextAlign(taLeft);
  // Multiline 0x2000, left with vertical centring 0x0D00 and the three-state kind 5 add up to
  // 0x2D05.
  EXPECT_EQ(OwnStyle(B), 0x2D05u);
  EXPECT_EQ(Spy.Count(WM_STYLECHANGING), 1u);
  ASSERT_EQ(Spy.Count(BM_SETCHECK), 1u);
  // After the style is rewritten the check mark is sent again, and it has to be the state held
  // before, grayed, rather than a reset to unchecked.
  for (const TSpyEntry& E : Spy.Entries()) {
    if (E.Msg == BM_SETCHECK) {
      EXPECT_EQ(E.WParam, static_cast<WPARAM>(cbGrayed));
    }
  }
  ASSERT_TRUE(GetUpdateRect(B->Handle(), &Dirty, false));
  EXPECT_EQ(Dirty, B->GetClientRect()) << "the whole window";
}

TEST_F(UniButtonTest, StyleChangeKeepsTheBitsAboveTheOwnOnes) {
  auto* B = Make();
  // The button's own bits are the low fourteen, 0x3FFF. What lies above, such as WS_CHILD, belongs
  // to the window in general and would be lost if the style word were written without merging it
  // in.
  const auto Before = static_cast<DWORD>(GetWindowLong(B->Handle(), GWL_STYLE)) & ~0x3FFFu;
  EXPECT_NE(Before & WS_CHILD, 0u);
  B->SetStyle(bsRadioButton);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLong(B->Handle(), GWL_STYLE)) & ~0x3FFFu, Before);
}

// One kind of button with or without boAutoCheck: the state expected after each of three clicks in
// a row, and how many OnClick events they raise in total.
struct TClickCase {
  TButtonStyle Style;
  bool AutoCheck;
  TCheckBoxState After[3];
  int Clicks;
};

TEST_F(UniButtonTest, MouseClicksOnEveryKindWithAndWithoutAutoCheck) {
  // With boAutoCheck the three-state kind goes round checked, grayed, unchecked, while the other
  // kinds listed flip between two states. That includes the radio button, which a second click
  // unchecks. Without the option neither state nor event follows a click.
  const TClickCase Cases[] = {
      {bs3State, true, {cbChecked, cbGrayed, cbUnchecked}, 3},
      {bsCheckBox, true, {cbChecked, cbUnchecked, cbChecked}, 3},
      {bsRadioButton, true, {cbChecked, cbUnchecked, cbChecked}, 3},
      {bsPushButton, true, {cbChecked, cbUnchecked, cbChecked}, 3},
      {bsOwnerDraw, true, {cbChecked, cbUnchecked, cbChecked}, 3},
      {bs3State, false, {cbUnchecked, cbUnchecked, cbUnchecked}, 0},
      {bsCheckBox, false, {cbUnchecked, cbUnchecked, cbUnchecked}, 0},
      {bsRadioButton, false, {cbUnchecked, cbUnchecked, cbUnchecked}, 0},
      {bsPushButton, false, {cbUnchecked, cbUnchecked, cbUnchecked}, 0},
      {bsOwnerDraw, false, {cbUnchecked, cbUnchecked, cbUnchecked}, 0},
  };
  for (const TClickCase& C : Cases) {
    auto* B = Make(Rect(10, 10, 110, 40));
    B->SetStyle(C.Style);
    // The options are built from scratch, so the default boAutoCheck is gone unless the case puts
    // it back.
    TButtonOptions Options{boMultiline};
    if (C.AutoCheck) Options.Include(boAutoCheck);
    B->SetButtonOptions(Options);
    int Clicks = 0;
    B->SetOnClick(Counter(Clicks));
    for (int I = 0; I < 3; ++I) {
      // Apart in time, so no press counts as a double click.
      AdvanceClock(1000);
      ClickOn(B);
      EXPECT_EQ(B->GetCheckState(), C.After[I]) << "kind " << int(C.Style) << " click " << I;
      EXPECT_EQ(NativeCheck(B), C.After[I]) << "the window shows it";
    }
    EXPECT_EQ(Clicks, C.Clicks) << "kind " << int(C.Style) << " auto " << C.AutoCheck;
    delete B;
  }
}

TEST_F(UniButtonTest, RadioButtonsDoNotUncheckEachOther) {
  auto* A = Make(Rect(10, 10, 110, 34));
  auto* B = Make(Rect(10, 40, 110, 64));
  A->SetStyle(bsRadioButton);
  B->SetStyle(bsRadioButton);
  // Both buttons sit on the same form, yet a click changes just the button it hits; a group in
  // which one excludes the other has to be made by the program.
  ClickOn(A);
  AdvanceClock(1000);
  ClickOn(B);
  EXPECT_EQ(A->GetCheckState(), cbChecked);
  EXPECT_EQ(B->GetCheckState(), cbChecked);
}

TEST_F(UniButtonTest, OnlyTheClickNotificationToggles) {
  auto* B = Make();
  B->SetStyle(bsCheckBox);
  int Clicks = 0;
  B->SetOnClick(Counter(Clicks));
  // The notification code travels in the high word of WParam. Performing CN_COMMAND directly tests
  // the handler for each code without any mouse input.
  B->Perform(CN_COMMAND, MAKEWPARAM(0, BN_DOUBLECLICKED), 0);
  B->Perform(CN_COMMAND, MAKEWPARAM(0, BN_SETFOCUS), 0);
  EXPECT_EQ(B->GetCheckState(), cbUnchecked);
  EXPECT_EQ(Clicks, 0);
  B->Perform(CN_COMMAND, MAKEWPARAM(0, BN_CLICKED), 0);
  EXPECT_EQ(B->GetCheckState(), cbChecked);
  EXPECT_EQ(Clicks, 1);
}

TEST_F(UniButtonTest, OnClickSeesTheNewState) {
  auto* B = Make();
  B->SetStyle(bs3State);
  B->SetCheckState(cbChecked);
  std::vector<TCheckBoxState> Seen;
  // The state is read inside the handler. Starting from checked, a three-state button has to be
  // grayed by then; cbChecked here would mean the event came before the toggle.
  B->SetOnClick(TNotifyEvent([&](TObject*) { Seen.push_back(B->GetCheckState()); }));
  ClickOn(B);
  EXPECT_EQ(Seen, std::vector<TCheckBoxState>{cbGrayed});
}

TEST_F(UniButtonTest, CheckedReadsAnyMarkAndWritesChecked) {
  auto* B = Make();
  B->SetStyle(bs3State);
  // Reading folds three states into two, so grayed counts as checked. Writing true always gives
  // cbChecked, which means that grayed cannot be reached through SetChecked.
  const std::pair<TCheckBoxState, bool> Reads[] = {{cbUnchecked, false}, {cbChecked, true}, {cbGrayed, true}};
  for (auto [State, Checked] : Reads) {
    B->SetCheckState(State);
    EXPECT_EQ(B->GetChecked(), Checked) << int(State);
  }
  B->SetChecked(true);
  EXPECT_EQ(B->GetCheckState(), cbChecked);
  EXPECT_EQ(NativeCheck(B), BST_CHECKED);
  B->SetChecked(false);
  EXPECT_EQ(NativeCheck(B), BST_UNCHECKED);
}

TEST_F(UniButtonTest, TheWindowsStateIsTheTrueOne) {
  auto* B = Make();
  B->SetStyle(bsCheckBox);
  // The message goes round the control's setters. The control still reports checked, and the click
  // moves on from there to unchecked; a copy kept in the control would have gone from unchecked to
  // checked instead.
  SendMessage(B->Handle(), BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(B->GetCheckState(), cbChecked);
  ClickOn(B);
  EXPECT_EQ(B->GetCheckState(), cbUnchecked);
}

// Notes the window style and the parameters of each BM_SETIMAGE as it
// arrives, so a test can see the style was there first.
class TImageProbe : public TUniButton {
public:
  using TUniButton::TUniButton;
  // The entry is recorded before the base class handles the message, so ImageBits is the style at
  // the moment of arrival. The mask 0xC0 covers BS_ICON and BS_BITMAP together.
  void WndProc(TMessage& M) override {
    if (M.Msg == BM_SETIMAGE)
      Sent.push_back({static_cast<DWORD>(GetWindowLong(Handle(), GWL_STYLE)) & 0xC0u, M.WParam, M.LParam});
    TUniButton::WndProc(M);
  }
  struct TSent {
    DWORD ImageBits;
    WPARAM Type;
    LPARAM Image;
  };
  std::vector<TSent> Sent;
};

TEST_F(UniButtonTest, ImagesSetTheStyleFirstThenTheImage) {
  auto* B = Make<TImageProbe>(Rect(10, 10, 60, 60));
  // The test owns the bitmap and keeps it longer than the button, so the handle can be compared
  // again after the button is deleted.
  TBitmap Bitmap;
  Bitmap.SetSize(16, 16);
  HBITMAP H = Bitmap.GetHandle();
  const auto AsLParam = reinterpret_cast<LPARAM>(H);

  B->SetImage(H, false);
  EXPECT_EQ(B->GetButtonOptions(), (TButtonOptions{boAutoCheck, boMultiline, boBitmap}));
  EXPECT_EQ(OwnStyle(B) & 0xC0u, BS_BITMAP);
  EXPECT_EQ(B->GetImage(), H);

  // The same handle is passed as an icon, since flags and message type are what is checked here.
  // The icon flag has to replace the bitmap flag: with both left on, the masked style would be
  // 0xC0.
  B->SetImage(H, true);
  EXPECT_EQ(B->GetButtonOptions(), (TButtonOptions{boAutoCheck, boMultiline, boIcon}));
  EXPECT_EQ(OwnStyle(B) & 0xC0u, BS_ICON);

  // A null handle clears both image flags whatever the second argument says, here true for an
  // icon.
  B->SetImage(nullptr, true);
  EXPECT_EQ(B->GetButtonOptions(), (TButtonOptions{boAutoCheck, boMultiline}));
  EXPECT_EQ(OwnStyle(B) & 0xC0u, 0u);
  EXPECT_EQ(B->GetImage(), nullptr);

  // Three SetImage calls, three messages. The assertion stops the test before the entries below
  // are indexed if one is missing.
  ASSERT_EQ(B->Sent.size(), 3u);
  EXPECT_EQ(B->Sent[0].ImageBits, BS_BITMAP);
  EXPECT_EQ(B->Sent[0].Type, IMAGE_BITMAP);
  EXPECT_EQ(B->Sent[0].Image, AsLParam);
  EXPECT_EQ(B->Sent[1].ImageBits, BS_ICON);
  EXPECT_EQ(B->Sent[1].Type, IMAGE_ICON);
  EXPECT_EQ(B->Sent[2].ImageBits, 0u);
  EXPECT_EQ(B->Sent[2].Type, IMAGE_BITMAP) << "a cleared image goes out as a bitmap";
  EXPECT_EQ(B->Sent[2].Image, 0);
  delete B;
  EXPECT_EQ(Bitmap.GetHandle(), H) << "the button never frees the image";
}

TEST_F(UniButtonTest, ARecreatedWindowKeepsStateAndStyle) {
  auto* B = Make();
  B->SetStyle(bs3State);
  B->SetTextAlign(taRightBottom);
  B->SetCheckState(cbGrayed);
  HWND Old = B->Handle();
  B->RecreateWnd();
  // Pumping lets any posted part of the recreation run, and HandleNeeded makes sure a window
  // exists before the handles are compared.
  Pump();
  B->HandleNeeded();
  EXPECT_NE(B->Handle(), Old);
  EXPECT_EQ(NativeCheck(B), BST_INDETERMINATE);
  EXPECT_EQ(OwnStyle(B), 0x2A05u);
  EXPECT_EQ(B->GetCheckState(), cbGrayed);
}

TEST_F(UniButtonTest, WithoutAParentWindowTheWorkRaisesAndTheFieldKeepsItsValue) {
  TUniButton B(nullptr);
  B.SetName("Loose");
  // Fails if the call returns normally, and checks the message if EInvalidOperation arrives. The
  // name Loose is set beforehand because the message quotes it.
  auto ExpectNoParent = [](auto&& Call, const char* What) {
    try {
      Call();
      ADD_FAILURE() << What << " raised nothing";
    } catch (const EInvalidOperation& E) {
      EXPECT_EQ(E.Message(), "Control 'Loose' has no parent window") << What;
    }
  };
  ExpectNoParent([&] { B.SetStyle(bsCheckBox); }, "SetStyle");
  ExpectNoParent([&] { B.SetTextAlign(taTop); }, "SetTextAlign");
  ExpectNoParent([&] { B.SetButtonOptions({boDefault}); }, "SetButtonOptions");
  ExpectNoParent([&] { B.SetCheckState(cbChecked); }, "SetCheckState");
  ExpectNoParent([&] { (void)B.GetCheckState(); }, "GetCheckState");
  ExpectNoParent([&] { B.SetImage(nullptr, false); }, "SetImage");
  // Each setter stores its value before it turns to the window, so the new values outlast the
  // exception. The state has no such field, and even reading it raises.
  EXPECT_EQ(B.GetButtonStyle(), bsCheckBox);
  EXPECT_EQ(B.GetTextAlign(), taTop);
  EXPECT_EQ(B.GetButtonOptions(), TButtonOptions{boDefault}) << "SetImage took away only the image flags";
  EXPECT_EQ(B.GetImage(), nullptr);
}

TEST_F(UniButtonTest, AnAutomaticDragIsNoClickAndLeavesTheStateAlone) {
  auto* B = Make(Rect(10, 10, 90, 34), "Drag");
  B->SetStyle(bsCheckBox);
  B->SetDragMode(dmAutomatic);
  auto* Target = new TUniButton(Form);
  Target->SetBounds(200, 10, 80, 24);
  Target->SetParent(Form);
  std::vector<std::string> Events;
  // The target accepts nothing but the dragged button; without that the release would not count as
  // a drop on it.
  Target->SetOnDragOver(
      TDragOverEvent([&](TObject*, TObject* Source, int, int, TDragState, bool& Accept) { Accept = Source == B; }));
  Target->SetOnDragDrop(TDragDropEvent([&](TObject*, TObject*, int, int) { Events.push_back("drop"); }));
  B->SetOnEndDrag(TEndDragEvent(
      [&](TObject*, TObject* To, int, int) { Events.push_back(To == Target ? "end on target" : "end elsewhere"); }));
  int Clicks = 0;
  B->SetOnClick(Counter(Clicks));
  // The order of input matters: press on the button, move 20 pixels so that the drag begins, move
  // over the target so it can accept, then release there. The drop is reported first and the end
  // of the drag after it.
  const TPoint From = At(B, 20, 12);
  InputMouseButton(VK_LBUTTON, true, From.X, From.Y);
  Pump();
  Move(At(B, 40, 12));
  EXPECT_TRUE(B->Dragging());
  Move(At(Target, 10, 10));
  EXPECT_EQ(GetCursorShape(), crDrag);
  const TPoint To = At(Target, 10, 10);
  InputMouseButton(VK_LBUTTON, false, To.X, To.Y);
  Pump();
  EXPECT_EQ(Events, (std::vector<std::string>{"drop", "end on target"}));
  EXPECT_EQ(Clicks, 0);
  EXPECT_EQ(B->GetCheckState(), cbUnchecked);
  // An ordinary click still toggles.
  AdvanceClock(1000);
  ClickOn(B);
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(B->GetCheckState(), cbChecked);
}

TEST_F(UniButtonTest, FormFileKeepsOnlyWhatDiffersFromTheDefaults) {
  UniButton::Register();
  RegisterClass(TForm::ClassInfo());
  // Make numbers the names, so these are Button1 and Button2 in the file, while Plain and Set are
  // merely their captions.
  auto* Plain = Make(Rect(10, 10, 90, 34), "Plain");
  auto* Set = Make(Rect(10, 40, 90, 64), "Set");
  Set->SetStyle(bs3State);
  Set->SetButtonOptions({boRightButton, boPushLike});
  Set->SetTextAlign(taBottom);
  Set->SetCheckState(cbGrayed);
  (void)Plain;

  const std::string Text = WriteComponentToText(Form);
  const auto PlainAt = Text.find("object Button1: TUniButton");
  const auto SetAt = Text.find("object Button2: TUniButton");
  ASSERT_NE(PlainAt, std::string::npos) << Text;
  ASSERT_NE(SetAt, std::string::npos) << Text;
  // Cuts out the text from the first object up to the second, so that properties written for
  // Button2 cannot be mistaken for those of Button1.
  const std::string PlainText = Text.substr(PlainAt, SetAt - PlainAt);
  for (const char* Absent : {"Checked", "CheckState", "ButtonStyle", "ButtonOptions", "TextAlign", "TabStop"})
    EXPECT_EQ(PlainText.find(Absent), std::string::npos) << Absent << "\n" << PlainText;
  EXPECT_NE(Text.find("CheckState = cbGrayed"), std::string::npos) << Text;
  EXPECT_NE(Text.find("ButtonOptions = [boRightButton, boPushLike]"), std::string::npos) << Text;

  std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
  auto* Back = dynamic_cast<TUniButton*>(Read->FindComponent("Button2"));
  ASSERT_NE(Back, nullptr);
  EXPECT_EQ(Back->GetButtonStyle(), bs3State);
  EXPECT_EQ(Back->GetButtonOptions(), (TButtonOptions{boRightButton, boPushLike}));
  EXPECT_EQ(Back->GetTextAlign(), taBottom);
  EXPECT_EQ(Back->GetCheckState(), cbGrayed);
  EXPECT_EQ(Back->GetCaption(), "Set");
  // Writing the form that was read has to give the same text again, which also covers properties
  // not compared one by one above.
  EXPECT_EQ(WriteComponentToText(static_cast<TForm*>(Read.get())), Text);
}

TEST_F(UniButtonTest, RegistrationNamesTheClassForFormFiles) {
  UniButton::Register();
  EXPECT_EQ(GetClass("TUniButton"), &TUniButton::ClassInfo());
  EXPECT_EQ(UniButton::PaletteClasses(), std::vector<const TClassInfo*>{&TUniButton::ClassInfo()});
  EXPECT_STREQ(UniButton::PalettePage, "Zelmar");
}

} // namespace
} // namespace zelmar_test
