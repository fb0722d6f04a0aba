// The standard controls the designer offers: each made by name from the
// class registry, written into a form file and read back the same, and
// their registrations taken back with the designer's unit.
#include "ShellTestSupport.h"

#include "platform/controls/Form.h"
#include "platform/controls/menus/Menu.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"
#include "platform/design/Palette.h"

#include <memory>

namespace shell_test {
namespace {

using StandardClassesTest = ShellTest;

// Makes each class the designer lists by its name on a fresh form, writes the form as text, reads
// that back and compares the two. A second test takes the registrations away and checks what the
// palette and the class registry then answer. The registry is shared state, so that test has to
// put the classes back before it ends.
TEST_F(StandardClassesTest, EachIsMadeByNameAndGoesThroughAFormFileUnchanged) {
  for (const TClassInfo* Class : designer::StandardClasses()) {
    SCOPED_TRACE(Class->Name());
    ASSERT_EQ(GetClass(Class->Name()), Class) << "registered for form files";
    auto Form = std::make_unique<TForm>(nullptr);
    Form->SetName("Form1");
    TComponent* C = FindClass(Class->Name()).CreateComponent(Form.get());
    ASSERT_NE(C, nullptr);
    C->SetName("Thing1");
    // A component that is no control has no bounds or parent to set; it is tied to the form by the
    // owner given above.
    if (auto* Control = dynamic_cast<TControl*>(C)) {
      Control->SetBounds(16, 24, 120, 40);
      Control->SetParent(Form.get());
    }
    // The lists hold something to write.
    if (auto* L = dynamic_cast<TCustomListBox*>(C)) L->GetItems()->Add("Apples");
    if (auto* B = dynamic_cast<TCustomComboBox*>(C)) B->GetItems()->Add("Pears");
    if (auto* M = dynamic_cast<TCustomMemo*>(C)) M->GetLines()->Add("Plums");
    if (auto* Menu = dynamic_cast<TMainMenu*>(C)) {
      // The form, not the menu, is passed as the item's owner, so nothing here deletes it.
      auto* Item = new TMenuItem(Form.get());
      Item->SetName("FileItem");
      Item->SetCaption("&File");
      Menu->GetItems()->Add(Item);
    }
    const std::string Text = WriteComponentToText(Form.get());
    EXPECT_NE(Text.find("object Thing1: " + Class->Name()), std::string::npos) << Text;
    std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
    TComponent* Again = Read->FindComponent("Thing1");
    ASSERT_NE(Again, nullptr) << Text;
    EXPECT_EQ(&Again->ClassType(), Class);
    if (auto* Control = dynamic_cast<TControl*>(Again)) {
      EXPECT_EQ(Control->GetLeft(), 16);
      EXPECT_EQ(Control->GetWidth(), 120);
      EXPECT_EQ(Control->GetParent(), Read.get());
    }
    // Comparing whole texts also catches a property lost or changed on reading that no check above
    // looks at.
    EXPECT_EQ(WriteComponentToText(Read.get()), Text);
    for (const char* Item : {"Apples", "Pears", "Plums", "&File"}) {
      // The text tells which sample this class was given: a list box has Apples, and a class with
      // none of the four skips all rounds. Were a sample read back into another kind of class,
      // First would stay empty and the check would fail.
      if (Text.find(Item) == std::string::npos) continue;
      std::string First;
      if (auto* L = dynamic_cast<TCustomListBox*>(Again)) First = L->GetItems()->Strings(0);
      if (auto* B = dynamic_cast<TCustomComboBox*>(Again)) First = B->GetItems()->Strings(0);
      if (auto* M = dynamic_cast<TCustomMemo*>(Again)) First = M->GetLines()->Strings(0);
      if (auto* Menu = dynamic_cast<TMainMenu*>(Again)) First = Menu->GetItems()->Items(0)->GetCaption();
      EXPECT_EQ(First, Item);
    }
  }
}

TEST_F(StandardClassesTest, ThePageComesAfterThePackagesAndGoesWithTheUnit) {
  const std::vector<std::string> Pages = GetPalettePages();
  // Stops the test when there are no pages, since back() on an empty vector is undefined.
  ASSERT_FALSE(Pages.empty());
  EXPECT_EQ(Pages.back(), designer::StandardPage);
  designer::UnregisterStandardClasses();
  EXPECT_TRUE(GetPaletteClasses(designer::StandardPage).empty());
  EXPECT_EQ(GetClass("TLabel"), nullptr);
  EXPECT_EQ(GetClass("TUniList"), &FindClass("TUniList")) << "the package's own stay";
  designer::RegisterStandardClasses(); // for TearDown
}

} // namespace
} // namespace shell_test
