// TStringsProperty driven as an inspector drives it: offered for every
// string list, shown as "(TStrings)", editing in the string-list editor's
// window (answered by script) and copying the text back on every way of
// closing but Cancel.
#include "EditorsTestSupport.h"

#include "platform/core/StringList.h"
#include "platform/window/Input.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"

#include <memory>

namespace zelmar_test {

// A component whose Items refuse a second copy of a line.
class TUniqueNotes : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  explicit TUniqueNotes(TComponent* AOwner) : TComponent(AOwner), FItems(std::make_unique<TStringList>()) {
    // A TStringList looks at its duplicates setting only while it is sorted, so dupError needs the
    // SetSorted call that follows to have an effect.
    FItems->SetDuplicates(dupError);
    FItems->SetSorted(true);
  }
  TStrings* GetItems() const { return FItems.get(); }
  // Copies the lines into the existing list and leaves the list object in place. A repeated line
  // raises EStringListError from here, in the middle of a property write.
  void SetItems(const TStrings* Value) { FItems->Assign(Value); }

private:
  std::unique_ptr<TStringList> FItems;
};

} // namespace zelmar_test

namespace platform {
// The specialization has to stand in the namespace of its template and ahead of the code that
// first uses it, which is why the namespace is closed and opened again around it.
template <>
struct Published<zelmar_test::TUniqueNotes> {
  using T = zelmar_test::TUniqueNotes;
  static constexpr auto Props = std::tuple{Prop<&T::GetItems, &T::SetItems>("Items")};
};
} // namespace platform

namespace zelmar_test {

// Defined down here, after the published properties are known, because ClassInfoOf is given this
// class as a template argument.
const TClassInfo& TUniqueNotes::ClassInfo() { return ClassInfoOf<TUniqueNotes, TComponent>("TUniqueNotes"); }

namespace {

using Sed::TStrEditDlg;
using Sed::TStringsProperty;

// Drives the editor through its modal window. A test first hands a script to InWindow, then calls
// Edit, which runs the window and with it the script; values seen inside are stored in locals and
// checked after Edit returns.
class StringsPropertyTest : public TEditorsTest {
protected:
  TPropertyEditorPtr Items(const std::vector<TPersistent*>& Selection) {
    TPropertyEditorPtr E = Editor(Selection, "Items");
    // A non-fatal check, because the fatal kind returns without a value and cannot be used in a
    // function that returns one. A null editor also fails here without being dereferenced.
    EXPECT_NE(dynamic_cast<TStringsProperty*>(E.get()), nullptr) << "Items gets the string-list editor";
    return E;
  }
  // Runs Script in the editor's window, which it gets with the window.
  static void InWindow(std::function<void(TStrEditDlg&)> Script) {
    // The script is moved into the stored handler since InWindow returns before the window opens.
    // What a script captures by reference must therefore live until Edit is done.
    OnModal([Script = std::move(Script)](TCustomForm& Form) {
      auto* Dlg = dynamic_cast<TStrEditDlg*>(&Form);
      ASSERT_NE(Dlg, nullptr) << "the modal window is the string-list editor";
      Script(*Dlg);
    });
  }
};

TEST_F(StringsPropertyTest, EveryStringListGetsItShownAsTStrings) {
  ListBox1->GetItems()->SetText("a\nb\n");
  const std::pair<TPersistent*, const char*> Lists[] = {{ListBox1, "Items"}, {Memo1, "Lines"}};
  for (const auto& [Object, Name] : Lists) {
    SCOPED_TRACE(Name);
    TPropertyEditorPtr E = Editor({Object}, Name);
    ASSERT_NE(dynamic_cast<TStringsProperty*>(E.get()), nullptr);
    EXPECT_EQ(E->GetValue(), "(TStrings)");
    // The exact set matters: paMultiSelect is what allows the property to be edited for several
    // objects together.
    EXPECT_EQ(E->GetAttributes(), (TPropertyAttributes{paDialog, paMultiSelect}));
    EXPECT_TRUE(SubProperties(*E).empty());
    EXPECT_TRUE(Values(*E).empty());
  }
  ListBox1->GetItems()->Clear();
  EXPECT_EQ(Items({ListBox1})->GetValue(), "(TStrings)") << "whatever the lines are";
}

TEST_F(StringsPropertyTest, TheWindowShowsTheNameTheTextAndItsLineCount) {
  ListBox1->GetItems()->SetText("one\ntwo\nthree\n");
  TPropertyEditorPtr E = Items({ListBox1});
  std::string Caption, Text, Ok;
  bool Modal = false;
  InWindow([&](TStrEditDlg& Dlg) {
    Caption = Dlg.GetCaption();
    Text = Dlg.Memo->GetText();
    Ok = Dlg.Ok->GetCaption();
    Modal = Dlg.Modal() && Dlg.Owner() == Application;
    // A script has to close the window itself, or the modal loop would keep Edit from returning.
    Dlg.Ok->Click();
  });
  E->Edit();
  EXPECT_EQ(Caption, "Edit - Items");
  // The memo separates lines with a carriage return and a line feed, while the list's own text
  // uses a line feed alone.
  EXPECT_EQ(Text, "one\r\ntwo\r\nthree\r\n");
  EXPECT_EQ(Ok, "&Ok Lines: 3");
  EXPECT_TRUE(Modal);
}

TEST_F(StringsPropertyTest, TypedLinesReachTheListWhenCtrlEnterCloses) {
  ListBox1->GetItems()->SetText("old\n");
  TPropertyEditorPtr E = Items({ListBox1});
  const int Before = Application->ComponentCount();
  InWindow([&](TStrEditDlg&) {
    // End puts the caret behind "old", so the line break typed first opens a second line instead
    // of splitting the first.
    Key(VK_END);
    Type("\nnew one\nnew two");
    CtrlKey(VK_RETURN);
  });
  E->Edit();
  EXPECT_EQ(ListBox1->GetItems()->Text(), "old\nnew one\nnew two\n");
  EXPECT_EQ(Designer->ModifiedCount, 1);
  EXPECT_EQ(Application->ComponentCount(), Before) << "the window is released";
}

TEST_F(StringsPropertyTest, OnlyTheCancelCommandDropsTheText) {
  struct TCase {
    const char* Name;
    std::function<void(TStrEditDlg&)> End;
    const char* Items;
  };
  // The close box case posts its message, so it is handled by the modal loop after the script has
  // finished, while the other two act at once through Click.
  const TCase Cases[] = {
      {"Ok", [](TStrEditDlg& D) { D.Ok->Click(); }, "edited\n"},
      {"close box", [](TStrEditDlg& D) { PostMessage(D.Handle(), WM_CLOSE, 0, 0); }, "edited\n"},
      {"Cancel", [](TStrEditDlg& D) { D.Cancel2->Click(); }, "original\n"},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    ListBox1->GetItems()->SetText("original\n");
    // The designer outlives a single case, so its counter starts again for each one.
    Designer->ModifiedCount = 0;
    TPropertyEditorPtr E = Items({ListBox1});
    InWindow([&](TStrEditDlg& Dlg) {
      // With the whole text selected, typing replaces it. The list then reports "edited" with a
      // line break that was never typed.
      Dlg.SelectAll1->Click();
      Type("edited");
      C.End(Dlg);
    });
    E->Edit();
    EXPECT_EQ(ListBox1->GetItems()->Text(), C.Items);
    EXPECT_EQ(Designer->ModifiedCount, 1) << "the designer is told, after Cancel too";
  }
}

TEST_F(StringsPropertyTest, TwoSelectedListsStartFromTheFirstAndBothGetTheText) {
  ListBox1->GetItems()->SetText("first's\n");
  ListBox2->GetItems()->SetText("second's\n");
  TPropertyEditorPtr E = Items({ListBox1, ListBox2});
  ASSERT_NE(E, nullptr) << "offered for several objects";
  EXPECT_EQ(E->PropCount(), 2);
  std::string Start;
  InWindow([&](TStrEditDlg& Dlg) {
    Start = Dlg.Memo->GetText();
    // Goes to the end of the whole text, which is the empty line after the final break, so
    // "shared" becomes a second line.
    CtrlKey(VK_END);
    Type("shared");
    Dlg.Ok->Click();
  });
  E->Edit();
  EXPECT_EQ(Start, "first's\r\n");
  EXPECT_EQ(ListBox1->GetItems()->Text(), "first's\nshared\n");
  EXPECT_EQ(ListBox2->GetItems()->Text(), "first's\nshared\n");
  // One edit is reported once, however many objects received the text.
  EXPECT_EQ(Designer->ModifiedCount, 1);
}

TEST_F(StringsPropertyTest, AMemosLinesOpenWithItsAlignment) {
  const std::pair<TAlignment, const char*> Cases[] = {
      {taRightJustify, "right"}, {taCenter, "centre"}, {taLeftJustify, "left"}};
  for (const auto& [Alignment, Name] : Cases) {
    SCOPED_TRACE(Name);
    Memo1->SetAlignment(Alignment);
    TPropertyEditorPtr E = Editor({Memo1}, "Lines");
    // A value none of the cases uses, so the comparison fails if the script never ran.
    TAlignment Shown = static_cast<TAlignment>(99);
    InWindow([&](TStrEditDlg& Dlg) {
      Shown = Dlg.Memo->GetAlignment();
      Dlg.Ok->Click();
    });
    E->Edit();
    EXPECT_EQ(Shown, Alignment);
  }
  // A list box has no alignment to give: the window starts left-aligned.
  TPropertyEditorPtr E = Items({ListBox1});
  // Starts from something other than the expected answer for the same reason.
  TAlignment Shown = taCenter;
  InWindow([&](TStrEditDlg& Dlg) {
    Shown = Dlg.Memo->GetAlignment();
    Dlg.Ok->Click();
  });
  E->Edit();
  EXPECT_EQ(Shown, taLeftJustify);
}

TEST_F(StringsPropertyTest, ALineTheWindowWrapsStaysOneEntry) {
  // A single word of 300 letters offers no space to break at, so the memo has to wrap inside it.
  const std::string Long(300, 'w');
  ListBox1->GetItems()->SetText("short\n" + Long + " end\n");
  TPropertyEditorPtr E = Items({ListBox1});
  int Shown = 0;
  InWindow([&](TStrEditDlg& Dlg) {
    Shown = Dlg.Memo->GetLines()->Count();
    Dlg.Ok->Click();
  });
  E->Edit();
  EXPECT_GT(Shown, 2) << "the window wraps the long line";
  // The two counts differ by design: the memo counts displayed lines, while only real line breaks
  // may divide entries in the list.
  ASSERT_EQ(ListBox1->GetItems()->Count(), 2);
  EXPECT_EQ(ListBox1->GetItems()->Strings(1), Long + " end");
}

TEST_F(StringsPropertyTest, ADesignerThatFailsToTakeTheNewsChangesNothingEdited) {
  ListBox1->GetItems()->SetText("a\n");
  Designer->FailModified = true;
  TPropertyEditorPtr E = Items({ListBox1});
  InWindow([&](TStrEditDlg& Dlg) {
    Dlg.SelectAll1->Click();
    Type("b");
    Dlg.Ok->Click();
  });
  // The text is already in the list when the designer is told, so its failure neither escapes from
  // Edit nor undoes the change.
  EXPECT_NO_THROW(E->Edit());
  EXPECT_EQ(ListBox1->GetItems()->Text(), "b\n");
  EXPECT_EQ(Designer->ModifiedCount, 1);
}

TEST_F(StringsPropertyTest, AListThatRefusesTheTextLeavesEveryListAsItWas) {
  // Owned by Form1, which is why the test does not delete it.
  auto* Notes = new TUniqueNotes(Form1);
  Notes->SetName("Notes1");
  Notes->GetItems()->SetText("kept\n");
  ListBox1->GetItems()->SetText("also kept\n");
  // The order matters: the list box accepts the text first and the second object then refuses it,
  // so there is a finished change to take back.
  TPropertyEditorPtr E = Items({ListBox1, Notes});
  ASSERT_NE(E, nullptr);
  const int Before = Application->ComponentCount();
  InWindow([&](TStrEditDlg& Dlg) {
    Dlg.SelectAll1->Click();
    Type("twice\ntwice");
    Dlg.Ok->Click();
  });
  EXPECT_THROW(E->Edit(), EStringListError);
  EXPECT_EQ(ListBox1->GetItems()->Text(), "also kept\n") << "the list set before the refusal is put back";
  EXPECT_EQ(Notes->GetItems()->Text(), "kept\n");
  EXPECT_EQ(Designer->ModifiedCount, 0) << "a failed copy reports no change";
  EXPECT_EQ(Application->ComponentCount(), Before) << "the window is released on the error too";
}

} // namespace
} // namespace zelmar_test
