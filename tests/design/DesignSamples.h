#pragma once
// Sample classes and a designer for the tests of the property-editor
// framework.
//
//   TGadget      a component publishing every kind: integer, byte, char,
//                enumeration, bool, set, double, float, date, string, a
//                font, a colour, a cursor, an event and a reference
//   TKnob        another component sharing some of TGadget's names, one
//                of them (Ratio) with another type
//   TDesignForm  the root: owns the components, publishes two handlers of
//                the event's signature and one of another
//   TTestDesigner a designer over a TDesignForm that counts Modified, keeps
//                the selection and renames handlers by alias

#include "platform/core/Component.h"
#include "platform/core/Published.h"
#include "platform/design/DesignIntf.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"
#include "platform/window/Cursors.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace DesignSamples {

using platform::TClassInfo;
using platform::TComponent;
using platform::TObject;

enum TMood : std::uint8_t { mdCalm, mdBusy, mdAngry };
enum TFlag : std::uint8_t { flA, flB, flC };
using TFlags = platform::TSet<TFlag, 3>;

} // namespace DesignSamples

namespace platform {
template <>
struct EnumInfo<DesignSamples::TMood> {
  static constexpr const char* Name = "TMood";
  static constexpr const char* Values[] = {"mdCalm", "mdBusy", "mdAngry"};
};
template <>
struct EnumInfo<DesignSamples::TFlag> {
  static constexpr const char* Name = "TFlag";
  static constexpr const char* Values[] = {"flA", "flB", "flC"};
  static constexpr const char* SetName = "TFlags";
};
} // namespace platform

namespace DesignSamples {

class TGadget : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  explicit TGadget(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<platform::TFont>()) {}

  int GetCount() const { return FCount; }
  // A gadget that refuses changes fails in its setter, after others were set.
  void SetCount(int Value);
  std::uint8_t GetLevel() const { return FLevel; }
  void SetLevel(std::uint8_t Value) { FLevel = Value; }
  char GetLetter() const { return FLetter; }
  void SetLetter(char Value) { FLetter = Value; }
  TMood GetMood() const { return FMood; }
  void SetMood(TMood Value) { FMood = Value; }
  bool GetActive() const { return FActive; }
  void SetActive(bool Value) { FActive = Value; }
  TFlags GetFlags() const { return FFlags; }
  void SetFlags(TFlags Value) { FFlags = Value; }
  double GetRatio() const { return FRatio; }
  void SetRatio(double Value) { FRatio = Value; }
  float GetScale() const { return FScale; }
  void SetScale(float Value) { FScale = Value; }
  platform::TDateTime GetStamp() const { return FStamp; }
  void SetStamp(platform::TDateTime Value) { FStamp = Value; }
  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& Value);
  platform::TFont* GetFont() const { return FFont.get(); }
  platform::TColor GetColor() const { return FColor; }
  void SetColor(platform::TColor Value) { FColor = Value; }
  platform::TCursor GetCursor() const { return FCursor; }
  void SetCursor(platform::TCursor Value) { FCursor = Value; }
  const platform::TNotifyEvent& GetOnClick() const { return FOnClick; }
  void SetOnClick(const platform::TNotifyEvent& Value) { FOnClick = Value; }
  TGadget* GetBuddy() const { return FBuddy; }
  void SetBuddy(TGadget* Value) { FBuddy = Value; }

  bool Refuse = false;

private:
  int FCount = 0;
  std::uint8_t FLevel = 0;
  char FLetter = 'A';
  TMood FMood = mdCalm;
  bool FActive = false;
  TFlags FFlags{flA};
  double FRatio = 1.5;
  float FScale = 0;
  platform::TDateTime FStamp;
  std::string FCaption;
  std::unique_ptr<platform::TFont> FFont;
  platform::TColor FColor = platform::clBlack;
  platform::TCursor FCursor{};
  platform::TNotifyEvent FOnClick;
  TGadget* FBuddy = nullptr;
};

class TKnob : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TComponent::TComponent;

  int GetCount() const { return FCount; }
  void SetCount(int Value) { FCount = Value; }
  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& Value) { FCaption = Value; }
  int GetRatio() const { return FRatio; }
  void SetRatio(int Value) { FRatio = Value; }
  TMood GetMood() const { return FMood; }
  void SetMood(TMood Value) { FMood = Value; }
  // Declared for descendants to publish: no editor sees it.
  int GetHidden() const { return FHidden; }
  void SetHidden(int Value) { FHidden = Value; }

private:
  int FHidden = 0;
  int FCount = 0;
  std::string FCaption;
  int FRatio = 0;
  TMood FMood = mdCalm;
};

class TDesignForm : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TComponent::TComponent;

  void ButtonClick(TObject* Sender) { Clicks.push_back("ButtonClick:" + Name(Sender)); }
  void OtherClick(TObject* Sender) { Clicks.push_back("OtherClick:" + Name(Sender)); }
  void KeyHandler(TObject*, int) {}

  std::vector<std::string> Clicks;

private:
  static std::string Name(TObject* Sender);
};

class TTestDesigner : public platform::TFormDesigner {
public:
  explicit TTestDesigner(TDesignForm* Root) { SetForm(Root); }

  void Modified() override { ++ModifiedCount; }
  std::string GetMethodName(const platform::TMethod& Method) override;
  void GetMethods(const platform::TTypeInfo& TypeData, const platform::TGetStrProc& Proc) override;
  bool MethodExists(const std::string& Name) override;
  platform::TMethod CreateMethod(const std::string& Name, const platform::TTypeInfo& TypeData) override;
  void RenameMethod(const std::string& CurName, const std::string& NewName) override;
  void ShowMethod(const std::string& Name) override { Shown.push_back(Name); }
  void SelectComponent(platform::TPersistent* Instance) override { Selected = Instance; }
  void GetComponentNames(const platform::TTypeInfo& TypeData, const platform::TGetStrProc& Proc) override;
  TComponent* GetComponent(const std::string& Name) override;
  std::string GetComponentName(TComponent* Component) override;
  TComponent* GetRoot() override { return GetForm(); }

  int ModifiedCount = 0;
  std::vector<std::string> Shown;
  std::vector<std::string> Renamed;
  platform::TPersistent* Selected = nullptr;

private:
  // Handlers renamed: the name shown for each published method.
  std::map<std::string, std::string> FAlias;
  const platform::TMethodInfo* FindHandler(const std::string& Name) const;
};

} // namespace DesignSamples
