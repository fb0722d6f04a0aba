#include "platform/controls/stdctrls/ComboBoxStrings.h"

#include "platform/controls/WinControl.h"
#include "platform/core/Exceptions.h"
#include "platform/window/Dispatch.h"
#include "platform/window/native/ComboBoxConsts.h"

namespace platform {
namespace {

WPARAM AsWParam(int Index) { return static_cast<WPARAM>(static_cast<std::intptr_t>(Index)); }

} // namespace

int TComboBoxStrings::Check(std::intptr_t Result, int Index) {
  if (Result == CB_ERRSPACE) throw EListError("Not enough room for the combo box's items");
  if (Result < 0) RaiseIndexError(Index);
  return static_cast<int>(Result);
}

int TComboBoxStrings::GetCount() const {
  return static_cast<int>(SendMessage(FComboBox->Handle(), CB_GETCOUNT, 0, 0));
}

std::string TComboBoxStrings::Get(int Index) const {
  HWND Wnd = FComboBox->Handle();
  const int Len = Check(SendMessage(Wnd, CB_GETLBTEXTLEN, AsWParam(Index), 0), Index);
  std::string S(static_cast<std::size_t>(Len) + 1, '\0');
  SendMessage(Wnd, CB_GETLBTEXT, AsWParam(Index), reinterpret_cast<LPARAM>(S.data()));
  S.resize(static_cast<std::size_t>(Len));
  return S;
}

TObject* TComboBoxStrings::GetObject(int Index) const {
  if (Index < 0 || Index >= GetCount()) RaiseIndexError(Index);
  return reinterpret_cast<TObject*>(SendMessage(FComboBox->Handle(), CB_GETITEMDATA, AsWParam(Index), 0));
}

void TComboBoxStrings::PutObject(int Index, TObject* AObject) {
  Check(SendMessage(FComboBox->Handle(), CB_SETITEMDATA, AsWParam(Index), reinterpret_cast<LPARAM>(AObject)), Index);
}

int TComboBoxStrings::Add(std::string S) {
  return Check(SendMessage(FComboBox->Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(S.c_str())), -1);
}

void TComboBoxStrings::Insert(int Index, std::string S) {
  Check(SendMessage(FComboBox->Handle(), CB_INSERTSTRING, AsWParam(Index), reinterpret_cast<LPARAM>(S.c_str())), Index);
}

void TComboBoxStrings::Delete(int Index) {
  Check(SendMessage(FComboBox->Handle(), CB_DELETESTRING, AsWParam(Index), 0), Index);
}

void TComboBoxStrings::Clear() { SendMessage(FComboBox->Handle(), CB_RESETCONTENT, 0, 0); }

} // namespace platform
