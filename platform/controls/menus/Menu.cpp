/*
 * Ties a tree of menu items to what shows it: a form's bar or a drop-down at a point. Each menu
 * holds a hidden root item that points back to it, and shortcut searches and form files work down
 * from that root. Changes in the tree come back up through MenuChanged, which the main menu passes
 * on to its form. A pop-up menu runs its handler first, then measures its items and starts
 * tracking.
 */
#include "platform/controls/menus/Menu.h"

#include "platform/controls/Control.h"
#include "platform/controls/Form.h"
#include "platform/controls/menus/MenuPaint.h"
#include "platform/controls/menus/MenuTracker.h"
#include "platform/window/MenuBar.h"

namespace platform {

const TClassInfo& TMenu::ClassInfo() { return ClassInfoOf<TMenu, TComponent>("TMenu"); }
const TClassInfo& TMainMenu::ClassInfo() { return ClassInfoOf<TMainMenu, TMenu>("TMainMenu"); }
const TClassInfo& TPopupMenu::ClassInfo() { return ClassInfoOf<TPopupMenu, TMenu>("TPopupMenu"); }

// The root has no owner, so the menu must delete it. The FMenu link is what GetParentMenu finds at
// the top of the tree.
TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(nullptr)) { FItems->FMenu = this; }

// Tracking stops while the items still exist. Removals during the delete reach TMenu's own empty
// MenuChanged, as the derived part is already gone.
TMenu::~TMenu() {
  CancelMenuTracking(this);
  // The root's sub-items go with it (they leave their owner's list).
  delete FItems;
}

namespace {

// Searches depth first, an item before its sub-items, so the first of two equal shortcuts wins. A
// hidden or disabled item shuts out its whole branch.
TMenuItem* FindIn(TMenuItem& Parent, TShortCut Code) {
  for (int I = 0; I < Parent.Count(); ++I) {
    TMenuItem* Item = Parent.Items(I);
    if (!Item->GetVisible() || !Item->GetEnabled()) continue;
    if (Item->GetShortCut() == Code && !Item->IsLine()) return Item;
    if (TMenuItem* Found = FindIn(*Item, Code)) return Found;
  }
  return nullptr;
}

} // namespace

// scNone is turned away first, or it would match an item that has no shortcut.
TMenuItem* TMenu::FindShortCut(TShortCut Code) const { return Code == scNone ? nullptr : FindIn(*FItems, Code); }

// True means an item was found, even if it has no OnClick to run.
bool TMenu::IsShortCut(TShortCut Code) {
  TMenuItem* Item = FindShortCut(Code);
  if (!Item) return false;
  Item->Click();
  return true;
}

void TMenu::GetChildren(const TGetChildProc& Proc, TComponent* Root) { FItems->GetChildren(Proc, Root); }

// ---- the bar ---------------------------------------------------------------

TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}

TMainMenu::~TMainMenu() {
  // Keeps the form from holding a pointer to a freed menu.
  if (FForm) FForm->SetMenu(nullptr);
}

void TMainMenu::MenuChanged() {
  if (FForm) FForm->MenuChanged();
}

// ---- pop-up menus ------------------------------------------------------------

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

TPopupMenu::~TPopupMenu() { SetPopupComponent(nullptr); }

// The free notification moves with the pointer, so that Notification can clear it when the
// component is freed first.
void TPopupMenu::SetPopupComponent(TComponent* Value) {
  if (FPopupComponent == Value) return;
  if (FPopupComponent) FPopupComponent->RemoveFreeNotification(this);
  FPopupComponent = Value;
  if (Value) Value->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TMenu::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FPopupComponent) FPopupComponent = nullptr;
}

namespace {

// Told when a component is freed: a handler may free the menu it was
// called for.
class TFreeWatch : public TComponent {
public:
  explicit TFreeWatch(TComponent* Watched) : TComponent(nullptr), FWatched(Watched) { Watched->FreeNotification(this); }
  ~TFreeWatch() override {
    if (FWatched) FWatched->RemoveFreeNotification(this);
  }
  bool Gone() const { return FWatched == nullptr; }

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FWatched) FWatched = nullptr;
  }

private:
  TComponent* FWatched;
};

} // namespace

void TPopupMenu::Popup(int X, int Y) {
  if (FOnPopup) {
    // The handler may fill the items, or free the menu.
    TFreeWatch Watch(this);
    FOnPopup(this);
    if (Watch.Gone()) return;
  }
  // Measured after OnPopup, which may have changed the items. With a width of 120 and X at 300,
  // paRight opens at 180 and paCenter at 240.
  const int Width = DropDownSize(*GetItems()).cx;
  if (FAlignment == paRight) X -= Width;
  if (FAlignment == paCenter) X -= Width / 2;
  TrackPopupMenu(this, {X, Y});
}

bool AutoPopupMenu(TControl* Control, TPoint Screen) {
  TPopupMenu* Menu = Control ? Control->GetPopupMenu() : nullptr;
  if (!Menu || !Menu->GetAutoPopup()) return false;
  // Set before Popup, so an OnPopup handler can already ask which control was clicked.
  Menu->SetPopupComponent(Control);
  Menu->Popup(Screen.X, Screen.Y);
  return true;
}

} // namespace platform
