// The edit's text in its gap buffer: edits at the start, in the middle and
// at the end, on both sides of the last edit and across it, characters of
// several bytes beside the gap, and undo of edits made on either side;
// each step's text, caret and reads in two pieces checked against the
// bytes expected.
#include "platform/window/native/EditText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelmar_test {
namespace {

using platform::TEditText;
using platform::TTextParts;

// Each value stands for one or more calls that Apply makes. Type and Replace both insert text, but
// Type hands it over byte by byte while Replace does it in a single call.
enum class TOp { Select, Type, Replace, Back, Forward, Left, Right, Undo };

// One step and what the text and the selection are after it.
struct TStep {
  // A and B are read for Select only, and Text for Type and Replace only. The other operations
  // leave them at 0 and the empty string.
  TOp Op;
  int A = 0;
  int B = 0;
  const char* Text = "";
  // The whole text after the step, not just the part that changed.
  const char* Expect = "";
  // Both ends are byte offsets into Expect, not character counts, so the caret after "a" and a
  // two-byte character is 3. SelStart must not exceed SelEnd or the length of Expect, because the
  // test cuts the selected text out of Expect with them. Equal values mean a plain caret.
  int SelStart = 0;
  int SelEnd = 0;
};

struct TTextCase {
  const char* Name;
  const char* Start;
  // The steps run in order on one edit, so each expectation rests on the text, selection and undo
  // state left by the steps before it. Adding or removing a step can change what every later one
  // must expect.
  std::vector<TStep> Steps;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TTextCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TTextCase& Case, std::ostream* Out) { *Out << Case.Name; }

void Apply(TEditText& T, const TStep& S) {
  switch (S.Op) {
  case TOp::Select: T.Select(S.A, S.B); break;
  case TOp::Type:
    // One call per byte, with a third argument that Replace leaves at its default. Calls made this
    // way are undone together: after "new" is typed in three calls, one Undo leaves the text
    // empty. The loop ends at the terminating zero and splits characters of several bytes, so the
    // cases type ASCII only.
    for (const char* C = S.Text; *C; ++C) T.ReplaceSelection(std::string(1, *C), true, true);
    break;
  case TOp::Replace: T.ReplaceSelection(S.Text, true); break;
  case TOp::Back: T.DeleteBack(); break;
  case TOp::Forward: T.DeleteForward(); break;
  // Both arguments are worked out before Select runs, so they are the same place and the selection
  // collapses there. Prev steps over a whole character: from 6, behind a three-byte one, it gives
  // 3.
  case TOp::Left: T.Select(T.Prev(T.Caret()), T.Prev(T.Caret())); break;
  // The mirror of Left. Next goes from 3 to 6 over a three-byte character, and from 3 to 5 over a
  // "\r\n" pair.
  case TOp::Right: T.Select(T.Next(T.Caret()), T.Next(T.Caret())); break;
  // A second Undo in a row takes back the first, so the cases also use it as a redo.
  case TOp::Undo: T.Undo(); break;
  }
}

class EditTextEdits : public ::testing::TestWithParam<TTextCase> {};

TEST_P(EditTextEdits, EachStepLeavesTheExpectedBytesAndSelection) {
  // A new edit for each case, so no gap position or undo state carries over from another one.
  TEditText T;
  T.SetText(GetParam().Start);
  int Index = 0;
  for (const TStep& S : GetParam().Steps) {
    Apply(T, S);
    const std::string Expect = S.Expect;
    // The trace lasts until the end of this pass of the loop and puts the step's number, counted
    // from 0, on each failure below it.
    SCOPED_TRACE("step " + std::to_string(Index++));
    // Fatal, because once the text is wrong the later steps would start from the wrong state and
    // only add noise.
    ASSERT_EQ(T.Text(), Expect);
    EXPECT_EQ(T.Length(), static_cast<int>(Expect.size()));
    EXPECT_EQ(T.SelStart(), S.SelStart);
    EXPECT_EQ(T.SelEnd(), S.SelEnd);
    // substr takes a start and a count, hence the subtraction: a selection of 8 to 10 in
    // "01c23456ab789" is substr(8, 2), which is "ab".
    EXPECT_EQ(T.Selected(), Expect.substr(S.SelStart, S.SelEnd - S.SelStart));
    // Every range read through the pieces, wherever the gap stands.
    const TTextParts P = T.Parts();
    // Range may put its bytes here when they span both pieces. One string serves all the calls
    // because each result is compared before the next call can overwrite it.
    std::string Scratch;
    for (int I = 0; I < T.Length(); ++I) ASSERT_EQ(P[I], Expect[static_cast<std::size_t>(I)]) << I;
    for (int I = 0; I <= T.Length(); ++I)
      for (int N = 0; I + N <= T.Length(); ++N) ASSERT_EQ(P.Range(I, N, Scratch), Expect.substr(I, N)) << I << "+" << N;
  }
}

// é is two bytes, € three.
#define E_ACUTE "\xC3\xA9"
// The macros are separate literals so that they can stand next to other text. Written as one
// literal, "\xAC" followed by "b" would be read as a single longer hex escape, since b is a hex
// digit.
#define EURO "\xE2\x82\xAC"

// A step lists operation, A, B, Text, Expect, SelStart and SelEnd. In
// AReplacementAcrossTheLastEdit, bytes 3 to 11 of "hello big world" are "lo big w"; four bytes
// replace them, so the caret lands on 3 + 4 = 7, and Undo brings back the text with 3 to 11
// selected. Select may land elsewhere than asked: 5 lies inside the three-byte character that
// starts at 3, and 4 lies between "\r" and "\n", so both end at 3. The lambda's names become test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, EditTextEdits,
                         ::testing::Values(TTextCase{"AtTheStart",
                                                     "hello world",
                                                     {{TOp::Type, 0, 0, "AB", "ABhello world", 2, 2},
                                                      {TOp::Back, 0, 0, "", "Ahello world", 1, 1},
                                                      {TOp::Left, 0, 0, "", "Ahello world", 0, 0},
                                                      {TOp::Forward, 0, 0, "", "hello world", 0, 0},
                                                      {TOp::Undo, 0, 0, "", "Ahello world", 0, 1}}},
                                           TTextCase{"InTheMiddleBothWays",
                                                     "hello world",
                                                     {{TOp::Select, 5, 5, "", "hello world", 5, 5},
                                                      {TOp::Type, 0, 0, "XY", "helloXY world", 7, 7},
                                                      {TOp::Back, 0, 0, "", "helloX world", 6, 6},
                                                      {TOp::Forward, 0, 0, "", "helloXworld", 6, 6},
                                                      {TOp::Left, 0, 0, "", "helloXworld", 5, 5},
                                                      {TOp::Left, 0, 0, "", "helloXworld", 4, 4},
                                                      {TOp::Forward, 0, 0, "", "hellXworld", 4, 4}}},
                                           TTextCase{"AtTheEnd",
                                                     "hello world",
                                                     {{TOp::Select, 11, 11, "", "hello world", 11, 11},
                                                      {TOp::Type, 0, 0, "!", "hello world!", 12, 12},
                                                      {TOp::Back, 0, 0, "", "hello world", 11, 11},
                                                      {TOp::Back, 0, 0, "", "hello worl", 10, 10},
                                                      {TOp::Forward, 0, 0, "", "hello worl", 10, 10}}},
                                           TTextCase{"BeforeAndAfterTheLastEdit",
                                                     "hello world",
                                                     {{TOp::Select, 8, 8, "", "hello world", 8, 8},
                                                      {TOp::Type, 0, 0, "a", "hello woarld", 9, 9},
                                                      {TOp::Select, 2, 2, "", "hello woarld", 2, 2},
                                                      {TOp::Type, 0, 0, "b", "hebllo woarld", 3, 3},
                                                      {TOp::Select, 12, 12, "", "hebllo woarld", 12, 12},
                                                      {TOp::Back, 0, 0, "", "hebllo woard", 11, 11},
                                                      {TOp::Select, 0, 0, "", "hebllo woard", 0, 0},
                                                      {TOp::Forward, 0, 0, "", "ebllo woard", 0, 0}}},
                                           TTextCase{"AReplacementAcrossTheLastEdit",
                                                     "hello world",
                                                     {{TOp::Select, 6, 6, "", "hello world", 6, 6},
                                                      {TOp::Type, 0, 0, "big ", "hello big world", 10, 10},
                                                      {TOp::Select, 3, 11, "", "hello big world", 3, 11},
                                                      {TOp::Replace, 0, 0, "p, w", "help, world", 7, 7},
                                                      {TOp::Undo, 0, 0, "", "hello big world", 3, 11},
                                                      {TOp::Undo, 0, 0, "", "help, world", 7, 7}}},
                                           TTextCase{"SeveralBytesBesideTheGap",
                                                     "a" E_ACUTE EURO "b",
                                                     {{TOp::Select, 3, 3, "", "a" E_ACUTE EURO "b", 3, 3},
                                                      {TOp::Type, 0, 0, "x", "a" E_ACUTE "x" EURO "b", 4, 4},
                                                      {TOp::Back, 0, 0, "", "a" E_ACUTE EURO "b", 3, 3},
                                                      {TOp::Right, 0, 0, "", "a" E_ACUTE EURO "b", 6, 6},
                                                      {TOp::Left, 0, 0, "", "a" E_ACUTE EURO "b", 3, 3},
                                                      {TOp::Left, 0, 0, "", "a" E_ACUTE EURO "b", 1, 1},
                                                      {TOp::Select, 5, 5, "", "a" E_ACUTE EURO "b", 3, 3},
                                                      {TOp::Forward, 0, 0, "", "a" E_ACUTE "b", 3, 3},
                                                      {TOp::Back, 0, 0, "", "ab", 1, 1},
                                                      {TOp::Undo, 0, 0, "", "a" E_ACUTE "b", 1, 3}}},
                                           TTextCase{"UndoOfEditsOnBothSidesOfTheGap",
                                                     "0123456789",
                                                     {{TOp::Select, 7, 7, "", "0123456789", 7, 7},
                                                      {TOp::Type, 0, 0, "ab", "0123456ab789", 9, 9},
                                                      {TOp::Select, 2, 2, "", "0123456ab789", 2, 2},
                                                      {TOp::Type, 0, 0, "c", "01c23456ab789", 3, 3},
                                                      {TOp::Undo, 0, 0, "", "0123456ab789", 2, 2},
                                                      {TOp::Undo, 0, 0, "", "01c23456ab789", 3, 3},
                                                      {TOp::Select, 8, 10, "", "01c23456ab789", 8, 10},
                                                      {TOp::Back, 0, 0, "", "01c23456789", 8, 8},
                                                      {TOp::Select, 0, 0, "", "01c23456789", 0, 0},
                                                      {TOp::Undo, 0, 0, "", "01c23456ab789", 8, 10}}},
                                           TTextCase{"LineBreaksBesideTheGap",
                                                     "one\r\ntwo",
                                                     {{TOp::Select, 5, 5, "", "one\r\ntwo", 5, 5},
                                                      {TOp::Replace, 0, 0, "\r\n", "one\r\n\r\ntwo", 7, 7},
                                                      {TOp::Select, 4, 4, "", "one\r\n\r\ntwo", 3, 3},
                                                      {TOp::Forward, 0, 0, "", "one\r\ntwo", 3, 3},
                                                      {TOp::Right, 0, 0, "", "one\r\ntwo", 5, 5},
                                                      {TOp::Back, 0, 0, "", "onetwo", 3, 3}}},
                                           TTextCase{"EverythingAwayAndRetyped",
                                                     "old text",
                                                     {{TOp::Select, 0, 8, "", "old text", 0, 8},
                                                      {TOp::Back, 0, 0, "", "", 0, 0},
                                                      {TOp::Type, 0, 0, "new", "new", 3, 3},
                                                      {TOp::Undo, 0, 0, "", "", 0, 0},
                                                      {TOp::Undo, 0, 0, "", "new", 3, 3}}}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A text in two pieces: a range inside one is read in place, one across
// the join is copied.
TEST(TextParts, RangesFindsAndCopiesAcrossTheJoin) {
  // Named strings rather than temporaries, because the parts refer to their bytes and the checks
  // below compare against their addresses.
  const std::string First = "abc", Second = "defg";
  const TTextParts P(First, Second);
  EXPECT_EQ(P.Size(), 7);
  std::string Scratch;
  // Comparing addresses, not contents, is what shows that nothing was copied. This range ends
  // exactly at the join and the next one starts there, so neither crosses it.
  EXPECT_EQ(P.Range(0, 3, Scratch).data(), First.data()) << "in place";
  EXPECT_EQ(P.Range(3, 2, Scratch).data(), Second.data()) << "in place";
  // Two bytes come from the first piece and three from the second.
  EXPECT_EQ(P.Range(1, 5, Scratch), "bcdef");
  EXPECT_EQ(P.Range(2, 2, Scratch), "cd");
  // The second argument is a length: five bytes from offset 2 are "cdefg", where an end offset of
  // 5 would give "cde".
  EXPECT_EQ(P.Copy(2, 5), "cdefg");
  const struct {
    char C;
    int From;
    // An offset over both pieces together, so 'd', the first byte of the second piece, is found at
    // 3. The search includes From itself ('c' from 2 is 2) and does not look back ('a' from 1 is
    // -1). From may equal the size, which finds nothing.
    int Found;
  } Finds[] = {{'d', 0, 3}, {'a', 1, -1}, {'c', 2, 2}, {'g', 6, 6}, {'e', 5, -1}, {'x', 0, -1}, {'a', 7, -1}};
  for (const auto& F : Finds) EXPECT_EQ(P.Find(F.C, F.From), F.Found) << F.C << " from " << F.From;
}

} // namespace
} // namespace zelmar_test
