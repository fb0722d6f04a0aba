#pragma once
// The strings of a list box, kept by its native window. A sorted list puts
// every inserted string in its place, and an update bracket stops the
// window redrawing until it ends.

#include "platform/controls/stdctrls/NativeItemStrings.h"

namespace platform {

class TCustomListBox;

class TListBoxStrings : public TNativeItemStrings {
public:
  explicit TListBoxStrings(TCustomListBox* ListBox);

  void Insert(int Index, std::string S) override;
  // One native search instead of reading every item.
  int IndexOf(std::string_view S) const override;

protected:
  void SetUpdateState(bool Updating) override;

private:
  TCustomListBox* FListBox;
};

} // namespace platform
