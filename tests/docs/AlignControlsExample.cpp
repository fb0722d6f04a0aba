// TAlignEdit and TAlignComboBox fill a side of their parent, in code and
// from a form file.
#include "package/AlignComboBox.h"
#include "package/AlignEdit.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Reader.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace platform;

TEST(AlignControlsGuide, AnEditOnTopAndAComboBoxAtTheBottom) {
  Application->Initialize();
  // A program registers the classes its form files name (a designer calls
  // the units' Register procedures instead).
  RegisterClasses({&AlignEdit::TAlignEdit::ClassInfo(), &AlignComboBox::TAlignComboBox::ClassInfo()});
  const char* Text = R"(object SearchForm: TForm
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  BorderStyle = bsNone
  object Search: TAlignEdit
    Height = 24
    Align = alTop
    Text = 'find...'
  end
  object Scope: TAlignComboBox
    Height = 24
    Align = alBottom
    Items.Strings = (
      'Everywhere'
      'This folder')
  end
end
)";
  // The text is read into a form of the class it names.
  auto Owner = std::make_unique<TForm>(nullptr);
  TForm* Form = Owner.get();
  ReadRootFromText(Text, Form);
  Form->Show();
  auto* Search = dynamic_cast<AlignEdit::TAlignEdit*>(Form->FindComponent("Search"));
  auto* Scope = dynamic_cast<AlignComboBox::TAlignComboBox*>(Form->FindComponent("Scope"));
  ASSERT_TRUE(Search && Scope);

  EXPECT_EQ(Search->GetTop(), 0);
  EXPECT_EQ(Search->GetWidth(), Form->ClientWidth());
  EXPECT_EQ(Scope->GetTop() + Scope->GetHeight(), Form->ClientHeight());
  EXPECT_EQ(Scope->GetItems()->Count(), 2);

  // The parent's size is followed.
  Form->SetWidth(400);
  EXPECT_EQ(Search->GetWidth(), Form->ClientWidth());
  // In code: a new edit on the left, under the one on top.
  auto* Side = new AlignEdit::TAlignEdit(Form);
  Side->SetParent(Form);
  Side->SetWidth(80);
  Side->SetAlign(alLeft);
  EXPECT_EQ(Side->GetLeft(), 0);
  EXPECT_EQ(Side->GetTop(), Search->GetHeight());
}

} // namespace
