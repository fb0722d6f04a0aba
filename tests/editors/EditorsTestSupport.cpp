/*
 * Implements a recording designer and the fixture that the editor tests run on. SetUp resets
 * process-wide state (window system, Application, dialog host, message box log), starts Sed,
 * builds Form1 and then puts the Designer over it; TearDown takes this apart again. Editors hands
 * the selection and the Designer to the framework, so what the resulting editors report or select
 * ends up in the designer's counter and lists, where tests read it. Modal windows are answered by
 * a script that must be set before the window opens, and the input helpers pump messages so that
 * input is handled before they return.
 */
#include "EditorsTestSupport.h"

#include "platform/core/SysUtils.h"
#include "platform/window/Clock.h"
#include "platform/window/Input.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Screen.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowSystem.h"

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace zelmar_test {

// ---- TRootDesigner ---------------------------------------------------------

void TRootDesigner::Modified() {
  // Counted before the raise, so a test can tell that the report was made even when it is refused.
  ++ModifiedCount;
  if (FailModified) throw EComponentError("The designer cannot take the change");
}

void TRootDesigner::GetSelections(TComponentList& List) {
  for (TPersistent* P : Selection) List.Add(P);
}

void TRootDesigner::SelectComponent(TPersistent* Instance) {
  SelectLog.push_back(Instance);
  // Replaces the whole selection. A null Instance would leave one null entry, not an empty
  // selection.
  Selection.assign(1, Instance);
}

void TRootDesigner::SetSelections(const TComponentList& List) {
  Selection.clear();
  for (int I = 0; I < List.Count(); ++I) Selection.push_back(List[I]);
}

void TRootDesigner::GetComponentNames(const TTypeInfo& TypeData, const TGetStrProc& Proc) {
  // Types without class data match no component, so nothing is listed for them.
  if (!TypeData.ClassData) return;
  TComponent* Root = GetForm();
  for (int I = 0; I < Root->ComponentCount(); ++I) {
    TComponent* C = Root->Components(I);
    // Descendants count as well: asked for TWinControl, this gives ListBox1, ListBox2 and Memo1.
    // Unnamed components are skipped, as there is no name to look them up by.
    if (C->InheritsFrom(*TypeData.ClassData) && !C->GetName().empty()) Proc(C->GetName());
  }
}

TComponent* TRootDesigner::GetComponent(const std::string& Name) {
  TComponent* Root = GetForm();
  // The root does not own itself, so a search among its components would miss it. Checked first,
  // it also wins over an owned component of the same name.
  if (SameText(Root->GetName(), Name)) return Root;
  return Root->FindComponent(Name);
}

std::string TRootDesigner::GetComponentName(TComponent* Component) {
  if (!Component) return {};
  // One of another root is named through its owner, as a designer shows it.
  if (Component->Owner() && Component->Owner() != GetForm() && Component != GetForm())
    return Component->Owner()->GetName() + "." + Component->GetName();
  return Component->GetName();
}

// ---- TEditorsTest ----------------------------------------------------------

void TEditorsTest::SetUp() {
  ResetWindowSystem();
  SetVirtualClock(true);
  Application->Initialize();
  SetModalAnswerer(nullptr);
  ResetDialogHost();
  ClearMessageBoxLog();
  Sed::Initialize();
  FSavedCurrent = fs::current_path();
  // Process id and test name keep the folders of parallel runs and of different tests apart. A
  // folder left by an earlier process with the same id is removed below.
  Folder = fs::temp_directory_path() / ("zelmar-editors-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(Folder);
  fs::create_directories(Folder);

  // Has no owner, so TearDown deletes it; the components created with Form1 as owner go with it.
  Form1 = new TForm(nullptr);
  Form1->SetName("Form1");
  Form1->SetBounds(40, 40, 420, 300);
  Form1->SetCaption("Form1");
  MainMenu1 = new TMainMenu(Form1);
  MainMenu1->SetName("MainMenu1");
  PopupMenu1 = new TPopupMenu(Form1);
  PopupMenu1->SetName("PopupMenu1");
  PopupMenu2 = new TPopupMenu(Form1);
  PopupMenu2->SetName("PopupMenu2");
  OpenDialog1 = new TOpenDialog(Form1);
  OpenDialog1->SetName("OpenDialog1");
  ListBox1 = new TListBox(Form1);
  ListBox1->SetName("ListBox1");
  ListBox1->SetBounds(8, 8, 190, 120);
  // Owner and parent are separate: the constructor argument decides lifetime and listing by the
  // designer, while SetParent puts the control into the window. Menus and the dialog get no
  // parent.
  ListBox1->SetParent(Form1);
  ListBox2 = new TListBox(Form1);
  ListBox2->SetName("ListBox2");
  ListBox2->SetBounds(206, 8, 190, 120);
  ListBox2->SetParent(Form1);
  Memo1 = new TMemo(Form1);
  Memo1->SetName("Memo1");
  Memo1->SetBounds(8, 136, 388, 120);
  Memo1->SetParent(Form1);
  Form1->Show();
  Pump();
  Designer = std::make_unique<TRootDesigner>(Form1);
}

void TEditorsTest::TearDown() {
  // The answerer and the idle handler may still hold closures that refer to forms, so they are
  // dropped before anything is destroyed.
  SetModalAnswerer(nullptr);
  Application->SetOnIdle(nullptr);
  ResetDialogHost();
  // Goes before the form, which it holds as its root.
  Designer.reset();
  delete Form1;
  Form1 = nullptr;
  Sed::Finalize();
  // A test may have made Folder the current folder, so this comes before its removal.
  fs::current_path(FSavedCurrent);
  std::error_code Error;
  // A test may have taken access rights away, which would block listing or deleting. The folder is
  // opened up first, then its entries; the error_code forms keep a failure here from throwing.
  fs::permissions(Folder, fs::perms::owner_all, Error);
  for (const auto& Entry : fs::recursive_directory_iterator(Folder, Error))
    fs::permissions(Entry.path(), fs::perms::owner_all, Error);
  fs::remove_all(Folder, Error);
  ResetWindowSystem();
  Application->Initialize();
}

std::vector<TPropertyEditorPtr> TEditorsTest::Editors(const std::vector<TPersistent*>& Selection) {
  TComponentList List;
  for (TPersistent* P : Selection) List.Add(P);
  std::vector<TPropertyEditorPtr> Result;
  GetComponentProperties(List, tkProperties, Designer.get(),
                         [&](TPropertyEditorPtr E) { Result.push_back(std::move(E)); });
  return Result;
}

TPropertyEditorPtr TEditorsTest::Editor(const std::vector<TPersistent*>& Selection, const std::string& Name) {
  // The temporary vector lives as long as the loop. The match is moved out, and the other editors
  // are destroyed with the vector on return.
  for (TPropertyEditorPtr& E : Editors(Selection))
    if (E->GetName() == Name) return std::move(E);
  return nullptr;
}

std::vector<std::string> TEditorsTest::Names(const std::vector<TPropertyEditorPtr>& List) {
  std::vector<std::string> Result;
  for (const TPropertyEditorPtr& E : List) Result.push_back(E->GetName());
  return Result;
}

std::vector<std::string> TEditorsTest::Values(const TPropertyEditor& Editor) {
  std::vector<std::string> Result;
  Editor.GetValues([&](const std::string& S) { Result.push_back(S); });
  return Result;
}

std::vector<TPropertyEditorPtr> TEditorsTest::SubProperties(const TPropertyEditor& Editor) {
  std::vector<TPropertyEditorPtr> Result;
  Editor.GetProperties([&](TPropertyEditorPtr E) { Result.push_back(std::move(E)); });
  return Result;
}

void TEditorsTest::OnModal(std::function<void(TCustomForm&)> Script) {
  SetModalAnswerer([Script = std::move(Script)](TCustomForm& Form) {
    // One script per window: a box or dialog opened by the script itself
    // is answered by its own script, not by this one again. Dropping the
    // answerer frees this closure, so the script is taken out first.
    const std::function<void(TCustomForm&)> Mine = Script;
    SetModalAnswerer(nullptr);
    // Lets the newly shown form handle its pending messages before the script touches it.
    Pump();
    Mine(Form);
    // A script stopped by a failed assertion leaves the window open; end
    // it, and any window that stays open for good, rather than hang.
    if (::testing::Test::HasFatalFailure() && Form.GetModalResult() == mrNone) Form.SetModalResult(mrCancel);
    auto Alive = Form.AliveToken();
    // Shared, so that copies of the handler advance one count.
    auto Idles = std::make_shared<int>(0);
    Application->SetOnIdle(TIdleEvent([Alive, Idles, &Form](TObject*, bool&) {
      // The token is tested first because the handler can outlive the form, and Form may only be
      // touched while it is alive.
      if (Alive.expired() || !Form.Modal() || Form.GetModalResult() != mrNone) return;
      // Idle calls 1 to 9999 pass; the 10000th reports the failure and cancels the window. The
      // result is then no longer mrNone, so it is reported once.
      if (++*Idles < 10000) return;
      ADD_FAILURE() << "the script left the modal window open";
      Form.SetModalResult(mrCancel);
    }));
  });
}

void TEditorsTest::Type(const std::string& Text) {
  // Text goes in byte by byte, a newline as the Return key. The cast to unsigned char keeps high
  // bytes positive: 0xE9 is sent as 233, not as -23 where char is signed.
  for (char C : Text) {
    if (C == '\n')
      Key(VK_RETURN);
    else
      InputChar(static_cast<unsigned char>(C));
  }
  Pump();
}

void TEditorsTest::Key(UINT VirtualKey) {
  InputKey(VirtualKey, true);
  InputKey(VirtualKey, false);
  Pump();
}

void TEditorsTest::CtrlKey(UINT VirtualKey) {
  // Ctrl goes down before the key and up after it, so both key events fall within the time it is
  // held.
  InputKey(VK_CONTROL, true);
  InputKey(VirtualKey, true);
  InputKey(VirtualKey, false);
  InputKey(VK_CONTROL, false);
  Pump();
}

void TEditorsTest::WriteFile(const std::string& Path, const std::string& Bytes) {
  // The temporary stream closes at the end of the statement, so the file is complete on return.
  // Existing contents are replaced, and binary mode leaves line ends alone.
  std::ofstream(Path, std::ios::binary) << Bytes;
}

std::string TEditorsTest::ReadFile(const std::string& Path) {
  // A file that cannot be opened reads as an empty string, just like an empty file.
  std::ifstream In(Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

} // namespace zelmar_test
