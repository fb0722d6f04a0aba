#pragma once
// Reading and driving the example form's inspector in a dump: its rows,
// where they are on the screen, and a fixture that chooses a control and
// a row as a person would.
#include "E2eSupport.h"

#include <string>

namespace e2e_test {

const TJson& InspectorOf(const TJson& D);
// The row named Name: its index, or -1.
int RowOf(const TJson& D, const std::string& Name);
// The value of row Name; raises std::runtime_error when there is none.
std::string ValueOf(const TJson& D, const std::string& Name);
// The client area's left edge: where the rows start.
int ClientLeft(const TJson& D);
// Where row Name is on the screen (it must be in view).
TScreenRect RowRect(const TJson& D, const std::string& Name);
// The text of the in-place editor.
std::string EditorText(const TJson& D);
// The control chosen in the inspector's combo box.
std::string Target(const TJson& D);
// The form in the dump whose caption is Caption and which is visible, or nullptr.
const TJson* FormCaptioned(const TJson& D, const std::string& Caption);

class E2eInspector : public E2eTest {
protected:
  // Selects row Name as a person would: a click on the first row's name,
  // the Down key until the row is reached (the list scrolls it into view),
  // then a click on its value, which gives the editor the focus.
  TJson EditRow(const std::string& Name);
  // Chooses control Name in the combo box: dropped by the mouse, moved by
  // keys, taken by Enter; returns the dump showing its properties.
  TJson ChooseTarget(const std::string& Name);
  // Replaces the editor's text by typing.
  void Retype(const std::string& Text);
};

} // namespace e2e_test
