/*
 * Paints the text of one linked field straight onto the parent's surface. A change reported by the
 * link just invalidates the control, and the next Paint reads the field again through FieldText,
 * so no copy of the text can go stale.
 */
#include "platform/data/controls/DBText.h"

#include "platform/data/DataSet.h"
#include "platform/graphics/Canvas.h"

namespace platform {

const TClassInfo& TDBText::ClassInfo() { return ClassInfoOf<TDBText, TGraphicControl>("TDBText"); }

TDBText::TDBText(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(GetLeft(), GetTop(), 65, 17);
  FDataLink.SetControl(this);
  FDataLink.OnDataChange = TNotifyEvent(this, &TDBText::DataChange);
}

TDBText::~TDBText() {
  // The handler goes first: detaching the source can report a data change, which must not reach a
  // control being destroyed.
  FDataLink.OnDataChange = nullptr;
  FDataLink.SetDataSource(nullptr);
}

void TDBText::SetDataSource(TDataSource* Value) {
  if (TDataSource* Old = FDataLink.DataSource()) Old->RemoveFreeNotification(this);
  FDataLink.SetDataSource(Value);
  if (Value) Value->FreeNotification(this);
}

void TDBText::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FDataLink.DataSource()) FDataLink.SetDataSource(nullptr);
}

std::string TDBText::FieldText() const {
  TField* F = FDataLink.Field();
  return F ? F->AsString() : std::string();
}

void TDBText::DataChange(TObject*) { Invalidate(); }

void TDBText::Paint() {
  TCanvas* C = GetCanvas();
  const TRect R = GetClientRect();
  // The background is filled before the text, so a shorter value leaves nothing of a longer one
  // behind.
  C->GetBrush()->SetColor(GetColor());
  C->FillRect(R);
  C->GetFont()->Assign(GetFont());
  C->TextRect(R, 0, 0, FieldText());
}

} // namespace platform
