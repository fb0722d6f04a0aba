// Menus through form files: the menu and its items nest in the form's
// block, each item in its parent's; references, events and the client
// size with the bar come back.
#include "MenuTestSupport.h"

#include "platform/controls/CustomPanel.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Reader.h"
#include "platform/core/Writer.h"
#include "platform/window/Focus.h"
#include "platform/window/MenuBar.h"
#include "platform/window/SystemMetrics.h"

namespace zelmar_test {

class TEditDlg : public TForm {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TForm::TForm;

  // The cast is unchecked: it relies on the handler being attached only to components, here menu
  // items.
  void Undo2Click(TObject* Sender) { Calls.push_back("Undo2Click " + static_cast<TComponent*>(Sender)->GetName()); }
  void JustifyClick(TObject* Sender) { Calls.push_back("JustifyClick " + static_cast<TComponent*>(Sender)->GetName()); }

  std::vector<std::string> Calls;
};

} // namespace zelmar_test

// The specialisation must stand before anything that would instantiate Published for TEditDlg, and
// in a namespace enclosing the template, so zelmar_test is closed around it. ClassInfo() is
// defined only afterwards.
template <>
struct platform::Published<zelmar_test::TEditDlg> {
  using T = zelmar_test::TEditDlg;
  // These strings are the names an event carries in the form text, as in "OnClick = Undo2Click";
  // changing one breaks the text comparison below.
  static constexpr auto Methods =
      std::tuple{Method<&T::Undo2Click>("Undo2Click"), Method<&T::JustifyClick>("JustifyClick")};
};

namespace zelmar_test {

const TClassInfo& TEditDlg::ClassInfo() { return ClassInfoOf<TEditDlg, TForm>("TEditDlg"); }

namespace {

class TMenuFormFileTest : public TControlTest {
protected:
  // The texts name classes only as words, such as "MainMenu1: TMainMenu", so the classes are
  // registered before any test reads one.
  void SetUp() override {
    TControlTest::SetUp();
    RegisterClasses(
        {&TEditDlg::ClassInfo(), &TMainMenu::ClassInfo(), &TPopupMenu::ClassInfo(), &TMenuItem::ClassInfo()});
  }

  // The form owns the item while Parent holds it in the tree. That is why FindComponent on the
  // form reaches an item at any depth, though the text nests it under its parent.
  TMenuItem* Add(TEditDlg* Dlg, TMenuItem* Parent, const std::string& Name, const std::string& Caption) {
    auto* I = new TMenuItem(Dlg);
    I->SetName(Name);
    I->SetCaption(Caption);
    Parent->Add(I);
    return I;
  }

  // Everything an item stores, depth first.
  static std::string Describe(const TMenuItem& I, int Depth = 0) {
    // Two spaces per level make the nesting part of the comparison. Called on a menu's root, Undo2
    // sits at depth 2 and gives "    Undo2 '&Undo' 16474 'Undoing last changess' 0 g0". Flags
    // appear only where they differ from a new item's state. Handlers are left out; the tests
    // check them by firing the items.
    std::string S = std::string(static_cast<std::size_t>(Depth) * 2, ' ') + I.GetName() + " '" + I.GetCaption() + "' " +
                    std::to_string(I.GetShortCut()) + " '" + I.GetHint() + "' " + std::to_string(I.GetTag()) +
                    (I.GetChecked() ? " checked" : "") + (I.GetRadioItem() ? " radio" : "") +
                    (I.GetEnabled() ? "" : " disabled") + (I.GetVisible() ? "" : " hidden") +
                    (I.GetDefault() ? " default" : "") + " g" + std::to_string(I.GetGroupIndex()) + "\n";
    // Sub-items are appended in index order, so two swapped siblings also make the texts differ.
    for (int K = 0; K < I.Count(); ++K) S += Describe(*I.Items(K), Depth + 1);
    return S;
  }
};

// Sets nearly every stored item property to something other than its default somewhere in the
// tree, then compares the form with its copy by text, by item tree, by event target and by size.
TEST_F(TMenuFormFileTest, AFormWithAMenuRoundTrips) {
  std::unique_ptr<TEditDlg> Source(new TEditDlg(nullptr));
  Source->SetName("StrEditDlg");
  Source->SetCaption("Edit");
  Source->SetBounds(339, 198, 353, 244);
  auto* Menu = new TMainMenu(Source.get());
  Menu->SetName("MainMenu1");
  Source->SetMenu(Menu);
  TMenuItem* Edit = Add(Source.get(), Menu->GetItems(), "Edit2", "&Edit");
  Edit->SetHint("Редактировать");
  TMenuItem* Undo = Add(Source.get(), Edit, "Undo2", "&Undo");
  // Ctrl is 0x4000 (16384) and 'Z' is 90, together 16474; Cut's 16472 is the same with 'X', 88.
  Undo->SetShortCut(16474);
  Undo->SetHint("Undoing last changess");
  // The event holds both the form and the method. In the text only the method's published name is
  // left, so reading has to supply the new form.
  Undo->SetOnClick(TNotifyEvent(Source.get(), &TEditDlg::Undo2Click));
  Add(Source.get(), Edit, "N2", "-");
  TMenuItem* Cut = Add(Source.get(), Edit, "Cut1", "Cu&t");
  Cut->SetShortCut(16472);
  Cut->SetTag(1);
  Cut->SetEnabled(false);
  Cut->SetDefault(true);
  TMenuItem* Align = Add(Source.get(), Menu->GetItems(), "Align1", "&Align");
  for (const char* Name : {"Left1", "JustifyRight1"}) {
    // The first letter picks the caption: "Left1" gives "&Left", "JustifyRight1" gives "&Right".
    TMenuItem* A = Add(Source.get(), Align, Name, Name[0] == 'L' ? "&Left" : "&Right");
    A->SetRadioItem(true);
    A->SetGroupIndex(2);
    A->SetOnClick(TNotifyEvent(Source.get(), &TEditDlg::JustifyClick));
  }
  // Index 1 is JustifyRight1, the second item added to Align.
  Align->Items(1)->SetTag(1);
  Align->Items(1)->SetChecked(true);
  TMenuItem* Hidden = Add(Source.get(), Menu->GetItems(), "Hidden1", "&Hidden");
  Hidden->SetVisible(false);
  // Taken once the menu is filled and before Show, so it is the value the form reports with no
  // window on the screen yet.
  const int ClientHeight = Source->ClientHeight();

  const std::string Text = WriteComponentToText(Source.get());
  EXPECT_NE(Text.find("  Menu = MainMenu1\n"), std::string::npos) << Text;
  // Each level indents by two spaces: the menu at 2, Edit2 at 4, Undo2 at 6. Edit2 following the
  // menu's header directly also shows that no property line is written for the menu itself.
  EXPECT_NE(Text.find("  object MainMenu1: TMainMenu\n    object Edit2: TMenuItem\n"), std::string::npos) << Text;
  EXPECT_NE(Text.find("      object Undo2: TMenuItem\n"), std::string::npos) << "nested in its parent\n" << Text;
  EXPECT_NE(Text.find("ShortCut = 16474"), std::string::npos);
  EXPECT_NE(Text.find("OnClick = Undo2Click"), std::string::npos);
  EXPECT_NE(Text.find("ClientHeight = " + std::to_string(ClientHeight)), std::string::npos) << Text;

  // Read owns the whole new tree; Dlg and ReadMenu are plain pointers into it.
  std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
  auto* Dlg = dynamic_cast<TEditDlg*>(Read.get());
  ASSERT_NE(Dlg, nullptr);
  auto* ReadMenu = dynamic_cast<TMainMenu*>(Dlg->FindComponent("MainMenu1"));
  ASSERT_NE(ReadMenu, nullptr);
  EXPECT_EQ(Dlg->GetMenu(), ReadMenu);
  EXPECT_EQ(Describe(*ReadMenu->GetItems()), Describe(*Menu->GetItems()));
  EXPECT_EQ(Dlg->ClientHeight(), ClientHeight) << "the stored client size is the one below the bar";
  // The outer height must match as well, so the bar and borders have to add the same amount to the
  // client height on both forms.
  EXPECT_EQ(Dlg->GetHeight(), 244);
  // Events are bound to the new form's methods.
  dynamic_cast<TMenuItem*>(Dlg->FindComponent("JustifyRight1"))->Click();
  // Called for its effect: a matching code clicks the item, which puts the second entry into
  // Calls.
  ReadMenu->IsShortCut(16474);
  EXPECT_EQ(Dlg->Calls, (std::vector<std::string>{"JustifyClick JustifyRight1", "Undo2Click Undo2"}));
  // An event still bound to the old form would have been recorded here instead.
  EXPECT_TRUE(Source->Calls.empty());
  // Out again the same.
  EXPECT_EQ(WriteComponentToText(Dlg), Text);
  Dlg->Show();
  EXPECT_TRUE(HasMenuBar(Dlg->Handle()));
  EXPECT_EQ(Dlg->ClientHeight(), ClientHeight) << "the window agrees";
  Source->Show();
  EXPECT_EQ(Source->ClientHeight(), ClientHeight);
}

// At 90 wide the three captions do not fit in one row, so the height of the bar depends on the
// form's width.
TEST_F(TMenuFormFileTest, ANarrowFormKeepsItsClientSizeWithABarOfTwoRows) {
  std::unique_ptr<TEditDlg> Source(new TEditDlg(nullptr));
  Source->SetName("Narrow");
  Source->SetBorderStyle(bsSingle);
  Source->SetBounds(10, 10, 90, 200);
  auto* Menu = new TMainMenu(Source.get());
  Menu->SetName("MainMenu1");
  // The name serves as the caption too; its length is what makes the bar wrap.
  for (const char* Name : {"File1", "Edit1", "Align1"}) Add(Source.get(), Menu->GetItems(), Name, Name);
  Source->SetMenu(Menu);
  Source->Show();
  // A precondition: with a bar of one row the comparisons below would not exercise the wrapping.
  ASSERT_EQ(GetMenuBarRect(Source->Handle()).Height(), 2 * GetSystemMetrics(SM_CYMENU));
  const int ClientHeight = Source->ClientHeight();
  std::unique_ptr<TComponent> Read(ReadComponentFromText(WriteComponentToText(Source.get())));
  auto* Dlg = dynamic_cast<TEditDlg*>(Read.get());
  ASSERT_NE(Dlg, nullptr);
  // The form read back has not been shown yet, so its two rows must be worked out from the
  // captions and the width alone; Show then has to give the same result.
  EXPECT_EQ(Dlg->ClientHeight(), ClientHeight) << "estimated before the window exists";
  Dlg->Show();
  EXPECT_EQ(Dlg->ClientHeight(), ClientHeight);
  EXPECT_EQ(Dlg->GetHeight(), 200);
}

// The reference comes before the object it names, so the name cannot be resolved at the moment it
// is read.
TEST_F(TMenuFormFileTest, APopupMenuAndItsReferenceRoundTrip) {
  const std::string Text = "object StrEditDlg: TEditDlg\n"
                           "  PopupMenu = PopupMenu1\n"
                           "  object PopupMenu1: TPopupMenu\n"
                           "    AutoPopup = False\n"
                           "    object Copy1: TMenuItem\n"
                           "      Caption = '&Copy'\n"
                           "      ShortCut = 16451\n"
                           "    end\n"
                           "  end\n"
                           "end\n";
  std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
  auto* Dlg = dynamic_cast<TEditDlg*>(Read.get());
  ASSERT_NE(Dlg, nullptr);
  auto* Popup = dynamic_cast<TPopupMenu*>(Dlg->FindComponent("PopupMenu1"));
  ASSERT_NE(Popup, nullptr);
  EXPECT_EQ(Dlg->GetPopupMenu(), Popup);
  // True is the default, so False shows that the stored value was applied.
  EXPECT_FALSE(Popup->GetAutoPopup());
  ASSERT_EQ(Popup->GetItems()->Count(), 1);
  EXPECT_EQ(Popup->GetItems()->Items(0)->GetShortCut(), 16451);
  const std::string Again = WriteComponentToText(Dlg);
  // The menu's own property has to come before its items.
  EXPECT_NE(Again.find("  object PopupMenu1: TPopupMenu\n    AutoPopup = False\n    object Copy1: TMenuItem\n"),
            std::string::npos)
      << Again;
}

TEST_F(TMenuFormFileTest, TheActiveControlComesBackAndTakesTheFocus) {
  // The fixture registers only the form and menu classes; the panels in this text need theirs as
  // well.
  RegisterClasses({&TPanel::ClassInfo()});
  const std::string Text = "object StrEditDlg: TEditDlg\n"
                           "  ActiveControl = Second\n"
                           "  object First: TPanel\n"
                           "  end\n"
                           "  object Second: TPanel\n"
                           "    Top = 50\n"
                           "  end\n"
                           "end\n";
  std::unique_ptr<TComponent> Read(ReadComponentFromText(Text));
  auto* Dlg = dynamic_cast<TEditDlg*>(Read.get());
  ASSERT_NE(Dlg, nullptr);
  auto* Second = dynamic_cast<TPanel*>(Dlg->FindComponent("Second"));
  // Before Show the form only remembers the control; the focus itself is checked after the window
  // is up and its messages are pumped.
  EXPECT_EQ(Dlg->GetActiveControl(), Second);
  Dlg->Show();
  Pump();
  EXPECT_EQ(GetFocus(), Second->Handle());
  EXPECT_NE(WriteComponentToText(Dlg).find("  ActiveControl = Second\n"), std::string::npos);
}

// The name does resolve, to a TPopupMenu, but Menu takes a TMainMenu, so it is the type that makes
// reading fail.
TEST_F(TMenuFormFileTest, AMenuReferenceOfTheWrongClassIsRefused) {
  const std::string Text = "object StrEditDlg: TEditDlg\n"
                           "  Menu = PopupMenu1\n"
                           "  object PopupMenu1: TPopupMenu\n"
                           "  end\n"
                           "end\n";
  // The unique_ptr frees the form should reading return one instead of throwing.
  EXPECT_THROW(std::unique_ptr<TComponent>(ReadComponentFromText(Text)), EReadError);
}

} // namespace
} // namespace zelmar_test
