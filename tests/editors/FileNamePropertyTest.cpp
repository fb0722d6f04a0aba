// TFileNameProperty driven as an inspector drives it: a component's string
// property named "FileName" gets a dialog button whose file-open dialog
// (answered by script) starts from the current name; a confirmed choice
// goes to every selected object, a cancelled one changes nothing.
#include "EditorsTestSupport.h"

#include "platform/core/Persistent.h"
#include "platform/window/MessageBox.h"

namespace zelmar_test {

// A component whose FileName lives in a sub-object, which is no component.
class TDocumentSource : public TPersistent {
public:
  static const TClassInfo& ClassInfo();
  // Reports the class of the actual object through a base reference, so a derived class needs its
  // own override.
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  const std::string& GetFileName() const { return FFileName; }
  void SetFileName(const std::string& Value) { FFileName = Value; }

private:
  std::string FFileName;
};

// Puts a FileName one level below a component, to test that the dialog button depends on the
// owning object being a component and not on the name alone.
class TDocument : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TComponent::TComponent;
  TDocumentSource* GetSource() const { return &FSource; }

private:
  // Held by value, so it lives and dies with the document and callers must not delete the pointer
  // they get. It is mutable because the const getter hands out a pointer through which it can be
  // changed.
  mutable TDocumentSource FSource;
};

} // namespace zelmar_test

namespace platform {
// A specialization must be declared before anything instantiates the template for that class,
// which is why both ClassInfo bodies come after this block.
template <>
struct Published<zelmar_test::TDocumentSource> {
  using T = zelmar_test::TDocumentSource;
  static constexpr auto Props = std::tuple{Prop<&T::GetFileName, &T::SetFileName>("FileName")};
};
template <>
struct Published<zelmar_test::TDocument> {
  using T = zelmar_test::TDocument;
  // Only a getter is given: the sub-object is edited in place and cannot be replaced by another.
  static constexpr auto Props = std::tuple{Prop<&T::GetSource>("Source")};
};
} // namespace platform

namespace zelmar_test {

const TClassInfo& TDocumentSource::ClassInfo() { return ClassInfoOf<TDocumentSource, TPersistent>("TDocumentSource"); }
const TClassInfo& TDocument::ClassInfo() { return ClassInfoOf<TDocument, TComponent>("TDocument"); }

namespace {

using Sed::TFileNameProperty;

class FileNamePropertyTest : public TEditorsTest {
protected:
  // Like any fixture check with EXPECT, a wrong or missing editor is reported but the pointer is
  // returned all the same.
  TPropertyEditorPtr FileName(const std::vector<TPersistent*>& Selection) {
    TPropertyEditorPtr E = Editor(Selection, "FileName");
    EXPECT_NE(dynamic_cast<TFileNameProperty*>(E.get()), nullptr) << "FileName gets the file-name editor";
    return E;
  }
};

TEST_F(FileNamePropertyTest, OnlyAComponentsFileNameGetsTheDialogButton) {
  TPropertyEditorPtr Name = FileName({OpenDialog1});
  ASSERT_NE(Name, nullptr);
  EXPECT_EQ(Name->GetAttributes(), (TPropertyAttributes{paMultiSelect, paRevertable, paDialog}));
  // Other string properties keep the plain string editor.
  for (const char* Other : {"Filter", "DefaultExt", "InitialDir", "Title"}) {
    SCOPED_TRACE(Other);
    TPropertyEditorPtr E = Editor({OpenDialog1}, Other);
    ASSERT_NE(E, nullptr);
    EXPECT_EQ(dynamic_cast<TFileNameProperty*>(E.get()), nullptr);
    EXPECT_FALSE(E->GetAttributes().Contains(paDialog));
  }
  // A FileName of an object that is no component is a plain string too.
  auto* Doc = new TDocument(Form1);
  // Form1 owns Doc, so TearDown frees it along with the form.
  Doc->SetName("Doc1");
  TPropertyEditorPtr Source = Editor({Doc}, "Source");
  ASSERT_NE(Source, nullptr);
  // The inner FileName is reached as an inspector reaches it, by opening the Source row.
  std::vector<TPropertyEditorPtr> Parts = SubProperties(*Source);
  ASSERT_EQ(Names(Parts), std::vector<std::string>{"FileName"});
  EXPECT_EQ(dynamic_cast<TFileNameProperty*>(Parts[0].get()), nullptr);
  EXPECT_FALSE(Parts[0]->GetAttributes().Contains(paDialog));
}

TEST_F(FileNamePropertyTest, TheDialogStartsFromTheNameAndAChoiceIsTaken) {
  // The chosen file exists here; a name without a file has its own test below.
  WriteFile(In("tool.exe"), "");
  OpenDialog1->SetFileName(In("old.txt"));
  TPropertyEditorPtr E = FileName({OpenDialog1});
  // Taken before Edit, so that a dialog left behind among Application's components would show as a
  // higher count.
  const int Before = Application->ComponentCount();
  const fs::path Current = fs::current_path();
  // The answer has to be waiting before Edit, which does not return until the dialog is done. It
  // is a bare name, resolved against the folder the dialog shows, hence the full path
  // In("tool.exe") further down.
  ScriptDialogAnswer(TDialogAnswer::File("tool.exe"));
  E->Edit();
  // Fatal, because the next line takes the first entry of the log.
  ASSERT_EQ(DialogLog().size(), 1u);
  const TDialogCall& Call = DialogLog()[0];
  EXPECT_EQ(Call.Kind, dkOpen);
  // The current name, shown in its folder.
  EXPECT_EQ(Call.FileName, "old.txt");
  EXPECT_EQ(Call.Folder, Folder.string());
  EXPECT_EQ(Call.Filter, "All Files (*.*)|*.*|Executable (*.exe)|*.exe|Text Files (*.txt)|*.txt");
  EXPECT_EQ(Call.FilterIndex, 1);
  EXPECT_FALSE(Call.ShowReadOnly);
  EXPECT_FALSE(Call.ShowHelp);
  EXPECT_FALSE(Call.MultiSelect);
  EXPECT_EQ(OpenDialog1->GetFileName(), In("tool.exe"));
  EXPECT_EQ(E->GetValue(), In("tool.exe"));
  EXPECT_EQ(Designer->ModifiedCount, 1);
  EXPECT_EQ(fs::current_path(), Current) << "choosing a file leaves the current folder";
  EXPECT_EQ(Application->ComponentCount(), Before) << "the dialog is released";
}

TEST_F(FileNamePropertyTest, ANameThatDoesNotExistYetIsTaken) {
  OpenDialog1->SetFileName(In("old.txt"));
  ScriptDialogAnswer(TDialogAnswer::File("later.log"));
  FileName({OpenDialog1})->Edit();
  EXPECT_EQ(OpenDialog1->GetFileName(), In("later.log"));
  // The file later.log is never created, and the empty log shows that no message box questioned
  // the choice.
  EXPECT_TRUE(MessageBoxLog().empty());
}

TEST_F(FileNamePropertyTest, ACancelledDialogChangesNothingAndReportsNothing) {
  OpenDialog1->SetFileName("keep.txt");
  ScriptDialogAnswer(TDialogAnswer::Cancel());
  FileName({OpenDialog1})->Edit();
  EXPECT_EQ(OpenDialog1->GetFileName(), "keep.txt");
  EXPECT_EQ(Designer->ModifiedCount, 0);
  // Proves that the dialog did open, so the unchanged name is the result of cancelling and not of
  // an Edit that did nothing.
  EXPECT_EQ(DialogLog().size(), 1u);
}

TEST_F(FileNamePropertyTest, EverySelectedComponentGetsTheChosenName) {
  auto* Second = new TOpenDialog(Form1);
  Second->SetName("OpenDialog2");
  OpenDialog1->SetFileName(In("first.txt"));
  // Differs from the first name and has no folder, so the logged call tells which object the
  // dialog started from.
  Second->SetFileName("elsewhere.txt");
  TPropertyEditorPtr E = FileName({OpenDialog1, Second});
  ASSERT_NE(E, nullptr);
  ScriptDialogAnswer(TDialogAnswer::File("both.txt"));
  E->Edit();
  EXPECT_EQ(DialogLog()[0].FileName, "first.txt") << "the first object's name";
  EXPECT_EQ(DialogLog()[0].Folder, Folder.string());
  EXPECT_EQ(OpenDialog1->GetFileName(), In("both.txt"));
  EXPECT_EQ(Second->GetFileName(), In("both.txt"));
  // Two objects are written, but the choice is reported to the designer as one change.
  EXPECT_EQ(Designer->ModifiedCount, 1);
}

} // namespace
} // namespace zelmar_test
