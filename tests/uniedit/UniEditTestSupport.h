#pragma once
// A form with TUniEdit controls on it, the check-box cell size started, and
// short ways to read the buttons' bounds and the recorded drawing.

#include "../controls/ControlTestSupport.h"

#include "package/Uni.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/window/Painting.h"
#include "uniedit/UniEdit.h"

#include <string>
#include <vector>

namespace zelmar_test {

using namespace UniEdit;

class UniEditTest : public TControlTest {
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

  TUniEdit* MakeEdit(const TRect& R = Rect(10, 10, 130, 30), TUniEditOptions Options = {uoAutoCheck, uoMultiline}) {
    auto* E = new TUniEdit(Form);
    E->SetName("Edit" + std::to_string(++FCount));
    E->SetBoundsRect(R);
    E->SetParent(Form);
    E->SetEditOptions(Options);
    E->HandleNeeded();
    Pump();
    return E;
  }
  static TRect Bounds(const TControl* C) { return C->BoundsRect(); }
  static TRect Bounds(int L, int T, int W, int H) { return platform::Bounds(L, T, W, H); }
  // The calls of one full repaint of E.
  static std::vector<TDrawCall> Paint(TUniEdit* E) {
    TDrawingRecorder Recorder(E->Handle());
    E->Repaint();
    return Recorder.Calls();
  }
  static std::vector<TDrawCall> Only(const std::vector<TDrawCall>& Calls, TDrawOp Op) {
    std::vector<TDrawCall> Out;
    for (const TDrawCall& C : Calls)
      if (C.Op == Op) Out.push_back(C);
    return Out;
  }

private:
  int FCount = 0;
};

} // namespace zelmar_test
