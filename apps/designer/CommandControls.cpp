/*
 * Makes menu items and flat tool-bar buttons, each wrapping a command without parameters in the
 * click event, which passes a sender.
 */
#include "apps/designer/CommandControls.h"

#include "platform/controls/WinControl.h"

#include <utility>

using namespace platform;

namespace designer {

TMenuItem* AddMenuItem(TComponent& Owner, TMenuItem& Parent, const std::string& Name, const std::string& Caption,
                       const char* ShortCut, std::function<void()> OnClick) {
  auto* I = new TMenuItem(&Owner);
  I->SetName(Name);
  I->SetCaption(Caption);
  if (ShortCut) I->SetShortCut(TextToShortCut(ShortCut));
  // An empty OnClick gets no handler, since calling the empty function would throw.
  if (OnClick) I->SetOnClick([Run = std::move(OnClick)](TObject*) { Run(); });
  Parent.Add(I);
  return I;
}

TSpeedButton* AddToolButton(TComponent& Owner, TWinControl& Bar, int& X, const std::string& Name,
                            const std::string& Caption, int Width, std::function<void()> OnClick) {
  auto* B = new TSpeedButton(&Owner);
  B->SetName(Name);
  B->SetCaption(Caption);
  B->SetFlat(true);
  B->SetBounds(X, 3, Width, Bar.GetHeight() - 6);
  B->SetParent(&Bar);
  B->SetOnClick([Run = std::move(OnClick)](TObject*) { Run(); });
  // A button at X 4 with Width 60 ends at 64, and X becomes 66 for the next.
  X += Width + 2;
  return B;
}

} // namespace designer
