#pragma once
// TDumpable: a control of the program's own that adds members of its own
// to its entry in the state dump. The dump asks every control for it, so
// the probe needs to know none of the program's classes.

namespace designer {

class TJsonWriter;

class TDumpable {
public:
  virtual void WriteState(TJsonWriter& J) const = 0;

protected:
  ~TDumpable() = default;
};

} // namespace designer
