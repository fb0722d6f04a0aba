/*
 * Sets up a window with a property list box on the left and four controls on the right, and offers
 * helpers that read the list's rows and drive it with simulated mouse and key input. Input is
 * queued through the platform and then pumped, so a test sees the result of a helper once it
 * returns. Three small component classes supply properties that can be typed, that raise on
 * reading, or that call back while being set. Their ClassInfo functions are defined at the end,
 * after the Published tables they depend on.
 */
#pragma once
// A form with an inspector and a small set of real components to inspect:
// one of each package control the unit can see, plus plain platform
// controls. The unit PropCtrl is started as the package starts it.

#include "../controls/ControlTestSupport.h"

#include "buttons/UniButton.h"
#include "package/Uni.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/core/Published.h"
#include "platform/window/Clock.h"
#include "platform/window/Input.h"
#include "propctrl/PropListBox.h"
#include "uniedit/UniEdit.h"
#include "unilist/UniList.h"

#include <string>
#include <vector>

namespace zelmar_test {

using PropCtrl::TPropListBox;

// A component whose Value setter raises OnSet last, so that a handler may
// free it (or its form) while a property editor is setting the value.
class TFreeable : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TComponent::TComponent;
  int GetValue() const { return FValue; }
  void SetValue(int V) {
    // Stored before the handler runs, so a handler that reads GetValue sees the new value. No
    // member is used after the call, because the object may be gone by then.
    FValue = V;
    if (FOnSet) FOnSet(this);
  }
  TNotifyEvent FOnSet;

private:
  int FValue = 0;
};

// One row as plain data. The defaulted comparison covers name, value and level, so whole lists of
// rows can be compared at once. Level has no initial value and must be given.
struct TRowView {
  std::string Name;
  std::string Value;
  int Level;
  bool operator==(const TRowView&) const = default;
};

// The form owns the controls made here, so the pointers below are not deleted by the fixture and
// must not be used after TearDown.
class PropCtrlTest : public TControlTest {
protected:
  void SetUp() override {
    TControlTest::SetUp();
    // Uni is started before PropCtrl, as in the package, and both before any control is created.
    Uni::Initialize();
    PropCtrl::Initialize();
    MakeForm();
    Button = new TButton(Form);
    Button->SetName("Button1");
    Button->SetBounds(250, 10, 100, 25);
    Button->SetParent(Form);
    Edit = new TEdit(Form);
    Edit->SetName("Edit1");
    Edit->SetBounds(250, 50, 100, 21);
    Edit->SetParent(Form);
    UniButton = new UniButton::TUniButton(Form);
    UniButton->SetName("UniButton1");
    UniButton->SetBounds(250, 80, 100, 25);
    UniButton->SetParent(Form);
    UniEdit = new UniEdit::TUniEdit(Form);
    UniEdit->SetName("UniEdit1");
    UniEdit->SetBounds(250, 120, 100, 21);
    UniEdit->SetParent(Form);
    List = new TPropListBox(Form);
    List->SetName("Inspector");
    // The list covers x from 0 to 240 and the other controls begin at 250, so a click meant for
    // one cannot land on the other.
    List->SetBounds(0, 0, 240, 300);
    List->SetParent(Form);
  }
  void TearDown() override {
    // Reverse of SetUp: the base fixture is torn down first, so whatever it destroys can still use
    // the two units.
    TControlTest::TearDown();
    PropCtrl::Finalize();
    Uni::Finalize();
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> R;
    for (int I = 0; I < List->GetItems()->Count(); ++I) R.push_back(List->GetItems()->Strings(I));
    return R;
  }
  // Returns -1 when the list shows no row of that name.
  int Row(const std::string& Name) const { return List->GetItems()->IndexOf(Name); }
  std::string ValueOf(const std::string& Name) const {
    const int I = Row(Name);
    // A marker text keeps a row that is absent apart from a row whose value is empty.
    return I < 0 ? "<no row>" : List->GetProps(I)->GetValue();
  }
  // Selects a row as a click on its name would.
  void SelectRow(const std::string& Name) {
    const int I = Row(Name);
    // A failed ASSERT leaves only this helper, not the calling test, which carries on without a
    // selection.
    ASSERT_GE(I, 0) << Name;
    List->SetTopIndex(I);
    // Taken after the scroll, since scrolling moves the row; before it, the row could lie outside
    // the visible part and the click would miss.
    const TRect R = List->ItemRect(I);
    Click(At(List, 5, R.Top + 3));
  }
  // Two presses in one place, after a pause since the last press.
  void DoubleClick(TPoint P) {
    // Without the pause, the first press could pair with an earlier click and count as its second.
    // The clock is not advanced between the two presses here, so they fall within the double-click
    // time.
    AdvanceClock(1000);
    InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
    InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
    InputMouseButton(VK_LBUTTON, true, P.X, P.Y);
    InputMouseButton(VK_LBUTTON, false, P.X, P.Y);
    Pump();
  }
  void Type(const std::string& Text) {
    // The cast keeps bytes from 0x80 up positive: where char is signed, 0xE9 would otherwise be
    // passed as -23. Text is sent byte by byte, so tests should type single-byte characters.
    for (char C : Text) InputChar(static_cast<unsigned char>(C));
    Pump();
  }
  // The modifier is held down for the whole key stroke and released afterwards, so it does not
  // affect later input.
  void KeyWith(UINT Modifier, UINT VirtualKey) {
    InputKey(Modifier, true);
    Key(VirtualKey);
    InputKey(Modifier, false);
    Pump();
  }

  TButton* Button = nullptr;
  TEdit* Edit = nullptr;
  // The member has the name of the namespace; UniButton::TUniButton still resolves, because lookup
  // before "::" ignores variables. The same holds for UniEdit below.
  UniButton::TUniButton* UniButton = nullptr;
  UniEdit::TUniEdit* UniEdit = nullptr;
  TPropListBox* List = nullptr;
};

// A component with a property of each kind that is typed as text.
class TKinds : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TComponent::TComponent;
  int GetCount() const { return FCount; }
  void SetCount(int V) { FCount = V; }
  char GetLetter() const { return FLetter; }
  void SetLetter(char V) { FLetter = V; }
  double GetRatio() const { return FRatio; }
  void SetRatio(double V) { FRatio = V; }
  TDateTime GetDate() const { return FDate; }
  void SetDate(TDateTime V) { FDate = V; }
  const std::string& GetNote() const { return FNote; }
  void SetNote(const std::string& V) { FNote = V; }
  TColor GetShade() const { return FShade; }
  void SetShade(TColor V) { FShade = V; }

private:
  int FCount = 0;
  // Has to agree with the default 'A' in the Published table below, as FCount and FShade do with 0
  // and clBlack; otherwise a new object would not start at its declared defaults.
  char FLetter = 'A';
  double FRatio = 0;
  TDateTime FDate{};
  std::string FNote;
  TColor FShade = clBlack;
};

// A component with a property whose getter raises.
class TFaulty : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TComponent::TComponent;
  // Raises on every read, while Fine beside it can be read, so a test can check that one bad
  // property does not take the others with it.
  int GetBroken() const { throw EConvertError("cannot read"); }
  void SetBroken(int) {}
  int GetFine() const { return 7; }
  void SetFine(int) {}
};

} // namespace zelmar_test

template <>
struct platform::Published<zelmar_test::TKinds> {
  using T = zelmar_test::TKinds;
  // Count, Letter and Shade declare a default value; Ratio, Date and Note declare none.
  static constexpr auto Props = std::tuple{
      Prop<&T::GetCount, &T::SetCount>("Count", 0), Prop<&T::GetLetter, &T::SetLetter>("Letter", 'A'),
      Prop<&T::GetRatio, &T::SetRatio>("Ratio"),    Prop<&T::GetDate, &T::SetDate>("Date"),
      Prop<&T::GetNote, &T::SetNote>("Note"),       Prop<&T::GetShade, &T::SetShade>("Shade", platform::clBlack)};
};

// Defined only here because ClassInfoOf needs the Published specialization: a specialization must
// be declared before the first use that would instantiate the general template.
inline const platform::TClassInfo& zelmar_test::TKinds::ClassInfo() {
  return platform::ClassInfoOf<TKinds, TComponent>("TKinds");
}

template <>
struct platform::Published<zelmar_test::TFaulty> {
  using T = zelmar_test::TFaulty;
  // Fine reads as 7 against a declared default of 0, so it does not count as being at its default.
  static constexpr auto Props =
      std::tuple{Prop<&T::GetBroken, &T::SetBroken>("Broken", 0), Prop<&T::GetFine, &T::SetFine>("Fine", 0)};
};

inline const platform::TClassInfo& zelmar_test::TFaulty::ClassInfo() {
  return platform::ClassInfoOf<TFaulty, TComponent>("TFaulty");
}

template <>
struct platform::Published<zelmar_test::TFreeable> {
  using T = zelmar_test::TFreeable;
  // Publishing Value lets a property editor reach SetValue, and through it the FOnSet handler;
  // FOnSet itself is not published and is set directly by a test.
  static constexpr auto Props = std::tuple{Prop<&T::GetValue, &T::SetValue>("Value", 0)};
};

inline const platform::TClassInfo& zelmar_test::TFreeable::ClassInfo() {
  return platform::ClassInfoOf<TFreeable, TComponent>("TFreeable");
}
