#pragma once
// TStringList: strings with their objects kept in memory, optionally
// sorted, with change events.
//
// Change notices: OnChanging comes before a change and OnChange after it.
// Inside BeginUpdate/EndUpdate the pair comes once: OnChanging before the
// first change, OnChange at the outermost EndUpdate, and neither when
// nothing changed.
//
// A sorted list keeps its order itself, so Insert, Put, Move and Exchange
// raise EStringListError "Operation not allowed on sorted list".

#include "platform/core/Delegate.h"
#include "platform/core/Strings.h"

#include <vector>

namespace platform {

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
public:
  TStringList() = default;
  ~TStringList() override;

  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  // Sorted: the new string goes to its place (after equal strings with
  // dupAccept); a duplicate is dropped with dupIgnore, returning the index
  // of the string already there, and raises EStringListError
  // "Duplicates not allowed" with dupError.
  int Add(std::string S) override;
  int AddObject(std::string S, TObject* AObject) override;
  void Clear() override;
  void Delete(int Index) override;
  void Insert(int Index, std::string S) override;
  void InsertObject(int Index, std::string S, TObject* AObject) override;
  void Put(int Index, std::string S) override;
  void PutObject(int Index, TObject* AObject) override;
  void Move(int CurIndex, int NewIndex) override;
  void Exchange(int Index1, int Index2) override;
  int IndexOf(std::string_view S) const override;
  void SetValue(std::string_view Name, std::string_view Value) override;

  // Binary search of a sorted list: true when S is present, Index being the
  // first equal string; otherwise Index is where S would go.
  bool Find(std::string_view S, int& Index) const;
  // Sorts with CompareStrings, keeping equal strings in their order.
  virtual void Sort();

  bool Sorted() const { return FSorted; }
  void SetSorted(bool Value);
  TDuplicates Duplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }

  // Room for Capacity strings without reallocation.
  void SetCapacity(int Capacity);

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
  const TNotifyEvent& OnChanging() const { return FOnChanging; }
  void SetOnChanging(const TNotifyEvent& Value) { FOnChanging = Value; }

protected:
  std::string Get(int Index) const override;
  int GetCount() const override { return static_cast<int>(FList.size()); }
  TObject* GetObject(int Index) const override;
  void SetUpdateState(bool Updating) override;

  // Called around every change; they raise the events.
  virtual void Changing();
  virtual void Changed();

private:
  struct TStringItem {
    std::string FString;
    TObject* FObject;
  };

  void CheckIndex(int Index) const {
    if (Index < 0 || Index >= GetCount()) RaiseIndexError(Index);
  }
  void CheckUnsorted() const;
  void InsertItem(int Index, std::string S, TObject* AObject);

  std::vector<TStringItem> FList;
  bool FSorted = false;
  TDuplicates FDuplicates = dupIgnore;
  bool FChangePending = false; // OnChanging raised inside the bracket
  TNotifyEvent FOnChange;
  TNotifyEvent FOnChanging;
};

} // namespace platform
