#include "editors/StrEditDlg.h"

#include "editors/TextFile.h"
#include "platform/core/FormResources.h"
#include "platform/core/SysUtils.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Messages.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/native/EditConsts.h"

namespace Sed {

using namespace platform;

TStrEditDlg* StrEditDlg = nullptr;

const TClassInfo& TStrEditDlg::ClassInfo() { return ClassInfoOf<TStrEditDlg, TForm>("TStrEditDlg"); }

// Read here rather than in a base constructor: the fields above exist now,
// and ClassType() is this class, whose resource is the one to read.
TStrEditDlg::TStrEditDlg(TComponent* AOwner) : TForm(AOwner) { InitInheritedComponent(*this, ClassInfo()); }

void TStrEditDlg::MemoCommand(UINT Msg, WPARAM WParam, LPARAM LParam) {
  SendMessage(Memo->Handle(), Msg, WParam, LParam);
}

void TStrEditDlg::FormCreate(TObject* Sender) { MemoChange(Sender); }

void TStrEditDlg::Undo2Click(TObject*) { MemoCommand(WM_UNDO); }
void TStrEditDlg::Cut1Click(TObject*) { MemoCommand(WM_CUT); }
void TStrEditDlg::Copy2Click(TObject*) { MemoCommand(WM_COPY); }
void TStrEditDlg::Paste1Click(TObject*) { MemoCommand(WM_PASTE); }
void TStrEditDlg::Delete1Click(TObject*) { MemoCommand(WM_CLEAR); }
void TStrEditDlg::SelectAll1Click(TObject*) { MemoCommand(EM_SETSEL, 0, -1); }

// Through the selection, so that the whole text goes as one edit the
// memo's undo restores.
void TStrEditDlg::ClearAll1Click(TObject*) {
  MemoCommand(EM_SETSEL, 0, -1);
  MemoCommand(WM_CLEAR);
}

// The file is read whole before the memo changes: a file that cannot be
// read, or is not text, leaves the text as it was and the error goes to
// the application's handling (a message box) with the window open.
void TStrEditDlg::Load1Click(TObject*) {
  if (!OpenDialog->Execute()) return;
  const std::string Text = ReadTextFile(OpenDialog->GetFileName());
  Memo->GetLines()->SetText(Text);
}

// Saving replaces the file only with a complete new one, so a failed save
// leaves the old file as it was.
void TStrEditDlg::Cancel1Click(TObject*) {
  if (SaveDialog->Execute()) Memo->GetLines()->SaveToFile(SaveDialog->GetFileName());
}

void TStrEditDlg::JustifyClick(TObject* Sender) {
  auto* Item = dynamic_cast<TComponent*>(Sender);
  if (!Item) return;
  const std::int64_t Tag = Item->GetTag();
  if (Tag < taLeftJustify || Tag > taCenter) return;
  Memo->SetAlignment(static_cast<TAlignment>(Tag));
}

// Also the form's OnResize, which may come while the form is read (before
// the fields are bound) or taken apart.
void TStrEditDlg::MemoChange(TObject*) {
  if (!Memo || !Ok || ComponentState().Contains(csDestroying)) return;
  Ok->SetCaption("&Ok Lines: " + IntToStr(Memo->GetLines()->Count()));
}

void TStrEditDlg::MemoKeyDown(TObject* Sender, WORD& Key, TShiftState Shift) {
  if (Key == VK_RETURN && Shift.Contains(ssCtrl)) OkClick(Sender);
}

void TStrEditDlg::OkClick(TObject*) { Close(); }

void TStrEditDlg::Cancel2Click(TObject*) {
  Close();
  SetModalResult(mrAbort);
}

} // namespace Sed
