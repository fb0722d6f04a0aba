// A list box's IndexOf, one native search, answers as the item by item
// search of a string list holding the same items.
#include "../controls/ControlTestSupport.h"

#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/core/StringList.h"
#include "platform/core/SysUtils.h"

#include <string>

namespace zelmar_test {
namespace {

class ListBoxIndexOfTest : public TControlTest {
protected:
  void SetUp() override {
    TControlTest::SetUp();
    MakeForm();
  }
};

TEST_F(ListBoxIndexOfTest, AnswersAsAStringListWithTheSameItems) {
  const std::vector<std::string> Items{"Caption", "caption", "", "Color", "Colour", "Align", "A"};
  const std::vector<std::string> Queries{
      "Caption", "CAPTION", "", "colour", "Col", "Colours", "a", "Z", std::string("A\0", 2)};
  for (const bool Sorted : {false, true}) {
    auto* L = new TListBox(Form);
    L->SetParent(Form);
    L->SetSorted(Sorted);
    TStringList Plain;
    Plain.SetSorted(Sorted);
    Plain.SetDuplicates(dupAccept);
    for (const std::string& S : Items) {
      L->GetItems()->Add(S);
      Plain.Add(S);
    }
    for (const std::string& Q : Queries) {
      const int At = L->GetItems()->IndexOf(Q);
      const int Expected = Plain.IndexOf(Q);
      ASSERT_EQ(At < 0, Expected < 0) << "\"" << Q << "\" sorted " << Sorted;
      if (At < 0) continue;
      EXPECT_TRUE(SameText(L->GetItems()->Strings(At), Q)) << Q;
      // Unsorted, the first of the equal items; a sorted string list may
      // land on any of them.
      if (!Sorted) {
        EXPECT_EQ(At, Expected) << "\"" << Q << "\"";
      } else {
        EXPECT_TRUE(At == 0 || !SameText(L->GetItems()->Strings(At - 1), Q)) << Q;
      }
    }
  }
}

} // namespace
} // namespace zelmar_test
