// The string-list editor's window as its form resource lays it out: the
// reader builds it when the window is created, binds every field and
// handler, and the form, memo, menu and dialogs carry their settings.
#include "EditorsTestSupport.h"

#include "platform/core/Exceptions.h"
#include "platform/core/FormResources.h"
#include "platform/core/PropAccess.h"

#include <memory>

namespace zelmar_test {
namespace {

using Sed::TStrEditDlg;

// Builds the real dialog from its registered form resource and compares the finished objects with
// the expected layout. Make creates a window that Application owns and a unique_ptr holds, and
// Handler turns an event property into the name of its method so handlers can be compared as text.
// The registered resource is shared by windows created later, so in the tests that replace or
// remove it the order of registering and creating decides the result. The later tests change the
// memo or the window and watch the line count in the Ok caption, or open two windows to see how
// names are shared out.
class StrEditDlgFormTest : public TEditorsTest {
protected:
  std::unique_ptr<TStrEditDlg> Make() { return std::make_unique<TStrEditDlg>(Application); }
  // The name of the handler an event property calls ("" for none).
  static std::string Handler(const TObject* Instance, const char* Event) {
    // An event with nothing assigned comes back with a null Code, so it has to be tested before
    // Name is called. That case becomes the empty string, which is also how the menu table writes
    // an item without a handler.
    const TMethod M = GetMethodProp(Instance, Event);
    return M.Code ? M.Code->Name() : std::string();
  }
};

TEST_F(StrEditDlgFormTest, TheFormHasItsLayoutFontAndMenu) {
  auto Dlg = Make();
  EXPECT_EQ(Dlg->GetName(), "StrEditDlg");
  // Bounds takes left, top, width and height, so the expected right and bottom edges are 339 + 353
  // = 692 and 198 + 244 = 442.
  EXPECT_EQ(Dlg->BoundsRect(), Bounds(339, 198, 353, 244));
  EXPECT_EQ(Dlg->GetCaption(), "Edit");
  EXPECT_EQ(Dlg->GetFont()->GetName(), "MS Sans Serif");
  // The sign matters: in Windows font terms a negative height measures the characters themselves,
  // while a positive one measures the whole line cell including its internal leading.
  EXPECT_EQ(Dlg->GetFont()->GetHeight(), -11);
  EXPECT_EQ(Dlg->GetFont()->GetColor(), clWindowText);
  EXPECT_EQ(Dlg->GetMenu(), Dlg->MainMenu1);
  EXPECT_EQ(Handler(Dlg.get(), "OnCreate"), "FormCreate");
  // The form's resize shares the memo's change handler, because a new width can wrap the text into
  // another number of lines without changing the text.
  EXPECT_EQ(Handler(Dlg.get(), "OnResize"), "MemoChange");
  EXPECT_EQ(Dlg->Owner(), Application);
}

TEST_F(StrEditDlgFormTest, TheMemoFillsTheClientAreaWithThePlatformDefaults) {
  auto Dlg = Make();
  TMemo* Memo = Dlg->Memo;
  // Fatal on purpose, since the checks below go through this pointer.
  ASSERT_NE(Memo, nullptr);
  EXPECT_EQ(Memo->GetName(), "Memo");
  EXPECT_EQ(Memo->GetParent(), Dlg.get());
  EXPECT_EQ(Memo->GetAlign(), alClient);
  EXPECT_EQ(Memo->GetTabOrder(), 0);
  EXPECT_TRUE(Memo->GetWordWrap());
  EXPECT_EQ(Memo->GetScrollBars(), ssNone);
  EXPECT_EQ(Memo->GetAlignment(), taLeftJustify);
  // Worked out from the form's current client size instead of fixed numbers, as the caption and
  // the menu bar take their height out of the 244 pixels of the whole window.
  EXPECT_EQ(Memo->BoundsRect(), Rect(0, 0, Dlg->ClientWidth(), Dlg->ClientHeight()));
  EXPECT_EQ(Handler(Memo, "OnChange"), "MemoChange");
  EXPECT_EQ(Handler(Memo, "OnKeyDown"), "MemoKeyDown");
}

// One expected menu item. Field serves both as the component's name and as the name of the form's
// member, and Parent holds the Field of the item it hangs under. Zero in ShortCut means none, and
// an empty OnClick means that no handler is bound.
struct TItemRow {
  const char* Field;
  const char* Parent; // "" for the bar
  const char* Caption;
  TShortCut ShortCut;
  const char* Hint;
  // Left1, JustifyRight1 and JustifyCenter1 share the handler JustifyClick and differ in this
  // value: 0, 1 and 2.
  int Tag;
  const char* OnClick;
};

// The menu in order, depth first.
const TItemRow MenuRows[] = {
    {"ClearAll1", "", "&Clear", 0, "Delete all text", 0, "ClearAll1Click"},
    {"File1", "", "&File", 0, "", 0, ""},
    {"Load1", "File1", "&Load...", 0, "Load text from file", 0, "Load1Click"},
    {"Cancel1", "File1", "&Save As...", 0, "Save text to file", 0, "Cancel1Click"},
    {"N1", "File1", "-", 0, "", 0, ""},
    {"Cancel2", "File1", "&Cancel", 0, "Discard Chages and close window", 0, "Cancel2Click"},
    {"Edit2", "", "&Edit", 0,
     "\xD0\xA0\xD0\xB5\xD0\xB4\xD0\xB0\xD0\xBA\xD1\x82\xD0\xB8\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB0\xD1\x82\xD1\x8C", 0, ""},
    {"Undo2", "Edit2", "&Undo", 16474, "Undoing last changess", 0, "Undo2Click"},
    {"N2", "Edit2", "-", 0, "", 0, ""},
    {"Cut1", "Edit2", "Cu&t", 16472, "Cut selected text into clipboard", 1, "Cut1Click"},
    {"Copy2", "Edit2", "&Copy", 16451, "Copy selected text into clipboard", 2, "Copy2Click"},
    {"Paste1", "Edit2", "&Paste", 16470, "Insert text from clipboard", 3, "Paste1Click"},
    {"Delete1", "Edit2", "&Delete", 16430, "Remove selected text", 4, "Delete1Click"},
    {"N3", "Edit2", "-", 0, "", 0, ""},
    {"SelectAll1", "Edit2", "Se&lect All", 0, "", 5, "SelectAll1Click"},
    {"Align1", "", "&Align", 0, "", 0, ""},
    {"Left1", "Align1", "&Left", 0, "", 0, "JustifyClick"},
    {"JustifyRight1", "Align1", "&Right", 0, "", 1, "JustifyClick"},
    {"JustifyCenter1", "Align1", "&Center", 0, "", 2, "JustifyClick"},
    {"Ok", "", "&Ok Lines: 0", 0, "Close window with saving contents", 0, "OkClick"},
};

TEST_F(StrEditDlgFormTest, EveryMenuItemHasItsCaptionShortCutHintTagAndHandler) {
  auto Dlg = Make();
  // Depth first through the bar, as the rows list them.
  std::vector<TMenuItem*> Order;
  // A std::function, because the lambda has to call itself by name, and it captures that name by
  // reference. An item is stored before its children, which gives File1, Load1, Cancel1, N1,
  // Cancel2 and only then Edit2.
  std::function<void(TMenuItem*)> Walk = [&](TMenuItem* Item) {
    for (int I = 0; I < Item->Count(); ++I) {
      Order.push_back(Item->Items(I));
      Walk(Item->Items(I));
    }
  };
  // The walk begins at the menu's root item, which is not stored itself; only what lies below it
  // is compared with the rows.
  Walk(Dlg->MainMenu1->GetItems());
  // Fatal because the loop uses one index for both sequences: with more items than rows it would
  // read past the end of the table.
  ASSERT_EQ(Order.size(), std::size(MenuRows));
  for (std::size_t I = 0; I < Order.size(); ++I) {
    const TItemRow& Row = MenuRows[I];
    TMenuItem* Item = Order[I];
    SCOPED_TRACE(Row.Field);
    EXPECT_EQ(Item->GetName(), Row.Field);
    // Compares addresses, so a second component with the same settings would not pass for the item
    // found in the menu.
    EXPECT_EQ(Dlg->FindComponent(Row.Field), Item) << "the field is bound to the item of its name";
    const std::string Parent = Row.Parent;
    EXPECT_EQ(Item->GetParent(), Parent.empty() ? Dlg->MainMenu1->GetItems() : Dlg->FindComponent(Parent));
    // For the last row this is the text FormCreate wrote with the count of an empty memo, not the
    // caption stored in the resource.
    EXPECT_EQ(Item->GetCaption(), Row.Caption);
    EXPECT_EQ(Item->GetShortCut(), Row.ShortCut);
    EXPECT_EQ(Item->GetHint(), Row.Hint);
    EXPECT_EQ(Item->GetTag(), Row.Tag);
    EXPECT_EQ(Handler(Item, "OnClick"), Row.OnClick);
  }
  // The fields, one by one, are the items of their names.
  const std::pair<TMenuItem*, const char*> Fields[] = {{Dlg->ClearAll1, "ClearAll1"},
                                                       {Dlg->File1, "File1"},
                                                       {Dlg->Load1, "Load1"},
                                                       {Dlg->Cancel1, "Cancel1"},
                                                       {Dlg->N1, "N1"},
                                                       {Dlg->Cancel2, "Cancel2"},
                                                       {Dlg->Edit2, "Edit2"},
                                                       {Dlg->Undo2, "Undo2"},
                                                       {Dlg->N2, "N2"},
                                                       {Dlg->Cut1, "Cut1"},
                                                       {Dlg->Copy2, "Copy2"},
                                                       {Dlg->Paste1, "Paste1"},
                                                       {Dlg->Delete1, "Delete1"},
                                                       {Dlg->N3, "N3"},
                                                       {Dlg->SelectAll1, "SelectAll1"},
                                                       {Dlg->Align1, "Align1"},
                                                       {Dlg->Left1, "Left1"},
                                                       {Dlg->JustifyRight1, "JustifyRight1"},
                                                       {Dlg->JustifyCenter1, "JustifyCenter1"},
                                                       {Dlg->Ok, "Ok"}};
  // FindComponent searches the form's component list and would succeed even if a member had stayed
  // null. This loop reads the members themselves, so it covers the binding step of the reader.
  for (const auto& [Field, Name] : Fields) {
    ASSERT_NE(Field, nullptr) << Name;
    EXPECT_EQ(Field->GetName(), Name);
  }
}

TEST_F(StrEditDlgFormTest, TheFileDialogsHaveTheirOptionsAndFilter) {
  auto Dlg = Make();
  // The filter is a list of label and pattern pairs divided by bars, so this text makes two
  // entries, one for text files and one for everything.
  const std::string Filter = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
  ASSERT_NE(Dlg->OpenDialog, nullptr);
  EXPECT_EQ(Dlg->OpenDialog->GetName(), "OpenDialog");
  EXPECT_EQ(Dlg->OpenDialog->GetDefaultExt(), "txt");
  EXPECT_EQ(Dlg->OpenDialog->GetFilter(), Filter);
  // Sets are compared whole: an option too many fails just as a missing one does.
  EXPECT_EQ(Dlg->OpenDialog->GetOptions(),
            (TOpenOptions{ofHideReadOnly, ofShowHelp, ofPathMustExist, ofFileMustExist, ofNoReadOnlyReturn}));
  ASSERT_NE(Dlg->SaveDialog, nullptr);
  EXPECT_EQ(Dlg->SaveDialog->GetName(), "SaveDialog");
  EXPECT_EQ(Dlg->SaveDialog->GetDefaultExt(), "txt");
  EXPECT_EQ(Dlg->SaveDialog->GetFilter(), Filter);
  // Saving may name a new file, so ofFileMustExist is absent here and ofOverwritePrompt covers the
  // case where the file already exists.
  EXPECT_EQ(Dlg->SaveDialog->GetOptions(),
            (TOpenOptions{ofOverwritePrompt, ofHideReadOnly, ofShowHelp, ofPathMustExist}));
  // The third dialog is there with the defaults of a new one.
  ASSERT_NE(Dlg->OpenDialog1, nullptr);
  // Supplies the expected options from the class itself, so the check still holds if the defaults
  // of a new dialog change. It has no owner and goes away with the test.
  TOpenDialog Fresh(nullptr);
  EXPECT_EQ(Dlg->OpenDialog1->GetName(), "OpenDialog1");
  EXPECT_EQ(Dlg->OpenDialog1->GetOptions(), Fresh.GetOptions());
  EXPECT_EQ(Dlg->OpenDialog1->GetFilter(), "");
  EXPECT_EQ(Dlg->OpenDialog1->GetDefaultExt(), "");
  // In the order of the form definition.
  std::vector<std::string> Owned;
  // The menu items belong to the form as well and would fill this list, so they are left out and
  // only the other five components remain.
  for (int I = 0; I < Dlg->ComponentCount(); ++I)
    if (!dynamic_cast<TMenuItem*>(Dlg->Components(I))) Owned.push_back(Dlg->Components(I)->GetName());
  EXPECT_EQ(Owned, (std::vector<std::string>{"Memo", "MainMenu1", "OpenDialog", "SaveDialog", "OpenDialog1"}));
}

TEST_F(StrEditDlgFormTest, TheWindowIsReadFromTheRegisteredResource) {
  // The mixed-case class name and the capitals used next must both find an entry.
  EXPECT_NE(FindFormResource("TStrEditDlg"), nullptr);
  EXPECT_EQ(*FindFormResource("TSTREDITDLG"), Sed::StrEditDlgFormText());
  // Another text under the name is what the next window is built from.
  std::string Text(Sed::StrEditDlgFormText());
  const std::string Old = "Caption = 'Edit'";
  Text.replace(Text.find(Old), Old.size(), "Caption = 'Edited elsewhere'");
  // Registering under a name already in use replaces the entry. Windows that exist are not
  // touched, as the text is read while a window is being created.
  RegisterFormResource("TSTREDITDLG", Text);
  EXPECT_EQ(Make()->GetCaption(), "Edited elsewhere");
  // Puts the built-in text back; the caption of the next window proves that it took the place of
  // the edited one.
  Sed::RegisterStrEditDlgResource();
  EXPECT_EQ(Make()->GetCaption(), "Edit");
}

TEST_F(StrEditDlgFormTest, WithoutItsResourceNoWindowIsLeftBehind) {
  Sed::UnregisterStrEditDlgResource();
  // Counted before the attempt, so a half-made window still listed with its owner would show up as
  // a difference of one.
  const int Before = Application->ComponentCount();
  try {
    // The constructor itself has to throw. C++ then destroys only the bases and members already
    // built, and that must be enough to take the window off Application's list.
    TStrEditDlg Dlg(Application);
    ADD_FAILURE() << "a window was made without its resource";
  } catch (const EResNotFound& E) {
    EXPECT_NE(std::string(E.what()).find("TSTREDITDLG"), std::string::npos) << E.what();
  }
  EXPECT_EQ(Application->ComponentCount(), Before);
}

TEST_F(StrEditDlgFormTest, AResourceThatDoesNotFitTheClassIsRefusedWhole) {
  // A field without its component: the reader takes back what it made.
  std::string Text(Sed::StrEditDlgFormText());
  const std::string Cut = "  object OpenDialog1: TOpenDialog\n  end\n";
  // Makes sure the fragment matches exactly, indentation and line ends included. Without a match,
  // find would give npos and erase would throw an unrelated exception.
  ASSERT_NE(Text.find(Cut), std::string::npos);
  Text.erase(Text.find(Cut), Cut.size());
  RegisterFormResource("TSTREDITDLG", Text);
  const int Before = Application->ComponentCount();
  EXPECT_THROW(TStrEditDlg Dlg(Application), EReadError);
  EXPECT_EQ(Application->ComponentCount(), Before);
}

TEST_F(StrEditDlgFormTest, TheOkCaptionCountsTheLinesFromTheStart) {
  auto Dlg = Make();
  EXPECT_EQ(Dlg->Ok->GetCaption(), "&Ok Lines: 0") << "FormCreate replaced the resource's caption";
  // The final line break ends the third line and does not start a fourth, so the count is 3.
  Dlg->Memo->GetLines()->SetText("one\ntwo\nthree\n");
  EXPECT_EQ(Dlg->Ok->GetCaption(), "&Ok Lines: 3");
  Dlg->Memo->GetLines()->Add("four");
  EXPECT_EQ(Dlg->Ok->GetCaption(), "&Ok Lines: 4");
  // An emptied memo counts as no lines, not as one empty line.
  Dlg->Memo->GetLines()->Clear();
  EXPECT_EQ(Dlg->Ok->GetCaption(), "&Ok Lines: 0");
}

TEST_F(StrEditDlgFormTest, ResizingCountsTheWrappedLinesAgain) {
  auto Dlg = Make();
  Dlg->Show();
  Pump();
  Dlg->Memo->SetText("a line that wraps when narrow");
  EXPECT_EQ(Dlg->Ok->GetCaption(), "&Ok Lines: 1");
  // Wrapping again changes no text, so the memo raises no OnChange: the
  // form's OnResize brings the count up to date.
  Dlg->SetWidth(120);
  Pump();
  // Counts lines as displayed after wrapping, which is why one text without a line break can give
  // more than one.
  const int Wrapped = Dlg->Memo->GetLines()->Count();
  // Guards the next check: if nothing had wrapped, the caption would already be right without the
  // resize handler.
  EXPECT_GT(Wrapped, 1);
  EXPECT_EQ(Dlg->Ok->GetCaption(), "&Ok Lines: " + std::to_string(Wrapped));
  // Widening again shows that the count also goes down, not only up.
  Dlg->SetWidth(600);
  Pump();
  EXPECT_EQ(Dlg->Ok->GetCaption(), "&Ok Lines: 1");
}

// A program may keep a window of its own while an editor opens another:
// both are the application's, and names under one owner are unique.
TEST_F(StrEditDlgFormTest, TwoWindowsCanBeOpenAtOnce) {
  auto First = Make();
  std::unique_ptr<TStrEditDlg> Second;
  // The resource gives this window the name StrEditDlg too, which the first one already holds, so
  // creating it must settle on another name instead of failing.
  ASSERT_NO_THROW(Second = Make());
  EXPECT_EQ(First->GetName(), "StrEditDlg");
  EXPECT_NE(Second->GetName(), First->GetName());
  EXPECT_EQ(Application->FindComponent(Second->GetName()), Second.get());
  ASSERT_NE(Second->Memo, nullptr);
  EXPECT_NE(Second->Memo, First->Memo);
  // The first gone, the next one takes the name again.
  First.reset();
  EXPECT_EQ(Make()->GetName(), "StrEditDlg");
}

TEST_F(StrEditDlgFormTest, TheFormVariableStaysNil) {
  auto Dlg = Make();
  // Windows are held by whoever creates them; making one does not store it in the global variable.
  EXPECT_EQ(Sed::StrEditDlg, nullptr);
}

} // namespace
} // namespace zelmar_test
