// The native edit: typing, selection, undo, clipboard, limits, read-only,
// notifications, lines and word wrap, the formatting rectangle.
#include "NativeTestSupport.h"

#include "platform/window/native/Clipboard.h"
#include "platform/window/native/EditWindow.h"

namespace zelmar_test {
namespace {

// Drives the native EDIT window by messages, simulated keys and mouse, and the clipboard, then
// checks its text, selection, notices and recorded drawing. Edit creates a control, gives it the
// focus and forgets the notices this caused, so a test counts just what it brings about itself.
// Simulated keys go to the focused window and take effect when pumped, which Type and KeyWith do
// at their end; Send addresses a given window directly. Positions, lengths and limits are counted
// in bytes of UTF-8, and a line break inside a multi-line edit takes two.
class EditTest : public TNativeTest {
protected:
  // The clipboard is not part of the fixture, so text copied by one test could still be there in
  // the next. The read-only and password tests rely on finding it empty.
  void SetUp() override {
    TNativeTest::SetUp();
    EmptyClipboard();
  }
  HWND Edit(DWORD Style = 0, const std::string& Text = "", const TRect& R = Bounds(10, 10, 150, 22)) {
    HWND E = Control("EDIT", Style, R, Text);
    // Order matters: the focus change is pumped through before the notices are cleared, or its
    // notices would be counted as the test's own.
    SetFocus(E);
    Pump();
    Notices.clear();
    return E;
  }
  void Type(const std::string& Text) {
    // Each byte goes in as a character of its own, so this serves ASCII text; tests with wider
    // characters call InputChar with the code point. The cast keeps a byte above 127 from turning
    // negative where char is signed.
    for (char C : Text) InputChar(static_cast<unsigned char>(C));
    Pump();
  }
  std::pair<int, int> Sel(HWND E) {
    DWORD S = 0, F = 0;
    // The message writes both ends through the pointers. Its return value packs them into 16 bits
    // each, which would cut off large positions.
    Send(E, EM_GETSEL, reinterpret_cast<WPARAM>(&S), reinterpret_cast<LPARAM>(&F));
    return {static_cast<int>(S), static_cast<int>(F)};
  }
  void KeyWith(UINT Modifier, UINT K) {
    InputKey(Modifier, true);
    InputKey(K, true);
    InputKey(K, false);
    InputKey(Modifier, false);
    Pump();
  }
};

TEST_F(EditTest, TypingInsertsAtTheCaretAndNotifies) {
  HWND E = Edit();
  Type("helo");
  // Left puts the caret at 3, between l and o, so the new l makes "hello" and leaves the caret at
  // 4. That is five characters typed and five EN_CHANGE; moving the caret adds none.
  Key(VK_LEFT);
  Type("l");
  EXPECT_EQ(GetWindowText(E), "hello");
  EXPECT_EQ(Sel(E), (std::pair{4, 4}));
  EXPECT_EQ(Send(E, EM_GETMODIFY), 1);
  EXPECT_EQ(CountOf(EN_CHANGE), 5u);
  EXPECT_EQ(Codes(E).front(), EN_UPDATE) << "EN_UPDATE comes before EN_CHANGE";
  Key(VK_HOME);
  Key(VK_DELETE);
  Key(VK_END);
  // Character 8 is Backspace. Home and Delete took the h, End went behind the o, and this removes
  // it.
  Send(E, WM_CHAR, 8);
  EXPECT_EQ(GetWindowText(E), "ell");
}

TEST_F(EditTest, CharactersOfSeveralBytesMoveAndDeleteWhole) {
  HWND E = Edit();
  InputChar(U'\u00e9'); // two bytes in UTF-8
  InputChar(U'\u20ac'); // three
  InputChar(U'x');
  Pump();
  EXPECT_EQ(GetWindowText(E), "\xC3\xA9\xE2\x82\xACx");
  // The text is 2 + 3 + 1 = 6 bytes long. The first Left goes from 6 to 5, before the x, and the
  // second over all three bytes of the euro sign to 2.
  Key(VK_LEFT);
  Key(VK_LEFT);
  EXPECT_EQ(Sel(E), (std::pair{2, 2}));
  Send(E, WM_CHAR, 8);
  EXPECT_EQ(GetWindowText(E), "\xE2\x82\xACx");
  Send(E, EM_SETSEL, 1, 1);
  EXPECT_EQ(Sel(E), (std::pair{0, 0})) << "a position inside a character goes to its start";
  Key(VK_DELETE);
  EXPECT_EQ(GetWindowText(E), "x");
}

TEST_F(EditTest, SetTextReplacesEverythingAndClearsModifyAndUndo) {
  HWND E = Edit();
  Type("abc");
  SetWindowText(E, "new text");
  EXPECT_EQ(GetWindowText(E), "new text");
  EXPECT_EQ(GetWindowTextLength(E), 8);
  EXPECT_EQ(Send(E, EM_GETMODIFY), 0);
  EXPECT_EQ(Send(E, EM_CANUNDO), 0);
  // Setting the text from outside still sends EN_CHANGE, although it counts neither as a
  // modification nor as an edit to undo.
  EXPECT_EQ(Codes(E).back(), EN_CHANGE);
  Send(E, EM_SETMODIFY, 1);
  EXPECT_EQ(Send(E, EM_GETMODIFY), 1);
}

TEST_F(EditTest, SelectionTable) {
  HWND E = Edit(0, "0123456789");
  struct TCase {
    int Start, End;
    std::pair<int, int> Expected;
  };
  // Ends given in reverse are put in order, -1 as the end means the end of the text, and 99 is cut
  // back to the length, 10. A start of -1 drops the selection and leaves the caret at 10. The rows
  // run on one edit, so that row follows a selection from 3 to 10.
  const TCase Cases[] = {
      {2, 5, {2, 5}}, {5, 2, {2, 5}}, {0, -1, {0, 10}}, {3, 99, {3, 10}}, {-1, 0, {10, 10}}, {4, 4, {4, 4}},
  };
  for (const TCase& C : Cases) {
    // Going through intptr_t carries the sign of -1 into the full width of WPARAM.
    Send(E, EM_SETSEL, static_cast<WPARAM>(static_cast<std::intptr_t>(C.Start)), C.End);
    EXPECT_EQ(Sel(E), C.Expected) << C.Start << ", " << C.End;
  }
  EXPECT_TRUE(Notices.empty()) << "moving the selection changes no text";
  Send(E, EM_SETSEL, 2, 4);
  SendText(E, EM_REPLACESEL, 1, "ab");
  EXPECT_EQ(GetWindowText(E), "01ab456789");
  EXPECT_EQ(Sel(E), (std::pair{4, 4}));
}

TEST_F(EditTest, ShiftArrowsSelectAndTypingReplacesTheSelection) {
  HWND E = Edit(0, "hello world");
  Send(E, EM_SETSEL, 0, 0);
  KeyWith(VK_SHIFT, VK_RIGHT);
  KeyWith(VK_SHIFT, VK_RIGHT);
  EXPECT_EQ(Sel(E), (std::pair{0, 2}));
  KeyWith(VK_SHIFT, VK_END);
  EXPECT_EQ(Sel(E), (std::pair{0, 11}));
  // Left goes to the start of the selection, 0, and not one character back from its end at 11.
  Key(VK_LEFT);
  EXPECT_EQ(Sel(E), (std::pair{0, 0})) << "a plain arrow collapses the selection";
  Send(E, EM_SETSEL, 6, 11);
  Type("there");
  EXPECT_EQ(GetWindowText(E), "hello there");
}

TEST_F(EditTest, UndoTakesBackTheLastEditAndASecondUndoRedoes) {
  HWND E = Edit(0, "start");
  Send(E, EM_SETSEL, 5, 5);
  Type(" more");
  EXPECT_EQ(Send(E, EM_CANUNDO), 1);
  EXPECT_EQ(Send(E, WM_UNDO), 1);
  EXPECT_EQ(GetWindowText(E), "start") << "a run of typing undoes as one edit";
  // Undo swaps the text with what the last edit replaced, so undoing twice brings the typing back
  // instead of reaching an older edit.
  Send(E, WM_UNDO);
  EXPECT_EQ(GetWindowText(E), "start more");
  // Clearing the whole text is one edit too.
  Send(E, EM_SETSEL, 0, -1);
  Send(E, WM_CLEAR);
  EXPECT_EQ(GetWindowText(E), "");
  Send(E, EM_UNDO);
  EXPECT_EQ(GetWindowText(E), "start more");
  Send(E, EM_EMPTYUNDOBUFFER);
  EXPECT_EQ(Send(E, WM_UNDO), 0);
}

TEST_F(EditTest, CutCopyAndPasteGoThroughTheClipboard) {
  HWND E = Edit(0, "alpha beta");
  Send(E, EM_SETSEL, 0, 5);
  Send(E, WM_COPY);
  EXPECT_EQ(GetClipboardText(), "alpha");
  EXPECT_EQ(GetWindowText(E), "alpha beta");
  Send(E, EM_SETSEL, 5, 10);
  Send(E, WM_CUT);
  EXPECT_EQ(GetClipboardText(), " beta");
  EXPECT_EQ(GetWindowText(E), "alpha");
  Send(E, EM_SETSEL, 0, 0);
  Send(E, WM_PASTE);
  EXPECT_EQ(GetWindowText(E), " betaalpha");
  // Keys do the same: Ctrl+X, Ctrl+V (through the characters they type).
  Send(E, EM_SETSEL, 0, 5);
  // Ctrl with a letter types the letter's number in the alphabet: X is 24 and V is 22.
  Send(E, WM_CHAR, 24);
  Send(E, EM_SETSEL, 5, 5);
  Send(E, WM_CHAR, 22);
  EXPECT_EQ(GetWindowText(E), "alpha beta");
  SetClipboardText("two\r\nlines");
  Send(E, EM_SETSEL, 0, -1);
  Send(E, WM_PASTE);
  EXPECT_EQ(GetWindowText(E), "two") << "one line takes the clipboard's first line";
}

// The clipboard holds LF breaks, as every Linux program's does; the edit
// keeps its own CRLF inside, whatever kind of break was pasted.
TEST_F(EditTest, AMultiLineEditCopiesLineFeedsAndPastesAnyBreakAsItsOwn) {
  HWND E = Edit(ES_MULTILINE | ES_WANTRETURN, "one\r\ntwo\r\nthree", Bounds(10, 10, 150, 80));
  Send(E, EM_SETSEL, 0, -1);
  Send(E, WM_COPY);
  EXPECT_EQ(GetClipboardText(), "one\ntwo\nthree");
  // Inside the edit the break counts as two bytes, so "one", CRLF and "two" end at 3 + 2 + 3 = 8;
  // on the clipboard the same text has seven.
  Send(E, EM_SETSEL, 0, 8);
  Send(E, WM_CUT);
  EXPECT_EQ(GetClipboardText(), "one\ntwo") << "a cut copies the same way";
  // A lone LF, a lone CR and a CRLF each have to become one break. Converting CR and LF separately
  // would make two of the last and give five lines.
  SetClipboardText("a\nb\rc\r\nd");
  Send(E, EM_SETSEL, 0, -1);
  Send(E, WM_PASTE);
  EXPECT_EQ(GetWindowText(E), "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(Send(E, EM_GETLINECOUNT), 4);
}

TEST_F(EditTest, LimitStopsTypingAndCutsPastes) {
  HWND E = Edit();
  Send(E, EM_LIMITTEXT, 4);
  EXPECT_EQ(Send(E, EM_GETLIMITTEXT), 4);
  // Four characters fit; e and f are refused one by one, which gives the two EN_MAXTEXT.
  Type("abcdef");
  EXPECT_EQ(GetWindowText(E), "abcd");
  EXPECT_EQ(CountOf(EN_MAXTEXT), 2u);
  // The paste replaces "bc", so the two bytes it frees count as room: of "WXYZ" just "WX" goes in.
  Send(E, EM_SETSEL, 1, 3);
  SetClipboardText("WXYZ");
  Send(E, WM_PASTE);
  EXPECT_EQ(GetWindowText(E), "aWXd");
  Send(E, EM_LIMITTEXT, 0);
  EXPECT_EQ(Send(E, EM_GETLIMITTEXT), 0x7FFFFFFE);
}

// The limit counts bytes; a character of several bytes goes in whole or not at all.
TEST_F(EditTest, LimitNeverSplitsACharacterOfSeveralBytes) {
  HWND E = Edit();
  Send(E, EM_LIMITTEXT, 4);
  Type("ab");
  InputChar(U'\u20ac'); // three bytes, two of room
  Pump();
  EXPECT_EQ(GetWindowText(E), "ab");
  EXPECT_EQ(CountOf(EN_MAXTEXT), 1u);
  SetClipboardText("\xC3\xA9\xC3\xA9");
  Send(E, WM_PASTE);
  EXPECT_EQ(GetWindowText(E), "ab\xC3\xA9") << "as much of a paste as fits, in whole characters";
}

TEST_F(EditTest, ReadOnlyRefusesEveryChangeButCopies) {
  HWND E = Edit(0, "fixed");
  EXPECT_EQ(Send(E, EM_SETREADONLY, 1), 1);
  EXPECT_TRUE(GetWindowLong(E, GWL_STYLE) & ES_READONLY);
  // With everything selected, the typing, cut, clear and Delete below would all have something to
  // change if they were let through.
  Send(E, EM_SETSEL, 0, -1);
  Type("x");
  Send(E, WM_CUT);
  Send(E, WM_CLEAR);
  Key(VK_DELETE);
  EXPECT_EQ(GetWindowText(E), "fixed");
  EXPECT_FALSE(HasClipboardText()) << "a cut of a read-only edit copies nothing either";
  Send(E, WM_COPY);
  EXPECT_EQ(GetClipboardText(), "fixed");
  EXPECT_TRUE(Notices.empty());
  // The whole text is still selected from before, so the x replaces it.
  Send(E, EM_SETREADONLY, 0);
  Type("x");
  EXPECT_EQ(GetWindowText(E), "x");
}

TEST_F(EditTest, EnterBreaksALineOnlyWhereReturnsAreWanted) {
  struct TCase {
    DWORD Style;
    const char* Expected;
  };
  const TCase Cases[] = {
      {0, "ab"},
      {ES_MULTILINE, "ab"},
      {ES_MULTILINE | ES_WANTRETURN, "a\r\nb"},
  };
  for (const TCase& C : Cases) {
    HWND E = Edit(C.Style | ES_AUTOHSCROLL, "", Bounds(10, 10, 150, 60));
    Type("a");
    InputKey(VK_RETURN, true);
    InputKey(VK_RETURN, false);
    // Enter was queued but not pumped; the pump inside Type delivers it first and then the b.
    Type("b");
    EXPECT_EQ(GetWindowText(E), C.Expected) << std::hex << C.Style;
    DestroyWindow(E);
  }
}

TEST_F(EditTest, LinesOfAMultiLineEdit) {
  HWND E = Edit(ES_MULTILINE | ES_AUTOHSCROLL, "first\r\nsecond line\r\n\r\nlast", Bounds(10, 10, 150, 80));
  EXPECT_EQ(Send(E, EM_GETLINECOUNT), 4);
  // A line starts after the length of the one before plus two for its break: 0 + 5 + 2 = 7, 7 + 11
  // + 2 = 20, and 20 + 0 + 2 = 22 after the empty line.
  const LRESULT Starts[] = {0, 7, 20, 22};
  const LRESULT Lengths[] = {5, 11, 0, 4};
  for (int I = 0; I < 4; ++I) {
    EXPECT_EQ(Send(E, EM_LINEINDEX, static_cast<WPARAM>(I)), Starts[I]) << I;
    // EM_LINELENGTH takes a character position, not a line number, so the start of the line is
    // passed.
    EXPECT_EQ(Send(E, EM_LINELENGTH, static_cast<WPARAM>(Starts[I])), Lengths[I]) << I;
    EXPECT_EQ(Send(E, EM_LINEFROMCHAR, static_cast<WPARAM>(Starts[I])), I);
  }
  EXPECT_EQ(Send(E, EM_LINEINDEX, 4), -1);
  char Buffer[32] = {};
  const WORD Size = sizeof Buffer;
  // EM_GETLINE reads the room in the buffer from its first word, so the size has to be written
  // there before the call. The text then overwrites it, and the result is the number of bytes
  // copied.
  std::memcpy(Buffer, &Size, sizeof Size);
  EXPECT_EQ(Send(E, EM_GETLINE, 1, reinterpret_cast<LPARAM>(Buffer)), 11);
  EXPECT_EQ(std::string(Buffer, 11), "second line");
  // Up and Down keep the column as near as the lines allow.
  Send(E, EM_SETSEL, 3, 3);
  Key(VK_DOWN);
  EXPECT_EQ(Send(E, EM_LINEFROMCHAR, static_cast<WPARAM>(Sel(E).first)), 1);
  Key(VK_DOWN);
  EXPECT_EQ(Sel(E).first, 20);
  KeyWith(VK_CONTROL, VK_END);
  EXPECT_EQ(Sel(E).first, 26);
  // Four of the five Backspaces take "last"; the fifth removes CR and LF together, from 22 back to
  // 20.
  Send(E, WM_CHAR, 8);
  Send(E, WM_CHAR, 8);
  Send(E, WM_CHAR, 8);
  Send(E, WM_CHAR, 8);
  Send(E, WM_CHAR, 8);
  EXPECT_EQ(GetWindowText(E), "first\r\nsecond line\r\n") << "a line break goes in one step";
}

// Typing in the middle leaves the text in two pieces, split where the
// typing stopped; every read of the line being typed in joins them.
TEST_F(EditTest, ReadsAcrossWhereTheTypingStoppedInTheMiddle) {
  HWND E = Edit(ES_MULTILINE | ES_AUTOHSCROLL, "first line\r\nsecond line\r\nthird", Bounds(10, 10, 200, 80));
  // The second line starts at 12, so 15 lies behind "sec" and the typing stops at 17. The line is
  // then 13 bytes long and the third starts at 12 + 13 + 2 = 27.
  Send(E, EM_SETSEL, 15, 15);
  Type("XY");
  EXPECT_EQ(GetWindowText(E), "first line\r\nsecXYond line\r\nthird");
  char Buffer[32] = {};
  const WORD Size = sizeof Buffer;
  std::memcpy(Buffer, &Size, sizeof Size);
  ASSERT_EQ(Send(E, EM_GETLINE, 1, reinterpret_cast<LPARAM>(Buffer)), 13);
  EXPECT_EQ(std::string(Buffer, 13), "secXYond line");
  EXPECT_EQ(Send(E, EM_LINEINDEX, 2), 27);
  KeyWith(VK_CONTROL, VK_LEFT);
  EXPECT_EQ(Sel(E).first, 12);
  KeyWith(VK_CONTROL, VK_RIGHT);
  EXPECT_EQ(Sel(E).first, 21) << "the word runs on across the split";
  // 14 to 19 begins before the typed letters and ends after them, so the copy has to take bytes
  // from both pieces.
  Send(E, EM_SETSEL, 14, 19);
  Send(E, WM_COPY);
  EXPECT_EQ(GetClipboardText(), "cXYon");
  TDrawingRecorder Rec(E);
  InvalidateRect(E, nullptr, true);
  UpdateWindow(E);
  std::vector<std::string> Drawn;
  for (const auto& Call : Rec.CallsOf(TDrawOp::ExtTextOut)) Drawn.push_back(Call.Text);
  EXPECT_EQ(Drawn, (std::vector<std::string>{"first line", "secXYond line", "cXYon", "third"}))
      << "each line, then the selection over its line";
}

TEST_F(EditTest, WordWrapBreaksAtSpacesToFitTheWidth) {
  const char* Text = "one two three four five six";
  // A multi-line edit wraps when it lacks ES_AUTOHSCROLL; the second one, of the same size, has it
  // and keeps the text on one line.
  HWND Wrapped = Edit(ES_MULTILINE, Text, Bounds(0, 0, 60, 100));
  HWND Long = Edit(ES_MULTILINE | ES_AUTOHSCROLL, Text, Bounds(0, 0, 60, 100));
  EXPECT_EQ(Send(Long, EM_GETLINECOUNT), 1);
  const int Lines = static_cast<int>(Send(Wrapped, EM_GETLINECOUNT));
  EXPECT_GT(Lines, 2);
  for (int I = 1; I < Lines; ++I) {
    const LRESULT Start = Send(Wrapped, EM_LINEINDEX, static_cast<WPARAM>(I));
    EXPECT_EQ(Text[Start - 1], ' ') << "line " << I << " starts after a space";
  }
  EXPECT_EQ(GetWindowText(Wrapped), Text) << "wrapping adds no characters";
}

TEST_F(EditTest, FormattingRectangleWithoutRepaint) {
  HWND E = Edit(0, "text");
  // Painting what is still pending leaves the update region empty, so that the check after
  // EM_SETRECTNP sees just what that message adds.
  UpdateWindow(E);
  const TRect Format = Rect(2, 2, 100, 20);
  Send(E, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&Format));
  TRect Got;
  EXPECT_FALSE(GetUpdateRect(E, &Got, false)) << "NP: nothing to repaint";
  Send(E, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&Got));
  EXPECT_EQ(Got, Format);
  const TRect Other = Rect(4, 2, 90, 20);
  Send(E, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&Other));
  EXPECT_TRUE(GetUpdateRect(E, &Got, false));
  TDrawingRecorder Rec(E);
  UpdateWindow(E);
  auto Texts = Rec.CallsOf(TDrawOp::ExtTextOut);
  ASSERT_FALSE(Texts.empty());
  EXPECT_EQ(Texts[0].Point.X, 4 + EditTextMargin) << "the text keeps the margin inside the rectangle";
}

TEST_F(EditTest, AlignmentPlacesTheText) {
  for (DWORD Align : {ES_LEFT, ES_CENTER, ES_RIGHT}) {
    HWND E = Edit(ES_MULTILINE | Align, "ab", Bounds(0, 0, 100, 40));
    TDrawingRecorder Rec(E);
    InvalidateRect(E, nullptr, true);
    UpdateWindow(E);
    auto Texts = Rec.CallsOf(TDrawOp::ExtTextOut);
    ASSERT_EQ(Texts.size(), 1u);
    const int X = Texts[0].Point.X;
    if (Align == ES_LEFT) {
      EXPECT_EQ(X, 2) << "the classic margin from the border";
    } else if (Align == ES_CENTER) {
      // Half of what the text leaves free of the 100 pixels; the tolerance allows for the width of
      // "ab" in the font in use.
      EXPECT_NEAR(X, 45, 6);
    } else {
      EXPECT_GT(X, 80);
    }
    DestroyWindow(E);
  }
}

TEST_F(EditTest, SelectionHidesWithoutFocusUnlessNoHideSel) {
  for (DWORD Style : {DWORD(0), ES_NOHIDESEL}) {
    HWND E = Edit(Style, "selected");
    Send(E, EM_SETSEL, 0, -1);
    // Edit gave the control the focus, so it has to be taken away before the repaint is recorded.
    SetFocus(Parent);
    TDrawingRecorder Rec(E);
    InvalidateRect(E, nullptr, true);
    UpdateWindow(E);
    bool Highlight = false;
    for (const TDrawCall& C : Rec.CallsOf(TDrawOp::FillRect)) Highlight |= C.Color == clHighlight;
    EXPECT_EQ(Highlight, Style == ES_NOHIDESEL);
    DestroyWindow(E);
  }
}

TEST_F(EditTest, CaretFollowsTheFocusAndTheText) {
  HWND E = Edit(0, "");
  TCaretInfo C = GetCaretInfo();
  EXPECT_EQ(C.Owner, E);
  EXPECT_TRUE(C.Visible);
  const int Start = C.Rect.Left;
  Type("www");
  EXPECT_GT(GetCaretInfo().Rect.Left, Start);
  SetFocus(Parent);
  EXPECT_EQ(GetCaretInfo().Owner, nullptr);
  EXPECT_EQ(Codes(E).back(), EN_KILLFOCUS);
}

TEST_F(EditTest, MousePlacesTheCaretAndDragSelects) {
  HWND E = Edit(0, "abcdefgh");
  TPoint Origin{0, 0};
  ClientToScreen(E, Origin);
  // The press falls at the left edge, before the first letter, and the move ends near the right
  // edge, past the last one, so the drag covers all 8 characters.
  InputMouseButton(VK_LBUTTON, true, Origin.X + 1, Origin.Y + 5);
  InputMouseMove(Origin.X + 140, Origin.Y + 5);
  InputMouseButton(VK_LBUTTON, false, Origin.X + 140, Origin.Y + 5);
  Pump();
  EXPECT_EQ(Sel(E), (std::pair{0, 8}));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(EditTest, MultiLineEditScrollsByItsBarAndToTheCaret) {
  std::string Text;
  for (int I = 0; I < 20; ++I) Text += "line " + std::to_string(I) + "\r\n";
  HWND E = Edit(ES_MULTILINE | ES_AUTOHSCROLL | WS_VSCROLL, Text, Bounds(0, 0, 120, 60));
  EXPECT_TRUE(GetWindowLong(E, GWL_STYLE) & WS_VSCROLL);
  EXPECT_EQ(Send(E, EM_GETFIRSTVISIBLELINE), 0);
  Send(E, WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(Send(E, EM_GETFIRSTVISIBLELINE), 1);
  EXPECT_EQ(GetScrollPos(E, SB_VERT), 1);
  // Moving the selection scrolls by itself here; no separate message asks for the caret to be
  // shown.
  Send(E, EM_SETSEL, 0, 0);
  EXPECT_EQ(Send(E, EM_GETFIRSTVISIBLELINE), 0) << "the caret is brought into view";
  KeyWith(VK_CONTROL, VK_END);
  EXPECT_GT(Send(E, EM_GETFIRSTVISIBLELINE), 10);
  SetWindowText(E, "short");
  EXPECT_TRUE(GetWindowLong(E, GWL_STYLE) & WS_VSCROLL) << "the bar stays, disabled";
  EXPECT_EQ(GetScrollPos(E, SB_VERT), 0);
}

TEST_F(EditTest, WordsByCtrlArrowsAndDoubleClick) {
  HWND E = Edit(0, "one two  three");
  // The words start at 0, 4 and 9. Ctrl+Right stops at the next start, so it crosses both spaces
  // before "three" in one step.
  Send(E, EM_SETSEL, 0, 0);
  KeyWith(VK_CONTROL, VK_RIGHT);
  EXPECT_EQ(Sel(E), (std::pair{4, 4}));
  KeyWith(VK_CONTROL, VK_RIGHT);
  EXPECT_EQ(Sel(E), (std::pair{9, 9}));
  KeyWith(VK_CONTROL, VK_LEFT);
  EXPECT_EQ(Sel(E), (std::pair{4, 4}));
  // The point is in client coordinates and falls on "one"; the selection ends at 3, without the
  // space behind the word.
  Send(E, WM_LBUTTONDBLCLK, 0, MAKELPARAM(3, 5));
  EXPECT_EQ(Sel(E), (std::pair{0, 3}));
}

TEST_F(EditTest, PasswordShowsMarksAndKeepsItsTextToItself) {
  // The literal is split because a hex escape runs on over further hex digits and would take in
  // the c of "cret". The text is 6 characters in 7 bytes, so marks counted by bytes would come to
  // seven.
  HWND E = Edit(ES_PASSWORD, "s\xC3\xA9"
                             "cret");
  TDrawingRecorder Rec(E);
  InvalidateRect(E, nullptr, true);
  UpdateWindow(E);
  auto Texts = Rec.CallsOf(TDrawOp::ExtTextOut);
  ASSERT_FALSE(Texts.empty());
  EXPECT_EQ(Texts[0].Text, "******") << "one mark per character";
  Send(E, EM_SETSEL, 0, -1);
  Send(E, WM_COPY);
  EXPECT_FALSE(HasClipboardText()) << "a password is not copied out";
  EXPECT_EQ(GetWindowText(E), "s\xC3\xA9"
                              "cret");
}

TEST_F(EditTest, DialogCodes) {
  HWND Single = Edit();
  HWND Multi = Edit(ES_MULTILINE);
  const LRESULT Base = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
  EXPECT_EQ(Send(Single, WM_GETDLGCODE), Base);
  EXPECT_EQ(Send(Multi, WM_GETDLGCODE), Base | DLGC_WANTALLKEYS);
}

} // namespace
} // namespace zelmar_test
