#pragma once
// TPropEditor: the memo the inspector lays over the value column of its
// selected row. It shows the value text of the row's property editor,
// applies a typed text to it, and carries a flat button at its right edge
// that drops down the property's values or runs its dialog.
//
// How a text reaches the property (every path ends in NewValue):
//
//   Enter                       NewValue(text)
//   Escape                      NewValue(GetValue): the value again
//   leaving the row, modified   NewValue(text) with the old property
//   Ctrl/Alt+Left/Right, double click, a value picked from the list
//                               NewValue(value)
//   dialog (button, double click) Edit, then NewValue(GetValue)
//   each change with paAutoUpdate NewValue(text)
//
// NewValue reports a value the property refuses in the "Error" box and
// shows the property's actual value again. The editor never owns the
// property editor: the list drops it from the editor (DropProp) before it
// releases the row, and every step after a call into a property editor or
// a handler looks again whether the property and the editor still exist.

#include "platform/controls/SpeedButton.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/design/PropEdits.h"
#include "unilist/PopupListBox.h"

#include <string>

namespace PropCtrl {

class TPropListBox;

// The button glyphs 2 (value list) and 3 (dialog), 8 by 8, registered once.
void RegisterGlyphs();

// Moves Rect (screen coordinates) so that it lies on the screen; it keeps
// its size, and when it is larger than the screen the later steps win.
void RectToScreen(platform::TRect& Rect);

class TPropEditor : public platform::TMemo {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  // Owner is the inspector list, which is also the parent.
  explicit TPropEditor(platform::TComponent* AOwner);
  ~TPropEditor() override;

  // Loads a property (nullptr: none); a modified text goes to the one
  // loaded before.
  void SetProp(platform::TPropertyEditor* Prop);
  // Forgets the property without applying anything: its row goes.
  void DropProp();
  platform::TPropertyEditor* GetProp() const { return FProp; }
  platform::TPropertyAttributes GetAttributes() const { return FAttributes; }

  void SetEditRect();
  void FillListBoxCallback(const std::string& S);
  void NextValue(int Step);
  void NewValue(const std::string& Value);
  void Click();
  void RunEditor();
  void CloseUp(bool Accept);

  UniList::TPopupListBox* PickList() const { return FPickList; }
  platform::TSpeedButton* Button() const { return FButton; }

  void WndProc(platform::TMessage& Message) override;

protected:
  void CreateParams(platform::TCreateParams& Params) override;

private:
  void EditorKeyDown(platform::TObject* Sender, platform::WORD& Key, platform::TShiftState Shift);
  void EditorDblClick(platform::TObject* Sender);
  void EditorChanged(platform::TObject* Sender);
  void ButtonClick(platform::TObject*) { Click(); }
  // Clamps Row to the list and selects it through the list's SelChanged.
  void SelectRow(int Row);
  void Open() {
    if (FButton->GetVisible()) Click();
  }
  void ShowGlyph(int Number);
  void SelectTextInList();
  void DropDown();
  // The text shown for the loaded property.
  std::string ValueText() const;

  TPropListBox* FListBox;
  platform::TSpeedButton* FButton = nullptr;
  UniList::TPopupListBox* FPickList = nullptr;
  platform::TPropertyEditor* FProp = nullptr;
  platform::TPropertyAttributes FAttributes;
  // Set while the program (not the user) sets the text.
  bool FSettingText = false;
  // Set while a typed change is applied at once (paAutoUpdate): the text
  // and the caret stay as typed when the property shows the same text.
  bool FTyping = false;
};

} // namespace PropCtrl
