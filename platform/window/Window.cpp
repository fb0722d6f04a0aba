/*
 * Creates, destroys and looks up the windows of one tree, whose records the shared window table
 * holds under a desktop record. Creation links a hidden record into the tree first and then lets
 * the window's procedure accept or refuse it; destruction announces WM_DESTROY downwards and then
 * frees from the leaves up. Since any message sent can run a handler that destroys windows, the
 * code looks a handle up again or tests Alive after sending. The queries answer null, false or 0
 * for a dead handle.
 */
#include "platform/window/Window.h"

#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/WindowPos.h"
#include "platform/window/detail/Geometry.h"
#include "platform/window/detail/Internals.h"
#include "platform/window/detail/SystemInstance.h"

namespace platform {
namespace {

using detail::Sys;
using detail::TWindowPtr;
using detail::TWindowRecord;

constexpr int DefaultTopLevelPos = 32;

// X alone decides for both coordinates, and Width for both sizes: with X at CW_USEDEFAULT the
// given Y is ignored. On a 1024 by 768 screen a default size is 512 by 384.
void ApplyDefaults(int& X, int& Y, int& Width, int& Height) {
  if (X == CW_USEDEFAULT) X = Y = DefaultTopLevelPos;
  if (Width == CW_USEDEFAULT) {
    Width = GetSystemMetrics(SM_CXSCREEN) / 2;
    Height = GetSystemMetrics(SM_CYSCREEN) / 2;
  }
}

// Where a new window goes: its parent (null on failure) and its owner.
TWindowRecord* PlaceOf(DWORD Style, HWND Parent, HWND& Owner) {
  Owner = nullptr;
  if (Style & WS_CHILD) return detail::Wnd(Parent);
  if (Parent) {
    TWindowRecord* P = detail::Wnd(Parent);
    if (!P) return nullptr;
    // The owner is the top-level window around Parent, so naming a button as parent makes its
    // whole form the owner.
    TWindowRecord* Root = detail::TWindowTable::Root(*P);
    Owner = Root ? Root->Handle() : nullptr;
  }
  return &Sys().Windows.Desktop();
}

// The chain of ancestors is gathered as handles before the first send, because a handler may
// destroy or move windows on the way up. It ends at the first window that is no child or has
// WS_EX_NOPARENTNOTIFY. The control id is cut to 16 bits here.
void NotifyParents(TWindowRecord& W, WORD Event) {
  std::vector<HWND> Chain;
  for (TWindowRecord* C = &W;
       (C->Style & WS_CHILD) && !(C->ExStyle & WS_EX_NOPARENTNOTIFY) && C->Parent && !C->Parent->IsDesktop();
       C = C->Parent)
    Chain.push_back(C->Parent->Handle());
  const WPARAM WParam = MAKEWPARAM(Event, static_cast<WORD>(W.CtrlId));
  const LPARAM LParam = HandleToLParam(W.Handle());
  for (HWND Ancestor : Chain) SendMessage(Ancestor, WM_PARENTNOTIFY, WParam, LParam);
}

void SendInitialSizeAndMove(HWND H) {
  TWindowRecord* W = detail::Wnd(H);
  if (!W) return;
  TSize Client = detail::ClientSize(*W);
  SendMessage(H, WM_SIZE, SIZE_RESTORED, MAKELPARAM(WORD(Client.cx), WORD(Client.cy)));
  // The WM_SIZE handler may have destroyed the window, so the record is looked up afresh.
  if (!(W = detail::Wnd(H))) return;
  SendMessage(H, WM_MOVE, 0, PointToLParam(detail::ClientOriginInParent(*W)));
}

// Phase 1 of destruction: WM_DESTROY to the window, then into its children.
void SendDestroyMessages(const TWindowPtr& W) {
  W->Destroying = true;
  SendMessage(W->Handle(), WM_DESTROY, 0, 0);
  // Handlers may change the list of children during the walk, so a copy is walked, and those
  // already dead or being destroyed are skipped.
  std::vector<TWindowPtr> Children = W->Children;
  for (const TWindowPtr& C : Children)
    if (C->Alive && !C->Destroying) SendDestroyMessages(C);
}

// Phase 2: the children are freed before the window, each after its
// WM_NCDESTROY.
void FreeWindow(const TWindowPtr& W) {
  std::vector<TWindowPtr> Children = W->Children;
  for (const TWindowPtr& C : Children)
    if (C->Alive) FreeWindow(C);
  SendMessage(W->Handle(), WM_NCDESTROY, 0, 0);
  detail::ForgetWindow(*W);
  // Whatever a WM_NCDESTROY handler created inside goes too.
  while (!W->Children.empty()) {
    TWindowPtr C = W->Children.front();
    C->Destroying = true;
    FreeWindow(C);
  }
  // The nested call's unlinking is also what empties the list in the loop above and ends it.
  Sys().Windows.Unlink(*W);
  Sys().Windows.Remove(*W);
  W->Alive = false;
  W->Props.clear();
  W->Object = nullptr;
}

void HideForDestruction(TWindowRecord& W) {
  if (!W.Visible()) return;
  // Must be read before WS_VISIBLE is cleared, or the parent's area under the window would not be
  // repainted.
  const bool Showing = detail::IsShowing(W);
  W.Style &= ~WS_VISIBLE;
  if (Showing && !W.IsTopLevel() && W.Parent) detail::ExposeArea(*W.Parent, W.Rect);
}

// Destroying one owned window also destroys those it owns, hence the Alive test at each step.
void DestroyOwnedWindows(HWND Owner) {
  for (const TWindowPtr& T : Sys().Windows.TopLevels())
    if (T->Alive && T->Owner == Owner) DestroyWindow(T->Handle());
}

} // namespace

HWND CreateWindowEx(DWORD ExStyle, const std::string& ClassName, const std::string& WindowName, DWORD Style, int X,
                    int Y, int Width, int Height, HWND Parent, UINT_PTR Id, void* Param) {
  auto Class = Sys().Classes.Find(ClassName);
  if (!Class) return nullptr;
  HWND Owner = nullptr;
  TWindowRecord* ParentRec = PlaceOf(Style, Parent, Owner);
  if (!ParentRec) return nullptr;
  // Taken before ApplyDefaults overwrites X.
  const bool PlacedBySystem = X == CW_USEDEFAULT && !(Style & WS_CHILD);
  ApplyDefaults(X, Y, Width, Height);

  TWindowPtr W = Sys().Windows.Create();
  W->Class = Class;
  // The window stays hidden until its creation messages have been accepted; WS_VISIBLE is acted on
  // at the end.
  W->Style = Style & ~WS_VISIBLE;
  W->ExStyle = ExStyle;
  W->CtrlId = (Style & WS_CHILD) ? Id : 0;
  W->WndProc = Class->Info.lpfnWndProc;
  W->Extra.assign(static_cast<std::size_t>(Class->Info.cbWndExtra), 0);
  W->Rect = Bounds(X, Y, Width, Height);
  W->LastClient = detail::ClientRectInWindow(*W);
  W->Owner = Owner;
  W->PlacedBySystem = PlacedBySystem;
  // A new top-level window goes above the others, a child below its siblings, so children are
  // listed in order of creation.
  if (ParentRec->IsDesktop())
    Sys().Windows.InsertTop(*ParentRec, W);
  else
    Sys().Windows.InsertBottom(*ParentRec, W);

  const HWND H = W->Handle();
  // Handlers see the style as asked for, WS_VISIBLE included. The record and its string pointers
  // hold only during the two sends, so a handler must copy what it keeps.
  CREATESTRUCT Create{Param, Id, Parent, Height, Width, Y, X, Style, WindowName.c_str(), ClassName.c_str(), ExStyle};
  try {
    // A refusal here frees the window without WM_DESTROY, whereas -1 from WM_CREATE goes through
    // DestroyWindow and sends it.
    if (!SendMessage(H, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&Create))) {
      if (W->Alive) FreeWindow(W);
      return nullptr;
    }
    if (!W->Alive) return nullptr;
    if (SendMessage(H, WM_CREATE, 0, reinterpret_cast<LPARAM>(&Create)) == -1) {
      DestroyWindow(H);
      return nullptr;
    }
  } catch (...) {
    // A creation handler that fails leaves no window.
    if (W->Alive) DestroyWindow(H);
    throw;
  }
  if (!W->Alive) return nullptr;
  NotifyParents(*W, static_cast<WORD>(WM_CREATE));
  SendInitialSizeAndMove(H);
  if ((Style & WS_VISIBLE) && W->Alive) {
    // A child just appears; a top-level window is shown and activated.
    if (Style & WS_CHILD) {
      W->Style |= WS_VISIBLE;
      detail::InvalidateWhole(*W);
    } else {
      ShowWindow(H, SW_SHOW);
    }
  }
  return W->Alive ? H : nullptr;
}

bool DestroyWindow(HWND Wnd) {
  TWindowPtr W = detail::WndPtr(Wnd);
  if (!W || W->IsDesktop()) return false;
  // A handler that destroys its own window again during destruction gets true and starts nothing
  // new.
  if (W->Destroying) return true;
  W->Destroying = true;
  DestroyOwnedWindows(Wnd);
  detail::ReleaseInputOf(*W);
  HideForDestruction(*W);
  try {
    NotifyParents(*W, static_cast<WORD>(WM_DESTROY));
    SendDestroyMessages(W);
  } catch (...) {
    // A handler's exception must not leave a half-destroyed window behind.
    if (W->Alive) FreeWindow(W);
    throw;
  }
  // A handler may have destroyed the parent meanwhile, which frees this window too.
  if (W->Alive) FreeWindow(W);
  return true;
}

bool IsWindow(HWND Wnd) { return detail::Wnd(Wnd) != nullptr; }

HWND GetDesktopWindow() { return Sys().Windows.Desktop().Handle(); }

// A child gives its parent, a popup its owner; a window with neither style gives null even when it
// has an owner, which GW_OWNER still reports.
HWND GetParent(HWND Wnd) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W || W->IsDesktop()) return nullptr;
  if (W->Style & WS_CHILD) return W->Parent->IsDesktop() ? nullptr : W->Parent->Handle();
  if (W->Style & WS_POPUP) return detail::Wnd(W->Owner) ? W->Owner : nullptr;
  return nullptr;
}

// Null means failure or that the window was top-level before. The style bits are left as they are.
HWND SetParent(HWND Wnd, HWND NewParent) {
  TWindowPtr W = detail::WndPtr(Wnd);
  if (!W || W->IsDesktop()) return nullptr;
  TWindowRecord* P = NewParent ? detail::Wnd(NewParent) : &Sys().Windows.Desktop();
  if (!P || detail::TWindowTable::IsWithin(P, W.get())) return nullptr;
  TWindowRecord* Old = W->Parent;
  HWND OldHandle = Old->IsDesktop() ? nullptr : Old->Handle();
  // Done before the move, while Rect still refers to the old parent.
  if (detail::IsShowing(*W) && !W->IsTopLevel()) detail::ExposeArea(*Old, W->Rect);
  Sys().Windows.InsertTop(*P, W);
  detail::InvalidateWhole(*W);
  return OldHandle;
}

HWND GetWindow(HWND Wnd, UINT Cmd) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W) return nullptr;
  if (Cmd == GW_CHILD) return W->Children.empty() ? nullptr : W->Children.front()->Handle();
  if (Cmd == GW_OWNER) return detail::Wnd(W->Owner) ? W->Owner : nullptr;
  if (!W->Parent) return nullptr;
  const auto& Siblings = W->Parent->Children;
  std::size_t I = 0;
  while (I < Siblings.size() && Siblings[I].get() != W) ++I;
  switch (Cmd) {
  case GW_HWNDFIRST: return Siblings.front()->Handle();
  case GW_HWNDLAST: return Siblings.back()->Handle();
  case GW_HWNDNEXT: return I + 1 < Siblings.size() ? Siblings[I + 1]->Handle() : nullptr;
  case GW_HWNDPREV: return I > 0 ? Siblings[I - 1]->Handle() : nullptr;
  default: return nullptr;
  }
}

HWND GetTopWindow(HWND Wnd) { return GetWindow(Wnd ? Wnd : GetDesktopWindow(), GW_CHILD); }

HWND GetAncestor(HWND Wnd, UINT Flags) {
  TWindowRecord* W = detail::Wnd(Wnd);
  if (!W || W->IsDesktop()) return nullptr;
  // Unlike GetParent, this gives the desktop for a top-level window.
  if (Flags == GA_PARENT) return W->Parent->Handle();
  TWindowRecord* Root = detail::TWindowTable::Root(*W);
  if (Flags == GA_ROOT) return Root->Handle();
  if (Flags != GA_ROOTOWNER) return nullptr;
  HWND Result = Root->Handle();
  while (TWindowRecord* O = detail::Wnd(detail::Wnd(Result)->Owner)) Result = O->Handle();
  return Result;
}

bool IsChild(HWND Parent, HWND Wnd) {
  TWindowRecord* P = detail::Wnd(Parent);
  TWindowRecord* W = detail::Wnd(Wnd);
  return P && W && P != W && detail::TWindowTable::IsWithin(W, P);
}

// Handles are collected first, each window before its children, so Proc may create or destroy
// windows: new ones are not visited, dead ones are skipped.
void EnumChildWindows(HWND Parent, const std::function<bool(HWND)>& Proc) {
  TWindowRecord* P = detail::Wnd(Parent ? Parent : GetDesktopWindow());
  if (!P) return;
  std::vector<HWND> All;
  std::function<void(const TWindowRecord&)> Collect = [&](const TWindowRecord& R) {
    for (const TWindowPtr& C : R.Children) {
      All.push_back(C->Handle());
      Collect(*C);
    }
  };
  Collect(*P);
  for (HWND H : All)
    if (IsWindow(H) && !Proc(H)) return;
}

void EnumWindows(const std::function<bool(HWND)>& Proc) {
  for (const TWindowPtr& T : Sys().Windows.TopLevels())
    if (T->Alive && !Proc(T->Handle())) return;
}

HWND GetDlgItem(HWND Parent, int Id) {
  TWindowRecord* P = detail::Wnd(Parent);
  if (!P) return nullptr;
  // Only direct children are searched, and the first in stacking order wins when ids repeat.
  for (const TWindowPtr& C : P->Children)
    if (C->CtrlId == static_cast<UINT_PTR>(Id)) return C->Handle();
  return nullptr;
}

int GetDlgCtrlID(HWND Wnd) {
  TWindowRecord* W = detail::Wnd(Wnd);
  return W ? static_cast<int>(W->CtrlId) : 0;
}

} // namespace platform
