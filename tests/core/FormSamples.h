#pragma once
// Sample classes that publish every kind of property, for the tests of type
// information and form files and for the form-reader fuzz target.
//
//   TSampleForm    a root with published event handlers and a colour with
//                  named values
//   TSampleDialog  a form whose constructor makes an "inherited" Header
//   TSampleWidget  every property kind: integer, word, bool, char,
//                  enumeration, set, double, float, date, string, a
//                  sub-object (font), a string list, an event, a component
//                  reference, a read-only and a not-stored property
//   TSamplePanel   a widget that holds other widgets as parent component

#include "platform/core/Component.h"
#include "platform/core/Published.h"
#include "platform/core/StringList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Samples {

using platform::TClassInfo;
using platform::TComponent;
using platform::TObject;

enum TShape : std::uint8_t { shCircle, shSquare, shTriangle };
enum TOption : std::uint8_t { soBold, soItalic, soUnderline, soStrike };
using TOptions = platform::TSet<TOption, 4>;
// An integer type whose values may have names, like a colour.
enum TSampleColor : std::int32_t { clBlack = 0, clRed = 0xFF, clWindow = -16777211 };

class TSampleFont : public platform::TPersistent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TSampleFont(platform::TPersistent* Owner = nullptr) : FOwner(Owner) {}
  void Assign(const platform::TPersistent* Source) override;
  platform::TPersistent* GetOwner() const override { return FOwner; }

  const std::string& GetName() const { return FName; }
  void SetName(const std::string& Value) { FName = Value; }
  int GetSize() const { return FSize; }
  void SetSize(int Value) { FSize = Value; }
  TOptions GetStyle() const { return FStyle; }
  void SetStyle(TOptions Value) { FStyle = Value; }
  // Binary data of its own ("Font.Data = {...}"): any bytes, at most 64.
  const std::string& GetData() const { return FData; }
  const char* BinaryPropertyName() const override { return "Data"; }
  std::string SaveBinary() const override { return FData; }
  void LoadBinary(std::string_view Bytes) override;

private:
  platform::TPersistent* FOwner;
  std::string FData;
  std::string FName = "Sans";
  int FSize = 8;
  TOptions FStyle;
};

class TSamplePanel;

class TSampleWidget : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TSampleWidget(TComponent* AOwner);
  ~TSampleWidget() override;

  std::int32_t GetCount() const { return FCount; }
  void SetCount(std::int32_t Value) { FCount = Value; }
  std::uint16_t GetWidth() const { return FWidth; }
  void SetWidth(std::uint16_t Value) { FWidth = Value; }
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool Value) { FEnabled = Value; }
  char GetLetter() const { return FLetter; }
  void SetLetter(char Value) { FLetter = Value; }
  TShape GetShape() const { return FShape; }
  void SetShape(TShape Value) { FShape = Value; }
  TOptions GetOptions() const { return FOptions; }
  void SetOptions(TOptions Value) { FOptions = Value; }
  double GetRatio() const { return FRatio; }
  void SetRatio(double Value) { FRatio = Value; }
  float GetScale() const { return FScale; }
  void SetScale(float Value) { FScale = Value; }
  platform::TDateTime GetStamp() const { return FStamp; }
  void SetStamp(platform::TDateTime Value) { FStamp = Value; }
  const std::string& GetCaption() const { return FCaption; }
  void SetCaption(const std::string& Value) { FCaption = Value; }
  TSampleFont* GetFont() const { return FFont; }
  platform::TStrings* GetLines() const { return FLines; }
  void SetLines(platform::TStrings* Value) { FLines->Assign(Value); }
  const platform::TNotifyEvent& GetOnClick() const { return FOnClick; }
  void SetOnClick(const platform::TNotifyEvent& Value) { FOnClick = Value; }
  TSampleWidget* GetBuddy() const { return FBuddy; }
  void SetBuddy(TSampleWidget* Value);
  // Read-only: never written, refused when read.
  int GetSerial() const { return 7; }
  // Not stored: a run-time value a form file leaves out.
  const std::string& GetSecret() const { return FSecret; }
  void SetSecret(const std::string& Value) { FSecret = Value; }
  // Stored only while the widget is enabled.
  int GetLimit() const { return FLimit; }
  void SetLimit(int Value) { FLimit = Value; }
  bool IsLimitStored() const { return FEnabled; }

  bool HasParent() const override;
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;

  // The notifications this widget heard, as "opRemove Name".
  std::vector<std::string> Heard;
  // How many widgets exist: a failed read must leave none behind.
  static int Live;

protected:
  void Notification(TComponent* AComponent, platform::TOperation Operation) override;
  void Loaded() override;

private:
  std::int32_t FCount = 0;
  std::uint16_t FWidth = 64;
  bool FEnabled = true;
  char FLetter = 'A';
  TShape FShape = shCircle;
  TOptions FOptions{soBold};
  double FRatio = 1.5;
  float FScale = 0;
  platform::TDateTime FStamp;
  std::string FCaption;
  TSampleFont* FFont;
  platform::TStringList* FLines;
  platform::TNotifyEvent FOnClick;
  TSampleWidget* FBuddy = nullptr;
  std::string FSecret;
  int FLimit = 0;
  TSamplePanel* FParentPanel = nullptr;
};

class TSamplePanel : public TSampleWidget {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TSampleWidget::TSampleWidget;

  void GetChildren(const platform::TGetChildProc& Proc, TComponent* Root) override;
};

class TSampleForm : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  explicit TSampleForm(TComponent* AOwner) : TComponent(AOwner) { ++Live; }
  ~TSampleForm() override { --Live; }

  TSampleColor GetColor() const { return FColor; }
  void SetColor(TSampleColor Value) { FColor = Value; }

  // Published event handlers.
  void WidgetClick(TObject* Sender);
  void OtherClick(TObject* Sender);
  void Resized(TObject* Sender, int Width);

  int Clicks = 0;
  static int Live;

protected:
  void Loaded() override;

private:
  TSampleColor FColor = clWindow;
};

class TSampleDialog : public TSampleForm {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TSampleDialog(TComponent* AOwner);
  TSampleWidget* Header() const { return FHeader; }

private:
  TSampleWidget* FHeader;
};

// What Loaded calls saw, in order: "Name" plus " loading" while csLoading
// was still set and " reading" while csReading was.
std::vector<std::string>& LoadedLog();

// Registers the sample classes for the form reader (once is enough).
void RegisterSampleClasses();

} // namespace Samples

template <>
struct platform::EnumInfo<Samples::TShape> {
  static constexpr const char* Name = "TShape";
  static constexpr const char* Values[] = {"shCircle", "shSquare", "shTriangle"};
};

template <>
struct platform::EnumInfo<Samples::TOption> {
  static constexpr const char* Name = "TOption";
  static constexpr const char* Values[] = {"soBold", "soItalic", "soUnderline", "soStrike"};
  static constexpr const char* SetName = "TOptions";
};

template <>
struct platform::TypeInfoTraits<Samples::TSampleColor> {
  static const TTypeInfo& Get();
};

template <>
struct platform::Published<Samples::TSampleFont> {
  using T = Samples::TSampleFont;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetName, &T::SetName>("Name", "Sans"), Prop<&T::GetSize, &T::SetSize>("Size", 8),
                 Prop<&T::GetStyle, &T::SetStyle>("Style", Samples::TOptions())};
};

template <>
struct platform::Published<Samples::TSampleWidget> {
  using T = Samples::TSampleWidget;
  static constexpr auto Props =
      std::tuple{Prop<&T::GetCount, &T::SetCount>("Count", 0),
                 Prop<&T::GetWidth, &T::SetWidth>("Width", std::uint16_t(64)),
                 Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
                 Prop<&T::GetLetter, &T::SetLetter>("Letter", 'A'),
                 Prop<&T::GetShape, &T::SetShape>("Shape", Samples::shCircle),
                 Prop<&T::GetOptions, &T::SetOptions>("Options", Samples::TOptions{Samples::soBold}),
                 Prop<&T::GetRatio, &T::SetRatio>("Ratio", 1.5),
                 Prop<&T::GetScale, &T::SetScale>("Scale"),
                 Prop<&T::GetStamp, &T::SetStamp>("Stamp"),
                 Prop<&T::GetCaption, &T::SetCaption>("Caption"),
                 Prop<&T::GetFont>("Font"),
                 Prop<&T::GetLines, &T::SetLines>("Lines"),
                 Prop<&T::GetOnClick, &T::SetOnClick>("OnClick"),
                 Prop<&T::GetBuddy, &T::SetBuddy>("Buddy"),
                 Prop<&T::GetSerial>("Serial"),
                 Prop<&T::GetSecret, &T::SetSecret>("Secret").NotStored(),
                 Prop<&T::GetLimit, &T::SetLimit>("Limit", 0).StoredWhen(&T::IsLimitStored)};
};

template <>
struct platform::Published<Samples::TSampleForm> {
  using T = Samples::TSampleForm;
  static constexpr auto Props = std::tuple{Prop<&T::GetColor, &T::SetColor>("Color", Samples::clWindow)};
  static constexpr auto Methods = std::tuple{Method<&T::WidgetClick>("WidgetClick"),
                                             Method<&T::OtherClick>("OtherClick"), Method<&T::Resized>("Resized")};
};
