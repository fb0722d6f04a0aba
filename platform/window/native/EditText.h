#pragma once
// The text of an edit control with its selection, its limit and the undo
// of the last edit. Pure state: no window, no drawing. Positions are byte
// offsets; a line break in a multi-line edit is "\r\n", as classic.
//
// Undo keeps what the last edit replaced (the span and the bytes that were
// there), never a copy of the whole text, so an edit costs the same in a
// long text as in a short one; consecutive typing counts as one edit.
// Undoing swaps the two, so a second undo redoes.
//
// The last change is kept for the layout (TakeChange), so the lines after
// it need not be laid out again.
//
// The bytes lie in a gap buffer: an edit moves the gap to its place and
// fills it, so a key in the middle of a long text moves only the bytes
// between it and the last edit, not the half of the text after it.
// Readers take the text as the two pieces around the gap (Parts).

#include "platform/core/GapVector.h"
#include "platform/window/native/TextParts.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class TEditText {
public:
  TTextParts Parts() const;
  // The byte at Pos, and a copy of the whole text (joining its pieces).
  char At(int Pos) const { return FText[static_cast<std::size_t>(Pos)]; }
  std::string Text() const { return Parts().Copy(0, Length()); }
  int Length() const { return static_cast<int>(FText.size()); }
  int Anchor() const { return FAnchor; }
  int Caret() const { return FCaret; }
  int SelStart() const { return FAnchor < FCaret ? FAnchor : FCaret; }
  int SelEnd() const { return FAnchor < FCaret ? FCaret : FAnchor; }
  bool HasSelection() const { return FAnchor != FCaret; }
  std::string Selected() const { return Parts().Copy(SelStart(), SelEnd() - SelStart()); }
  int Limit() const { return FLimit; }
  void SetLimit(int Limit) { FLimit = Limit; }
  bool CanUndo() const { return FCanUndo; }
  void EmptyUndo() { FCanUndo = false; }

  // Replaces everything; forgets the undo.
  void SetText(std::string_view Text);
  // Anchor and caret, kept inside the text and off the middle of "\r\n".
  void Select(int Anchor, int Caret);
  // Puts Text in place of the selection, cut to what the limit leaves
  // room for; false when nothing changed (or the limit left no room).
  // Typing: part of a run of typing that undoes as one edit.
  bool ReplaceSelection(std::string_view Text, bool Undoable, bool Typing = false);
  // The character before (Backspace) or after (Delete) the caret, or the
  // selection when there is one.
  bool DeleteBack();
  bool DeleteForward();
  bool Undo();

  // Removed bytes at Start became Inserted bytes; Whole: assume anything
  // changed (a new text, or several changes since the last look).
  struct TChange {
    int Start = 0;
    int Removed = 0;
    int Inserted = 0;
    bool Whole = true;
  };
  // The change since the last call, then no change.
  TChange TakeChange();

  // A position moved by one character, stepping over "\r\n" and the
  // bytes of one UTF-8 character whole.
  int Prev(int Pos) const;
  int Next(int Pos) const;

private:
  int Clamp(int Pos) const;
  void Remember(bool Typing, int Start, int End);
  void Note(int Start, int Removed, int Inserted);
  void Store(int Start, int Removed, std::string_view Bytes);

  TGapVector<char> FText;
  int FAnchor = 0;
  int FCaret = 0;
  int FLimit = 0x7FFFFFFE;
  bool FCanUndo = false;
  bool FTypingRun = false;
  // What undo puts back: UndoRemoved in place of UndoInserted bytes at
  // UndoStart.
  int FUndoStart = 0;
  int FUndoInserted = 0;
  std::string FUndoRemoved;
  int FUndoAnchor = 0;
  int FUndoCaret = 0;
  TChange FChange;
  bool FHasChange = true;
};

} // namespace platform
