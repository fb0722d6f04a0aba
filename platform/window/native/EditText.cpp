#include "platform/window/native/EditText.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// The bytes after the first of a UTF-8 sequence.
bool IsContinuation(char C) { return (static_cast<unsigned char>(C) & 0xC0) == 0x80; }

} // namespace

TTextParts TEditText::Parts() const {
  const auto P = FText.Parts(0, FText.size());
  return {{P.First.data(), P.First.size()}, {P.Second.data(), P.Second.size()}};
}

void TEditText::Store(int Start, int Removed, std::string_view Bytes) {
  FText.Replace(static_cast<std::size_t>(Start), static_cast<std::size_t>(Removed), Bytes.data(), Bytes.size());
}

int TEditText::Clamp(int Pos) const {
  Pos = std::clamp(Pos, 0, Length());
  // Never between the two characters of a line break, nor inside a
  // character of several bytes.
  if (Pos > 0 && Pos < Length() && At(Pos - 1) == '\r' && At(Pos) == '\n') --Pos;
  while (Pos > 0 && Pos < Length() && IsContinuation(At(Pos))) --Pos;
  return Pos;
}

void TEditText::Note(int Start, int Removed, int Inserted) {
  FChange = FHasChange ? TChange{} : TChange{Start, Removed, Inserted, false};
  FHasChange = true;
}

TEditText::TChange TEditText::TakeChange() {
  const TChange Change = FHasChange ? FChange : TChange{0, 0, 0, false};
  FHasChange = false;
  return Change;
}

void TEditText::SetText(std::string_view Text) {
  // The gap ends up after the text, with room to type into, so the first
  // key into a long text moves bytes but copies none to a new buffer. A
  // fresh buffer: the old one's memory goes (and Text may lie in it).
  TGapVector<char> Fresh;
  Fresh.Replace(0, 0, Text.data(), Text.size());
  FText = std::move(Fresh);
  FChange = TChange{};
  FHasChange = true;
  FAnchor = FCaret = 0;
  FCanUndo = false;
  FTypingRun = false;
}

void TEditText::Select(int Anchor, int Caret) {
  FAnchor = Clamp(Anchor);
  FCaret = Clamp(Caret);
  FTypingRun = false;
}

void TEditText::Remember(bool Typing, int Start, int End) {
  // A run of typing keeps what was there before its first character.
  if (Typing && FTypingRun && FCanUndo && Start == End && Start == FUndoStart + FUndoInserted) return;
  FUndoStart = Start;
  FUndoInserted = 0;
  FUndoRemoved = Parts().Copy(Start, End - Start);
  FUndoAnchor = FAnchor;
  FUndoCaret = FCaret;
  FCanUndo = true;
}

bool TEditText::ReplaceSelection(std::string_view Text, bool Undoable, bool Typing) {
  const int Start = SelStart(), End = SelEnd();
  const long long Room = static_cast<long long>(FLimit) - (Length() - (End - Start));
  std::string_view Put =
      Text.substr(0, static_cast<std::size_t>(std::max(0LL, std::min<long long>(Room, Text.size()))));
  // A cut must not split a line break, nor the bytes of one character.
  if (Put.size() < Text.size() && !Put.empty() && Put.back() == '\r') Put.remove_suffix(1);
  while (Put.size() < Text.size() && !Put.empty() && IsContinuation(Text[Put.size()])) Put.remove_suffix(1);
  if (Put.empty() && Start == End) return false;
  if (Undoable) {
    Remember(Typing, Start, End);
    FUndoInserted += static_cast<int>(Put.size());
  } else {
    FCanUndo = false;
  }
  Store(Start, End - Start, Put);
  Note(Start, End - Start, static_cast<int>(Put.size()));
  FAnchor = FCaret = Start + static_cast<int>(Put.size());
  FTypingRun = Typing;
  return true;
}

bool TEditText::DeleteBack() {
  if (!HasSelection()) {
    if (FCaret == 0) return false;
    FAnchor = Prev(FCaret);
  }
  return ReplaceSelection({}, true);
}

bool TEditText::DeleteForward() {
  if (!HasSelection()) {
    if (FCaret >= Length()) return false;
    FAnchor = Next(FCaret);
  }
  return ReplaceSelection({}, true);
}

bool TEditText::Undo() {
  if (!FCanUndo) return false;
  std::string Now = Parts().Copy(FUndoStart, FUndoInserted);
  Store(FUndoStart, FUndoInserted, FUndoRemoved);
  Note(FUndoStart, FUndoInserted, static_cast<int>(FUndoRemoved.size()));
  FUndoInserted = static_cast<int>(FUndoRemoved.size());
  FUndoRemoved = std::move(Now);
  const int A = FAnchor, C = FCaret;
  FAnchor = Clamp(FUndoAnchor);
  FCaret = Clamp(FUndoCaret);
  FUndoAnchor = A;
  FUndoCaret = C;
  FTypingRun = false;
  return true;
}

int TEditText::Prev(int Pos) const {
  if (Pos <= 0) return 0;
  if (Pos >= 2 && At(Pos - 2) == '\r' && At(Pos - 1) == '\n') return Pos - 2;
  --Pos;
  while (Pos > 0 && IsContinuation(At(Pos))) --Pos;
  return Pos;
}

int TEditText::Next(int Pos) const {
  if (Pos >= Length()) return Length();
  if (Pos + 1 < Length() && At(Pos) == '\r' && At(Pos + 1) == '\n') return Pos + 2;
  ++Pos;
  while (Pos < Length() && IsContinuation(At(Pos))) ++Pos;
  return Pos;
}

} // namespace platform
