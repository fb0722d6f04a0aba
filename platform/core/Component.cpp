/*
 * Keeps the ownership tree of components and the links that hang on it. Each owner holds its
 * components in a list in creation order and in a map by upper-cased name, and each component
 * points back at its owner. Inserting, removing and renaming go through a few private helpers that
 * change the list, the map, the back pointer and the owner's published field in a set order.
 * Removals are then broadcast down the tree, while free-notification links carry the news of a
 * destruction to partners anywhere.
 */
#include "platform/core/Component.h"

#include "platform/core/ClassInfo.h"

#include "platform/core/ClassesConst.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/SysConst.h"
#include "platform/core/SysUtils.h"

#include <algorithm>

namespace platform {

namespace {

// Plain ASCII ranges, so the result does not depend on the locale. The emptiness test in
// IsValidIdent has to come before front(); "_a1" passes and "1a" fails on its first character.
bool IsIdentStart(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; }
bool IsIdentChar(char C) { return IsIdentStart(C) || (C >= '0' && C <= '9'); }

void Erase(std::vector<TComponent*>& List, TComponent* Item) {
  List.erase(std::remove(List.begin(), List.end(), Item), List.end());
}

} // namespace

bool IsValidIdent(std::string_view Ident) {
  return !Ident.empty() && IsIdentStart(Ident.front()) && std::all_of(Ident.begin(), Ident.end(), IsIdentChar);
}

const TClassInfo& TComponent::ClassInfo() { return ClassInfoOf<TComponent, TPersistent>("TComponent"); }

TComponent::TComponent(TComponent* AOwner) {
  // The name is still empty here, so inserting checks no duplicate and touches no published field;
  // both happen later, in SetName.
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  Destroying();
  NotifyFreeSubscribers();
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int Index) const {
  if (Index < 0 || Index >= ComponentCount()) throw EListError(Format(SListIndexError.Load(), {Index}));
  return FComponents[static_cast<std::size_t>(Index)];
}

int TComponent::ComponentIndex() const {
  if (!FOwner) return -1;
  const auto& Siblings = FOwner->FComponents;
  return static_cast<int>(std::find(Siblings.begin(), Siblings.end(), this) - Siblings.begin());
}

TComponent* TComponent::FindComponent(std::string_view Name) const {
  if (Name.empty()) return nullptr;
  const auto Found = FNames.find(UpperCase(Name));
  return Found == FNames.end() ? nullptr : Found->second;
}

// The key is made from the current FName, so a rename must unlist under the old name before
// changing it. Unlisting erases the entry only if it points at this component, which leaves
// another component's entry under the same key alone.
void TComponent::IndexName(TComponent* AComponent, bool Listed) {
  if (AComponent->FName.empty()) return;
  const std::string Key = UpperCase(AComponent->FName);
  if (Listed)
    FNames[Key] = AComponent;
  else if (auto Found = FNames.find(Key); Found != FNames.end() && Found->second == AComponent)
    FNames.erase(Found);
}

void TComponent::InsertComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner == this) return;
  // Checked before the old owner lets go, so a name clash throws with the ownership unchanged.
  ValidateRename(AComponent, std::string(), AComponent->FName);
  if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
  Insert(AComponent);
  try {
    // Needs Insert first, since the field is looked up through FOwner. It throws when the field is
    // of another class, and the new listing is then undone.
    AComponent->SetReference(true);
  } catch (...) {
    Remove(AComponent);
    throw;
  }
  // Only switches the flag on: a component moved to an owner that is not being designed keeps the
  // state it had.
  if (FComponentState.Contains(csDesigning)) AComponent->SetDesigning(true);
  Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner != this) return;
  // Everyone in the tree hears of it while the component is still listed.
  Notification(AComponent, opRemove);
  // Must precede Remove, which clears the FOwner that this call uses to find the field.
  AComponent->SetReference(false);
  Remove(AComponent);
}

void TComponent::Insert(TComponent* AComponent) {
  FComponents.push_back(AComponent);
  AComponent->FOwner = this;
  IndexName(AComponent, true);
}

void TComponent::Remove(TComponent* AComponent) {
  // From the back: the last created goes first when the owner is destroyed.
  const auto Found = std::find(FComponents.rbegin(), FComponents.rend(), AComponent);
  // A reverse iterator's base() lies one element further on, hence the next(). With three
  // components and the last one found, next(Found).base() is index 2, the element to erase.
  if (Found != FComponents.rend()) FComponents.erase(std::next(Found).base());
  IndexName(AComponent, false);
  AComponent->FOwner = nullptr;
}

// The last one created goes first. Each component leaves the list before it
// is deleted, so its destructor does not notify the owner's tree, and a
// component that another one's destructor deletes is simply gone from the
// list when the loop looks again.
void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    TComponent* Instance = FComponents.back();
    Remove(Instance);
    delete Instance;
  }
}

void TComponent::Destroying() {
  if (FComponentState.Contains(csDestroying)) return;
  FComponentState.Include(csDestroying);
  for (TComponent* C : FComponents) C->Destroying();
}

// One partner at a time from the live list: a notified partner may drop
// other links, or be deleted, while the loop runs.
void TComponent::NotifyFreeSubscribers() {
  while (!FFreeNotifies.empty()) {
    TComponent* Partner = FFreeNotifies.back();
    FFreeNotifies.pop_back();
    // The partner forgets this component before it is told, so no link back remains even if its
    // override never calls the inherited Notification.
    Partner->DropNotifyLink(this);
    Partner->Notification(this, opRemove);
  }
}

void TComponent::SetName(const std::string& NewName) {
  if (NewName == FName) return;
  if (!NewName.empty() && !IsValidIdent(NewName)) throw EComponentError(Format(SInvalidName.Load(), {NewName}));
  // Letter case alone may change: ValidateRename takes "button1" and "Button1" as the same name
  // and skips the lookup.
  if (FOwner) FOwner->ValidateRename(this, FName, NewName);
  const std::string OldName = FName;
  // Field and map entry are both found by FName, so they are released while it still holds the old
  // name. If the new name's field is of another class, the catch block puts the old name, field
  // and map entry back before rethrowing.
  SetReference(false);
  if (FOwner) FOwner->IndexName(this, false);
  FName = NewName;
  try {
    SetReference(true);
  } catch (...) {
    FName = OldName;
    SetReference(true);
    if (FOwner) FOwner->IndexName(this, true);
    throw;
  }
  if (FOwner) FOwner->IndexName(this, true);
}

void TComponent::SetReference(bool Enable) {
  if (!FOwner || FName.empty()) return;
  const TFieldInfo* Field = FOwner->ClassType().FindField(FName);
  if (!Field) return;
  if (!Enable) {
    // A field that meanwhile points at another component is left as it is.
    if (Field->Get(*FOwner) == this) Field->Set(*FOwner, nullptr);
    return;
  }
  if (!InheritsFrom(Field->FieldClass()))
    throw EComponentError(Format(SReadWrongClass.Load(), {FName, ClassName(), Field->FieldClass().Name()}));
  Field->Set(*FOwner, this);
}

void TComponent::ValidateRename(TComponent* AComponent, const std::string& CurName, const std::string& NewName) const {
  if (!AComponent || NewName.empty() || SameText(CurName, NewName)) return;
  const TComponent* Existing = FindComponent(NewName);
  if (Existing && Existing != AComponent) throw EComponentError(Format(SDuplicateName.Load(), {NewName}));
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
  if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end()) {
    FFreeNotifies.push_back(AComponent);
    // Makes the link mutual. The recursion ends by itself: A lists B, B lists A, and the third
    // call finds B already listed in A.
    AComponent->FreeNotification(this);
  }
  FComponentState.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (!AComponent) return;
  DropNotifyLink(AComponent);
  AComponent->DropNotifyLink(this);
}

void TComponent::DropNotifyLink(TComponent* AComponent) {
  Erase(FFreeNotifies, AComponent);
  if (FFreeNotifies.empty()) FComponentState.Exclude(csFreeNotification);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opInsert) {
    // Only the owned components that asked: telling every one would make
    // reading a form quadratic in their number.
    const std::vector<TComponent*> Asked = FFreeNotifies;
    for (TComponent* C : Asked)
      if (C != AComponent && C->FOwner == this &&
          std::find(FFreeNotifies.begin(), FFreeNotifies.end(), C) != FFreeNotifies.end())
        C->Notification(AComponent, Operation);
    return;
  }
  // Links are cut on any removal, not just on destruction, so a component that merely changes
  // owner has to be subscribed again. During RemoveComponent it is still listed, and so hears of
  // its own removal too.
  if (AComponent) RemoveFreeNotification(AComponent);
  // By index, read afresh: a notified component may delete another one.
  for (std::size_t I = 0; I < FComponents.size(); ++I) FComponents[I]->Notification(AComponent, Operation);
}

bool TComponent::HasDesignPosition() const { return !ClassType().FindStreamedProp("Left"); }

void TComponent::Loaded() { FComponentState.Exclude(csLoading); }

void TComponent::SetDesigning(bool Value, bool SetChildren) {
  if (Value)
    FComponentState.Include(csDesigning);
  else
    FComponentState.Exclude(csDesigning);
  if (SetChildren)
    for (TComponent* C : FComponents) C->SetDesigning(Value, true);
}

void TComponent::SetAncestor(bool Value) {
  if (Value)
    FComponentState.Include(csAncestor);
  else
    FComponentState.Exclude(csAncestor);
  for (TComponent* C : FComponents) C->SetAncestor(Value);
}

void TComponent::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  if (Root != this) return;
  // The size is read on each pass, so a component that Proc appends to the list is visited as
  // well.
  for (std::size_t I = 0; I < FComponents.size(); ++I)
    if (!FComponents[I]->HasParent()) Proc(FComponents[I]);
}

} // namespace platform
