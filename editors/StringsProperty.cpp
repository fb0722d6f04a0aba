#include "editors/StringsProperty.h"

#include "editors/StrEditDlg.h"
#include "platform/controls/Application.h"
#include "platform/core/Strings.h"

#include <memory>
#include <vector>

namespace Sed {

using namespace platform;

TPropertyAttributes TStringsProperty::GetAttributes() const { return {paDialog, paMultiSelect}; }

std::string TStringsProperty::GetValue() const { return "(TStrings)"; }

TStrings* TStringsProperty::ListAt(int Index) const { return dynamic_cast<TStrings*>(GetObjectValueAt(Index)); }

void TStringsProperty::SetAllTexts(const std::string& Text) {
  std::vector<std::string> Old;
  int Done = 0;
  try {
    for (; Done < PropCount(); ++Done) {
      TStrings* List = ListAt(Done);
      Old.push_back(List ? List->Text() : std::string());
      if (List) List->SetText(Text);
    }
  } catch (...) {
    // Errors while restoring are dropped: the first one is the one to report.
    for (int I = 0; I < static_cast<int>(Old.size()); ++I) {
      try {
        if (TStrings* List = ListAt(I)) List->SetText(Old[static_cast<std::size_t>(I)]);
      } catch (...) {}
    }
    throw;
  }
}

void TStringsProperty::Edit() {
  // Released on every way out, an error included.
  std::unique_ptr<TStrEditDlg> Dlg(new TStrEditDlg(Application));
  TStrings* Lines = ListAt(0);
  Dlg->SetCaption("Edit - " + GetName());
  Dlg->Memo->GetLines()->SetText(Lines ? Lines->Text() : std::string());
  if (auto* Source = dynamic_cast<TMemo*>(GetComponent(0))) Dlg->Memo->SetAlignment(Source->GetAlignment());
  if (Dlg->ShowModal() != mrAbort) SetAllTexts(Dlg->Memo->GetLines()->Text());
  // Told even after Cancel; a designer failing to take the news changes
  // nothing that was edited.
  try {
    Modified();
  } catch (const std::exception&) {}
}

} // namespace Sed
