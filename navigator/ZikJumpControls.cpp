// TDBJump's visible side: the ten buttons, the editor and the timer, the
// row layout, the actions with their events, the auto-repeat of Prior and
// Next, the page polling while the pointer is over the navigator, the
// editor's keys and the hints.
#include "navigator/ZikJump.h"

#include "platform/controls/ControlMessages.h"
#include "platform/graphics/BitmapResources.h"
#include "platform/window/KeyState.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/VirtualKeys.h"

#include <algorithm>

namespace ZikJump {

using namespace platform;

namespace {

// A held Prior or Next button waits RepeatDelay before its first repeat; OnButtonRepeatClick then
// shortens the interval to RepeatInterval. PollInterval serves the other job of the same timer,
// calling CheckPage.
constexpr std::uint32_t RepeatDelay = 400;
constexpr std::uint32_t RepeatInterval = 100;
constexpr std::uint32_t PollInterval = 100;

} // namespace

// ---- editor and buttons

const TClassInfo& TDBJumpEditor::ClassInfo() { return ClassInfoOf<TDBJumpEditor, TMemo>("TDBJumpEditor"); }

TDBJumpEditor::TDBJumpEditor(TComponent* AOwner) : TMemo(AOwner) {}

void TDBJumpEditor::SetBorderStyle(TBorderStyle Value) {
  if (Value == FBorderStyle) return;
  FBorderStyle = Value;
  // The border is a window style read in CreateParams, so an existing window must be made again.
  // Without a window, the next creation picks the new value up.
  if (HandleAllocated()) RecreateWnd();
}

void TDBJumpEditor::CreateParams(TCreateParams& Params) {
  TMemo::CreateParams(Params);
  // Runs after the inherited call, so the border bits it may have set are cleared again.
  if (FBorderStyle == bsNone) {
    Params.Style &= ~WS_BORDER;
    Params.ExStyle &= ~WS_EX_CLIENTEDGE;
  }
}

void TDBJumpEditor::Dispatch(TMessage& Message) {
  // The message goes to the inherited dispatch by reference, so its number is kept beforehand.
  // Handlers run there may also free the editor, hence the token that is tested before GetParent
  // is called.
  const UINT Msg = Message.Msg;
  auto Alive = AliveToken();
  TMemo::Dispatch(Message);
  if (Alive.expired() || (Msg != CM_MOUSEENTER && Msg != CM_MOUSELEAVE)) return;
  if (auto* Jump = dynamic_cast<TDBJump*>(GetParent())) Jump->PointerMoved(Msg == CM_MOUSEENTER);
}

const TClassInfo& TDBJumpButton::ClassInfo() { return ClassInfoOf<TDBJumpButton, TSpeedButton>("TDBJumpButton"); }

void TDBJumpButton::Dispatch(TMessage& Message) {
  const UINT Msg = Message.Msg;
  auto Alive = AliveToken();
  TSpeedButton::Dispatch(Message);
  // Same order as in the editor: the button handles the message first, and only a button that
  // still exists tells the navigator.
  if (Alive.expired() || (Msg != CM_MOUSEENTER && Msg != CM_MOUSELEAVE)) return;
  if (auto* Jump = dynamic_cast<TDBJump*>(GetParent())) Jump->PointerMoved(Msg == CM_MOUSEENTER);
}

// ---- construction

const TClassInfo& TDBJump::ClassInfo() { return ClassInfoOf<TDBJump, TCustomPanel>("TDBJump"); }

TDBJump::TDBJump(TComponent* AOwner) : TCustomPanel(AOwner) {
  TControlStyle Style = GetControlStyle();
  Style.Exclude(csAcceptsControls);
  Style.Exclude(csSetCaption);
  SetControlStyle(Style);
  SetBounds(GetLeft(), GetTop(), 120, 20);
  FButtonWidth = 18;

  // One timer is shared by auto-repeat and page polling; whoever starts a job sets both its
  // interval and its handler.
  FTimer = new TTimer(this);
  FTimer->SetEnabled(false);
  FTimer->SetOnTimer(TNotifyEvent(this, &TDBJump::OnButtonRepeatClick));

  if (!HasBitmapResource("MSB_FIRST")) RegisterGlyphs();
  for (int I = 0; I < 10; ++I) {
    auto* B = new TDBJumpButton(this);
    FButtons[I] = B;
    B->SetParent(this);
    // The tag is the button's index, which OnButtonClick casts back to TNavigateBtn.
    B->SetTag(I);
    B->SetHint(ButtonNames[I]);
    B->SetOnClick(TNotifyEvent(this, &TDBJump::OnButtonClick));
    B->SetFlat(FFlat);
    B->GetGlyph()->LoadFromResourceName(std::string("msb_") + ButtonNames[I]);
    // FPage starts at 0 and CheckPage does nothing while the page stays the same, so page 0's
    // visibility (mask 0x000F, the first four buttons) has to be set up here.
    if (I >= nbInsert) {
      B->SetVisible(false);
      TControlStyle S = B->GetControlStyle();
      S.Include(csNoDesignVisible);
      B->SetControlStyle(S);
    }
  }
  for (TNavigateBtn I : {nbPrior, nbNext}) {
    FButtons[I]->SetOnMouseDown(TMouseEvent(this, &TDBJump::OnButtonMouseDown));
    FButtons[I]->SetOnMouseUp(TMouseEvent(this, &TDBJump::OnButtonMouseUp));
  }

  // Created after the ten buttons: AlignControls, DataSetChanged and CheckPage take a non-null
  // FEditor as the sign that the buttons exist too.
  FEditor = new TDBJumpEditor(this);
  FEditor->SetParent(this);
  FEditor->SetParentCtl3D(true);
  FEditor->SetParentColor(true);
  FEditor->SetParentFont(true);
  FEditor->SetHideSelection(true);
  FEditor->SetWantReturns(false);
  FEditor->SetWordWrap(false);
  FEditor->SetReadOnly(FReadOnly);
  FEditor->SetBorderStyle(FBorderStyle);
  FEditor->SetCursor(FEditorCursor);
  FEditor->SetOnKeyDown(TKeyEvent(this, &TDBJump::OnEditorKeyDown));
  FEditor->SetAlignment(FAlignment);

  FHints = std::make_unique<TStringList>();
  FHints->SetOnChange(TNotifyEvent(this, &TDBJump::HintsChanged));

  Resize();
  // No data source yet: everything off, the editor empty.
  DataSetChanged();
}

TDBJump::~TDBJump() {
  // Sets csDestroying first, so notices raised by unlinking the data source below are dropped by
  // the guards in DataSetChanged and CheckPage.
  Destroying();
  if (TDataSource* Source = FDataLink.DataSource()) Source->RemoveFreeNotification(this);
  FDataLink.SetDataSource(nullptr);
  FHints.reset();
}

// ---- layout

void TDBJump::AlignControls(TControl*, TRect& R) {
  // Layout requests that arrive while the constructor is still adding buttons are ignored.
  if (!FEditor) return;
  const int W = FButtonWidth;
  const int D = 2 * W;
  const int H = R.Bottom - R.Top;
  int L = R.Left;
  int Rt = R.Right;
  auto Place = [&](TNavigateBtn B, int X, int Width) { FButtons[B]->SetBounds(X, R.Top, Width, H); };
  // Pages 1 and 3 hide First and Prior, so Insert or Post and Cancel take the left end; otherwise
  // they take the right end, where pages 2 and 4 hide Next and Last. CheckPage calls Resize when
  // this side changes.
  if (FPage == 1 || FPage == 3) {
    Place(nbInsert, L, D);
    Place(nbPost, L, W);
    Place(nbCancel, L + W, W);
  } else {
    Place(nbInsert, Rt - D, D);
    Place(nbPost, Rt - W, W);
    Place(nbCancel, Rt - D, W);
  }
  // Buttons of different pages share the same places, and visibility decides which one shows. With
  // R from 0 to 120 and W = 18, Delete and First both start at 0, and Edit and Next both start at
  // 84.
  Place(nbDelete, L, D);
  Place(nbEdit, Rt - D, W);
  Place(nbRefresh, Rt - W, W);
  Place(nbFirst, L, W);
  L += W;
  Place(nbLast, Rt - W, W);
  Rt -= W;
  Place(nbPrior, L, W);
  L += W;
  Place(nbNext, Rt - W, W);
  Rt -= W;
  // The editor gets what the four button places leave: 120 - 4 * 18 = 48. In a row of 60 the rest
  // would be -12, so the width becomes 0.
  FEditor->SetBounds(L, R.Top, std::max(0, Rt - L), H);
}

void TDBJump::Resize() {
  TRect R = GetClientRect();
  AlignControls(nullptr, R);
}

// ---- actions

void TDBJump::BtnClick(TNavigateBtn Index) {
  // Clicks, repeats and keys all pass here. The enabled state is tested but not the visibility, so
  // a key can run an action whose button is on a hidden page.
  if (Index > nbRefresh || !FButtons[Index]->GetEnabled() || !FDataLink.Active()) return;
  auto Alive = AliveToken();
  const bool Designing = ComponentState().Contains(csDesigning);
  // In the designer the data set still moves, but neither event is raised.
  if (!Designing && FBeforeAction) {
    bool EnableAction = true;
    FBeforeAction(this, Index, EnableAction);
    if (Alive.expired() || !EnableAction) return;
    // The handler may have taken the data set away.
    if (!FDataLink.Active()) return;
  }
  // Fetched only now, since BeforeAction may have linked another data set.
  TDataSet* DS = DataSet();
  switch (Index) {
  case nbFirst: DS->First(); break;
  case nbPrior: DS->Prior(); break;
  case nbNext: DS->Next(); break;
  case nbLast: DS->Last(); break;
  case nbInsert: DS->Insert(); break;
  case nbDelete: DS->Delete(); break;
  case nbEdit: DS->Edit(); break;
  case nbPost: DS->Post(); break;
  case nbCancel: DS->Cancel(); break;
  case nbRefresh: DS->Refresh(); break;
  }
  // The data set's own events may have freed the navigator.
  if (Alive.expired()) return;
  if (!Designing && FOnClick) FOnClick(this, Index);
}

void TDBJump::OnButtonClick(TObject* Sender) {
  if (auto* B = dynamic_cast<TSpeedButton*>(Sender)) BtnClick(static_cast<TNavigateBtn>(B->GetTag()));
}

void TDBJump::OnButtonMouseDown(TObject* Sender, TMouseButton Button, TShiftState, int, int) {
  auto* B = dynamic_cast<TSpeedButton*>(Sender);
  if (!B) return;
  // Replaces page polling by the repeat: the long first delay lets a short press end before any
  // repeat.
  FRepeatButton = B;
  FRepeatMouse = Button;
  // The speed button holds the pointer for a left press only; another
  // button's press is held here, so its release comes back to the button
  // and the repeat can tell when the press has ended.
  if (Button != mbLeft) B->SetMouseCapture(true);
  FTimer->SetInterval(RepeatDelay);
  FTimer->SetOnTimer(TNotifyEvent(this, &TDBJump::OnButtonRepeatClick));
  FTimer->SetEnabled(true);
}

void TDBJump::OnButtonMouseUp(TObject* Sender, TMouseButton Button, TShiftState, int, int) {
  // Releasing a different mouse button does not end the repeat.
  if (Button != FRepeatMouse) return;
  auto* B = dynamic_cast<TSpeedButton*>(Sender);
  if (Button != mbLeft && B && B->GetMouseCapture()) B->SetMouseCapture(false);
  // Hands the timer back to page polling. FRepeatButton keeps its value; the mouse capture, not
  // this pointer, tells whether a press is still going on.
  FTimer->SetInterval(PollInterval);
  FTimer->SetOnTimer(TNotifyEvent(this, &TDBJump::CheckPage));
}

bool TDBJump::PointerOnRepeatButton() const {
  // A left press: the speed button tracks the pointer and shows it down.
  if (FRepeatMouse == mbLeft) return FRepeatButton->GetState() == bsDown;
  // For other mouse buttons the cursor is converted to the button's own coordinates and tested
  // against its client area.
  TPoint P;
  if (!GetCursorPos(P)) return false;
  return PtInRect(FRepeatButton->GetClientRect(), FRepeatButton->ScreenToClient(P));
}

void TDBJump::OnButtonRepeatClick(TObject*) {
  if (!FRepeatButton) return;
  // A press that ended without a release reaching the button (it was
  // hidden or disabled under the pointer) stops repeating.
  if (GetCaptureControl() != FRepeatButton) {
    FTimer->SetInterval(PollInterval);
    FTimer->SetOnTimer(TNotifyEvent(this, &TDBJump::CheckPage));
    FTimer->SetEnabled(PointerOver());
    return;
  }
  // The click runs the whole action with its events, which may free the navigator and the timer
  // with it.
  auto Alive = AliveToken();
  // Only while the pointer stays on the pressed button.
  if (PointerOnRepeatButton()) OnButtonClick(FRepeatButton);
  if (Alive.expired()) return;
  FTimer->SetInterval(RepeatInterval);
}

// ---- pointer and page polling

void TDBJump::PointerMoved(bool Entered) {
  if (ComponentState().Contains(csDestroying)) return;
  // Shows the right page at once instead of at the next tick. Polling then catches Ctrl being
  // pressed or released while the editor has no focus.
  CheckPage(this);
  // A press being repeated keeps the timer as it is.
  if (FTimer->GetEnabled() && FRepeatButton && GetCaptureControl() == FRepeatButton) return;
  FTimer->SetInterval(PollInterval);
  FTimer->SetOnTimer(TNotifyEvent(this, &TDBJump::CheckPage));
  // Moving between the navigator and its children is no leaving.
  FTimer->SetEnabled(Entered || PointerOver());
}

void TDBJump::WndProc(TMessage& Message) {
  if (Message.Msg == CM_MOUSEENTER || Message.Msg == CM_MOUSELEAVE) PointerMoved(Message.Msg == CM_MOUSEENTER);
  TCustomPanel::WndProc(Message);
}

// ---- keys

void TDBJump::OnEditorKeyDown(TObject*, WORD& Key, TShiftState Shift) {
  const bool Ctrl = Shift.Contains(ssCtrl);
  switch (Key) {
  case VK_RETURN: UpdatePosition(); break;
  // Shows page 5 without waiting for a tick, though only with the pointer over the navigator.
  case VK_CONTROL: CheckPage(this); break;
  // Drops what was typed by writing the counter text again.
  case VK_ESCAPE: DataSetChanged(); break;
  case VK_UP:
  case VK_PRIOR: BtnClick(nbPrior); break;
  case VK_DOWN:
  case VK_NEXT: BtnClick(nbNext); break;
  case VK_HOME:
    // Home and End without Ctrl start no action here.
    if (Ctrl) BtnClick(nbFirst);
    break;
  case VK_END:
    if (Ctrl) BtnClick(nbLast);
    break;
  case VK_INSERT:
    // Only a plain Insert adds a record; Shift+Insert and Ctrl+Insert are the usual paste and copy
    // keys of an edit control.
    if (FAllowInsert && !Shift.Contains(ssShift) && !Shift.Contains(ssAlt) && !Ctrl && !Shift.Contains(ssLeft) &&
        !Shift.Contains(ssRight) && !Shift.Contains(ssMiddle))
      BtnClick(nbInsert);
    break;
  case VK_F2: BtnClick(nbEdit); break;
  case VK_F3: BtnClick(nbPost); break;
  case VK_F4: BtnClick(nbCancel); break;
  case VK_F5: BtnClick(nbRefresh); break;
  case VK_F8:
    if (FAllowDelete) BtnClick(nbDelete);
    break;
  default: break;
  }
}

// ---- hints and setters

void TDBJump::HintsChanged(TObject*) {
  for (int I = 0; I < 10; ++I) {
    std::string H = ButtonNames[I];
    // A missing or empty line falls back to the button's name: with the lines "Start" and "",
    // First shows "Start" and Prior shows "Prior". Lines past the tenth are ignored.
    if (I < FHints->Count() && !FHints->Strings(I).empty()) H = FHints->Strings(I);
    FButtons[I]->SetHint(H);
  }
}

// The navigator keeps its own list; its OnChange leads to HintsChanged, which updates the buttons.
void TDBJump::SetHints(const TStrings* Value) { FHints->Assign(Value); }

void TDBJump::SetButtonWidth(int Value) {
  // Clamped before the comparison, so -5 on a width of 0 counts as no change.
  Value = std::max(0, Value);
  if (Value == FButtonWidth) return;
  FButtonWidth = Value;
  Resize();
}

void TDBJump::SetFlat(bool Value) {
  FFlat = Value;
  for (TSpeedButton* B : FButtons) B->SetFlat(Value);
}

void TDBJump::SetAlignment(TAlignment Value) {
  FAlignment = Value;
  FEditor->SetAlignment(Value);
}

void TDBJump::SetReadOnly(bool Value) {
  FReadOnly = Value;
  FEditor->SetReadOnly(Value);
}

void TDBJump::SetBorderStyle(TBorderStyle Value) {
  // Kept here as well as in the editor, so both copies must change together.
  FBorderStyle = Value;
  FEditor->SetBorderStyle(Value);
}

void TDBJump::SetEditorCursor(TCursor Value) {
  FEditorCursor = Value;
  FEditor->SetCursor(Value);
}

} // namespace ZikJump
