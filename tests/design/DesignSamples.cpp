/*
 * Describes the sample component classes to the run-time type system and implements a test
 * designer on top of a form whose handlers are compiled in. The tables of properties and methods
 * come first, the ClassInfo functions build class data for the same types, and the designer finds
 * handlers through the form's ClassType. A rename changes no method: FAlias maps the published
 * name to the one shown, and the lookups by name and the listing of methods go through it.
 */
#include "tests/design/DesignSamples.h"

#include "platform/core/SysUtils.h"
#include "platform/core/TypeInfoOf.h"

namespace platform {
// These specialisations stand above the ClassInfo bodies because a template must be specialised
// before its first use would instantiate it.
template <>
struct Published<DesignSamples::TGadget> {
  using T = DesignSamples::TGadget;
  static constexpr auto Props = std::tuple{
      Prop<&T::GetCount, &T::SetCount>("Count", 0),
      Prop<&T::GetLevel, &T::SetLevel>("Level", 0),
      Prop<&T::GetLetter, &T::SetLetter>("Letter", 'A'),
      Prop<&T::GetMood, &T::SetMood>("Mood", DesignSamples::mdCalm),
      Prop<&T::GetActive, &T::SetActive>("Active", false),
      Prop<&T::GetFlags, &T::SetFlags>("Flags"),
      Prop<&T::GetRatio, &T::SetRatio>("Ratio"),
      Prop<&T::GetScale, &T::SetScale>("Scale"),
      Prop<&T::GetStamp, &T::SetStamp>("Stamp"),
      Prop<&T::GetCaption, &T::SetCaption>("Caption"),
      Prop<&T::GetFont>("Font"),
      Prop<&T::GetColor, &T::SetColor>("Color", clBlack),
      Prop<&T::GetCursor, &T::SetCursor>("Cursor", crDefault),
      Prop<&T::GetOnClick, &T::SetOnClick>("OnClick"),
      Prop<&T::GetBuddy, &T::SetBuddy>("Buddy"),
  };
};
template <>
struct Published<DesignSamples::TKnob> {
  using T = DesignSamples::TKnob;
  static constexpr auto Props = std::tuple{
      Prop<&T::GetCount, &T::SetCount>("Count", 0),
      Prop<&T::GetRatio, &T::SetRatio>("Ratio", 0),
      Prop<&T::GetCaption, &T::SetCaption>("Caption"),
      Prop<&T::GetMood, &T::SetMood>("Mood", DesignSamples::mdCalm),
  };
  static constexpr auto Declared = std::tuple{Prop<&T::GetHidden, &T::SetHidden>("Hidden", 0)};
};
template <>
struct Published<DesignSamples::TDesignForm> {
  using T = DesignSamples::TDesignForm;
  // These names stay the keys of FAlias however often a handler is renamed.
  static constexpr auto Methods =
      std::tuple{Method<&T::ButtonClick>("ButtonClick"), Method<&T::OtherClick>("OtherClick"),
                 Method<&T::KeyHandler>("KeyHandler")};
};
} // namespace platform

namespace DesignSamples {

using namespace platform;

const TClassInfo& TGadget::ClassInfo() { return ClassInfoOf<TGadget, TComponent>("TGadget"); }
const TClassInfo& TKnob::ClassInfo() { return ClassInfoOf<TKnob, TComponent>("TKnob"); }
const TClassInfo& TDesignForm::ClassInfo() { return ClassInfoOf<TDesignForm, TComponent>("TDesignForm"); }

void TGadget::SetCount(int Value) {
  // The throw comes before the assignment, so a refused change leaves the old count in place.
  if (Refuse) throw EComponentError(GetName() + " refuses a new count");
  FCount = Value;
}

void TGadget::SetCaption(const std::string& Value) {
  if (Refuse) throw EComponentError(GetName() + " refuses a new caption");
  FCaption = Value;
}

std::string TDesignForm::Name(TObject* Sender) {
  // The cast gives null both for a null Sender and for an object that is no component, and either
  // one yields "?".
  auto* Component = dynamic_cast<TComponent*>(Sender);
  return Component ? Component->GetName() : "?";
}

const TMethodInfo* TTestDesigner::FindHandler(const std::string& Name) const {
  // Shown names are tried first. With ButtonClick renamed to GoClick, "GoClick" matches here and
  // finds the method published as ButtonClick, while "ButtonClick" matches no alias, is found by
  // the lookup below and is then turned down.
  for (const auto& [Published, Shown] : FAlias)
    if (SameText(Shown, Name)) return GetForm()->ClassType().FindMethod(Published);
  const TMethodInfo* Method = GetForm()->ClassType().FindMethod(Name);
  // A renamed handler answers to its new name only.
  if (Method && FAlias.count(Method->Name())) return nullptr;
  return Method;
}

std::string TTestDesigner::GetMethodName(const TMethod& Method) {
  if (!Method.Code) return {};
  auto It = FAlias.find(Method.Code->Name());
  return It != FAlias.end() ? It->second : Method.Code->Name();
}

void TTestDesigner::GetMethods(const TTypeInfo& TypeData, const TGetStrProc& Proc) {
  // A type without a method signature lists nothing; otherwise only handlers with an equal
  // signature are passed on, under their shown names.
  for (const TMethodInfo& Method : GetForm()->ClassType().Methods())
    if (TypeData.MethodSignature && Method.Signature() == *TypeData.MethodSignature)
      Proc(GetMethodName(TMethod{GetForm(), &Method, true}));
}

bool TTestDesigner::MethodExists(const std::string& Name) { return FindHandler(Name) != nullptr; }

TMethod TTestDesigner::CreateMethod(const std::string& Name, const TTypeInfo&) {
  // Handlers cannot be made at run time: only the published ones exist.
  const TMethodInfo* Method = FindHandler(Name);
  if (!Method) throw EComponentError("No handler " + Name);
  return TMethod{GetForm(), Method, true};
}

void TTestDesigner::RenameMethod(const std::string& CurName, const std::string& NewName) {
  // Recorded before the lookup, so a rename of an unknown handler is logged too.
  Renamed.push_back(CurName + "->" + NewName);
  const TMethodInfo* Method = FindHandler(CurName);
  // Keyed by the published name rather than CurName: renaming ButtonClick to A and then A to B
  // leaves one entry, ButtonClick to B.
  if (Method) FAlias[Method->Name()] = NewName;
}

void TTestDesigner::GetComponentNames(const TTypeInfo& TypeData, const TGetStrProc& Proc) {
  for (int I = 0; I < GetForm()->ComponentCount(); ++I) {
    TComponent* Component = GetForm()->Components(I);
    // Without class data no component matches and Proc is not called.
    if (TypeData.ClassData && Component->InheritsFrom(*TypeData.ClassData)) Proc(Component->GetName());
  }
}

TComponent* TTestDesigner::GetComponent(const std::string& Name) {
  for (int I = 0; I < GetForm()->ComponentCount(); ++I)
    if (CompareText(GetForm()->Components(I)->GetName(), Name) == 0) return GetForm()->Components(I);
  return nullptr;
}

std::string TTestDesigner::GetComponentName(TComponent* Component) { return Component ? Component->GetName() : ""; }

} // namespace DesignSamples
