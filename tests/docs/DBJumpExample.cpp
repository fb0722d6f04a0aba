// TDBJump over a data set: the counter in its editor, moves typed into it
// (a record number, "+3", "50%"), the buttons, and an action refused by
// BeforeAction.
#include "navigator/ZikJump.h"
#include "platform/controls/Application.h"
#include "platform/controls/Form.h"
#include "platform/data/DataSource.h"
#include "platform/data/MemDataSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace platform;
using ZikJump::TDBJump;

TEST(DBJumpGuide, MovingThroughTwentyRecords) {
  Application->Initialize();
  auto Form = std::make_unique<TForm>(nullptr);
  Form->SetBounds(0, 0, 320, 80);
  Form->Show();

  auto* Cities = new TMemDataSet(Form.get());
  Cities->AddFieldDef("name", ftString);
  Cities->Open();
  for (int I = 1; I <= 20; ++I) {
    Cities->Append();
    Cities->FieldByName("name")->SetAsString("city " + std::to_string(I));
    Cities->Post();
  }
  Cities->First();
  auto* Source = new TDataSource(Form.get());
  Source->SetDataSet(Cities);

  auto* Jump = new TDBJump(Form.get());
  Jump->SetParent(Form.get());
  Jump->SetBounds(8, 8, 300, 24);
  Jump->SetDataSource(Source);
  EXPECT_EQ(Jump->Editor()->GetText(), "1:20"); // position:count

  // Typed into the editor and confirmed with Enter.
  auto Go = [&](const std::string& Text) {
    Jump->Editor()->SetText(Text);
    Jump->UpdatePosition();
    return Cities->FieldByName("name")->AsString();
  };
  EXPECT_EQ(Go("7"), "city 7");
  EXPECT_EQ(Go("+3"), "city 10");
  EXPECT_EQ(Go("25%"), "city 5");
  EXPECT_EQ(Jump->Editor()->GetText(), "5:20");

  // The buttons, by mouse or by key (Up, Down, Ctrl+Home, Ctrl+End, F2...).
  Jump->BtnClick(nbLast);
  EXPECT_EQ(Jump->GetPosition(), 20);
  Jump->SetFormatStr("%d of %d");
  EXPECT_EQ(Jump->Editor()->GetText(), "20 of 20");

  // BeforeAction may refuse an action; OnClick reports those done.
  Jump->SetBeforeAction(
      ZikJump::EDBJumpAction([](TObject*, TNavigateBtn Button, bool& Enable) { Enable = Button != nbFirst; }));
  int Done = 0;
  Jump->SetOnClick(ZikJump::EDBJumpClick([&Done](TObject*, TNavigateBtn) { ++Done; }));
  Jump->BtnClick(nbFirst);
  EXPECT_EQ(Jump->GetPosition(), 20);
  Jump->BtnClick(nbPrior);
  EXPECT_EQ(Jump->GetPosition(), 19);
  EXPECT_EQ(Done, 1);
}

} // namespace
