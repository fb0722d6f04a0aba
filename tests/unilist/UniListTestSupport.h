#pragma once
// A form with TUniList controls on it, the check-box cell size started,
// and short ways to read and tag the item records.

#include "../controls/ControlTestSupport.h"

#include "package/Uni.h"
#include "unilist/UniList.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace zelmar_test {

using namespace UniList;

class UniListTest : public TControlTest {
protected:
  void SetUp() override {
    TControlTest::SetUp();
    Uni::Initialize();
    MakeForm();
  }
  void TearDown() override {
    TControlTest::TearDown();
    Uni::Finalize();
  }

  TUniList* MakeList(std::initializer_list<const char*> Items = {}, const TRect& R = Rect(10, 10, 210, 210)) {
    auto* L = new TUniList(Form);
    L->SetName("List" + std::to_string(++FListCount));
    L->SetBoundsRect(R);
    L->SetParent(Form);
    for (const char* S : Items) L->GetItems()->Add(S);
    return L;
  }
  // Every item's record gets Spare = Tag + its index, so a test can see
  // which record went where.
  static void TagRecords(TUniList* L, int Tag = 100) {
    for (int I = 0; I < L->GetItems()->Count(); ++I) {
      TItemInfo Info = L->GetItemInfo(I);
      Info.Spare = static_cast<std::uint8_t>(Tag + I);
      L->SetItemInfo(I, Info);
    }
  }
  static std::vector<int> Spares(TUniList* L) {
    std::vector<int> Out;
    for (int I = 0; I < L->RecordCount(); ++I) Out.push_back(L->GetItemInfo(I).Spare);
    return Out;
  }
  static std::vector<int> Levels(TUniList* L) {
    std::vector<int> Out;
    for (int I = 0; I < L->RecordCount(); ++I) Out.push_back(L->GetItemInfo(I).Level);
    return Out;
  }
  static TItemInfo Info(TCheckBoxState C, TUniItemStates S = {}, int Level = 0, int Spare = 0) {
    TItemInfo I;
    I.CheckState = C;
    I.States = S;
    I.Level = static_cast<std::uint8_t>(Level);
    I.Spare = static_cast<std::uint8_t>(Spare);
    return I;
  }

private:
  int FListCount = 0;
};

} // namespace zelmar_test
