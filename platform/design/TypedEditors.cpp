// The editors of particular types and names: component names, captions,
// integers with named values (colours, cursors, modal results, charsets),
// fonts and dates.
#include "platform/controls/ControlTypes.h"
#include "platform/controls/dialogs/ColorDialog.h"
#include "platform/controls/dialogs/FontDialog.h"
#include "platform/controls/dialogs/FontDialogForm.h"
#include "platform/core/DateTime.h"
#include "platform/core/SysConst.h"
#include "platform/core/SysUtils.h"
#include "platform/design/ApplyAll.h"
#include "platform/design/DesignConst.h"
#include "platform/design/PropEdits.h"
#include "platform/graphics/Colors.h"
#include "platform/window/Cursors.h"

namespace platform {
namespace {

// The order counts twice: GetValues lists the names in this order, and GetValue takes the first
// entry with a matching number. Idents returns a span over this table, so it must have static
// lifetime.
constexpr TIdentMapEntry CursorNames[] = {
    {crDefault, "crDefault"},     {crNone, "crNone"},           {crArrow, "crArrow"},
    {crCross, "crCross"},         {crIBeam, "crIBeam"},         {crSizeNESW, "crSizeNESW"},
    {crSizeNS, "crSizeNS"},       {crSizeNWSE, "crSizeNWSE"},   {crSizeWE, "crSizeWE"},
    {crUpArrow, "crUpArrow"},     {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},       {crHSplit, "crHSplit"},       {crVSplit, "crVSplit"},
    {crMultiDrag, "crMultiDrag"}, {crSQLWait, "crSQLWait"},     {crNo, "crNo"},
    {crAppStart, "crAppStart"},   {crHelp, "crHelp"},           {crHandPoint, "crHandPoint"},
    {crSizeAll, "crSizeAll"},
};

constexpr TIdentMapEntry ModalResultNames[] = {
    {mrNone, "mrNone"},   {mrOk, "mrOk"},           {mrCancel, "mrCancel"},     {mrAbort, "mrAbort"},
    {mrRetry, "mrRetry"}, {mrIgnore, "mrIgnore"},   {mrYes, "mrYes"},           {mrNo, "mrNo"},
    {mrAll, "mrAll"},     {mrNoToAll, "mrNoToAll"}, {mrYesToAll, "mrYesToAll"},
};

} // namespace

// Without paMultiSelect, GetComponentProperties drops this editor as soon as several objects are
// selected.
TPropertyAttributes TComponentNameProperty::GetAttributes() const { return {}; }

TPropertyAttributes TCaptionProperty::GetAttributes() const { return {paMultiSelect, paAutoUpdate, paRevertable}; }

// --- Integers with named values ---------------------------------------------

std::span<const TIdentMapEntry> TIdentIntegerProperty::Idents() const { return GetPropType()->Idents; }

TPropertyAttributes TIdentIntegerProperty::GetAttributes() const { return {paMultiSelect, paValueList, paRevertable}; }

std::string TIdentIntegerProperty::GetValue() const {
  // The first entry with this number gives the text. A number without an entry is shown in
  // decimal, so an unnamed 250 reads "250", which SetValue takes back.
  const std::int64_t Value = GetOrdValue();
  for (const TIdentMapEntry& Entry : Idents())
    if (Entry.Value == Value) return Entry.Name;
  return IntToStr(Value);
}

void TIdentIntegerProperty::GetValues(const TGetStrProc& Proc) const {
  for (const TIdentMapEntry& Entry : Idents()) Proc(Entry.Name);
}

void TIdentIntegerProperty::SetValue(const std::string& Value) {
  const std::string Text = Trim(Value);
  // Names are tried before numbers and without regard to letter case, so " MROK " sets mrOk.
  for (const TIdentMapEntry& Entry : Idents())
    if (SameText(Entry.Name, Text)) {
      // Raises before SetOrdValue has touched any object, so a name outside the type's range
      // changes nothing.
      CheckRange(Entry.Value);
      SetOrdValue(Entry.Value);
      return;
    }
  // No name matched, so the text must be a decimal or $hex integer; the inherited editor parses
  // it.
  TIntegerProperty::SetValue(Text);
}

// GetValue, GetValues and SetValue all read the names through Idents, so this one override changes
// all three consistently.
std::span<const TIdentMapEntry> TCursorProperty::Idents() const { return CursorNames; }

std::span<const TIdentMapEntry> TModalResultProperty::Idents() const { return ModalResultNames; }

TPropertyAttributes TColorProperty::GetAttributes() const {
  return {paMultiSelect, paDialog, paValueList, paRevertable};
}

void TColorProperty::Edit() {
  TColorDialog Dialog(nullptr);
  // The dialog opens on the first object's colour, even when the others differ.
  Dialog.SetColor(static_cast<TColor>(GetOrdValue()));
  // Cancelling writes nothing; otherwise every object gets the colour and SetOrdValue reports the
  // change.
  if (Dialog.Execute()) SetOrdValue(Dialog.GetColor());
}

std::string TColorProperty::GetValue() const { return ColorToString(static_cast<TColor>(GetOrdValue())); }

void TColorProperty::GetValues(const TGetStrProc& Proc) const { GetColorValues(Proc); }

void TColorProperty::SetValue(const std::string& Value) {
  // Parsing and the range check both come before the write, so a text refused by either leaves
  // every object as it was.
  const std::int64_t Color = StringToColor(Trim(Value));
  CheckRange(Color);
  SetOrdValue(Color);
}

// The text is only the class name in brackets, hence paReadOnly; a font is changed through the
// dialog or its sub-properties.
TPropertyAttributes TFontProperty::GetAttributes() const {
  return {paMultiSelect, paSubProperties, paDialog, paReadOnly};
}

void TFontProperty::Edit() {
  // These are the objects' own fonts, not copies. Edit changes them in place and never assigns the
  // property itself.
  std::vector<TFont*> Fonts;
  for (int I = 0; I < PropCount(); ++I) {
    auto* Font = dynamic_cast<TFont*>(GetObjectValueAt(I));
    // One missing font ends the whole edit before the dialog opens, so the loops below can use
    // every pointer unchecked.
    if (!Font) return; // an object without a font: nothing to choose for
    Fonts.push_back(Font);
  }
  TFontDialog Dialog(nullptr);
  Dialog.SetFont(Fonts.front());
  if (!Dialog.Execute()) return;
  // Each font keeps what the dialog does not choose (its colour, say).
  std::vector<std::unique_ptr<TFont>> Old;
  // Full copies are taken before the first change, and Old[I] belongs to Fonts[I]. Should a setter
  // raise part way, Assign can then restore a font completely, including one with only its name
  // changed.
  for (TFont* Font : Fonts) {
    Old.push_back(std::make_unique<TFont>());
    Old.back()->Assign(Font);
  }
  // The chosen font belongs to Dialog, which must stay alive until the changes have been applied.
  const TFont* Chosen = Dialog.GetFont();
  ApplyAllOrUndo(
      Fonts.size(),
      [&](std::size_t I) {
        Fonts[I]->SetName(Chosen->GetName());
        Fonts[I]->SetSize(Chosen->GetSize());
        Fonts[I]->SetStyle(Chosen->GetStyle());
      },
      [&](std::size_t I) { Fonts[I]->Assign(Old[I].get()); });
  // Needed because the fonts were changed directly, without SetObjectValue, which would have
  // reported it. It is reached only when every font was set.
  Modified();
}

TPropertyAttributes TFontNameProperty::GetAttributes() const {
  return {paMultiSelect, paValueList, paSortList, paRevertable};
}

void TFontNameProperty::GetValues(const TGetStrProc& Proc) const {
  // The families are asked for on each call; nothing is cached here.
  for (const std::string& Family : TFontDialogForm::Families()) Proc(Family);
}

// --- Dates and times ----------------------------------------------------------

bool TDateTimeProperty::AllEqual() const {
  // The stored numbers are compared, not the texts. TDateProperty inherits this, so two values on
  // the same day at different times show the same date and still count as different.
  return AllAlike([this](int I) { return GetFloatValueAt(I); });
}

TPropertyAttributes TDateTimeProperty::GetAttributes() const { return {paMultiSelect, paRevertable}; }

std::string TDateTimeProperty::GetValue() const {
  const double Value = GetFloatValue();
  // Zero stands for no date and reads as an empty text, which SetValue turns back into 0.
  return Value == 0 ? std::string() : DateTimeToStr(TDateTime(Value));
}

void TDateTimeProperty::SetValue(const std::string& Value) {
  const std::string Text = Trim(Value);
  // A blank text never reaches the parser. Parsing finishes before SetFloatValue starts, so a text
  // that raises changes no object.
  SetFloatValue(Text.empty() ? 0.0 : static_cast<double>(StrToDateTime(Text)));
}

std::string TDateProperty::GetValue() const {
  const double Value = GetFloatValue();
  return Value == 0 ? std::string() : DateToStr(TDateTime(Value));
}

void TDateProperty::SetValue(const std::string& Value) {
  const std::string Text = Trim(Value);
  // The parsed date replaces the whole number; nothing of the old value's time is merged in.
  SetFloatValue(Text.empty() ? 0.0 : static_cast<double>(StrToDate(Text)));
}

// Zero is not blank here, unlike in the date editors, because it is a time like any other.
// Clearing the text stores 0, which then reads back as a time.
std::string TTimeProperty::GetValue() const { return TimeToStr(TDateTime(GetFloatValue())); }

void TTimeProperty::SetValue(const std::string& Value) {
  const std::string Text = Trim(Value);
  SetFloatValue(Text.empty() ? 0.0 : static_cast<double>(StrToTime(Text)));
}

} // namespace platform
