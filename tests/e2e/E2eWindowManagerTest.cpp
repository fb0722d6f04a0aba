// zelmar-designer with and without a window manager (openbox on the test's
// own Xvfb, and the bare server): after every dialog, however it is
// closed, the main window has the X focus and is active with its focused
// control; dialogs are transient for it and centred over it; a click on it
// while a dialog is open leaves nothing dead; a move from outside closes a
// dropped list and an open menu; the window says whose it is and lets the
// window manager place it.
#include "E2eSupport.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace e2e_test {
namespace {

using designer_test::ReadWholeFile;
using designer_test::RunToEnd;
using designer_test::TProcess;
using designer_test::TRunResult;

constexpr auto Patience = std::chrono::seconds(8);

enum class TDesk { Bare, Openbox };
void PrintTo(TDesk Desk, std::ostream* Out) { *Out << (Desk == TDesk::Openbox ? "openbox" : "bare server"); }

class E2eWindowManagerTest : public E2eTest, public ::testing::WithParamInterface<TDesk> {
protected:
  bool Managed() const { return GetParam() == TDesk::Openbox; }

  void BeforeProgram() override {
    if (!Managed()) return;
    const std::string Home = Temp / "home";
    std::filesystem::create_directories(Home);
    Wm.Start(Which("openbox"), {"--sm-disable"},
             {"DISPLAY=" + Display, "HOME=" + Home, "XDG_CONFIG_HOME=" + Home, "XDG_CACHE_HOME=" + Home}, "",
             Temp / "openbox.err");
    // Managing once it names itself on the root window.
    const bool Up =
        Eventually([&] { return RootProperty("_NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos; });
    ASSERT_TRUE(Up) << "openbox did not come up: " << ReadWholeFile(Temp / "openbox.err");
  }
  void TearDown() override {
    E2eTest::TearDown();
    if (Wm.Running()) {
      Wm.Signal(SIGTERM);
      Wm.Wait(std::chrono::seconds(5));
    }
  }

  // Repeats Holds (a turn of the program's loop between tries) until it is
  // true or the patience is gone.
  bool Eventually(const std::function<bool()>& Holds) {
    const auto End = std::chrono::steady_clock::now() + Patience;
    while (std::chrono::steady_clock::now() < End) {
      if (Holds()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return Holds();
  }
  std::string Tool(const std::string& Name, const std::vector<std::string>& Args) {
    const TRunResult R = RunToEnd(Which(Name), Args, {"DISPLAY=" + Display}, Patience);
    return R.Exit.Exited && R.Exit.Status == 0 ? R.Out : std::string();
  }
  std::string RootProperty(const std::string& Name) { return Tool("xprop", {"-root", Name}); }
  std::string Property(unsigned long Xid, const std::string& Name) {
    return Tool("xprop", {"-id", std::to_string(Xid), Name});
  }
  // The X window shown with this title (0: none).
  unsigned long WindowTitled(const std::string& Title, bool Wait = true) {
    std::vector<std::string> Args{"search"};
    if (Wait) Args.push_back("--sync");
    Args.insert(Args.end(), {"--onlyvisible", "--name", "^" + Title + "$"});
    const TRunResult R = RunToEnd(Which("xdotool"), Args, {"DISPLAY=" + Display}, Patience);
    return R.Out.empty() ? 0 : std::stoul(R.Out);
  }
  unsigned long MainWindow() { return WindowTitled("Zelmar Designer"); }
  unsigned long XFocus() {
    const std::string Out = Tool("xdotool", {"getwindowfocus"});
    return Out.empty() ? 0 : std::stoul(Out);
  }
  // _NET_ACTIVE_WINDOW as the window manager says (0: none or no manager).
  unsigned long ActiveByWindowManager() {
    const std::string Out = RootProperty("_NET_ACTIVE_WINDOW");
    const std::size_t At = Out.find("# 0x");
    return At == std::string::npos ? 0 : std::stoul(Out.substr(At + 2), nullptr, 16);
  }

  // The main window has the X focus (and the window manager's word for it),
  // and inside it the form is active with the focus on Control (empty: on
  // any of its controls).
  void ExpectMainBack(const std::string& Control, const std::string& After) {
    SCOPED_TRACE(After);
    const unsigned long Main = MainWindow();
    EXPECT_TRUE(Eventually([&] { return XFocus() == Main; }))
        << "the X focus is on " << XFocus() << ", not on " << Main;
    if (Managed()) {
      EXPECT_TRUE(Eventually([&] { return ActiveByWindowManager() == Main; }));
    }
    const TJson D = WaitFor("the main form active again", [&](const TJson& J) {
      return J["activeForm"].Str() == "MainForm" &&
             (Control.empty() ? !J["focus"].Str().empty() : J["focus"].Str() == Control);
    });
    EXPECT_EQ(D["activeForm"].Str(), "MainForm");
    if (!Control.empty()) {
      EXPECT_EQ(D["focus"].Str(), Control);
    }
  }

  TProcess Wm;
};

std::string Hex(unsigned long Xid) {
  char Text[32];
  std::snprintf(Text, sizeof Text, "0x%lx", Xid);
  return Text;
}

std::string DeskName(const ::testing::TestParamInfo<TDesk>& I) {
  return I.param == TDesk::Openbox ? "Openbox" : "BareServer";
}

const TJson* VisibleForm(const TJson& D, const std::string& Caption) {
  for (const TJson& F : D["forms"].Items)
    if (F["caption"].Str() == Caption && F["visible"].BoolValue) return &F;
  return nullptr;
}

// How a dialog is opened, what it is called, and how it is closed.
struct TDialogRun {
  const char* Name;
  std::vector<std::string> Open;
  const char* Title;
  std::vector<std::string> Close;
};

TEST_P(E2eWindowManagerTest, EveryDialogIsTransientForTheMainWindowAndGivesItTheFocusBack) {
  const TDialogRun Runs[] = {
      {"open, Escape", {"ctrl+o"}, "Open a text into the memo", {"Escape"}},
      {"save, Alt+F4", {"ctrl+s"}, "Save the memo's text", {"alt+F4"}},
      {"colour, Enter", {"alt+e", "Up", "Up", "Return"}, "Color", {"Return"}},
      {"font, Escape", {"alt+e", "Up", "Return"}, "Font", {"Escape"}},
      {"about, Enter", {"F1"}, "About Zelmar Designer", {"Return"}},
  };
  const unsigned long Main = MainWindow();
  ASSERT_NE(Main, 0u);
  ExpectMainBack("Expression", "at the start");
  for (const TDialogRun& R : Runs) {
    SCOPED_TRACE(R.Name);
    Keys(R.Open);
    const unsigned long Dialog = WindowTitled(R.Title);
    ASSERT_NE(Dialog, 0u);
    EXPECT_EQ(Property(Dialog, "WM_TRANSIENT_FOR"), "WM_TRANSIENT_FOR(WINDOW): window id # " + Hex(Main) + "\n");
    EXPECT_TRUE(Eventually([&] { return XFocus() == Dialog; })) << "the dialog has the X focus";
    // Centred over the main window (the message box over its owner too).
    const TJson D = Dump();
    const TScreenRect M = RectOf(D["forms"].Items[0]["screen"]);
    if (const TJson* F = VisibleForm(D, R.Title)) {
      const TScreenRect S = RectOf((*F)["screen"]);
      EXPECT_NEAR(S.CentreX(), M.CentreX(), 2);
      EXPECT_NEAR(S.CentreY(), M.CentreY(), 2);
    }
    Keys(R.Close);
    EXPECT_TRUE(Eventually([&] { return WindowTitled(R.Title, false) == 0; })) << "the dialog is gone";
    ExpectMainBack("Expression", std::string("after ") + R.Name);
    // Shortcuts work at once: the next dialog opens by its keys.
  }
  Keys({"ctrl+e"});
  WaitFor("a shortcut answered", [](const TJson& J) {
    return Control(J, "Status")["caption"].Str() == "Every branch of the outline opened.";
  });
}

TEST_P(E2eWindowManagerTest, AClickOnTheMainWindowWhileADialogIsOpenLeavesNothingDead) {
  const unsigned long Main = MainWindow();
  const TScreenRect Help = ScreenOf(Dump(), "Help");
  for (int Round = 0; Round < 2; ++Round) {
    SCOPED_TRACE(Round);
    Keys({"ctrl+o"});
    ASSERT_NE(WindowTitled("Open a text into the memo"), 0u) << "Ctrl+O opens the dialog";
    // A click on the main window, which waits for the dialog.
    ClickAt(Help.Left + 10, Help.CentreY());
    const TJson During = Dump();
    EXPECT_NE(VisibleForm(During, "Open a text into the memo"), nullptr) << "the dialog stays";
    Keys({"Escape"});
    EXPECT_TRUE(Eventually([&] { return WindowTitled("Open a text into the memo", false) == 0; }));
    ExpectMainBack("Expression", "after the dialog");
    EXPECT_EQ(XFocus(), Main);
  }
}

// A dropped list or an open menu, and how to see it is there.
struct TOpenThing {
  const char* Name;
  std::vector<std::string> Keys;
  std::function<bool(const TJson&)> Open;
};

TEST_P(E2eWindowManagerTest, AMoveFromOutsideClosesADroppedListAndAnOpenMenu) {
  const TOpenThing Things[] = {
      {"the floating list", {"F4"}, [](const TJson& J) { return Control(J, "FloatingList")["visible"].BoolValue; }},
      {"the Example menu",
       {"alt+e"},
       [](const TJson& J) { return J["openMenu"]["tracking"].BoolValue && !J["openMenu"]["dropDowns"].Items.empty(); }},
  };
  const unsigned long Main = MainWindow();
  int X = 60;
  for (const TOpenThing& T : Things) {
    SCOPED_TRACE(T.Name);
    Keys(T.Keys);
    WaitFor(std::string(T.Name) + " open", T.Open);
    X += 40;
    // Moved from outside, as the window manager (or a tool) does.
    Xdo({"windowmove", std::to_string(Main), std::to_string(X), "50"});
    const TJson D = WaitFor(std::string(T.Name) + " closed", [&](const TJson& J) { return !T.Open(J); });
    EXPECT_EQ(RectOf(D["forms"].Items[0]["screen"]).Left, X) << "the form is where it was moved";
    ExpectMainBack("", "after the move");
  }
}

TEST_P(E2eWindowManagerTest, TheMainWindowSaysWhoseItIsAndLeavesItsPlaceToTheWindowManager) {
  const unsigned long Main = MainWindow();
  EXPECT_EQ(Property(Main, "_NET_WM_PID"), "_NET_WM_PID(CARDINAL) = " + std::to_string(Program.Pid()) + "\n");
  char Host[256] = {};
  ASSERT_EQ(gethostname(Host, sizeof Host - 1), 0);
  EXPECT_EQ(Property(Main, "WM_CLIENT_MACHINE"), "WM_CLIENT_MACHINE(STRING) = \"" + std::string(Host) + "\"\n");
  const std::string Hints = Property(Main, "WM_NORMAL_HINTS");
  // The main form's own minimum, under which its columns would overlap.
  EXPECT_NE(Hints.find("minimum size: 640 by 480"), std::string::npos) << Hints;
  EXPECT_EQ(Hints.find("location"), std::string::npos) << "no place asked for: " << Hints;
  if (!Managed()) return;
  // A second instance: the window manager puts it elsewhere, not exactly
  // over the first.
  TProcess Second;
  Second.Start(ZELMAR_DESIGNER_PATH, {"--showcase", "--state", Temp / "second.json"}, {"DISPLAY=" + Display}, "",
               Temp / "second.err");
  unsigned long Other = 0;
  ASSERT_TRUE(Eventually([&] {
    const TRunResult R = RunToEnd(Which("xdotool"), {"search", "--onlyvisible", "--name", "^Zelmar Designer$"},
                                  {"DISPLAY=" + Display}, Patience);
    for (std::size_t At = 0; At < R.Out.size();) {
      const std::size_t End = R.Out.find('\n', At);
      const unsigned long Id = std::stoul(R.Out.substr(At, End - At));
      if (Id != Main) Other = Id;
      At = End == std::string::npos ? R.Out.size() : End + 1;
    }
    return Other != 0;
  })) << ReadWholeFile(Temp / "second.err");
  auto Where = [&](unsigned long Xid) {
    const std::string Info = Tool("xwininfo", {"-id", std::to_string(Xid)});
    auto Field = [&](const std::string& Name) {
      const std::size_t At = Info.find(Name);
      return At == std::string::npos ? -1 : std::atoi(Info.c_str() + At + Name.size());
    };
    return std::pair{Field("Absolute upper-left X:"), Field("Absolute upper-left Y:")};
  };
  EXPECT_TRUE(Eventually([&] { return Where(Other) != Where(Main); }))
      << Where(Main).first << "," << Where(Main).second;
  Second.Signal(SIGTERM);
  Second.Wait(std::chrono::seconds(10));
}

INSTANTIATE_TEST_SUITE_P(Desks, E2eWindowManagerTest, ::testing::Values(TDesk::Bare, TDesk::Openbox), DeskName);

} // namespace
} // namespace e2e_test
