#pragma once
// The link between the window system and a host that shows it on a real
// display (platform/x11). Without a host the system runs headless: windows
// live only in their bitmaps and the composed screen. A host is told what
// it must mirror and feeds its events back through the input entry points
// (Input.h), the same ones the tests use.
//
// The message loop's wait polls the host's connection together with the
// watched descriptors and the next timer (MessageLoop.h). Before blocking it
// lets the host deliver what it has already read, since a display library
// may hold events in its own buffer while the socket is empty.

namespace platform {

class TWindowHost {
public:
  virtual ~TWindowHost() = default;

  // The descriptor of the connection to poll; -1 for none.
  virtual int ConnectionFd() = 0;
  // Delivers the events already read and sends what is buffered; true when
  // it delivered any, so the loop looks again instead of waiting.
  virtual bool DeliverPending() = 0;
  // The connection is readable (or broken): read and deliver.
  virtual void ReadConnection() = 0;
};

// nullptr detaches. The host survives ResetWindowSystem; the caller keeps
// it alive while attached.
void SetWindowHost(TWindowHost* Host);
TWindowHost* GetWindowHost();

} // namespace platform
