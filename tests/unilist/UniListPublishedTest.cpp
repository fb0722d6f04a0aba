// TUniList's published properties and its registration: defaults stay out
// of form files, other values go through a write and a read unchanged.
#include "UniListTestSupport.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/PropAccess.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"
#include "platform/window/native/ListBoxConsts.h"

#include <memory>

namespace zelmar_test {
namespace {

TEST_F(UniListTest, ConstructionDefaults) {
  auto* L = MakeList();
  EXPECT_EQ(L->GetListStyle(), lsStandard);
  EXPECT_EQ(L->GetListOptions(), TUniListOptions({loAutoCheck, loDrawFocus}));
  EXPECT_EQ(L->GetOpenChar(), ' ');
  EXPECT_EQ(L->RecordCount(), 0);
  EXPECT_NE(GetWindowLong(L->Handle(), GWL_STYLE) & LBS_OWNERDRAWFIXED, 0) << "owner-drawn even as lbStandard";
}

TEST_F(UniListTest, RegisterPutsTheListOnThePageAndMakesItReadable) {
  UniList::Register();
  ASSERT_EQ(UniList::PaletteClasses().size(), 1u);
  EXPECT_EQ(UniList::PaletteClasses()[0], &TUniList::ClassInfo());
  EXPECT_EQ(&FindClass("TUniList"), &TUniList::ClassInfo());
}

TEST_F(UniListTest, FormFileRoundTripWritesOnlyWhatDiffersFromTheDefaults) {
  UniList::Register();
  RegisterClass(TForm::ClassInfo());
  auto* Plain = MakeList();
  auto* Styled = MakeList();
  Styled->SetListStyle(lsRadioButton);
  Styled->SetListOptions({loOutline, loWordWrap});
  Styled->SetOpenChar('.');
  const std::string Text = WriteComponentToText(Form);
  EXPECT_NE(Text.find("ListStyle = lsRadioButton"), std::string::npos) << Text;
  EXPECT_NE(Text.find("ListOptions = [loOutline, loWordWrap]"), std::string::npos) << Text;
  EXPECT_NE(Text.find("OpenChar = "), std::string::npos) << Text;
  const auto PlainAt = Text.find("object " + Plain->GetName());
  const auto StyledAt = Text.find("object " + Styled->GetName());
  ASSERT_NE(PlainAt, std::string::npos);
  const std::string PlainPart = Text.substr(PlainAt, StyledAt - PlainAt);
  EXPECT_EQ(PlainPart.find("List"), PlainPart.find(Plain->GetName())) << "nothing of TUniList's own\n" << PlainPart;
  EXPECT_EQ(PlainPart.find("OpenChar"), std::string::npos);

  std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
  auto* ReadStyled = dynamic_cast<TUniList*>(Read->FindComponent(Styled->GetName()));
  auto* ReadPlain = dynamic_cast<TUniList*>(Read->FindComponent(Plain->GetName()));
  ASSERT_TRUE(ReadStyled && ReadPlain);
  EXPECT_EQ(ReadStyled->GetListStyle(), lsRadioButton);
  EXPECT_EQ(ReadStyled->GetListOptions(), TUniListOptions({loOutline, loWordWrap}));
  EXPECT_EQ(ReadStyled->GetOpenChar(), '.');
  EXPECT_EQ(ReadPlain->GetListOptions(), TUniListOptions({loAutoCheck, loDrawFocus}));
  EXPECT_EQ(WriteComponentToText(Read.get()), Text);
}

TEST_F(UniListTest, EventsArePublishedUnderTheirTypes) {
  for (const char* Name : {"OnClickCheck", "OnExpand", "OnCollapse", "ListStyle", "ListOptions", "OpenChar"})
    EXPECT_NE(GetPropInfo(TUniList::ClassInfo(), Name), nullptr) << Name;
}

} // namespace
} // namespace zelmar_test
