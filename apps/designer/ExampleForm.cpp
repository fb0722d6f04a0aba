#include "apps/designer/ExampleForm.h"

#include "apps/designer/ExampleFormFile.h"
#include "apps/designer/ServerSample.h"

#include "platform/core/FormResources.h"
#include "platform/data/PgDataSet.h"
#include "platform/data/SQLiteDataSet.h"
#include "platform/graphics/CanvasGuard.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Frame3D.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GdiConsts.h"
#include "platform/window/Messages.h"
#include "platform/window/Styles.h"
#include "platform/window/VirtualKeys.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace designer {

using namespace platform;
using namespace UniButton;
using UniList::TUniList;

namespace {

// The designed form's margins inside its frame, below the caption bar.
constexpr int SideMargin = 12, BottomMargin = 10;

} // namespace

const TClassInfo& TExampleForm::ClassInfo() { return ClassInfoOf<TExampleForm, TForm>("TExampleForm"); }

TExampleForm::TExampleForm(TComponent* AOwner)
    : TForm(AOwner), FCanvas(std::make_unique<TCanvas>()), FEdits([this](const std::string& Text) { Report(Text); }) {
  SetControlState(GetControlState() | TControlState{csCustomPaint});
}

TExampleForm::TExampleForm(TComponent* AOwner, TWinControl* Parent) : TExampleForm(AOwner) {
  // Registered at the program's start; a form made before (a test's) does it.
  if (!FindFormResource(ClassInfo().Name())) RegisterExampleForm();
  // Placed first: some of its controls need their windows while they are
  // set up (a combo box's item index, a button's check state).
  SetParent(Parent);
  InitInheritedComponent(*this, ClassInfo());
  OpenRecords();
  SetVisible(true);
}

// FCalc and FEdits are members, so they are destroyed before the base class part. Their
// destructors can therefore still unhook the edits that this form owns.
TExampleForm::~TExampleForm() = default;

bool TExampleForm::Live() const {
  const TComponentState State = ComponentState();
  return !State.Contains(csLoading) && !State.Contains(csDesigning) && !State.Contains(csDestroying);
}

void TExampleForm::CreateParams(TCreateParams& Params) {
  TForm::CreateParams(Params);
  if (!GetParent()) return;
  // Framed in the program's window, it is a child window there that draws
  // its own frame and caption bar.
  Params.Style =
      (Params.Style & ~(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) |
      WS_CHILD | WS_CLIPSIBLINGS;
  Params.ExStyle |= WS_EX_CONTROLPARENT;
  Params.WndParent = GetParent()->Handle();
}

void TExampleForm::Dispatch(TMessage& Message) {
  TForm::Dispatch(Message);
  // Read by another (a run of the form file), it opens its records when it
  // is first shown: by then the whole text is read.
  if (Message.Msg == CM_VISIBLECHANGED && GetVisible() && !FRecordsTried && Live()) OpenRecords();
}

void TExampleForm::Loaded() {
  TForm::Loaded();
  // The texts as written, in the design state too (the lines stay).
  DropLastLineBreaks(*this);
  if (ComponentState().Contains(csDesigning)) return;
  FCalc.Attach(FExpression, FExpressionResult);
  FCalc.Changed();
  FEdits.Attach(*this);
  SetUpLists();
  if (FRecordsLabel)
    FRecordsLabel->SetCaption(RecordsDatabase().empty() ? "Records (SQLite; type 50% and Enter):"
                                                        : "Records (PostgreSQL; type 50% and Enter):");
  // Last, so that it offers every other control.
  if (FInspector) {
    FInspector->FillTargets();
    FInspector->Choose("PushButton");
  }
}

// The items of the lists and their marks: an outline's levels and a
// list's check states are no properties a form file holds.
void TExampleForm::SetUpLists() {
  FOutlineModel.Attach(FOutline);
  // Measured again now that there are items to measure.
  FOutline->ResetItemHeight();
  // One branch open and a few marks, so the outline shows what it does.
  FOutline->Expand(0);
  FOutline->SetCheckState(1, cbChecked);
  FOutline->SetCheckState(3, cbChecked);

  FRadioGroup->ResetItemHeight();
  FRadioGroup->SetCheckState(1, cbChecked);

  TStrings* Fruits = FFruitButton->List()->GetItems();
  Fruits->Clear();
  for (const char* S : {"Apple", "Apricot", "Banana", "Blueberry", "Cherry", "Damson", "Elderberry", "Fig"})
    Fruits->Add(S);
}

void TExampleForm::AdjustClientRect(TRect& Rect) {
  TForm::AdjustClientRect(Rect);
  // Inside the frame it paints and below its caption bar, with the
  // designed form's margins.
  Rect.Left += SideMargin;
  Rect.Top += CaptionHeight + BottomMargin;
  Rect.Right -= SideMargin;
  Rect.Bottom -= BottomMargin;
}

// A variable that is set but empty counts as unset. With only HOME set, to /home/user, the result
// is /home/user/.local/share/zelmar/sample.db. With neither set it throws, and MakeRecords turns
// that into the hint.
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
  // An existing file is taken as it is, without a look at its table or row count. A change to
  // SampleRows or to the columns therefore shows only once the old file is gone.
  if (fs::exists(Path)) return;
  fs::create_directories(fs::path(Path).parent_path());
  // Written under a temporary name and renamed, so an interrupted first
  // run leaves no half-made database behind.
  const std::string Temp = Path + ".new";
  // A file left by an interrupted run would already hold the table and make CREATE TABLE fail.
  // Removing a missing file is no error.
  fs::remove(Temp);
  sqlite3* Db = nullptr;
  if (sqlite3_open(Temp.c_str(), &Db) != SQLITE_OK) {
    // SQLite can hand back a connection even when opening fails, so it is closed on this path too.
    sqlite3_close(Db);
    throw std::runtime_error("cannot make " + Temp);
  }
  // The recursive query counts x from 1 up to SampleRows, since the last row added comes from x =
  // 2999. Amount is x * 37 cut to its last three digits: row 27 gets 999, and row 28 gets 1036 %
  // 1000 = 36.
  const std::string Sql = "CREATE TABLE records (ID INTEGER PRIMARY KEY, Name TEXT NOT NULL, Amount INTEGER);"
                          "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " +
                          std::to_string(SampleRows) +
                          ") INSERT INTO records SELECT x, 'Record ' || x, (x * 37) % 1000 FROM n;";
  char* Error = nullptr;
  const int Rc = sqlite3_exec(Db, Sql.c_str(), nullptr, nullptr, &Error);
  // The text belongs to SQLite, so it is copied before sqlite3_free releases it. Error stays null
  // when the statements succeed.
  const std::string Message = Error ? Error : "";
  sqlite3_free(Error);
  // Closed before the file is renamed or removed, so no open connection is left on the temporary
  // name.
  sqlite3_close(Db);
  if (Rc != SQLITE_OK) {
    fs::remove(Temp);
    throw std::runtime_error("cannot fill " + Temp + ": " + Message);
  }
  // Both names are in the same folder, so the rename stays within one file system.
  fs::rename(Temp, Path);
}

void TExampleForm::PrepareRecords() {
  // The program's own choice of store: a server given on the command line
  // takes the place of the sample file the form file names.
  if (RecordsDatabase().empty() || dynamic_cast<TPgDataSet*>(FRecords)) return;
  delete FRecords;
  auto* Server = new TPgDataSet(this);
  Server->SetName("Records");
  Server->SetTableName("records");
  FRecords = Server;
  FRecordsSource->SetDataSet(Server);
}

void TExampleForm::OpenRecords() {
  FRecordsTried = true;
  if (!FRecords || !FRecordsSource || !FJump) return;
  try {
    PrepareRecords();
    if (auto* Server = dynamic_cast<TPgDataSet*>(FRecords)) {
      MakeServerSample(RecordsDatabase());
      Server->SetConnectionString(RecordsDatabase());
    } else if (auto* File = dynamic_cast<TSQLiteDataSet*>(FRecords)) {
      const std::string Path = SampleDatabasePath();
      MakeSampleDatabase(Path);
      File->SetDatabaseName(Path);
    }
    FRecords->Open();
  } catch (const std::exception& E) {
    // The form works without its records; the navigator's hint says why.
    FJump->SetHint(E.what());
  }
}

TUniButton* TExampleForm::Button(TButtonStyle Kind) const {
  switch (Kind) {
  case bs3State: return FThreeState;
  case bsCheckBox: return FCheckBox;
  case bsRadioButton: return FRadioButton;
  case bsPushButton: return FPushButton;
  case bsOwnerDraw: return FOwnerDrawn;
  case bsGroupBox: return FGroupBox;
  }
  return nullptr;
}

void TExampleForm::Report(const std::string& Text) {
  if (FStatus) FStatus->SetCaption(Text);
}

// ---- the handlers the form file names -------------------------------------

void TExampleForm::OutlineClickCheck(TObject*, int Index) {
  if (!Live()) return;
  Report(FOutline->GetItems()->Strings(Index) + (FOutline->GetChecked(Index) ? " checked." : " unchecked."));
}

void TExampleForm::OutlineExpand(TObject*, int Index, UniList::TItemInfo Info) {
  if (Live()) FOutlineModel.Expanding(FOutline, Index, Info);
}

void TExampleForm::RadioGroupClickCheck(TObject*, int Index) {
  if (Live()) Report("Size " + FRadioGroup->GetItems()->Strings(Index) + " chosen.");
}

void TExampleForm::ButtonClick(TObject* Sender) {
  auto* B = dynamic_cast<TUniButton*>(Sender);
  if (!Live() || !B) return;
  static const char* const StateNames[] = {"unchecked", "checked", "grayed"};
  std::string Text = B->GetCaption() + " pressed";
  if (B->GetButtonStyle() == bsPushButton || B->GetButtonStyle() == bsOwnerDraw)
    Text += " (" + std::to_string(++FPresses) + ")";
  else
    Text += std::string(", now ") + StateNames[B->GetCheckState()];
  Report(Text + ".");
}

void TExampleForm::StartStopClick(TObject*) {
  if (Live()) Report(std::string("Two-caption button: now ") + FStartStop->GetCaption() + ".");
}

void TExampleForm::ExpressionChange(TObject*) {
  if (Live()) FCalc.Changed();
}

void TExampleForm::FruitButtonChoose(TObject*) {
  if (!Live()) return;
  FFruit->SetCaption(FFruitButton->Choice());
  Report(FFruitButton->Choice() + " chosen from the floating list.");
}

void TExampleForm::SizeChange(TObject*) {
  if (Live()) Report("Paper " + FSize->GetText() + " chosen.");
}

void TExampleForm::JumpClick(TObject*, TNavigateBtn Button) {
  if (Live()) Report(std::string(ZikJump::ButtonNames[Button]) + " done on the records.");
}

void TExampleForm::PickEditCloseUp(TObject*, bool Accept) {
  if (Live()) FEdits.PickClosed(Accept);
}

void TExampleForm::NumberEditUpDown(TObject*, bool Down) {
  if (Live()) FEdits.Step(Down);
}

void TExampleForm::NumberEditEdit(TObject*) {
  if (Live()) FEdits.Reset();
}

// The edits of the button styles toggle themselves on the release of the
// mouse or of Space, before these events; they report what it became.
void TExampleForm::StyleEditMouseUp(TObject* Sender, TMouseButton Button, TShiftState, int, int) {
  if (Live() && Button == mbLeft) FEdits.Toggled(Sender);
}

void TExampleForm::StyleEditKeyUp(TObject* Sender, WORD& Key, TShiftState) {
  if (Live() && Key == VK_SPACE) FEdits.Toggled(Sender);
}

void TExampleForm::PaintWindow(HDC DC) {
  TCanvasDCGuard Lent(*FCanvas, DC);
  TCanvas* C = FCanvas.get();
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
