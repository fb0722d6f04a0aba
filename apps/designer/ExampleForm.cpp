#include "apps/designer/ExampleForm.h"

#include "apps/designer/ServerSample.h"

#include "platform/graphics/Colors.h"
#include "platform/graphics/Frame3D.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiConsts.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace designer {

using namespace platform;
using namespace UniButton;
using UniList::TUniList;

namespace {

// Widths of the fixed columns (each with its gap of 12 to the next) and of
// the edits' column at the right; the column of fields between them takes
// what is left. Records is the band of the records above the status line.
constexpr int LeftW = 224, MiddleW = 212, EditsW = 216, Gap = 12, RecordsH = 46, StatusH = 20, InspectorH = 156;
constexpr int ListW = LeftW - Gap, ButtonsW = MiddleW - Gap;

const char* const KindNames[] = {"Three-state", "Check box", "Radio button", "Push button", "Owner-drawn", ""};

} // namespace

const TClassInfo& TExampleForm::ClassInfo() { return ClassInfoOf<TExampleForm, TCustomPanel>("TExampleForm"); }

TExampleForm::TExampleForm(TComponent* AOwner, TWinControl* Parent) : TCustomPanel(AOwner) {
  SetName("ExampleForm");
  SetCaption("Example form");
  SetBounds(0, 0, DesignedWidth, DesignedHeight);
  SetParent(Parent);
  // In the order of the tab: the columns from the left, then the records.
  DisableAlign();
  MakeLists(new TBand(this, this, "ListsColumn", alLeft, LeftW));
  MakeButtons(new TBand(this, this, "ButtonsColumn", alLeft, MiddleW));
  MakeFields(new TBand(this, this, "FieldsColumn", alClient, 0));
  auto* EditsColumn = new TBand(this, this, "EditsColumn", alRight, EditsW);
  FEdits = std::make_unique<TExampleEdits>(this, EditsColumn, Gap, 0, EditsW - Gap,
                                           [this](const std::string& Text) { Report(Text); });
  MakeStatusLine();
  // The inspector lies below the records' row and comes after it in the
  // tab; it is filled last, so that it offers every other control.
  auto* InspectorRow = new TBand(this, this, "InspectorRow", alBottom, InspectorH, Rect(0, Gap / 2, 0, Gap / 2));
  auto* RecordsRow = new TBand(this, this, "RecordsRow", alBottom, RecordsH);
  MakeRecords(RecordsRow);
  InspectorRow->SetTabOrder(RecordsRow->GetTabOrder());
  FInspector = new TExampleInspector(this, InspectorRow, Bounds(0, 0, DesignedWidth, InspectorH - Gap));
  FInspector->SetAlign(alClient);
  EnableAlign();
  FInspector->FillTargets();
  FInspector->Choose("PushButton");
}

TExampleForm::~TExampleForm() = default;

void TExampleForm::AdjustClientRect(TRect& Rect) {
  TCustomPanel::AdjustClientRect(Rect);
  // Below the caption bar it paints, with the designed form's margins.
  Rect.Left += Gap - 1;
  Rect.Top += CaptionHeight + 9;
  Rect.Right -= Gap - 1;
  Rect.Bottom -= 9;
}

TLabel* TExampleForm::Caption(TWinControl* Parent, const std::string& Name, const std::string& Text, int Y, int W) {
  auto* L = new TLabel(this);
  L->SetName(Name);
  L->SetCaption(Text);
  L->SetBounds(0, Y, W, 16);
  L->SetParent(Parent);
  return L;
}

void TExampleForm::TopCaption(TWinControl* Band, const std::string& Name, const std::string& Text) {
  // Two pixels more than the text, the gap to the control under it.
  TLabel* L = Caption(Band, Name, Text, 0, 100);
  L->SetHeight(18);
  L->SetAlign(alTop);
}

void TExampleForm::MakeLists(TWinControl* Column) {
  Caption(Column, "OutlineLabel", "Outline (double-click or + to open):", 0, ListW);
  FOutline = new TUniList(this);
  FOutline->SetName("Outline");
  FOutline->SetListStyle(UniList::lsCheckBox);
  FOutline->SetListOptions({UniList::loAutoCheck, UniList::loDrawFocus, UniList::loOutline});
  FOutline->SetBounds(0, 18, ListW, 184);
  FOutline->SetParent(Column);
  FOutlineModel.Attach(FOutline);
  // Measured again now that there are items to measure.
  FOutline->ResetItemHeight();
  // One branch open and a few marks, so the outline shows what it does.
  FOutline->Expand(0);
  FOutline->SetCheckState(1, cbChecked);
  FOutline->SetCheckState(3, cbChecked);
  FOutline->SetOnClickCheck(UniList::TClickCheckEvent([this](TObject*, int Index) {
    Report(FOutline->GetItems()->Strings(Index) + (FOutline->GetChecked(Index) ? " checked." : " unchecked."));
  }));

  Caption(Column, "RadioLabel", "Radio group:", 212, ListW);
  FRadioGroup = new TUniList(this);
  FRadioGroup->SetName("RadioGroup");
  FRadioGroup->SetListStyle(UniList::lsRadioButton);
  FRadioGroup->SetBounds(0, 230, ListW, 72);
  FRadioGroup->SetParent(Column);
  for (const char* S : {"Small", "Medium", "Large", "Extra large"}) FRadioGroup->GetItems()->Add(S);
  FRadioGroup->ResetItemHeight();
  FRadioGroup->SetCheckState(1, cbChecked);
  // Tall enough for every item (17 pixels each in the project's font and
  // the sunken edge), so no scroll bar shows.
  FRadioGroup->SetHeight(4 * 17 + 4);
  FRadioGroup->SetOnClickCheck(UniList::TClickCheckEvent(
      [this](TObject*, int Index) { Report("Size " + FRadioGroup->GetItems()->Strings(Index) + " chosen."); }));
}

TUniButton* TExampleForm::MakeButton(TWinControl* Column, TButtonStyle Kind, const std::string& Name,
                                     const std::string& Text, const TRect& R) {
  TUniButton* B = Kind == bsOwnerDraw ? new TPaintedButton(this, Column) : new TUniButton(this);
  B->SetName(Name);
  // The kind is a style bit of the window, which needs the parent.
  B->SetParent(Column);
  B->SetStyle(Kind);
  B->SetCaption(Text);
  B->SetBoundsRect(R);
  if (Kind != bsGroupBox) {
    // Reached by Tab as every control a person works is.
    B->SetTabStop(true);
    B->SetOnClick([this](TObject* Sender) { Pressed(Sender); });
  }
  FButtons[Kind] = B;
  return B;
}

void TExampleForm::MakeButtons(TWinControl* Column) {
  // The frame first: a new window goes above its elder siblings, so the
  // buttons lie over the group box.
  MakeButton(Column, bsGroupBox, "Buttons", "Button kinds", Bounds(0, 0, ButtonsW, 164));
  const int X = 12, W = ButtonsW - 2 * X;
  MakeButton(Column, bs3State, "ThreeState", KindNames[bs3State], Bounds(X, 20, W, 22));
  MakeButton(Column, bsCheckBox, "CheckBox", KindNames[bsCheckBox], Bounds(X, 44, W, 22));
  MakeButton(Column, bsRadioButton, "RadioButton", KindNames[bsRadioButton], Bounds(X, 68, W, 22));
  MakeButton(Column, bsPushButton, "PushButton", KindNames[bsPushButton], Bounds(X, 96, W, 26));
  MakeButton(Column, bsOwnerDraw, "OwnerDrawn", KindNames[bsOwnerDraw], Bounds(X, 128, W, 26));
  // Outside the group box: a label is painted by its parent, under every
  // window on it.
  Caption(Column, "StartLabel", "Two captions, swapped by a click:", 174, ButtonsW);
  FStartStop = new StartButton::TStartButton(this);
  FStartStop->SetName("StartStop");
  FStartStop->SetCaption("Start");
  FStartStop->SetCaption2("Stop");
  FStartStop->SetBoundsRect(Bounds(X, 192, W, 26));
  FStartStop->SetParent(Column);
  FStartStop->SetTabStop(true);
  FStartStop->SetOnClick(
      [this](TObject*) { Report(std::string("Two-caption button: now ") + FStartStop->GetCaption() + "."); });
}

// The column between the fixed ones follows the window: the expression,
// its answer on a line of its own and the combo box take its width, and
// the memo the height left over.
void TExampleForm::MakeFields(TWinControl* Column) {
  auto* CalcBand = new TBand(this, Column, "CalcBand", alTop, 57);
  TopCaption(CalcBand, "ExpressionLabel", "Expression (evaluated as you type):");
  FCalc = std::make_unique<TCalcField>(this, CalcBand);
  FCalc->Stack();
  FCalc->Edit()->SetText("2+3*4");

  auto* FruitBand = new TBand(this, Column, "FruitBand", alTop, 52);
  Caption(FruitBand, "FruitLabel", "Floating list:", 10, 124);
  FFruitButton = new TDropButton(this);
  FFruitButton->SetName("FruitButton");
  FFruitButton->SetCaption("Choose a fruit");
  FFruitButton->SetBoundsRect(Bounds(0, 28, 124, 24));
  FFruitButton->SetParent(FruitBand);
  for (const char* S : {"Apple", "Apricot", "Banana", "Blueberry", "Cherry", "Damson", "Elderberry", "Fig"})
    FFruitButton->List()->GetItems()->Add(S);
  FFruit = Caption(FruitBand, "Fruit", "(none)", 32, 100);
  FFruit->SetLeft(130);
  FFruitButton->SetOnChoose([this](TObject*) {
    FFruit->SetCaption(FFruitButton->Choice());
    Report(FFruitButton->Choice() + " chosen from the floating list.");
  });

  // The memo before the combo box in the order of the tab, as on the screen.
  auto* NotesBand = new TBand(this, Column, "NotesBand", alClient, 0, Rect(0, 10, 0, 0));
  auto* SizeBand = new TBand(this, Column, "SizeBand", alBottom, 49, Rect(0, 10, 0, 0));
  TopCaption(NotesBand, "NotesLabel", "Memo:");
  FNotes = new TMemo(this);
  FNotes->SetName("Notes");
  FNotes->SetBoundsRect(Bounds(0, 18, 100, 92));
  FNotes->SetParent(NotesBand);
  FNotes->SetAlign(alClient);
  FNotes->SetScrollBars(ssVertical);
  for (const char* S : {"Zelmar components,", "live in a real window.", "Type here."}) FNotes->GetLines()->Add(S);

  TopCaption(SizeBand, "SizeLabel", "Combo box:");
  FSize = new TComboBox(this);
  FSize->SetName("Size");
  FSize->SetStyle(csDropDownList);
  FSize->SetBoundsRect(Bounds(0, 18, 100, 21));
  FSize->SetParent(SizeBand);
  FSize->SetAlign(alTop);
  for (const char* S : {"Letter", "Legal", "A4", "A5"}) FSize->GetItems()->Add(S);
  FSize->SetItemIndex(2);
  FSize->SetOnChange([this](TObject*) { Report("Paper " + FSize->GetText() + " chosen."); });
}

void TExampleForm::MakeStatusLine() {
  // A sunken strip across the bottom, so the line reads as the form's status.
  auto* Strip = new TBand(this, this, "StatusLine", alBottom, StatusH, Rect(3, 1, 3, 1));
  Strip->SetBevelOuter(bvLowered);
  FStatus = new TLabel(this);
  FStatus->SetName("Status");
  FStatus->SetCaption("Ready.");
  FStatus->SetParent(Strip);
  FStatus->SetAlign(alClient);
}

std::string SampleDatabasePath() {
  namespace fs = std::filesystem;
  const char* DataHome = std::getenv("XDG_DATA_HOME");
  fs::path Base;
  if (DataHome && *DataHome)
    Base = DataHome;
  else if (const char* Home = std::getenv("HOME"); Home && *Home)
    Base = fs::path(Home) / ".local" / "share";
  else
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set");
  return (Base / "zelmar" / "sample.db").string();
}

void MakeSampleDatabase(const std::string& Path) {
  namespace fs = std::filesystem;
  if (fs::exists(Path)) return;
  fs::create_directories(fs::path(Path).parent_path());
  // Written under a temporary name and renamed, so an interrupted first
  // run leaves no half-made database behind.
  const std::string Temp = Path + ".new";
  fs::remove(Temp);
  sqlite3* Db = nullptr;
  if (sqlite3_open(Temp.c_str(), &Db) != SQLITE_OK) {
    sqlite3_close(Db);
    throw std::runtime_error("cannot make " + Temp);
  }
  const std::string Sql = "CREATE TABLE records (ID INTEGER PRIMARY KEY, Name TEXT NOT NULL, Amount INTEGER);"
                          "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " +
                          std::to_string(SampleRows) +
                          ") INSERT INTO records SELECT x, 'Record ' || x, (x * 37) % 1000 FROM n;";
  char* Error = nullptr;
  const int Rc = sqlite3_exec(Db, Sql.c_str(), nullptr, nullptr, &Error);
  const std::string Message = Error ? Error : "";
  sqlite3_free(Error);
  sqlite3_close(Db);
  if (Rc != SQLITE_OK) {
    fs::remove(Temp);
    throw std::runtime_error("cannot fill " + Temp + ": " + Message);
  }
  fs::rename(Temp, Path);
}

void TExampleForm::MakeRecords(TWinControl* Row) {
  const bool OnServer = !RecordsDatabase().empty();
  Caption(Row, "RecordsLabel",
          OnServer ? "Records (PostgreSQL; type 50% and Enter):" : "Records (SQLite; type 50% and Enter):", 0, 300);
  if (OnServer)
    FRecords = new TPgDataSet(this);
  else
    FRecords = new TSQLiteDataSet(this);
  FRecords->SetName("Records");
  FRecordsSource = new TDataSource(this);
  FRecordsSource->SetName("RecordsSource");
  FRecordsSource->SetDataSet(FRecords);
  FJump = new ZikJump::TDBJump(this);
  FJump->SetName("Jump");
  FJump->SetBounds(0, 18, ListW, 22);
  FJump->SetParent(Row);
  FJump->SetDataSource(FRecordsSource);
  FJump->SetAllowDelete(true);
  FJump->SetShowHint(true);
  FJump->SetOnClick(ZikJump::EDBJumpClick(
      [this](TObject*, TNavigateBtn B) { Report(std::string(ZikJump::ButtonNames[B]) + " done on the records."); }));
  auto Field = [&](const std::string& Name, const std::string& FieldName, int X, int W) {
    auto* E = new TDBEdit(this);
    E->SetName(Name);
    E->SetBounds(X, 18, W, 22);
    E->SetParent(Row);
    E->SetDataSource(FRecordsSource);
    E->SetDataField(FieldName);
  };
  // Under the columns they belong with.
  Field("RecordName", "Name", LeftW, ButtonsW);
  Field("RecordAmount", "Amount", LeftW + MiddleW, 124);
  try {
    OpenRecords();
  } catch (const std::exception& E) {
    // The form works without its records; the navigator's hint says why.
    FJump->SetHint(E.what());
  }
}

void TExampleForm::OpenRecords() {
  if (auto* Server = dynamic_cast<TPgDataSet*>(FRecords)) {
    MakeServerSample(RecordsDatabase());
    Server->SetConnectionString(RecordsDatabase());
    Server->SetTableName("records");
  } else {
    auto* File = static_cast<TSQLiteDataSet*>(FRecords);
    const std::string Path = SampleDatabasePath();
    MakeSampleDatabase(Path);
    File->SetDatabaseName(Path);
    File->SetTableName("records");
  }
  FRecords->Open();
}

TUniButton* TExampleForm::Button(TButtonStyle Kind) const { return FButtons[Kind]; }

void TExampleForm::Pressed(TObject* Sender) {
  auto* B = static_cast<TUniButton*>(Sender);
  static const char* const StateNames[] = {"unchecked", "checked", "grayed"};
  std::string Text = B->GetCaption() + " pressed";
  if (B->GetButtonStyle() == bsPushButton || B->GetButtonStyle() == bsOwnerDraw)
    Text += " (" + std::to_string(++FPresses) + ")";
  else
    Text += std::string(", now ") + StateNames[B->GetCheckState()];
  Report(Text + ".");
}

void TExampleForm::Report(const std::string& Text) { FStatus->SetCaption(Text); }

void TExampleForm::Paint() {
  TCanvas* C = GetCanvas();
  TRect R = GetClientRect();
  C->GetBrush()->SetColor(GetColor());
  C->FillRect(R);
  Frame3D(C, R, clBtnHighlight, clBtnShadow, 1);
  const TRect Bar{R.Left + 1, R.Top + 1, R.Right - 1, R.Top + 1 + CaptionHeight - 2};
  C->GetBrush()->SetColor(clActiveCaption);
  C->FillRect(Bar);
  C->SetFont(GetFont());
  C->GetFont()->SetColor(clCaptionText);
  C->GetFont()->SetStyle({fsBold});
  SetBkMode(C->GetHandle(), TRANSPARENT);
  TRect Text{Bar.Left + 6, Bar.Top, Bar.Right, Bar.Bottom};
  DrawText(C->GetHandle(), GetCaption(), Text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace designer
