// TLightDesigner: the selection replaced as a whole and reported after
// every change, lookups among the root's components, no event handlers,
// and the operations it leaves abstract.

#include "propctrl/LightDesigner.h"

#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/core/Component.h"
#include "platform/core/TypeInfoOf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using PropCtrl::TLightDesigner;

namespace {

// A designer beside a root that owns three named components, with a count of the selection
// reports. The designer is not given the root here; tests that need lookups call SetForm.
class LightDesigner : public ::testing::Test {
protected:
  // The components are created in the order Alpha, Beta, Gamma, which the tests use as
  // Root.Components(0), (1) and (2). The handler also checks that the designer names itself as the
  // sender.
  LightDesigner() {
    D.SetOnSelectionChanged(TNotifyEvent([this](TObject* Sender) {
      EXPECT_EQ(Sender, &D);
      ++Notified;
    }));
    for (auto [Name, Owner] : {std::pair{"Alpha", &Root}, {"Beta", &Root}, {"Gamma", &Root}}) Add(Name, Owner);
  }
  // The new component belongs to Owner, which frees it; the tests must not delete it.
  TComponent* Add(const char* Name, TComponent* Owner) {
    auto* C = new TComponent(Owner);
    C->SetName(Name);
    return C;
  }
  // Reads through GetSelections, and that read itself makes HasSelectionList true. A test that
  // wants to know whether a list exists has to ask before calling this.
  std::vector<TPersistent*> Selection() {
    TComponentList L;
    D.GetSelections(L);
    std::vector<TPersistent*> R;
    for (int I = 0; I < L.Count(); ++I) R.push_back(L[I]);
    return R;
  }
  // Collects the names in the order the designer offers them, so comparisons also check that
  // order.
  std::vector<std::string> Names(const TTypeInfo& Type) {
    std::vector<std::string> R;
    D.GetComponentNames(Type, [&](const std::string& S) { R.push_back(S); });
    return R;
  }

  // Declared before D, so the designer is destroyed first and the root with its components after
  // it.
  TComponent Root{nullptr};
  TLightDesigner D;
  int Notified = 0;
};

TEST_F(LightDesigner, StartsEmptyWithoutRoot) {
  EXPECT_FALSE(D.HasSelectionList());
  EXPECT_EQ(D.GetRoot(), nullptr);
  EXPECT_TRUE(Selection().empty());
  // A read leaves an empty list, which is still no selection.
  EXPECT_TRUE(D.HasSelectionList());
  EXPECT_EQ(Notified, 0);
}

TEST_F(LightDesigner, SelectComponentReplacesAndNotifiesEveryTime) {
  TComponent* A = Root.Components(0);
  D.SelectComponent(A);
  // Selecting the component that is already selected is reported too, hence the count of 2.
  D.SelectComponent(A);
  EXPECT_EQ(Notified, 2);
  EXPECT_EQ(Selection(), std::vector<TPersistent*>{A});
  D.SelectComponent(nullptr);
  EXPECT_EQ(Notified, 3);
  // Asked before Selection() below, whose read would create an empty list and turn the answer to
  // true.
  EXPECT_FALSE(D.HasSelectionList());
  EXPECT_TRUE(Selection().empty());
}

TEST_F(LightDesigner, SetSelectionsCopiesTheCallersList) {
  TComponentList L;
  L.Add(Root.Components(1));
  L.Add(Root.Components(0));
  // Beta is added a second time on purpose: the selection keeps the caller's order and its
  // duplicates, giving Beta, Alpha, Beta.
  L.Add(Root.Components(1));
  D.SetSelections(L);
  // The caller's list is emptied and refilled with Gamma after the call; had the designer kept a
  // reference to it, the selection would now read Gamma.
  L.Clear();
  L.Add(Root.Components(2));
  EXPECT_EQ(Selection(), (std::vector<TPersistent*>{Root.Components(1), Root.Components(0), Root.Components(1)}));
  // An empty list drops the selection list altogether, as selecting null does, and is still
  // reported: 2 reports in all.
  D.SetSelections(TComponentList());
  EXPECT_FALSE(D.HasSelectionList());
  EXPECT_EQ(Notified, 2);
}

TEST_F(LightDesigner, GetSelectionsAppendsWithoutClearing) {
  D.SelectComponent(Root.Components(0));
  TComponentList L;
  // An entry put in beforehand must survive at index 0, with the selection following at index 1.
  L.Add(&Root);
  D.GetSelections(L);
  ASSERT_EQ(L.Count(), 2);
  EXPECT_EQ(L[0], &Root);
  EXPECT_EQ(L[1], Root.Components(0));
}

TEST_F(LightDesigner, LookupsNeedARoot) {
  // Before SetForm there is nothing to search, so the lookups answer with no names and null, and
  // raise no error.
  EXPECT_TRUE(Names(TComponent::ClassInfo().TypeInfo()).empty());
  EXPECT_EQ(D.GetComponent("Alpha"), nullptr);
  D.SetForm(&Root);
  EXPECT_EQ(D.GetRoot(), &Root);
  // Letter case ignored (names are unique within the root, ignoring case).
  EXPECT_EQ(D.GetComponent("ALPHA"), Root.Components(0));
  EXPECT_EQ(D.GetComponent("beta"), Root.Components(1));
  EXPECT_EQ(D.GetComponent("Delta"), nullptr);
  EXPECT_EQ(D.GetComponentName(Root.Components(1)), "Beta");
  // A null component has the empty name and is not an error.
  EXPECT_EQ(D.GetComponentName(nullptr), "");
}

TEST_F(LightDesigner, ComponentNamesOfAClassAndItsDescendants) {
  D.SetForm(&Root);
  auto* Button = new TButton(&Root);
  Button->SetName("Button1");
  auto* Edit = new TEdit(&Root);
  Edit->SetName("Edit1");
  // The names come in the order in which the root received its components, and the base class
  // TComponent takes in all five.
  EXPECT_EQ(Names(TComponent::ClassInfo().TypeInfo()),
            (std::vector<std::string>{"Alpha", "Beta", "Gamma", "Button1", "Edit1"}));
  // The request is for an ancestor: Button1 is a TButton, found because it descends from
  // TButtonControl, while Edit1 is left out.
  EXPECT_EQ(Names(TButtonControl::ClassInfo().TypeInfo()), std::vector<std::string>{"Button1"});
  EXPECT_EQ(Names(TCustomEdit::ClassInfo().TypeInfo()), std::vector<std::string>{"Edit1"});
  // Not a class: nothing.
  EXPECT_TRUE(Names(TypeInfoOf<int>()).empty());
}

TEST_F(LightDesigner, NoEventHandlersAndNoDesignMessages) {
  TMessage M{};
  EXPECT_FALSE(D.IsDesignMsg(nullptr, M));
  EXPECT_EQ(D.GetMethodName(TMethod{}), "");
  int Offered = 0;
  // The callback must not be called at all, so the counter stays at 0.
  D.GetMethods(TypeInfoOf<TNotifyEvent>(), [&](const std::string&) { ++Offered; });
  EXPECT_EQ(Offered, 0);
  D.Modified(); // ignored
}

TEST_F(LightDesigner, TheOtherOperationsRaiseAbstractErrors) {
  // These calls raise and do not quietly return a default, so a caller that needs event handlers
  // or Revert learns at once that this designer lacks them.
  EXPECT_THROW(D.CreateMethod("X", TypeInfoOf<TNotifyEvent>()), EAbstractError);
  EXPECT_THROW(D.MethodExists("X"), EAbstractError);
  EXPECT_THROW(D.RenameMethod("X", "Y"), EAbstractError);
  EXPECT_THROW(D.ShowMethod("X"), EAbstractError);
  EXPECT_THROW(D.GetObject("X"), EAbstractError);
  EXPECT_THROW(D.Revert(nullptr, nullptr), EAbstractError);
}

} // namespace
