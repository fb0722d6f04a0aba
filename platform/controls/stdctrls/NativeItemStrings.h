#pragma once
// The items of a native list (a list box's or a combo box's), kept by the
// window itself: each string with its object as the item's data. The two
// windows speak the same protocol under different message numbers, so one
// class serves both through a table of those numbers. Reading or changing
// the items makes the window when it does not exist yet.

#include "platform/core/Strings.h"
#include "platform/window/WinTypes.h"

namespace platform {

class TWinControl;

struct TItemMessages {
  UINT GetCount, GetTextLen, GetText, GetItemData, SetItemData;
  UINT AddString, InsertString, DeleteString, ResetContent;
  LRESULT ErrSpace;          // the window's "out of room" answer
  const char* NoRoomMessage; // the text raised for it
};

class TNativeItemStrings : public TStrings {
public:
  TNativeItemStrings(TWinControl* Control, const TItemMessages& Messages) : FControl(Control), FMessages(Messages) {}

  void Clear() override;
  void Delete(int Index) override;
  void Insert(int Index, std::string S) override;
  int Add(std::string S) override;
  void PutObject(int Index, TObject* AObject) override;

protected:
  std::string Get(int Index) const override;
  int GetCount() const override;
  TObject* GetObject(int Index) const override;

  // Sends an insertion message and turns a failed answer into an exception.
  void InsertWith(UINT Msg, int Index, const std::string& S);

private:
  // A failed native answer (the error or out-of-room result) as an exception.
  int Check(LRESULT Result, int Index) const;
  HWND Wnd() const;

  TWinControl* FControl;
  const TItemMessages& FMessages;
};

} // namespace platform
