#pragma once
// TCustomForm and TForm: a top-level window holding controls.
//
// A form starts hidden; Show (or Visible) shows and activates it. It keeps
// the control that last had the focus as ActiveControl and gives the focus
// back to it when it is activated again. Tab and Shift+Tab move the focus
// through the tab order (CM_DIALOGKEY); other dialog keys go to the
// controls, so that a default or cancel button can take Enter or Escape.
//
// Menu is the form's TMainMenu: its bar is drawn in a band of the frame
// above the client area (which shrinks by it; the form keeps its size) while
// the menu has visible items. Its shortcuts are answered before the focused
// control sees a key (IsShortCut).
//
// Position applies when the form is shown: centred on the screen, the main
// form or the owner form (kept on the screen), or placed and sized by the
// system's default cascade (a place a host may leave to a window manager).
// A move or size from outside (WM_ENTERSIZEMOVE) closes what stands over
// the old place: an open menu, the hint, a dropped list. BorderIcons chooses the caption's boxes where
// the border style has room for them.
//
// ShowModal shows the form, disables the other forms and runs the message
// loop until ModalResult is set; closing the form sets mrCancel. The form
// belongs to the window that was active when it was shown (the main form
// when none was): its window is owned by that one while it runs (unless
// ParentWindow names another), poOwnerFormCenter centres it there when no
// form owns it as a component, and however the loop ends that window is
// active again, with the focus on its active control. Before
// the loop runs, the modal answerer (when one is set: a test's script or a
// host's automation) is called with the form; it may set ModalResult or
// feed input that the loop then takes.

#include "platform/controls/DesignHook.h"
#include "platform/controls/WinControl.h"
#include "platform/controls/menus/Menu.h"

#include <functional>

namespace platform {

enum TFormBorderStyle : std::uint8_t { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
// The border of a control is the form's kinds bsNone and bsSingle.
using TBorderStyle = TFormBorderStyle;

enum TPosition : std::uint8_t {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter,
};

enum TBorderIcon : std::uint8_t { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon, 4>;

enum TCloseAction : std::uint8_t { caNone, caHide, caFree, caMinimize };
using TCloseEvent = TEvent<"TCloseEvent", void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = TEvent<"TCloseQueryEvent", void(TObject* Sender, bool& CanClose)>;

class TCustomForm;
using TModalAnswerer = std::function<void(TCustomForm& Form)>;
// Nullptr: no answerer.
void SetModalAnswerer(TModalAnswerer Answerer);

class TCustomForm : public TWinControl {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;

  void Show();
  void Close();
  TModalResult ShowModal();
  bool Modal() const { return FModal; }
  TModalResult GetModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value) { FModalResult = Value; }

  TWinControl* GetActiveControl() const;
  void SetActiveControl(TWinControl* Control);
  // Called when a control of the form gets the focus.
  void SetFocusedControl(TWinControl* Control);

  TFormBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle Value);
  TBorderIcons GetBorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons Value);
  TPosition GetPosition() const { return FPosition; }
  void SetPosition(TPosition Value) { FPosition = Value; }
  bool GetKeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool Value) { FKeyPreview = Value; }
  // The main menu, kept by reference.
  TMainMenu* GetMenu() const { return FMenu; }
  void SetMenu(TMainMenu* Value);
  // The menu's items changed: the bar is shown, hidden or drawn again.
  void MenuChanged();
  // Clicks the item of the menu whose shortcut the key is.
  virtual bool IsShortCut(WORD Key, TShiftState Shift);
  int GetClientWidth() const { return ClientWidth(); }
  int GetClientHeight() const { return ClientHeight(); }
  // While a form file is read, the client size is applied once everything
  // (the menu included) is in place.
  void SetClientWidth(int Value);
  void SetClientHeight(int Value);

  const TNotifyEvent& GetOnCreate() const { return FOnCreate; }
  void SetOnCreate(const TNotifyEvent& Value) { FOnCreate = Value; }
  const TNotifyEvent& GetOnShow() const { return FOnShow; }
  void SetOnShow(const TNotifyEvent& Value) { FOnShow = Value; }
  const TNotifyEvent& GetOnHide() const { return FOnHide; }
  void SetOnHide(const TNotifyEvent& Value) { FOnHide = Value; }
  const TCloseEvent& GetOnClose() const { return FOnClose; }
  void SetOnClose(const TCloseEvent& Value) { FOnClose = Value; }
  const TCloseQueryEvent& GetOnCloseQuery() const { return FOnCloseQuery; }
  void SetOnCloseQuery(const TCloseQueryEvent& Value) { FOnCloseQuery = Value; }
  const TNotifyEvent& GetOnActivate() const { return FOnActivate; }
  void SetOnActivate(const TNotifyEvent& Value) { FOnActivate = Value; }
  const TNotifyEvent& GetOnDeactivate() const { return FOnDeactivate; }
  void SetOnDeactivate(const TNotifyEvent& Value) { FOnDeactivate = Value; }

  // The designer that takes the input of the form's designing controls
  // (DesignHook.h); not owned, nullptr when the form is not designed.
  TDesignHook* Designer() const { return FDesigner; }
  void SetDesigner(TDesignHook* Value) { FDesigner = Value; }

  // Raises OnCreate; the application calls it for forms it creates, the
  // form reader when it has read a form.
  void DoCreate();
  virtual bool CloseQuery();

  void Dispatch(TMessage& Message) override;
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
  bool HasParent() const override { return false; }
  // A form placed in a control is a child window there (a designer frames
  // the form it designs); taken out, it is a top-level window again.
  void SetParent(TWinControl* AParent) override;

protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void Loaded() override;
  int MenuBandRows(int Width) const override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  void PlaceOnShow();
  void WMClose(TMessage& M);
  void WMActivate(TMessage& M);
  void WMShowWindow(TMessage& M);
  void WMNCPaint(TMessage& M);
  void UpdateMenuBar();
  void DetachMenu();
  void CMDialogKey(TMessage& M);
  // The window is being moved or sized from outside (WM_ENTERSIZEMOVE).
  void CancelModes();
  void RunModalLoop();
  void BeginModal(HWND Owner);
  void EndModal();

  TWinControl* FActiveControl = nullptr;
  std::weak_ptr<TControl*> FActiveAlive;
  bool FActiveEntered = true; // the active control has had CM_ENTER
  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TPosition FPosition = poDesigned;
  int FLoadedClientWidth = -1;
  int FLoadedClientHeight = -1;
  bool FKeyPreview = false;
  bool FModal = false;
  bool FCreated = false;
  TModalResult FModalResult = mrNone;
  TMainMenu* FMenu = nullptr;
  TDesignHook* FDesigner = nullptr;
  // While shown modally: the window it belongs to (see ShowModal).
  HWND FModalOwner = nullptr;
  TNotifyEvent FOnCreate;
  TNotifyEvent FOnShow;
  TNotifyEvent FOnHide;
  TCloseEvent FOnClose;
  TCloseQueryEvent FOnCloseQuery;
  TNotifyEvent FOnActivate;
  TNotifyEvent FOnDeactivate;
};

class TForm : public TCustomForm {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }
  using TCustomForm::TCustomForm;
};

template <>
struct EnumInfo<TFormBorderStyle> {
  static constexpr const char* Name = "TFormBorderStyle";
  static constexpr const char* Values[] = {"bsNone",   "bsSingle",     "bsSizeable",
                                           "bsDialog", "bsToolWindow", "bsSizeToolWin"};
};

template <>
struct EnumInfo<TBorderIcon> {
  static constexpr const char* Name = "TBorderIcon";
  static constexpr const char* Values[] = {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"};
  static constexpr const char* SetName = "TBorderIcons";
};

template <>
struct EnumInfo<TPosition> {
  static constexpr const char* Name = "TPosition";
  static constexpr const char* Values[] = {"poDesigned",        "poDefault",        "poDefaultPosOnly",
                                           "poDefaultSizeOnly", "poScreenCenter",   "poDesktopCenter",
                                           "poMainFormCenter",  "poOwnerFormCenter"};
};

template <>
struct Published<TCustomForm> {
  using T = TCustomForm;
  static constexpr auto Declared = std::tuple{
      Prop<&T::GetActiveControl, &T::SetActiveControl>("ActiveControl"),
      Prop<&T::GetBorderIcons, &T::SetBorderIcons>("BorderIcons", TBorderIcons{biSystemMenu, biMinimize, biMaximize}),
      Prop<&T::GetBorderStyle, &T::SetBorderStyle>("BorderStyle", bsSizeable),
      Prop<&T::GetClientHeight, &T::SetClientHeight>("ClientHeight"),
      Prop<&T::GetClientWidth, &T::SetClientWidth>("ClientWidth"),
      Prop<&T::GetKeyPreview, &T::SetKeyPreview>("KeyPreview", false),
      Prop<&T::GetMenu, &T::SetMenu>("Menu"),
      Prop<&T::GetPosition, &T::SetPosition>("Position", poDesigned),
      Prop<&T::GetOnActivate, &T::SetOnActivate>("OnActivate"),
      Prop<&T::GetOnClose, &T::SetOnClose>("OnClose"),
      Prop<&T::GetOnCloseQuery, &T::SetOnCloseQuery>("OnCloseQuery"),
      Prop<&T::GetOnCreate, &T::SetOnCreate>("OnCreate"),
      Prop<&T::GetOnDeactivate, &T::SetOnDeactivate>("OnDeactivate"),
      Prop<&T::GetOnHide, &T::SetOnHide>("OnHide"),
      Prop<&T::GetOnShow, &T::SetOnShow>("OnShow")};
};

template <>
struct Published<TForm> {
  using T = TForm;
  static constexpr auto Props = std::tuple{
      Prop<&T::GetActiveControl, &T::SetActiveControl>("ActiveControl"),
      Prop<&T::GetBorderIcons, &T::SetBorderIcons>("BorderIcons", TBorderIcons{biSystemMenu, biMinimize, biMaximize}),
      Prop<&T::GetBorderStyle, &T::SetBorderStyle>("BorderStyle", bsSizeable),
      Prop<&T::GetCaption, &T::SetCaption>("Caption"),
      Prop<&T::GetClientHeight, &T::SetClientHeight>("ClientHeight"),
      Prop<&T::GetClientWidth, &T::SetClientWidth>("ClientWidth"),
      Prop<&T::GetColor, &T::SetColor>("Color", clBtnFace),
      Prop<&T::GetCtl3D, &T::SetCtl3D>("Ctl3D").StoredWhen(&T::IsCtl3DStored),
      Prop<&T::GetCursor, &T::SetCursor>("Cursor", crDefault),
      Prop<&T::GetEnabled, &T::SetEnabled>("Enabled", true),
      Prop<&T::GetFont>("Font").StoredWhen(&T::IsFontStored),
      Prop<&T::GetHelpContext, &T::SetHelpContext>("HelpContext", 0),
      Prop<&T::GetHint, &T::SetHint>("Hint"),
      Prop<&T::GetKeyPreview, &T::SetKeyPreview>("KeyPreview", false),
      Prop<&T::GetMenu, &T::SetMenu>("Menu"),
      Prop<&T::GetParentFont, &T::SetParentFont>("ParentFont", false),
      Prop<&T::GetPosition, &T::SetPosition>("Position", poDesigned),
      Prop<&T::GetShowHint, &T::SetShowHint>("ShowHint").StoredWhen(&T::IsShowHintStored),
      Prop<&T::GetVisible, &T::SetVisible>("Visible", false),
      Prop<&T::GetOnActivate, &T::SetOnActivate>("OnActivate"),
      Prop<&T::GetOnClick, &T::SetOnClick>("OnClick"),
      Prop<&T::GetOnClose, &T::SetOnClose>("OnClose"),
      Prop<&T::GetOnCloseQuery, &T::SetOnCloseQuery>("OnCloseQuery"),
      Prop<&T::GetOnCreate, &T::SetOnCreate>("OnCreate"),
      Prop<&T::GetOnDblClick, &T::SetOnDblClick>("OnDblClick"),
      Prop<&T::GetOnDeactivate, &T::SetOnDeactivate>("OnDeactivate"),
      Prop<&T::GetOnDragDrop, &T::SetOnDragDrop>("OnDragDrop"),
      Prop<&T::GetOnDragOver, &T::SetOnDragOver>("OnDragOver"),
      Prop<&T::GetOnHide, &T::SetOnHide>("OnHide"),
      Prop<&T::GetOnKeyDown, &T::SetOnKeyDown>("OnKeyDown"),
      Prop<&T::GetOnKeyPress, &T::SetOnKeyPress>("OnKeyPress"),
      Prop<&T::GetOnKeyUp, &T::SetOnKeyUp>("OnKeyUp"),
      Prop<&T::GetOnMouseDown, &T::SetOnMouseDown>("OnMouseDown"),
      Prop<&T::GetOnMouseMove, &T::SetOnMouseMove>("OnMouseMove"),
      Prop<&T::GetOnMouseUp, &T::SetOnMouseUp>("OnMouseUp"),
      Prop<&T::GetOnResize, &T::SetOnResize>("OnResize"),
      Prop<&T::GetOnShow, &T::SetOnShow>("OnShow")};
};

} // namespace platform
