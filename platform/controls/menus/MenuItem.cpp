/*
 * Keeps the tree of menu items and the state each one shows. A parent holds its sub-items in order
 * and each of them points back to it; Insert and Remove change both sides together. Setters that
 * alter what is shown call Changed, which climbs to the root to find the menu and tells an open
 * drop-down first, then the menu. An item outside any menu can be changed freely, with nobody
 * told.
 */
#include "platform/controls/menus/MenuItem.h"

#include "platform/controls/menus/Menu.h"
#include "platform/controls/menus/MenuTracker.h"
#include "platform/core/ClassesConst.h"
#include "platform/core/Format.h"

#include <algorithm>

namespace platform {

const TClassInfo& TMenuItem::ClassInfo() { return ClassInfoOf<TMenuItem, TComponent>("TMenuItem"); }

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

// Each sub-item takes itself out of FItems in its own destructor, through the Remove call at the
// end, and that is what makes the loop finish.
TMenuItem::~TMenuItem() {
  // An open menu showing this item (or below it) closes first.
  CancelMenuTracking(this);
  while (!FItems.empty()) delete FItems.back();
  if (FParent) FParent->Remove(this);
}

TMenuItem* TMenuItem::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EMenuError(Format("Menu index out of range (%d)", {Index}));
  return FItems[static_cast<std::size_t>(Index)];
}

void TMenuItem::Insert(int Index, TMenuItem* Item) {
  if (!Item) return;
  // An item has one parent at a time; it must be removed from the old one first.
  if (Item->FParent) throw EMenuError("Menu inserted twice");
  // Climbs from here to the root, refusing the item itself and any ancestor. A ring would make the
  // climb in GetParentMenu endless.
  for (const TMenuItem* A = this; A; A = A->FParent)
    if (A == Item) throw EMenuError("A menu item cannot hold itself");
  // Out-of-range positions are moved to the nearest end: with three items, 99 appends and -1 puts
  // the item first.
  Index = std::clamp(Index, 0, Count());
  FItems.insert(FItems.begin() + Index, Item);
  Item->FParent = this;
  Changed();
}

// Only unlinks: the item lives on without a parent. An item that is not in the list is ignored.
void TMenuItem::Remove(TMenuItem* Item) {
  auto It = std::find(FItems.begin(), FItems.end(), Item);
  if (It == FItems.end()) return;
  CancelMenuTracking(Item);
  FItems.erase(It);
  Item->FParent = nullptr;
  Changed();
}

// Despite the name the item is not freed, unlike in Clear. A bad index throws from Items.
void TMenuItem::Delete(int Index) { Remove(Items(Index)); }

void TMenuItem::Clear() {
  while (!FItems.empty()) delete FItems.back();
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
  auto It = std::find(FItems.begin(), FItems.end(), Item);
  return It == FItems.end() ? -1 : static_cast<int>(It - FItems.begin());
}

// Only a menu's root has FMenu set, so a tree that belongs to no menu gives nullptr.
TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* Root = this;
  while (Root->FParent) Root = Root->FParent;
  return Root->FMenu;
}

// "Save && E&xit" gives 'X': the doubled & is a literal one and is skipped as a pair. The result
// is 0 when no letter is marked, and a lone & at the end marks nothing.
char TMenuItem::Accelerator() const {
  for (std::size_t I = 0; I + 1 < FCaption.size(); ++I) {
    if (FCaption[I] != '&') continue;
    const char C = FCaption[I + 1];
    if (C == '&') {
      ++I;
      continue;
    }
    return (C >= 'a' && C <= 'z') ? static_cast<char>(C - 'a' + 'A') : C;
  }
  return 0;
}

bool TMenuItem::HasVisibleItems() const {
  return std::any_of(FItems.begin(), FItems.end(), [](const TMenuItem* I) { return I->FVisible; });
}

// "Save && E&xit" becomes "Save & Exit"; an & at the very end stays.
std::string StripAccelerator(const std::string& Caption) {
  std::string Result;
  for (std::size_t I = 0; I < Caption.size(); ++I) {
    if (Caption[I] == '&' && I + 1 < Caption.size()) ++I;
    Result += Caption[I];
  }
  return Result;
}

// ---- properties -------------------------------------------------------------

void TMenuItem::SetCaption(const std::string& Value) {
  if (FCaption == Value) return;
  FCaption = Value;
  Changed();
}

void TMenuItem::SetShortCut(TShortCut Value) {
  if (FShortCut == Value) return;
  FShortCut = Value;
  Changed();
}

void TMenuItem::SetEnabled(bool Value) {
  if (FEnabled == Value) return;
  FEnabled = Value;
  Changed();
}

void TMenuItem::SetChecked(bool Value) {
  if (FChecked == Value) return;
  FChecked = Value;
  // Turning a radio item on turns off the rest of its group, but turning it off picks no other, so
  // a group may have none checked.
  if (Value && FRadioItem) UncheckSiblings();
  Changed();
}

void TMenuItem::SetRadioItem(bool Value) {
  if (FRadioItem == Value) return;
  FRadioItem = Value;
  if (Value && FChecked) UncheckSiblings();
  Changed();
}

void TMenuItem::SetGroupIndex(std::uint8_t Value) {
  if (FGroupIndex == Value) return;
  FGroupIndex = Value;
  if (FRadioItem && FChecked) UncheckSiblings();
}

void TMenuItem::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  Changed();
}

void TMenuItem::SetDefault(bool Value) {
  if (FDefault == Value) return;
  // One default item per drop-down.
  if (Value && FParent)
    for (TMenuItem* S : FParent->FItems)
      if (S != this) S->FDefault = false;
  FDefault = Value;
  Changed();
}

// A group is the radio items under the same parent with the same GroupIndex. The fields are
// written directly, without a Changed call for each sibling.
void TMenuItem::UncheckSiblings() {
  // While a form file is read the stored values are taken as they are.
  if (!FParent || ComponentState().Contains(csLoading)) return;
  for (TMenuItem* S : FParent->FItems)
    if (S != this && S->FRadioItem && S->FGroupIndex == FGroupIndex) S->FChecked = false;
}

void TMenuItem::Changed() {
  TMenu* Menu = GetParentMenu();
  if (!Menu) return;
  MenuTrackingChanged(Menu);
  Menu->MenuChanged();
}

void TMenuItem::Click() {
  if (!FEnabled || !FOnClick) return;
  // A copy, so a handler that frees the item does not free itself.
  const TNotifyEvent Handler = FOnClick;
  Handler(this);
}

// ---- form files ---------------------------------------------------------------

TComponent* TMenuItem::GetParentComponent() const {
  // The hidden root is never reported: a top-level item names the menu as its parent, which
  // SetParentComponent turns back into the root.
  if (FParent && FParent->FMenu) return FParent->FMenu;
  return FParent;
}

void TMenuItem::SetParentComponent(TComponent* Value) {
  // Leaves the old parent first. A Value that is neither a menu nor an item, null included, leaves
  // the item without a parent.
  if (FParent) FParent->Remove(this);
  if (auto* Menu = dynamic_cast<TMenu*>(Value))
    Menu->GetItems()->Add(this);
  else if (auto* Item = dynamic_cast<TMenuItem*>(Value))
    Item->Add(this);
}

void TMenuItem::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  // Items owned by another component than Root are passed over.
  for (TMenuItem* Item : FItems)
    if (Item->GetOwner() == Root) Proc(Item);
}

} // namespace platform
