#include "platform/controls/stdctrls/MemoStrings.h"

#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/core/SysUtils.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/WindowData.h"
#include "platform/window/native/EditConsts.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Line breaks of any kind become the edit's "\r\n".
std::string WithCrLf(std::string_view Text) { return AdjustLineBreaks(Text, "\r\n"); }

} // namespace

int TMemoStrings::GetCount() const {
  HWND Wnd = FMemo->Handle();
  int Count = static_cast<int>(SendMessage(Wnd, EM_GETLINECOUNT, 0, 0));
  // The empty line after a final break is no line of the list.
  const LRESULT LastStart = SendMessage(Wnd, EM_LINEINDEX, static_cast<WPARAM>(Count - 1), 0);
  // EM_LINELENGTH takes a character position, not a line number, hence the EM_LINEINDEX before it.
  // For "a\r\nb\r\n" the edit reports 3 lines and this returns 2; an empty edit reports 1 and
  // gives 0.
  if (Count > 0 && SendMessage(Wnd, EM_LINELENGTH, static_cast<WPARAM>(LastStart), 0) == 0) --Count;
  return Count;
}

std::string TMemoStrings::Get(int Index) const {
  if (Index < 0 || Index >= GetCount()) RaiseIndexError(Index);
  HWND Wnd = FMemo->Handle();
  const LRESULT Start = SendMessage(Wnd, EM_LINEINDEX, static_cast<WPARAM>(Index), 0);
  const LRESULT Length = SendMessage(Wnd, EM_LINELENGTH, static_cast<WPARAM>(Start), 0);
  // The line alone, not a copy of the whole text for each line read. The
  // buffer's first word gives its size, so a longer line comes out of the
  // whole text.
  if (Length > 0xFFFF)
    return GetWindowText(Wnd).substr(static_cast<std::size_t>(Start), static_cast<std::size_t>(Length));
  std::string Line(std::max<std::size_t>(static_cast<std::size_t>(Length), sizeof(WORD)), '\0');
  const auto Size = static_cast<WORD>(Length);
  std::memcpy(Line.data(), &Size, sizeof Size);
  const LRESULT Copied =
      SendMessage(Wnd, EM_GETLINE, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(Line.data()));
  Line.resize(static_cast<std::size_t>(std::max<LRESULT>(Copied, 0)));
  return Line;
}

// Callers pass a line known to exist; to the edit, -1 would mean the line holding the caret.
int TMemoStrings::LineStart(int Index) const {
  return static_cast<int>(SendMessage(FMemo->Handle(), EM_LINEINDEX, static_cast<WPARAM>(Index), 0));
}

// Equal Start and End insert without removing anything, and an empty Text deletes the range. The
// selection must be set first, as EM_REPLACESEL works on it.
void TMemoStrings::Replace(int Start, int End, const std::string& Text) {
  HWND Wnd = FMemo->Handle();
  SendMessage(Wnd, EM_SETSEL, static_cast<WPARAM>(Start), End);
  SendMessage(Wnd, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(Text.c_str()));
}

void TMemoStrings::Insert(int Index, std::string S) {
  const int Count = GetCount();
  if (Index < 0 || Index > Count) RaiseIndexError(Index);
  if (Index < Count) {
    const int At = LineStart(Index);
    Replace(At, At, WithCrLf(S) + "\r\n");
    return;
  }
  // At the end: after the last line, which may or may not end with a break.
  const std::string Text = GetWindowText(FMemo->Handle());
  const int End = static_cast<int>(Text.size());
  const bool Broken = Text.size() >= 2 && Text.compare(Text.size() - 2, 2, "\r\n") == 0;
  // Adding "c" to "a\r\nb" needs a break in front, giving "a\r\nb\r\nc\r\n"; after "a\r\nb\r\n" or
  // in an empty memo it does not.
  Replace(End, End, (Count > 0 && !Broken ? "\r\n" : "") + WithCrLf(S) + "\r\n");
}

void TMemoStrings::Delete(int Index) {
  const int Count = GetCount();
  if (Index < 0 || Index >= Count) RaiseIndexError(Index);
  const int Start = LineStart(Index);
  const int Next = Index + 1 < static_cast<int>(SendMessage(FMemo->Handle(), EM_GETLINECOUNT, 0, 0))
                       ? LineStart(Index + 1)
                       : GetWindowTextLength(FMemo->Handle());
  Replace(Start, Next, "");
}

void TMemoStrings::Clear() { FMemo->SetText(""); }

// The edit's own breaks stay inside it: the text goes out with the
// platform's, as every list's does.
std::string TMemoStrings::GetTextStr() const { return AdjustLineBreaks(GetWindowText(FMemo->Handle())); }

void TMemoStrings::SetTextStr(std::string_view Value) { FMemo->SetText(WithCrLf(Value)); }

void TMemoStrings::SetUpdateState(bool Updating) {
  SendMessage(FMemo->Handle(), WM_SETREDRAW, Updating ? 0 : 1, 0);
  if (!Updating) FMemo->Invalidate();
}

} // namespace platform
