#pragma once
// TStrEditDlg: the string-list editor's window. A memo fills it; its menu
// clears the text, loads and saves text files, runs the memo's clipboard
// and undo commands, sets the alignment and closes the window. The layout
// is the form resource "TSTREDITDLG" (StrEditDlgResource.cpp), read by the
// constructor; the reader binds the fields below to the components it
// creates and the menu's OnClick names to the handlers.
//
// How the window ends: every way of closing it (Ok, Ctrl+Enter in the
// memo, the close box) leaves mrCancel, the modal result of a closed
// window; only the Cancel command turns it into mrAbort, which tells the
// caller to drop the text.

#include "platform/controls/Form.h"
#include "platform/controls/dialogs/OpenDialog.h"
#include "platform/controls/dialogs/SaveDialog.h"
#include "platform/controls/menus/Menu.h"
#include "platform/controls/menus/MenuItem.h"
#include "platform/controls/stdctrls/CustomMemo.h"

#include <string_view>

namespace Sed {

class TStrEditDlg : public platform::TForm {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TStrEditDlg(platform::TComponent* AOwner);

  // The components, in the order of the form resource.
  platform::TMemo* Memo = nullptr;
  platform::TMainMenu* MainMenu1 = nullptr;
  platform::TMenuItem* ClearAll1 = nullptr;
  platform::TMenuItem* File1 = nullptr;
  platform::TMenuItem* Load1 = nullptr;
  platform::TMenuItem* Cancel1 = nullptr; // "Save As..."
  platform::TMenuItem* N1 = nullptr;
  platform::TMenuItem* Cancel2 = nullptr; // "Cancel"
  platform::TMenuItem* Edit2 = nullptr;
  platform::TMenuItem* Undo2 = nullptr;
  platform::TMenuItem* N2 = nullptr;
  platform::TMenuItem* Cut1 = nullptr;
  platform::TMenuItem* Copy2 = nullptr;
  platform::TMenuItem* Paste1 = nullptr;
  platform::TMenuItem* Delete1 = nullptr;
  platform::TMenuItem* N3 = nullptr;
  platform::TMenuItem* SelectAll1 = nullptr;
  platform::TMenuItem* Align1 = nullptr;
  platform::TMenuItem* Left1 = nullptr;
  platform::TMenuItem* JustifyRight1 = nullptr;
  platform::TMenuItem* JustifyCenter1 = nullptr;
  platform::TMenuItem* Ok = nullptr;
  platform::TOpenDialog* OpenDialog = nullptr;
  platform::TSaveDialog* SaveDialog = nullptr;
  platform::TOpenDialog* OpenDialog1 = nullptr; // part of the layout; nothing uses it

  // The handlers the resource binds; Sender is the clicked item.
  void FormCreate(platform::TObject* Sender);
  void Undo2Click(platform::TObject* Sender);
  void Cut1Click(platform::TObject* Sender);
  void Copy2Click(platform::TObject* Sender);
  void Paste1Click(platform::TObject* Sender);
  void Delete1Click(platform::TObject* Sender);
  void SelectAll1Click(platform::TObject* Sender);
  void ClearAll1Click(platform::TObject* Sender);
  void Load1Click(platform::TObject* Sender);
  void Cancel1Click(platform::TObject* Sender);
  void JustifyClick(platform::TObject* Sender);
  void MemoChange(platform::TObject* Sender);
  void MemoKeyDown(platform::TObject* Sender, platform::WORD& Key, platform::TShiftState Shift);
  void OkClick(platform::TObject* Sender);
  void Cancel2Click(platform::TObject* Sender);

private:
  // Sends Msg to the memo's window.
  void MemoCommand(platform::UINT Msg, platform::WPARAM WParam = 0, platform::LPARAM LParam = 0);
};

// The unit's form variable: exported for programs that keep a dialog of
// their own there; the editors never use it.
extern TStrEditDlg* StrEditDlg;

// The window's form resource, "TSTREDITDLG": its text, and registering it
// (with the component classes it names) or taking it back.
std::string_view StrEditDlgFormText();
void RegisterStrEditDlgResource();
void UnregisterStrEditDlgResource();

} // namespace Sed

namespace platform {
template <>
struct Published<Sed::TStrEditDlg> {
  using T = Sed::TStrEditDlg;
  static constexpr auto Fields = std::tuple{
      Field<&T::Memo>("Memo"),
      Field<&T::MainMenu1>("MainMenu1"),
      Field<&T::ClearAll1>("ClearAll1"),
      Field<&T::File1>("File1"),
      Field<&T::Load1>("Load1"),
      Field<&T::Cancel1>("Cancel1"),
      Field<&T::N1>("N1"),
      Field<&T::Cancel2>("Cancel2"),
      Field<&T::Edit2>("Edit2"),
      Field<&T::Undo2>("Undo2"),
      Field<&T::N2>("N2"),
      Field<&T::Cut1>("Cut1"),
      Field<&T::Copy2>("Copy2"),
      Field<&T::Paste1>("Paste1"),
      Field<&T::Delete1>("Delete1"),
      Field<&T::N3>("N3"),
      Field<&T::SelectAll1>("SelectAll1"),
      Field<&T::Align1>("Align1"),
      Field<&T::Left1>("Left1"),
      Field<&T::JustifyRight1>("JustifyRight1"),
      Field<&T::JustifyCenter1>("JustifyCenter1"),
      Field<&T::Ok>("Ok"),
      Field<&T::OpenDialog>("OpenDialog"),
      Field<&T::SaveDialog>("SaveDialog"),
      Field<&T::OpenDialog1>("OpenDialog1"),
  };
  static constexpr auto Methods = std::tuple{
      Method<&T::FormCreate>("FormCreate"),
      Method<&T::Undo2Click>("Undo2Click"),
      Method<&T::Cut1Click>("Cut1Click"),
      Method<&T::Copy2Click>("Copy2Click"),
      Method<&T::Paste1Click>("Paste1Click"),
      Method<&T::Delete1Click>("Delete1Click"),
      Method<&T::SelectAll1Click>("SelectAll1Click"),
      Method<&T::ClearAll1Click>("ClearAll1Click"),
      Method<&T::Load1Click>("Load1Click"),
      Method<&T::Cancel1Click>("Cancel1Click"),
      Method<&T::JustifyClick>("JustifyClick"),
      Method<&T::MemoChange>("MemoChange"),
      Method<&T::MemoKeyDown>("MemoKeyDown"),
      Method<&T::OkClick>("OkClick"),
      Method<&T::Cancel2Click>("Cancel2Click"),
  };
};
} // namespace platform
