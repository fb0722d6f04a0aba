#pragma once
// TComponent: the owned, named, streamable object that forms are made of.
//
// Ownership. A component is created on the heap with its owner
// (`new TButton(Form)`) and the owner deletes it; one without an owner is
// deleted by whoever created it. Destroying a component
//   1. marks it and everything it owns csDestroying,
//   2. tells every free-notification subscriber (Notification opRemove),
//   3. deletes what it owns, the last created first,
//   4. leaves its owner, which tells its other components (opRemove).
// This runs in ~TComponent, after the derived destructors: a subscriber
// told of a removal may compare the pointer and use TComponent's members,
// but not the derived class's. A component deleted while its owner is
// deleting its components (by a sibling's destructor, say) leaves the
// owner's list like any other; the owner takes each next component afresh.
//
// Notifications. A removal is broadcast by the owner to all its components
// (and on down their trees, through the default Notification). An insert
// is told to the owner and to those on its free-notification list only
// (they asked with Owner->FreeNotification(this)), so inserting costs the
// same however many components the owner has; finding one by name does
// too. FreeNotification reaches components outside the owner's tree. The
// link is two-way: whichever of the two goes first tells the other.

#include "platform/core/Persistent.h"
#include "platform/core/Published.h"
#include "platform/core/Set.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

enum TOperation : std::uint8_t { opInsert, opRemove };

enum TComponentStateItem : std::uint8_t {
  csLoading,
  csReading,
  csWriting,
  csDestroying,
  csDesigning,
  csAncestor,
  csUpdating,
  csFixups,
  csFreeNotification,
  csInline,
  csDesignInstance,
};
using TComponentState = TSet<TComponentStateItem, 11>;

enum TComponentStyleItem : std::uint8_t { csInheritable, csCheckPropAvail, csSubComponent, csTransient };
using TComponentStyle = TSet<TComponentStyleItem, 4>;

class TComponent;
using TGetChildProc = std::function<void(TComponent* Child)>;

// Letters, digits and underscores, not starting with a digit, not empty.
bool IsValidIdent(std::string_view Ident);

class TComponent : public TPersistent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }
  TPersistent* GetOwner() const override { return FOwner; }
  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  // The owned components in creation order; EListError for a bad index.
  TComponent* Components(int Index) const;
  // The component's place in its owner's list, or -1 without owner.
  int ComponentIndex() const;
  // The owned component named Name (letter case ignored), or nullptr.
  TComponent* FindComponent(std::string_view Name) const;

  // Takes AComponent over from its current owner. EComponentError when this
  // component already owns another of the same name.
  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);
  void DestroyComponents();
  // Marks this component and all it owns csDestroying; a destructor that
  // wants its components to know early calls it first.
  void Destroying();

  const std::string& GetName() const { return FName; }
  // EComponentError for a name that is not an identifier (the empty name is
  // allowed) or that a sibling already has, or for a name of a published
  // field of the owner's class (FieldInfo.h) whose class this is not; a
  // fitting field is pointed at this component.
  virtual void SetName(const std::string& NewName);
  std::int32_t GetTag() const { return FTag; }
  void SetTag(std::int32_t Value) { FTag = Value; }
  std::string GetNamePath() const override { return FName; }

  TComponentState ComponentState() const { return FComponentState; }
  TComponentStyle ComponentStyle() const { return FComponentStyle; }

  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  // Sets or clears csDesigning, for the owned components too by default.
  void SetDesigning(bool Value, bool SetChildren = true);
  // Sets or clears csAncestor here and on the owned components: such
  // components come with their owner's class, so form files name them
  // "inherited" and the reader finds them instead of creating them.
  void SetAncestor(bool Value);

  // Where a designer shows a component that is not a control (its box on
  // the designed form). Form files keep it as Left and Top when it is not
  // (0, 0) and the class publishes no Left of its own.
  int DesignLeft() const { return FDesignLeft; }
  int DesignTop() const { return FDesignTop; }
  void SetDesignPosition(int Left, int Top) {
    FDesignLeft = Left;
    FDesignTop = Top;
  }
  // Whether the form files keep the design position (no published Left).
  bool HasDesignPosition() const;

  // Form-file hooks. GetChildren hands the components that are written
  // nested inside this one: the root's are the owned ones without a parent
  // component. A child read inside this one is owned by GetChildOwner
  // (nullptr: the root) and gets this one as parent component.
  virtual void GetChildren(const TGetChildProc& Proc, TComponent* Root);
  virtual TComponent* GetChildOwner() { return nullptr; }
  virtual bool HasParent() const { return false; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent*) {}

protected:
  // Told of components inserted into or removed from the owner's tree and of
  // the destruction of free-notification partners. The default forgets a
  // removed partner and passes a removal on to the owned components, an
  // insert to the owned components on its free-notification list.
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  // Called by the form reader once the whole tree is read; clears csLoading.
  virtual void Loaded();
  virtual void ValidateRename(TComponent* AComponent, const std::string& CurName, const std::string& NewName) const;
  void SetComponentStyle(TComponentStyle Value) { FComponentStyle = Value; }
  void Updating() { FComponentState.Include(csUpdating); }
  void Updated() { FComponentState.Exclude(csUpdating); }

private:
  friend class TReader;
  friend class TWriter;

  void Insert(TComponent* AComponent);
  void Remove(TComponent* AComponent);
  void IndexName(TComponent* AComponent, bool Listed);
  void DropNotifyLink(TComponent* AComponent);
  void NotifyFreeSubscribers();
  // Points the owner's published field of this name at this component, or
  // clears it when it points here.
  void SetReference(bool Enable);

  TComponent* FOwner = nullptr;
  std::string FName;
  std::int32_t FTag = 0;
  int FDesignLeft = 0;
  int FDesignTop = 0;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FFreeNotifies;
  // The owned components by name, letters folded to upper case.
  std::unordered_map<std::string, TComponent*> FNames;
  TComponentState FComponentState;
  TComponentStyle FComponentStyle{csInheritable};
};

template <>
struct EnumInfo<TOperation> {
  static constexpr const char* Name = "TOperation";
  static constexpr const char* Values[] = {"opInsert", "opRemove"};
};

template <>
struct EnumInfo<TComponentStateItem> {
  static constexpr const char* Name = "TComponentStateItem";
  static constexpr const char* Values[] = {"csLoading",          "csReading",  "csWriting",       "csDestroying",
                                           "csDesigning",        "csAncestor", "csUpdating",      "csFixups",
                                           "csFreeNotification", "csInline",   "csDesignInstance"};
  static constexpr const char* SetName = "TComponentState";
};

template <>
struct EnumInfo<TComponentStyleItem> {
  static constexpr const char* Name = "TComponentStyleItem";
  static constexpr const char* Values[] = {"csInheritable", "csCheckPropAvail", "csSubComponent", "csTransient"};
  static constexpr const char* SetName = "TComponentStyle";
};

// Name streams in the object header, not as a property.
template <>
struct Published<TComponent> {
  using T = TComponent;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetName, &T::SetName>("Name").NotStored(), Prop<&T::GetTag, &T::SetTag>("Tag", 0)};
};

} // namespace platform
