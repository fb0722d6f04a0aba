// zelmar-designer by the keyboard alone, on the real program under Xvfb: a
// component dropped from the palette, moved with Ctrl+arrows, its Caption
// changed in the inspector reached by F11, and back to the form by F11;
// Ctrl+Tab leaves the designed form, where Tab steps through components.
#include "E2eInspectorSupport.h"

#include <fstream>

namespace e2e_test {
namespace {

const TJson& DesignerOf(const TJson& D) { return Control(D, "DesignerForm")["designer"]; }

const TJson* ComponentOf(const TJson& D, const std::string& Name) {
  for (const TJson& C : DesignerOf(D)["components"].Items)
    if (C["name"].Str() == Name) return &C;
  return nullptr;
}

int LeftOf(const TJson& D, const std::string& Name) { return (*ComponentOf(D, Name))["bounds"]["left"].Int(); }

class E2eDesignerKeysTest : public E2eInspector {
protected:
  std::vector<std::string> ProgramArgs() const override { return {Temp / "Form1.zfm"}; }
  void BeforeProgram() override {
    std::ofstream(Temp / "Form1.zfm") << "object Form1: TForm\n  Left = 0\n  Top = 0\n  Width = 400\n"
                                         "  Height = 300\n  Caption = 'Form1'\nend\n";
  }
  TJson FocusAt(const std::string& Name) {
    return WaitFor("the keys at " + Name, [&](const TJson& J) { return J["focus"].Str() == Name; });
  }
};

TEST_F(E2eDesignerKeysTest, AFormIsBuiltAndItsCaptionEditedByTheKeyboardAlone) {
  // F11 gives the keys to the designed form wherever they are; from there
  // the previous pane is the palette.
  Keys({"F11"});
  FocusAt("Form1");
  Keys({"ctrl+shift+Tab"});
  FocusAt("Palette");
  Keys({"ctrl+Tab", "ctrl+Tab"});
  WaitFor("the Standard page", [](const TJson& J) { return Control(J, "Palette")["activePage"].Str() == "Standard"; });
  Keys({"Right", "Right", "Right"});
  WaitFor("on TButton", [](const TJson& J) { return Control(J, "Palette")["current"].Int() == 3; });
  Keys({"Return"});
  TJson D = WaitFor("a button dropped", [](const TJson& J) { return ComponentOf(J, "Button1") != nullptr; });
  EXPECT_EQ(Control(D, "Button1")["caption"].Str(), "Button1") << "its caption reads its name";
  Keys({"F11"});
  FocusAt("Form1");
  const int Left = LeftOf(Dump(), "Button1");
  Keys({"ctrl+Right", "ctrl+Right"});
  WaitFor("moved by the keys", [&](const TJson& J) { return LeftOf(J, "Button1") == Left + 2; });

  Keys({"F11"});
  D = FocusAt("Inspector");
  const int Row = RowOf(D, "Caption");
  ASSERT_GE(Row, 0);
  Keys({"Home"});
  WaitFor("the first row", [](const TJson& J) { return InspectorOf(J)["selectedRow"].Int() == 0; });
  Keys(std::vector<std::string>(static_cast<std::size_t>(Row), "Down"));
  WaitFor("Caption selected", [&](const TJson& J) { return InspectorOf(J)["selectedRow"].Int() == Row; });
  Keys({"Tab"});
  FocusAt("InspectorEditor");
  Retype("Keyed");
  Keys({"Return"});
  WaitFor("the caption on the form", [](const TJson& J) { return Control(J, "Button1")["caption"].Str() == "Keyed"; });

  Keys({"F11"});
  FocusAt("Form1");
  Keys({"ctrl+Right"});
  WaitFor("the form has the keys again", [&](const TJson& J) { return LeftOf(J, "Button1") == Left + 3; });
  Keys({"Tab"});
  EXPECT_EQ(Dump()["focus"].Str(), "Form1") << "Tab stays on the form";
  Keys({"ctrl+Tab"});
  FocusAt("InspectorTarget");
}

} // namespace
} // namespace e2e_test
