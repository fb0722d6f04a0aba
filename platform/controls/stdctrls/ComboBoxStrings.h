#pragma once
// The items of a combo box, kept by its native window, each with its
// object as the item's data.

#include "platform/core/Strings.h"

namespace platform {

class TWinControl;

class TComboBoxStrings : public TStrings {
public:
  explicit TComboBoxStrings(TWinControl* ComboBox) : FComboBox(ComboBox) {}

  void Clear() override;
  void Delete(int Index) override;
  void Insert(int Index, std::string S) override;
  int Add(std::string S) override;
  void PutObject(int Index, TObject* AObject) override;

protected:
  std::string Get(int Index) const override;
  int GetCount() const override;
  TObject* GetObject(int Index) const override;

private:
  static int Check(std::intptr_t Result, int Index);

  TWinControl* FComboBox;
};

} // namespace platform
