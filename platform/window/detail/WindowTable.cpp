#include "platform/window/detail/WindowTable.h"

#include "platform/window/Styles.h"

#include <algorithm>

namespace platform::detail {
namespace {

bool IsTopmost(const TWindowRecord& W) { return (W.ExStyle & WS_EX_TOPMOST) != 0; }

void VisitBottomUp(TWindowRecord& Parent, const std::function<void(TWindowRecord&)>& Visit) {
  // A copy: a visit may add or remove windows.
  std::vector<TWindowPtr> Children = Parent.Children;
  for (auto It = Children.rbegin(); It != Children.rend(); ++It) {
    // The copy keeps records readable, but an earlier visit may have killed this one. The second
    // test below asks again after its own visit.
    if (!(*It)->Alive) continue;
    Visit(**It);
    if ((*It)->Alive) VisitBottomUp(**It, Visit);
  }
}

} // namespace

TWindowTable::TWindowTable() {
  FDesktop = std::make_shared<TWindowRecord>();
  // The desktop must take the first number, since IsDesktop and IsTopLevel compare with DesktopId.
  // Later windows get 0x12, 0x14 and so on.
  FDesktop->Id = FNextId;
  FNextId += 2;
  FDesktop->Style = WS_VISIBLE | WS_CLIPCHILDREN;
  FTable.emplace(FDesktop->Id, FDesktop);
}

TWindowPtr TWindowTable::Find(HWND Wnd) const {
  auto It = FTable.find(reinterpret_cast<std::uintptr_t>(Wnd));
  // A dead record can still be in the table until Remove is called.
  if (It == FTable.end() || !It->second->Alive) return nullptr;
  return It->second;
}

TWindowRecord* TWindowTable::Miss(std::uintptr_t Id) const {
  auto It = FTable.find(Id);
  if (It == FTable.end()) return nullptr;
  FSlots[(Id >> 1) % FSlots.size()] = TSlot{Id, It->second.get()};
  return It->second.get();
}

TWindowPtr TWindowTable::Create() {
  auto W = std::make_shared<TWindowRecord>();
  W->Id = FNextId;
  FNextId += 2;
  // The handle resolves from here on, though the window has no parent until it is inserted.
  FTable.emplace(W->Id, W);
  return W;
}

void TWindowTable::Remove(TWindowRecord& Window) {
  TSlot& S = FSlots[(Window.Id >> 1) % FSlots.size()];
  if (S.Id == Window.Id) S = TSlot{};
  auto It = FTable.find(Window.Id);
  if (It == FTable.end()) return;
  if (Window.Dispatching > 0) Window.KeepAlive = std::move(It->second);
  FTable.erase(It);
}

void TWindowTable::InsertTop(TWindowRecord& Parent, const TWindowPtr& Child) {
  // Comes before the position is looked up, because erasing from the same list would spoil the
  // iterator. Child must not be a reference to the list's own element, which goes away here.
  Unlink(*Child);
  auto Pos = Parent.Children.begin();
  // Below the topmost band unless the child belongs to it.
  if (Parent.IsDesktop() && !IsTopmost(*Child))
    Pos = std::find_if(Parent.Children.begin(), Parent.Children.end(),
                       [](const TWindowPtr& W) { return !IsTopmost(*W); });
  // With topmost A and B above plain C, a plain D lands between B and C.
  Parent.Children.insert(Pos, Child);
  Child->Parent = &Parent;
}

void TWindowTable::InsertBottom(TWindowRecord& Parent, const TWindowPtr& Child) {
  Unlink(*Child);
  auto Pos = Parent.Children.end();
  // For a topmost window the bottom is the end of its band, just before the first plain window.
  if (Parent.IsDesktop() && IsTopmost(*Child))
    Pos = std::find_if(Parent.Children.begin(), Parent.Children.end(),
                       [](const TWindowPtr& W) { return !IsTopmost(*W); });
  Parent.Children.insert(Pos, Child);
  Child->Parent = &Parent;
}

void TWindowTable::InsertAfter(TWindowRecord& Parent, const TWindowPtr& Child, const TWindowRecord& Above) {
  // Unlinking the window would remove the very place it is to follow.
  if (&Above == Child.get()) return;
  Unlink(*Child);
  auto It = std::find_if(Parent.Children.begin(), Parent.Children.end(),
                         [&](const TWindowPtr& W) { return W.get() == &Above; });
  // Above is not a child of Parent, so there is no place to follow.
  if (It == Parent.Children.end()) {
    InsertTop(Parent, Child);
    return;
  }
  Parent.Children.insert(It + 1, Child);
  Child->Parent = &Parent;
  // The bands win over the place asked for.
  if (Parent.IsDesktop() && IsTopmost(*Child) != IsTopmost(Above)) Restack(Child);
}

void TWindowTable::Unlink(TWindowRecord& Child) {
  if (!Child.Parent) return;
  // This drops the list's reference, and Child is written to afterwards, so another holder such as
  // the handle table must keep it alive.
  std::erase_if(Child.Parent->Children, [&](const TWindowPtr& W) { return W.get() == &Child; });
  Child.Parent = nullptr;
}

void TWindowTable::Restack(const TWindowPtr& TopLevel) {
  if (!TopLevel->Parent) return;
  TWindowRecord& Parent = *TopLevel->Parent;
  InsertTop(Parent, TopLevel);
}

TWindowRecord* TWindowTable::Root(TWindowRecord& Window) {
  TWindowRecord* W = &Window;
  if (W->IsDesktop()) return nullptr;
  while (W->Parent && !W->IsTopLevel()) W = W->Parent;
  // A window whose parents do not lead up to the desktop, such as one not yet inserted, gives
  // nullptr.
  return W->Parent ? W : nullptr;
}

bool TWindowTable::IsWithin(const TWindowRecord* Window, const TWindowRecord* Ancestor) {
  for (const TWindowRecord* W = Window; W; W = W->Parent)
    if (W == Ancestor) return true;
  return false;
}

void TWindowTable::ForEachBottomUp(const std::function<void(TWindowRecord&)>& Visit) {
  VisitBottomUp(*FDesktop, Visit);
}

} // namespace platform::detail
