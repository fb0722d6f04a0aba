#include "apps/designer/ExampleForm.h"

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

// The four columns and the top of the content, below the caption bar.
constexpr int LeftX = 12, MiddleX = 236, RightX = 448, RightW = 204, EditsX = 664, EditsW = 204;
constexpr int Top = TExampleForm::CaptionHeight + 10;

const char* const KindNames[] = {"Three-state", "Check box", "Radio button", "Push button", "Owner-drawn", ""};

} // namespace

const TClassInfo& TExampleForm::ClassInfo() { return ClassInfoOf<TExampleForm, TCustomPanel>("TExampleForm"); }

TExampleForm::TExampleForm(TComponent* AOwner, TWinControl* Parent) : TCustomPanel(AOwner) {
  SetName("ExampleForm");
  SetCaption("Example form");
  SetBounds(0, 0, DesignedWidth, DesignedHeight);
  SetParent(Parent);
  MakeLists();
  MakeButtons();
  MakeFields();
  FEdits = std::make_unique<TExampleEdits>(this, this, EditsX, Top, EditsW,
                                           [this](const std::string& Text) { Report(Text); });
  MakeRecords();
  MakeStatusLine();
  // Last, so that it offers every other control.
  FInspector = new TExampleInspector(this, this, Bounds(LeftX, Top + 366, DesignedWidth - 2 * LeftX, 148));
  FInspector->FillTargets();
  FInspector->Choose("PushButton");
}

TExampleForm::~TExampleForm() = default;

TLabel* TExampleForm::Caption(const std::string& Name, const std::string& Text, int X, int Y, int W) {
  auto* L = new TLabel(this);
  L->SetName(Name);
  L->SetCaption(Text);
  L->SetBounds(X, Y, W, 16);
  L->SetParent(this);
  return L;
}

void TExampleForm::MakeLists() {
  Caption("OutlineLabel", "Outline (double-click or + to open):", LeftX, Top, 212);
  FOutline = new TUniList(this);
  FOutline->SetName("Outline");
  FOutline->SetListStyle(UniList::lsCheckBox);
  FOutline->SetListOptions({UniList::loAutoCheck, UniList::loDrawFocus, UniList::loOutline});
  FOutline->SetBounds(LeftX, Top + 18, 212, 184);
  FOutline->SetParent(this);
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

  Caption("RadioLabel", "Radio group:", LeftX, Top + 212, 212);
  FRadioGroup = new TUniList(this);
  FRadioGroup->SetName("RadioGroup");
  FRadioGroup->SetListStyle(UniList::lsRadioButton);
  FRadioGroup->SetBounds(LeftX, Top + 230, 212, 72);
  FRadioGroup->SetParent(this);
  for (const char* S : {"Small", "Medium", "Large", "Extra large"}) FRadioGroup->GetItems()->Add(S);
  FRadioGroup->ResetItemHeight();
  FRadioGroup->SetCheckState(1, cbChecked);
  // Tall enough for every item (17 pixels each in the project's font and
  // the sunken edge), so no scroll bar shows.
  FRadioGroup->SetHeight(4 * 17 + 4);
  FRadioGroup->SetOnClickCheck(UniList::TClickCheckEvent(
      [this](TObject*, int Index) { Report("Size " + FRadioGroup->GetItems()->Strings(Index) + " chosen."); }));
}

TUniButton* TExampleForm::MakeButton(TButtonStyle Kind, const std::string& Name, const std::string& Text,
                                     const TRect& R) {
  TUniButton* B = Kind == bsOwnerDraw ? new TPaintedButton(this, this) : new TUniButton(this);
  B->SetName(Name);
  // The kind is a style bit of the window, which needs the parent.
  B->SetParent(this);
  B->SetStyle(Kind);
  B->SetCaption(Text);
  B->SetBoundsRect(R);
  if (Kind != bsGroupBox) B->SetOnClick([this](TObject* Sender) { Pressed(Sender); });
  FButtons[Kind] = B;
  return B;
}

void TExampleForm::MakeButtons() {
  // The frame first: a new window goes above its elder siblings, so the
  // buttons lie over the group box.
  MakeButton(bsGroupBox, "Buttons", "Button kinds", Bounds(MiddleX, Top, 200, 164));
  const int X = MiddleX + 12, W = 176;
  MakeButton(bs3State, "ThreeState", KindNames[bs3State], Bounds(X, Top + 20, W, 22));
  MakeButton(bsCheckBox, "CheckBox", KindNames[bsCheckBox], Bounds(X, Top + 44, W, 22));
  MakeButton(bsRadioButton, "RadioButton", KindNames[bsRadioButton], Bounds(X, Top + 68, W, 22));
  MakeButton(bsPushButton, "PushButton", KindNames[bsPushButton], Bounds(X, Top + 96, W, 26));
  MakeButton(bsOwnerDraw, "OwnerDrawn", KindNames[bsOwnerDraw], Bounds(X, Top + 128, W, 26));
  // Outside the group box: a label is painted by its parent, under every
  // window on it.
  Caption("StartLabel", "Two captions, swapped by a click:", MiddleX, Top + 174, 200);
  FStartStop = new StartButton::TStartButton(this);
  FStartStop->SetName("StartStop");
  FStartStop->SetCaption("Start");
  FStartStop->SetCaption2("Stop");
  FStartStop->SetBoundsRect(Bounds(X, Top + 192, W, 26));
  FStartStop->SetParent(this);
  FStartStop->SetOnClick(
      [this](TObject*) { Report(std::string("Two-caption button: now ") + FStartStop->GetCaption() + "."); });
}

void TExampleForm::MakeFields() {
  Caption("ExpressionLabel", "Expression (evaluated as you type):", RightX, Top, RightW);
  FCalc = std::make_unique<TCalcField>(this, this);
  FCalc->Place(Bounds(RightX, Top + 18, 124, 21), RightX + RightW);
  FCalc->Edit()->SetText("2+3*4");

  Caption("FruitLabel", "Floating list:", RightX, Top + 50, RightW);
  FFruitButton = new TDropButton(this);
  FFruitButton->SetName("FruitButton");
  FFruitButton->SetCaption("Choose a fruit");
  FFruitButton->SetBoundsRect(Bounds(RightX, Top + 68, 124, 24));
  FFruitButton->SetParent(this);
  for (const char* S : {"Apple", "Apricot", "Banana", "Blueberry", "Cherry", "Damson", "Elderberry", "Fig"})
    FFruitButton->List()->GetItems()->Add(S);
  FFruit = Caption("Fruit", "(none)", RightX + 130, Top + 72, RightW - 130);
  FFruitButton->SetOnChoose([this](TObject*) {
    FFruit->SetCaption(FFruitButton->Choice());
    Report(FFruitButton->Choice() + " chosen from the floating list.");
  });

  Caption("NotesLabel", "Memo:", RightX, Top + 102, RightW);
  FNotes = new TMemo(this);
  FNotes->SetName("Notes");
  FNotes->SetBoundsRect(Bounds(RightX, Top + 120, RightW, 92));
  FNotes->SetParent(this);
  FNotes->SetScrollBars(ssVertical);
  for (const char* S : {"Zelmar components,", "live in a real window.", "Type here."}) FNotes->GetLines()->Add(S);

  Caption("SizeLabel", "Combo box:", RightX, Top + 222, RightW);
  FSize = new TComboBox(this);
  FSize->SetName("Size");
  FSize->SetStyle(csDropDownList);
  FSize->SetBoundsRect(Bounds(RightX, Top + 240, RightW, 21));
  FSize->SetParent(this);
  for (const char* S : {"Letter", "Legal", "A4", "A5"}) FSize->GetItems()->Add(S);
  FSize->SetItemIndex(2);
  FSize->SetOnChange([this](TObject*) { Report("Paper " + FSize->GetText() + " chosen."); });
}

void TExampleForm::MakeStatusLine() {
  // A sunken strip across the bottom, so the line reads as the form's status.
  auto* Strip = new TPanel(this);
  Strip->SetName("StatusLine");
  Strip->SetBevelOuter(bvLowered);
  Strip->SetCaption("");
  Strip->SetBounds(LeftX, DesignedHeight - 30, DesignedWidth - 2 * LeftX, 20);
  Strip->SetParent(this);
  FStatus = new TLabel(this);
  FStatus->SetName("Status");
  FStatus->SetCaption("Ready.");
  FStatus->SetBounds(4, 2, Strip->GetWidth() - 8, 16);
  FStatus->SetParent(Strip);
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

void TExampleForm::MakeRecords() {
  const int Y = Top + 318;
  Caption("RecordsLabel", "Records (SQLite; type 50% and Enter):", LeftX, Y, 300);
  FRecords = new TSQLiteDataSet(this);
  FRecords->SetName("Records");
  FRecordsSource = new TDataSource(this);
  FRecordsSource->SetName("RecordsSource");
  FRecordsSource->SetDataSet(FRecords);
  FJump = new ZikJump::TDBJump(this);
  FJump->SetName("Jump");
  FJump->SetBounds(LeftX, Y + 18, 212, 22);
  FJump->SetParent(this);
  FJump->SetDataSource(FRecordsSource);
  FJump->SetAllowDelete(true);
  FJump->SetShowHint(true);
  FJump->SetOnClick(ZikJump::EDBJumpClick(
      [this](TObject*, TNavigateBtn B) { Report(std::string(ZikJump::ButtonNames[B]) + " done on the records."); }));
  auto Field = [&](const std::string& Name, const std::string& FieldName, int X, int W) {
    auto* E = new TDBEdit(this);
    E->SetName(Name);
    E->SetBounds(X, Y + 18, W, 22);
    E->SetParent(this);
    E->SetDataSource(FRecordsSource);
    E->SetDataField(FieldName);
  };
  Field("RecordName", "Name", MiddleX, 200);
  Field("RecordAmount", "Amount", RightX, 124);
  try {
    const std::string Path = SampleDatabasePath();
    MakeSampleDatabase(Path);
    FRecords->SetDatabaseName(Path);
    FRecords->SetTableName("records");
    FRecords->Open();
  } catch (const std::exception& E) {
    // The form works without its records; the navigator's hint says why.
    FJump->SetHint(E.what());
  }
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
