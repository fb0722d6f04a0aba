#pragma once
// The strings of a list box, kept by its native window: each string with
// its object as the item's data. Reading or changing them makes the window
// when it does not exist yet.

#include "platform/core/Strings.h"

namespace platform {

class TCustomListBox;

class TListBoxStrings : public TStrings {
public:
  explicit TListBoxStrings(TCustomListBox* ListBox) : FListBox(ListBox) {}

  void Clear() override;
  void Delete(int Index) override;
  void Insert(int Index, std::string S) override;
  int Add(std::string S) override;
  void PutObject(int Index, TObject* AObject) override;

protected:
  std::string Get(int Index) const override;
  int GetCount() const override;
  TObject* GetObject(int Index) const override;
  void SetUpdateState(bool Updating) override;

private:
  // A failed native answer (LB_ERR, LB_ERRSPACE) as an exception.
  static int Check(std::intptr_t Result, int Index);

  TCustomListBox* FListBox;
};

} // namespace platform
