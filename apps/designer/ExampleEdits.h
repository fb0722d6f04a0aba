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
// The edits and their captions come from the form file; this is what they
// do: the form's handlers of their events call in here, and what is done
// goes to the form's status line through Report.

#include "platform/core/Component.h"
#include "uniedit/UniEdit.h"

#include <functional>
#include <string>

namespace designer {

// A form file gives an edit's text as lines, and each line is read with
// its line break: this takes the last one off the text of every TUniEdit
// Root owns, so that they show their texts as written (a single-line
// edit would show the empty line after the break). Their lines, and so
// the form file written from them, stay the same.
void DropLastLineBreaks(platform::TComponent& Root);

class TExampleEdits {
public:
  using TReport = std::function<void(const std::string&)>;
  static constexpr int NumberLow = 0, NumberHigh = 10, NumberReset = 5;

  explicit TExampleEdits(TReport Report) : FReport(std::move(Report)) {}
  TExampleEdits(const TExampleEdits&) = delete;
  TExampleEdits& operator=(const TExampleEdits&) = delete;

  // Finds the edits among Root's components by name, and fills the pick
  // list, which a form file does not hold.
  void Attach(platform::TComponent& Root);

  UniEdit::TUniEdit* Pick() const { return FPick; }
  UniEdit::TUniEdit* Number() const { return FNumber; }
  UniEdit::TUniEdit* Check() const { return FCheck; }
  UniEdit::TUniEdit* Radio() const { return FRadio; }
  UniEdit::TUniEdit* Push() const { return FPush; }
  UniEdit::TUniEdit* Lines() const { return FLines; }

  // The pick list closed (before the text takes the chosen item).
  void PickClosed(bool Accept);
  // The number's up/down buttons and its ellipsis button.
  void Step(bool Down);
  void Reset();
  // Sender, an edit of a button style, toggled itself.
  void Toggled(platform::TObject* Sender);

private:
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
