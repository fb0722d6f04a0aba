/*
 * Holds an edit control's text, selection and one-step undo, and keeps the three in step.
 * DeleteBack and DeleteForward widen an empty selection by one character and then use
 * ReplaceSelection, which has Remember save the old state before the text changes. Clamp, Prev and
 * Next move positions off the middle of a line break or a UTF-8 character.
 */
#include "platform/window/native/EditText.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// The bytes after the first of a UTF-8 sequence.
bool IsContinuation(char C) { return (static_cast<unsigned char>(C) & 0xC0) == 0x80; }

} // namespace

int TEditText::Clamp(int Pos) const {
  Pos = std::clamp(Pos, 0, Length());
  // Never between the two characters of a line break, nor inside a
  // character of several bytes.
  if (Pos > 0 && Pos < Length() && FText[Pos - 1] == '\r' && FText[Pos] == '\n') --Pos;
  while (Pos > 0 && Pos < Length() && IsContinuation(FText[Pos])) --Pos;
  return Pos;
}

void TEditText::SetText(std::string_view Text) {
  FText.assign(Text);
  FAnchor = FCaret = 0;
  FCanUndo = false;
  FTypingRun = false;
}

void TEditText::Select(int Anchor, int Caret) {
  FAnchor = Clamp(Anchor);
  FCaret = Clamp(Caret);
  FTypingRun = false;
}

void TEditText::Remember(bool Typing) {
  // A run of typing keeps the text from before its first character.
  if (Typing && FTypingRun && FCanUndo) return;
  FUndoText = FText;
  FUndoAnchor = FAnchor;
  FUndoCaret = FCaret;
  FCanUndo = true;
}

bool TEditText::ReplaceSelection(std::string_view Text, bool Undoable, bool Typing) {
  const int Start = SelStart(), End = SelEnd();
  // The selected bytes are about to go, so they count as free: limit 10, length 8 and 3 selected
  // leave 10 - (8 - 3) = 5. The result is negative when the limit was lowered below the present
  // length, and is then taken as 0.
  const long long Room = static_cast<long long>(FLimit) - (Length() - (End - Start));
  std::string_view Put =
      Text.substr(0, static_cast<std::size_t>(std::max(0LL, std::min<long long>(Room, Text.size()))));
  // A cut must not split a line break.
  if (Put.size() < Text.size() && !Put.empty() && Put.back() == '\r') Put.remove_suffix(1);
  // Tested before Remember, so a refused edit leaves the undo as it was. With a selection, an
  // empty Put still goes on and deletes it.
  if (Put.empty() && Start == End) return false;
  if (Undoable)
    Remember(Typing);
  else
    FCanUndo = false;
  FText.replace(static_cast<std::size_t>(Start), static_cast<std::size_t>(End - Start), Put);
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
  std::swap(FText, FUndoText);
  const int A = FAnchor, C = FCaret;
  // Clamp measures against FText, so the swap has to come first.
  FAnchor = Clamp(FUndoAnchor);
  FCaret = Clamp(FUndoCaret);
  FUndoAnchor = A;
  FUndoCaret = C;
  FTypingRun = false;
  return true;
}

int TEditText::Prev(int Pos) const {
  if (Pos <= 0) return 0;
  // In "a\r\nb", position 3 goes back to 1, not to 2.
  if (Pos >= 2 && FText[Pos - 2] == '\r' && FText[Pos - 1] == '\n') return Pos - 2;
  --Pos;
  while (Pos > 0 && IsContinuation(FText[Pos])) --Pos;
  return Pos;
}

int TEditText::Next(int Pos) const {
  if (Pos >= Length()) return Length();
  if (Pos + 1 < Length() && FText[Pos] == '\r' && FText[Pos + 1] == '\n') return Pos + 2;
  ++Pos;
  while (Pos < Length() && IsContinuation(FText[Pos])) ++Pos;
  return Pos;
}

} // namespace platform
