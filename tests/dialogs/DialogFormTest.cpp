// The real dialog forms, shown when no script or handler answers, driven
// by simulated mouse and keys; a picture of each into the build directory.
#include "DialogTestSupport.h"

#include "platform/controls/dialogs/ColorDialog.h"
#include "platform/controls/dialogs/ColorDialogForm.h"
#include "platform/controls/dialogs/FileDialogForm.h"
#include "platform/controls/dialogs/FontDialog.h"
#include "platform/controls/dialogs/FontDialogForm.h"
#include "platform/controls/dialogs/OpenDialog.h"
#include "platform/controls/dialogs/SaveDialog.h"
#include "platform/controls/stdctrls/ButtonControl.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/controls/stdctrls/CustomEdit.h"
#include "platform/controls/stdctrls/CustomListBox.h"
#include "platform/graphics/FontMapper.h"
#include "platform/window/Beep.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Screen.h"
#include "platform/window/native/ListBoxConsts.h"

namespace zelmar_test {
namespace {

// The helpers turn list items and controls into screen points, as the simulated mouse works on the
// screen, and read lists back as plain strings.
class TDialogFormTest : public TDialogTest {
protected:
  // The middle of a list item, on the screen.
  static TPoint ItemPoint(TListBox* List, const std::string& Text) {
    const int Index = List->GetItems()->IndexOf(Text);
    // IndexOf gives -1 for a missing text. The expectation reports it, but the function goes on
    // and returns some point, so a failure here explains odd clicks after it.
    EXPECT_GE(Index, 0) << Text;
    TRect R;
    // The rectangle comes in the list's client coordinates, hence the conversion below. The item
    // has to be in view for a click there to reach it.
    SendMessage(List->Handle(), LB_GETITEMRECT, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(&R));
    return List->ClientToScreen({R.Left + 10, (R.Top + R.Bottom) / 2});
  }
  static TPoint Middle(TControl* C) { return C->ClientToScreen({C->GetWidth() / 2, C->GetHeight() / 2}); }
  static std::vector<std::string> Lines(TListBox* List) {
    std::vector<std::string> Result;
    for (int I = 0; I < List->GetItems()->Count(); ++I) Result.push_back(List->GetItems()->Strings(I));
    return Result;
  }
  static void Picture(const std::string& Name) {
    // Lets waiting paints happen first, so that the picture shows the current state.
    Pump();
    SaveScreenPNG(OutPath(Name));
  }
};

// Casts the modal form to the class a test expects. It reports a wrong class but cannot end the
// test, as a fatal assertion needs a function returning void, so callers have to check for null.
template <class F>
F* TheForm(TCustomForm& Form) {
  auto* Result = dynamic_cast<F*>(&Form);
  EXPECT_NE(Result, nullptr);
  return Result;
}

TEST_F(TDialogFormTest, TheOpenFormListsFiltersAndTakesAClickedFile) {
  TOpenDialog Dialog(nullptr);
  Dialog.SetInitialDir(Folder.string());
  Dialog.SetFilter("Text files (*.txt)|*.txt|All files (*.*)|*.*");
  Dialog.SetOptions({ofFileMustExist, ofShowHelp});
  int Helped = 0;
  Dialog.SetOnHelp([&](TObject*) { ++Helped; });
  // Execute does not return until the form is closed, so the whole conversation with the form is
  // set up beforehand and runs from inside Execute. The lambda uses the test's locals by
  // reference, which holds because Execute is called in the same scope.
  SetModalAnswerer([&](TCustomForm& Form) {
    TFileDialogForm* F = TheForm<TFileDialogForm>(Form);
    if (!F) return;
    EXPECT_EQ(F->GetCaption(), "Open");
    EXPECT_EQ(Lines(F->FolderList()), (std::vector<std::string>{"../", "sub/"}));
    // The first filter is in force, so notes.md is missing. Folders are shown whatever the filter,
    // with a slash at the end.
    EXPECT_EQ(Lines(F->FileList()), (std::vector<std::string>{"a.txt", "b.txt", "ro.txt"}));
    EXPECT_NE(F->ReadOnlyBox(), nullptr) << "without ofHideReadOnly the read-only box shows";
    Picture("dialogs_open.png");
    // The second filter shows every file.
    F->FilterCombo()->SetFocus();
    Key(VK_DOWN);
    EXPECT_EQ(Lines(F->FileList()).size(), 4u);
    // Help calls its handler and leaves the form open, so the clicks below still reach it.
    Click(Middle(F->HelpButton()));
    Click(ItemPoint(F->FileList(), "notes.md"));
    EXPECT_EQ(F->NameEdit()->GetText(), "notes.md");
    Click(Middle(F->OkButton()));
  });
  ASSERT_TRUE(Dialog.Execute());
  EXPECT_EQ(Dialog.GetFileName(), In("notes.md"));
  EXPECT_EQ(Dialog.GetFilterIndex(), 1) << "FilterIndex is what the host answered; the form's comes in the log";
  EXPECT_EQ(Helped, 1);
  ASSERT_EQ(DialogLog().size(), 1u);
  EXPECT_FALSE(DialogLog()[0].Scripted);
  // Filters count from 1, so the second is 2.
  EXPECT_EQ(DialogLog()[0].Answer.FilterIndex, 2);
  EXPECT_EQ(DialogLog()[0].Answer.Names, std::vector<std::string>{"notes.md"});
}

TEST_F(TDialogFormTest, TheSaveFormEntersFoldersAndAsksBeforeOverwriting) {
  TSaveDialog Dialog(nullptr);
  Dialog.SetInitialDir(Folder.string());
  Dialog.SetFilter("Text files (*.txt)|*.txt");
  Dialog.SetDefaultExt("txt");
  Dialog.SetOptions({ofOverwritePrompt, ofPathMustExist});
  // Queued ahead for the one overwrite question that follows: the answer is No.
  ScriptMessageBoxAnswer(IDNO);
  SetModalAnswerer([&](TCustomForm& Form) {
    TFileDialogForm* F = TheForm<TFileDialogForm>(Form);
    if (!F) return;
    // A double click goes into the folder at once; below, a click followed by Enter does the same.
    DoubleClick(ItemPoint(F->FolderList(), "sub/"));
    EXPECT_EQ(F->Folder(), Folder / "sub");
    // Enter in the folder list: up and down again.
    Click(ItemPoint(F->FolderList(), "../"));
    Key(VK_RETURN);
    EXPECT_EQ(F->Folder(), Folder);
    Click(ItemPoint(F->FolderList(), "sub/"));
    Key(VK_RETURN);
    EXPECT_EQ(F->Folder(), Folder / "sub");
    EXPECT_EQ(Lines(F->FileList()), std::vector<std::string>{"inner.txt"});
    // Typed into the edit, without an extension: it is inner.txt, which exists.
    Click(Middle(F->NameEdit()));
    // The default extension is added before the file is looked for: inner becomes inner.txt, which
    // exists in sub, so the question comes up and gets the scripted No.
    Type("inner");
    Key(VK_RETURN);
    ASSERT_EQ(MessageBoxLog().size(), 1u);
    EXPECT_EQ(F->GetModalResult(), mrNone) << "declining keeps the form open";
    EXPECT_TRUE(F->GetVisible());
    // A typed folder name is entered too; then a new name is taken.
    F->NameEdit()->SetText("..");
    Click(Middle(F->OkButton()));
    EXPECT_EQ(F->Folder(), Folder);
    // With the default extension this is report.txt in the scratch folder. No such file exists, so
    // no second question comes, and the message box log still has one entry at the end.
    F->NameEdit()->SetText("report");
    Picture("dialogs_save.png");
    Key(VK_RETURN);
  });
  ASSERT_TRUE(Dialog.Execute());
  EXPECT_EQ(Dialog.GetFileName(), In("report.txt"));
  EXPECT_EQ(MessageBoxLog().size(), 1u);
}

TEST_F(TDialogFormTest, SeveralNamesTypedInQuotesAndAMaskTyped) {
  TOpenDialog Dialog(nullptr);
  Dialog.SetInitialDir(Folder.string());
  Dialog.SetOptions({ofAllowMultiSelect, ofFileMustExist, ofHideReadOnly});
  SetModalAnswerer([&](TCustomForm& Form) {
    TFileDialogForm* F = TheForm<TFileDialogForm>(Form);
    if (!F) return;
    EXPECT_EQ(F->ReadOnlyBox(), nullptr) << "ofHideReadOnly hides the box";
    EXPECT_EQ(Lines(F->FileList()).size(), 4u) << "no filter: every file";
    Click(Middle(F->NameEdit()));
    // A name with a wildcard is taken as a mask: Enter lists by it and keeps the form open.
    Type("*.md");
    Key(VK_RETURN);
    EXPECT_EQ(Lines(F->FileList()), std::vector<std::string>{"notes.md"}) << "a typed mask lists by it";
    // Empties the edit so that only the quoted names stand in it. The focus is still there, so the
    // typing goes on without another click.
    F->NameEdit()->SetText("");
    Type("\"a.txt\" \"notes.md\"");
    Key(VK_RETURN);
  });
  ASSERT_TRUE(Dialog.Execute());
  ASSERT_EQ(Dialog.GetFiles()->Count(), 2);
  // The files come as full paths in the order typed.
  EXPECT_EQ(Dialog.GetFiles()->Strings(0), In("a.txt"));
  EXPECT_EQ(Dialog.GetFiles()->Strings(1), In("notes.md"));
}

TEST_F(TDialogFormTest, AHandlerMayFreeTheDialog) {
  // Made with new because its own help handler deletes it.
  auto* Dialog = new TOpenDialog(nullptr);
  Dialog->SetOptions({ofShowHelp});
  // The dialog goes while its Execute is still running further up the stack. From then on Execute
  // may not touch the object and can only answer false.
  Dialog->SetOnHelp([&](TObject*) { delete Dialog; });
  SetModalAnswerer([&](TCustomForm& Form) {
    if (TFileDialogForm* F = TheForm<TFileDialogForm>(Form)) Click(Middle(F->HelpButton()));
  });
  EXPECT_FALSE(Dialog->Execute()) << "freed by its help handler while the form runs";
  // Takes the answerer away, so that the dialogs below are left to scripted answers.
  SetModalAnswerer(nullptr);
  // The same for the other kinds: 0 is the save dialog, 1 the colour dialog and 2 the font dialog,
  // each deleted by its own OnShow, before any question is put.
  for (int Kind = 0; Kind < 3; ++Kind) {
    TCommonDialog* D = Kind == 0   ? static_cast<TCommonDialog*>(new TSaveDialog(nullptr))
                       : Kind == 1 ? static_cast<TCommonDialog*>(new TColorDialog(nullptr))
                                   : static_cast<TCommonDialog*>(new TFontDialog(nullptr));
    D->SetOnShow([D](TObject*) { delete D; });
    // The answer serves as a probe: it is still pending afterwards only if the host was never
    // asked.
    ScriptDialogAnswer(TDialogAnswer::File("x.txt"));
    EXPECT_FALSE(D->Execute()) << "freed by OnShow: " << Kind;
    EXPECT_EQ(PendingDialogAnswers(), 1u) << "nobody was asked";
    // Drops the unused answer, or the next round would count two.
    ResetDialogHost();
  }
}

TEST_F(TDialogFormTest, CancellingTheFileForm) {
  TOpenDialog Dialog(nullptr);
  Dialog.SetInitialDir(Folder.string());
  // Cancelling must leave this name as it is.
  Dialog.SetFileName("untouched");
  SetModalAnswerer([&](TCustomForm& Form) {
    if (TFileDialogForm* F = TheForm<TFileDialogForm>(Form)) Click(Middle(F->CancelButton()));
  });
  EXPECT_FALSE(Dialog.Execute());
  EXPECT_EQ(Dialog.GetFileName(), "untouched");
  // The same dialog is run a second time, which also shows that a cancelled one can be executed
  // again.
  SetModalAnswerer([&](TCustomForm&) { Key(VK_ESCAPE); });
  EXPECT_FALSE(Dialog.Execute()) << "Escape is the Cancel button";
}

TEST_F(TDialogFormTest, TheColourFormPicksASwatchByMouseAndKeys) {
  TColorDialog Dialog(nullptr);
  Dialog.SetColor(RGB(0, 255, 0));
  SetModalAnswerer([&](TCustomForm& Form) {
    TColorDialogForm* F = TheForm<TColorDialogForm>(Form);
    if (!F) return;
    TColorPalette* P = F->Palette();
    EXPECT_EQ(P->GetSelected(), 18) << "the starting colour is marked";
    Picture("dialogs_color.png");
    // Swatch 8 is pure red. Its middle is read from the screen first, to show that the colour
    // painted there is the one in the table.
    const TRect Cell = TColorPalette::CellRect(8);
    const TPoint Inside = P->ClientToScreen({(Cell.Left + Cell.Right) / 2, (Cell.Top + Cell.Bottom) / 2});
    EXPECT_EQ(GetScreenPixel(Inside.X, Inside.Y), TColorPalette::Colors[8]);
    Click(Inside);
    EXPECT_EQ(F->Chosen(), RGB(255, 0, 0));
    // From swatch 8, Down goes one row further, 8 swatches, to 16, and Right goes to 17.
    Key(VK_DOWN);
    Key(VK_RIGHT);
    EXPECT_EQ(P->GetSelected(), 17);
    Click(Middle(F->OkButton()));
  });
  ASSERT_TRUE(Dialog.Execute());
  EXPECT_EQ(Dialog.GetColor(), TColorPalette::Colors[17]);
  SetModalAnswerer([&](TCustomForm& Form) {
    if (TColorDialogForm* F = TheForm<TColorDialogForm>(Form)) {
      // The point (3, 3) lies in swatch 0. Choosing it and then cancelling must leave the dialog's
      // colour at swatch 17.
      Click(F->Palette()->ClientToScreen({3, 3}));
      Click(Middle(F->CancelButton()));
    }
  });
  EXPECT_FALSE(Dialog.Execute());
  EXPECT_EQ(Dialog.GetColor(), TColorPalette::Colors[17]);
  // A double click on a swatch chooses and confirms at once.
  SetModalAnswerer([&](TCustomForm& Form) {
    // The point (30, 3) lies in swatch 1, the next one in the top row.
    if (TColorDialogForm* F = TheForm<TColorDialogForm>(Form)) DoubleClick(F->Palette()->ClientToScreen({30, 3}));
  });
  EXPECT_TRUE(Dialog.Execute());
  EXPECT_EQ(Dialog.GetColor(), TColorPalette::Colors[1]);
}

TEST_F(TDialogFormTest, TheFontFormChoosesFamilyStyleAndSize) {
  TFontDialog Dialog(nullptr);
  Dialog.GetFont()->SetName("Arial");
  Dialog.GetFont()->SetSize(10);
  // Bounds both what the list offers and what may be typed: 72 is not listed, and 99 is refused
  // below.
  Dialog.SetMaxFontSize(48);
  SetModalAnswerer([&](TCustomForm& Form) {
    TFontDialogForm* F = TheForm<TFontDialogForm>(Form);
    if (!F) return;
    EXPECT_EQ(F->FamilyList()->GetItems()->Strings(F->FamilyList()->GetItemIndex()), "DejaVu Sans")
        << "a classic name shows as the family that draws it";
    EXPECT_EQ(F->SizeList()->GetItems()->IndexOf("72"), -1) << "sizes past MaxFontSize are not offered";
    Click(ItemPoint(F->FamilyList(), "DejaVu Sans Mono"));
    Click(ItemPoint(F->StyleList(), "Bold"));
    Click(ItemPoint(F->SizeList(), "20"));
    // A click in the size list fills the edit, and the sample takes on the family and the size
    // straight away.
    EXPECT_EQ(F->SizeEdit()->GetText(), "20");
    EXPECT_EQ(F->Sample()->GetFont()->GetName(), "DejaVu Sans Mono");
    EXPECT_EQ(F->Sample()->GetFont()->GetSize(), 20);
    Picture("dialogs_font.png");
    // A size the dialog does not take beeps and keeps the form open.
    F->SizeEdit()->SetText("99");
    // Emptied so that the count below is that of the refused size alone.
    ClearBeepLog();
    Click(Middle(F->OkButton()));
    EXPECT_EQ(BeepLog().size(), 1u);
    EXPECT_EQ(F->GetModalResult(), mrNone);
    F->SizeEdit()->SetText("20");
    Click(Middle(F->OkButton()));
  });
  ASSERT_TRUE(Dialog.Execute());
  EXPECT_EQ(Dialog.GetFont()->GetName(), "DejaVu Sans Mono");
  EXPECT_EQ(Dialog.GetFont()->GetSize(), 20);
  // Bold alone, as picked in the style list.
  EXPECT_EQ(Dialog.GetFont()->GetStyle(), TFontStyles{fsBold});
}

// The families listed are the installed ones, never the classic names
// that only stand for them; every list shows whole rows; a font whose
// family is left alone keeps its own (classic) name.
TEST_F(TDialogFormTest, TheFontFormListsInstalledFamiliesInWholeRows) {
  TFontDialog Dialog(nullptr);
  Dialog.GetFont()->SetName("MS Sans Serif");
  Dialog.GetFont()->SetSize(8);
  SetModalAnswerer([&](TCustomForm& Form) {
    TFontDialogForm* F = TheForm<TFontDialogForm>(Form);
    if (!F) return;
    // Compared with the whole installed list, so order and completeness count as well.
    EXPECT_EQ(Lines(F->FamilyList()), InstalledFontFamilies());
    for (const char* Classic : {"Arial", "MS Sans Serif", "Tahoma", "Courier New", "Small Fonts"})
      EXPECT_EQ(F->FamilyList()->GetItems()->IndexOf(Classic), -1) << Classic;
    EXPECT_EQ(F->FamilyList()->GetItems()->Strings(F->FamilyList()->GetItemIndex()), "DejaVu Sans");
    for (TListBox* List : {F->FamilyList(), F->StyleList(), F->SizeList()}) {
      const int Row = static_cast<int>(SendMessage(List->Handle(), LB_GETITEMHEIGHT, 0, 0));
      // Also guards the division below. A fatal assertion leaves only this lambda, not the test.
      ASSERT_GT(Row, 0);
      // With rows of 16 pixels, for example, a height of 96 passes with six rows, while 100 would
      // leave a strip of 4.
      EXPECT_EQ(List->ClientHeight() % Row, 0) << "no row cut in half: " << List->ClientHeight() << " by " << Row;
      EXPECT_GE(List->ClientHeight() / Row, 4);
    }
    // Only the size is picked; the family and style lists are not touched.
    Click(ItemPoint(F->SizeList(), "12"));
    Click(Middle(F->OkButton()));
  });
  ASSERT_TRUE(Dialog.Execute());
  EXPECT_EQ(Dialog.GetFont()->GetName(), "MS Sans Serif") << "the family was not changed";
  EXPECT_EQ(Dialog.GetFont()->GetSize(), 12);
}

} // namespace
} // namespace zelmar_test
