#include "apps/designer/MainForm.h"

namespace designer {

using namespace platform;

const TClassInfo& TMainForm::ClassInfo() { return ClassInfoOf<TMainForm, TForm>("TMainForm"); }

TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("MainForm");
  SetCaption("Zelmar Designer");
  // Before any control makes the form's window, which a new border style
  // would make again.
  SetBorderStyle(bsSingle);
  FExample = new TExampleForm(this, this);
  FHelp = new TLabel(this);
  FExample->SetLeft(Margin);
  FExample->SetTop(Margin);
  FHelp->SetName("Help");
  FHelp->SetCaption("Every control of the example form is live: click, type, and watch the status line.");
  FHelp->SetBounds(Margin, Margin + FExample->GetHeight() + 4, FExample->GetWidth(), 16);
  FHelp->SetParent(this);
  SetLeft(40);
  SetTop(40);
  SetClientSize(FExample->GetWidth() + 2 * Margin, FHelp->GetTop() + FHelp->GetHeight() + Margin);
  SetActiveControl(FExample->Calc().Edit());
}

void TMainForm::SetClientSize(int Width, int Height) {
  SetBounds(GetLeft(), GetTop(), Width + GetWidth() - ClientWidth(), Height + GetHeight() - ClientHeight());
}

} // namespace designer
