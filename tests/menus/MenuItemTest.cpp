// The item tree: insertion, removal, freeing, radio groups, accelerators
// and the shortcut search.
#include "platform/controls/menus/Menu.h"
#include "platform/core/PropAccess.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace platform;

// The item belongs to Owner, so tests need not delete it. A Code of 0 means no shortcut.
TMenuItem* NewItem(TComponent* Owner, const std::string& Caption, TShortCut Code = 0) {
  auto* I = new TMenuItem(Owner);
  I->SetCaption(Caption);
  I->SetShortCut(Code);
  return I;
}

TEST(MenuItems, AnItemHasOneParentAndNeverHoldsItself) {
  TComponent Owner(nullptr);
  TMenuItem* A = NewItem(&Owner, "A");
  TMenuItem* B = NewItem(&Owner, "B");
  A->Add(B);
  EXPECT_EQ(B->GetParent(), A);
  // B is already a child of A, so a second Add is refused even under the same parent. The next
  // line would close a loop, as A already holds B.
  EXPECT_THROW(A->Add(B), EMenuError);
  EXPECT_THROW(B->Add(A), EMenuError);
  A->Remove(B);
  EXPECT_EQ(B->GetParent(), nullptr);
  A->Insert(0, B);
  TMenuItem* C = NewItem(&Owner, "C");
  A->Insert(0, C);
  // Inserting C at 0 moves B to 1. With two items the valid indexes are 0 and 1, so Items(2)
  // throws.
  EXPECT_EQ(A->IndexOf(C), 0);
  EXPECT_EQ(B->GetMenuIndex(), 1);
  EXPECT_THROW(A->Items(2), EMenuError);
}

TEST(MenuItems, FreeingAnItemFreesItsSubItemsAndLeavesItsParent) {
  TComponent Owner(nullptr);
  TMenuItem* A = NewItem(&Owner, "A");
  TMenuItem* B = NewItem(&Owner, "B");
  TMenuItem* C = NewItem(&Owner, "C");
  A->Add(B);
  B->Add(C);
  EXPECT_EQ(Owner.ComponentCount(), 3);
  // Owner owns all three items, yet its count drops from 3 to 1: deleting B takes C along and
  // removes both from the owner.
  delete B;
  EXPECT_EQ(A->Count(), 0);
  EXPECT_EQ(Owner.ComponentCount(), 1) << "C went with B";
}

TEST(MenuItems, AMenuFreesItsItems) {
  TComponent Owner(nullptr);
  auto* Menu = new TMainMenu(&Owner);
  Menu->GetItems()->Add(NewItem(&Owner, "&File"));
  Menu->GetItems()->Items(0)->Add(NewItem(&Owner, "&Open"));
  EXPECT_EQ(Menu->GetItems()->Items(0)->Items(0)->GetParentMenu(), Menu);
  // The items are owned by Owner, not by the menu, so a count of 0 shows that deletion runs down
  // the item tree and not along ownership.
  delete Menu;
  EXPECT_EQ(Owner.ComponentCount(), 0);
}

// Items 0 and 1 are radio items in group 0, item 2 is a radio item in group 1, and item 3 is a
// plain item in group 0. Checking 1 last may clear only 0.
TEST(MenuItems, ACheckedRadioItemUnchecksItsGroup) {
  TComponent Owner(nullptr);
  TMenuItem* P = NewItem(&Owner, "P");
  TMenuItem* Items[4];
  for (int I = 0; I < 4; ++I) {
    Items[I] = NewItem(&Owner, "R");
    Items[I]->SetRadioItem(I < 3);
    Items[I]->SetGroupIndex(I == 2 ? 1 : 0);
    P->Add(Items[I]);
  }
  Items[3]->SetChecked(true); // a plain check item: untouched by the radios
  Items[0]->SetChecked(true);
  Items[2]->SetChecked(true); // another group
  Items[1]->SetChecked(true);
  EXPECT_FALSE(Items[0]->GetChecked());
  EXPECT_TRUE(Items[1]->GetChecked());
  EXPECT_TRUE(Items[2]->GetChecked());
  EXPECT_TRUE(Items[3]->GetChecked());
}

TEST(MenuItems, AcceleratorsAndShownCaptions) {
  struct TCase {
    const char* Caption;
    char Accelerator;
    const char* Shown;
  };
  // A doubled ampersand stands for a literal one, so "Save && &quit" takes its accelerator from
  // the later single one, reported in upper case. An ampersand with nothing after it marks no
  // letter and stays in the shown text.
  const TCase Cases[] = {
      {"&File", 'F', "File"},        {"Cu&t", 'T', "Cut"},          {"Save && &quit", 'Q', "Save & quit"},
      {"No letter", 0, "No letter"}, {"Trailing&", 0, "Trailing&"}, {"-", 0, "-"}};
  TComponent Owner(nullptr);
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Caption);
    TMenuItem* I = NewItem(&Owner, C.Caption);
    EXPECT_EQ(I->Accelerator(), C.Accelerator);
    EXPECT_EQ(StripAccelerator(C.Caption), C.Shown);
  }
  EXPECT_TRUE(NewItem(&Owner, "-")->IsLine());
}

TEST(MenuItems, TheShortCutSearchSkipsHiddenAndDisabledBranches) {
  TComponent Owner(nullptr);
  // Declared after Owner, the menu is destroyed first and is gone before its owner goes.
  TPopupMenu Menu(&Owner);
  TMenuItem* Edit = NewItem(&Owner, "&Edit");
  Menu.GetItems()->Add(Edit);
  TMenuItem* Undo = NewItem(&Owner, "&Undo", 16474);
  TMenuItem* Again = NewItem(&Owner, "Undo &again", 16474);
  Edit->Add(Undo);
  Menu.GetItems()->Add(Again);
  int UndoClicks = 0, AgainClicks = 0;
  Undo->SetOnClick([&](TObject*) { ++UndoClicks; });
  Again->SetOnClick([&](TObject*) { ++AgainClicks; });
  EXPECT_TRUE(Menu.IsShortCut(16474));
  EXPECT_EQ(UndoClicks, 1) << "the first in the tree's order";
  Edit->SetEnabled(false);
  // The key and shift form of the same code. Undo itself is still enabled; its disabled parent
  // shuts it out, so the search goes on to Again.
  EXPECT_TRUE(Menu.IsShortCut('Z', {ssCtrl}));
  EXPECT_EQ(AgainClicks, 1);
  Again->SetVisible(false);
  EXPECT_FALSE(Menu.IsShortCut(16474));
  // Edit has code 0 itself, so a plain comparison of codes would match it.
  EXPECT_FALSE(Menu.IsShortCut(0)) << "no code matches the items without one";
  EXPECT_EQ(UndoClicks + AgainClicks, 2);
}

} // namespace

namespace {

using namespace platform;

// Name, then the default in text ("-" for none).
std::string PublishedList(const TClassInfo& Class) {
  std::string S;
  // The loop keeps the order of the property list, which makes that order part of the expected
  // strings.
  for (const TPropInfo* P : GetPropList(Class)) {
    S += P->Name() + "=";
    const TPropDefault& D = P->Default();
    // Only integer defaults are printed, booleans among them as 0 or 1; a property without one
    // shows "-".
    if (const auto* I = std::get_if<std::int64_t>(&D))
      S += std::to_string(*I);
    else
      S += "-";
    S += " ";
  }
  return S;
}

// The whole string is compared, so adding, dropping or moving a published property, or changing a
// default, fails here.
TEST(MenuItems, EachMenuClassPublishesItsListInStreamOrder) {
  EXPECT_EQ(PublishedList(TMenuItem::ClassInfo()),
            "Name=- Tag=0 Caption=- Checked=0 Default=0 Enabled=1 GroupIndex=0 Hint=- RadioItem=0 ShortCut=0 "
            "Visible=1 OnClick=- ");
  EXPECT_EQ(PublishedList(TMainMenu::ClassInfo()), "Name=- Tag=0 ");
  EXPECT_EQ(PublishedList(TPopupMenu::ClassInfo()), "Name=- Tag=0 Alignment=0 AutoPopup=1 OnPopup=- ");
}

} // namespace
