#pragma once
// TDesk: where the designed form lies in the designer's main window. The
// form is a child window here, a margin from the desk's corner, at its own
// Width and Height; a larger form scrolls with the desk's scroll bars.
//
// The form keeps its own Left and Top (they are what its form file says
// and what a run of it uses): it sits on an inner sheet that the desk
// moves so that the form shows at the margin, whatever its Left and Top.
// The desk is a tab stop that gives the focus to the form, where the
// design surface takes the keys.

#include "platform/controls/CustomControl.h"
#include "platform/controls/Form.h"

namespace designer {

class TDesk : public platform::TCustomControl {
public:
  static const platform::TClassInfo& ClassInfo();
  const platform::TClassInfo& ClassType() const override { return ClassInfo(); }

  static constexpr int Margin = 8;

  explicit TDesk(platform::TComponent* AOwner);

  // Frames Form (nullptr: none); the form is not owned.
  void SetForm(platform::TForm* Form);
  platform::TForm* Form() const { return FForm; }
  // Places the form and sets the scroll bars again: after the form's
  // bounds changed, or the desk's size.
  void Relayout();
  platform::TPoint ScrollPos() const { return {FScrollX, FScrollY}; }
  void ScrollTo(int X, int Y);

  void Dispatch(platform::TMessage& Message) override;

protected:
  void CreateParams(platform::TCreateParams& Params) override;
  void Paint() override;
  void Resize() override;

private:
  void Scroll(int Bar, platform::WORD Code);

  platform::TCustomControl* FSheet = nullptr;
  platform::TForm* FForm = nullptr;
  int FScrollX = 0;
  int FScrollY = 0;
  bool FLaying = false;
};

} // namespace designer
