/*
 * Puts a design surface on a fresh form for each test, records what the surface reports, and
 * drives it by simulated mouse and keys. The surface's callbacks fill the counters and status
 * lines the tests read. The input helpers send whole presses with their modifier keys and then
 * pump the messages, so the surface has reacted by the time they return.
 */
#include "SurfaceTestSupport.h"

#include "platform/controls/CustomPanel.h"
#include "platform/controls/Timer.h"
#include "platform/controls/menus/Menu.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/core/ClassRegistry.h"
#include "platform/window/Input.h"
#include "platform/window/VirtualKeys.h"

namespace surface_test {

void TSurfaceTest::SetUp() {
  TControlTest::SetUp();
  RegisterClasses({&TForm::ClassInfo(), &TPanel::ClassInfo(), &TTimer::ClassInfo(), &TButton::ClassInfo(),
                   &TCheckBox::ClassInfo(), &TEdit::ClassInfo(), &TListBox::ClassInfo(), &TLabel::ClassInfo(),
                   &TMainMenu::ClassInfo(), &TPopupMenu::ClassInfo()});
  MakeForm();
  Surface = std::make_unique<TDesignSurface>(*Form);
  Surface->OnSelectionChanged = [this] { ++SelectionChanges; };
  Surface->OnModified = [this] { ++Modifications; };
  Surface->OnStatus = [this](const std::string& Line) { StatusLines.push_back(Line); };
}

void TSurfaceTest::TearDown() {
  // The surface works on the form, so it has to go while the form still exists, before the base
  // class tears down.
  Surface.reset();
  TControlTest::TearDown();
}

void TSurfaceTest::ClickForm(int X, int Y, bool Shift) {
  const TPoint P = At(Form, X, Y);
  if (Shift) InputKey(VK_SHIFT, true);
  InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
  InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
  if (Shift) InputKey(VK_SHIFT, false);
  Pump();
  AdvanceClock(1000); // no double click with the next press
}

void TSurfaceTest::Press(UINT Key, bool Ctrl, bool Shift) {
  if (Ctrl) InputKey(VK_CONTROL, true);
  if (Shift) InputKey(VK_SHIFT, true);
  InputKey(Key, true);
  InputKey(Key, false);
  if (Shift) InputKey(VK_SHIFT, false);
  if (Ctrl) InputKey(VK_CONTROL, false);
  Pump();
}

std::vector<std::string> TSurfaceTest::Selected() const {
  std::vector<std::string> Names;
  for (TComponent* C : Surface->Selection()) Names.push_back(C->GetName());
  return Names;
}

TControl* TSurfaceTest::Control(const std::string& Name) const {
  // Null both when no component has the name and when the one found is no control, such as a
  // timer.
  return dynamic_cast<TControl*>(Form->FindComponent(Name));
}

} // namespace surface_test
