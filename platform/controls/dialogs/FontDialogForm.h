#pragma once
// The real form of TFontDialog: lists of font families, styles and sizes
// (with an edit for a size not in the list), a sample drawn in the chosen
// font, OK and Cancel. OK with a size that is not a whole number of points
// in the dialog's bounds beeps and keeps the form open.

#include "platform/controls/CustomControl.h"
#include "platform/controls/Form.h"
#include "platform/controls/dialogs/DialogHost.h"
#include "platform/graphics/Font.h"

#include <memory>

namespace platform {

class TFontDialog;
class TListBox;
class TEdit;
class TButton;

// A sunken box with a line of text in its font, centred.
class TFontSample : public TCustomControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TCustomControl::TCustomControl;

protected:
  void Paint() override;
};

class TFontDialogForm : public TForm {
public:
  explicit TFontDialogForm(TFontDialog& Dialog);

  // The families offered: those installed (fontconfig's), not the classic
  // names that map to them.
  static const std::vector<std::string>& Families();
  static const std::vector<int>& Sizes();

  TDialogAnswer Answer() const;

  TListBox* FamilyList() const { return FFamilies; }
  TListBox* StyleList() const { return FStyles; }
  TListBox* SizeList() const { return FSizes; }
  TEdit* SizeEdit() const { return FSizeEdit; }
  TFontSample* Sample() const { return FSample; }
  TButton* OkButton() const { return FOk; }
  TButton* CancelButton() const { return FCancel; }

private:
  void SelectionChange(TObject* Sender);
  void SizeClick(TObject* Sender);
  void OkClick(TObject* Sender);
  // The size typed, or 0 when it is not one the dialog takes.
  int TypedSize() const;
  TFontStyles ChosenStyle() const;

  TFontDialog& FDialog;
  TListBox* FFamilies = nullptr;
  TListBox* FStyles = nullptr;
  TListBox* FSizes = nullptr;
  TEdit* FSizeEdit = nullptr;
  TFontSample* FSample = nullptr;
  TButton* FOk = nullptr;
  TButton* FCancel = nullptr;
  int FStartFamily = -1; // the row of the family the dialog opened with
};

} // namespace platform
