/*
 * Edits a string list in a modal TStrEditDlg and writes the result to every selected object. Edit
 * fills the memo from the first object's list, and SetAllTexts then replaces the text of all the
 * lists, keeping their old texts for undoing.
 */
#include "editors/StringsProperty.h"

#include "editors/StrEditDlg.h"
#include "platform/controls/Application.h"
#include "platform/core/Strings.h"
#include "platform/design/ApplyAll.h"

#include <memory>
#include <vector>

namespace Sed {

using namespace platform;

TPropertyAttributes TStringsProperty::GetAttributes() const { return {paDialog, paMultiSelect}; }

std::string TStringsProperty::GetValue() const { return "(TStrings)"; }

TStrings* TStringsProperty::ListAt(int Index) const { return dynamic_cast<TStrings*>(GetObjectValueAt(Index)); }

void TStringsProperty::SetAllTexts(const std::string& Text) {
  std::vector<std::string> Old;
  for (int I = 0; I < PropCount(); ++I) {
    TStrings* List = ListAt(I);
    // An object without a list still gets an entry, so that Old[I] belongs to object I.
    Old.push_back(List ? List->Text() : std::string());
  }
  ApplyAllOrUndo(
      Old.size(),
      [&](std::size_t I) {
        if (TStrings* List = ListAt(static_cast<int>(I))) List->SetText(Text);
      },
      [&](std::size_t I) {
        if (TStrings* List = ListAt(static_cast<int>(I))) List->SetText(Old[I]);
      });
}

void TStringsProperty::Edit() {
  // Released on every way out, an error included.
  std::unique_ptr<TStrEditDlg> Dlg(new TStrEditDlg(Application));
  TStrings* Lines = ListAt(0);
  Dlg->SetCaption("Edit - " + GetName());
  Dlg->Memo->GetLines()->SetText(Lines ? Lines->Text() : std::string());
  // When the list's owner is itself a memo, the window shows the text with the same alignment.
  if (auto* Source = dynamic_cast<TMemo*>(GetComponent(0))) Dlg->Memo->SetAlignment(Source->GetAlignment());
  // Ok and the close box both end in mrCancel, so only mrAbort may be taken as a refusal.
  if (Dlg->ShowModal() != mrAbort) SetAllTexts(Dlg->Memo->GetLines()->Text());
  // Told even after Cancel; a designer failing to take the news changes
  // nothing that was edited.
  try {
    Modified();
  } catch (const std::exception&) {}
}

} // namespace Sed
