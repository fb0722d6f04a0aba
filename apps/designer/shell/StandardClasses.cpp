/*
 * Enters a fixed set of classes in the class registry and the component palette, and takes them
 * out again. Both directions read the same two lists, so a class added to either needs no other
 * change here; those of FrameClasses are registered without a palette button.
 */
#include "apps/designer/shell/StandardClasses.h"

#include "platform/controls/CustomPanel.h"
#include "platform/controls/Form.h"
#include "platform/controls/SpeedButton.h"
#include "platform/controls/menus/Menu.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/controls/stdctrls/RadioButton.h"
#include "platform/core/ClassRegistry.h"
#include "platform/design/Palette.h"
#include "platform/design/PropEdits.h"

namespace designer {

using namespace platform;

namespace {

constexpr const char* Unit = "Designer";

// What a form file names besides the palette's classes.
std::vector<const TClassInfo*> FrameClasses() { return {&TForm::ClassInfo(), &TMenuItem::ClassInfo()}; }

} // namespace

std::vector<const TClassInfo*> StandardClasses() {
  return {&TLabel::ClassInfo(),    &TEdit::ClassInfo(),        &TMemo::ClassInfo(),    &TButton::ClassInfo(),
          &TCheckBox::ClassInfo(), &TRadioButton::ClassInfo(), &TListBox::ClassInfo(), &TComboBox::ClassInfo(),
          &TPanel::ClassInfo(),    &TSpeedButton::ClassInfo(), &TMainMenu::ClassInfo()};
}

void RegisterStandardClasses() {
  const std::vector<const TClassInfo*> Classes = StandardClasses();
  RegisterClasses(Classes);
  RegisterClasses(FrameClasses());
  BeginUnitRegistration(Unit);
  // Ends the unit even when RegisterComponents raises, so that later registrations are not made
  // inside it. It is declared after the begin call, so it cannot end a unit that was not begun.
  struct TEnd {
    ~TEnd() { EndUnitRegistration(); }
  } End;
  RegisterComponents(StandardPage, Classes);
}

void UnregisterStandardClasses() {
  // Palette entries go first, while their classes are still registered.
  UnregisterUnit(Unit);
  for (const TClassInfo* C : StandardClasses()) UnRegisterClass(*C);
  for (const TClassInfo* C : FrameClasses()) UnRegisterClass(*C);
}

} // namespace designer
