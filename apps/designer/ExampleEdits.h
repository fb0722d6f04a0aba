#pragma once
// The edits column of the example form: a TUniEdit in each style, live.
//
//   PickEdit     a plain edit dropping a pick list of colours
//   NumberEdit   a number stepped by its up/down buttons within 0 to 10
//                (at an end it beeps and stays; it never wraps), its
//                ellipsis button putting it back to 5
//   CheckEdit, RadioEdit, PushEdit   the button styles, toggled by the
//                mouse and by Space
//   LinesEdit    a multi-line edit
//
// What is done goes to the form's status line through Report.

#include "platform/controls/stdctrls/Label.h"
#include "uniedit/UniEdit.h"

#include <functional>
#include <string>

namespace designer {

class TExampleEdits {
public:
  using TReport = std::function<void(const std::string&)>;
  static constexpr int NumberLow = 0, NumberHigh = 10, NumberReset = 5;

  // Creates the captions and edits on Parent, owned by Owner, in the
  // column at X (W wide) from Top down.
  TExampleEdits(platform::TComponent* Owner, platform::TWinControl* Parent, int X, int Top, int W, TReport Report);
  // The edits outlive this object (their owner frees them later): unhook them.
  ~TExampleEdits();
  TExampleEdits(const TExampleEdits&) = delete;
  TExampleEdits& operator=(const TExampleEdits&) = delete;

  UniEdit::TUniEdit* Pick() const { return FPick; }
  UniEdit::TUniEdit* Number() const { return FNumber; }
  UniEdit::TUniEdit* Check() const { return FCheck; }
  UniEdit::TUniEdit* Radio() const { return FRadio; }
  UniEdit::TUniEdit* Push() const { return FPush; }
  UniEdit::TUniEdit* Lines() const { return FLines; }

private:
  UniEdit::TUniEdit* Make(const std::string& Name, UniEdit::TUniEditStyle Style, UniEdit::TUniEditOptions Options,
                          const platform::TRect& R, const std::string& Text);
  void Caption(const std::string& Name, const std::string& Text, int Y);
  void Step(bool Down);
  void Toggled(platform::TObject* Sender);

  platform::TComponent* FOwner;
  platform::TWinControl* FParent;
  int FX, FW;
  TReport FReport;
  UniEdit::TUniEdit* FPick = nullptr;
  UniEdit::TUniEdit* FNumber = nullptr;
  UniEdit::TUniEdit* FCheck = nullptr;
  UniEdit::TUniEdit* FRadio = nullptr;
  UniEdit::TUniEdit* FPush = nullptr;
  UniEdit::TUniEdit* FLines = nullptr;
  int FPushes = 0;
};

} // namespace designer
