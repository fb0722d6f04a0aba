// The property editors of unit Sed in an inspector: the string-list editor
// of a list's Items (its window answered by the program here, as a person
// would answer it), the component reference of a navigator's DataSource
// and the file name of a dialog's FileName.
#include "editors/Sed.h"
#include "navigator/ZikJump.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/controls/dialogs/OpenDialog.h"
#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/data/DataSource.h"
#include "propctrl/PropListBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;
using PropCtrl::TPropListBox;

TPropertyEditor* Row(TPropListBox& List, const std::string& Name) {
  for (int I = 0; I < List.GetItems()->Count(); ++I)
    if (List.GetItems()->Strings(I) == Name) return List.GetProps(I);
  return nullptr;
}

template <class T>
T* Add(TForm* Form, const std::string& Name) {
  auto* C = new T(Form);
  C->SetName(Name);
  return C;
}

TEST(SedGuide, StringListComponentAndFileNameEditors) {
  Application->Initialize();
  auto Form = std::make_unique<TForm>(nullptr);
  Form->SetName("Form1");
  Form->SetBounds(0, 0, 500, 300);
  Form->Show();
  auto* Inspector = new TPropListBox(Form.get());
  Inspector->SetParent(Form.get());
  Inspector->SetBounds(200, 0, 300, 300);
  Inspector->GetDesigner()->SetForm(Form.get()); // the root that names components

  // Items: "(TStrings)", and its dialog edits the lines in a window.
  auto* Cities = Add<TListBox>(Form.get(), "Cities");
  Cities->SetParent(Form.get());
  Cities->GetItems()->Add("Oslo");
  Inspector->Select(Cities);
  TPropertyEditor* Items = Row(*Inspector, "Items");
  ASSERT_NE(Items, nullptr);
  EXPECT_EQ(Items->GetValue(), "(TStrings)");
  SetModalAnswerer([](TCustomForm& Window) {
    auto& Dialog = dynamic_cast<Sed::TStrEditDlg&>(Window);
    Dialog.Memo->SetText("Oslo\r\nBergen\r\n");
    Dialog.Ok->Click(); // every way of closing keeps the text but Cancel
  });
  Items->Edit();
  SetModalAnswerer(nullptr);
  EXPECT_EQ(Cities->GetItems()->Text(), "Oslo\nBergen\n");

  // DataSource: the names of the form's data sources, and the referenced
  // component's own properties as sub-properties.
  Add<TDataSource>(Form.get(), "Orders");
  Add<TDataSource>(Form.get(), "Customers");
  auto* Jump = Add<ZikJump::TDBJump>(Form.get(), "Jump");
  Jump->SetParent(Form.get());
  Inspector->Select(Jump);
  TPropertyEditor* Source = Row(*Inspector, "DataSource");
  ASSERT_NE(Source, nullptr);
  std::vector<std::string> Names;
  Source->GetValues([&Names](const std::string& S) { Names.push_back(S); });
  EXPECT_EQ(Names, (std::vector<std::string>{"Orders", "Customers"}));
  Source->SetValue("Orders");
  EXPECT_EQ(Jump->GetDataSource()->GetName(), "Orders");
  EXPECT_THROW(Source->SetValue("Nobody"), EPropertyError);

  // FileName of any component: typed, or chosen in a file-open dialog.
  auto* Open = Add<TOpenDialog>(Form.get(), "OpenDialog1");
  Inspector->Select(Open);
  TPropertyEditor* File = Row(*Inspector, "FileName");
  ASSERT_NE(File, nullptr);
  EXPECT_NE(dynamic_cast<Sed::TFileNameProperty*>(File), nullptr);
  EXPECT_TRUE(File->GetAttributes().Contains(paDialog));
  File->SetValue("/tmp/orders.csv");
  EXPECT_EQ(Open->GetFileName(), "/tmp/orders.csv");
}

} // namespace
