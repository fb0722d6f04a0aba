/*
 * Implements the behaviour shared by visual controls: message dispatch, mouse presses and capture,
 * bounds, properties inherited from the parent, and repainting through the parent's window.
 * Perform calls WndProc, which offers the message to the drag code first and then to Dispatch; the
 * handlers there call virtual methods that raise the events. Property setters store the new value
 * before they Perform a CM_ notification, so handlers read the new state. A control without a
 * window holds the capture through its parent's window, and GCaptureControl remembers which one.
 * Handlers can destroy the control, so the mouse code takes an AliveToken first and tests it after
 * calls that run foreign code.
 */
#include "platform/controls/Control.h"

#include "platform/controls/Application.h"
#include "platform/controls/DragDrop.h"
#include "platform/controls/menus/Menu.h"

#include "platform/controls/WinControl.h"
#include "platform/core/Exceptions.h"
#include "platform/window/Capture.h"
#include "platform/window/Focus.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"

namespace platform {

namespace {

// The graphic control holding the capture through its parent's window.
std::weak_ptr<TControl*> GCaptureControl;

// The lock keeps only the small cell with the pointer alive, not the control. The destructor
// resets FAlive, so a token of a destroyed control yields nullptr here.
TControl* Live(const std::weak_ptr<TControl*>& Token) {
  auto P = Token.lock();
  return P ? *P : nullptr;
}

// A native window may take the capture for a part of its own while it
// handles a press (a combo box for its drop-down list); taking it back
// would close that part at once.
bool CaptureIsOurs(TControl* Control) {
  // With no holder the capture is free to take. A graphic control has no window to compare, so its
  // parent's window stands in for it.
  HWND Held = GetCapture();
  if (!Held) return true;
  TWinControl* Windowed = dynamic_cast<TWinControl*>(Control);
  if (!Windowed) Windowed = Control->GetParent();
  return Windowed && Windowed->HandleAllocated() && Windowed->Handle() == Held;
}

} // namespace

// The remembered graphic control counts only while its parent's window really holds the capture.
// Otherwise the windowed control found for the capture window is the answer, or nullptr.
TControl* GetCaptureControl() {
  TControl* Result = FindControl(GetCapture());
  TControl* Graphic = Live(GCaptureControl);
  if (Result && Graphic && Graphic->GetParent() == Result) Result = Graphic;
  return Result;
}

void GraphicCaptureLost(TWinControl* Parent) {
  TControl* Graphic = Live(GCaptureControl);
  if (!Graphic || Graphic->GetParent() != Parent) return;
  // Forgotten before the message goes out, so a handler that asks for the capture control no
  // longer finds this one.
  GCaptureControl.reset();
  Graphic->Perform(CM_CANCELMODE, 0, ControlToLParam(Parent));
}

// Forgetting the graphic holder first matters on release: a GraphicCaptureLost call caused by
// ReleaseCapture then finds nobody, so a control that gives up the capture itself gets no
// CM_CANCELMODE.
void SetCaptureControl(TControl* Control) {
  GCaptureControl.reset();
  if (!Control) {
    ReleaseCapture();
    return;
  }
  auto* Windowed = dynamic_cast<TWinControl*>(Control);
  if (!Windowed) {
    // A graphic control without a parent has no window to capture through, so the request is
    // dropped.
    if (!Control->GetParent()) return;
    GCaptureControl = Control->AliveToken();
    Windowed = Control->GetParent();
  }
  // A native window that took the capture for its own press keeps it:
  // taking it again would tell it that it lost the capture.
  HWND Wnd = Windowed->Handle();
  if (GetCapture() != Wnd) SetCapture(Wnd);
}

const TClassInfo& TControl::ClassInfo() { return ClassInfoOf<TControl, TComponent>("TControl"); }

// The font is hooked up only after it has been made, so from here on a change reported by it
// reaches FontChanged, which clears FParentFont.
TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), FFont(std::make_unique<TFont>()), FAlive(std::make_shared<TControl*>(this)) {
  FFont->SetOnChange(TNotifyEvent(this, &TControl::FontChanged));
}

TControl::~TControl() {
  // A graphic control holds the capture through its parent's window, which
  // would go on routing the mouse to it.
  const bool HeldCapture = Live(GCaptureControl) == this;
  // The order counts from here. HeldCapture had to be read while the token was still valid,
  // because Live returns nullptr once FAlive is reset.
  DragDrop::ControlDestroyed(*this);
  // Tokens expire and open guards are marked before the capture and the parent are dealt with, so
  // code run by those steps already sees the control as gone. A marked guard also leaves
  // FLiveGuards alone when its own scope ends.
  FAlive.reset();
  for (TLiveGuard* G = FLiveGuards; G; G = G->FOuter) G->FControl = nullptr;
  if (HeldCapture) SetCaptureControl(nullptr);
  if (FParent) FParent->RemoveControl(this);
}

// ---- messages ------------------------------------------------------------

void TControl::WndProc(TMessage& Message) {
  if (DragDrop::InterceptDragMessage(*this, Message)) return;
  // A parent whose class has double clicks passes them on; a control that
  // wants none takes the second press as a press.
  if (!FControlStyle.Contains(csDoubleClicks)) switch (Message.Msg) {
    // In each button's group the double click number is 2 above the press number: WM_LBUTTONDBLCLK
    // 0x203 becomes 0x201, WM_RBUTTONDBLCLK 0x206 becomes 0x204 and WM_MBUTTONDBLCLK 0x209 becomes
    // 0x207.
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: Message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN; break;
    default: break;
    }
  Dispatch(Message);
}

void TControl::Dispatch(TMessage& M) {
  switch (M.Msg) {
  case WM_LBUTTONDOWN: WMLButtonDown(M); return;
  case WM_LBUTTONUP: WMLButtonUp(M); return;
  case WM_LBUTTONDBLCLK: WMLButtonDblClk(M); return;
  case WM_RBUTTONDOWN: HandleMouseDown(M, mbRight, {}); return;
  case WM_RBUTTONUP: HandleMouseUp(M, mbRight); return;
  case WM_RBUTTONDBLCLK: HandleMouseDown(M, mbRight, {ssDouble}); return;
  case WM_MBUTTONDOWN: HandleMouseDown(M, mbMiddle, {}); return;
  case WM_MBUTTONUP: HandleMouseUp(M, mbMiddle); return;
  case WM_MBUTTONDBLCLK: HandleMouseDown(M, mbMiddle, {ssDouble}); return;
  case WM_MOUSEMOVE: WMMouseMove(M); return;
  case WM_CONTEXTMENU: WMContextMenu(M); return;
  case CM_PARENTFONTCHANGED: CMParentFontChanged(M); return;
  case CM_PARENTCOLORCHANGED: CMParentColorChanged(M); return;
  case CM_PARENTSHOWHINTCHANGED: CMParentShowHintChanged(M); return;
  case CM_PARENTCTL3DCHANGED: CMParentCtl3DChanged(M); return;
  case CM_HITTEST: M.Result = HTCLIENT; return;
  // Passes true instead of FVisible: when the control has just been hidden, Invalidate would do
  // nothing and its old picture would stay on the parent.
  case CM_VISIBLECHANGED: InvalidateControl(true, false); return;
  case CM_ENABLEDCHANGED:
  case CM_FONTCHANGED:
  case CM_COLORCHANGED: Invalidate(); return;
  default: DefaultHandler(M); return;
  }
}

void TControl::DefaultHandler(TMessage& Message) { Message.Result = 0; }

// Runs synchronously, without the message queue. The result is read from the local message, so
// nothing of the control is touched after WndProc, which may have destroyed it.
LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
  TMessage M{Msg, WParam, LParam, 0};
  WndProc(M);
  return M.Result;
}

// ---- mouse ---------------------------------------------------------------

void TControl::SendCancelMode() {
  // Does nothing when no control of this library has the focus, or when the press is on the
  // focused control itself.
  TWinControl* Focused = FindControl(GetFocus());
  if (Focused && Focused != this) Focused->Perform(CM_CANCELMODE, 0, ControlToLParam(this));
}

// The default handling comes before the capture, because a native window may take the capture
// during it; CaptureIsOurs then sees that and leaves it alone. MouseDown follows the click
// bookkeeping, and an automatic drag is armed last, once OnMouseDown has run.
void TControl::HandleMouseDown(TMessage& M, TMouseButton Button, TShiftState Extra) {
  auto Alive = AliveToken();
  SendCancelMode();
  if (Alive.expired()) return;
  DefaultHandler(M);
  if (Alive.expired()) return;
  if (Button == mbLeft && FControlStyle.Contains(csCaptureMouse) && CaptureIsOurs(this)) SetMouseCapture(true);
  if (Button == mbLeft && FControlStyle.Contains(csClickEvents)) {
    // A double click does not set csClicked, so the release after it raises no Click. Press,
    // release, double click, release thus gives one Click and one DblClick, but two MouseDown and
    // two MouseUp calls.
    if (Extra.Contains(ssDouble)) {
      DblClick();
      if (Alive.expired()) return;
    } else {
      FControlState.Include(csClicked);
    }
  }
  TWMMouse W(M);
  MouseDown(Button, MouseKeysToShiftState(W.Keys) | Extra, W.Pos.X, W.Pos.Y);
  if (Alive.expired()) return;
  if (Button == mbLeft && !Extra.Contains(ssDouble) && FDragMode == dmAutomatic) BeginDrag(false);
}

void TControl::HandleMouseUp(TMessage& M, TMouseButton Button) {
  auto Alive = AliveToken();
  DefaultHandler(M);
  if (Alive.expired()) return;
  TWMMouse W(M);
  if (Button == mbLeft) {
    // Released before Click, so a click handler does not run with the mouse still captured by this
    // control.
    if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(false);
    if (FControlState.Contains(csClicked)) {
      // Cleared before Click, so a handler that takes further messages cannot have the same press
      // counted twice. The state is cleared for a release outside the client area too, which ends
      // the press without a Click.
      FControlState.Exclude(csClicked);
      if (PtInRect(GetClientRect(), W.Pos)) Click();
      if (Alive.expired()) return;
    }
  }
  MouseUp(Button, MouseKeysToShiftState(W.Keys), W.Pos.X, W.Pos.Y);
  // A graphic control has no window to make the context-menu request of
  // the right button; its parent's window makes it for it.
  if (Button == mbRight && !Alive.expired() && FParent && !dynamic_cast<TWinControl*>(this) &&
      FParent->HandleAllocated()) {
    // WM_CONTEXTMENU carries screen coordinates, while the button message has them relative to the
    // control.
    const TPoint Screen = ClientToScreen(W.Pos);
    FParent->Perform(WM_CONTEXTMENU, HandleToWParam(FParent->Handle()), PointToLParam(Screen));
  }
}

// The pop-up menu of the control (or of its graphic child at the point)
// answers the request; without one, the request goes on to the parent.
void TControl::WMContextMenu(TMessage& M) {
  TPoint P = LParamToPoint(M.LParam);
  // From the keyboard (-1, -1): at the control's top-left corner.
  if (P.X == -1 && P.Y == -1) P = ClientToScreen({0, 0});
  TControl* Target = this;
  // A child at the point is chosen only if it has a pop-up menu of its own; otherwise this
  // control's menu is tried.
  if (auto* Win = dynamic_cast<TWinControl*>(this))
    if (TControl* Child = Win->ControlAtPos(ScreenToClient(P), false); Child && Child->GetPopupMenu()) Target = Child;
  if (AutoPopupMenu(Target, P)) {
    M.Result = 1;
    return;
  }
  DefaultHandler(M);
}

void TControl::WMLButtonDown(TMessage& M) { HandleMouseDown(M, mbLeft, {}); }
void TControl::WMLButtonUp(TMessage& M) { HandleMouseUp(M, mbLeft); }
void TControl::WMLButtonDblClk(TMessage& M) { HandleMouseDown(M, mbLeft, {ssDouble}); }

void TControl::WMMouseMove(TMessage& M) {
  auto Alive = AliveToken();
  DefaultHandler(M);
  if (Alive.expired()) return;
  TWMMouse W(M);
  MouseMove(MouseKeysToShiftState(W.Keys), W.Pos.X, W.Pos.Y);
}

bool TControl::GetMouseCapture() const { return GetCaptureControl() == this; }

// Passing false releases the capture only if this control holds it, so another control's capture
// is never taken away.
void TControl::SetMouseCapture(bool Value) {
  if (Value)
    SetCaptureControl(this);
  else if (GetMouseCapture())
    SetCaptureControl(nullptr);
}

// Here and in the other event raisers below, the event call is the last step, since the handler
// may destroy the control.
void TControl::Click() {
  if (FOnClick) FOnClick(this);
}

void TControl::DblClick() {
  if (FOnDblClick) FOnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FOnMouseDown) FOnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FOnMouseUp) FOnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (FOnMouseMove) FOnMouseMove(this, Shift, X, Y);
}

void TControl::Resize() {
  if (FOnResize) FOnResize(this);
}

// ---- drag and drop -------------------------------------------------------

void TControl::BeginDrag(bool Immediate, int Threshold) { DragDrop::Begin(*this, Immediate, Threshold); }

// Ignored unless this control is the source, so one control cannot end another's drag.
void TControl::EndDrag(bool Drop) {
  if (DragDrop::Source() == this) DragDrop::End(Drop);
}

bool TControl::Dragging() const { return DragDrop::Source() == this && DragDrop::Dragging(); }

void TControl::DoStartDrag(TObject*& DragObject) {
  if (FOnStartDrag) FOnStartDrag(this, DragObject);
}

void TControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
  Accept = false;
  if (!FOnDragOver) return;
  Accept = true;
  FOnDragOver(this, Source, X, Y, State, Accept);
}

void TControl::DragDrop(TObject* Source, int X, int Y) {
  if (FOnDragDrop) FOnDragDrop(this, Source, X, Y);
}

void TControl::DoEndDrag(TObject* Target, int X, int Y) {
  if (FOnEndDrag) FOnEndDrag(this, Target, X, Y);
}

// ---- parent and geometry -------------------------------------------------

void TControl::SetParent(TWinControl* AParent) {
  if (FParent == AParent) return;
  if (AParent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  // The old parent lets go before the new one takes the control. FParent is not assigned here;
  // that is left to the parent's RemoveControl and InsertControl.
  if (FParent) FParent->RemoveControl(this);
  if (AParent) AParent->InsertControl(this);
}

// Invalidates twice, since InvalidateControl reads the current bounds: moving Left from 10 to 50
// must repaint the place left behind and the new one. Repeating the present bounds returns early
// and so asks for no new realignment. Resize is raised only for a change of size, and not while
// the component is loading.
void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  const bool Sized = AWidth != FWidth || AHeight != FHeight;
  InvalidateControl(FVisible, false);
  FLeft = ALeft;
  FTop = ATop;
  FWidth = AWidth;
  FHeight = AHeight;
  Invalidate();
  RequestAlign();
  if (Sized && !ComponentState().Contains(csLoading)) Resize();
}

TRect TControl::GetClientRect() const { return Rect(0, 0, FWidth, FHeight); }

// Adds up the offsets along the parent chain. With a parent origin of (100, 200) and the control
// at (10, 5), the result is (110, 205), and ClientToScreen turns the point (3, 4) into (113, 209).
TPoint TControl::ClientOrigin() const {
  if (!FParent) return {FLeft, FTop};
  TPoint P = FParent->ClientOrigin();
  return {P.X + FLeft, P.Y + FTop};
}

TPoint TControl::ClientToScreen(TPoint P) const {
  TPoint O = ClientOrigin();
  return {P.X + O.X, P.Y + O.Y};
}

TPoint TControl::ScreenToClient(TPoint P) const {
  TPoint O = ClientOrigin();
  return {P.X - O.X, P.Y - O.Y};
}

void TControl::SetAlign(TAlign Value) {
  if (FAlign == Value) return;
  FAlign = Value;
  RequestAlign();
}

void TControl::RequestAlign() {
  // A parent being destroyed is not asked to lay out children it is about to lose.
  if (FParent && !FParent->ComponentState().Contains(csDestroying)) FParent->Realign();
}

// ---- state ---------------------------------------------------------------

void TControl::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  Perform(CM_VISIBLECHANGED, Value);
  if (FAlign != alNone) RequestAlign();
}

bool TControl::Showing() const { return FVisible && FParent && FParent->Showing(); }

void TControl::SetEnabled(bool Value) {
  if (FEnabled == Value) return;
  FEnabled = Value;
  Perform(CM_ENABLEDCHANGED);
}

void TControl::SetName(const std::string& NewName) {
  // Must be worked out before the name changes, because it compares the text with the old name.
  // Renaming Button1 to OkButton changes the text only if that still reads Button1.
  const bool Follows = GetControlStyle().Contains(csSetCaption) && ComponentState().Contains(csDesigning) &&
                       !ComponentState().Contains(csLoading) && GetText() == GetName();
  TComponent::SetName(NewName);
  if (Follows) SetText(NewName);
}

std::string TControl::GetText() const { return RealGetText(); }

void TControl::SetText(const std::string& Value) {
  if (RealGetText() == Value) return;
  RealSetText(Value);
  Perform(CM_TEXTCHANGED);
}

// A change made directly to the font ends the following of the parent's font; one made by
// CMParentFontChanged does not, as the flag is set meanwhile. CM_FONTCHANGED goes out in both
// cases.
void TControl::FontChanged(TObject*) {
  if (!FSettingParentFont) FParentFont = false;
  Perform(CM_FONTCHANGED);
}

void TControl::SetParentFont(bool Value) {
  if (FParentFont == Value) return;
  FParentFont = Value;
  if (Value && FParent) Perform(CM_PARENTFONTCHANGED);
}

void TControl::CMParentFontChanged(TMessage&) {
  if (!FParentFont || !FParent) return;
  FSettingParentFont = true;
  FFont->Assign(FParent->GetFont());
  FSettingParentFont = false;
}

// Setting a different colour stops following the parent. Setting the colour already in use changes
// nothing, ParentColor included.
void TControl::SetColor(TColor Value) {
  if (FColor == Value) return;
  FColor = Value;
  FParentColor = false;
  Perform(CM_COLORCHANGED);
}

// Turning this on takes the parent's colour at once if there is a parent; turning it off keeps the
// present colour.
void TControl::SetParentColor(bool Value) {
  if (FParentColor == Value) return;
  FParentColor = Value;
  if (Value && FParent) Perform(CM_PARENTCOLORCHANGED);
}

// Writes FColor directly, because SetColor would clear FParentColor. An equal colour ends here
// without a notification.
void TControl::CMParentColorChanged(TMessage&) {
  if (!FParentColor || !FParent || FColor == FParent->GetColor()) return;
  FColor = FParent->GetColor();
  Perform(CM_COLORCHANGED);
}

void TControl::SetCtl3D(bool Value) {
  if (FCtl3D == Value) return;
  FCtl3D = Value;
  FParentCtl3D = false;
  Perform(CM_CTL3DCHANGED);
}

void TControl::SetParentCtl3D(bool Value) {
  if (FParentCtl3D == Value) return;
  FParentCtl3D = Value;
  if (Value && FParent) Perform(CM_PARENTCTL3DCHANGED);
}

void TControl::CMParentCtl3DChanged(TMessage&) {
  if (!FParentCtl3D || !FParent || FCtl3D == FParent->GetCtl3D()) return;
  FCtl3D = FParent->GetCtl3D();
  Perform(CM_CTL3DCHANGED);
}

// Unlike SetColor and SetCtl3D, an explicit value equal to the inherited one still counts: it
// clears FParentShowHint, so later changes of the parent no longer reach this control.
void TControl::SetShowHint(bool Value) {
  if (FShowHint == Value && !FParentShowHint) return;
  FShowHint = Value;
  FParentShowHint = false;
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentShowHint(bool Value) {
  if (FParentShowHint == Value) return;
  FParentShowHint = Value;
  if (Value && FParent) Perform(CM_PARENTSHOWHINTCHANGED);
}

void TControl::CMParentShowHintChanged(TMessage&) {
  if (!FParentShowHint || !FParent || FShowHint == FParent->GetShowHint()) return;
  FShowHint = FParent->GetShowHint();
  Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetHint(const std::string& Value) {
  if (FHint == Value) return;
  FHint = Value;
  // A hint on the screen follows its text.
  if (Application) Application->HintChanged(this);
}

void TControl::SetCursor(TCursor Value) {
  if (FCursor == Value) return;
  FCursor = Value;
  Perform(CM_CURSORCHANGED);
}

// The menu is not owned. The free notification is what brings its destruction to Notification
// below, so it has to move along with the pointer.
void TControl::SetPopupMenu(TPopupMenu* Value) {
  if (FPopupMenu == Value) return;
  if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
  FPopupMenu = Value;
  if (Value) Value->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // Clears the field directly; SetPopupMenu would call back into a menu that is going away.
  if (Operation == opRemove && AComponent == FPopupMenu) FPopupMenu = nullptr;
}

// ---- painting ------------------------------------------------------------

void TControl::InvalidateControl(bool IsVisible, bool IsOpaque) {
  // The rectangle is in the parent's client coordinates, since it is the parent's window that is
  // invalidated. The last argument asks for the background to be erased, which an opaque control
  // does without.
  if (!IsVisible || !FParent || !FParent->HandleAllocated()) return;
  TRect R = BoundsRect();
  InvalidateRect(FParent->Handle(), &R, !IsOpaque);
}

void TControl::Invalidate() { InvalidateControl(FVisible, FControlStyle.Contains(csOpaque)); }

void TControl::Update() {
  if (FParent) FParent->Update();
}

void TControl::Repaint() {
  Invalidate();
  Update();
}

// ---- form files ----------------------------------------------------------

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetParentComponent(TComponent* Value) {
  // Anything but a windowed control, nullptr included, leaves the present parent in place.
  if (auto* W = dynamic_cast<TWinControl*>(Value)) SetParent(W);
}

} // namespace platform
