#pragma once
// TCustomMemo and TMemo: a multi-line edit with its Lines, alignment, word
// wrap, scroll bars and the choice of taking Enter (WantReturns) and Tab
// (WantTabs) itself.

#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/controls/stdctrls/MemoStrings.h"

#include <memory>

namespace platform {

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TScrollStyle : std::uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

class TCustomMemo : public TCustomEdit {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TCustomMemo(TComponent* AOwner);
  ~TCustomMemo() override;

  TStrings* GetLines() const { return FLines.get(); }
  void SetLines(const TStrings* Value) { FLines->Assign(Value); }
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);
  TScrollStyle GetScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle Value);
  bool GetWantReturns() const { return FWantReturns; }
  void SetWantReturns(bool Value);
  bool GetWantTabs() const { return FWantTabs; }
  void SetWantTabs(bool Value) { FWantTabs = Value; }

  void Dispatch(TMessage& Message) override;

protected:
  void CreateParams(TCreateParams& Params) override;

private:
  void Remake();

  std::unique_ptr<TMemoStrings> FLines;
  TAlignment FAlignment = taLeftJustify;
  bool FWordWrap = true;
  TScrollStyle FScrollBars = ssNone;
  bool FWantReturns = true;
  bool FWantTabs = false;
};

class TMemo : public TCustomMemo {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TCustomMemo::TCustomMemo;
};

template <>
struct EnumInfo<TAlignment> {
  static constexpr const char* Name = "TAlignment";
  static constexpr const char* Values[] = {"taLeftJustify", "taRightJustify", "taCenter"};
};

template <>
struct EnumInfo<TScrollStyle> {
  static constexpr const char* Name = "TScrollStyle";
  static constexpr const char* Values[] = {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};
};

template <>
struct Published<TCustomMemo> {
  using T = TCustomMemo;
  static constexpr auto Props = std::tuple{Prop<&T::GetAlignment, &T::SetAlignment>("Alignment", taLeftJustify),
                                           Prop<&T::GetScrollBars, &T::SetScrollBars>("ScrollBars", ssNone),
                                           Prop<&T::GetWantReturns, &T::SetWantReturns>("WantReturns", true),
                                           Prop<&T::GetWantTabs, &T::SetWantTabs>("WantTabs", false),
                                           Prop<&T::GetWordWrap, &T::SetWordWrap>("WordWrap", true)};
};

} // namespace platform
