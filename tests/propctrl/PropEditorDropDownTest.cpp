// The in-place editor's drop-down value list: how many rows it shows for a
// long list of values, its width, and whether it opens below or above the
// editor.

#include "tests/propctrl/PropCtrlTestSupport.h"

#include "platform/core/SysUtils.h"
#include "platform/core/TypeInfoOf.h"
#include "platform/window/Messages.h"
#include "platform/window/Screen.h"
#include "platform/window/SystemMetrics.h"
#include "platform/window/native/ListBoxConsts.h"

using namespace zelmar_test;
using namespace platform;

namespace {

constexpr int ValueCount = 200;

// A component with one integer property that offers many values.
class TMany : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TComponent::TComponent;
  int GetPick() const { return FPick; }
  void SetPick(int V) { FPick = V; }

private:
  int FPick = 0;
};

// The numbers 0 to 199 as a value list.
class TManyValuesProperty : public TIntegerProperty {
public:
  using TIntegerProperty::TIntegerProperty;
  TPropertyAttributes GetAttributes() const override { return TIntegerProperty::GetAttributes().Include(paValueList); }
  void GetValues(const TGetStrProc& Proc) const override {
    for (int I = 0; I < ValueCount; ++I) Proc(IntToStr(I));
  }
};

} // namespace

template <>
struct platform::Published<TMany> {
  static constexpr auto Props = std::tuple{Prop<&TMany::GetPick, &TMany::SetPick>("Pick", 0)};
};

const TClassInfo& TMany::ClassInfo() { return ClassInfoOf<TMany, TComponent>("TMany"); }

namespace {

class PropEditorDropDown : public PropCtrlTest {
protected:
  void SetUp() override {
    PropCtrlTest::SetUp();
    SetScreenSize(1024, 768);
    BeginUnitRegistration("test");
    RegisterPropertyEditor(TypeInfoOf<int>(), &TMany::ClassInfo(), "Pick", EditorClassOf<TManyValuesProperty>());
    EndUnitRegistration();
    Many = new TMany(Form);
    Many->SetName("Many1");
    Many->SetPick(42);
  }
  void TearDown() override {
    UnregisterUnit("test");
    PropCtrlTest::TearDown();
  }
  // Shows the form at screen row Top and drops the value list of the row
  // Pick down, its rows ItemHeight pixels high (0: as they are).
  void DropDownAt(int Top, int ItemHeight) {
    // The list's rows are as high as its font's lines unless a host
    // measures them.
    TMeasureItemEvent Measure;
    if (ItemHeight) Measure = TMeasureItemEvent([ItemHeight](TWinControl*, int, int& H) { H = ItemHeight; });
    List->GetPickList()->SetOnMeasureItem(Measure);
    Form->SetTop(Top);
    List->Select(Many);
    SelectRow("Pick");
    const TRect R = List->ItemRect(Row("Pick"));
    Click(At(List, List->GetColumnWidth() + 20, R.Top + 3));
    ASSERT_TRUE(List->Editor()->GetVisible());
    ASSERT_EQ(List->Editor()->Button()->GetTag(), 2);
    UniList::TPopupListBox* P = List->GetPickList();
    List->Editor()->Click();
    ASSERT_TRUE(P->GetVisible());
  }
  TMany* Many = nullptr;
};

TEST_F(PropEditorDropDown, ShowsAThirdOfTheScreenAndOpensAboveWithoutRoomBelow) {
  const int H = GetSystemMetrics(SM_CYSCREEN);
  ASSERT_EQ(H, 768);
  struct TCase {
    const char* Where;
    int FormTop;
    int ItemHeight; // 0: the list's own, from its font
    bool Above;
  } Cases[] = {
      {"room below", 100, 16, false},
      // 250 pixels above the bottom: less than the list's 256 pixels of rows.
      {"no room below", H - 250, 16, true},
      {"own row height", 100, 0, false},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Where);
    UniList::TPopupListBox* P = List->GetPickList();
    ASSERT_NO_FATAL_FAILURE(DropDownAt(C.FormTop, C.ItemHeight));
    ASSERT_EQ(P->GetItems()->Count(), ValueCount);
    EXPECT_EQ(P->GetItemIndex(), 42);
    // As many whole rows as fit in a third of the screen: 768 / 3 = 256
    // pixels, 256 / 16 = 16 rows of the 200.
    const int ItemHeight = P->GetItemHeight();
    const int Rows = C.ItemHeight ? 16 : 256 / ItemHeight;
    if (C.ItemHeight) {
      ASSERT_EQ(ItemHeight, C.ItemHeight);
    }
    EXPECT_EQ(P->ClientHeight(), Rows * ItemHeight);
    // Never narrower than the editor's client area, at its left edge.
    const TPoint Ed = List->Editor()->ClientToScreen({0, 0});
    EXPECT_GE(P->GetWidth(), List->Editor()->ClientWidth());
    EXPECT_EQ(P->GetLeft(), Ed.X);
    const int EdBottom = Ed.Y + List->Editor()->ClientHeight();
    ASSERT_EQ(EdBottom + P->GetHeight() > H, C.Above) << "the case does not place the editor as meant";
    if (C.Above) {
      // The bottom edge (exclusive) one pixel above the editor's top.
      EXPECT_EQ(P->GetTop() + P->GetHeight(), Ed.Y - 1);
    } else {
      EXPECT_EQ(P->GetTop(), EdBottom);
    }
    EXPECT_LE(P->GetTop() + P->GetHeight(), H);
    List->Editor()->Click(); // the button closes the list again
    EXPECT_FALSE(P->GetVisible());
  }
}

} // namespace
