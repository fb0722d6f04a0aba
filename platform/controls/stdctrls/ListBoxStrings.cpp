#include "platform/controls/stdctrls/ListBoxStrings.h"

#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/native/ListBoxConsts.h"

#include <string>

namespace platform {
namespace {

// Filled by position, so the order must match the fields of TItemMessages. The base class keeps a
// reference to it, so it has to outlive the lists.
const TItemMessages ListBoxMessages{LB_GETCOUNT,
                                    LB_GETTEXTLEN,
                                    LB_GETTEXT,
                                    LB_GETITEMDATA,
                                    LB_SETITEMDATA,
                                    LB_ADDSTRING,
                                    LB_INSERTSTRING,
                                    LB_DELETESTRING,
                                    LB_RESETCONTENT,
                                    LB_ERRSPACE,
                                    "Not enough room for the list box's items"};

} // namespace

TListBoxStrings::TListBoxStrings(TCustomListBox* ListBox)
    : TNativeItemStrings(ListBox, ListBoxMessages), FListBox(ListBox) {}

void TListBoxStrings::Insert(int Index, std::string S) {
  // LB_INSERTSTRING does not sort, even in a sorted box. With LB_ADDSTRING the window ignores
  // Index: "b" inserted at 0 into "a", "c" lands at 1.
  InsertWith(FListBox->GetSorted() ? LB_ADDSTRING : LB_INSERTSTRING, Index, S);
}

int TListBoxStrings::IndexOf(std::string_view S) const {
  // The native search takes a C string and compares as CompareText does;
  // a text with a NUL in it is left to the item by item search.
  if (S.find('\0') != std::string_view::npos) return TNativeItemStrings::IndexOf(S);
  const std::string Text(S);
  const LRESULT Found = SendMessage(FListBox->Handle(), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                    reinterpret_cast<LPARAM>(Text.c_str()));
  return Found < 0 ? -1 : static_cast<int>(Found);
}

void TListBoxStrings::SetUpdateState(bool Updating) {
  SendMessage(FListBox->Handle(), WM_SETREDRAW, Updating ? 0 : 1, 0);
  // Turning redraw back on does not itself repaint what changed meanwhile.
  if (!Updating) FListBox->Invalidate();
}

} // namespace platform
