#pragma once
// The real form of TColorDialog: a palette of the 48 basic colours in six
// rows of eight, a sample of the chosen colour, OK and Cancel. A click or
// the arrow keys choose a colour; a double click also confirms. A starting
// colour that is not in the palette shows in the sample with no swatch
// marked, and stays chosen until another is picked.

#include "platform/controls/CustomControl.h"
#include "platform/controls/Form.h"
#include "platform/graphics/Colors.h"

#include <array>

namespace platform {

class TCustomPanel;
class TButton;

class TColorPalette : public TCustomControl {
public:
  static constexpr int Columns = 8;
  static constexpr int Rows = 6;
  static constexpr int CellWidth = 26;
  static constexpr int CellHeight = 22;
  static const std::array<TColor, Columns * Rows> Colors;

  explicit TColorPalette(TComponent* AOwner);

  // -1: none of the swatches.
  int GetSelected() const { return FSelected; }
  void SetSelected(int Index);
  // The swatch under a client point; -1 none.
  static int CellAt(TPoint P);
  static TRect CellRect(int Index);

  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

  void Dispatch(TMessage& Message) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;

protected:
  void Paint() override;

private:
  void Choose(int Index);

  int FSelected = -1;
  TNotifyEvent FOnChange;
};

class TColorDialogForm : public TForm {
public:
  explicit TColorDialogForm(TColor Start);

  TColor Chosen() const { return FChosen; }
  TColorPalette* Palette() const { return FPalette; }
  TButton* OkButton() const { return FOk; }
  TButton* CancelButton() const { return FCancel; }

private:
  void PaletteChange(TObject* Sender);
  void PaletteDblClick(TObject* Sender);

  TColor FChosen;
  TColorPalette* FPalette = nullptr;
  TCustomPanel* FSample = nullptr;
  TButton* FOk = nullptr;
  TButton* FCancel = nullptr;
};

} // namespace platform
