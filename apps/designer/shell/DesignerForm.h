#pragma once
// TDesignerForm: the designer's main window. From the top: the menu bar,
// a tool bar of speed buttons, the palette; below them the desk with the
// designed form framed in it (scrolled when larger) and, at the right, the
// inspector over the designed form's selection with a box of the form's
// components above it; a status line at the bottom.
//
//   &File  &New Ctrl+N, &Open... Ctrl+O, &Save Ctrl+S, Save &As...,
//          the recent files (1 to 8), E&xit
//   &Edit  &Undo Ctrl+Z, &Redo Ctrl+Y, Cu&t Ctrl+X, &Copy Ctrl+C,
//          &Paste Ctrl+V, &Delete Del, Select &All Ctrl+A
//   &Run   &Run form F9, &Stop Shift+F9 (also Ctrl+F2)
//   &Help  &About
//
// The form asks its menu before the focused control sees a key, so the
// Edit commands go to the focused edit control when one has the focus
// (the inspector's in-place edit, the components box) and to the design
// surface otherwise. While a run of the form is open, the commands that
// change the design are disabled.
//
// The window's title is "<file name> - Zelmar Designer", with "*" after
// the name while the design differs from the file, "Untitled" for a form
// not yet saved. Split by concern: DesignerForm.cpp (the window's parts),
// DesignerFile.cpp (new, open, save, the prompt), DesignerEdit.cpp (the
// Edit and Run commands, the state shown), DesignerDump.cpp (its part of
// the state dump).

#include "apps/designer/probe/Dumpable.h"
#include "apps/designer/shell/RecentFiles.h"
#include "platform/controls/CustomPanel.h"
#include "platform/controls/Form.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/dialogs/OpenDialog.h"
#include "platform/controls/dialogs/SaveDialog.h"
#include "platform/controls/menus/Menu.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/controls/stdctrls/Label.h"

#include <memory>
#include <string>
#include <string_view>

namespace PropCtrl {
class TPropListBox;
}

namespace designer {

class TDesignSurface;
class TDesk;
class TPalette;

// The title for a form file (its name shown without the folder; empty:
// not yet saved) and whether the design differs from it.
std::string DesignerTitle(const std::string& FileName, bool Modified);

class TDesignerForm : public platform::TForm, public TDumpable {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  static constexpr int ToolBarHeight = 30;
  static constexpr int InspectorWidth = 260;

  // Recent: the store of the recent files (TRecentFiles; empty: memory only).
  TDesignerForm(platform::TComponent* AOwner, std::string RecentStore = TRecentFiles::DefaultStore());
  ~TDesignerForm() override;

  // ---- the document (DesignerFile.cpp)
  // A new form, Form1, 400 by 300, not yet saved. No prompt.
  void NewForm();
  // Reads FileName into the designer; a file that is no form file, or
  // names a class not registered, is reported in a message box with the
  // reader's message and the design stays as it was. No prompt.
  bool OpenFile(const std::string& FileName);
  // Writes the design to FileName through the safe replace; a failure is
  // reported in a message box and leaves the old file as it was.
  bool SaveToFile(const std::string& FileName);
  // The menu's commands: with the prompt and the dialogs.
  void NewCommand();
  void OpenCommand();
  bool SaveCommand();
  bool SaveAsCommand();
  void OpenRecent(std::size_t Index);
  // Asks "Save changes to X?" when the design is modified; false when the
  // user cancelled (or a save failed), so the change must not happen.
  bool ConfirmDiscard();

  const std::string& FileName() const { return FFileName; }
  bool Modified() const;
  platform::TForm* Designed() const { return FDesigned.get(); }
  TDesignSurface* Surface() const { return FSurface; }
  TRecentFiles& Recent() { return FRecent; }

  // ---- edit and run (DesignerEdit.cpp)
  void UndoCommand();
  void RedoCommand();
  void CutCommand();
  void CopyCommand();
  void PasteCommand();
  void DeleteCommand();
  void SelectAllCommand();
  // The design as a form in a window of its own, live; Stop (or closing
  // it) frees it. The design is not touched.
  void RunCommand();
  void StopCommand();
  platform::TForm* RunForm() const { return FRunForm; }
  // The keyboard between the designed form and the inspector (F11), and
  // from pane to pane of the window (Ctrl+Tab, Ctrl+Shift+Tab at the
  // designed form: the palette, the designed form, the component box, the
  // inspector).
  void ToggleFormInspector();
  void NextPane(bool Forward);

  // Makes the window large enough for the desk to show the whole designed
  // form (never smaller than it is).
  void FitDesign();

  // ---- parts, for tests and the state dump
  platform::TMainMenu* MainMenu() const { return FMenu; }
  platform::TMenuItem* MenuItem(const std::string& Name) const;
  TPalette* Palette() const { return FPalette; }
  PropCtrl::TPropListBox* Inspector() const { return FInspector; }
  platform::TComboBox* ComponentBox() const { return FComponentBox; }
  TDesk* Desk() const { return FDesk; }
  const std::string& Status() const { return FStatusText; }
  void SetStatus(const std::string& Text);

  void WriteState(TJsonWriter& J) const override;

protected:
  void Notification(platform::TComponent* AComponent, platform::TOperation Operation) override;
  // Escape lets a chosen palette class go, wherever the focus is.
  void KeyDown(platform::WORD& Key, platform::TShiftState Shift) override;

private:
  // DesignerForm.cpp
  void MakeMenu();
  void MakeToolBar();
  void MakePanes();
  void MakeDialogs();
  platform::TMenuItem* AddItem(platform::TMenuItem* Parent, const std::string& Name, const std::string& Caption,
                               const char* ShortCut, void (TDesignerForm::*Command)());
  platform::TSpeedButton* AddTool(const std::string& Name, const std::string& Caption, const std::string& Hint,
                                  int Width, void (TDesignerForm::*Command)());
  void CloseQuery(bool& CanClose);
  void About();
  void ExitCommand();
  void FillRecentMenu();
  // DesignerFile.cpp
  // Puts Form in the designer in place of the present one; nullptr: none.
  void Adopt(std::unique_ptr<platform::TForm> Form, const std::string& FileName);
  void Release();
  // DesignerEdit.cpp
  void SelectionChanged();
  void DesignModified();
  void UpdateCommands();
  void UpdateTitle();
  void FillComponentBox();
  void ComponentChosen();
  // Keys at the designed form that leave it.
  bool DesignKey(platform::WORD Key, platform::TShiftState Shift);
  // The edit control with the focus, if the focus is in one.
  platform::TCustomEdit* FocusedEdit() const;
  void PaletteSelected(const platform::TClassInfo* Class);
  void PaletteDrop(const platform::TClassInfo& Class);

  platform::TMainMenu* FMenu = nullptr;
  platform::TMenuItem* FRecentLine = nullptr;
  platform::TPanel* FToolBar = nullptr;
  int FToolX = 4;
  TPalette* FPalette = nullptr;
  TDesk* FDesk = nullptr;
  platform::TPanel* FSide = nullptr;
  platform::TComboBox* FComponentBox = nullptr;
  PropCtrl::TPropListBox* FInspector = nullptr;
  platform::TPanel* FStatusLine = nullptr;
  platform::TLabel* FStatus = nullptr;
  std::string FStatusText;
  platform::TOpenDialog* FOpenDialog = nullptr;
  platform::TSaveDialog* FSaveDialog = nullptr;

  TRecentFiles FRecent;
  std::string FFileName;
  std::unique_ptr<platform::TForm> FDesigned;
  // Held by the inspector, which frees the designer it lets go of; it goes
  // before the form it designs (Release).
  TDesignSurface* FSurface = nullptr;
  platform::TForm* FRunForm = nullptr;
  bool FFillingBox = false;
};

} // namespace designer
