#pragma once
// The example form: a form being designed, shown inside the main form,
// with one of every component the package has so far, live and wired up.
// It paints itself as a small form (a raised frame and a caption bar) so
// that it reads as the designed form, apart from the program's own frame.
//
//   Outline        TUniList, check boxes and a collapsible outline
//   RadioGroup     TUniList of radio buttons, one choice at a time
//   Buttons        TUniButton of the group-box kind, framing the others:
//     ThreeState, CheckBox, RadioButton, PushButton   TUniButton kinds
//     OwnerDrawn   TUniButton drawn by the program (TPaintedButton)
//   StartStop      TStartButton: its two captions swap at every click
//   Expression     TEdit evaluated by a TCalculator as it is typed,
//                  ExpressionResult showing the answer or the error
//   FruitButton    a button that drops FloatingList (TPopupListBox)
//   Notes          TMemo
//   Size           TComboBox (a drop-down list)
//   Jump           TDBJump browsing Records, a table of a few thousand
//                  rows in an SQLite file made on first run in the user's
//                  data folder (SampleDatabasePath), or on the PostgreSQL
//                  server of --database (ServerSample.h), with RecordName
//                  and RecordAmount (TDBEdit) showing its fields
//   PickEdit ... LinesEdit   a TUniEdit in each style (TExampleEdits),
//                  in the fourth column
//   InspectorPanel a combo box of these controls and a TPropListBox
//                  showing the chosen one's properties (TExampleInspector)
//   Status         the last thing done, in a sunken strip (StatusLine),
//                  for people and for tests
//
// It lays out with Align, so it follows the window: the status line and
// the records' row (RecordsRow) at the bottom, the columns above them
// from the left (ListsColumn, ButtonsColumn) and from the right
// (EditsColumn), and between them FieldsColumn, which takes the width left
// over (the expression, its answer and the combo box widen, the memo
// grows both ways). The columns are bands (TBand) in the order of the
// tab, which runs down each column from the left and then along the row.

#include "apps/designer/Band.h"
#include "apps/designer/CalcField.h"
#include "apps/designer/DropButton.h"
#include "apps/designer/ExampleEdits.h"
#include "apps/designer/ExampleInspector.h"
#include "apps/designer/ExampleOutline.h"
#include "apps/designer/PaintedButton.h"
#include "buttons/StartButton.h"
#include "navigator/ZikJump.h"
#include "platform/controls/CustomPanel.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/data/PgDataSet.h"
#include "platform/data/SQLiteDataSet.h"
#include "platform/data/controls/DBEdit.h"

#include <memory>
#include <string>

namespace designer {

class TExampleForm : public platform::TCustomPanel {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  // The height of the caption bar it paints.
  static constexpr int CaptionHeight = 20;
  static constexpr int DesignedWidth = 920;
  static constexpr int DesignedHeight = 580;

  // Placed on Parent first: some of its controls need their windows while
  // they are set up (a combo box's item index, a button's check state).
  TExampleForm(platform::TComponent* AOwner, platform::TWinControl* Parent);
  ~TExampleForm() override;

  UniList::TUniList* Outline() const { return FOutline; }
  UniList::TUniList* RadioGroup() const { return FRadioGroup; }
  UniButton::TUniButton* Button(UniButton::TButtonStyle Kind) const;
  StartButton::TStartButton* StartStop() const { return FStartStop; }
  TCalcField& Calc() const { return *FCalc; }
  TDropButton* FruitButton() const { return FFruitButton; }
  platform::TMemo* Notes() const { return FNotes; }
  platform::TComboBox* Size() const { return FSize; }
  platform::TLabel* Status() const { return FStatus; }
  ZikJump::TDBJump* Jump() const { return FJump; }
  // A TSQLiteDataSet, or a TPgDataSet when RecordsDatabase() is set.
  platform::TDataSet* Records() const { return FRecords; }
  TExampleEdits& Edits() const { return *FEdits; }
  TExampleInspector* Inspector() const { return FInspector; }

  // Shows Text in the status line.
  void Report(const std::string& Text);

protected:
  void Paint() override;
  void AdjustClientRect(platform::TRect& Rect) override;

private:
  void MakeLists(platform::TWinControl* Column);
  void MakeButtons(platform::TWinControl* Column);
  void MakeFields(platform::TWinControl* Column);
  void MakeStatusLine();
  void MakeRecords(platform::TWinControl* Row);
  void OpenRecords();
  // A label at the left of Parent, Y down, W wide.
  platform::TLabel* Caption(platform::TWinControl* Parent, const std::string& Name, const std::string& Text, int Y,
                            int W);
  // A label at the top of Band, across it, over the control under it.
  void TopCaption(platform::TWinControl* Band, const std::string& Name, const std::string& Text);
  UniButton::TUniButton* MakeButton(platform::TWinControl* Column, UniButton::TButtonStyle Kind,
                                    const std::string& Name, const std::string& Text, const platform::TRect& R);
  void Pressed(platform::TObject* Sender);

  TExampleOutline FOutlineModel;
  UniList::TUniList* FOutline = nullptr;
  UniList::TUniList* FRadioGroup = nullptr;
  UniButton::TUniButton* FButtons[6] = {};
  StartButton::TStartButton* FStartStop = nullptr;
  std::unique_ptr<TCalcField> FCalc;
  std::unique_ptr<TExampleEdits> FEdits;
  TDropButton* FFruitButton = nullptr;
  platform::TLabel* FFruit = nullptr;
  platform::TMemo* FNotes = nullptr;
  platform::TComboBox* FSize = nullptr;
  platform::TLabel* FStatus = nullptr;
  platform::TDataSet* FRecords = nullptr;
  platform::TDataSource* FRecordsSource = nullptr;
  ZikJump::TDBJump* FJump = nullptr;
  TExampleInspector* FInspector = nullptr;
  int FPresses = 0;
};

// The sample database: $XDG_DATA_HOME/zelmar/sample.db, else
// ~/.local/share/zelmar/sample.db. Made (with its folders) when missing:
// the table "records" (ID, Name, Amount) of SampleRows rows.
inline constexpr int SampleRows = 3000;
std::string SampleDatabasePath();
void MakeSampleDatabase(const std::string& Path);

} // namespace designer
