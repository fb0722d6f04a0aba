#pragma once
// TCustomEdit and TEdit: the wrapper of a native EDIT. The text, the
// selection, the modified flag and the undo live in the window; the
// wrapper keeps its settings (ReadOnly, MaxLength, HideSelection) and puts
// them into every window it makes. EN_CHANGE, reflected, becomes Change and
// so OnChange.

#include "platform/controls/WinControl.h"

namespace platform {

class TCustomEdit : public TWinControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TCustomEdit(TComponent* AOwner);

  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value);
  int GetMaxLength() const { return FMaxLength; }
  void SetMaxLength(int Value);
  bool GetHideSelection() const { return FHideSelection; }
  void SetHideSelection(bool Value);
  bool GetModified();
  void SetModified(bool Value);
  int GetSelStart();
  void SetSelStart(int Value);
  int GetSelLength();
  void SetSelLength(int Value);
  std::string GetSelText();
  void SetSelText(const std::string& Value);

  void SelectAll();
  void Clear();
  void ClearSelection();
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  void Undo();
  bool CanUndo();

  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

  void Dispatch(TMessage& Message) override;

protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  virtual void Change();

private:
  bool FReadOnly = false;
  int FMaxLength = 0;
  bool FHideSelection = true;
  bool FSavedModified = false;
  TNotifyEvent FOnChange;
  TLogBrush FColorBrush;
};

class TEdit : public TCustomEdit {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TCustomEdit::TCustomEdit;
};

template <>
struct Published<TCustomEdit> {
  using T = TCustomEdit;
  static constexpr auto Props = std::tuple{Prop<&T::GetHideSelection, &T::SetHideSelection>("HideSelection", true),
                                           Prop<&T::GetMaxLength, &T::SetMaxLength>("MaxLength", 0),
                                           Prop<&T::GetReadOnly, &T::SetReadOnly>("ReadOnly", false),
                                           Prop<&T::GetOnChange, &T::SetOnChange>("OnChange")};
};

} // namespace platform
