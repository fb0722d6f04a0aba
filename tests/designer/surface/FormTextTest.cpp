// Form texts read into the design state and written back.
#include "SurfaceTestSupport.h"

#include "platform/controls/Screen.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/core/Exceptions.h"

namespace surface_test {
namespace {

using TFormTextTest = TSurfaceTest;

// Reads form texts with ReadDesignForm and writes them with WriteDesignForm, checking that good
// text comes back stable and bad text throws with its place. The sample nests a button in a panel
// and adds a timer, so one text covers a container, a control inside it and a component with no
// properties. The last test writes the fixture's own visible form.
const char* const Sample = "object Sample: TForm\n"
                           "  Caption = 'Sample'\n"
                           "  object Panel1: TPanel\n"
                           "    Left = 8\n"
                           "    Top = 8\n"
                           "    object Button1: TButton\n"
                           "      Left = 4\n"
                           "      Top = 4\n"
                           "      Caption = 'Go'\n"
                           "      Visible = False\n"
                           "    end\n"
                           "  end\n"
                           "  object Timer1: TTimer\n"
                           "  end\n"
                           "end\n";

TEST_F(TFormTextTest, ATextIsReadWithEveryComponentDesignedBeforeItLoads) {
  std::unique_ptr<TForm> Read = ReadDesignForm(Sample);
  ASSERT_NE(Read, nullptr);
  EXPECT_EQ(Read->GetName(), "Sample");
  EXPECT_TRUE(Read->ComponentState().Contains(csDesigning));
  // The panel, the button and the timer: the nested button counts as the form's component though
  // it stands inside the panel.
  ASSERT_EQ(Read->ComponentCount(), 3);
  for (int I = 0; I < Read->ComponentCount(); ++I) {
    EXPECT_TRUE(Read->Components(I)->ComponentState().Contains(csDesigning)) << Read->Components(I)->GetName();
    EXPECT_FALSE(Read->Components(I)->ComponentState().Contains(csLoading));
  }
  auto* Button = dynamic_cast<TButton*>(Read->FindComponent("Button1"));
  ASSERT_NE(Button, nullptr);
  EXPECT_FALSE(Button->GetVisible()); // hidden at design time too
  const std::string Written = WriteDesignForm(*Read);
  EXPECT_NE(Written.find("      Caption = 'Go'\n      TabOrder = 0\n      Visible = False\n"), std::string::npos)
      << Written;
  // The sample has no TabOrder but the written text does, so the sample itself would not compare
  // equal; the written text is the one that has to come back unchanged.
  EXPECT_EQ(WriteDesignForm(*ReadDesignForm(Written)), Written);
}

TEST_F(TFormTextTest, ABadTextIsAReadErrorWithItsPlaceAndLeavesNothing) {
  struct TCase {
    const char* Text;
    const char* Place;
  };
  const TCase Cases[] = {
      {"this is not a form", "Line 1, column 1"},
      {"object Form1: TForm\n  object X: TNoSuchClass\n  end\nend\n", "Line 2, column 13"},
      {"object Form1: TForm\n  Caption = 'Open\nend\n", "Line 2"},
      {"object Form1: TForm\n  Nonsense = 3\nend\n", "Line 2, column 3"},
      {"object Button1: TButton\nend\n", "Line 1"}, // not a form
      {"object Form1: TForm\n  object Button1: TButton\n", "Line 3"},
  };
  const int Forms = Screen->FormCount();
  for (const TCase& C : Cases) {
    try {
      ReadDesignForm(C.Text);
      ADD_FAILURE() << C.Text;
    } catch (const EReadError& E) {
      EXPECT_NE(E.Message().find(C.Place), std::string::npos) << E.Message();
    }
    // A form half read before the error must be gone from the screen's count again.
    EXPECT_EQ(Screen->FormCount(), Forms) << C.Text;
  }
}

TEST_F(TFormTextTest, TheDesignedFormsShowingInTheDesignerIsNotWritten) {
  ASSERT_TRUE(Form->GetVisible());
  const std::string Text = WriteDesignForm(*Form);
  EXPECT_EQ(Text.find("Visible"), std::string::npos) << Text;
  EXPECT_NE(Text.find("object Form1: TForm"), std::string::npos);
}

} // namespace
} // namespace surface_test
