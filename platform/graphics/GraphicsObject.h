#pragma once
// The base of the drawing tools TFont, TPen and TBrush: a persistent
// object that announces each change of its value through OnChange, which
// is how a canvas knows to select the tool into its device context again.

#include "platform/core/Delegate.h"
#include "platform/core/Persistent.h"

namespace platform {

class TGraphicsObject : public TPersistent {
public:
  static const TClassInfo& ClassInfo();
  const TClassInfo& ClassType() const override { return ClassInfo(); }

  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

protected:
  // Raises OnChange; called after the value has changed.
  virtual void Changed();

private:
  TNotifyEvent FOnChange;
};

} // namespace platform
