// The multi-part edits of the example form used with the keyboard alone:
// reached by Tab, the pick list opened by Alt+Down and its item taken by
// Enter, the number stepped by Up and Down and reset by Ctrl+Enter, and
// F4 left to the menu item that has it as its shortcut.
#include "E2eSupport.h"

namespace e2e_test {
namespace {

TEST_F(E2eTest, TheMultiPartEditsWorkFromTheKeyboardAlone) {
  auto Text = [](const TJson& J, const char* Name) { return Control(J, Name)["text"].Str(); };
  auto Status = [](const TJson& J) { return Control(J, "Status")["caption"].Str(); };
  auto Focus = [this](const char* Name) {
    WaitFor(std::string("the focus on ") + Name, [Name](const TJson& J) { return J["focus"].Str() == Name; });
  };
  // From the memo before them in tab order: the combo box, then the edit.
  const TScreenRect Notes = ScreenOf(Dump(), "Notes");
  ClickAt(Notes.CentreX(), Notes.CentreY());
  Focus("Notes");
  Keys({"Tab"});
  Focus("Size");
  Keys({"Tab"});
  Focus("PickEdit");

  Keys({"alt+Down"});
  TJson D =
      WaitFor("the pick list down", [](const TJson& J) { return Control(J, "PickEdit")["droppedDown"].BoolValue; });
  EXPECT_EQ(Text(D, "PickEdit"), "Green");
  Keys({"Down", "Return"});
  D = WaitFor("Blue taken", [&](const TJson& J) { return Text(J, "PickEdit") == "Blue"; });
  EXPECT_FALSE(Control(D, "PickEdit")["droppedDown"].BoolValue);
  EXPECT_EQ(Status(D), "Colour Blue picked.");
  EXPECT_EQ(D["focus"].Str(), "PickEdit");

  Keys({"Tab"});
  Focus("NumberEdit");
  const struct {
    const char* Key;
    const char* Text;
    const char* Status;
  } Steps[] = {{"Up", "6", "Number stepped to 6."},
               {"Up", "7", "Number stepped to 7."},
               {"Down", "6", "Number stepped to 6."},
               {"ctrl+Return", "5", "Number reset to 5."}};
  for (const auto& S : Steps) {
    SCOPED_TRACE(S.Status);
    Keys({S.Key});
    D = WaitFor(S.Status, [&](const TJson& J) { return Status(J) == S.Status && Text(J, "NumberEdit") == S.Text; });
    EXPECT_EQ(D["focus"].Str(), "NumberEdit");
  }

  // The menu's "Drop the floating list" has F4: the menu keeps it.
  Keys({"shift+Tab"});
  Focus("PickEdit");
  Keys({"F4"});
  D = WaitFor("the floating list down", [](const TJson& J) { return Control(J, "FloatingList")["visible"].BoolValue; });
  EXPECT_FALSE(Control(D, "PickEdit")["droppedDown"].BoolValue);
  EXPECT_EQ(Text(D, "PickEdit"), "Blue");
}

} // namespace
} // namespace e2e_test
