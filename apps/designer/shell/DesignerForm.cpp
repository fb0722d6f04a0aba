/*
 * Builds the designer's main window and handles what belongs to the window as a whole: menu, tool
 * bar, panes, recent files, keys and closing. The constructor makes the parts first and adopts a
 * new form last, since adopting one uses the inspector, the desk, the palette and the component
 * box. From then on the controls call back into the form through lambdas that capture this, and
 * menu items and tool buttons run the same command methods. The surface and the designed form are
 * null between a release and the next adoption, so the focus and key code checks them before use.
 */
#include "apps/designer/shell/DesignerForm.h"

#include "apps/designer/CommandControls.h"
#include "apps/designer/design/DesignSurface.h"
#include "apps/designer/shell/Desk.h"
#include "apps/designer/shell/Palette.h"
#include "platform/controls/Application.h"
#include "platform/core/SysUtils.h"
#include "platform/window/Focus.h"
#include "platform/window/MessageBox.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/Window.h"
#include "propctrl/PropListBox.h"

#include <filesystem>
#include <utility>

namespace designer {

using namespace platform;

namespace {

constexpr int StatusHeight = 22;
constexpr int ComponentBoxHeight = 24;

} // namespace

// The star goes right after the name: "/home/forms/Main.zfm" with changes gives "Main.zfm* -
// Zelmar Designer".
std::string DesignerTitle(const std::string& FileName, bool Modified) {
  const std::string Name = FileName.empty() ? "Untitled" : std::filesystem::path(FileName).filename().string();
  return Name + (Modified ? "*" : "") + " - Zelmar Designer";
}

const TClassInfo& TDesignerForm::ClassInfo() { return ClassInfoOf<TDesignerForm, TForm>("TDesignerForm"); }

// The order counts: FillRecentMenu looks up the File menu and FRecentLine, and NewForm needs each
// pane that Adopt touches, so both come after the Make calls.
TDesignerForm::TDesignerForm(TComponent* AOwner, std::string RecentStore)
    : TForm(AOwner), FRecent(std::move(RecentStore)) {
  SetName("DesignerForm");
  SetBorderStyle(bsSizeable);
  MakeMenu();
  MakeDialogs();
  // Holds the layout back until the tool bar and the panes are all there, so they are placed once
  // together and not again after each new control.
  DisableAlign();
  MakeToolBar();
  MakePanes();
  EnableAlign();
  SetPosition(poDefaultPosOnly);
  SetClientWidth(980);
  SetClientHeight(680);
  SetOnCloseQuery([this](TObject*, bool& CanClose) { CloseQuery(CanClose); });
  // Lets KeyDown below see a key before the focused control does, which is how Escape works from
  // any pane.
  SetKeyPreview(true);
  FillRecentMenu();
  NewForm();
}

// Release must run here. Left to the members, FDesigned would be destroyed before the base class
// frees the owned inspector, and the surface would outlive the form it designs.
TDesignerForm::~TDesignerForm() {
  StopCommand();
  Release();
}

// A null Command leaves the item without a click handler. That suits menu headings and separator
// lines, and also the save items, which set a handler of their own on the item returned.
TMenuItem* TDesignerForm::AddItem(TMenuItem* Parent, const std::string& Name, const std::string& Caption,
                                  const char* ShortCut, void (TDesignerForm::*Command)()) {
  std::function<void()> Run;
  if (Command) Run = [this, Command] { (this->*Command)(); };
  return AddMenuItem(*this, *Parent, Name, Caption, ShortCut, std::move(Run));
}

void TDesignerForm::MakeMenu() {
  FMenu = new TMainMenu(this);
  FMenu->SetName("MainMenu");
  TMenuItem* Root = FMenu->GetItems();
  TMenuItem* File = AddItem(Root, "FileMenu", "&File", nullptr, nullptr);
  AddItem(File, "NewItem", "&New", "Ctrl+N", &TDesignerForm::NewCommand);
  AddItem(File, "OpenItem", "&Open...", "Ctrl+O", &TDesignerForm::OpenCommand);
  // SaveCommand returns bool and so doesn't fit the void member pointer AddItem takes; the lambda
  // drops the result.
  AddItem(File, "SaveItem", "&Save", "Ctrl+S", nullptr)->SetOnClick([this](TObject*) { SaveCommand(); });
  AddItem(File, "SaveAsItem", "Save &As...", nullptr, nullptr)->SetOnClick([this](TObject*) { SaveAsCommand(); });
  FRecentLine = AddItem(File, "RecentLine", "-", nullptr, nullptr);
  AddItem(File, "ExitLine", "-", nullptr, nullptr);
  AddItem(File, "ExitItem", "E&xit", nullptr, &TDesignerForm::ExitCommand);
  TMenuItem* Edit = AddItem(Root, "EditMenu", "&Edit", nullptr, nullptr);
  AddItem(Edit, "UndoItem", "&Undo", "Ctrl+Z", &TDesignerForm::UndoCommand);
  AddItem(Edit, "RedoItem", "&Redo", "Ctrl+Y", &TDesignerForm::RedoCommand);
  AddItem(Edit, "EditLine1", "-", nullptr, nullptr);
  AddItem(Edit, "CutItem", "Cu&t", "Ctrl+X", &TDesignerForm::CutCommand);
  AddItem(Edit, "CopyItem", "&Copy", "Ctrl+C", &TDesignerForm::CopyCommand);
  AddItem(Edit, "PasteItem", "&Paste", "Ctrl+V", &TDesignerForm::PasteCommand);
  AddItem(Edit, "DeleteItem", "&Delete", "Del", &TDesignerForm::DeleteCommand);
  AddItem(Edit, "EditLine2", "-", nullptr, nullptr);
  AddItem(Edit, "SelectAllItem", "Select &All", "Ctrl+A", &TDesignerForm::SelectAllCommand);
  TMenuItem* View = AddItem(Root, "ViewMenu", "&View", nullptr, nullptr);
  AddItem(View, "ToggleItem", "&Toggle Form/Inspector", "F11", &TDesignerForm::ToggleFormInspector);
  TMenuItem* Run = AddItem(Root, "RunMenu", "&Run", nullptr, nullptr);
  AddItem(Run, "RunItem", "&Run form", "F9", &TDesignerForm::RunCommand);
  AddItem(Run, "StopItem", "&Stop", "Shift+F9", &TDesignerForm::StopCommand);
  // A second key for Stop, where Shift+F9 is taken by the desktop.
  AddItem(Run, "StopAltItem", "Stop (&other key)", "Ctrl+F2", &TDesignerForm::StopCommand);
  TMenuItem* Help = AddItem(Root, "HelpMenu", "&Help", nullptr, nullptr);
  AddItem(Help, "AboutItem", "&About", nullptr, &TDesignerForm::About);
  SetMenu(FMenu);
}

void TDesignerForm::MakeDialogs() {
  const char* const Filter = "Form files (*.zfm)|*.zfm|All files (*)|*";
  FOpenDialog = new TOpenDialog(this);
  FOpenDialog->SetName("OpenDialog");
  FOpenDialog->SetTitle("Open a form file");
  FOpenDialog->SetFilter(Filter);
  FOpenDialog->SetOptions({ofHideReadOnly, ofFileMustExist, ofNoChangeDir});
  FSaveDialog = new TSaveDialog(this);
  FSaveDialog->SetName("SaveDialog");
  FSaveDialog->SetTitle("Save the form");
  FSaveDialog->SetFilter(Filter);
  FSaveDialog->SetDefaultExt("zfm");
  FSaveDialog->SetOptions({ofHideReadOnly, ofOverwritePrompt, ofNoChangeDir});
}

// The button's handler calls through Command without testing it, so a caller that passes nullptr
// must replace the handler at once, as the Save button does.
TSpeedButton* TDesignerForm::AddTool(const std::string& Name, const std::string& Caption, const std::string& Hint,
                                     int Width, void (TDesignerForm::*Command)()) {
  TSpeedButton* B =
      AddToolButton(*this, *FToolBar, FToolX, Name, Caption, Width, [this, Command] { (this->*Command)(); });
  B->SetHint(Hint);
  B->SetShowHint(true);
  return B;
}

void TDesignerForm::MakeToolBar() {
  FToolBar = new TPanel(this);
  FToolBar->SetName("ToolBar");
  FToolBar->SetCaption("");
  FToolBar->SetBounds(0, 0, 980, ToolBarHeight);
  FToolBar->SetParent(this);
  FToolBar->SetAlign(alTop);
  AddTool("NewTool", "New", "New form (Ctrl+N)", 44, &TDesignerForm::NewCommand);
  AddTool("OpenTool", "Open", "Open a form file (Ctrl+O)", 48, &TDesignerForm::OpenCommand);
  AddTool("SaveTool", "Save", "Save the form (Ctrl+S)", 46, nullptr)->SetOnClick([this](TObject*) { SaveCommand(); });
  // Adds 8 pixels to the running position, which sets this group of buttons apart from the next.
  FToolX += 8;
  AddTool("UndoTool", "Undo", "Undo (Ctrl+Z)", 46, &TDesignerForm::UndoCommand);
  AddTool("RedoTool", "Redo", "Redo (Ctrl+Y)", 46, &TDesignerForm::RedoCommand);
  FToolX += 8;
  AddTool("CutTool", "Cut", "Cut (Ctrl+X)", 40, &TDesignerForm::CutCommand);
  AddTool("CopyTool", "Copy", "Copy (Ctrl+C)", 46, &TDesignerForm::CopyCommand);
  AddTool("PasteTool", "Paste", "Paste (Ctrl+V)", 50, &TDesignerForm::PasteCommand);
  AddTool("DeleteTool", "Delete", "Delete (Del)", 54, &TDesignerForm::DeleteCommand);
  FToolX += 8;
  AddTool("RunTool", "Run", "Run the form (F9)", 40, &TDesignerForm::RunCommand);
  AddTool("StopTool", "Stop", "Stop the run (Shift+F9)", 44, &TDesignerForm::StopCommand);
}

// Lays the window out by alignment: the palette, the status line and the side panel take their
// edges, and the desk fills what is left. Inside the side panel the component box takes the top
// and the inspector the rest. The callbacks are set once here and outlast each design, unlike
// those of the surface, which Adopt sets anew.
void TDesignerForm::MakePanes() {
  FPalette = new TPalette(this);
  FPalette->SetName("Palette");
  FPalette->SetParent(this);
  FPalette->SetAlign(alTop);
  FPalette->Fill();
  FPalette->OnSelect = [this](const TClassInfo* Class) { PaletteSelected(Class); };
  FPalette->OnDrop = [this](const TClassInfo& Class) { PaletteDrop(Class); };

  FStatusLine = new TPanel(this);
  FStatusLine->SetName("StatusLine");
  FStatusLine->SetCaption("");
  FStatusLine->SetBevelOuter(bvLowered);
  FStatusLine->SetHeight(StatusHeight);
  FStatusLine->SetParent(this);
  FStatusLine->SetAlign(alBottom);
  FStatus = new TLabel(this);
  FStatus->SetName("Status");
  FStatus->SetParent(FStatusLine);
  FStatus->SetBounds(6, 3, 900, StatusHeight - 6);
  FStatus->SetAlign(alClient);

  FSide = new TPanel(this);
  FSide->SetName("Side");
  FSide->SetCaption("");
  FSide->SetBevelOuter(bvNone);
  FSide->SetWidth(InspectorWidth);
  FSide->SetParent(this);
  FSide->SetAlign(alRight);
  FComponentBox = new TComboBox(this);
  // Named as the example form's inspector parts are, so tools that drive
  // one drive the other.
  FComponentBox->SetName("InspectorTarget");
  FComponentBox->SetStyle(csDropDownList);
  FComponentBox->SetHeight(ComponentBoxHeight);
  FComponentBox->SetParent(FSide);
  FComponentBox->SetAlign(alTop);
  FComponentBox->SetOnChange([this](TObject*) { ComponentChosen(); });
  FInspector = new PropCtrl::TPropListBox(this);
  FInspector->SetName("Inspector");
  FInspector->Editor()->SetName("InspectorEditor");
  FInspector->GetPickList()->SetName("InspectorPickList");
  FInspector->SetParent(FSide);
  FInspector->SetAlign(alClient);
  // An edit in the inspector is reported to the same method as a change made on the surface.
  FInspector->SetOnModified([this](TObject*) { DesignModified(); });

  FDesk = new TDesk(this);
  FDesk->SetName("Desk");
  FDesk->SetParent(this);
  FDesk->SetAlign(alClient);
}

// Gives nullptr when no component has that name, and also when one has it but is not a menu item.
TMenuItem* TDesignerForm::MenuItem(const std::string& Name) const {
  return dynamic_cast<TMenuItem*>(FindComponent(Name));
}

// Grows the window by what the desk lacks, counting on the desk, as the client-aligned pane, to
// receive the growth. With a margin of 8 the spare room is 2 * 8 + 24 = 40, so a form 400 wide
// needs 440; a desk showing 400 makes the window 40 wider. A negative difference changes nothing.
void TDesignerForm::FitDesign() {
  if (!FDesigned) return;
  // Room for the form, its margins and the desk's scroll bars.
  const int Spare = 2 * TDesk::Margin + 24;
  const int W = FDesigned->GetWidth() + Spare - FDesk->GetClientRect().Width();
  const int H = FDesigned->GetHeight() + Spare - FDesk->GetClientRect().Height();
  if (W > 0) SetClientWidth(GetClientWidth() + W);
  if (H > 0) SetClientHeight(GetClientHeight() + H);
  FDesk->Relayout();
}

void TDesignerForm::SetStatus(const std::string& Text) {
  FStatusText = Text;
  FStatus->SetCaption(Text);
}

// Rebuilds the recent entries from FRecent, so it has to be called after each change of that list.
// The entries are told from the fixed items by their "RecentItem" name prefix; a new fixed item
// must not start with it.
void TDesignerForm::FillRecentMenu() {
  TMenuItem* File = MenuItem("FileMenu");
  // Runs backwards, so taking an item out doesn't shift those still to be looked at.
  for (int I = File->Count() - 1; I >= 0; --I)
    if (File->Items(I)->GetName().rfind("RecentItem", 0) == 0) delete File->Items(I);
  const int At = File->IndexOf(FRecentLine);
  const auto& Files = FRecent.Files();
  for (std::size_t I = 0; I < Files.size(); ++I) {
    // The number becomes the access key: the first entry reads "&1 Main.zfm". Only the file name
    // is shown, and the hint carries the full path.
    const std::string Caption = "&" + std::to_string(I + 1) + " " + std::filesystem::path(Files[I]).filename().string();
    auto* Item = new TMenuItem(this);
    Item->SetName("RecentItem" + std::to_string(I + 1));
    Item->SetCaption(Caption);
    Item->SetHint(Files[I]);
    // Captures the place in the list and not the path, so the entry is right only while menu and
    // list agree.
    Item->SetOnClick([this, I](TObject*) { OpenRecent(I); });
    File->Insert(At + 1 + static_cast<int>(I), Item);
  }
  // With no entries the separator would stand directly above the one before Exit.
  FRecentLine->SetVisible(!Files.empty());
}

// Escape is taken only while a class waits to be dropped; otherwise it goes on to the base class
// like other keys.
void TDesignerForm::KeyDown(WORD& Key, TShiftState Shift) {
  if (Key == VK_ESCAPE && FSurface && FSurface->DropClass()) {
    PaletteSelected(nullptr);
    FPalette->SetSelected(nullptr);
    // A zero key tells the caller that it has been used up.
    Key = 0;
    return;
  }
  TForm::KeyDown(Key, Shift);
}

// True means the key was handled here. Ctrl+Tab goes forward and Ctrl+Shift+Tab back, while F11
// with Ctrl or Shift is left alone.
bool TDesignerForm::DesignKey(WORD Key, TShiftState Shift) {
  if (Key == VK_F11 && !Shift.Contains(ssCtrl) && !Shift.Contains(ssShift)) {
    ToggleFormInspector();
    return true;
  }
  if (Key == VK_TAB && Shift.Contains(ssCtrl)) {
    NextPane(!Shift.Contains(ssShift));
    return true;
  }
  return false;
}

namespace {

// Whether the keyboard focus is in Pane (its window or one inside it).
bool HasKeys(const TWinControl* Pane) {
  // A pane without a window can't hold the focus, and one that is null, as FDesigned may be,
  // counts the same.
  if (!Pane || !Pane->HandleAllocated()) return false;
  const HWND Focus = GetFocus();
  return Focus == Pane->WindowHandle() || IsChild(Pane->WindowHandle(), Focus);
}

} // namespace

// Only focus within the designed form leads to the inspector; from the palette, the component box
// or elsewhere it goes to the form. With no surface the inspector is the one choice left.
void TDesignerForm::ToggleFormInspector() {
  if (HasKeys(FDesigned.get()) || !FSurface)
    FInspector->SetFocus();
  else
    FSurface->TakeKeys();
}

void TDesignerForm::NextPane(bool Forward) {
  const std::vector<TWinControl*> Panes{FPalette, FDesigned.get(), FComponentBox, FInspector};
  // Starts at the last pane when none has the focus, so a step forward then lands on the first,
  // the palette.
  std::size_t At = Panes.size() - 1;
  for (std::size_t I = 0; I < Panes.size(); ++I)
    if (HasKeys(Panes[I])) At = I;
  for (std::size_t Step = 1; Step <= Panes.size(); ++Step) {
    // Going back adds the size less the step, which keeps the unsigned sum from passing below
    // zero: from pane 0 of 4, one step back is (0 + 3) % 4 = 3, the inspector. The last step
    // returns to the starting pane, so the loop ends even if no other can take the focus.
    const std::size_t I = (At + (Forward ? Step : Panes.size() - Step)) % Panes.size();
    TWinControl* Pane = Panes[I];
    if (!Pane || !Pane->GetEnabled()) continue;
    if (Pane == FDesigned.get()) {
      // During a run the designed form is passed over and the next pane is tried.
      if (!FSurface || FRunForm) continue;
      FSurface->TakeKeys();
    } else {
      Pane->SetFocus();
    }
    return;
  }
}

// A close already refused stays refused, and the prompt is then not shown.
void TDesignerForm::CloseQuery(bool& CanClose) { CanClose = CanClose && ConfirmDiscard(); }

void TDesignerForm::ExitCommand() { Close(); }

void TDesignerForm::About() {
  Application->MessageBox("Zelmar Designer 0.1: build forms with the Zelmar components and the platform's controls, "
                          "save them as form files, and run them.",
                          "About Zelmar Designer", MB_OK | MB_ICONINFORMATION);
}

} // namespace designer
