// The name column's best width, measured once per name and font and kept
// by row, is the width a list measuring everything afresh finds.
#include "PropCtrlTestSupport.h"

#include <memory>

namespace zelmar_test {
namespace {

class PropListBoxWidth : public PropCtrlTest {
protected:
  // The best width of a new list (nothing measured before) with the
  // inspector's font and aliases, for the same component.
  int FreshWidth(TPersistent* Component) {
    auto Fresh = std::make_unique<TPropListBox>(Form);
    Fresh->SetBounds(0, 310, 240, 200);
    Fresh->SetParent(Form);
    Fresh->GetFont()->Assign(List->GetFont());
    Fresh->GetAliases()->Assign(List->GetAliases());
    Fresh->Select(Component);
    return Fresh->GetColumnWidth();
  }
};

TEST_F(PropListBoxWidth, EverySelectionGetsTheWidthOfAFreshMeasuring) {
  for (TPersistent* C : std::vector<TPersistent*>{Button, Edit, UniButton, UniEdit, Button, List}) {
    List->Select(C);
    EXPECT_EQ(List->GetColumnWidth(), FreshWidth(C)) << C->ClassType().Name();
  }
}

TEST_F(PropListBoxWidth, AnotherFontMeasuresTheNamesAgain) {
  List->Select(Button);
  const int Small = List->GetColumnWidth();
  List->GetFont()->SetSize(20);
  List->Select(Button);
  const int Large = List->GetColumnWidth();
  EXPECT_GT(Large, Small);
  EXPECT_EQ(Large, FreshWidth(Button));
  List->GetFont()->SetSize(8);
  List->Select(Button);
  EXPECT_EQ(List->GetColumnWidth(), FreshWidth(Button));
}

TEST_F(PropListBoxWidth, ARowRenamedInPlaceIsMeasuredByItsNewName) {
  List->Select(Button);
  const int Before = List->GetColumnWidth();
  const int Caption = Row("Caption");
  List->GetAliases()->Add("Caption=AMuchLongerNameThanAnyPropertyHas");
  ASSERT_EQ(Row("AMuchLongerNameThanAnyPropertyHas"), Caption) << "the same row, another text";
  EXPECT_GT(List->GetColumnWidth(), Before);
  EXPECT_EQ(List->GetColumnWidth(), FreshWidth(Button));
  List->GetAliases()->Clear();
  EXPECT_EQ(List->GetColumnWidth(), Before);
}

} // namespace
} // namespace zelmar_test
