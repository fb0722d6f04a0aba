#pragma once
// TScreen: the screen as the application sees it — its size, the forms,
// the active form and control, and a cursor that overrides every
// control's (crDefault: each control shows its own). The global Screen
// lives as long as the program.

#include "platform/core/Component.h"
#include "platform/window/Cursors.h"

#include <vector>

namespace platform {

class TCustomForm;
class TWinControl;

class TScreen : public TComponent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  explicit TScreen(TComponent* AOwner);

  int Width() const;
  int Height() const;

  // The form whose window is the active window, or nullptr.
  TCustomForm* GetActiveForm() const;
  TWinControl* GetActiveControl() const;

  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor Value);

  int FormCount() const { return static_cast<int>(FForms.size()); }
  // EListError for a bad index.
  TCustomForm* Forms(int Index) const;

  // Forms register themselves while they live.
  void AddForm(TCustomForm* Form);
  void RemoveForm(TCustomForm* Form);

private:
  TCursor FCursor = crDefault;
  std::vector<TCustomForm*> FForms;
};

extern TScreen* Screen;

} // namespace platform
