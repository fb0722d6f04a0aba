#pragma once
// A fresh window system on the virtual clock with unit Sed started, the
// dialog host and message boxes emptied, a scratch folder, and a form
// whose components a TRootDesigner designs:
//
//   Form1 (TForm, 420 by 300 at 40, 40)
//     ListBox1, ListBox2 (TListBox)  Memo1 (TMemo)  MainMenu1 (TMainMenu)
//     PopupMenu1, PopupMenu2 (TPopupMenu)  OpenDialog1 (TOpenDialog)
//
// Editors are had the way an inspector has them: GetComponentProperties
// over a selection, every property but events.

#include "editors/Sed.h"
#include "editors/SedConst.h"
#include "editors/TextFile.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/controls/dialogs/DialogHost.h"
#include "platform/controls/dialogs/OpenDialog.h"
#include "platform/controls/menus/Menu.h"
#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/design/DesignIntf.h"
#include "platform/design/PropEdits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zelmar_test {

using namespace platform;
namespace fs = std::filesystem;

// A designer over one root component: the components the root owns, by
// name (letter case ignored) and by class; the selection; the changes it
// was told of. The root itself is found by name but not listed.
class TRootDesigner : public TFormDesigner {
public:
  explicit TRootDesigner(TComponent* Root) { SetForm(Root); }

  void Modified() override;
  void GetSelections(TComponentList& List) override;
  void SelectComponent(TPersistent* Instance) override;
  void SetSelections(const TComponentList& List) override;
  void GetComponentNames(const TTypeInfo& TypeData, const TGetStrProc& Proc) override;
  TComponent* GetComponent(const std::string& Name) override;
  std::string GetComponentName(TComponent* Component) override;
  TComponent* GetRoot() override { return GetForm(); }

  int ModifiedCount = 0;
  // Modified raises EComponentError (after counting) while set.
  bool FailModified = false;
  std::vector<TPersistent*> Selection;
  // Every SelectComponent call, in order.
  std::vector<TPersistent*> SelectLog;
};

class TEditorsTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // The editors of the selection's common properties, in stream order.
  std::vector<TPropertyEditorPtr> Editors(const std::vector<TPersistent*>& Selection);
  // The editor of the named property, or nullptr when none is offered.
  TPropertyEditorPtr Editor(const std::vector<TPersistent*>& Selection, const std::string& Name);
  // Names of the editors' properties.
  static std::vector<std::string> Names(const std::vector<TPropertyEditorPtr>& List);
  static std::vector<std::string> Values(const TPropertyEditor& Editor);
  static std::vector<TPropertyEditorPtr> SubProperties(const TPropertyEditor& Editor);

  // Runs Script on the next modal form, shown; the script must end it.
  static void OnModal(std::function<void(TCustomForm&)> Script);

  std::string In(const std::string& Name) const { return (Folder / Name).string(); }
  static void Pump() { Application->ProcessMessages(); }
  static void Type(const std::string& Text);
  static void Key(UINT VirtualKey);
  // VirtualKey pressed and released while Ctrl is held.
  static void CtrlKey(UINT VirtualKey);
  static std::string OutPath(const std::string& Name) { return std::string(ZELMAR_EDITORS_TEST_OUT) + "/" + Name; }
  static void WriteFile(const std::string& Path, const std::string& Bytes);
  static std::string ReadFile(const std::string& Path);

  fs::path Folder;
  TForm* Form1 = nullptr;
  TListBox* ListBox1 = nullptr;
  TListBox* ListBox2 = nullptr;
  TMemo* Memo1 = nullptr;
  TMainMenu* MainMenu1 = nullptr;
  TPopupMenu* PopupMenu1 = nullptr;
  TPopupMenu* PopupMenu2 = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;
  std::unique_ptr<TRootDesigner> Designer;

private:
  fs::path FSavedCurrent;
};

} // namespace zelmar_test
