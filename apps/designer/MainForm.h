#pragma once
// The main form of zelmar-designer: the program's own window, with its
// menu bar and a tool bar of speed buttons for the commonest commands,
// holding the example form (the form being designed) and a line of help
// below it. It lays out with Align: the tool bar at the top (ToolBar), the
// line of help at the bottom (HelpLine), and between them the example form
// with a margin round it (Desk), so all of it follows the window's size.
//
//   &File     &Open text...             Ctrl+O   (TOpenDialog, into the memo)
//             Save text &as...          Ctrl+S   (TSaveDialog, the memo's text)
//             E&xit                     Ctrl+Q
//   &Example  &Expand all               Ctrl+E
//             C&ollapse all             Ctrl+L
//             &Check all                Ctrl+K
//             &Uncheck all              Ctrl+U
//             &Drop the floating list   F4
//             Form &colour...                    (TColorDialog)
//             Memo &font...                      (TFontDialog)
//   &Help     &About                    F1
//
// No shortcut takes a key the edits need (Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z):
// the form asks its menu before the focused control sees a key.

#include "apps/designer/Band.h"
#include "apps/designer/ExampleForm.h"
#include "platform/controls/CustomPanel.h"
#include "platform/controls/Form.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/dialogs/ColorDialog.h"
#include "platform/controls/dialogs/FontDialog.h"
#include "platform/controls/dialogs/OpenDialog.h"
#include "platform/controls/dialogs/SaveDialog.h"
#include "platform/controls/menus/Menu.h"
#include "platform/controls/stdctrls/Label.h"

#include <string>

namespace designer {

class TMainForm : public platform::TForm {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  static constexpr int Margin = 8;
  static constexpr int ToolBarHeight = 30;
  // The smallest window the window manager may make of it.
  static constexpr int MinimumWidth = 640;
  static constexpr int MinimumHeight = 480;

  explicit TMainForm(platform::TComponent* AOwner);

  TExampleForm* Example() const { return FExample; }
  platform::TMainMenu* MainMenu() const { return FMenu; }
  // The item named Name, or nullptr.
  platform::TMenuItem* MenuItem(const std::string& Name) const;

protected:
  void WndProc(platform::TMessage& Message) override;

private:
  void MakeMenu();
  void MakeDialogs();
  void MakeToolBar();
  platform::TSpeedButton* AddTool(const std::string& Name, const std::string& Caption, int Width,
                                  void (TMainForm::*Command)());
  platform::TMenuItem* AddItem(platform::TMenuItem* Parent, const std::string& Name, const std::string& Caption,
                               const char* ShortCut, void (TMainForm::*Command)());
  void ExpandAll();
  void CollapseAll();
  void CheckAll();
  void UncheckAll();
  void DropFloatingList();
  void OpenText();
  void SaveText();
  void ChooseColour();
  void ChooseFont();
  void About();
  void Exit();

  platform::TMainMenu* FMenu = nullptr;
  platform::TOpenDialog* FOpenDialog = nullptr;
  platform::TSaveDialog* FSaveDialog = nullptr;
  platform::TColorDialog* FColorDialog = nullptr;
  platform::TFontDialog* FFontDialog = nullptr;
  TExampleForm* FExample = nullptr;
  platform::TLabel* FHelp = nullptr;
  platform::TPanel* FToolBar = nullptr;
  int FToolX = 4;
};

} // namespace designer
