#pragma once
// The root classes of the class library: TObject and TPersistent.

#include <string>

namespace platform {

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject();
};

// An object that can copy itself from another (Assign) and name itself
// within its owner's tree (GetNamePath).
class TPersistent : public TObject {
public:
  // Copies Source into this object. A class that knows Source's type
  // overrides Assign; otherwise Source is asked through AssignTo, and when
  // neither knows the other EConvertError is raised.
  virtual void Assign(const TPersistent* Source);
  virtual std::string GetNamePath() const;

protected:
  virtual void AssignTo(TPersistent* Dest) const;
};

} // namespace platform
