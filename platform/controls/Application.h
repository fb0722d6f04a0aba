#pragma once
// TApplication: the message loop of the program (Run, ProcessMessages,
// HandleMessage), its main form, its errors, and two things it watches on
// every mouse message the loop takes:
//
//   the control under the pointer: when it changes, the old one gets
//     CM_MOUSELEAVE and the new one CM_MOUSEENTER (while a control holds
//     the capture, only it is told);
//   hints: HintPause ms after the pointer came onto a control whose
//     ShowHint holds (its own, or the nearest parent's that does), it gets
//     CM_HINTSHOW with a THintInfo; unless it answers non-zero, the hint
//     window shows the short part of its Hint for HideTimeout ms (or until
//     the pointer leaves the control or a button is pressed). Application
//     Hint always follows the long part of the hint under the pointer,
//     with OnHint on each change. A hint whose text changes while it shows
//     (the navigator's position, say) is shown again with the new text.
//
// The global Application lives as long as the program. Initialize
// installs its hooks into the window system (again after a reset).

#include "platform/controls/ControlMessages.h"
#include "platform/controls/Form.h"
#include "platform/controls/HintWindow.h"
#include "platform/controls/UtilityWindow.h"
#include "platform/core/Component.h"

#include <memory>
#include <string>

namespace platform {

class Exception;

using TExceptionEvent = TEvent<"TExceptionEvent", void(TObject* Sender, const Exception& E)>;
using TIdleEvent = TEvent<"TIdleEvent", void(TObject* Sender, bool& Done)>;

class TApplication : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TApplication(TComponent* AOwner);
  ~TApplication() override;

  void Initialize();

  // The first form created this way becomes the main form.
  template <class T>
  T* CreateForm() {
    T* Form = new T(this);
    if (!FMainForm) FMainForm = Form;
    Form->DoCreate();
    return Form;
  }
  TCustomForm* GetMainForm() const { return FMainForm; }
  void SetMainForm(TCustomForm* Form) { FMainForm = Form; }

  // Shows the main form and takes messages until Terminate (or WM_QUIT).
  void Run();
  // Takes and dispatches every pending message, then idles once.
  void ProcessMessages();
  // Takes one message, waiting for one when none is pending.
  void HandleMessage();
  void Terminate();
  bool Terminated() const { return FTerminated; }

  // ---- hints
  const std::string& GetHint() const { return FHint; }
  void SetHint(const std::string& Value);
  const TNotifyEvent& GetOnHint() const { return FOnHint; }
  void SetOnHint(const TNotifyEvent& Value) { FOnHint = Value; }
  bool GetShowHint() const { return FShowHint; }
  void SetShowHint(bool Value);
  int GetHintPause() const { return FHintPause; }
  void SetHintPause(int Value) { FHintPause = Value; }
  int GetHintHidePause() const { return FHintHidePause; }
  void SetHintHidePause(int Value) { FHintHidePause = Value; }
  TColor GetHintColor() const { return FHintColor; }
  void SetHintColor(TColor Value) { FHintColor = Value; }
  void CancelHint();
  // Control's Hint changed: the hint showing for it (or a control under
  // it that takes its hint) shows the new text at once, or goes when the
  // new text is empty; Hint follows as well.
  void HintChanged(TControl* Control);
  // The hint window (nullptr while ShowHint is off).
  THintWindow* HintWindow() const { return FHintWindow.get(); }
  // The control whose hint is due or showing.
  TControl* HintControl() const;
  // The control the pointer is over, as last told CM_MOUSEENTER.
  TControl* MouseControl() const;

  // ---- errors and boxes
  // Raises OnException, or shows the message in a box.
  void HandleException(const Exception& E);
  const TExceptionEvent& GetOnException() const { return FOnException; }
  void SetOnException(const TExceptionEvent& Value) { FOnException = Value; }
  int MessageBox(const std::string& Text, const std::string& Caption, UINT Flags);
  const TIdleEvent& GetOnIdle() const { return FOnIdle; }
  void SetOnIdle(const TIdleEvent& Value) { FOnIdle = Value; }

protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

private:
  bool Preprocess(MSG& Msg);
  void Idle();
  void UpdateMouseControl(TPoint ScreenPos);
  void UpdateHint(TControl* Target, TPoint ScreenPos);
  void StartHintTimer(int Pause);
  void StopHintTimers();
  void ActivateHint();
  void UtilityMessage(TMessage& M);

  TCustomForm* FMainForm = nullptr;
  bool FTerminated = false;
  std::string FHint;
  TNotifyEvent FOnHint;
  bool FShowHint = true;
  int FHintPause = 500;
  int FHintHidePause = 2500;
  TColor FHintColor = clInfoBk;
  std::unique_ptr<THintWindow> FHintWindow;
  std::weak_ptr<TControl*> FHintControl;
  std::weak_ptr<TControl*> FMouseControl;
  TRect FHintCursorRect; // screen coordinates
  TUtilityWindow FWindow;
  TExceptionEvent FOnException;
  TIdleEvent FOnIdle;
};

extern TApplication* Application;

} // namespace platform
