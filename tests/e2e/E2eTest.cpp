// zelmar-designer on a real X server, driven by real X input: each test
// starts its own Xvfb and program (E2eSupport.h), sends clicks and keys
// with xdotool, and reads the result from the program's state dump; where
// the step is about looks, a screenshot of the server is compared with the
// headless rendering.
#include "E2eSupport.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace e2e_test {
namespace {

using designer_test::RunToEnd;
using designer_test::TRunResult;

// Channels may differ this much (none should: both are the same pixels).
constexpr int Tolerance = 8;
// Pixels that may differ: the caret blinks on the screen, and the headless
// picture holds it showing.
constexpr int CaretAllowance = 40;

const TJson& ItemsOf(const TJson& D, const std::string& Name) { return Control(D, Name)["items"]; }

std::string StatusOf(const TJson& D) { return Control(D, "Status")["caption"].Str(); }

TEST_F(E2eTest, TheMainFormOnTheScreenLooksAsItsHeadlessRendering) {
  const TJson D = Dump();
  const TScreenRect Form = RectOf(D["forms"].Items[0]["screen"]);
  const TPicture Headless = Rendered("MainForm");
  const TPicture Shot = ScreenPartUntil(
      Form, [&](const TPicture& P) { return Compare(P, Headless, Tolerance).Pixels <= CaretAllowance; });
  // The picture a person would look at, kept in the build folder.
  Shot.Save(std::string(ZELMAR_E2E_OUT) + "/main-form-xvfb.png");
  const TDifference Diff = Compare(Shot, Headless, Tolerance);
  ASSERT_TRUE(Diff.SameSize);
  EXPECT_LE(Diff.Pixels, CaretAllowance) << "of " << Diff.Total << " pixels";

  // The comparison sees a change a person would: one check box more.
  const TScreenRect B = ScreenOf(D, "CheckBox");
  ClickAt(B.CentreX(), B.CentreY());
  WaitFor("the check box checked",
          [](const TJson& J) { return Control(J, "CheckBox")["checkState"].Str() == "checked"; });
  const TPicture Changed =
      ScreenPartUntil(Form, [&](const TPicture& P) { return Compare(P, Headless, Tolerance).Pixels > CaretAllowance; });
  EXPECT_GT(Compare(Changed, Headless, Tolerance).Pixels, CaretAllowance);
}

TEST_F(E2eTest, ACheckCellOfTheOutlineTogglesAndABranchOpens) {
  TJson D = Dump();
  const TJson& Banana = ItemsOf(D, "Outline").Items[2];
  ASSERT_EQ(Banana["text"].Str(), "Banana");
  // The check cell is at the left of the item.
  const TScreenRect Cell = RectOf(Banana["screen"]);
  ClickAt(Cell.Left + 6, Cell.CentreY());
  D = WaitFor("Banana checked",
              [](const TJson& J) { return ItemsOf(J, "Outline").Items[2]["record"]["checkState"].Str() == "checked"; });
  EXPECT_EQ(StatusOf(D), "Banana checked.");

  // A double click on the text of "Vegetables" opens it.
  const TJson& Vegetables = ItemsOf(D, "Outline").Items[4];
  ASSERT_EQ(Vegetables["text"].Str(), "Vegetables");
  const TScreenRect Line = RectOf(Vegetables["screen"]);
  ClickAt(Line.Left + 60, Line.CentreY(), 2);
  D = WaitFor("Vegetables opened", [](const TJson& J) { return ItemsOf(J, "Outline").Items.size() == 10; });
  const TJson& Carrot = ItemsOf(D, "Outline").Items[5];
  EXPECT_EQ(Carrot["text"].Str(), "Carrot");
  EXPECT_EQ(Carrot["record"]["level"].Int(), 1);
}

TEST_F(E2eTest, EachButtonKindAnswersAClick) {
  struct TStep {
    const char* Name;
    std::string Status;
    const char* CheckState;
  };
  const TStep Steps[] = {
      {"ThreeState", "Three-state pressed, now checked.", "checked"},
      {"CheckBox", "Check box pressed, now checked.", "checked"},
      {"RadioButton", "Radio button pressed, now checked.", "checked"},
      {"PushButton", "Push button pressed (1).", "checked"},
      {"OwnerDrawn", "Owner-drawn pressed (2).", "checked"},
      {"ThreeState", "Three-state pressed, now grayed.", "grayed"},
  };
  const TJson First = Dump();
  for (const TStep& S : Steps) {
    SCOPED_TRACE(S.Status);
    const TScreenRect B = ScreenOf(First, S.Name);
    ClickAt(B.CentreX(), B.CentreY());
    const TJson D = WaitFor(S.Status, [&](const TJson& J) { return StatusOf(J) == S.Status; });
    EXPECT_EQ(Control(D, S.Name)["checkState"].Str(), S.CheckState);
  }
  // The group box frames the others and takes no press.
  const TScreenRect G = ScreenOf(First, "Buttons");
  ClickAt(G.Left + G.Width - 6, G.Top + G.Height - 6);
  EXPECT_EQ(StatusOf(Dump()), Steps[5].Status);
}

TEST_F(E2eTest, TheTwoCaptionButtonSwapsItsCaptions) {
  const TJson First = Dump();
  EXPECT_EQ(Control(First, "StartStop")["caption"].Str(), "Start");
  const TScreenRect B = ScreenOf(First, "StartStop");
  ClickAt(B.CentreX(), B.CentreY());
  TJson D = WaitFor("Stop shown", [](const TJson& J) { return Control(J, "StartStop")["caption"].Str() == "Stop"; });
  EXPECT_EQ(Control(D, "StartStop")["caption2"].Str(), "Start");
  ClickAt(B.CentreX(), B.CentreY());
  D = WaitFor("Start again", [](const TJson& J) { return Control(J, "StartStop")["caption"].Str() == "Start"; });
  EXPECT_EQ(Control(D, "StartStop")["caption2"].Str(), "Stop");
}

TEST_F(E2eTest, AnExpressionIsEvaluatedAsItIsTyped) {
  const TScreenRect E = ScreenOf(Dump(), "Expression");
  ClickAt(E.CentreX(), E.CentreY());
  Keys({"End", "shift+Home", "BackSpace"});
  WaitFor("the field emptied", [](const TJson& J) { return Control(J, "Expression")["caption"].Str().empty(); });
  TypeText("6*");
  WaitFor("an error shown",
          [](const TJson& J) { return Control(J, "ExpressionResult")["caption"].Str() == "Syntax error."; });
  TypeText("7");
  const TJson D =
      WaitFor("the answer", [](const TJson& J) { return Control(J, "ExpressionResult")["caption"].Str() == "= 42"; });
  EXPECT_EQ(Control(D, "Expression")["caption"].Str(), "6*7");
  EXPECT_EQ(D["focus"].Str(), "Expression");
}

TEST_F(E2eTest, TheFloatingListDropsByMouseAndChoosesByKeysWhileTheOwnerKeepsTheFocus) {
  const TScreenRect B = ScreenOf(Dump(), "FruitButton");
  ClickAt(B.CentreX(), B.CentreY());
  TJson D = WaitFor("the list down", [](const TJson& J) { return Control(J, "FloatingList")["visible"].BoolValue; });
  EXPECT_EQ(D["focus"].Str(), "FruitButton");
  const TScreenRect L = ScreenOf(D, "FloatingList");
  EXPECT_EQ(L.Left, B.Left);
  EXPECT_EQ(L.Top, B.Top + B.Height) << "right under the button";
  // On the screen as in the headless picture of the dropped list.
  const TPicture Headless = Rendered("FloatingList");
  const TPicture Shot =
      ScreenPartUntil(L, [&](const TPicture& P) { return Compare(P, Headless, Tolerance).Pixels == 0; });
  const TDifference Diff = Compare(Shot, Headless, Tolerance);
  ASSERT_TRUE(Diff.SameSize);
  EXPECT_EQ(Diff.Pixels, 0) << "of " << Diff.Total;

  Keys({"Down", "Down"});
  D = WaitFor("Banana highlighted", [](const TJson& J) { return Control(J, "FloatingList")["itemIndex"].Int() == 2; });
  EXPECT_EQ(D["focus"].Str(), "FruitButton") << "the focus never leaves the owner";
  Keys({"Return"});
  D = WaitFor("Banana chosen", [](const TJson& J) { return Control(J, "FruitButton")["choice"].Str() == "Banana"; });
  EXPECT_FALSE(Control(D, "FloatingList")["visible"].BoolValue);
  EXPECT_EQ(Control(D, "Fruit")["caption"].Str(), "Banana");
  EXPECT_EQ(D["focus"].Str(), "FruitButton");
}

TEST_F(E2eTest, TheComboBoxDropsByMouseAndChoosesByKeys) {
  const TScreenRect C = ScreenOf(Dump(), "Size");
  ClickAt(C.Left + C.Width - 8, C.CentreY());
  WaitFor("the combo box dropped", [](const TJson& J) { return Control(J, "Size")["droppedDown"].BoolValue; });
  Keys({"Down", "Return"});
  const TJson D = WaitFor("A5 chosen", [](const TJson& J) { return Control(J, "Size")["itemIndex"].Int() == 3; });
  EXPECT_FALSE(Control(D, "Size")["droppedDown"].BoolValue);
  EXPECT_EQ(Control(D, "Size")["caption"].Str(), "A5");
  EXPECT_EQ(StatusOf(D), "Paper A5 chosen.");
}

TEST_F(E2eTest, MenusOpenByAltAndByClickAndRunByShortcutAndByTheToolBar) {
  TJson D = Dump();
  // Alt alone highlights the bar's first item and opens nothing.
  Keys({"alt"});
  D = WaitFor("the bar highlighted by Alt", [](const TJson& J) { return J["openMenu"]["tracking"].BoolValue; });
  EXPECT_EQ(D["openMenu"]["barIndex"].Int(), 0);
  EXPECT_TRUE(D["openMenu"]["dropDowns"].Items.empty());
  Keys({"Escape"});
  WaitFor("the bar left", [](const TJson& J) { return !J["openMenu"]["tracking"].BoolValue; });
  Keys({"alt+e"});
  D = WaitFor("the Example menu open by Alt+E", [](const TJson& J) {
    return J["openMenu"]["dropDowns"].Items.size() == 1 &&
           J["openMenu"]["dropDowns"].Items[0]["item"].Str() == "ExampleMenu";
  });
  EXPECT_EQ(D["openMenu"]["barIndex"].Int(), 1);
  EXPECT_EQ(D["focus"].Str(), "Expression") << "a menu never takes the focus";
  // On the screen as in the headless picture of the open menu.
  const TScreenRect Drop = RectOf(D["openMenu"]["dropDowns"].Items[0]["screen"]);
  const TPicture Headless = Rendered("ExampleMenu");
  const TPicture Shot =
      ScreenPartUntil(Drop, [&](const TPicture& P) { return Compare(P, Headless, Tolerance).Pixels == 0; });
  const TDifference Diff = Compare(Shot, Headless, Tolerance);
  ASSERT_TRUE(Diff.SameSize);
  EXPECT_EQ(Diff.Pixels, 0) << "of " << Diff.Total;
  Keys({"Escape", "Escape"});
  D = WaitFor("the menu closed", [](const TJson& J) { return !J["openMenu"]["tracking"].BoolValue; });

  const TScreenRect Help = RectOf(D["forms"].Items[0]["mainMenu"]["items"].Items[2]["screen"]);
  ClickAt(Help.CentreX(), Help.CentreY());
  D = WaitFor("the Help menu open by a click", [](const TJson& J) {
    return J["openMenu"]["dropDowns"].Items.size() == 1 &&
           J["openMenu"]["dropDowns"].Items[0]["item"].Str() == "HelpMenu";
  });
  Keys({"Escape", "Escape"});
  WaitFor("the menu closed", [](const TJson& J) { return !J["openMenu"]["tracking"].BoolValue; });

  Keys({"ctrl+e"});
  D = WaitFor("every branch open", [](const TJson& J) { return ItemsOf(J, "Outline").Items.size() == 17; });
  EXPECT_EQ(StatusOf(D), "Every branch of the outline opened.");
  Keys({"ctrl+l"});
  WaitFor("every branch closed", [](const TJson& J) { return ItemsOf(J, "Outline").Items.size() == 4; });

  // The tool bar's speed button runs the same command.
  const TScreenRect Tool = ScreenOf(D, "ExpandTool");
  ClickAt(Tool.CentreX(), Tool.CentreY());
  D = WaitFor("every branch open again", [](const TJson& J) { return ItemsOf(J, "Outline").Items.size() == 17; });
  EXPECT_EQ(D["focus"].Str(), "Expression") << "a speed button takes no focus";
}

TEST_F(E2eTest, ExitChosenFromTheFileMenuByTheMouseEndsTheProgram) {
  const TJson D = Dump();
  const TScreenRect File = RectOf(D["forms"].Items[0]["mainMenu"]["items"].Items[0]["screen"]);
  ClickAt(File.CentreX(), File.CentreY());
  const TJson Open = WaitFor("the File menu open", [](const TJson& J) {
    return J["openMenu"]["dropDowns"].Items.size() == 1 &&
           J["openMenu"]["dropDowns"].Items[0]["item"].Str() == "FileMenu";
  });
  // Exit is its last line, just inside the drop-down's frame.
  const TScreenRect Menu = RectOf(Open["openMenu"]["dropDowns"].Items[0]["screen"]);
  ClickAt(Menu.CentreX(), Menu.Top + Menu.Height - 10);
  const designer_test::TExit E = Program.Wait(std::chrono::seconds(8));
  EXPECT_TRUE(E.Exited) << "Exit ended the program";
  EXPECT_EQ(E.Status, 0) << designer_test::ReadWholeFile(Temp / "designer.err");
}

TEST_F(E2eTest, TheMemoTakesTypedLines) {
  const TScreenRect M = ScreenOf(Dump(), "Notes");
  ClickAt(M.CentreX(), M.CentreY());
  Keys({"ctrl+End"});
  TypeText("\nMore text.");
  const TJson D = WaitFor("the line typed", [](const TJson& J) {
    return Control(J, "Notes")["caption"].Str().ends_with("Type here.\r\nMore text.");
  });
  EXPECT_EQ(D["focus"].Str(), "Notes");
}

// The form in the dump whose caption is Caption, or nullptr.
const TJson* FormCaptioned(const TJson& D, const std::string& Caption) {
  for (const TJson& F : D["forms"].Items)
    if (F["caption"].Str() == Caption && F["visible"].BoolValue) return &F;
  return nullptr;
}

TEST_F(E2eTest, TheOpenDialogIsARealFormThatLoadsAFileIntoTheMemo) {
  const std::string File = Temp / "notes.txt";
  std::ofstream(File) << "hello from a file\nline two\n";
  Dump();
  Keys({"ctrl+o"});
  WaitFor("the open dialog shown",
          [](const TJson& J) { return FormCaptioned(J, "Open a text into the memo") != nullptr; });
  // The file name field has the focus: the name typed, Enter opens it.
  TypeText(File);
  Keys({"Return"});
  const TJson D = WaitFor("the file in the memo", [](const TJson& J) {
    return Control(J, "Notes")["caption"].Str() == "hello from a file\r\nline two\r\n";
  });
  EXPECT_EQ(FormCaptioned(D, "Open a text into the memo"), nullptr) << "the dialog is gone";
  EXPECT_EQ(StatusOf(D), "Opened " + File + " into the memo.");
}

TEST_F(E2eTest, TheAboutBoxIsAModalWindowOfItsOwnAnsweredByEnter) {
  Dump();
  Keys({"F1"});
  Xdo({"search", "--sync", "--onlyvisible", "--name", "About Zelmar Designer"});
  // The modal loop still takes the signal, so the program answers.
  const TJson During = Dump();
  EXPECT_NE(During["activeForm"].Str(), "MainForm") << "the box is active, not the form";
  Keys({"Return"});
  const TJson After =
      WaitFor("the form active again", [](const TJson& J) { return J["activeForm"].Str() == "MainForm"; });
  EXPECT_EQ(After["focus"].Str(), "Expression") << "the focus is back where it was";
  const TRunResult Left = RunToEnd(Which("xdotool"), {"search", "--onlyvisible", "--name", "About Zelmar Designer"},
                                   {"DISPLAY=" + Display});
  EXPECT_EQ(Left.Exit.Status, 1) << "no box left on the screen: " << Left.Out;
}

TEST_F(E2eTest, CopyOutOfAnEditGoesToTheClipboardOfOtherPrograms) {
  const TScreenRect E = ScreenOf(Dump(), "Expression");
  ClickAt(E.CentreX(), E.CentreY());
  Keys({"End", "shift+Home"});
  WaitFor("the text selected", [](const TJson& J) { return Control(J, "Expression")["selLength"].Int() == 5; });
  Keys({"ctrl+c"});
  // The copy is taken in the program's own time; xclip asks until it has it.
  const auto End = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  std::string Got;
  while (Got != "2+3*4" && std::chrono::steady_clock::now() < End) {
    Got = RunTool("xclip", {"-o", "-selection", "clipboard"});
    if (Got != "2+3*4") Dump(); // one turn of the program's loop
  }
  EXPECT_EQ(Got, "2+3*4");
}

TEST_F(E2eTest, PasteTakesTextAnotherProgramPutOnTheClipboard) {
  const std::string File = Temp / "clip.txt";
  std::ofstream(File) << "pasted (1+1)";
  RunTool("xclip", {"-i", "-selection", "clipboard", File});
  const TScreenRect E = ScreenOf(Dump(), "Expression");
  ClickAt(E.CentreX(), E.CentreY());
  Keys({"End", "shift+Home", "BackSpace"});
  WaitFor("the field emptied", [](const TJson& J) { return Control(J, "Expression")["caption"].Str().empty(); });
  TypeText("3*");
  Keys({"ctrl+v"});
  const TJson D = WaitFor("the paste",
                          [](const TJson& J) { return Control(J, "Expression")["caption"].Str() == "3*pasted (1+1)"; });
  EXPECT_EQ(Control(D, "ExpressionResult")["caption"].Str(), "Unknown function or variable \"pasted\".");
}

// utime + stime of the process, in clock ticks.
long CpuTicks(int Pid) {
  std::ifstream In("/proc/" + std::to_string(Pid) + "/stat");
  std::string Stat((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  // Fields after the command name, which is in parentheses and may hold
  // blanks: state is field 3, utime 14, stime 15.
  std::istringstream Rest(Stat.substr(Stat.rfind(')') + 2));
  std::string Field;
  long UTime = 0, STime = 0;
  for (int N = 3; N <= 15 && Rest >> Field; ++N) {
    if (N == 14) UTime = std::stol(Field);
    if (N == 15) STime = std::stol(Field);
  }
  return UTime + STime;
}

TEST_F(E2eTest, AnIdleProgramUsesNoCpu) {
  Dump();
  const long Before = CpuTicks(Program.Pid());
  // The one fixed wait: what is measured is three seconds of idling.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  const long After = CpuTicks(Program.Pid());
  const long PerSecond = sysconf(_SC_CLK_TCK);
  // Near zero: at most 2% of one processor (the caret blinks twice a second).
  EXPECT_LE(After - Before, 3 * PerSecond / 50) << "ticks of " << PerSecond << " a second";
  EXPECT_TRUE(Program.Running());
}

// The navigator's parts in its dump: the ten buttons in their order
// (First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh),
// then the editor.
enum { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh, JumpEditor };

const TJson& JumpPart(const TJson& D, int Index) { return Control(D, "Jump")["controls"].Items.at(Index); }
std::string CounterOf(const TJson& D) { return JumpPart(D, JumpEditor)["caption"].Str(); }
bool ShownIn(const TJson& D, int Index) { return JumpPart(D, Index)["visible"].BoolValue; }
int PositionIn(const TJson& D) { return std::atoi(CounterOf(D).c_str()); }
std::string RecordNameOf(const TJson& D) { return Control(D, "RecordName")["caption"].Str(); }

TEST_F(E2eTest, TheNavigatorJumpsPagesRepeatsAndPostsAnEditThatOutlivesTheProgram) {
  TJson D = WaitFor("the records open", [](const TJson& J) { return CounterOf(J) == "1:3000"; });
  EXPECT_EQ(RecordNameOf(D), "Record 1");
  // At the first record: Next, Last and Insert.
  EXPECT_TRUE(ShownIn(D, nbInsert));
  EXPECT_FALSE(ShownIn(D, nbFirst));

  // A percentage typed into the editor, and Enter.
  const TScreenRect E = RectOf(JumpPart(D, JumpEditor)["screen"]);
  ClickAt(E.CentreX(), E.CentreY());
  Keys({"End", "shift+Home", "BackSpace"});
  TypeText("50%");
  Keys({"Return"});
  D = WaitFor("record 1500", [](const TJson& J) { return CounterOf(J) == "1500:3000"; });
  EXPECT_EQ(RecordNameOf(D), "Record 1500");
  EXPECT_TRUE(ShownIn(D, nbFirst));
  EXPECT_FALSE(ShownIn(D, nbInsert));

  // Paging with the buttons: Last shows Insert in place of Next and Last.
  const TScreenRect Last = RectOf(JumpPart(D, nbLast)["screen"]);
  ClickAt(Last.CentreX(), Last.CentreY());
  D = WaitFor("the last record", [](const TJson& J) { return CounterOf(J) == "3000:3000"; });
  EXPECT_TRUE(ShownIn(D, nbInsert));
  EXPECT_FALSE(ShownIn(D, nbNext));
  const TScreenRect First = RectOf(JumpPart(D, nbFirst)["screen"]);
  ClickAt(First.CentreX(), First.CentreY());
  D = WaitFor("the first record", [](const TJson& J) { return CounterOf(J) == "1:3000"; });
  EXPECT_EQ(StatusOf(D), "First done on the records.");

  // Next held for a second repeats (after 400 ms, then every 100 ms).
  const TScreenRect Next = RectOf(JumpPart(D, nbNext)["screen"]);
  Xdo({"mousemove", std::to_string(Next.CentreX()), std::to_string(Next.CentreY())});
  Xdo({"mousedown", "1"});
  const auto Pressed = std::chrono::steady_clock::now();
  WaitFor("the press held", [](const TJson& J) { return !J["capture"].Str().empty(); });
  std::this_thread::sleep_until(Pressed + std::chrono::milliseconds(1000));
  Xdo({"mouseup", "1"});
  // The position is read once the program has seen the release: before
  // it, the repeat may still be running.
  D = WaitFor("the release, several records on",
              [](const TJson& J) { return J["capture"].Str().empty() && PositionIn(J) >= 5; });
  const int Held = PositionIn(D);
  EXPECT_LE(Held, 12);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_EQ(PositionIn(Dump()), Held) << "the repeat ends with the release";

  // A field edited and posted with the navigator's Post button.
  const TScreenRect Name = ScreenOf(D, "RecordName");
  ClickAt(Name.CentreX(), Name.CentreY());
  Keys({"End", "shift+Home", "BackSpace"});
  TypeText("Edited end to end");
  D = WaitFor("the record in edit", [](const TJson& J) { return CounterOf(J) == "***:3000"; });
  ASSERT_TRUE(ShownIn(D, nbPost));
  const TScreenRect Post = RectOf(JumpPart(D, nbPost)["screen"]);
  ClickAt(Post.CentreX(), Post.CentreY());
  D = WaitFor("posted", [&](const TJson& J) { return CounterOf(J) == std::to_string(Held) + ":3000"; });
  EXPECT_EQ(RecordNameOf(D), "Edited end to end");

  // The change is in the file: a new run of the program finds it there.
  Restart();
  D = WaitFor("the records open again", [](const TJson& J) { return CounterOf(J) == "1:3000"; });
  const TScreenRect E2 = RectOf(JumpPart(D, JumpEditor)["screen"]);
  ClickAt(E2.CentreX(), E2.CentreY());
  Keys({"End", "shift+Home", "BackSpace"});
  TypeText(std::to_string(Held));
  Keys({"Return"});
  D = WaitFor("the edited record", [](const TJson& J) { return RecordNameOf(J) == "Edited end to end"; });
  EXPECT_EQ(PositionIn(D), Held);
}

} // namespace
} // namespace e2e_test
