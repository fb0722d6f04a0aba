/*
 * Exercises a string list through its views of the same lines: plain text, comma text, name=value
 * pairs and attached objects. Turning sorting on changes the rules: Add picks the position,
 * duplicates are treated as configured, and calls that name a position are refused. A fixture logs
 * the changing and change events, which come in pairs around each change or around a whole
 * BeginUpdate and EndUpdate bracket. The last tests free a list from its own handler and add a
 * million lines.
 */
#include "platform/core/StringList.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace platform;

namespace {

// Takes the base class and goes through Count and Strings, so the comparisons see what a caller of
// the list sees.
std::vector<std::string> Lines(const TStrings& S) {
  std::vector<std::string> Result;
  for (int I = 0; I < S.Count(); ++I) Result.push_back(S.Strings(I));
  return Result;
}

using TLines = std::vector<std::string>;

// A break ends a line rather than separating two, so "a" and "a\n" both give one line, while
// "\n\n" gives two empty ones. CR followed by LF counts as one break.
TEST(StringList, TextSplitsOnCrLfAndCrLf) {
  struct {
    const char* Text;
    TLines Expected;
  } Cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"\n", {""}},
      {"\n\n", {"", ""}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}}, // LF then CR are two breaks
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"x\ty \n", {"x\ty "}},
  };
  for (const auto& C : Cases) {
    TStringList L;
    L.SetText(C.Text);
    EXPECT_EQ(C.Expected, Lines(L)) << '"' << C.Text << '"';
  }
}

TEST(StringList, TextEndsEveryLineWithLf) {
  TStringList L;
  // No lines give no text at all, which keeps an empty list distinct from one holding a single
  // empty line, whose text is "\n".
  EXPECT_EQ("", L.Text());
  L.Add("a");
  L.Add("");
  L.Add("c");
  EXPECT_EQ("a\n\nc\n", L.Text());
  TStringList Back;
  Back.SetText(L.Text());
  EXPECT_TRUE(Back.Equals(&L));
}

TEST(StringList, SortedAddHonoursDuplicates) {
  struct {
    TDuplicates Duplicates;
    TLines Expected;
    bool Raises;
  } Cases[] = {
      {dupIgnore, {"apple", "Banana", "cherry"}, false},
      {dupAccept, {"apple", "Banana", "BANANA", "cherry"}, false},
      {dupError, {"apple", "Banana", "cherry"}, true},
  };
  for (const auto& C : Cases) {
    TStringList L;
    L.SetSorted(true);
    L.SetDuplicates(C.Duplicates);
    // Each new string sorts before those already there, so all three land at index 0.
    EXPECT_EQ(0, L.Add("cherry"));
    EXPECT_EQ(0, L.Add("Banana"));
    EXPECT_EQ(0, L.Add("apple"));
    if (C.Raises) {
      try {
        L.Add("BANANA");
        ADD_FAILURE() << "duplicate accepted";
      } catch (const EStringListError& E) {
        EXPECT_EQ("Duplicates not allowed", E.Message());
      }
    } else {
      int Index = L.Add("BANANA");
      // Case is ignored, so BANANA duplicates Banana at index 1. Ignoring it returns the existing
      // index; accepting it inserts after the equal string, at 2.
      EXPECT_EQ(C.Duplicates == dupIgnore ? 1 : 2, Index);
    }
    EXPECT_EQ(C.Expected, Lines(L)) << C.Duplicates;
  }
}

TEST(StringList, FindAndIndexOfIgnoreCase) {
  TStringList L;
  L.SetText("delta\nAlpha\ncharlie\n");
  EXPECT_EQ(1, L.IndexOf("ALPHA"));
  EXPECT_EQ(-1, L.IndexOf("bravo"));
  // Turning sorting on also sorts the lines already present.
  L.SetSorted(true);
  EXPECT_EQ((TLines{"Alpha", "charlie", "delta"}), Lines(L));
  int Index = -1;
  EXPECT_TRUE(L.Find("CHARLIE", Index));
  EXPECT_EQ(1, Index);
  EXPECT_FALSE(L.Find("bravo", Index));
  EXPECT_EQ(1, Index); // where it would go
  EXPECT_FALSE(L.Find("zulu", Index));
  // One past the last index: the string would go at the end.
  EXPECT_EQ(3, Index);
  EXPECT_EQ(2, L.IndexOf("Delta"));
}

TEST(StringList, SortedListRefusesPositionalChanges) {
  TStringList L;
  L.SetText("b\na\n");
  L.SetSorted(true);
  // All the indexes are valid for the two lines, so the error can come only from the list being
  // sorted.
  std::function<void()> Calls[] = {
      [&] { L.Insert(0, "x"); },
      [&] { L.Put(0, "x"); },
      [&] { L.Move(0, 1); },
      [&] { L.Exchange(0, 1); },
  };
  for (auto& Call : Calls) {
    try {
      Call();
      ADD_FAILURE() << "a sorted list allowed a positional change";
    } catch (const EStringListError& E) {
      EXPECT_EQ("Operation not allowed on sorted list", E.Message());
    }
  }
  EXPECT_EQ((TLines{"a", "b"}), Lines(L));
}

TEST(StringList, ObjectsTravelWithTheirStrings) {
  TStringList Owner1, Owner2;
  TStringList L;
  L.AddObject("one", &Owner1);
  L.Add("two");
  // The list is now zero, one, two, with Owner2 on "zero" and nothing on "two".
  L.InsertObject(0, "zero", &Owner2);
  EXPECT_EQ(&Owner2, L.Objects(0));
  EXPECT_EQ(nullptr, L.Objects(2));
  L.Move(0, 2);
  EXPECT_EQ((TLines{"one", "two", "zero"}), Lines(L));
  EXPECT_EQ(&Owner2, L.Objects(2));
  // Swaps "one" and "zero" together with their objects, giving zero, two, one.
  L.Exchange(0, 2);
  EXPECT_EQ(&Owner1, L.Objects(2));
  EXPECT_EQ(2, L.IndexOfObject(&Owner1));
  L.PutObject(1, &Owner1);
  // Owner1 is now attached to both "two" and "one", and the search returns the first.
  EXPECT_EQ(1, L.IndexOfObject(&Owner1));
  L.SetSorted(true);
  EXPECT_EQ((TLines{"one", "two", "zero"}), Lines(L));
  EXPECT_EQ(&Owner1, L.Objects(0));
}

TEST(StringList, BadIndexesRaiseWithTheIndex) {
  TStringList L;
  L.Add("a");
  // With one line in the list, Insert may use index 1 to append, so it first fails at 2. Move and
  // Exchange check both of their indexes and report the bad one.
  std::pair<std::function<void()>, int> Cases[] = {
      {[&] { L.Strings(1); }, 1},     {[&] { L.Strings(-1); }, -1},   {[&] { L.Delete(3); }, 3},
      {[&] { L.Insert(2, "x"); }, 2}, {[&] { L.Put(1, "x"); }, 1},    {[&] { L.Objects(5); }, 5},
      {[&] { L.Move(0, 1); }, 1},     {[&] { L.Exchange(4, 0); }, 4}, {[&] { L.Names(2); }, 2},
  };
  for (auto& [Call, Index] : Cases) {
    try {
      Call();
      ADD_FAILURE() << "no error for index " << Index;
    } catch (const EStringListError& E) {
      EXPECT_EQ("List index out of bounds (" + std::to_string(Index) + ")", E.Message());
    }
  }
  EXPECT_EQ((TLines{"a"}), Lines(L));
}

TEST(StringList, NamesAndValues) {
  TStringList L;
  L.SetText("Caption=Title\nColor=clRed\nplain\nEmpty=\n");
  EXPECT_EQ("Caption", L.Names(0));
  // A line without "=" has no name, so it reads as empty here, and asking for its value below
  // finds nothing.
  EXPECT_EQ("", L.Names(2));
  EXPECT_EQ("clRed", L.Values("COLOR"));
  EXPECT_EQ("", L.Values("plain"));
  EXPECT_EQ(3, L.IndexOfName("empty"));
  // An existing name keeps its line and a new one is appended. An empty value deletes the line, so
  // Caption disappears and the rest move up, leaving Width at index 3. "Empty=" stays because it
  // came in as text, not through SetValue.
  L.SetValue("Color", "clBlue");
  L.SetValue("Width", "10");
  L.SetValue("Caption", "");
  EXPECT_EQ((TLines{"Color=clBlue", "plain", "Empty=", "Width=10"}), Lines(L));
  EXPECT_EQ("10", L.ValueFromIndex(3));
}

// A sorted list (the inspector's aliases) cannot change a line in place,
// so changing a value moves the line to its new place.
TEST(StringList, ValuesOfASortedList) {
  TStringList L;
  L.SetSorted(true);
  L.Add("b=2");
  L.Add("a=1");
  L.SetValue("a", "9");
  // The name is missing, so its line is added where the sort order puts it.
  L.SetValue("c", "3");
  EXPECT_EQ((TLines{"a=9", "b=2", "c=3"}), Lines(L));
  L.SetValue("b", "");
  EXPECT_EQ((TLines{"a=9", "c=3"}), Lines(L));
}

// An item is quoted when it holds a space, a comma or a quote, or is empty, and quotes inside it
// are doubled. Quoting the empty item is what tells it apart from no items at all.
TEST(StringList, CommaText) {
  struct {
    TLines Items;
    const char* Text;
  } Cases[] = {
      {{"a", "b", "c"}, "a,b,c"},
      {{"one two", "x,y", "say \"hi\"", ""}, "\"one two\",\"x,y\",\"say \"\"hi\"\"\",\"\""},
      {{}, ""},
  };
  for (const auto& C : Cases) {
    TStringList L;
    for (const auto& S : C.Items) L.Add(S);
    EXPECT_EQ(C.Text, L.CommaText());
    TStringList Back;
    Back.SetCommaText(C.Text);
    EXPECT_EQ(C.Items, Lines(Back)) << C.Text;
  }
  TStringList L;
  // Outside quotes a blank separates items just as a comma does, so "a b" becomes two. Blanks
  // around a comma add nothing, but two commas in a row or a trailing one each produce an empty
  // item.
  L.SetCommaText("  a b , c,,d,");
  EXPECT_EQ((TLines{"a", "b", "c", "", "d", ""}), Lines(L));
}

TEST(StringList, AssignAddStringsAndEquals) {
  TStringList Source, Dest;
  TStringList Marker;
  Source.AddObject("x", &Marker);
  Source.Add("y");
  Dest.Add("old");
  Dest.Assign(&Source);
  EXPECT_TRUE(Dest.Equals(&Source));
  // Only the pointer is copied; both lists now refer to the same object.
  EXPECT_EQ(&Marker, Dest.Objects(0));
  // Adding a list to itself must stop after the two original lines, although the list grows while
  // it is being read.
  Dest.AddStrings(&Dest);
  EXPECT_EQ((TLines{"x", "y", "x", "y"}), Lines(Dest));
  EXPECT_FALSE(Dest.Equals(&Source));
  // Assigning a list to itself must not clear it before copying.
  Dest.Assign(&Dest);
  EXPECT_EQ(4, Dest.Count());
  TStringList Upper;
  Upper.SetText("X\nY\n");
  EXPECT_FALSE(Upper.Equals(&Source)); // Equals is case-sensitive
  EXPECT_FALSE(Source.Equals(nullptr));
}

// --- change notices ---------------------------------------------------------

class StringListEvents : public ::testing::Test {
protected:
  // The change entry records the count at that moment, so the log shows that the event comes after
  // the edit as well as how often it fires.
  void SetUp() override {
    L.SetOnChanging([this](TObject* Sender) {
      EXPECT_EQ(&L, Sender);
      Log += "changing;";
    });
    L.SetOnChange([this](TObject* Sender) {
      EXPECT_EQ(&L, Sender);
      Log += "change(" + std::to_string(L.Count()) + ");";
    });
  }
  TStringList L;
  std::string Log;
};

TEST_F(StringListEvents, EachChangeOutsideABracket) {
  L.Add("a");
  L.Add("b");
  L.Delete(0);
  EXPECT_EQ("changing;change(1);changing;change(2);changing;change(1);", Log);
}

TEST_F(StringListEvents, OneNoticeAtTheOutermostEnd) {
  // The first edit inside the bracket sends the changing event, and later edits add none. The
  // inner EndUpdate is silent; the outer one sends a single change, with the count at 3 because
  // Put replaced a line.
  L.BeginUpdate();
  L.Add("a");
  L.BeginUpdate();
  L.Add("b");
  L.Put(0, "c");
  L.EndUpdate();
  EXPECT_EQ("changing;", Log);
  L.Add("d");
  L.EndUpdate();
  EXPECT_EQ("changing;change(3);", Log);
}

TEST_F(StringListEvents, NoNoticeWhenNothingChanged) {
  L.BeginUpdate();
  L.Clear(); // already empty
  L.EndUpdate();
  L.EndUpdate(); // unbalanced: ignored
  EXPECT_EQ("", Log);
  // Shows that the extra EndUpdate did not upset the nesting count: the next edit still notifies
  // at once.
  L.Add("a");
  EXPECT_EQ("changing;change(1);", Log);
}

TEST_F(StringListEvents, WholeListOperationsNotifyOnce) {
  TStringList Other;
  Other.SetText("1\n2\n3\n");
  L.SetText("a\nb\n");
  L.Assign(&Other);
  L.AddStrings(&Other);
  L.SetCommaText("x,y");
  // Sorting counts as a change even though "x" and "y" were already in order, hence the last pair
  // in the log.
  L.SetSorted(true);
  EXPECT_EQ("changing;change(2);changing;change(3);changing;change(6);changing;change(2);"
            "changing;change(2);",
            Log);
}

TEST_F(StringListEvents, ARefusedChangeSendsNoNotice) {
  L.SetSorted(true);
  L.SetDuplicates(dupError);
  L.Add("a");
  // The accepted Add has logged its own pair, which would mask the check below.
  Log.clear();
  // "A" equals "a" when case is ignored, so the dupError setting refuses it, and this happens
  // before the changing event.
  EXPECT_THROW(L.Add("A"), EStringListError);
  EXPECT_THROW(L.Delete(5), EStringListError);
  EXPECT_EQ("", Log);
}

// Raising the event is the last thing a change does, so a handler may free
// the list (the sanitizer build checks nothing touches it afterwards).
TEST(StringList, HandlerMayFreeTheList) {
  // Allocated with new because the handler deletes it, so the test must not touch the pointer
  // after the Add.
  auto* L = new TStringList;
  bool Freed = false;
  L->SetOnChange([&](TObject* Sender) {
    delete static_cast<TStringList*>(Sender);
    Freed = true;
  });
  L->Add("x");
  EXPECT_TRUE(Freed);

  auto* M = new TStringList;
  M->SetOnChange([](TObject* Sender) { delete static_cast<TStringList*>(Sender); });
  // Delays the event, so here the list is freed from within EndUpdate rather than Add.
  M->BeginUpdate();
  M->Add("y");
  M->EndUpdate();
}

TEST(StringList, MillionAddsInABracket) {
  TStringList L;
  L.BeginUpdate();
  for (int I = 0; I < 1'000'000; ++I) L.Add("item " + std::to_string(I));
  L.EndUpdate();
  ASSERT_EQ(1'000'000, L.Count());
  EXPECT_EQ("item 999999", L.Strings(999'999));
  // The list is unsorted and each line's number is its index, so the search must return the number
  // in the text, again ignoring case.
  EXPECT_EQ(123'456, L.IndexOf("ITEM 123456"));
}

} // namespace
