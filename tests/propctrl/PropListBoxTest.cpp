// TPropListBox as a list of rows: construction, rebuilds from the
// designer's selection, the filter, aliases at every level, expansion and
// collapse with OnListChanged, SelectAdd and multi-selection, designers.

#include "tests/propctrl/PropCtrlTestSupport.h"

#include "platform/core/Published.h"
#include "platform/core/TypeInfoOf.h"
#include "platform/design/Palette.h"

#include <algorithm>

using namespace zelmar_test;
using namespace platform;

namespace {

class PropListBox : public PropCtrlTest {
protected:
  void SetUp() override {
    PropCtrlTest::SetUp();
    List->SetOnListChanged(TNotifyEvent([this](TObject* Sender) {
      EXPECT_EQ(Sender, List);
      ++ListChanged;
    }));
  }
  int ListChanged = 0;
};

TEST_F(PropListBox, ANewListHasItsDefaults) {
  auto* Fresh = new TPropListBox(Form);
  Fresh->SetParent(Form);
  EXPECT_EQ(Fresh->GetItems()->Count(), 0);
  EXPECT_EQ(Fresh->GetFilter().Raw(), 65278);
  EXPECT_EQ(Fresh->GetColumnWidth(), 64);
  EXPECT_EQ(Fresh->GetMinColumnWidth(), 32);
  EXPECT_EQ(Fresh->GetColor(), TColor(0xC0C0C0));
  EXPECT_EQ(Fresh->GetItemHeight(), 16);
  EXPECT_EQ(Fresh->GetStyle(), lbOwnerDrawFixed);
  EXPECT_NE(dynamic_cast<PropCtrl::TLightDesigner*>(Fresh->GetDesigner()), nullptr);
  EXPECT_FALSE(Fresh->Editor()->GetVisible());
  EXPECT_EQ(Fresh->GetPickList(), Fresh->Editor()->PickList());
}

TEST_F(PropListBox, PublishesItsOwnPropertiesInOrderWithDefaults) {
  std::vector<std::string> Own;
  const auto Base = UniList::TUniList::ClassInfo().Props();
  for (const TPropInfo* P : TPropListBox::ClassInfo().Props())
    if (std::find(Base.begin(), Base.end(), P) == Base.end()) Own.push_back(P->Name());
  EXPECT_EQ(Own,
            (std::vector<std::string>{"Filter", "ColumnWidth", "MinColumnWidth", "EditorColor", "OnModified",
                                      "OnDropDown", "OnCallEdit", "OnListChanged", "Aliases", "PickList", "Designer"}));
  const TPropInfo* Filter = GetPropInfo(List, "Filter");
  ASSERT_TRUE(Filter->HasDefault());
  const TPropInfo* Column = GetPropInfo(List, "ColumnWidth");
  EXPECT_EQ(Column->PropType().Name, TypeInfoOf<std::uint16_t>().Name);
  EXPECT_FALSE(GetPropInfo(List, "EditorColor")->HasDefault());
  EXPECT_FALSE(GetPropInfo(List, "PickList")->Writable());
}

TEST_F(PropListBox, SelectListsTheComponentsPropertiesWithoutEvents) {
  List->Select(Button);
  const std::vector<std::string> N = Names();
  EXPECT_NE(std::find(N.begin(), N.end(), "Caption"), N.end());
  EXPECT_NE(std::find(N.begin(), N.end(), "Font"), N.end());
  EXPECT_EQ(std::find(N.begin(), N.end(), "OnClick"), N.end());
  EXPECT_EQ(ListChanged, 1);
  EXPECT_EQ(List->GetItemIndex(), -1);
  EXPECT_EQ(ValueOf("Caption"), Button->GetCaption());
  // The column fits the widest name.
  EXPECT_GT(List->GetColumnWidth(), 20);
  List->Select(nullptr);
  EXPECT_EQ(List->GetItems()->Count(), 0);
  EXPECT_EQ(ListChanged, 2);
}

TEST_F(PropListBox, FilterRebuildsEvenWhenUnchanged) {
  List->Select(Button);
  const int Font = Row("Font");
  List->Expand(Font);
  ASSERT_TRUE(List->GetExpanded(Font));
  List->SetFilter(List->GetFilter());
  EXPECT_FALSE(List->GetExpanded(Row("Font")));
  List->SetFilter(TTypeKinds{tkMethod});
  EXPECT_NE(std::find(Names().begin(), Names().end(), "OnClick"), Names().end());
  for (const std::string& N : Names()) EXPECT_EQ(N.rfind("On", 0), 0u) << N;
}

TEST_F(PropListBox, AliasesRenameAndHideCaseInsensitively) {
  List->Select(Button);
  List->GetAliases()->Add("caption=Title");
  EXPECT_NE(Row("Title"), -1);
  EXPECT_EQ(Row("Caption"), -1);
  EXPECT_EQ(ValueOf("Title"), Button->GetCaption());
  // A duplicate (letter case aside) is not added.
  List->GetAliases()->Add("CAPTION=Title");
  EXPECT_EQ(List->GetAliases()->Count(), 1);
  List->GetAliases()->Clear();
  List->GetAliases()->Add("Caption=");
  EXPECT_EQ(Row("Caption"), -1);
  EXPECT_EQ(Row("Title"), -1);
  // Lines without "=" or without a name are ignored.
  List->GetAliases()->Add("Cursor");
  List->GetAliases()->Add("=Hidden");
  EXPECT_NE(Row("Cursor"), -1);
}

TEST_F(PropListBox, AliasesApplyToSubPropertiesAndChainOnRenamedRows) {
  List->Select(Button);
  TStringList Lines;
  Lines.Add("Size=Points");
  Lines.Add("Height=");
  Lines.Add("Font=Typeface");
  Lines.Add("Typeface=Lettering");
  List->SetAliases(&Lines);
  // Sorted: Font, Height, Size, Typeface; Font's alias is matched by the next.
  const int Font = Row("Lettering");
  ASSERT_NE(Font, -1);
  List->Expand(Font);
  EXPECT_NE(Row("Points"), -1);
  EXPECT_EQ(Row("Height"), -1);
  EXPECT_EQ(List->GetItemInfo(Row("Points")).Level, 1);
}

// Alias lines that only match once a row was renamed by an earlier pass:
// the row that an expansion renames or hides may be the expanded one.
TEST_F(PropListBox, AliasesThatRenameOrHideAnExpandedRowLeaveNoOrphanSubRows) {
  struct TCase {
    std::vector<std::string> Lines;
    std::vector<std::string> Expand; // in turn
    std::string Kept;                // the row Font ends as, "" when hidden
  } Cases[] = {
      // Font is named AFont by the rebuild; its own expansion hides it.
      {{"AFont=", "Font=AFont"}, {"AFont"}, ""},
      // Font is named Face by the rebuild; its own expansion renames it.
      {{"Face=Type", "Font=Face"}, {"Face"}, "Type"},
      // Renamed Aa by its own expansion, hidden by expanding its Style.
      {{"Aa=", "Face=Aa", "Font=Face"}, {"Face", "Style"}, ""},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Lines.back());
    List->Select(Button);
    const int Before = List->GetItems()->Count();
    TStringList Lines;
    for (const std::string& L : C.Lines) Lines.Add(L);
    List->SetAliases(&Lines);
    for (const std::string& E : C.Expand) {
      ASSERT_NE(Row(E), -1) << E;
      List->Expand(Row(E));
    }
    // Every sub-row lies under an expanded row, one level deeper at most.
    for (int I = 0; I < List->GetItems()->Count(); ++I) {
      const int Level = List->GetItemInfo(I).Level;
      if (Level == 0) continue;
      const int Parent = List->ParentIndex(I);
      ASSERT_GE(Parent, 0) << Names()[I];
      EXPECT_TRUE(List->GetExpanded(Parent)) << Names()[I] << " under " << Names()[Parent];
      EXPECT_LE(Level, List->GetItemInfo(I - 1).Level + 1) << Names()[I];
    }
    if (C.Kept.empty()) {
      EXPECT_EQ(List->GetItems()->Count(), Before - 1);
      EXPECT_EQ(Row("Size"), -1);
      EXPECT_EQ(List->GetItemIndex(), -1);
      EXPECT_FALSE(List->Editor()->GetVisible());
    } else {
      const int Kept = Row(C.Kept);
      ASSERT_NE(Kept, -1);
      EXPECT_EQ(List->GetItemIndex(), Kept);
      EXPECT_EQ(List->GetItemInfo(Row("Size")).Level, 1);
      // Collapsing takes the sub-rows away again.
      List->Collapse(Kept);
      EXPECT_EQ(List->GetItems()->Count(), Before);
    }
    List->GetAliases()->Clear();
  }
}

TEST_F(PropListBox, AnExpansionWhoseListChangedRebuildsSelectsNoRow) {
  List->Select(Button);
  // Once: the rebuild raises OnListChanged too.
  List->SetOnListChanged(TNotifyEvent([this](TObject*) {
    List->SetOnListChanged(TNotifyEvent());
    List->Select(Edit);
  }));
  List->Expand(Row("Font"));
  EXPECT_NE(Row("Text"), -1);
  EXPECT_EQ(Row("Caption"), -1);
  EXPECT_EQ(List->GetItemIndex(), -1);
  EXPECT_FALSE(List->Editor()->GetVisible());
}

TEST_F(PropListBox, ExpandAndCollapseWithListChangedCounts) {
  List->Select(Button);
  ListChanged = 0;
  const int Font = Row("Font");
  const int Before = List->GetItems()->Count();
  List->Expand(Font);
  EXPECT_EQ(ListChanged, 1);
  EXPECT_TRUE(List->GetExpanded(Font));
  EXPECT_EQ(List->GetItemIndex(), Font);
  const int Style = Row("Style");
  ASSERT_GT(Style, Font);
  EXPECT_EQ(List->GetItemInfo(Style).Level, 1);
  // A set within: one level deeper again.
  List->Expand(Style);
  EXPECT_EQ(ListChanged, 2);
  EXPECT_EQ(List->GetItemInfo(Row("fsBold")).Level, 2);
  EXPECT_EQ(List->GetProps(Row("fsBold"))->GetValue(), "False");
  List->Collapse(Font);
  EXPECT_EQ(ListChanged, 2);
  EXPECT_EQ(List->GetItems()->Count(), Before);
  EXPECT_EQ(Row("fsBold"), -1);
}

TEST_F(PropListBox, ExpandingARowWithoutSubPropertiesAddsNothing) {
  List->Select(Button);
  const int Caption = Row("Caption");
  // A host marks a row expandable whose editor gives no sub-properties.
  UniList::TItemInfo Info = List->GetItemInfo(Caption);
  Info.States.Include(UniList::isCanExpand).Include(UniList::isCanCollapse);
  List->SetItemInfo(Caption, Info);
  ListChanged = 0;
  const int Count = List->GetItems()->Count();
  List->Expand(Caption);
  EXPECT_EQ(List->GetItems()->Count(), Count);
  EXPECT_FALSE(List->GetExpanded(Caption));
  EXPECT_EQ(ListChanged, 1);
}

TEST_F(PropListBox, SelectAddKeepsDuplicatesAndShowsCommonProperties) {
  List->Select(Button);
  List->SelectAdd(Button);
  TComponentList Sel;
  List->GetDesigner()->GetSelections(Sel);
  EXPECT_EQ(Sel.Count(), 2);
  List->Select(Button);
  List->SelectAdd(Edit);
  // Only properties both publish with multi-select; Caption is the button's only.
  EXPECT_EQ(Row("Caption"), -1);
  EXPECT_NE(Row("Width"), -1);
}

TEST_F(PropListBox, DesignerAssignmentIgnoresNilAndTheSameAndFreesTheOwnOne) {
  TFormDesigner* Own = List->GetDesigner();
  List->SetDesigner(nullptr);
  EXPECT_EQ(List->GetDesigner(), Own);
  List->SetDesigner(Own);
  EXPECT_EQ(List->GetDesigner(), Own);
  auto* Other = new PropCtrl::TLightDesigner();
  Other->SelectComponent(Edit);
  List->SetDesigner(Other); // the own designer is freed (the sanitizer build sees a leak otherwise)
  EXPECT_EQ(List->GetDesigner(), Other);
  EXPECT_NE(Row("Text"), -1);
  // A designer of the host's does not report to the list: the host rebuilds.
  Other->SelectComponent(Button);
  EXPECT_EQ(Row("Caption"), -1);
  List->ComponentSelectionChanged(Other);
  EXPECT_NE(Row("Caption"), -1);
  // Freed with the list.
}

TEST_F(PropListBox, RowsAddedDirectlyHaveNoEditor) {
  List->Select(Button);
  List->GetItems()->Add("Extra");
  const int Extra = Row("Extra");
  EXPECT_EQ(List->GetProps(Extra), nullptr);
  SelectRow("Extra");
  EXPECT_EQ(List->GetItemIndex(), Extra);
  EXPECT_FALSE(List->Editor()->GetVisible());
  EXPECT_EQ(List->Editor()->GetProp(), nullptr);
}

TEST_F(PropListBox, AFreedSelectedComponentLeavesTheList) {
  List->Select(Edit);
  ASSERT_NE(Row("Text"), -1);
  delete Edit;
  Edit = nullptr;
  EXPECT_EQ(List->GetItems()->Count(), 0);
  List->Invalidate();
  Pump();
}

// Many rows: positions are as wide as an item index.
TEST_F(PropListBox, MoreThan65535RowsKeepTheirPlaces) {
  for (int I = 0; I < 65540; ++I) List->GetItems()->Add("Row");
  List->Select(Button);
  // The rebuild cleared the host's rows; now add the framework's after many.
  List->GetItems()->BeginUpdate();
  for (int I = 0; I < 65540; ++I) List->GetItems()->Add("Row");
  List->GetItems()->EndUpdate();
  const int Count = List->GetItems()->Count();
  const int At = Count - 2; // past 65535
  TComponentList Sel;
  Sel.Add(Button);
  GetComponentProperties(Sel, List->GetFilter(), List->GetDesigner(),
                         [&](TPropertyEditorPtr E) { List->FillListCallback(std::move(E)); });
  List->AppendTempList(At, 0);
  const int Added = List->GetItems()->Count() - Count;
  ASSERT_GT(Added, 0);
  EXPECT_NE(List->GetProps(At), nullptr);
  EXPECT_EQ(List->GetItems()->Strings(At - 1), "Row");
  EXPECT_EQ(List->GetItems()->Strings(At + Added), "Row");
  EXPECT_EQ(List->GetProps(At + Added), nullptr);
}

} // namespace

namespace {

class TWatchedDesigner : public PropCtrl::TLightDesigner {
public:
  explicit TWatchedDesigner(bool& Freed) : FFreed(Freed) {}
  ~TWatchedDesigner() override { FFreed = true; }

private:
  bool& FFreed;
};

TEST_F(PropListBox, TheListFreesTheDesignersItHolds) {
  bool FirstFreed = false, SecondFreed = false;
  auto* First = new TWatchedDesigner(FirstFreed);
  List->SetDesigner(First);
  auto* Second = new TWatchedDesigner(SecondFreed);
  List->SetDesigner(Second);
  EXPECT_TRUE(FirstFreed);
  EXPECT_FALSE(SecondFreed);
  delete List;
  List = nullptr;
  EXPECT_TRUE(SecondFreed);
}

TEST_F(PropListBox, TheUnitsStartRegistersTheFrameworksEditorsByType) {
  const auto EditorOf = [](const TObject& Instance, const char* Name) {
    return GetEditorClass(*GetPropInfo(&Instance, Name), Instance);
  };
  // 16-bit integers that are no cursors keep the integer editor.
  EXPECT_EQ(EditorOf(*UniEdit, "ButtonWidth"), EditorClassOf<TIntegerProperty>());
  EXPECT_EQ(EditorOf(*UniEdit, "DropDownCount"), EditorClassOf<TIntegerProperty>());
  EXPECT_EQ(EditorOf(*UniEdit, "Cursor"), EditorClassOf<TCursorProperty>());
  EXPECT_EQ(EditorOf(*Button, "ModalResult"), EditorClassOf<TModalResultProperty>());
  EXPECT_EQ(EditorOf(*UniEdit, "Color"), EditorClassOf<TColorProperty>());
  EXPECT_EQ(EditorOf(*Button, "Font"), EditorClassOf<TFontProperty>());
  EXPECT_EQ(EditorOf(*Button, "Name"), EditorClassOf<TComponentNameProperty>());
  EXPECT_EQ(EditorOf(*Button->GetFont(), "Name"), EditorClassOf<TFontNameProperty>());
  EXPECT_EQ(EditorOf(*Button->GetFont(), "Charset"), EditorClassOf<TFontCharsetProperty>());
  // The stop takes them back.
  PropCtrl::Finalize();
  EXPECT_EQ(EditorOf(*UniEdit, "Cursor"), EditorClassOf<TIntegerProperty>());
  PropCtrl::Initialize();
  // In the inspector: the cursor by name, ButtonWidth as a number.
  List->Select(UniEdit);
  EXPECT_EQ(ValueOf("Cursor"), "crDefault");
  EXPECT_EQ(ValueOf("ButtonWidth"), std::to_string(UniEdit->GetButtonWidth()));
}

TEST_F(PropListBox, ThePaletteHasTheInspectorOnZik) {
  PropCtrl::Register();
  const std::vector<const TClassInfo*> Zik = GetPaletteClasses("Zik");
  ASSERT_EQ(Zik.size(), 1u);
  EXPECT_EQ(Zik.front(), &TPropListBox::ClassInfo());
}

} // namespace
