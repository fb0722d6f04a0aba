#pragma once
// The example form: a form being designed, shown inside the main form,
// with one of every component the package has so far, live and wired up.
// It paints itself as a small form (a raised frame and a caption bar) so
// that it reads as the designed form, apart from the program's own frame;
// its border style is bsNone, so its size is its client size whether it
// is framed in a window (a child window there) or a window of its own.
//
//   Outline        TUniList, check boxes and a collapsible outline
//   RadioGroup     TUniList of radio buttons, one choice at a time
//   Buttons        TUniButton of the group-box kind, framing the others:
//     ThreeState, CheckBox, RadioButton, PushButton   TUniButton kinds
//     OwnerDrawn   TUniButton drawn by the program (TPaintedButton)
//   StartStop      TStartButton: its two captions swap at every click
//   Expression     TAlignEdit evaluated by a TCalculator as it is typed,
//                  ExpressionResult showing the answer or the error
//   FruitButton    a button that drops FloatingList (TPopupListBox)
//   Notes          TMemo
//   Size           TAlignComboBox (a drop-down list)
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
//
// The layout is the form file forms/ExampleForm.zfm, embedded in the
// program as the form resource of TExampleForm (ExampleFormFile.h); the
// file names the handlers below, and the reader binds the fields below to
// its components. Two ways make one:
//
//   - The program: TExampleForm(Owner, Parent) places the bare form on
//     Parent and reads the resource into it (InitInheritedComponent); it
//     builds nothing itself.
//   - A form reader (the designer opening the file, or running it): the
//     class registry's factory makes a bare TExampleForm(Owner), which reads
//     nothing, and the reader fills it from the text it was given. So the
//     tree is read once, by whoever made the form.
//
// Either way, what a form file cannot hold is set up once the text is read
// (Loaded): the outline's tree, check marks and list items, the answer of
// the expression, the inspector's choice of control. The records open
// after the whole read (a data set being read cannot open): the program's
// constructor opens them, a form read otherwise when it is first shown.
// In the design state (csDesigning) none of this runs, so the designer
// sees, and saves, the form file as it is; only the edits' texts lose the
// line break a form file's lines are read with there too
// (DropLastLineBreaks), which leaves their lines as they were. A designer
// that reads its text again into the same form (undo) makes a bare one to
// reset it to: that too reads nothing.

#include "apps/designer/Band.h"
#include "apps/designer/CalcField.h"
#include "apps/designer/DropButton.h"
#include "apps/designer/ExampleEdits.h"
#include "apps/designer/ExampleInspector.h"
#include "apps/designer/ExampleOutline.h"
#include "apps/designer/PaintedButton.h"
#include "buttons/StartButton.h"
#include "navigator/ZikJump.h"
#include "platform/controls/Form.h"
#include "platform/controls/stdctrls/CustomComboBox.h"
#include "platform/controls/stdctrls/CustomMemo.h"
#include "platform/controls/stdctrls/Label.h"
#include "platform/data/DataSource.h"
#include "platform/data/PgDataSet.h"
#include "platform/data/SQLiteDataSet.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/graphics/Canvas.h"

#include <memory>
#include <string>

namespace designer {

class TExampleForm;

} // namespace designer

template <>
struct platform::Published<designer::TExampleForm>;

namespace designer {

class TExampleForm : public platform::TForm {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  // The height of the caption bar it paints.
  static constexpr int CaptionHeight = 20;
  static constexpr int DesignedWidth = 920;
  static constexpr int DesignedHeight = 580;

  // The program's: on Parent, read from the form resource, live.
  TExampleForm(platform::TComponent* AOwner, platform::TWinControl* Parent);
  // A bare form, for a reader to fill (the class registry's factory).
  explicit TExampleForm(platform::TComponent* AOwner);
  ~TExampleForm() override;

  void Dispatch(platform::TMessage& Message) override;

  UniList::TUniList* Outline() const { return FOutline; }
  UniList::TUniList* RadioGroup() const { return FRadioGroup; }
  UniButton::TUniButton* Button(UniButton::TButtonStyle Kind) const;
  StartButton::TStartButton* StartStop() const { return FStartStop; }
  TCalcField& Calc() { return FCalc; }
  TDropButton* FruitButton() const { return FFruitButton; }
  platform::TMemo* Notes() const { return FNotes; }
  platform::TComboBox* Size() const { return FSize; }
  platform::TLabel* Status() const { return FStatus; }
  ZikJump::TDBJump* Jump() const { return FJump; }
  // A TSQLiteDataSet, or a TPgDataSet when RecordsDatabase() is set.
  platform::TDataSet* Records() const { return FRecords; }
  TExampleEdits& Edits() { return FEdits; }
  TExampleInspector* Inspector() const { return FInspector; }

  // Shows Text in the status line.
  void Report(const std::string& Text);

  // The handlers the form file names.
  void OutlineClickCheck(platform::TObject* Sender, int Index);
  void OutlineExpand(platform::TObject* Sender, int Index, UniList::TItemInfo Info);
  void RadioGroupClickCheck(platform::TObject* Sender, int Index);
  void ButtonClick(platform::TObject* Sender);
  void StartStopClick(platform::TObject* Sender);
  void ExpressionChange(platform::TObject* Sender);
  void FruitButtonChoose(platform::TObject* Sender);
  void SizeChange(platform::TObject* Sender);
  void JumpClick(platform::TObject* Sender, platform::TNavigateBtn Button);
  void PickEditCloseUp(platform::TObject* Sender, bool Accept);
  void NumberEditUpDown(platform::TObject* Sender, bool Down);
  void NumberEditEdit(platform::TObject* Sender);
  void StyleEditMouseUp(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X,
                        int Y);
  void StyleEditKeyUp(platform::TObject* Sender, platform::WORD& Key, platform::TShiftState Shift);

protected:
  void CreateParams(platform::TCreateParams& Params) override;
  void Loaded() override;
  void PaintWindow(platform::HDC DC) override;
  void AdjustClientRect(platform::TRect& Rect) override;

private:
  friend struct platform::Published<TExampleForm>;

  // Whether the handlers may act: not while read, nor in the design state.
  bool Live() const;
  void SetUpLists();
  // Makes the sample (or the server's table) and opens the records; a
  // failure leaves the form working, the navigator's hint saying why.
  void OpenRecords();
  void PrepareRecords();

  std::unique_ptr<platform::TCanvas> FCanvas;
  TExampleOutline FOutlineModel;
  TCalcField FCalc;
  TExampleEdits FEdits;
  bool FRecordsTried = false;
  int FPresses = 0;

  // Bound by the reader to the components of these names.
  UniList::TUniList* FOutline = nullptr;
  UniList::TUniList* FRadioGroup = nullptr;
  UniButton::TUniButton* FGroupBox = nullptr;
  UniButton::TUniButton* FThreeState = nullptr;
  UniButton::TUniButton* FCheckBox = nullptr;
  UniButton::TUniButton* FRadioButton = nullptr;
  UniButton::TUniButton* FPushButton = nullptr;
  UniButton::TUniButton* FOwnerDrawn = nullptr;
  StartButton::TStartButton* FStartStop = nullptr;
  platform::TEdit* FExpression = nullptr;
  platform::TLabel* FExpressionResult = nullptr;
  TDropButton* FFruitButton = nullptr;
  platform::TLabel* FFruit = nullptr;
  platform::TMemo* FNotes = nullptr;
  platform::TComboBox* FSize = nullptr;
  platform::TLabel* FStatus = nullptr;
  platform::TLabel* FRecordsLabel = nullptr;
  platform::TDataSet* FRecords = nullptr;
  platform::TDataSource* FRecordsSource = nullptr;
  ZikJump::TDBJump* FJump = nullptr;
  TExampleInspector* FInspector = nullptr;
};

// The sample database: $XDG_DATA_HOME/zelmar/sample.db, else
// ~/.local/share/zelmar/sample.db. Made (with its folders) when missing:
// the table "records" (ID, Name, Amount) of SampleRows rows.
inline constexpr int SampleRows = 3000;
std::string SampleDatabasePath();
void MakeSampleDatabase(const std::string& Path);

} // namespace designer

template <>
struct platform::Published<designer::TExampleForm> {
  using T = designer::TExampleForm;
  static constexpr auto Methods = std::tuple{Method<&T::OutlineClickCheck>("OutlineClickCheck"),
                                             Method<&T::OutlineExpand>("OutlineExpand"),
                                             Method<&T::RadioGroupClickCheck>("RadioGroupClickCheck"),
                                             Method<&T::ButtonClick>("ButtonClick"),
                                             Method<&T::StartStopClick>("StartStopClick"),
                                             Method<&T::ExpressionChange>("ExpressionChange"),
                                             Method<&T::FruitButtonChoose>("FruitButtonChoose"),
                                             Method<&T::SizeChange>("SizeChange"),
                                             Method<&T::JumpClick>("JumpClick"),
                                             Method<&T::PickEditCloseUp>("PickEditCloseUp"),
                                             Method<&T::NumberEditUpDown>("NumberEditUpDown"),
                                             Method<&T::NumberEditEdit>("NumberEditEdit"),
                                             Method<&T::StyleEditMouseUp>("StyleEditMouseUp"),
                                             Method<&T::StyleEditKeyUp>("StyleEditKeyUp")};
  static constexpr auto Fields = std::tuple{Field<&T::FOutline>("Outline"),
                                            Field<&T::FRadioGroup>("RadioGroup"),
                                            Field<&T::FGroupBox>("Buttons"),
                                            Field<&T::FThreeState>("ThreeState"),
                                            Field<&T::FCheckBox>("CheckBox"),
                                            Field<&T::FRadioButton>("RadioButton"),
                                            Field<&T::FPushButton>("PushButton"),
                                            Field<&T::FOwnerDrawn>("OwnerDrawn"),
                                            Field<&T::FStartStop>("StartStop"),
                                            Field<&T::FExpression>("Expression"),
                                            Field<&T::FExpressionResult>("ExpressionResult"),
                                            Field<&T::FFruitButton>("FruitButton"),
                                            Field<&T::FFruit>("Fruit"),
                                            Field<&T::FNotes>("Notes"),
                                            Field<&T::FSize>("Size"),
                                            Field<&T::FStatus>("Status"),
                                            Field<&T::FRecordsLabel>("RecordsLabel"),
                                            Field<&T::FRecords>("Records"),
                                            Field<&T::FRecordsSource>("RecordsSource"),
                                            Field<&T::FJump>("Jump"),
                                            Field<&T::FInspector>("InspectorPanel")};
};
