// zelmar-designer as a form designer, on the real program under Xvfb (bare
// and under openbox): components dropped from the palette, moved, edited
// in the inspector, copied, deleted, undone; the form saved, opened again
// and run; a broken file refused with the reader's message. Each step is
// checked through the state dump and the saved file.
#include "E2eInspectorSupport.h"

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace e2e_test {
namespace {

using designer_test::ReadWholeFile;
using designer_test::RunToEnd;

// The parameter of the suite: under Bare the designer runs on the X server with no window manager,
// under Openbox BeforeProgram starts one first. The same test bodies must hold on both.
enum class TDesk { Bare, Openbox };
// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter in
// messages, so it has to stay in the namespace of TDesk.
void PrintTo(TDesk Desk, std::ostream* Out) { *Out << (Desk == TDesk::Openbox ? "openbox" : "bare server"); }
// The suffix of the test's name. GoogleTest accepts only letters, digits and underscores here, so
// the text of PrintTo, with its space in "bare server", could not be used.
std::string DeskName(const ::testing::TestParamInfo<TDesk>& Info) {
  return Info.param == TDesk::Openbox ? "Openbox" : "Bare";
}

// An empty form to start from. As it holds no components, the tests can count on the first button
// dropped being UniButton1 and the first list UniList1.
constexpr const char* StartForm = "object Form1: TForm\n  Left = 0\n  Top = 0\n  Width = 400\n  Height = 300\n"
                                  "  Caption = 'Form1'\nend\n";

// The result refers into D, so the dump has to outlive it.
const TJson& DesignerOf(const TJson& D) { return Control(D, "DesignerForm")["designer"]; }

// The designed form's components as the designer lists them.
std::vector<std::string> ComponentNames(const TJson& D) {
  std::vector<std::string> Names;
  // The order of the dump is kept, and the tests compare it: a list dropped before a button comes
  // first.
  for (const TJson& C : DesignerOf(D)["components"].Items) Names.push_back(C["name"].Str());
  return Names;
}

// Points into D, or is nullptr when no component has the name. The wait conditions use nullptr as
// "not there yet"; callers that dereference the result at once must have waited for the component
// before.
const TJson* ComponentOf(const TJson& D, const std::string& Name) {
  for (const TJson& C : DesignerOf(D)["components"].Items)
    if (C["name"].Str() == Name) return &C;
  return nullptr;
}

// Compared with a vector of one name, this tells that the component is selected and that nothing
// else is.
std::vector<std::string> SelectionOf(const TJson& D) {
  std::vector<std::string> Names;
  for (const TJson& C : DesignerOf(D)["selection"].Items) Names.push_back(C.Str());
  return Names;
}

// The control named Name among Control and its controls, or nullptr.
const TJson* Within(const TJson& Control, const std::string& Name) {
  // The search goes depth first and tests a control before its children, so the outermost match on
  // a path wins. Here the parameter Control hides the function of that name.
  if (Control["name"].Str() == Name) return &Control;
  // A control whose dump has no "controls" member ends its branch, and the search goes on with its
  // siblings.
  if (!Control.Members.contains("controls")) return nullptr;
  for (const TJson& C : Control["controls"].Items)
    if (const TJson* Found = Within(C, Name)) return Found;
  return nullptr;
}

// Every component written the same: name, class, bounds and parent.
std::string ComponentsText(const TJson& D) {
  // One line per component in the order of the dump, such as "UniButton1:TUniButton@240,56,75,25
  // in Form1". Comparing two such texts therefore checks the order too, but no other property,
  // such as a caption.
  std::string Text;
  for (const TJson& C : DesignerOf(D)["components"].Items) {
    const TScreenRect B = RectOf(C["bounds"]);
    Text += C["name"].Str() + ":" + C["class"].Str() + "@" + std::to_string(B.Left) + "," + std::to_string(B.Top) +
            "," + std::to_string(B.Width) + "," + std::to_string(B.Height) + " in " + C["parent"].Str() + "\n";
  }
  return Text;
}

// Runs each test on the designer with Form1.zfm open. The helpers act through real mouse and key
// input and then wait for a dump that shows the effect, so a test can go on from the dump they
// return.
class E2eDesignerTest : public E2eInspector, public ::testing::WithParamInterface<TDesk> {
protected:
  // The same path that BeforeProgram writes; the two have to change together.
  std::vector<std::string> ProgramArgs() const override { return {Temp / "Form1.zfm"}; }

  void BeforeProgram() override {
    std::ofstream(Temp / "Form1.zfm") << StartForm;
    if (GetParam() != TDesk::Openbox) return;
    // Openbox gets a home of its own inside Temp, so the settings of whoever runs the tests cannot
    // change how windows are placed or which keys are grabbed.
    const std::string Home = Temp / "home";
    std::filesystem::create_directories(Home);
    // With --sm-disable openbox does not connect to a session manager.
    Wm.Start(Which("openbox"), {"--sm-disable"},
             {"DISPLAY=" + Display, "HOME=" + Home, "XDG_CONFIG_HOME=" + Home, "XDG_CACHE_HOME=" + Home}, "",
             Temp / "openbox.err");
    // A window manager announces itself by setting _NET_SUPPORTING_WM_CHECK on the root window,
    // and xprop prints "window id" only once it is set. Waiting for that keeps the designer's
    // first window from being mapped before openbox manages it. The loop stops after 8 seconds at
    // the latest.
    const auto End = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (
        std::chrono::steady_clock::now() < End &&
        RunToEnd(Which("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}, {"DISPLAY=" + Display}).Out.find("window id") ==
            std::string::npos)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The base's teardown comes first, while openbox is still up. On the bare server Wm was never
  // started, so there is nothing to signal; otherwise SIGTERM is followed by a wait of up to 5
  // seconds.
  void TearDown() override {
    E2eInspector::TearDown();
    if (Wm.Running()) {
      Wm.Signal(SIGTERM);
      Wm.Wait(std::chrono::seconds(5));
    }
  }

  // The designed form's client point (X, Y) on the screen.
  TScreenRect FormRect(const TJson& D) { return ScreenOf(D, "Form1"); }
  TJson ClickPalette(const std::string& ClassName) {
    TJson D = Dump();
    const TJson& Palette = Control(D, "Palette");
    for (const TJson& Page : Palette["pages"].Items)
      for (const TJson& C : Page["classes"].Items)
        if (C.Str() == ClassName && Palette["activePage"].Str() != Page["page"].Str()) {
          const TScreenRect Tab = RectOf(Page["tab"]);
          ClickAt(Tab.CentreX(), Tab.CentreY());
          D = WaitFor("the page " + Page["page"].Str(),
                      [&](const TJson& J) { return Control(J, "Palette")["activePage"].Str() == Page["page"].Str(); });
        }
    // A palette button is named after its class with "Palette" in front: PaletteTUniList for
    // TUniList.
    const TScreenRect B = ScreenOf(D, "Palette" + ClassName);
    ClickAt(B.CentreX(), B.CentreY());
    // The click has only taken effect once the designer reports the class as dropClass. A click on
    // the form before that would not drop the component.
    return WaitFor(ClassName + " chosen",
                   [&](const TJson& J) { return DesignerOf(J)["dropClass"].Str() == ClassName; });
  }
  // Drops one of ClassName at (DX, DY) from the designed form's top left
  // (its frame included); returns the dump with the new component.
  TJson Drop(const std::string& ClassName, int DX, int DY, const std::string& Expected) {
    // The form's place is read from the dump that ClickPalette returns, taken after the class was
    // chosen.
    TJson D = ClickPalette(ClassName);
    const TScreenRect F = FormRect(D);
    ClickAt(F.Left + DX, F.Top + DY);
    // Expected is the name the designer should give the new component, so a second TUniButton is
    // awaited as UniButton2. Waiting for it to be the sole selection as well lets the caller go
    // straight on to the inspector.
    return WaitFor(Expected + " dropped", [&](const TJson& J) {
      return ComponentOf(J, Expected) != nullptr && SelectionOf(J) == std::vector<std::string>{Expected};
    });
  }
  // Clicks the middle of designed component Name (so it is selected and
  // the designed form has the keys).
  TJson SelectOnForm(const std::string& Name) {
    // The component's place is read afresh, since earlier steps may have moved it. Where
    // components overlap, the click goes to the one on top, so the wait would fail for one whose
    // middle is covered.
    const TScreenRect R = ScreenOf(Dump(), Name);
    ClickAt(R.CentreX(), R.CentreY());
    return WaitFor(Name + " selected",
                   [&](const TJson& J) { return SelectionOf(J) == std::vector<std::string>{Name}; });
  }
  // A press, a move in two steps and a release.
  void Drag(int X0, int Y0, int X1, int Y1) {
    // The stop halfway gives the program a motion with the button down before the last one: from
    // 100 to 137 the pointer passes 118. With --sync xdotool waits until the pointer has moved, so
    // the start and end should be different points.
    Xdo({"mousemove", std::to_string(X0), std::to_string(Y0), "mousedown", "1", "mousemove", "--sync",
         std::to_string((X0 + X1) / 2), std::to_string((Y0 + Y1) / 2), "mousemove", "--sync", std::to_string(X1),
         std::to_string(Y1), "mouseup", "1"});
  }
  // Keys_ are the keys that open the dialog, and Title tells it from the other forms, both when it
  // appears and when it goes. Nothing may come between the keys and the dialog, such as the prompt
  // about unsaved changes.
  TJson ThroughDialog(const std::vector<std::string>& Keys_, const std::string& Title, const std::string& File) {
    Keys(Keys_);
    WaitFor("the dialog " + Title, [&](const TJson& J) { return FormCaptioned(J, Title) != nullptr; });
    // The name field has the focus, with the name the form has now.
    Keys({"End", "shift+Home", "BackSpace"});
    TypeText(File);
    Keys({"Return"});
    // This tells only that the dialog has closed. Whether the file was saved or opened is for the
    // caller to wait for.
    return WaitFor("the dialog gone", [&](const TJson& J) { return FormCaptioned(J, Title) == nullptr; });
  }

  // Openbox, when the parameter asks for it; on the bare server it stays unstarted.
  designer_test::TProcess Wm;
};

TEST_P(E2eDesignerTest, ThePaletteDropsAListAndAButtonThatTheInspectorShows) {
  TJson D = Dump();
  std::vector<std::string> Pages;
  for (const TJson& Page : Control(D, "Palette")["pages"].Items) Pages.push_back(Page["page"].Str());
  EXPECT_EQ(Pages, (std::vector<std::string>{"Zelmar", "Zik", "Standard"}));
  EXPECT_EQ(Control(D, "DesignerForm")["caption"].Str(), "Form1.zfm - Zelmar Designer");
  // Each button's hint is its class.
  const TScreenRect Icon = ScreenOf(D, "PaletteTUniList");
  EXPECT_EQ(Icon.Width, 28);
  // The pointer only rests on the button and does not press it, so no class is chosen by this
  // step.
  Xdo({"mousemove", std::to_string(Icon.CentreX()), std::to_string(Icon.CentreY())});
  WaitFor("the hint",
          [](const TJson& J) { return J["hint"]["showing"].BoolValue && J["hint"]["text"].Str() == "TUniList"; });
  D = Drop("TUniList", 40, 60, "UniList1");
  D = Drop("TUniButton", 240, 60, "UniButton1");
  EXPECT_EQ(ComponentNames(D), (std::vector<std::string>{"UniList1", "UniButton1"}));
  EXPECT_EQ((*ComponentOf(D, "UniButton1"))["parent"].Str(), "Form1");
  // Since dropClass is empty again after a drop, Drop has to go through the palette each time,
  // even for the same class twice.
  EXPECT_EQ(DesignerOf(D)["dropClass"].Str(), "") << "one drop per choice";
  EXPECT_EQ(Control(D, "Palette")["selected"].Str(), "") << "the palette lets go too";
  // The asterisk after the file name goes with the modified flag checked next; saving takes both
  // away.
  EXPECT_EQ(Control(D, "DesignerForm")["caption"].Str(), "Form1.zfm* - Zelmar Designer");
  EXPECT_TRUE(DesignerOf(D)["modified"].BoolValue);
  EXPECT_EQ(ValueOf(D, "Name"), "UniButton1") << "the inspector shows the selection";
  EXPECT_EQ(Target(D), "UniButton1");
}

TEST_P(E2eDesignerTest, CaptionIsTypedAndButtonStyleChosenFromItsValueList) {
  Drop("TUniButton", 60, 60, "UniButton1");
  EditRow("Caption");
  Retype("Press me");
  Keys({"Return"});
  TJson D = WaitFor("the caption on the form",
                    [](const TJson& J) { return Control(J, "UniButton1")["caption"].Str() == "Press me"; });
  EXPECT_EQ(ValueOf(D, "Caption"), "Press me");
  // Taken after the caption edit, as the base for the check at the end: choosing a value from the
  // list must add exactly one step, however many arrow keys it took.
  const int Depth = DesignerOf(D)["undoDepth"].Int();
  EXPECT_GE(Depth, 2) << "the drop and the edit are steps";
  EditRow("ButtonStyle");
  D = Dump();
  const TScreenRect Ed = ScreenOf(D, "InspectorEditor");
  // The button that drops the list lies at the right end of the editor, so the click goes 5 pixels
  // inside its right edge.
  ClickAt(Ed.Left + Ed.Width - 5, Ed.CentreY());
  D = WaitFor("the value list down",
              [](const TJson& J) { return Control(J, "InspectorPickList")["visible"].BoolValue; });
  const TJson& Items = Control(D, "InspectorPickList")["items"];
  // The arrows needed depend on where the list starts, so both places are looked up. To stays -1
  // if bsCheckBox is not offered, and the assertion below stops the test before it is used as a
  // count.
  int From = Control(D, "InspectorPickList")["itemIndex"].Int(), To = -1;
  for (std::size_t I = 0; I < Items.Items.size(); ++I)
    if (Items.Items[I]["text"].Str() == "bsCheckBox") To = static_cast<int>(I);
  ASSERT_GE(To, 0);
  // From 5 to 2 takes three Ups. A negative From means that no item is current: it counts as 0,
  // and one extra Down is put in front to reach the first item, so from -1 to 3 takes four Downs.
  std::vector<std::string> Steps(static_cast<std::size_t>(std::abs(To - std::max(From, 0))), To > From ? "Down" : "Up");
  if (From < 0) Steps.insert(Steps.begin(), "Down");
  Keys(Steps);
  Keys({"Return"});
  D = WaitFor("bsCheckBox", [](const TJson& J) { return ValueOf(J, "ButtonStyle") == "bsCheckBox"; });
  EXPECT_EQ(DesignerOf(D)["undoDepth"].Int(), Depth + 1);
}

TEST_P(E2eDesignerTest, ItemsAreEditedWithTheStringListEditor) {
  Drop("TUniList", 40, 60, "UniList1");
  EditRow("Items");
  Keys({"alt+Down"});
  WaitFor("the string-list editor", [](const TJson& J) { return J["activeForm"].Str() == "StrEditDlg"; });
  TypeText("Apples");
  Keys({"Return"});
  TypeText("Pears");
  // A plain Return starts a new line in this editor, as it did after "Apples", so Ctrl+Return is
  // what accepts the text.
  Keys({"ctrl+Return"});
  const TJson D = WaitFor("the items on the list", [](const TJson& J) {
    const TJson& Items = Control(J, "UniList1")["items"];
    return Items.Items.size() == 2 && Items.Items[1]["text"].Str() == "Pears";
  });
  EXPECT_EQ(Control(D, "UniList1")["items"].Items[0]["text"].Str(), "Apples");
}

TEST_P(E2eDesignerTest, AMoveIsUndoneAndRedoneAndACopyPastes) {
  Drop("TUniButton", 60, 60, "UniButton1");
  TJson D = SelectOnForm("UniButton1");
  const int Left = (*ComponentOf(D, "UniButton1"))["bounds"]["left"].Int();
  // Each press moves the button by one pixel and is an undo step of its own, which is why one
  // Ctrl+Z below leads to Left + 2 and not back to Left.
  Keys({"ctrl+Right", "ctrl+Right", "ctrl+Right"});
  D = WaitFor("moved",
              [&](const TJson& J) { return (*ComponentOf(J, "UniButton1"))["bounds"]["left"].Int() == Left + 3; });
  Keys({"ctrl+z"});
  D = WaitFor("undone",
              [&](const TJson& J) { return (*ComponentOf(J, "UniButton1"))["bounds"]["left"].Int() == Left + 2; });
  EXPECT_GE(DesignerOf(D)["redoDepth"].Int(), 1);
  Keys({"ctrl+y"});
  WaitFor("redone",
          [&](const TJson& J) { return (*ComponentOf(J, "UniButton1"))["bounds"]["left"].Int() == Left + 3; });
  Keys({"ctrl+c"});
  // On the X clipboard as form-file text, for another program to paste.
  const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
  std::string Clip;
  // On X the program that owns the clipboard hands over its text when asked, and it may not have
  // handled Ctrl+C yet. So xclip asks again until the object's header appears or 8 seconds are
  // over.
  while (Clip.find("object UniButton1: TUniButton") == std::string::npos && std::chrono::steady_clock::now() < Until) {
    Clip = RunTool("xclip", {"-o", "-selection", "clipboard"});
    Dump();
  }
  EXPECT_NE(Clip.find("object UniButton1: TUniButton"), std::string::npos) << Clip;
  Keys({"ctrl+v"});
  // The name UniButton1 is taken, so the copy has to come in under the next free one.
  D = WaitFor("a copy pasted", [](const TJson& J) { return ComponentOf(J, "UniButton2") != nullptr; });
  EXPECT_EQ((*ComponentOf(D, "UniButton2"))["class"].Str(), "TUniButton");
  // Delete takes the selection away: the copy, which lies over the first.
  D = SelectOnForm("UniButton2");
  Keys({"Delete"});
  D = WaitFor("deleted", [](const TJson& J) { return ComponentOf(J, "UniButton2") == nullptr; });
  EXPECT_EQ(ComponentNames(D), std::vector<std::string>{"UniButton1"});
}

// Rounds to the nearest multiple of 8, halves up: 35 gives 32, 36 and 37 give 40. This holds from
// -4 upwards, because integer division cuts towards zero.
int RoundToGrid(int V) { return (V + 4) / 8 * 8; }

TEST_P(E2eDesignerTest, AComponentIsMovedAndSizedByTheMouseOnTheGrid) {
  TJson D = Drop("TUniButton", 60, 60, "UniButton1");
  // B0 is in the designer's own coordinates, which the grid applies to; S0 is the same button on
  // the screen, where the mouse works.
  const TScreenRect B0 = RectOf((*ComponentOf(D, "UniButton1"))["bounds"]);
  const TScreenRect S0 = ScreenOf(D, "UniButton1");
  // Neither 37 nor 21 is a multiple of 8. The new position is rounded, not the distance: a Left of
  // 56 goes to 93 and lands on 96.
  Drag(S0.CentreX(), S0.CentreY(), S0.CentreX() + 37, S0.CentreY() + 21);
  D = WaitFor("moved on the grid", [&](const TJson& J) {
    const TScreenRect B = RectOf((*ComponentOf(J, "UniButton1"))["bounds"]);
    return B.Left == RoundToGrid(B0.Left + 37) && B.Top == RoundToGrid(B0.Top + 21);
  });
  const TScreenRect B1 = RectOf((*ComponentOf(D, "UniButton1"))["bounds"]);
  EXPECT_EQ(B1.Width, B0.Width);
  // The bottom-right handle sizes it, its corner on the grid.
  ASSERT_EQ(DesignerOf(D)["handles"].Items.size(), 8u);
  // Index 4 is only valid because the assertion above has stopped the test for any count but
  // eight.
  const TScreenRect Corner = RectOf(DesignerOf(D)["handles"].Items[4]);
  Drag(Corner.CentreX(), Corner.CentreY(), Corner.CentreX() + 30, Corner.CentreY() + 13);
  D = WaitFor("sized on the grid", [&](const TJson& J) {
    const TScreenRect B = RectOf((*ComponentOf(J, "UniButton1"))["bounds"]);
    // The edge is rounded, not the width. With Left 96 and Width 75 the right edge is dragged to
    // 201 and lands on 200, so the width becomes 104. Left must not change.
    return B.Left == B1.Left && B.Left + B.Width == RoundToGrid(B1.Left + B1.Width + 30) &&
           B.Top + B.Height == RoundToGrid(B1.Top + B1.Height + 13);
  });
  // The size is undone, then the move.
  Keys({"ctrl+z"});
  D = WaitFor("the size undone",
              [&](const TJson& J) { return RectOf((*ComponentOf(J, "UniButton1"))["bounds"]).Width == B1.Width; });
  // A whole drag is one step, however many motions it had, so the second Ctrl+Z takes back the
  // complete move.
  Keys({"ctrl+z"});
  D = WaitFor("the move undone",
              [&](const TJson& J) { return RectOf((*ComponentOf(J, "UniButton1"))["bounds"]).Left == B0.Left; });
  Keys({"ctrl+y"});
  WaitFor("the move redone",
          [&](const TJson& J) { return RectOf((*ComponentOf(J, "UniButton1"))["bounds"]).Left == B1.Left; });
}

TEST_P(E2eDesignerTest, ARubberBandSelectsWhatItTouches) {
  Drop("TUniButton", 60, 60, "UniButton1");
  TJson D = Drop("TUniButton", 60, 120, "UniButton2");
  const TScreenRect F = FormRect(D);
  const TScreenRect A = ScreenOf(D, "UniButton1"), B = ScreenOf(D, "UniButton2");
  // From the ground right of both to the middle of the second.
  Drag(std::max(A.Left + A.Width, B.Left + B.Width) + 20, A.Top - 6, B.CentreX(), B.CentreY());
  D = WaitFor("both selected", [](const TJson& J) { return SelectionOf(J).size() == 2; });
  EXPECT_LT(std::max(A.Left + A.Width, B.Left + B.Width) + 20, F.Left + F.Width) << "the band began on the form";
}

TEST_P(E2eDesignerTest, TheFormIsSavedOpenedAgainTheSameAndRun) {
  Drop("TUniList", 40, 60, "UniList1");
  Drop("TUniButton", 240, 60, "UniButton1");
  const std::string File = Temp / "Saved.zfm";
  TJson D = ThroughDialog({"alt+f", "a"}, "Save the form", File);
  // The closed dialog does not prove that the file is written, so the test waits for the modified
  // flag to clear before it reads the file.
  D = WaitFor("saved", [](const TJson& J) { return !DesignerOf(J)["modified"].BoolValue; });
  EXPECT_EQ(Control(D, "DesignerForm")["caption"].Str(), "Saved.zfm - Zelmar Designer");
  const std::string Text = ReadWholeFile(File);
  // Searching backwards from position 0 can only match at the start, so this checks that the text
  // begins with the form's header.
  EXPECT_EQ(Text.rfind("object Form1: TForm\n", 0), 0u) << Text;
  EXPECT_NE(Text.find("  object UniList1: TUniList\n"), std::string::npos) << Text;
  // The two leading spaces are part of the check: the button is written one level inside the form.
  EXPECT_NE(Text.find("  object UniButton1: TUniButton\n"), std::string::npos) << Text;
  const std::string Before = ComponentsText(D);

  // A new form (no prompt: nothing unsaved), then the file again.
  Keys({"ctrl+n"});
  D = WaitFor("a new form", [](const TJson& J) { return ComponentNames(J).empty(); });
  EXPECT_EQ(Control(D, "DesignerForm")["caption"].Str(), "Untitled - Zelmar Designer");
  D = ThroughDialog({"ctrl+o"}, "Open a form file", File);
  D = WaitFor("the file open", [](const TJson& J) { return DesignerOf(J)["fileName"].Str().ends_with("Saved.zfm"); });
  EXPECT_EQ(ComponentsText(D), Before);

  // Run: the form in a window of its own, its button live.
  Keys({"F9"});
  D = WaitFor("running", [](const TJson& J) { return DesignerOf(J)["running"].BoolValue; });
  // The designed form and the running one are both called Form1, so the running one is found by
  // its place on the screen, which the designer reports as runScreen.
  const TScreenRect Run = RectOf(DesignerOf(D)["runScreen"]);
  const TJson* RunForm = nullptr;
  for (const TJson& F : D["forms"].Items)
    if (F["name"].Str() == "Form1" && RectOf(F["screen"]).Left == Run.Left && RectOf(F["screen"]).Top == Run.Top)
      RunForm = &F;
  ASSERT_NE(RunForm, nullptr);
  const TJson* Button = Within(*RunForm, "UniButton1");
  ASSERT_NE(Button, nullptr);
  // RunForm and Button point into D, which the wait below replaces. What is needed afterwards, the
  // old state and the rectangle, is therefore copied out first.
  const std::string Was = (*Button)["checkState"].Str();
  const TScreenRect B = RectOf((*Button)["screen"]);
  ClickAt(B.CentreX(), B.CentreY());
  // Each new dump is searched again from its forms down. A changed checkState shows that the click
  // worked the button itself; in the designer it would only have selected it.
  D = WaitFor("the button pressed for real", [&](const TJson& J) {
    for (const TJson& F : J["forms"].Items)
      if (F["name"].Str() == "Form1" && RectOf(F["screen"]).Left == Run.Left)
        if (const TJson* Live = Within(F, "UniButton1")) return (*Live)["checkState"].Str() != Was;
    return false;
  });
  // The design saw nothing of it.
  EXPECT_FALSE(DesignerOf(D)["modified"].BoolValue);
  // Stop, from the designer's window.
  const TScreenRect Main = ScreenOf(D, "Palette");
  // The click on the running form gave that window the keys. Clicking in the palette's row, 600
  // pixels from its left end, brings them back to the designer, so that Shift+F9 reaches it.
  ClickAt(Main.Left + 600, Main.CentreY());
  Keys({"shift+F9"});
  D = WaitFor("stopped", [](const TJson& J) { return !DesignerOf(J)["running"].BoolValue; });
  // Neither running the form nor pressing its button may leave a trace in the design.
  EXPECT_EQ(ComponentsText(D), Before);
}

TEST_P(E2eDesignerTest, ABrokenFileIsRefusedWithTheReadersMessageAndTheFormStays) {
  Drop("TUniButton", 60, 60, "UniButton1");
  const std::string Bad = Temp / "Broken.zfm";
  // The syntax is in order, but the class of X is unknown, so the refusal has to come from the
  // reader while it builds the components.
  std::ofstream(Bad) << "object Form1: TForm\n  object X: TNoSuchClass\n  end\nend\n";
  // Asked first whether the changes go: No.
  Keys({"ctrl+o"});
  WaitFor("the prompt", [](const TJson& J) {
    return !J["messageBoxes"].Items.empty() && J["messageBoxes"].Items[0]["caption"].Str() == "Zelmar Designer";
  });
  // ThroughDialog does not fit here, because this prompt has to be answered before the open dialog
  // appears.
  Keys({"n"});
  WaitFor("the open dialog", [](const TJson& J) { return FormCaptioned(J, "Open a form file") != nullptr; });
  TypeText(Bad);
  Keys({"Return"});
  TJson D = WaitFor("the reader's message", [](const TJson& J) {
    return !J["messageBoxes"].Items.empty() && J["messageBoxes"].Items[0]["caption"].Str() == "Open";
  });
  EXPECT_NE(Control(D, "DesignerForm")["designer"]["status"].Str().find("Broken.zfm"), std::string::npos);
  Keys({"Return"});
  D = WaitFor("the box answered", [](const TJson& J) { return J["messageBoxes"].Items.empty(); });
  EXPECT_EQ(ComponentNames(D), std::vector<std::string>{"UniButton1"}) << "the form is as it was";
  // Answering No to the prompt must not mark the form as saved: as the file was refused, the
  // dropped button is still an unsaved change.
  EXPECT_TRUE(DesignerOf(D)["modified"].BoolValue);
}

TEST_P(E2eDesignerTest, ThePaletteWorksFromTheKeyboard) {
  TJson D = Dump();
  // Tab from wherever the focus starts until the palette has it.
  for (int I = 0; I < 8 && D["focus"].Str() != "Palette"; ++I) {
    Keys({"Tab"});
    D = Dump();
  }
  ASSERT_EQ(D["focus"].Str(), "Palette");
  // Each Ctrl+Tab turns one page: from Zelmar over Zik to Standard.
  Keys({"ctrl+Tab", "ctrl+Tab"});
  D = WaitFor("the Standard page",
              [](const TJson& J) { return Control(J, "Palette")["activePage"].Str() == "Standard"; });
  Keys({"Right", "Right", "Right"});
  D = WaitFor("on TButton", [](const TJson& J) { return Control(J, "Palette")["current"].Int() == 3; });
  // Return drops the component without a click on the form, unlike the mouse, which first chooses
  // a class and then a place.
  Keys({"Return"});
  D = WaitFor("a button dropped at once", [](const TJson& J) { return ComponentOf(J, "Button1") != nullptr; });
  EXPECT_EQ((*ComponentOf(D, "Button1"))["class"].Str(), "TButton");
}

// Runs each test twice, with names that end in /Bare and /Openbox, so one desk can be picked with
// a test filter.
INSTANTIATE_TEST_SUITE_P(Desks, E2eDesignerTest, ::testing::Values(TDesk::Bare, TDesk::Openbox), DeskName);

} // namespace
} // namespace e2e_test
