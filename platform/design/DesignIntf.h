#pragma once
// The designer interface of the property-editor framework: the object
// through which property editors reach the selection, look components up
// by name, list the components and event handlers a property may take and
// report changes. A form designer (the IDE's, or a light one inside a
// running program) implements what it supports; every operation it leaves
// alone raises EAbstractError, so an editor calling it fails loudly.
//
// TComponentList is the list of selected objects the framework works on.

#include "platform/core/Exceptions.h"
#include "platform/core/MethodInfo.h"
#include "platform/core/Persistent.h"
#include "platform/core/TypeInfo.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TComponent;
class TControl;
class TPropInfo;
struct TMessage;

// A property value the editor cannot take (a name that finds nothing, a
// number out of range).
class EPropertyError : public Exception {
public:
  using Exception::Exception;
};

// An operation that the object's class leaves unimplemented was called.
class EAbstractError : public Exception {
public:
  using Exception::Exception;
};

using TGetStrProc = std::function<void(const std::string&)>;

// The objects a set of property editors works on, in selection order. It
// never owns them; the same object may appear twice.
class TComponentList : public TObject {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  int Add(TPersistent* Item);
  int Count() const { return static_cast<int>(FItems.size()); }
  // EListError for an index outside 0..Count-1.
  TPersistent* Items(int Index) const;
  TPersistent* operator[](int Index) const { return Items(Index); }
  void Clear() { FItems.clear(); }

private:
  std::vector<TPersistent*> FItems;
};

// The basic designer: the form (root component) it designs and the
// messages it may take over.
class TDesigner : public TObject {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  // The root component whose owned components are designed; not owned.
  TComponent* GetForm() const { return FForm; }
  void SetForm(TComponent* Value) { FForm = Value; }

  virtual bool IsDesignMsg(TControl* Sender, TMessage& Message);
  // A property of a designed component changed.
  virtual void Modified();

protected:
  // Raises EAbstractError naming the operation.
  [[noreturn]] void Abstract(const char* Operation) const;

private:
  TComponent* FForm = nullptr;
};

class TFormDesigner : public TDesigner {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  // Event handlers: the handler Name of the root for a method property of
  // type TypeData, made when there is none; the name of the handler a
  // method value calls ("" for none); the handler names a method property
  // of that type may take.
  virtual TMethod CreateMethod(const std::string& Name, const TTypeInfo& TypeData);
  virtual std::string GetMethodName(const TMethod& Method);
  virtual void GetMethods(const TTypeInfo& TypeData, const TGetStrProc& Proc);
  virtual bool MethodExists(const std::string& Name);
  virtual void RenameMethod(const std::string& CurName, const std::string& NewName);
  virtual void ShowMethod(const std::string& Name);

  // The selection: GetSelections appends it to List.
  virtual void GetSelections(TComponentList& List);
  virtual void SelectComponent(TPersistent* Instance);
  virtual void SetSelections(const TComponentList& List);

  // Components of the root by name: the names of those whose class is
  // TypeData's class or a descendant; the one named Name (letter case
  // ignored) or nullptr; the name the designer shows for a component.
  virtual void GetComponentNames(const TTypeInfo& TypeData, const TGetStrProc& Proc);
  virtual TComponent* GetComponent(const std::string& Name);
  virtual std::string GetComponentName(TComponent* Component);
  // The same for any persistent object the designer can name.
  virtual TPersistent* GetObject(const std::string& Name);
  virtual std::string GetObjectName(TPersistent* Instance);
  virtual void GetObjectNames(const TTypeInfo& TypeData, const TGetStrProc& Proc);

  virtual TComponent* GetRoot();
  // Sets the property of Instance back to what the root's ancestor holds.
  virtual void Revert(TPersistent* Instance, const TPropInfo* PropInfo);
};

// The lookups every designer makes among the components its root owns:
// the names of those whose class is TypeData's class or a descendant, in
// the root's order; the one named Name (letter case ignored) or nullptr.
// Nothing without a root.
void GetRootComponentNames(const TComponent* Root, const TTypeInfo& TypeData, const TGetStrProc& Proc);
TComponent* FindRootComponent(const TComponent* Root, const std::string& Name);

} // namespace platform
