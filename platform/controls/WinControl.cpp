// TWinControl: the window's life (creation, subclassing, destruction and
// recreation), the list of children, and geometry.
#include "platform/controls/WinControl.h"

#include "platform/controls/DesignHook.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/Window.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowData.h"
#include "platform/window/WindowPos.h"

#include <algorithm>

namespace platform {

namespace {

// The control whose window is being made: its first messages arrive before
// CreateWindowEx has returned the handle.
TWinControl* GCreationControl = nullptr;

// Ids of child windows, by which owner-drawn notifications name them.
UINT_PTR GNextChildId = 1;

// Ids run from 1 to 0xFFFF and then start at 1 again, so 0, which CreateWindowHandle passes for
// windows without WS_CHILD, is not handed out.
UINT_PTR NextChildId() {
  UINT_PTR Id = GNextChildId;
  GNextChildId = GNextChildId >= 0xFFFF ? 1 : GNextChildId + 1;
  return Id;
}

// A class already registered under this name is left as it is, so the first control to use a name
// settles its style, cursor and background. The registered procedure is ControlWndProc, not the
// one in Params; CreateWnd has saved that one in FDefWndProc.
void EnsureWindowClass(const TCreateParams& Params) {
  WNDCLASS Existing;
  if (GetClassInfo(Params.WinClassName, Existing)) return;
  WNDCLASS Class = Params.WindowClass;
  Class.lpfnWndProc = &ControlWndProc;
  Class.lpszClassName = Params.WinClassName;
  if (!platform::RegisterClass(Class))
    throw EInvalidOperation(Format("Cannot register the window class %s", {Params.WinClassName}));
}

} // namespace

void TWinControl::DetachWindow(HWND Wnd) { SetWindowObject(Wnd, nullptr); }

// The cast holds only while the window's object slot is filled with TWinControl pointers, as
// CreateWindowHandle does. A window without a control gives nullptr.
TWinControl* FindControl(HWND Wnd) {
  if (!Wnd) return nullptr;
  return static_cast<TWinControl*>(GetWindowObject(Wnd));
}

TControl* FindDragTarget(TPoint Pos, bool AllowDisabled) {
  TWinControl* Control = nullptr;
  // The window at the point may have no control of its own, such as a part inside a native
  // control, so the search climbs to the nearest ancestor that has one.
  for (HWND Wnd = WindowFromPoint(Pos); Wnd && !Control; Wnd = platform::GetParent(Wnd)) Control = FindControl(Wnd);
  if (!Control) return nullptr;
  TControl* Graphic = Control->ControlAtPos(Control->ScreenToClient(Pos), AllowDisabled);
  return Graphic ? Graphic : Control;
}

const TClassInfo& TWinControl::ClassInfo() { return ClassInfoOf<TWinControl, TControl>("TWinControl"); }

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
  // This comes before the children go, because RemoveControl looks at csDestroying to skip
  // repainting and realigning. The loop below ends only because a deleted child leaves FControls.
  Destroying();
  // Children go first, each taking its own window with it; classic
  // controls die with their parent whoever owns them.
  while (!FControls.empty()) delete FControls.back();
  if (FHandle) {
    // The window goes on without the object: its messages go straight to
    // the native procedure from here on.
    HWND Wnd = FHandle;
    DetachWindow(Wnd);
    SetWindowLongPtr(Wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FDefWndProc));
    FHandle = nullptr;
    DestroyWindow(Wnd);
  }
}

// ---- the window ----------------------------------------------------------

HWND TWinControl::Handle() {
  // Asking for the handle makes the window, and the parents' windows with it. Code that only wants
  // to know whether there is one must test FHandle or HandleAllocated.
  if (!FHandle) CreateHandle();
  return FHandle;
}

void TWinControl::CreateHandle() {
  if (FHandle) return;
  // The parent's window comes first, and it makes its children's windows,
  // this one's included.
  if (GetParent()) GetParent()->HandleNeeded();
  // If the parent had no window, making it has made this one too, and going on would make a
  // second. If the parent already had one, HandleNeeded did nothing for this control and the work
  // is still to do.
  if (FHandle) return;
  CreateWnd();
  // The loop runs over a copy, so it stays valid if making a window changes FControls.
  for (TControl* C : std::vector<TControl*>(FControls))
    if (auto* W = dynamic_cast<TWinControl*>(C)) W->CreateHandle();
}

void TWinControl::CreateParams(TCreateParams& Params) {
  Params = TCreateParams();
  // FText holds the caption only while there is no window; DestroyWnd fills it again, which is how
  // the text survives a recreation.
  Params.Caption = FText;
  Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (GetControlStyle().Contains(csAcceptsControls)) {
    Params.Style |= WS_CLIPCHILDREN;
    Params.ExStyle |= WS_EX_CONTROLPARENT;
  }
  if (!GetEnabled()) Params.Style |= WS_DISABLED;
  if (FTabStop) Params.Style |= WS_TABSTOP;
  if (GetVisible()) Params.Style |= WS_VISIBLE;
  Params.X = GetLeft();
  Params.Y = GetTop();
  Params.Width = GetWidth();
  Params.Height = GetHeight();
  // A parent control wins over FParentWindow, and asking for its handle makes its window if need
  // be.
  Params.WndParent = GetParent() ? GetParent()->Handle() : FParentWindow;
  Params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  if (!GetControlStyle().Contains(csDoubleClicks)) Params.WindowClass.style &= ~CS_DBLCLKS;
  // CreateWnd keeps this as FDefWndProc. A control built on a native class gets that class's
  // procedure here instead, through CreateSubClass.
  Params.WindowClass.lpfnWndProc = &DefWindowProc;
  Params.WindowClass.hCursor = LoadCursor(crArrow);
  Params.WindowClass.hbrBackground = clNone;
  Params.WinClassName = ClassName();
}

// Replaces the whole WindowClass record with the native class's, so of what CreateParams put there
// only the double-click choice survives. Call it after the inherited CreateParams, and make other
// changes to WindowClass after it.
void TWinControl::CreateSubClass(TCreateParams& Params, const std::string& ControlClassName) {
  WNDCLASS Native;
  if (!GetClassInfo(ControlClassName, Native))
    throw EInvalidOperation(Format("Window class %s is not registered", {ControlClassName}));
  const bool DoubleClicks = (Params.WindowClass.style & CS_DBLCLKS) != 0;
  Params.WindowClass = Native;
  // These styles would tie the window to a private, class-wide or parent's device context.
  Params.WindowClass.style &= ~(CS_OWNDC | CS_CLASSDC | CS_PARENTDC);
  if (DoubleClicks)
    Params.WindowClass.style |= CS_DBLCLKS;
  else
    Params.WindowClass.style &= ~CS_DBLCLKS;
}

void TWinControl::CreateWnd() {
  TCreateParams Params;
  CreateParams(Params);
  // A top-level control must drop WS_CHILD in its CreateParams; anything else needs a parent
  // control or a parent window by now.
  if (!Params.WndParent && (Params.Style & WS_CHILD))
    throw EInvalidOperation(Format("Control '%s' has no parent window", {GetName()}));
  // Saved before the window is made, since CreateWindowEx sends messages before it returns.
  FDefWndProc = Params.WindowClass.lpfnWndProc;
  EnsureWindowClass(Params);
  CreateWindowHandle(Params);
  if (!FHandle) throw EInvalidOperation(Format("Error creating window of control '%s'", {GetName()}));
  StackAmongSiblings();
  if (ComponentState().Contains(csDesigning)) QuietNativeChildren(*this);
  SendFont(false);
}

// Keeps the window order in step with FControls, where a later control lies above an earlier one.
// The window goes directly below the first later sibling that has a window, or to the top if there
// is none. With siblings A, B and C, where B's window is made last, B is put just under C and so
// above A.
void TWinControl::StackAmongSiblings() {
  TWinControl* Parent = GetParent();
  if (!Parent || !FHandle) return;
  const auto& Siblings = Parent->FControls;
  HWND Below = HWND_TOP;
  for (auto It = std::find(Siblings.begin(), Siblings.end(), this); It != Siblings.end(); ++It)
    if (auto* W = dynamic_cast<TWinControl*>(*It); W && W != this && W->FHandle) {
      Below = W->FHandle;
      break;
    }
  SetWindowPos(FHandle, Below, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWinControl::SendFont(bool Redraw) {
  // The window keeps the address: the font lives as long as the control,
  // which outlives its windows.
  if (FHandle) SendMessage(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(&GetFont()->LogFont()), Redraw ? 1 : 0);
}

void TWinControl::CreateWindowHandle(const TCreateParams& Params) {
  // Making one window can lead to making another, so the outer control is remembered and put back
  // on every way out, an exception included.
  TWinControl* Outer = GCreationControl;
  GCreationControl = this;
  struct TRestore {
    TWinControl* Outer;
    ~TRestore() { GCreationControl = Outer; }
  } Restore{Outer};
  const UINT_PTR Id = (Params.Style & WS_CHILD) ? NextChildId() : 0;
  HWND Wnd = CreateWindowEx(Params.ExStyle, Params.WinClassName, Params.Caption, Params.Style, Params.X, Params.Y,
                            Params.Width, Params.Height, Params.WndParent, Id, Params.Param);
  // Skipped when FHandle was already set while CreateWindowEx ran. The object slot filled here is
  // what FindControl reads.
  if (Wnd && !FHandle) {
    FHandle = Wnd;
    SetWindowObject(Wnd, this);
  }
}

void TWinControl::DestroyWnd() {
  // The text must be fetched before the window goes, because a living window holds the only copy.
  // FHandle stays set until DestroyWindow returns, so messages sent on the way out still find a
  // control with its handle.
  FText = RealGetText();
  HWND Wnd = FHandle;
  DestroyWindow(Wnd);
  FHandle = nullptr;
}

void TWinControl::DestroyHandle() {
  if (!FHandle) return;
  TControlState State = GetControlState();
  SetControlState(State | TControlState{csDestroyingHandle});
  // Children go first, each through its own DestroyWnd, so that their texts are saved too. If the
  // parent's window went first, it would take theirs along with the texts.
  for (TControl* C : std::vector<TControl*>(FControls))
    if (auto* W = dynamic_cast<TWinControl*>(C)) W->DestroyHandle();
  DestroyWnd();
  // Takes away the one flag from the current state instead of restoring State, so other flags
  // changed in the meantime are kept.
  SetControlState(GetControlState() - TControlState{csDestroyingHandle});
}

void TWinControl::RecreateWnd() {
  // Posted, not done at once, so the caller may be in the middle of handling a message of this
  // very window. Without a window there is nothing to do: the next one is made from the settings
  // of that time.
  if (FHandle) PostMessage(FHandle, CM_RECREATEWND, 0, 0);
}

void TWinControl::CMRecreateWnd(TMessage&) {
  // Asked first, because the focus is lost with the old window. The child windows are destroyed
  // and made again along with this one.
  const bool WasFocused = Focused();
  DestroyHandle();
  CreateHandle();
  if (WasFocused && FHandle) platform::SetFocus(FHandle);
}

void TWinControl::SetParentWindow(HWND Value) {
  // A control with a parent control ignores this value. Setting it to null destroys the window,
  // which would have nothing left to live in.
  if (FParentWindow == Value || GetParent()) return;
  FParentWindow = Value;
  if (FHandle) {
    if (Value)
      platform::SetParent(FHandle, Value);
    else
      DestroyHandle();
  }
}

std::string TWinControl::RealGetText() const { return FHandle ? GetWindowText(FHandle) : FText; }

void TWinControl::RealSetText(const std::string& Value) {
  // The window keeps the text while it lives (DestroyWnd takes it back), so
  // a long text is not held twice.
  if (!FHandle) {
    FText = Value;
    return;
  }
  // Swapping with an empty string frees the memory, which clear() need not do.
  std::string().swap(FText);
  SetWindowText(FHandle, Value);
}

// ---- children ------------------------------------------------------------

void TWinControl::SetParent(TWinControl* AParent) {
  if (AParent == GetParent()) return;
  if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  // With neither a new parent nor a parent window the window cannot stay, so it goes while the old
  // parent is still linked.
  if (FHandle && !AParent && !FParentWindow) DestroyHandle();
  const bool HadHandle = FHandle != nullptr;
  TControl::SetParent(AParent);
  // A window the new parent made just now and that its CreateWnd put
  // elsewhere (a drop-down list on the desktop) stays where it was put.
  const bool PlacedElsewhere =
      !HadHandle && FHandle && AParent->HandleAllocated() && platform::GetParent(FHandle) != AParent->FHandle;
  // A living window moves to the new parent's window. If the new parent has none yet, this one is
  // destroyed and comes back when the parent makes its children's windows.
  if (FHandle && AParent && !PlacedElsewhere) {
    if (AParent->HandleAllocated())
      platform::SetParent(FHandle, AParent->FHandle);
    else
      DestroyHandle();
  }
}

TControl* TWinControl::Controls(int Index) const {
  if (Index < 0 || Index >= ControlCount()) throw EListError(Format("List index out of bounds (%d)", {Index}));
  return FControls[static_cast<std::size_t>(Index)];
}

// The control counts as containing itself; nullptr gives false.
bool TWinControl::ContainsControl(const TControl* Control) const {
  for (const TControl* C = Control; C; C = C->GetParent())
    if (C == this) return true;
  return false;
}

void TWinControl::InsertControl(TControl* AControl) {
  FControls.push_back(AControl);
  // The link is set before the messages below, so their handlers can already read the new parent's
  // colour, font and hint settings.
  AControl->FParent = this;
  if (auto* W = dynamic_cast<TWinControl*>(AControl)) {
    FTabList.push_back(W);
    // A tab order asked for earlier can be applied only now that the control is in FTabList.
    if (W->FPendingTabOrder >= 0) W->SetTabOrder(W->FPendingTabOrder);
  }
  AControl->Perform(CM_PARENTCOLORCHANGED);
  AControl->Perform(CM_PARENTFONTCHANGED);
  AControl->Perform(CM_PARENTSHOWHINTCHANGED);
  AControl->Perform(CM_PARENTCTL3DCHANGED);
  // Follows the messages, so the window is made with the settings taken from the parent. If this
  // control has no window yet, the child's waits for CreateHandle.
  if (auto* W = dynamic_cast<TWinControl*>(AControl); W && FHandle && !W->FHandle) W->CreateHandle();
  AControl->Invalidate();
  if (AControl->GetAlign() != alNone) Realign();
}

void TWinControl::RemoveControl(TControl* AControl) {
  auto It = std::find(FControls.begin(), FControls.end(), AControl);
  if (It == FControls.end()) return;
  const bool Dying = ComponentState().Contains(csDestroying);
  // Must come before the child is unlinked, while its place in the parent is still known.
  if (!Dying) AControl->InvalidateControl(AControl->GetVisible(), false);
  FControls.erase(It);
  // A control without a window is not in this list, and then nothing is erased.
  FTabList.erase(std::remove(FTabList.begin(), FTabList.end(), AControl), FTabList.end());
  AControl->FParent = nullptr;
  if (!Dying && AControl->GetAlign() != alNone) Realign();
}

// Pos is in this control's client coordinates. Both passes run backwards, because later controls
// lie on top. A control that is hidden, or disabled without AllowDisabled, lets the search go on
// to what lies beneath it.
TControl* TWinControl::ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWindowed) const {
  auto Hits = [&](TControl* C) {
    if (!C->GetVisible() || (!AllowDisabled && !C->GetEnabled())) return false;
    if (!PtInRect(C->BoundsRect(), Pos)) return false;
    // The child gets the point relative to its own corner: for a child at (10, 20), Pos (15, 27)
    // becomes (5, 7). An answer of 0 means the point misses it, even inside its bounds.
    return C->Perform(CM_HITTEST, 0, PointToLParam({Pos.X - C->GetLeft(), Pos.Y - C->GetTop()})) != 0;
  };
  // Child windows lie above whatever the parent paints, a later one over an
  // earlier one (StackAmongSiblings).
  if (AllowWindowed)
    for (auto It = FControls.rbegin(); It != FControls.rend(); ++It)
      if (dynamic_cast<TWinControl*>(*It) && Hits(*It)) return *It;
  for (auto It = FControls.rbegin(); It != FControls.rend(); ++It)
    if (!dynamic_cast<TWinControl*>(*It) && Hits(*It)) return *It;
  return nullptr;
}

void TWinControl::Broadcast(TMessage& Message) {
  // Works on a copy, so handlers may add or remove controls. The first child to set a non-zero
  // Result ends the round, and later ones do not see the message.
  for (TControl* C : std::vector<TControl*>(FControls)) {
    C->WndProc(Message);
    if (Message.Result != 0) return;
  }
}

void TWinControl::NotifyControls(UINT Msg) {
  // The result is dropped, but a non-zero one still keeps the message from the remaining children.
  TMessage M{Msg, 0, 0, 0};
  Broadcast(M);
}

void TWinControl::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  // A child with another owner is passed over, even though it sits in this parent.
  for (TControl* C : FControls)
    if (C->Owner() == Root) Proc(C);
}

// ---- geometry ------------------------------------------------------------

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  if (ALeft == GetLeft() && ATop == GetTop() && AWidth == GetWidth() && AHeight == GetHeight()) return;
  if (FHandle) {
    // The window reports back through WM_WINDOWPOSCHANGED and WM_SIZE.
    SetWindowPos(FHandle, nullptr, ALeft, ATop, AWidth, AHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  // Without a window no WM_SIZE will come, so the children are aligned here.
  Realign();
}

void TWinControl::UpdateBoundsFromWindow() {
  TRect R;
  if (!GetWindowRect(FHandle, R)) return;
  // GetWindowRect answers in screen coordinates, while a child's bounds are relative to the
  // parent's client area: with that area at (100, 50), a window at (130, 90) gets Left 30 and Top
  // 40. The WS_CHILD test is needed because GetParent also returns the owner of a pop-up, whose
  // bounds stay in screen coordinates.
  if (HWND Parent = platform::GetParent(FHandle); Parent && (GetWindowLong(FHandle, GWL_STYLE) & WS_CHILD)) {
    TPoint P = R.TopLeft();
    platform::ScreenToClient(Parent, P);
    R = Bounds(P.X, P.Y, R.Width(), R.Height());
  }
  // Ends the round trip when nothing has changed, without another alignment.
  if (R == BoundsRect()) return;
  // The window has moved already: only the wrapper's numbers follow, and
  // WM_SIZE brings Resize.
  FLeft = R.Left;
  FTop = R.Top;
  FWidth = R.Width();
  FHeight = R.Height();
  RequestAlign();
}

TRect TWinControl::GetClientRect() const {
  TRect R;
  if (FHandle && platform::GetClientRect(FHandle, R)) return R;
  if (!GetParent()) {
    // Before its window exists a top-level window's frame follows from its styles.
    const TSize Frame = TopLevelFrame();
    return Rect(0, 0, std::max(0, GetWidth() - Frame.cx), std::max(0, GetHeight() - Frame.cy));
  }
  return TControl::GetClientRect();
}

TSize TWinControl::TopLevelFrame() const {
  TCreateParams Params;
  const_cast<TWinControl*>(this)->CreateParams(Params);
  // An empty client rectangle grows to exactly the frame: borders of 4 and a caption of 20 would
  // give (-4, -24, 4, 4), a frame of 8 by 28. The menu argument is false because the menu rows are
  // added separately below.
  TRect R = Rect(0, 0, 0, 0);
  AdjustWindowRectEx(R, Params.Style, false, Params.ExStyle);
  // The band spans the window inside its border.
  const int Rows = MenuBandRows(GetWidth() - R.Width());
  return {R.Width(), R.Height() + Rows * GetSystemMetrics(SM_CYMENU)};
}

TPoint TWinControl::ClientOrigin() const {
  if (FHandle) {
    TPoint P{0, 0};
    platform::ClientToScreen(FHandle, P);
    return P;
  }
  return TControl::ClientOrigin();
}

void TWinControl::SetClientSize(int AWidth, int AHeight) {
  if (!FHandle && !GetParent()) {
    // Setting a top-level window's client size makes no window.
    const TSize Frame = TopLevelFrame();
    SetBounds(GetLeft(), GetTop(), AWidth + Frame.cx, AHeight + Frame.cy);
    return;
  }
  // A child's frame is its window's to say.
  HandleNeeded();
  // The window grows by what the client area lacks: at width 200 with a client width of 190,
  // asking for 300 gives 200 + 300 - 190 = 310.
  TRect Now = GetClientRect();
  SetBounds(GetLeft(), GetTop(), GetWidth() + AWidth - Now.Width(), GetHeight() + AHeight - Now.Height());
}

bool TWinControl::Showing() const {
  // Each control up the chain must be visible, and the topmost one answers for its window. A
  // topmost control without a window is not showing, whatever its Visible says.
  if (GetParent()) return GetVisible() && GetParent()->Showing();
  if (FHandle) return IsWindowVisible(FHandle);
  return false;
}

} // namespace platform
