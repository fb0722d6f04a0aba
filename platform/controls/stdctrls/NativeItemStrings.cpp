/*
 * Carries out list operations by sending the window the message numbers from a table, so the
 * window holds the only copy of strings and objects. Most answers pass through Check, which turns
 * failures into exceptions and otherwise hands back the window's result.
 */
#include "platform/controls/stdctrls/NativeItemStrings.h"

#include "platform/controls/WinControl.h"
#include "platform/core/Exceptions.h"
#include "platform/window/Dispatch.h"

namespace platform {
namespace {

WPARAM AsWParam(int Index) { return static_cast<WPARAM>(static_cast<std::intptr_t>(Index)); }

} // namespace

HWND TNativeItemStrings::Wnd() const { return FControl->Handle(); }

int TNativeItemStrings::Check(LRESULT Result, int Index) const {
  // Tested before the general case because the out-of-room answer may itself be negative, as
  // LB_ERRSPACE is, and would then be reported as a bad index.
  if (Result == FMessages.ErrSpace) throw EListError(FMessages.NoRoomMessage);
  if (Result < 0) RaiseIndexError(Index);
  return static_cast<int>(Result);
}

int TNativeItemStrings::GetCount() const { return static_cast<int>(SendMessage(Wnd(), FMessages.GetCount, 0, 0)); }

std::string TNativeItemStrings::Get(int Index) const {
  HWND W = Wnd();
  const int Len = Check(SendMessage(W, FMessages.GetTextLen, AsWParam(Index), 0), Index);
  // One extra character makes room for the terminating null that the window writes; the resize
  // below takes it off again.
  std::string S(static_cast<std::size_t>(Len) + 1, '\0');
  SendMessage(W, FMessages.GetText, AsWParam(Index), reinterpret_cast<LPARAM>(S.data()));
  S.resize(static_cast<std::size_t>(Len));
  return S;
}

TObject* TNativeItemStrings::GetObject(int Index) const {
  // The error answer is also a valid data value, so only a bad index fails.
  const LRESULT Data = SendMessage(Wnd(), FMessages.GetItemData, AsWParam(Index), 0);
  // The count is asked for only when the data is negative, so the usual read costs one message.
  if (Data < 0 && (Index < 0 || Index >= GetCount())) RaiseIndexError(Index);
  return reinterpret_cast<TObject*>(Data);
}

void TNativeItemStrings::PutObject(int Index, TObject* AObject) {
  Check(SendMessage(Wnd(), FMessages.SetItemData, AsWParam(Index), reinterpret_cast<LPARAM>(AObject)), Index);
}

int TNativeItemStrings::Add(std::string S) {
  // The result is the position the window chose. No index was given, so -1 stands in for it if the
  // call fails.
  return Check(SendMessage(Wnd(), FMessages.AddString, 0, reinterpret_cast<LPARAM>(S.c_str())), -1);
}

// Msg is the caller's choice, which lets a descendant insert by another message and keep the same
// error handling.
void TNativeItemStrings::InsertWith(UINT Msg, int Index, const std::string& S) {
  Check(SendMessage(Wnd(), Msg, AsWParam(Index), reinterpret_cast<LPARAM>(S.c_str())), Index);
}

void TNativeItemStrings::Insert(int Index, std::string S) { InsertWith(FMessages.InsertString, Index, S); }

void TNativeItemStrings::Delete(int Index) {
  Check(SendMessage(Wnd(), FMessages.DeleteString, AsWParam(Index), 0), Index);
}

void TNativeItemStrings::Clear() { SendMessage(Wnd(), FMessages.ResetContent, 0, 0); }

} // namespace platform
