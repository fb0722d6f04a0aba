/*
 * Builds the main window in code and carries out its commands. The constructor makes the menu and
 * dialogs, then the aligned parts: tool bar at the top, help line at the bottom, and between them
 * a band holding the example form. Menu items and tool buttons lead to the same member functions,
 * which reach the example form through FExample and often report the outcome in its status line.
 * The dialogs are made once and reused, so a file name set by one command is still there for
 * another.
 */
#include "apps/designer/MainForm.h"

#include "apps/designer/CommandControls.h"
#include "platform/controls/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Messages.h"

#include <algorithm>
#include <utility>

namespace designer {

using namespace platform;

const TClassInfo& TMainForm::ClassInfo() { return ClassInfoOf<TMainForm, TForm>("TMainForm"); }

TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("MainForm");
  SetCaption("Zelmar Designer");
  // Before any control makes the form's window, which a new border style
  // would make again. Sizeable: the content follows the window (Align).
  SetBorderStyle(bsSizeable);
  // The menu can be made before the example form because its items only store which member
  // function to call; FExample is first used when a command runs. No command that uses it may run
  // before the constructor has set it.
  MakeMenu();
  MakeDialogs();
  // Alignment is held back until the tool bar, the help line and the desk all exist, so the parts
  // are not laid out again as each one arrives. The call must stay paired with EnableAlign below.
  DisableAlign();
  MakeToolBar();
  auto* HelpLine = new TBand(this, this, "HelpLine", alBottom, 24, Rect(Margin, 0, Margin, Margin));
  FHelp = new TLabel(this);
  FHelp->SetName("Help");
  FHelp->SetCaption("Every control of the example form is live: click, type, and watch the status line.");
  FHelp->SetParent(HelpLine);
  FHelp->SetAlign(alClient);
  auto* Desk = new TBand(this, this, "Desk", alClient, 0, Rect(Margin, Margin, Margin, 4));
  FExample = new TExampleForm(this, Desk);
  FExample->SetAlign(alClient);
  EnableAlign();
  // The place is the system's (a window manager's, where there is one),
  // so that a second instance does not cover the first.
  SetPosition(poDefaultPosOnly);
  // The designed size; the window may be resized from there.
  SetClientWidth(TExampleForm::DesignedWidth + 2 * Margin);
  // The height adds up what lies above and below the example form: the tool bar, the desk's Margin
  // at the top and 4 at the bottom, and the help line. If the desk's padding changes, this sum
  // must change too, or the example form no longer gets its designed 580. The width works the same
  // way, with Margin on both sides of 920.
  SetClientHeight(ToolBarHeight + Margin + TExampleForm::DesignedHeight + 4 + HelpLine->GetHeight());
  SetActiveControl(FExample->Calc().Edit());
}

void TMainForm::WndProc(TMessage& Message) {
  TForm::WndProc(Message);
  // Below this the columns of the example form would overlap: the window
  // manager is told so through the window's size hints.
  if (Message.Msg == WM_GETMINMAXINFO) {
    auto* Info = reinterpret_cast<MINMAXINFO*>(Message.LParam);
    // The inherited handler has already run, so its own limits are in the structure; taking the
    // larger value can raise them but never lower them.
    Info->ptMinTrackSize.X = std::max(Info->ptMinTrackSize.X, MinimumWidth);
    Info->ptMinTrackSize.Y = std::max(Info->ptMinTrackSize.Y, MinimumHeight);
  }
}

TMenuItem* TMainForm::AddItem(TMenuItem* Parent, const std::string& Name, const std::string& Caption,
                              const char* ShortCut, void (TMainForm::*Command)()) {
  std::function<void()> Run;
  // Run stays empty for menu headings and separators, which pass no command; wrapping a null
  // member pointer would make choosing such an item undefined behaviour.
  if (Command) Run = [this, Command] { (this->*Command)(); };
  return AddMenuItem(*this, *Parent, Name, Caption, ShortCut, std::move(Run));
}

void TMainForm::MakeMenu() {
  FMenu = new TMainMenu(this);
  FMenu->SetName("MainMenu");
  TMenuItem* Root = FMenu->GetItems();
  TMenuItem* File = AddItem(Root, "FileMenu", "&File", nullptr, nullptr);
  AddItem(File, "OpenItem", "&Open text...", "Ctrl+O", &TMainForm::OpenText);
  AddItem(File, "SaveItem", "Save text &as...", "Ctrl+S", &TMainForm::SaveText);
  // A caption of a single dash makes a separator line. In the other captions the ampersand marks
  // the access key, as in E&xit, where it is x.
  AddItem(File, "Line0", "-", nullptr, nullptr);
  AddItem(File, "ExitItem", "E&xit", "Ctrl+Q", &TMainForm::Exit);
  TMenuItem* Example = AddItem(Root, "ExampleMenu", "&Example", nullptr, nullptr);
  AddItem(Example, "ExpandAllItem", "&Expand all", "Ctrl+E", &TMainForm::ExpandAll);
  AddItem(Example, "CollapseAllItem", "C&ollapse all", "Ctrl+L", &TMainForm::CollapseAll);
  AddItem(Example, "Line1", "-", nullptr, nullptr);
  AddItem(Example, "CheckAllItem", "&Check all", "Ctrl+K", &TMainForm::CheckAll);
  AddItem(Example, "UncheckAllItem", "&Uncheck all", "Ctrl+U", &TMainForm::UncheckAll);
  AddItem(Example, "Line2", "-", nullptr, nullptr);
  AddItem(Example, "DropItem", "&Drop the floating list", "F4", &TMainForm::DropFloatingList);
  AddItem(Example, "ColourItem", "Form &colour...", nullptr, &TMainForm::ChooseColour);
  AddItem(Example, "FontItem", "Memo &font...", nullptr, &TMainForm::ChooseFont);
  TMenuItem* Help = AddItem(Root, "HelpMenu", "&Help", nullptr, nullptr);
  AddItem(Help, "AboutItem", "&About", "F1", &TMainForm::About);
  SetMenu(FMenu);
}

void TMainForm::MakeDialogs() {
  const char* const TextFilter = "Text files (*.txt)|*.txt|All files (*)|*";
  FOpenDialog = new TOpenDialog(this);
  FOpenDialog->SetName("OpenDialog");
  FOpenDialog->SetTitle("Open a text into the memo");
  FOpenDialog->SetFilter(TextFilter);
  // ofNoChangeDir keeps browsing from moving the process's current directory, which would change
  // what relative paths mean elsewhere in the program.
  FOpenDialog->SetOptions({ofHideReadOnly, ofFileMustExist, ofNoChangeDir});
  FSaveDialog = new TSaveDialog(this);
  FSaveDialog->SetName("SaveDialog");
  FSaveDialog->SetTitle("Save the memo's text");
  FSaveDialog->SetFilter(TextFilter);
  FSaveDialog->SetDefaultExt("txt");
  FSaveDialog->SetOptions({ofHideReadOnly, ofOverwritePrompt, ofNoChangeDir});
  FColorDialog = new TColorDialog(this);
  FColorDialog->SetName("ColorDialog");
  FFontDialog = new TFontDialog(this);
  FFontDialog->SetName("FontDialog");
}

TSpeedButton* TMainForm::AddTool(const std::string& Name, const std::string& Caption, int Width,
                                 void (TMainForm::*Command)()) {
  // Unlike AddItem, this wraps Command without testing it, so every tool button needs a real
  // command. FToolX carries the horizontal position from one button to the next, which makes the
  // order of the calls the order on the bar.
  return AddToolButton(*this, *FToolBar, FToolX, Name, Caption, Width, [this, Command] { (this->*Command)(); });
}

void TMainForm::MakeToolBar() {
  FToolBar = new TPanel(this);
  FToolBar->SetName("ToolBar");
  FToolBar->SetCaption("");
  FToolBar->SetBounds(0, 0, TExampleForm::DesignedWidth + 2 * Margin, ToolBarHeight);
  FToolBar->SetParent(this);
  FToolBar->SetAlign(alTop);
  AddTool("OpenTool", "Open...", 64, &TMainForm::OpenText);
  AddTool("SaveTool", "Save as...", 72, &TMainForm::SaveText);
  // Leaves a gap of 8 between the file buttons and the outline buttons; the same step below sets
  // the floating list's button apart.
  FToolX += 8;
  AddTool("ExpandTool", "Expand all", 76, &TMainForm::ExpandAll);
  AddTool("CollapseTool", "Collapse all", 84, &TMainForm::CollapseAll);
  FToolX += 8;
  AddTool("DropTool", "Floating list", 88, &TMainForm::DropFloatingList);
}

// Gives null both when no component has that name and when the one found is not a menu item, so
// callers must test the result.
TMenuItem* TMainForm::MenuItem(const std::string& Name) const { return dynamic_cast<TMenuItem*>(FindComponent(Name)); }

void TMainForm::ExpandAll() {
  FExample->Outline()->ExpandAll();
  // Reported after the work, so this text is the one left standing even if a handler writes to the
  // status line while the branches open. The three commands below keep the same order.
  FExample->Report("Every branch of the outline opened.");
}

void TMainForm::CollapseAll() {
  FExample->Outline()->CollapseAll();
  FExample->Report("Every branch of the outline closed.");
}

void TMainForm::CheckAll() {
  FExample->Outline()->CheckAll(cbChecked);
  FExample->Report("Every item of the outline checked.");
}

void TMainForm::UncheckAll() {
  FExample->Outline()->CheckAll(cbUnchecked);
  FExample->Report("Every item of the outline unchecked.");
}

void TMainForm::DropFloatingList() { FExample->FruitButton()->DropDown(); }

void TMainForm::OpenText() {
  if (!FOpenDialog->Execute()) return;
  const std::string Name = FOpenDialog->GetFileName();
  try {
    // Loading comes first: if it throws, the save dialog keeps its earlier file name and no
    // success is reported. Only the platform's Exception is handled here; other types pass through
    // to the caller.
    FExample->Notes()->GetLines()->LoadFromFile(Name);
    // Saved again where it came from, unless the user says otherwise.
    FSaveDialog->SetFileName(Name);
    FExample->Report("Opened " + Name + " into the memo.");
  } catch (const Exception& E) {
    Application->HandleException(E);
  }
}

void TMainForm::SaveText() {
  if (!FSaveDialog->Execute()) return;
  const std::string Name = FSaveDialog->GetFileName();
  try {
    FExample->Notes()->GetLines()->SaveToFile(Name);
    FExample->Report("Saved the memo to " + Name + ".");
  } catch (const Exception& E) {
    Application->HandleException(E);
  }
}

void TMainForm::ChooseColour() {
  // The dialog opens on the form's present colour, and the form is changed only after Execute
  // returns true, so cancelling leaves it as it was. ChooseFont follows the same pattern with the
  // memo's font.
  FColorDialog->SetColor(FExample->GetColor());
  if (!FColorDialog->Execute()) return;
  FExample->SetColor(FColorDialog->GetColor());
  FExample->Report("The example form has a new colour.");
}

void TMainForm::ChooseFont() {
  FFontDialog->SetFont(FExample->Notes()->GetFont());
  if (!FFontDialog->Execute()) return;
  FExample->Notes()->SetFont(FFontDialog->GetFont());
  FExample->Report("The memo has a new font: " + FFontDialog->GetFont()->GetName() + ".");
}

void TMainForm::About() {
  Application->MessageBox("Zelmar Designer 0.1: the Zelmar components, live in a form on this display.",
                          "About Zelmar Designer", MB_OK | MB_ICONINFORMATION);
}

void TMainForm::Exit() { Close(); }

} // namespace designer
