// The edit's layout after each edit: laying out only the changed part must
// give exactly the lines a layout of the whole text gives, with and without
// word wrap, for typing, deleting, pasting line breaks, replacing
// selections across lines, undo and redo.
#include "NativeTestSupport.h"

#include "platform/window/native/EditLayout.h"
#include "platform/window/native/EditText.h"

#include <cstdint>

namespace zelmar_test {
namespace {

class EditLayoutTest : public TNativeTest {
protected:
  static std::vector<std::pair<int, int>> Lines(const TEditLayout& L) {
    std::vector<std::pair<int, int>> Out;
    for (int I = 0; I < L.Count(); ++I) Out.emplace_back(L.Line(I).Start, L.Line(I).Length);
    return Out;
  }
};

TEST_F(EditLayoutTest, UpdatingAfterEachEditGivesTheLinesOfAWholeLayout) {
  HDC DC = GetDC(nullptr);
  ASSERT_TRUE(DC);
  const std::string Start = "The quick brown fox\r\njumps over the lazy dog.\r\n\r\n"
                            "Averyveryverylongwordthatcannotfitanywhere at all\r\n"
                            "Gr\xC3\xBC\xC3\x9F"
                            "e aus K\xC3\xB6ln, \xE2\x82\xAC 5\r\nlast line";
  const char* Pieces[] = {"a", " ", "\r\n", "word ", "\xC3\xA9", "two\r\nlines\r\n", "x y z ", ""};
  struct TMode {
    const char* What;
    bool Wrap;
    int Width;
  };
  for (const TMode Mode : {TMode{"no wrap", false, 0}, TMode{"wrap wide", true, 120}, TMode{"wrap narrow", true, 30}}) {
    SCOPED_TRACE(Mode.What);
    TEditText Text;
    Text.SetText(Start);
    TEditLayout Layout;
    Layout.Build(DC, Text.Parts(), true, Mode.Wrap, Mode.Width);
    Text.TakeChange();
    ASSERT_EQ(Layout.Count() > 6, Mode.Wrap) << "the narrow layouts wrap";
    std::uint32_t Seed = 12345;
    auto Random = [&Seed](int N) {
      Seed = Seed * 1103515245u + 12345u;
      return static_cast<int>((Seed >> 8) % static_cast<std::uint32_t>(N));
    };
    for (int Step = 0; Step < 400; ++Step) {
      const int Len = Text.Length() + 1;
      switch (Random(6)) {
      case 0: Text.Select(Random(Len), Random(Len)); break;
      case 1: Text.Select(Random(Len), Random(Len)), Text.ReplaceSelection(Pieces[Random(8)], true); break;
      case 2: Text.ReplaceSelection(Pieces[Random(8)], true, true); break;
      case 3: Text.DeleteBack(); break;
      case 4: Text.DeleteForward(); break;
      default: Text.Undo(); break;
      }
      const TEditText::TChange C = Text.TakeChange();
      if (C.Whole)
        Layout.Build(DC, Text.Parts(), true, Mode.Wrap, Mode.Width);
      else
        Layout.Update(DC, Text.Parts(), C.Start, C.Removed, C.Inserted, true, Mode.Wrap, Mode.Width);
      TEditLayout Whole;
      Whole.Build(DC, Text.Parts(), true, Mode.Wrap, Mode.Width);
      ASSERT_EQ(Lines(Layout), Lines(Whole)) << "step " << Step << ", text:\n" << Text.Text();
      for (int P = 0; P <= Text.Length(); P += 7) ASSERT_EQ(Layout.LineOf(P), Whole.LineOf(P)) << P;
    }
  }
  ReleaseDC(nullptr, DC);
}

// Edits far apart in a long text: the lines between two edits settle the
// later lines' move, in both directions, and line breaks added or taken
// away change which lines are still to move.
TEST_F(EditLayoutTest, EditsFarApartInALongTextKeepEveryLineWhereAWholeLayoutPutsIt) {
  HDC DC = GetDC(nullptr);
  ASSERT_TRUE(DC);
  std::string Start;
  for (int I = 0; I < 300; ++I) Start += "line " + std::to_string(I) + " with a few words\r\n";
  // Where (a share of the length), how many bytes go, what comes instead.
  const struct {
    double Where;
    int Removed;
    const char* Put;
  } Edits[] = {{0.01, 0, "x"},         {0.95, 0, "y y y y y y y y y y "},
               {0.02, 0, "\r\n"},      {0.8, 0, "two\r\nlines "},
               {0.0, 0, "a"},          {1.0, 0, "end"},
               {0.5, 40, ""},          {0.51, 0, "back\r\n"},
               {0.1, 300, "\r\n\r\n"}, {0.9, 2, ""},
               {0.3, 0, "z"},          {0.31, 0, "z"}};
  for (const bool Wrap : {false, true}) {
    SCOPED_TRACE(Wrap ? "wrap" : "no wrap");
    TEditText Text;
    Text.SetText(Start);
    TEditLayout Layout;
    Layout.Build(DC, Text.Parts(), true, Wrap, 60);
    Text.TakeChange();
    for (const auto& E : Edits) {
      const int At = static_cast<int>(E.Where * Text.Length());
      Text.Select(At, At + E.Removed);
      Text.ReplaceSelection(E.Put, true);
      const TEditText::TChange C = Text.TakeChange();
      ASSERT_FALSE(C.Whole);
      Layout.Update(DC, Text.Parts(), C.Start, C.Removed, C.Inserted, true, Wrap, 60);
      TEditLayout Whole;
      Whole.Build(DC, Text.Parts(), true, Wrap, 60);
      ASSERT_EQ(Lines(Layout), Lines(Whole)) << "after an edit at " << At;
      for (int P = 0; P <= Text.Length(); P += 13) ASSERT_EQ(Layout.LineOf(P), Whole.LineOf(P)) << P;
    }
  }
  ReleaseDC(nullptr, DC);
}

// Undo puts back only the span the edit replaced, and a second undo redoes.
TEST_F(EditLayoutTest, UndoAndRedoOfARunOfTypingAndOfADeletion) {
  TEditText Text;
  Text.SetText("one two three");
  Text.Select(4, 4);
  for (char C : std::string("big ")) Text.ReplaceSelection(std::string(1, C), true, true);
  EXPECT_EQ(Text.Text(), "one big two three");
  EXPECT_TRUE(Text.Undo());
  EXPECT_EQ(Text.Text(), "one two three");
  EXPECT_TRUE(Text.Undo());
  EXPECT_EQ(Text.Text(), "one big two three");
  Text.Select(0, 8);
  Text.DeleteBack();
  EXPECT_EQ(Text.Text(), "two three");
  Text.Undo();
  EXPECT_EQ(Text.Text(), "one big two three");
  EXPECT_EQ(Text.SelStart(), 0);
  EXPECT_EQ(Text.SelEnd(), 8) << "the selection comes back too";
}

} // namespace
} // namespace zelmar_test
