// The layout of the main form under real X input: Tab round every control
// of the example form, the calculator's whole answer on the screen, and
// the content following the window when it is resized from outside.
#include "E2eSupport.h"

#include <sstream>

namespace e2e_test {
namespace {

std::string FocusOf(const TJson& D) { return D["focus"].Str(); }
std::string CaptionOf(const TJson& D, const std::string& Name) { return Control(D, Name)["caption"].Str(); }

TEST_F(E2eTest, TabVisitsEveryControlOfTheExampleFormInOrderAndComesRound) {
  TJson D = Dump();
  ASSERT_EQ(FocusOf(D), "Expression");
  const std::string Notes = CaptionOf(D, "Notes"), Lines = CaptionOf(D, "LinesEdit");
  // Down each column from the left, then along the records' row, then the
  // inspector below it.
  const char* const Cycle[] = {
      "FruitButton",     "Notes",      "Size",       "PickEdit",   "NumberEdit", "CheckEdit",
      "RadioEdit",       "PushEdit",   "LinesEdit",  "Jump",       "RecordName", "RecordAmount",
      "InspectorTarget", "Inspector",  "Outline",    "RadioGroup", "ThreeState", "CheckBox",
      "RadioButton",     "PushButton", "OwnerDrawn", "StartStop",  "Expression"};
  for (const char* Name : Cycle) {
    Keys({"Tab"});
    WaitFor(std::string("Tab to ") + Name, [&](const TJson& J) { return FocusOf(J) == Name; });
    if (HasFailure()) return;
  }
  // Back over the memo, the way it came.
  Keys({"Tab", "Tab", "Tab"});
  WaitFor("Tab to the combo box", [](const TJson& J) { return FocusOf(J) == "Size"; });
  for (const char* Name : {"Notes", "FruitButton", "Expression", "StartStop"}) {
    Keys({"shift+Tab"});
    WaitFor(std::string("Shift+Tab to ") + Name, [&](const TJson& J) { return FocusOf(J) == Name; });
    if (HasFailure()) return;
  }
  D = Dump();
  EXPECT_EQ(CaptionOf(D, "Notes"), Notes) << "Tab typed nothing into the memo";
  EXPECT_EQ(CaptionOf(D, "LinesEdit"), Lines) << "nor into the multi-line edit";
}

// Whether the pixel is text ink: dark on the light face of the form.
bool Ink(std::uint32_t P) { return ((P >> 16) & 0xFF) + ((P >> 8) & 0xFF) + (P & 0xFF) < 3 * 100; }

// The columns from the first to the last holding ink, or {-1, -1}.
std::pair<int, int> InkSpan(const TPicture& P) {
  int First = -1, Last = -1;
  for (int X = 0; X < P.Width(); ++X)
    for (int Y = 0; Y < P.Height(); ++Y)
      if (Ink(P.Pixel(X, Y))) {
        if (First < 0) First = X;
        Last = X;
        break;
      }
  return {First, Last};
}

TEST_F(E2eTest, TheCalculatorsWholeAnswerIsOnTheScreen) {
  const char* const Answers[][2] = {
      {"1/0", "Floating point division by zero"},
      {"nosuch(1)", "Unknown function or variable \"nosuch\"."},
      {"45`", "= 0.7853981633974483"},
  };
  const TScreenRect E = ScreenOf(Dump(), "Expression");
  for (const auto& A : Answers) {
    SCOPED_TRACE(A[0]);
    ClickAt(E.CentreX(), E.CentreY());
    Keys({"End", "shift+Home", "BackSpace"});
    WaitFor("the field emptied", [](const TJson& J) { return CaptionOf(J, "Expression").empty(); });
    TypeText(A[0]);
    const TJson D = WaitFor(A[1], [&](const TJson& J) { return CaptionOf(J, "ExpressionResult") == A[1]; });
    if (HasFailure()) return;
    const TJson& Result = Control(D, "ExpressionResult");
    const TScreenRect R = RectOf(Result["screen"]);
    const int TextWidth = Result["textWidth"].Int();
    EXPECT_LE(TextWidth, R.Width) << "room for the whole text";
    EXPECT_EQ(Result["hint"].Str(), A[1]);
    const TScreenRect Form = RectOf(D["forms"].Items[0]["screen"]);
    EXPECT_GE(R.Left, Form.Left);
    EXPECT_LE(R.Left + R.Width, Form.Left + Form.Width) << "inside the window";
    EXPECT_GE(R.Top, E.Top + E.Height) << "on a line of its own";
    // On the screen: ink as wide as the text, ending before the label's
    // edge cuts it.
    const TPicture Shot = ScreenPartUntil(R, [&](const TPicture& P) {
      const auto [First, Last] = InkSpan(P);
      return First >= 0 && Last - First + 1 >= TextWidth - 3;
    });
    const auto [First, Last] = InkSpan(Shot);
    ASSERT_GE(First, 0) << "the answer is drawn";
    EXPECT_GE(Last - First + 1, TextWidth - 3) << "the whole text is drawn";
    EXPECT_LT(Last, R.Width - 1) << "and nothing of it is cut at the edge";
  }
}

TEST_F(E2eTest, AWindowResizedFromOutsideHasItsContentFollowing) {
  std::istringstream Ids(RunTool("xdotool", {"search", "--onlyvisible", "--name", "Zelmar Designer"}));
  std::string Id;
  ASSERT_TRUE(std::getline(Ids, Id) && !Id.empty()) << "the main window is on the screen";
  // Room on the screen to grow into.
  Xdo({"windowmove", Id, "0", "0"});
  TJson D = WaitFor("the window moved", [](const TJson& J) {
    const TScreenRect F = RectOf(J["forms"].Items[0]["screen"]);
    return F.Left == 0 && F.Top == 0;
  });
  const TScreenRect Form = RectOf(D["forms"].Items[0]["screen"]);
  struct TFollow {
    const char* Name;
    int DLeft, DTop, DWidth, DHeight; // in units of the growth
  };
  const TFollow Follows[] = {
      {"ToolBar", 0, 0, 1, 0}, {"Help", 0, 1, 1, 0},  {"StatusLine", 0, 1, 1, 0}, {"Jump", 0, 1, 0, 0},
      {"Outline", 0, 0, 0, 0}, {"Notes", 0, 0, 1, 1}, {"Size", 0, 1, 1, 0},       {"PickEdit", 1, 0, 0, 0},
  };
  std::vector<TScreenRect> Before;
  for (const TFollow& F : Follows) Before.push_back(ScreenOf(D, F.Name));
  const int DW = 64, DH = 60;
  ASSERT_LE(Form.Width + DW, 1024);
  ASSERT_LE(Form.Height + DH, 768);
  Xdo({"windowsize", Id, std::to_string(Form.Width + DW), std::to_string(Form.Height + DH)});
  D = WaitFor("the window resized", [&](const TJson& J) {
    const TScreenRect F = RectOf(J["forms"].Items[0]["screen"]);
    return F.Width == Form.Width + DW && F.Height == Form.Height + DH;
  });
  for (std::size_t I = 0; I < std::size(Follows); ++I) {
    const TFollow& F = Follows[I];
    SCOPED_TRACE(F.Name);
    const TScreenRect A = ScreenOf(D, F.Name), &B = Before[I];
    EXPECT_EQ(A.Left - B.Left, F.DLeft * DW);
    EXPECT_EQ(A.Top - B.Top, F.DTop * DH);
    EXPECT_EQ(A.Width - B.Width, F.DWidth * DW);
    EXPECT_EQ(A.Height - B.Height, F.DHeight * DH);
  }
  // On the screen: the line of help is drawn at its new place, and the
  // window's frame where the window now ends (its outer line is black, as
  // the root is; the shadow inside it is not).
  const TScreenRect Help = ScreenOf(D, "Help");
  const TPicture Shot =
      ScreenPartUntil(Help, [](const TPicture& P) { return InkSpan(P).first >= 0 && InkSpan(P).second > 100; });
  EXPECT_GT(InkSpan(Shot).second, 100) << "the help text shows at the new bottom";
  const TPicture Whole = Screenshot();
  const int Bottom = Form.Height + DH - 1, Right = Form.Width + DW - 1;
  EXPECT_NE(Whole.Pixel(Form.Width / 2, Bottom - 1), 0u) << "the frame's bottom edge";
  EXPECT_NE(Whole.Pixel(Right - 1, Form.Height / 2), 0u) << "the frame's right edge";
  EXPECT_NE(Whole.Pixel(Form.Width / 2, Form.Height - 1), 0u) << "the old bottom edge is inside now";
  EXPECT_EQ(Whole.Pixel(Form.Width / 2, Bottom + 1), 0u) << "the root below the window";
}

} // namespace
} // namespace e2e_test
