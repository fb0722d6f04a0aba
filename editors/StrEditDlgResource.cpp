// The string-list editor's layout as a form resource, in the form-file
// format the platform's reader takes. The window reads it when it is
// created (StrEditDlg.cpp); the unit registers it when it starts.
#include "editors/StrEditDlg.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/FormResources.h"

namespace Sed {
namespace {

// The hint of the Edit menu is Russian ("Редактировать") and kept in
// character codes, so the text reads the same whatever this file's
// encoding is taken to be.
constexpr const char* FormText = R"(object StrEditDlg: TStrEditDlg
  Left = 339
  Top = 198
  Width = 353
  Height = 244
  Caption = 'Edit'
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Menu = MainMenu1
  OnCreate = FormCreate
  OnResize = MemoChange
  object Memo: TMemo
    Align = alClient
    TabOrder = 0
    OnChange = MemoChange
    OnKeyDown = MemoKeyDown
  end
  object MainMenu1: TMainMenu
    object ClearAll1: TMenuItem
      Caption = '&Clear'
      Hint = 'Delete all text'
      OnClick = ClearAll1Click
    end
    object File1: TMenuItem
      Caption = '&File'
      object Load1: TMenuItem
        Caption = '&Load...'
        Hint = 'Load text from file'
        OnClick = Load1Click
      end
      object Cancel1: TMenuItem
        Caption = '&Save As...'
        Hint = 'Save text to file'
        OnClick = Cancel1Click
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Cancel2: TMenuItem
        Caption = '&Cancel'
        Hint = 'Discard Chages and close window'
        OnClick = Cancel2Click
      end
    end
    object Edit2: TMenuItem
      Caption = '&Edit'
      Hint = #1056#1077#1076#1072#1082#1090#1080#1088#1086#1074#1072#1090#1100
      object Undo2: TMenuItem
        Caption = '&Undo'
        Hint = 'Undoing last changess'
        ShortCut = 16474
        OnClick = Undo2Click
      end
      object N2: TMenuItem
        Caption = '-'
      end
      object Cut1: TMenuItem
        Tag = 1
        Caption = 'Cu&t'
        Hint = 'Cut selected text into clipboard'
        ShortCut = 16472
        OnClick = Cut1Click
      end
      object Copy2: TMenuItem
        Tag = 2
        Caption = '&Copy'
        Hint = 'Copy selected text into clipboard'
        ShortCut = 16451
        OnClick = Copy2Click
      end
      object Paste1: TMenuItem
        Tag = 3
        Caption = '&Paste'
        Hint = 'Insert text from clipboard'
        ShortCut = 16470
        OnClick = Paste1Click
      end
      object Delete1: TMenuItem
        Tag = 4
        Caption = '&Delete'
        Hint = 'Remove selected text'
        ShortCut = 16430
        OnClick = Delete1Click
      end
      object N3: TMenuItem
        Caption = '-'
      end
      object SelectAll1: TMenuItem
        Tag = 5
        Caption = 'Se&lect All'
        OnClick = SelectAll1Click
      end
    end
    object Align1: TMenuItem
      Caption = '&Align'
      object Left1: TMenuItem
        Caption = '&Left'
        OnClick = JustifyClick
      end
      object JustifyRight1: TMenuItem
        Tag = 1
        Caption = '&Right'
        OnClick = JustifyClick
      end
      object JustifyCenter1: TMenuItem
        Tag = 2
        Caption = '&Center'
        OnClick = JustifyClick
      end
    end
    object Ok: TMenuItem
      Caption = '&Ok (Lines: 0)'
      Hint = 'Close window with saving contents'
      OnClick = OkClick
    end
  end
  object OpenDialog: TOpenDialog
    DefaultExt = 'txt'
    Filter = 'Text Files (*.txt)|*.txt|All Files (*.*)|*.*'
    Options = [ofHideReadOnly, ofShowHelp, ofPathMustExist, ofFileMustExist, ofNoReadOnlyReturn]
  end
  object SaveDialog: TSaveDialog
    DefaultExt = 'txt'
    Filter = 'Text Files (*.txt)|*.txt|All Files (*.*)|*.*'
    Options = [ofOverwritePrompt, ofHideReadOnly, ofShowHelp, ofPathMustExist]
  end
  object OpenDialog1: TOpenDialog
  end
end
)";

} // namespace

// The view covers a string literal, which lives as long as the program, so it stays valid after
// the resource is unregistered. Its length is found by scanning for the terminating zero. The text
// holds more than layout: object names must match the published fields, and OnClick names the
// published methods, of TStrEditDlg. The Tag values under Align are data too, because JustifyClick
// casts them to TAlignment: a click on JustifyRight1 passes 1 and one on JustifyCenter1 passes 2,
// while Left1 has no Tag line and relies on the default.
std::string_view StrEditDlgFormText() { return FormText; }

// Must run before a TStrEditDlg is constructed, since the constructor reads the layout at once and
// the reader needs both the text and the classes it names.
void RegisterStrEditDlgResource() {
  // These are the classes of the objects nested in the layout; one entry serves every object of
  // its class, as TOpenDialog does for OpenDialog and OpenDialog1. The root's class, TStrEditDlg,
  // is not listed because the constructor hands the reader an object that already exists. A
  // component of another class added to the layout needs its class here as well.
  platform::RegisterClasses({&platform::TMemo::ClassInfo(), &platform::TMainMenu::ClassInfo(),
                             &platform::TMenuItem::ClassInfo(), &platform::TOpenDialog::ClassInfo(),
                             &platform::TSaveDialog::ClassInfo()});
  // The name is the form class's name in capitals. The constructor passes only its ClassInfo, so
  // renaming the class means changing this name and the one in UnregisterStrEditDlgResource
  // together.
  platform::RegisterFormResource("TSTREDITDLG", FormText);
}

// Only the form text is taken back; the component classes stay registered.
void UnregisterStrEditDlgResource() { platform::UnRegisterFormResource("TSTREDITDLG"); }

} // namespace Sed
