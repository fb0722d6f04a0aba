#include "platform/controls/Form.h"

#include "platform/controls/Application.h"
#include "platform/controls/Screen.h"
#include "platform/controls/menus/MenuPaint.h"
#include "platform/controls/menus/MenuTracker.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/window/Focus.h"
#include "platform/window/KeyState.h"
#include "platform/window/MenuBar.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "platform/window/Painting.h"
#include "platform/window/Screen.h"
#include "platform/window/Styles.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowData.h"
#include "platform/window/WindowPos.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// When set, ShowModal calls it once the form is shown and before the loop starts; a result it
// stores there ends the loop without waiting for a message.
TModalAnswerer GModalAnswerer;

} // namespace

void SetModalAnswerer(TModalAnswerer Answerer) { GModalAnswerer = std::move(Answerer); }

// Climbs to the topmost control, so a form placed inside another form yields the outer one. Null
// when the topmost control is not a form.
TCustomForm* GetParentForm(const TControl* Control) {
  if (!Control) return nullptr;
  while (Control->GetParent()) Control = Control->GetParent();
  return dynamic_cast<TCustomForm*>(const_cast<TControl*>(Control));
}

const TClassInfo& TCustomForm::ClassInfo() { return ClassInfoOf<TCustomForm, TWinControl>("TCustomForm"); }
const TClassInfo& TForm::ClassInfo() { return ClassInfoOf<TForm, TCustomForm>("TForm"); }

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
  // A form starts hidden; Show relies on this to place it the first time.
  SetInitialVisible(false);
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
  SetColor(clBtnFace);
  SetParentFont(false);
  SetBounds(0, 0, 320, 240);
  if (Screen) Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
  CancelMenuTracking(this);
  // The window goes with the form: no bar to take away from it.
  DetachMenu();
  if (Screen) Screen->RemoveForm(this);
  // Keeps the application from holding a pointer to a destroyed main form.
  if (Application && Application->GetMainForm() == this) Application->SetMainForm(nullptr);
}

void TCustomForm::SetParent(TWinControl* AParent) {
  // The window of the other kind is made anew when next needed.
  if (HandleAllocated() && (AParent != nullptr) != (GetParent() != nullptr)) DestroyHandle();
  TWinControl::SetParent(AParent);
}

void TCustomForm::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  // A form placed in a control (a designer frames the form it designs)
  // is a child window there, with its frame; any other is top-level.
  const bool Framed = GetParent() != nullptr;
  if (!Framed) {
    Params.Style &= ~(WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS);
    Params.WndParent = GetParentWindow() ? GetParentWindow() : FModalOwner;
  }
  Params.ExStyle &= ~WS_EX_CONTROLPARENT;
  Params.Style |= WS_CLIPCHILDREN;
  switch (FBorderStyle) {
  case bsNone:
    if (!Framed) Params.Style |= WS_POPUP;
    break;
  case bsSingle: Params.Style |= WS_CAPTION; break;
  case bsSizeable: Params.Style |= WS_CAPTION | WS_THICKFRAME; break;
  case bsDialog:
    Params.Style |= (Framed ? 0 : WS_POPUP) | WS_CAPTION;
    Params.ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
    break;
  case bsToolWindow:
    Params.Style |= WS_CAPTION;
    Params.ExStyle |= WS_EX_TOOLWINDOW;
    break;
  case bsSizeToolWin:
    Params.Style |= WS_CAPTION | WS_THICKFRAME;
    Params.ExStyle |= WS_EX_TOOLWINDOW;
    break;
  }
  // The icons of the caption: a dialog or tool window has no minimize or
  // maximize box, and the help box only shows on a dialog.
  if (FBorderStyle == bsNone) return;
  if (FBorderIcons.Contains(biSystemMenu)) Params.Style |= WS_SYSMENU;
  if (FBorderStyle == bsSingle || FBorderStyle == bsSizeable) {
    if (FBorderIcons.Contains(biMinimize)) Params.Style |= WS_MINIMIZEBOX;
    if (FBorderIcons.Contains(biMaximize)) Params.Style |= WS_MAXIMIZEBOX;
  }
  if (FBorderStyle == bsDialog && FBorderIcons.Contains(biHelp)) Params.ExStyle |= WS_EX_CONTEXTHELP;
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
  if (FBorderIcons == Value) return;
  FBorderIcons = Value;
  // Without a window there is nothing to rebuild; CreateParams reads the new value when one is
  // made.
  if (HandleAllocated()) RecreateWnd();
}

void TCustomForm::CreateWnd() {
  TWinControl::CreateWnd();
  // The band belongs to the window, so each newly made one, also after RecreateWnd, has to be
  // given it again.
  UpdateMenuBar();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  RecreateWnd();
}

void TCustomForm::SetMenu(TMainMenu* Value) {
  if (FMenu == Value) return;
  // A menu shows on one form at a time.
  if (Value && Value->GetForm())
    throw EInvalidOperation(Format("Menu '%s' is already being used by another form", {Value->GetName()}));
  // Runs after the check above, so a refused menu leaves the current one attached.
  DetachMenu();
  FMenu = Value;
  if (Value) {
    // Has Notification called when the menu is destroyed, which clears FMenu before it can dangle.
    Value->FreeNotification(this);
    Value->SetForm(this);
  }
  UpdateMenuBar();
}

// Tracking is cancelled while the menu is still attached. The window's band is not touched here:
// SetMenu updates it afterwards, and the destructor has no need to.
void TCustomForm::DetachMenu() {
  if (!FMenu) return;
  CancelMenuTracking(FMenu);
  FMenu->RemoveFreeNotification(this);
  FMenu->SetForm(nullptr);
  FMenu = nullptr;
}

// 0 means no band at all. A menu with visible items gets at least one row, even if the row count
// for this width comes out as 0.
int TCustomForm::MenuBandRows(int Width) const {
  if (!FMenu || !FMenu->GetItems()->HasVisibleItems()) return 0;
  return std::max(1, MenuBarRows(*FMenu->GetItems(), Width));
}

void TCustomForm::UpdateMenuBar() {
  if (!HandleAllocated()) return;
  // As many rows as the items take in the band's width.
  SetMenuBar(Handle(), MenuBandRows(GetMenuBarWidth(Handle())));
  DrawMenuBar(Handle());
}

void TCustomForm::MenuChanged() { UpdateMenuBar(); }

bool TCustomForm::IsShortCut(WORD Key, TShiftState Shift) { return FMenu && FMenu->IsShortCut(Key, Shift); }

void TCustomForm::SetClientWidth(int Value) {
  // Kept for Loaded, which applies the size a second time when the menu band is in place.
  if (ComponentState().Contains(csReading)) FLoadedClientWidth = Value;
  TWinControl::SetClientWidth(Value);
}

void TCustomForm::SetClientHeight(int Value) {
  if (ComponentState().Contains(csReading)) FLoadedClientHeight = Value;
  TWinControl::SetClientHeight(Value);
}

void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FMenu) {
    // The menu is already being destroyed, so only the pointer is dropped; DetachMenu would call
    // into the menu.
    FMenu = nullptr;
    UpdateMenuBar();
  }
}

void TCustomForm::DoCreate() {
  if (FCreated) return;
  // Set before the handler runs, so that OnCreate fires at most once even if the handler leads
  // back here.
  FCreated = true;
  if (FOnCreate) FOnCreate(this);
}

void TCustomForm::Loaded() {
  TWinControl::Loaded();
  // The menu reference is set at the end of the read, after the client
  // size was; the stored size is the one with the bar.
  if (FLoadedClientWidth >= 0 || FLoadedClientHeight >= 0)
    SetClientSize(FLoadedClientWidth >= 0 ? FLoadedClientWidth : ClientWidth(),
                  FLoadedClientHeight >= 0 ? FLoadedClientHeight : ClientHeight());
  // -1 means that no size was read; the test above accepts 0 as a real size.
  FLoadedClientWidth = FLoadedClientHeight = -1;
  DoCreate();
}

void TCustomForm::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  TWinControl::GetChildren(Proc, Root);
  // The form adds its non-visual components only when it is itself the root of the listing.
  if (Root != this) return;
  // Components without a place among the controls follow them.
  for (int I = 0; I < ComponentCount(); ++I)
    if (!Components(I)->HasParent()) Proc(Components(I));
}

// ---- showing and closing -------------------------------------------------

void TCustomForm::PlaceOnShow() {
  const TSize Screen = GetScreenSize();
  TRect R = BoundsRect();
  if (FPosition == poDefault || FPosition == poDefaultSizeOnly) {
    // The system's default size: three quarters of the screen.
    R.Right = R.Left + Screen.cx * 3 / 4;
    R.Bottom = R.Top + Screen.cy * 3 / 4;
  }
  if (FPosition == poDefault || FPosition == poDefaultPosOnly) {
    const TPoint P = NextDefaultWindowPosition();
    OffsetRect(R, P.X - R.Left, P.Y - R.Top);
  }
  TRect Area = Bounds(0, 0, Screen.cx, Screen.cy);
  bool Center = FPosition == poScreenCenter || FPosition == poDesktopCenter;
  if (FPosition == poMainFormCenter || FPosition == poOwnerFormCenter) {
    TCustomForm* Around = Application ? Application->GetMainForm() : nullptr;
    auto* OwnerForm = dynamic_cast<TCustomForm*>(GetOwner());
    if (FPosition == poOwnerFormCenter && OwnerForm) Around = OwnerForm;
    if (Around && Around != this) Area = Around->BoundsRect();
    // Without an owner form, a modal form centres on the window it belongs to.
    if (FPosition == poOwnerFormCenter && !OwnerForm && FModalOwner) GetWindowRect(FModalOwner, Area);
    Center = true;
  }
  if (Center) {
    OffsetRect(R, Area.Left + (Area.Width() - R.Width()) / 2 - R.Left,
               Area.Top + (Area.Height() - R.Height()) / 2 - R.Top);
    // Centred on a form near the edge, it still stays on the screen.
    if (R.Right > Screen.cx) OffsetRect(R, Screen.cx - R.Right, 0);
    if (R.Bottom > Screen.cy) OffsetRect(R, 0, Screen.cy - R.Bottom);
    if (R.Left < 0) OffsetRect(R, -R.Left, 0);
    if (R.Top < 0) OffsetRect(R, 0, -R.Top);
  }
  if (R != BoundsRect()) SetBoundsRect(R);
}

void TCustomForm::Show() {
  const bool Placing = !GetVisible();
  if (Placing) PlaceOnShow();
  SetVisible(true);
  // The cascade's place is the system's: a window manager may choose a
  // better one.
  if (Placing && (FPosition == poDefault || FPosition == poDefaultPosOnly) && HandleAllocated())
    SetWindowPlacedBySystem(Handle(), true);
  SetActiveWindow(Handle());
  // The window may have been activated before its children's windows were
  // made; the remembered control takes the focus once they are.
  TWinControl* Active = GetActiveControl();
  if (Active && GetActiveWindow() == Handle() && Active->CanFocus() && !Active->Focused()) Active->SetFocus();
}

// A refusal by CloseQuery or an Action of caNone leaves the form open. The main form ends the
// application whether it is then freed or hidden.
void TCustomForm::Close() {
  if (!CloseQuery()) return;
  auto Alive = AliveToken();
  TCloseAction Action = caHide;
  if (FOnClose) FOnClose(this, Action);
  if (Alive.expired() || Action == caNone) return;
  if (FModal) {
    // A result set by the handler is kept. The form is not hidden here: ending the loop lets
    // ShowModal do that, and caFree has no effect on a modal form.
    if (FModalResult == mrNone) FModalResult = mrCancel;
    return;
  }
  if (Application && Application->GetMainForm() == this) Application->Terminate();
  if (Action == caFree) {
    // Posted instead of deleted on the spot, so the form outlives the code that called Close;
    // Dispatch frees it when the message arrives.
    PostMessage(Handle(), CM_RELEASE, 0, 0);
    return;
  }
  SetVisible(false);
}

bool TCustomForm::CloseQuery() {
  bool CanClose = true;
  if (FOnCloseQuery) FOnCloseQuery(this, CanClose);
  return CanClose;
}

namespace {

// The window a modal form belongs to: the one active when it is shown, or
// the main form when none is.
HWND ModalOwnerFor(const TCustomForm* Modal) {
  HWND Owner = GetActiveWindow();
  if (!Owner && Application && Application->GetMainForm() && Application->GetMainForm() != Modal &&
      Application->GetMainForm()->HandleAllocated() && IsWindowVisible(Application->GetMainForm()->Handle()))
    Owner = Application->GetMainForm()->Handle();
  return Owner;
}

} // namespace

TModalResult TCustomForm::ShowModal() {
  if (GetVisible() || !GetEnabled() || FModal) throw EInvalidOperation("Cannot make a visible window modal");
  auto Alive = AliveToken();
  const HWND Owner = ModalOwnerFor(this);
  std::vector<HWND> Disabled;
  for (int I = 0; Screen && I < Screen->FormCount(); ++I) {
    TCustomForm* F = Screen->Forms(I);
    if (F != this && F->HandleAllocated() && IsWindowVisible(F->Handle()) && IsWindowEnabled(F->Handle())) {
      Disabled.push_back(F->Handle());
      EnableWindow(F->Handle(), false);
    }
  }
  FModal = true;
  FModalResult = mrNone;
  // However the loop ends (a result, the form freed, an error), the other
  // forms are enabled before the form hides, so that the activation it
  // gives up can go back to its owner, which then has it again.
  struct TLeave {
    TCustomForm* Form;
    std::weak_ptr<TControl*> Alive;
    std::vector<HWND>& Disabled;
    HWND Owner;
    ~TLeave() {
      for (HWND W : Disabled) EnableWindow(W, true);
      if (!Alive.expired()) Form->EndModal();
      if (Owner && IsWindowVisible(Owner) && IsWindowEnabled(Owner) && GetActiveWindow() != Owner)
        SetActiveWindow(Owner);
    }
  } Leave{this, Alive, Disabled, Owner};
  BeginModal(Owner);
  Show();
  if (GModalAnswerer) {
    // A copy: the answerer may replace itself, or show another modal form.
    const TModalAnswerer Answerer = GModalAnswerer;
    Answerer(*this);
  }
  if (Alive.expired()) return mrCancel;
  RunModalLoop();
  return Alive.expired() ? mrCancel : FModalResult;
}

void TCustomForm::BeginModal(HWND Owner) {
  // The form's window is owned by the one it belongs to while it runs: it
  // stays above it, and a host shows it as that window's dialog.
  FModalOwner = GetParentWindow() ? nullptr : Owner;
  if (FModalOwner && HandleAllocated())
    SetWindowLongPtr(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(FModalOwner));
}

void TCustomForm::EndModal() {
  FModal = false;
  SetVisible(false);
  if (FModalOwner && HandleAllocated()) SetWindowLongPtr(Handle(), GWLP_HWNDPARENT, 0);
  FModalOwner = nullptr;
}

void TCustomForm::RunModalLoop() {
  auto Alive = AliveToken();
  while (!Alive.expired() && FModalResult == mrNone) {
    Application->HandleMessage();
    if (Alive.expired()) return;
    // When the application is shutting down, the loop ends with mrCancel, so nested modal forms
    // unwind one after another.
    if (Application->Terminated()) FModalResult = mrCancel;
  }
}

// ---- focus ---------------------------------------------------------------

TWinControl* TCustomForm::GetActiveControl() const { return FActiveAlive.expired() ? nullptr : FActiveControl; }

void TCustomForm::SetActiveControl(TWinControl* Control) {
  if (Control == GetActiveControl()) return;
  // While loading, the check is skipped. Afterwards the control must lie inside this form and, if
  // the form is showing, be able to take the focus.
  if (Control && !ComponentState().Contains(csLoading) &&
      (!ContainsControl(Control) || (Showing() && !Control->CanFocus())))
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
  FActiveControl = Control;
  FActiveAlive = Control ? Control->AliveToken() : std::weak_ptr<TControl*>();
  // On an inactive form the control is only remembered; WMActivate gives it the focus later.
  if (Control && Showing() && GetActiveWindow() == Handle()) Control->SetFocus();
}

void TCustomForm::SetFocusedControl(TWinControl* Control) {
  if (Control == this) return;
  TWinControl* Old = GetActiveControl();
  if (Old == Control) return;
  // A control the focus only passed through (taken back before it was
  // entered) is not told that it was left.
  const bool OldEntered = FActiveEntered;
  FActiveControl = Control;
  FActiveAlive = Control->AliveToken();
  FActiveEntered = false;
  auto NewAlive = Control->AliveToken();
  if (Old && OldEntered) Old->Perform(CM_EXIT);
  // The control left may have kept the focus (a value it refused).
  if (NewAlive.expired() || GetActiveControl() != Control) return;
  FActiveEntered = true;
  Control->Perform(CM_ENTER);
}

// ---- messages ------------------------------------------------------------

void TCustomForm::Dispatch(TMessage& M) {
  switch (M.Msg) {
  case WM_CLOSE: WMClose(M); return;
  case WM_ACTIVATE: WMActivate(M); return;
  case WM_SHOWWINDOW: WMShowWindow(M); return;
  case WM_NCPAINT: WMNCPaint(M); return;
  case WM_SIZE: {
    // A narrower window may need more rows of the bar, a wider one fewer.
    auto Alive = AliveToken();
    TWinControl::Dispatch(M);
    if (!Alive.expired() && FMenu) UpdateMenuBar();
    return;
  }
  case CM_DIALOGKEY: CMDialogKey(M); return;
  case WM_ENTERSIZEMOVE: {
    auto Alive = AliveToken();
    CancelModes();
    if (!Alive.expired()) DefaultHandler(M);
    return;
  }
  case CM_RELEASE: delete this; return;
  case CM_VISIBLECHANGED:
    if (!HandleAllocated()) {
      if (GetVisible() && !ComponentState().Contains(csLoading)) HandleNeeded();
      return;
    }
    TWinControl::Dispatch(M);
    return;
  default: TWinControl::Dispatch(M); return;
  }
}

void TCustomForm::WMClose(TMessage&) { Close(); }

void TCustomForm::WMActivate(TMessage& M) {
  auto Alive = AliveToken();
  DefaultHandler(M);
  if (Alive.expired()) return;
  if (LOWORD(M.WParam) == WA_INACTIVE) {
    // Its open bar closes with the activation.
    CancelMenuTracking(this);
    if (FOnDeactivate) FOnDeactivate(this);
    return;
  }
  TWinControl* Target = GetActiveControl();
  // With no remembered control, or one that cannot take the focus now, another is searched for.
  if (!Target || !Target->CanFocus()) Target = FindNextControl(nullptr, true, true, false);
  // The qualified name picks the window function instead of the control's own SetFocus. It can run
  // handlers, hence the liveness test that follows.
  if (Target && Target->CanFocus()) platform::SetFocus(Target->Handle());
  if (Alive.expired()) return;
  if (FOnActivate) FOnActivate(this);
}

void TCustomForm::WMShowWindow(TMessage& M) {
  auto Alive = AliveToken();
  DefaultHandler(M);
  if (Alive.expired()) return;
  // A non-zero WParam means that the window is being shown, zero that it is being hidden.
  if (M.WParam) {
    if (FOnShow) FOnShow(this);
    return;
  }
  CancelMenuTracking(this);
  if (FOnHide) FOnHide(this);
}

void TCustomForm::WMNCPaint(TMessage& M) {
  // The default handling comes first, so that the menu band is painted over the finished frame.
  DefaultHandler(M);
  if (!FMenu || !HandleAllocated() || !HasMenuBar(Handle())) return;
  HDC DC = GetWindowDC(Handle());
  if (!DC) return;
  PaintMenuBar(DC, GetMenuBarRect(Handle()), *FMenu->GetItems(), TrackedBarIndex(this));
  ReleaseDC(Handle(), DC);
}

void TCustomForm::CancelModes() {
  // Whatever stands on the screen at the old place goes: an open menu, the
  // hint, a dropped list (the focused control is told, as by a press
  // elsewhere; DefWindowProc then tells the capture's holder).
  EndMenuTracking();
  if (Application) Application->CancelHint();
  if (TWinControl* Focused = FindControl(platform::GetFocus()))
    Focused->Perform(CM_CANCELMODE, 0, ControlToLParam(this));
}

void TCustomForm::CMDialogKey(TMessage& M) {
  // GetKeyState is negative while a key is down, so Plain means that neither Ctrl nor Alt is held;
  // with either one, Tab goes on to the base class.
  const bool Plain = GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
  if (M.WParam == VK_TAB && Plain) {
    // Forward when Shift is up, backward when it is down.
    SelectNext(GetActiveControl(), GetKeyState(VK_SHIFT) >= 0, true);
    M.Result = 1;
    return;
  }
  TWinControl::Dispatch(M);
}

} // namespace platform
