/*
 * Builds the form that the menu tests share and turns item positions into screen points for
 * simulated input. SetUp fills the menu, attaches it, shows the form and gives Body the focus, so
 * each test starts with a visible bar and an empty log. Every item made by AddItem reports its
 * click by name in Clicks. The centre helpers ask the same layout functions as the drawing tests,
 * so they follow changes in item sizes.
 */
#include "MenuTestSupport.h"

#include "platform/controls/menus/MenuPaint.h"
#include "platform/window/MenuBar.h"

namespace zelmar_test {

void TMenuTest::SetUp() {
  TControlTest::SetUp();
  Form = new TForm(nullptr);
  Form->SetName("Editor");
  Form->SetCaption("Edit");
  Form->SetBorderStyle(bsSingle);
  Form->SetBounds(100, 100, 400, 300);
  Menu = new TMainMenu(Form);
  Menu->SetName("MainMenu1");
  TMenuItem* Root = Menu->GetItems();
  AddItem(Root, "ClearAll1", "&Clear", 0, "Delete all text");
  TMenuItem* File = AddItem(Root, "File1", "&File");
  AddItem(File, "Load1", "&Load...", 0, "Load text from file");
  AddItem(File, "Cancel1", "&Save As...", 0, "Save text to file");
  TMenuItem* Recent = AddItem(File, "Recent1", "&Recent");
  AddItem(Recent, "One1", "&1 one.txt");
  AddItem(Recent, "Two1", "&2 two.txt");
  AddItem(File, "N1", "-");
  AddItem(File, "Cancel2", "&Cancel", 0, "Discard Chages and close window");
  TMenuItem* Edit = AddItem(Root, "Edit2", "&Edit", 0, "Short|Edit the text");
  AddItem(Edit, "Undo2", "&Undo", 16474, "Undoing last changess");
  AddItem(Edit, "N2", "-");
  AddItem(Edit, "Cut1", "Cu&t", 16472, "Cut selected text into clipboard");
  AddItem(Edit, "Copy2", "&Copy", 16451, "Copy selected text into clipboard");
  AddItem(Edit, "Paste1", "&Paste", 16470, "Insert text from clipboard");
  AddItem(Edit, "Delete1", "&Delete", 16430, "Remove selected text");
  AddItem(Edit, "N3", "-");
  AddItem(Edit, "SelectAll1", "Se&lect All");
  TMenuItem* Align = AddItem(Root, "Align1", "&Align");
  for (const char* Name : {"Left1", "JustifyRight1", "JustifyCenter1"}) {
    // Left1 must be tested first: it has five characters, so Name[7] would read past its end. In
    // the other two names index 7 is the letter after "Justify", 'R' or 'C'.
    TMenuItem* A = AddItem(Align, Name, Name == std::string("Left1") ? "&Left" : Name[7] == 'R' ? "&Right" : "&Center");
    A->SetRadioItem(true);
  }
  Item("Left1")->SetChecked(true);
  AddItem(Root, "Ok", "&Ok Lines: 0", 0, "Close window with saving contents");
  Form->SetMenu(Menu);
  Body = AddProbe(Form, "Body", Rect(0, 0, 200, 100));
  Body->SetTabStop(true);
  Form->Show();
  Pump();
  Body->SetFocus();
  Pump();
  // Drops what showing the form and moving the focus have logged, so tests see only their own
  // events.
  Log.clear();
}

void TMenuTest::TearDown() {
  // A test may end with a menu still open; tracking is ended while the form and its menu still
  // exist.
  EndMenuTracking();
  TControlTest::TearDown();
}

TMenuItem* TMenuTest::AddItem(TMenuItem* Parent, const std::string& Name, const std::string& Caption, TShortCut Code,
                              const std::string& Hint) {
  auto* I = new TMenuItem(Form);
  I->SetName(Name);
  I->SetCaption(Caption);
  I->SetShortCut(Code);
  I->SetHint(Hint);
  I->SetOnClick([this](TObject* Sender) { Clicks.push_back(static_cast<TMenuItem*>(Sender)->GetName()); });
  Parent->Add(I);
  return I;
}

TPoint TMenuTest::BarItemCentre(int Index) const {
  const TRect Band = GetMenuBarRect(Form->Handle());
  // The layout is relative to the window's top left corner, so the form's position is added below.
  const TRect R = MenuBarLayout(*Menu->GetItems(), Band)[static_cast<std::size_t>(Index)];
  return {Form->GetLeft() + (R.Left + R.Right) / 2, Form->GetTop() + (R.Top + R.Bottom) / 2};
}

TPoint TMenuTest::LineCentre(int Level, int Index) const {
  TMenuWindow* W = TrackedWindow(Level);
  // A point off the screen stands for a level that is not open.
  if (!W) return {-1, -1};
  const TRect R = DropDownLayout(*W->ItemsShown())[static_cast<std::size_t>(Index)];
  return W->ClientToScreen({(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
}

void TMenuTest::KeyWith(UINT Modifier, UINT VirtualKey) {
  // The modifier is held around both key events and released last, as in real typing.
  InputKey(Modifier, true);
  InputKey(VirtualKey, true);
  InputKey(VirtualKey, false);
  InputKey(Modifier, false);
  Pump();
}

} // namespace zelmar_test
