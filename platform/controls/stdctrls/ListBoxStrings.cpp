#include "platform/controls/stdctrls/ListBoxStrings.h"

#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/native/ListBoxConsts.h"

namespace platform {
namespace {

WPARAM AsWParam(int Index) { return static_cast<WPARAM>(static_cast<std::intptr_t>(Index)); }

} // namespace

int TListBoxStrings::Check(std::intptr_t Result, int Index) {
  if (Result == LB_ERRSPACE) throw EListError("Not enough room for the list box's items");
  if (Result < 0) RaiseIndexError(Index);
  return static_cast<int>(Result);
}

int TListBoxStrings::GetCount() const { return static_cast<int>(SendMessage(FListBox->Handle(), LB_GETCOUNT, 0, 0)); }

std::string TListBoxStrings::Get(int Index) const {
  HWND Wnd = FListBox->Handle();
  const int Len = Check(SendMessage(Wnd, LB_GETTEXTLEN, AsWParam(Index), 0), Index);
  std::string S(static_cast<std::size_t>(Len) + 1, '\0');
  SendMessage(Wnd, LB_GETTEXT, AsWParam(Index), reinterpret_cast<LPARAM>(S.data()));
  S.resize(static_cast<std::size_t>(Len));
  return S;
}

TObject* TListBoxStrings::GetObject(int Index) const {
  const LRESULT Data = SendMessage(FListBox->Handle(), LB_GETITEMDATA, AsWParam(Index), 0);
  if (Data == LB_ERR && (Index < 0 || Index >= GetCount())) RaiseIndexError(Index);
  return reinterpret_cast<TObject*>(Data);
}

void TListBoxStrings::PutObject(int Index, TObject* AObject) {
  Check(SendMessage(FListBox->Handle(), LB_SETITEMDATA, AsWParam(Index), reinterpret_cast<LPARAM>(AObject)), Index);
}

int TListBoxStrings::Add(std::string S) {
  return Check(SendMessage(FListBox->Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(S.c_str())), -1);
}

void TListBoxStrings::Insert(int Index, std::string S) {
  // A sorted list puts every string in its place.
  const UINT Msg = FListBox->GetSorted() ? LB_ADDSTRING : LB_INSERTSTRING;
  Check(SendMessage(FListBox->Handle(), Msg, AsWParam(Index), reinterpret_cast<LPARAM>(S.c_str())), Index);
}

void TListBoxStrings::Delete(int Index) {
  Check(SendMessage(FListBox->Handle(), LB_DELETESTRING, AsWParam(Index), 0), Index);
}

void TListBoxStrings::Clear() { SendMessage(FListBox->Handle(), LB_RESETCONTENT, 0, 0); }

void TListBoxStrings::SetUpdateState(bool Updating) {
  HWND Wnd = FListBox->Handle();
  SendMessage(Wnd, WM_SETREDRAW, Updating ? 0 : 1, 0);
  if (!Updating) FListBox->Invalidate();
}

} // namespace platform
