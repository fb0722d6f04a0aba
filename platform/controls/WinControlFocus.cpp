// TWinControl: focus, tab order, keys, and the alignment of children.
#include "platform/controls/WinControl.h"

#include "platform/controls/Form.h"
#include "platform/core/Exceptions.h"
#include "platform/window/Focus.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"

#include <algorithm>

namespace platform {

// ---- focus ---------------------------------------------------------------

bool TWinControl::CanFocus() const {
  // A designed control leaves the keys to the designer, which the designed
  // form (the one without a designing parent) holds.
  if (ComponentState().Contains(csDesigning) && GetParent() && GetParent()->ComponentState().Contains(csDesigning))
    return false;
  for (const TControl* C = this; C; C = C->GetParent())
    if (!C->GetVisible() || !C->GetEnabled()) return false;
  return true;
}

// The FHandle test comes first because GetFocus can return null, which would otherwise equal the
// null handle of a control that has no window yet.
bool TWinControl::Focused() const { return FHandle && GetFocus() == FHandle; }

void TWinControl::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  // The qualifier is needed: inside the class, plain SetFocus would find this method and not the
  // window-level function.
  platform::SetFocus(Handle());
}

void TWinControl::WMSetFocus(TMessage& M) {
  // Focus handling can run code that destroys this control. The token is taken first so that the
  // form is told of the new focus only while the control still exists.
  auto Alive = AliveToken();
  DefaultHandler(M);
  if (Alive.expired()) return;
  if (TCustomForm* Form = GetParentForm(this)) Form->SetFocusedControl(this);
}

void TWinControl::WMKillFocus(TMessage& M) { DefaultHandler(M); }

// ---- tab order -----------------------------------------------------------

int TWinControl::GetTabOrder() const {
  // Without a parent there is no tab list to search, so the value last stored by SetTabOrder is
  // reported.
  if (!GetParent()) return FPendingTabOrder;
  const auto& List = GetParent()->FTabList;
  auto It = std::find(List.begin(), List.end(), this);
  return It == List.end() ? -1 : static_cast<int>(It - List.begin());
}

void TWinControl::SetTabOrder(int Value) {
  if (!GetParent()) {
    FPendingTabOrder = Value;
    return;
  }
  // Once there is a parent, the position in its FTabList is the only truth, so the stored value is
  // reset.
  FPendingTabOrder = -1;
  auto& List = GetParent()->FTabList;
  auto It = std::find(List.begin(), List.end(), this);
  if (It == List.end()) return;
  List.erase(It);
  // The clamp runs after the erase, so the limit is the length without this control. In a list of
  // three, a Value of 5 becomes 2, which puts the control last; a negative Value puts it first.
  const auto Place = static_cast<std::size_t>(std::clamp(Value, 0, static_cast<int>(List.size())));
  List.insert(List.begin() + static_cast<std::ptrdiff_t>(Place), this);
}

void TWinControl::SetTabStop(bool Value) {
  if (FTabStop == Value) return;
  FTabStop = Value;
  Perform(CM_TABSTOPCHANGED);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) {
  // Depth first: each control is followed by its own descendants before its next sibling, which
  // gives one flat order for the whole subtree.
  for (TWinControl* C : FTabList) {
    List.push_back(C);
    C->GetTabOrderList(List);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                          bool CheckParent) const {
  std::vector<TWinControl*> List;
  const_cast<TWinControl*>(this)->GetTabOrderList(List);
  if (List.empty()) return nullptr;
  const int Count = static_cast<int>(List.size());
  auto Found = std::find(List.begin(), List.end(), CurControl);
  // The loop steps before it tests, so an unknown or null CurControl starts one place outside the
  // wanted end. With five entries, forward starts at 4 and first tests 0; backward starts at 0 and
  // first tests 4.
  int Start = Found == List.end() ? (GoForward ? Count - 1 : 0) : static_cast<int>(Found - List.begin());
  int I = Start;
  do {
    // Adding Count before subtracting keeps the index from going negative: with Count 5, stepping
    // back from 0 gives 4.
    I = GoForward ? (I + 1) % Count : (I + Count - 1) % Count;
    TWinControl* C = List[static_cast<std::size_t>(I)];
    // The starting entry is tested last, after a full circle, so CurControl itself is returned
    // when it is the only one that qualifies. CheckParent limits the result to direct children,
    // although the list holds deeper ones.
    if (C->CanFocus() && (!CheckTabStop || C->FTabStop) && (!CheckParent || C->GetParent() == this)) return C;
  } while (I != Start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  if (TWinControl* Next = FindNextControl(CurControl, GoForward, CheckTabStop, false)) Next->SetFocus();
}

// ---- keys ----------------------------------------------------------------

namespace {

// Keys the form takes as dialog keys unless the control asks for them.
// Tab is asked for on its own: a control that wants Enter and Escape (a
// memo) still leaves Tab to the form unless it wants Tab as text.
bool WantsKey(TWinControl& Control, WORD Key) {
  if (Key != VK_TAB && Key != VK_RETURN && Key != VK_ESCAPE) return true;
  const LRESULT Code = Control.Perform(WM_GETDLGCODE);
  return (Code & (Key == VK_TAB ? DLGC_WANTTAB : DLGC_WANTALLKEYS)) != 0;
}

TCustomForm* PreviewForm(TWinControl* Control) {
  TCustomForm* Form = GetParentForm(Control);
  // Null when the control is itself the form, so a form with key preview doesn't receive its own
  // key twice.
  return Form && Form != Control && Form->GetKeyPreview() ? Form : nullptr;
}

} // namespace

// Returns true when the message is finished and the default handler must not run. The order is
// form preview, the control's own handler, then the form's dialog keys; after each step the
// control may be gone.
bool TWinControl::HandleKeyDown(TMessage& M) {
  auto Alive = AliveToken();
  WORD Key = static_cast<WORD>(M.WParam);
  const TShiftState Shift = KeyboardStateToShiftState();
  if (TCustomForm* Form = PreviewForm(this)) {
    // Key goes by reference, so the form can replace it for the steps below or set it to 0 to
    // swallow it.
    Form->KeyDown(Key, Shift);
    if (Alive.expired() || Key == 0) return true;
  }
  KeyDown(Key, Shift);
  if (Alive.expired() || Key == 0) return true;
  if (!WantsKey(*this, Key)) {
    if (TCustomForm* Form = GetParentForm(this); Form && Form->Perform(CM_DIALOGKEY, Key, M.LParam) != 0) return true;
    if (Alive.expired()) return true;
  }
  // The key as the handlers left it is written back, so the default handler acts on a replaced
  // key.
  M.WParam = Key;
  return false;
}

// Same path as HandleKeyDown but without the dialog key step, which belongs to the press alone.
bool TWinControl::HandleKeyUp(TMessage& M) {
  auto Alive = AliveToken();
  WORD Key = static_cast<WORD>(M.WParam);
  const TShiftState Shift = KeyboardStateToShiftState();
  if (TCustomForm* Form = PreviewForm(this)) {
    Form->KeyUp(Key, Shift);
    if (Alive.expired() || Key == 0) return true;
  }
  KeyUp(Key, Shift);
  if (Alive.expired() || Key == 0) return true;
  M.WParam = Key;
  return false;
}

bool TWinControl::HandleChar(TMessage& M) {
  // The character of a Tab the form took as a dialog key goes no further.
  if (M.WParam == '\t' && !WantsKey(*this, VK_TAB)) return true;
  // KeyPress takes a single byte, so larger codes skip the handlers and go straight to the default
  // handler.
  if (M.WParam >= 256) return false;
  auto Alive = AliveToken();
  char Key = static_cast<char>(M.WParam);
  if (TCustomForm* Form = PreviewForm(this)) {
    Form->KeyPress(Key);
    if (Alive.expired() || Key == 0) return true;
  }
  KeyPress(Key);
  if (Alive.expired() || Key == 0) return true;
  // Going through unsigned char prevents sign extension where char is signed: 0xE9 must return as
  // 0xE9, not as a huge value.
  M.WParam = static_cast<unsigned char>(Key);
  return false;
}

void TWinControl::KeyDown(WORD& Key, TShiftState Shift) {
  if (FOnKeyDown) FOnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(WORD& Key, TShiftState Shift) {
  if (FOnKeyUp) FOnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
  if (FOnKeyPress) FOnKeyPress(this, Key);
}

// ---- alignment -----------------------------------------------------------

void TWinControl::EnableAlign() {
  // Calls nest. Only the one that brings the level from 1 to 0 realigns, and only if a Realign was
  // asked for meanwhile; a surplus call does nothing.
  if (FAlignLevel > 0 && --FAlignLevel == 0 && FRealignPending) Realign();
}

void TWinControl::Realign() {
  if (FAlignLevel > 0) {
    FRealignPending = true;
    return;
  }
  // Moving children can lead back here, and FAligning stops that recursion. The pending flag is
  // cleared only past this point.
  if (FAligning || ComponentState().Contains(csDestroying)) return;
  FRealignPending = false;
  FAligning = true;
  // The destructor clears the flag even if a child's SetBounds throws; otherwise the control would
  // never align again.
  struct TDone {
    bool& Flag;
    ~TDone() { Flag = false; }
  } Done{FAligning};
  TRect R = GetClientRect();
  AdjustClientRect(R);
  AlignControls(nullptr, R);
}

void TWinControl::AlignControls(TControl*, TRect& Rect) {
  // The order decides who gets the corners: top and bottom take the full width, left and right
  // share the height that remains, and alClient gets the rest. In a 200 by 100 area with a top
  // child 20 high, a left child is 80 high.
  for (TAlign A : {alTop, alBottom, alLeft, alRight, alClient}) AlignOne(A, Rect);
}

void TWinControl::AlignOne(TAlign Align, TRect& R) {
  std::vector<TControl*> List;
  for (TControl* C : FControls)
    if (C->GetAlign() == Align && C->GetVisible()) List.push_back(C);
  // Controls keep the order of their places along the edge they stick to.
  auto Key = [Align](const TControl* C) {
    switch (Align) {
    case alTop: return C->GetTop();
    // Negating the far edge puts the outermost control first. Bottom edges at 100 and 80 give keys
    // -100 and -80, so the one at 100 is placed against the edge.
    case alBottom: return -(C->GetTop() + C->GetHeight());
    case alLeft: return C->GetLeft();
    case alRight: return -(C->GetLeft() + C->GetWidth());
    default: return 0;
    }
  };
  // Stability matters for equal keys: those controls stay in FControls order and don't swap places
  // on each realign.
  std::stable_sort(List.begin(), List.end(), [&](const TControl* A, const TControl* B) { return Key(A) < Key(B); });
  for (TControl* C : List) {
    const int W = C->GetWidth(), H = C->GetHeight();
    switch (Align) {
    case alTop:
      C->SetBounds(R.Left, R.Top, R.Width(), H);
      // Each placed control shrinks R, which is shared by reference with the later passes.
      R.Top += H;
      break;
    case alBottom:
      C->SetBounds(R.Left, R.Bottom - H, R.Width(), H);
      R.Bottom -= H;
      break;
    case alLeft:
      C->SetBounds(R.Left, R.Top, W, R.Height());
      R.Left += W;
      break;
    case alRight:
      C->SetBounds(R.Right - W, R.Top, W, R.Height());
      R.Right -= W;
      break;
    // R isn't reduced here, so several alClient controls all get the same rectangle and overlap.
    case alClient: C->SetBounds(R.Left, R.Top, R.Width(), R.Height()); break;
    default: break;
    }
  }
}

} // namespace platform
