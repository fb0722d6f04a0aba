// The units linked into the program: one call starts them all in package
// order, a second call only counts, and the matching stop stops them in
// reverse and takes back what they and their Register procedures made.
#include "buttons/StartButton.h"
#include "buttons/UniButton.h"
#include "navigator/ZikJump.h"
#include "package/AlignComboBox.h"
#include "package/AlignEdit.h"
#include "package/Package.h"
#include "package/Uni.h"
#include "platform/core/ClassRegistry.h"
#include "platform/design/Palette.h"
#include "platform/design/PropEdits.h"
#include "uniedit/UniEdit.h"
#include "unilist/UniList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelmar_test {
namespace {

using namespace platform;

// UniEdit's one, Sed's three and PropCtrl's eleven.
constexpr int StartRegistrations = 15;

// Listens to unit starts and stops without starting anything in SetUp, since the tests check the
// state before the first start and do their own counting.
class StaticUnitsTest : public ::testing::Test {
protected:
  void SetUp() override {
    FNotifier = AddUnitNotifier(
        [this](std::string_view Unit, bool Started) { (Started ? FStarted : FStopped).emplace_back(Unit); });
  }
  void TearDown() override {
    while (Zelmar::UnitsStarted()) Zelmar::StopUnits();
    // Starts are counted, so a test that ended early may leave more than one open. The loop above
    // stops until the count is used up, which gives the next test in this process stopped units,
    // and the notifier goes only after those stops.
    RemoveUnitNotifier(FNotifier);
  }
  // Reads the order from the package's own unit table, so the expectations here follow the table
  // when a unit is added or moved.
  static std::vector<std::string> TableOrder() {
    std::vector<std::string> Names;
    for (const TUnitInfo& U : Zelmar::Units()) Names.emplace_back(U.Name);
    return Names;
  }
  // Counts by unit name, which leaves out registrations made by units outside the package. It
  // relies on unit names being unique in the table, or one registration would count twice.
  static int RegistrationsOfPackageUnits() {
    int Count = 0;
    for (const TPropertyEditorRegistration& R : GetPropertyEditorRegistrations())
      for (const TUnitInfo& U : Zelmar::Units())
        if (R.Unit == U.Name) ++Count;
    return Count;
  }

  std::vector<std::string> FStarted;
  std::vector<std::string> FStopped;

private:
  int FNotifier = 0;
};

TEST_F(StaticUnitsTest, OneCallStartsEveryUnitInTableOrderOnce) {
  ASSERT_FALSE(Zelmar::UnitsStarted());
  // The width is 0 until Uni has started and returns to 0 after its stop, so it shows whether the
  // unit's start code ran.
  EXPECT_EQ(Uni::ButtonWidth, 0);
  Zelmar::StartUnits();
  EXPECT_EQ(FStarted, TableOrder());
  EXPECT_EQ(Uni::ButtonWidth, 13);
  EXPECT_EQ(Uni::ButtonHeight, 13);
  EXPECT_EQ(RegistrationsOfPackageUnits(), StartRegistrations);

  // The count goes to 2 here. The first stop brings it to 1 and stops nothing; the second brings
  // it to 0 and stops the units.
  Zelmar::StartUnits();
  EXPECT_EQ(FStarted.size(), TableOrder().size()) << "a second start starts nothing";
  EXPECT_EQ(RegistrationsOfPackageUnits(), StartRegistrations);
  Zelmar::StopUnits();
  EXPECT_TRUE(FStopped.empty()) << "the first stop only matches the second start";

  Zelmar::StopUnits();
  const std::vector<std::string> Order = TableOrder();
  EXPECT_EQ(FStopped, std::vector<std::string>(Order.rbegin(), Order.rend()));
  EXPECT_EQ(Uni::ButtonWidth, 0);
  EXPECT_EQ(RegistrationsOfPackageUnits(), 0);
  EXPECT_FALSE(Zelmar::UnitsStarted());
  // The count must not fall below 0, or the next start would be swallowed by this extra stop.
  Zelmar::StopUnits();
  EXPECT_EQ(FStopped.size(), Order.size()) << "a stop without a start stops nothing";
}

TEST_F(StaticUnitsTest, TheUnitsObjectStartsForItsLifetime) {
  {
    // The constructor starts the units and the destructor stops them, so the end of the block is
    // the matching stop.
    Zelmar::TUnits Units;
    EXPECT_TRUE(Zelmar::UnitsStarted());
    EXPECT_EQ(FStarted, TableOrder());
  }
  EXPECT_FALSE(Zelmar::UnitsStarted());
  EXPECT_EQ(FStopped.size(), TableOrder().size());
}

TEST_F(StaticUnitsTest, RegisterPutsTheClassesOnTheirPagesAndTheStopTakesThemBack) {
  Zelmar::StartUnits();
  EXPECT_TRUE(GetPalettePages().empty());
  Zelmar::Register();
  EXPECT_EQ(GetPalettePages(), (std::vector<std::string>{"Zelmar", "Zik"}));
  // This local has the name of the namespace, yet Zelmar::StopUnits() below still compiles: lookup
  // of a name before "::" ignores variables.
  const std::vector<const TClassInfo*> Zelmar = {&AlignComboBox::TAlignComboBox::ClassInfo(),
                                                 &AlignEdit::TAlignEdit::ClassInfo(),
                                                 &UniList::TUniList::ClassInfo(),
                                                 &UniEdit::TUniEdit::ClassInfo(),
                                                 &UniButton::TUniButton::ClassInfo(),
                                                 &ZikJump::TDBJump::ClassInfo(),
                                                 &StartButton::TStartButton::ClassInfo()};
  // Compares class pointers, so the palette must hold the very ClassInfo objects of these classes,
  // in this order.
  EXPECT_EQ(GetPaletteClasses("Zelmar"), Zelmar);
  for (const TClassInfo* Class : Zelmar) EXPECT_EQ(GetClass(Class->Name()), Class) << Class->Name();

  // Register has no counterpart to call; the one stop that matches the one start also clears the
  // pages and the class registry. The class infos stay valid here because the units are linked
  // into the program.
  Zelmar::StopUnits();
  EXPECT_TRUE(GetPalettePages().empty());
  for (const TClassInfo* Class : Zelmar) EXPECT_EQ(GetClass(Class->Name()), nullptr) << Class->Name();
}

} // namespace
} // namespace zelmar_test
