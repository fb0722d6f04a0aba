#pragma once
// The platform's exception classes. Every failure of the class library and
// of the package is one of these, carrying a message meant for the user.

#include <exception>
#include <string>

namespace platform {

class Exception : public std::exception {
public:
  explicit Exception(std::string Message) : FMessage(std::move(Message)) {}
  ~Exception() override;

  const std::string& Message() const noexcept { return FMessage; }
  void SetMessage(std::string Value) { FMessage = std::move(Value); }
  const char* what() const noexcept override { return FMessage.c_str(); }

private:
  std::string FMessage;
};

class EConvertError : public Exception {
public:
  using Exception::Exception;
};
class EListError : public Exception {
public:
  using Exception::Exception;
};
class EStringListError : public EListError {
public:
  using EListError::EListError;
};

// File and stream failures; each message names the file and the system's reason.
class EStreamError : public Exception {
public:
  using Exception::Exception;
};
class EFCreateError : public EStreamError {
public:
  using EStreamError::EStreamError;
};
class EFOpenError : public EStreamError {
public:
  using EStreamError::EStreamError;
};
class EFilerError : public EStreamError {
public:
  using EStreamError::EStreamError;
};
class EWriteError : public EFilerError {
public:
  using EFilerError::EFilerError;
};
// Form files: malformed or hostile input (the message names line and column),
// and a class name that is not registered.
class EReadError : public EFilerError {
public:
  using EFilerError::EFilerError;
};
class EClassNotFound : public EReadError {
public:
  using EReadError::EReadError;
};

// Components: a bad or duplicate name; an operation the object's state forbids.
class EComponentError : public Exception {
public:
  using Exception::Exception;
};
class EInvalidOperation : public Exception {
public:
  using Exception::Exception;
};

// Floating-point faults. Their texts are the run time's, so each class has a
// default constructor giving its standard message.
class EMathError : public Exception {
public:
  using Exception::Exception;
};

class EZeroDivide : public EMathError {
public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
  using EMathError::EMathError;
};

class EInvalidOp : public EMathError {
public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
  using EMathError::EMathError;
};

class EOverflow : public EMathError {
public:
  EOverflow() : EMathError("Floating point overflow") {}
  using EMathError::EMathError;
};

class EUnderflow : public EMathError {
public:
  EUnderflow() : EMathError("Floating point underflow") {}
  using EMathError::EMathError;
};

// Drawing: a picture that cannot be built or loaded (a bad or unknown
// bitmap resource), and an operation the drawing layer cannot carry out
// (a canvas without a device, a missing font, a file not written).
class EInvalidGraphic : public Exception {
public:
  using Exception::Exception;
};
class EInvalidGraphicOperation : public Exception {
public:
  using Exception::Exception;
};
// A resource (a bitmap by number or name) that the program never registered.
class EResNotFound : public Exception {
public:
  using Exception::Exception;
};

} // namespace platform
