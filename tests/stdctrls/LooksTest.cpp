// How the standard controls look on screen, each checked on pixels and
// written as a PNG into the build directory for people to look at: the
// sunken client edge, the edit's margin and caret, and controls on a form
// whose colour is not the button face.
#include "../controls/ControlTestSupport.h"

#include "platform/controls/CustomPanel.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/RadioButton.h"
#include "platform/graphics/BitmapImage.h"
#include "platform/window/native/ButtonConsts.h"

#include <memory>

namespace zelmar_test {
namespace {

class LooksTest : public TControlTest {
protected:
  void SetUp() override {
    TControlTest::SetUp();
    MakeForm();
  }
  template <class T>
  T* Make(const TRect& R, const std::string& Name, TWinControl* Parent = nullptr) {
    auto* C = new T(Form);
    C->SetName(Name);
    C->SetBoundsRect(R);
    C->SetParent(Parent ? Parent : Form);
    return C;
  }
  void Save(const std::string& Name) {
    Pump();
    SaveWindowPNG(Form->Handle(), std::string(ZELMAR_STDCTRLS_TEST_OUT) + "/" + Name);
  }
  static TRect WindowRect(TWinControl* C) {
    TRect R;
    GetWindowRect(C->Handle(), R);
    return R;
  }
};

// The two rings of the classic sunken client edge, read at the middle of
// each side: outside shadow over highlight, inside dark shadow over light.
void ExpectSunkenEdge(const TBitmapImage& Shot, const TRect& W, const std::string& Kind) {
  const int MidX = (W.Left + W.Right) / 2, Y = W.Top + 6;
  const auto At = [&](int X, int Yp) { return Shot.GetPixel(X, Yp); };
  EXPECT_EQ(At(W.Left, Y), ColorToRGB(clBtnShadow)) << Kind << ": outer left";
  EXPECT_EQ(At(MidX, W.Top), ColorToRGB(clBtnShadow)) << Kind << ": outer top";
  EXPECT_EQ(At(W.Right - 1, Y), ColorToRGB(clBtnHighlight)) << Kind << ": outer right";
  EXPECT_EQ(At(MidX, W.Bottom - 1), ColorToRGB(clBtnHighlight)) << Kind << ": outer bottom";
  EXPECT_EQ(At(W.Left + 1, Y), ColorToRGB(cl3DDkShadow)) << Kind << ": inner left";
  EXPECT_EQ(At(MidX, W.Top + 1), ColorToRGB(cl3DDkShadow)) << Kind << ": inner top";
  EXPECT_EQ(At(W.Right - 2, Y), ColorToRGB(cl3DLight)) << Kind << ": inner right";
  EXPECT_EQ(At(MidX, W.Bottom - 2), ColorToRGB(cl3DLight)) << Kind << ": inner bottom";
  EXPECT_EQ(At(W.Left + 2, Y), ColorToRGB(clWindow)) << Kind << ": the client starts inside both rings";
}

// Without Ctl3D: one ring in the window frame colour.
void ExpectFlatBorder(const TBitmapImage& Shot, const TRect& W, const std::string& Kind) {
  const int Y = W.Top + 6;
  EXPECT_EQ(Shot.GetPixel(W.Left, Y), ColorToRGB(clWindowFrame)) << Kind << ": border";
  EXPECT_EQ(Shot.GetPixel(W.Left + 1, Y), ColorToRGB(clWindow)) << Kind << ": client";
}

// Edits, memos and list boxes with Ctl3D stand in a two-pixel sunken edge,
// also after Ctl3D changes on a live window (the window is made again with
// the other border).
TEST_F(LooksTest, Ctl3DControlsStandInASunkenClientEdge) {
  Form->SetColor(clTeal);
  auto* M = Make<TMemo>(Rect(135, 10, 245, 90), "Memo");
  M->SetScrollBars(ssVertical);
  auto* L = Make<TListBox>(Rect(260, 10, 370, 90), "List");
  L->GetItems()->Add("Item");
  const std::vector<TWinControl*> Made{Make<TEdit>(Rect(10, 10, 120, 31), "Edit"), M, L};
  Save("looks_client_edge.png");
  auto Shot = CaptureScreen();
  for (std::size_t I = 0; I < Made.size(); ++I) ExpectSunkenEdge(*Shot, WindowRect(Made[I]), Made[I]->GetName());

  for (TWinControl* C : Made) C->SetCtl3D(false);
  Pump();
  Shot = CaptureScreen();
  for (std::size_t I = 0; I < Made.size(); ++I) ExpectFlatBorder(*Shot, WindowRect(Made[I]), Made[I]->GetName());
  for (TWinControl* C : Made) C->SetCtl3D(true);
  Pump();
  Shot = CaptureScreen();
  for (std::size_t I = 0; I < Made.size(); ++I) ExpectSunkenEdge(*Shot, WindowRect(Made[I]), Made[I]->GetName());
}

// The first column holding a pixel of Color in Area, or Area.Right.
int FirstColumnOf(const TBitmapImage& Shot, const TRect& Area, TColor Color) {
  for (int X = Area.Left; X < Area.Right; ++X)
    for (int Y = Area.Top; Y < Area.Bottom; ++Y)
      if (Shot.GetPixel(X, Y) == ColorToRGB(Color)) return X;
  return Area.Right;
}

// The text keeps a small margin from the border, and the caret at the
// start stands in that margin, before the first letter's first stroke.
TEST_F(LooksTest, EditTextKeepsAMarginAndTheCaretStandsBeforeIt) {
  auto* E = Make<TEdit>(Rect(10, 10, 160, 31), "Edit");
  E->SetText("Wg edit");
  auto* M = Make<TMemo>(Rect(10, 40, 160, 100), "Memo");
  M->GetLines()->Add("Wg memo");
  auto* Other = Make<TButton>(Rect(200, 10, 275, 35), "Other");
  for (TCustomEdit* C : {static_cast<TCustomEdit*>(E), static_cast<TCustomEdit*>(M)}) {
    Other->SetFocus();
    Pump();
    TRect Client = C->GetClientRect();
    const TPoint Origin = C->ClientToScreen({0, 0});
    OffsetRect(Client, Origin.X, Origin.Y);
    const auto Plain = CaptureScreen();
    const int Text = FirstColumnOf(*Plain, Client, clWindowText);
    ASSERT_LT(Text, Client.Right) << C->GetName() << ": the text is drawn";
    EXPECT_GE(Text - Client.Left, 2) << C->GetName() << ": a margin between the border and the first letter";
    EXPECT_LE(Text - Client.Left, 4) << C->GetName() << ": a small one";

    C->SetFocus();
    C->SetSelStart(0);
    Pump();
    ASSERT_EQ(GetCaretInfo().Owner, C->Handle());
    ASSERT_TRUE(GetCaretInfo().Visible);
    const auto Focused = CaptureScreen();
    int CaretLeft = Client.Right, CaretRight = -1;
    for (int X = Client.Left; X < Client.Right; ++X)
      for (int Y = Client.Top; Y < Client.Bottom; ++Y)
        if (Focused->GetPixel(X, Y) != Plain->GetPixel(X, Y)) {
          CaretLeft = std::min(CaretLeft, X);
          CaretRight = std::max(CaretRight, X);
        }
    ASSERT_GE(CaretRight, 0) << C->GetName() << ": the caret is seen";
    EXPECT_GE(CaretLeft, Client.Left) << C->GetName() << ": the caret is inside the client area";
    EXPECT_LT(CaretRight, Text) << C->GetName() << ": the caret stands before the first letter, not over it";
  }
  Save("looks_edit_margin.png");
}

// A check box made straight over the native BUTTON class, as a package's
// own button would be, with no colour handling of its own.
class TBareCheckBox : public TWinControl {
public:
  using TWinControl::TWinControl;

protected:
  void CreateParams(TCreateParams& Params) override {
    TWinControl::CreateParams(Params);
    CreateSubClass(Params, "BUTTON");
    Params.Style |= BS_AUTOCHECKBOX;
  }
};

// On a form that is not the button face, labelled controls paint their
// background in the colour they take from their parent, also inside a
// panel and in a control made straight over a native class.
TEST_F(LooksTest, ControlsPaintTheirBackgroundInTheParentsColour) {
  auto* Panel = Make<TPanel>(Rect(200, 10, 390, 120), "Panel");
  std::vector<TWinControl*> Labelled;
  auto Check = Make<TCheckBox>(Rect(10, 10, 180, 30), "Check");
  Check->SetCaption("Check box");
  auto* Radio = Make<TRadioButton>(Rect(10, 40, 180, 60), "Radio");
  Radio->SetCaption("Radio button");
  auto* Bare = Make<TBareCheckBox>(Rect(10, 70, 180, 90), "Bare");
  Bare->SetCaption("Bare check box");
  auto* Inner = Make<TCheckBox>(Rect(10, 10, 170, 30), "Inner", Panel);
  Inner->SetCaption("In a panel");
  Pump();
  // Coloured once the controls are on screen, as a form file or a program
  // may do: the controls follow.
  Form->SetColor(clTeal);
  Save("looks_parent_colour.png");
  const auto Shot = CaptureScreen();
  for (TWinControl* C : {static_cast<TWinControl*>(Check), static_cast<TWinControl*>(Radio),
                         static_cast<TWinControl*>(Bare), static_cast<TWinControl*>(Inner)}) {
    const TRect W = WindowRect(C);
    int Face = 0, Parent = 0;
    // Right of the box and its label: only background.
    for (int Y = W.Top; Y < W.Bottom; ++Y)
      for (int X = W.Right - 20; X < W.Right; ++X) {
        Face += Shot->GetPixel(X, Y) == ColorToRGB(clBtnFace);
        Parent += Shot->GetPixel(X, Y) == ColorToRGB(C->GetParent()->GetColor());
      }
    EXPECT_EQ(Face, 0) << C->GetName() << ": no button face behind the label";
    EXPECT_EQ(Parent, 20 * W.Height()) << C->GetName() << ": the parent's colour";
  }
}

} // namespace
} // namespace zelmar_test
