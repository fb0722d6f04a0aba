/*
 * Runs the font dialog: fires OnShow, asks the host or shows the form, copies a confirmed answer
 * into FFont and fires OnClose. FitSize holds the size limits, which the form uses as well.
 */
#include "platform/controls/dialogs/FontDialog.h"

#include "platform/controls/dialogs/FontDialogForm.h"

#include <algorithm>

namespace platform {

const TClassInfo& TFontDialog::ClassInfo() { return ClassInfoOf<TFontDialog, TCommonDialog>("TFontDialog"); }

TFontDialog::TFontDialog(TComponent* AOwner) : TCommonDialog(AOwner), FFont(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

// A limit of 0 or less is off. With limits 8 and 24, size 6 becomes 8 and 30 becomes 24. The
// maximum is applied last, so it wins if the two conflict.
int TFontDialog::FitSize(int Size) const {
  if (FMinFontSize > 0) Size = std::max(Size, FMinFontSize);
  if (FMaxFontSize > 0) Size = std::min(Size, FMaxFontSize);
  return Size;
}

bool TFontDialog::Execute() {
  auto Alive = AliveToken();
  DoShow();
  // The OnShow handler may have freed this object, so no member may be touched before this test.
  if (Alive.expired()) return false;
  TDialogCall Call;
  Call.Kind = dkFont;
  Call.Title = "Font";
  Call.FontName = FFont->GetName();
  Call.FontSize = FFont->GetSize();
  Call.FontStyle = FFont->GetStyle();
  std::optional<TDialogAnswer> Answer = AskDialogHost(Call);
  if (!Answer) {
    TFontDialogForm Form(*this);
    Answer = RunModal(Form) ? Form.Answer() : TDialogAnswer::Cancel();
    LogDialogAnswer(Call, *Answer);
    if (Alive.expired()) return false;
  }
  if (Answer->Confirmed) {
    // An empty name or a size of 0 leaves that part of the font as it was; the style is replaced
    // on every confirmation.
    if (!Answer->FontName.empty()) FFont->SetName(Answer->FontName);
    if (Answer->FontSize > 0) FFont->SetSize(FitSize(Answer->FontSize));
    FFont->SetStyle(Answer->FontStyle);
  }
  DoClose();
  return Answer->Confirmed;
}

} // namespace platform
