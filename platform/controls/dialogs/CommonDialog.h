#pragma once
// TCommonDialog: the base of the file, colour and font dialogs. Each is a
// component whose Execute shows the dialog modally and returns whether the
// user confirmed; the host is asked first (DialogHost.h). OnShow and
// OnClose come before and after, also when a script answers.
//
// A handler may free the dialog (OnShow, OnHelp while its form runs):
// Execute then returns false at once, and a form stops using the dialog
// once its AliveToken has expired.

#include "platform/controls/dialogs/DialogHost.h"
#include "platform/core/Component.h"
#include "platform/core/Delegate.h"

#include <memory>

namespace platform {

class TCustomForm;

class TCommonDialog : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TCommonDialog(TComponent* AOwner) : TComponent(AOwner), FAlive(std::make_shared<TCommonDialog*>(this)) {}

  virtual bool Execute() = 0;
  // Expires when the dialog is destroyed.
  std::weak_ptr<TCommonDialog*> AliveToken() const { return FAlive; }

  const TNotifyEvent& GetOnShow() const { return FOnShow; }
  void SetOnShow(const TNotifyEvent& Value) { FOnShow = Value; }
  const TNotifyEvent& GetOnClose() const { return FOnClose; }
  void SetOnClose(const TNotifyEvent& Value) { FOnClose = Value; }
  // The Help button of a dialog that shows one.
  const TNotifyEvent& GetOnHelp() const { return FOnHelp; }
  void SetOnHelp(const TNotifyEvent& Value) { FOnHelp = Value; }
  void DoHelp() {
    if (FOnHelp) FOnHelp(this);
  }

protected:
  void DoShow() {
    if (FOnShow) FOnShow(this);
  }
  void DoClose() {
    if (FOnClose) FOnClose(this);
  }
  // Shows Form modally and says whether it ended with mrOk. The dialog
  // belongs to the form active when it runs and is centred over it (over
  // the screen when there is none).
  static bool RunModal(TCustomForm& Form);

private:
  TNotifyEvent FOnShow;
  TNotifyEvent FOnClose;
  TNotifyEvent FOnHelp;
  std::shared_ptr<TCommonDialog*> FAlive;
};

} // namespace platform
