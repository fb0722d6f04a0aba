#pragma once
// The INCR protocol of the ICCCM, both ways, for selections larger than one
// request to the X server can carry (16 MB with BIG-REQUESTS, often much
// less): such a reply goes out as an INCR property giving the size, then in
// pieces, each put on the property once the requestor has deleted the one
// before, ending with an empty piece; an INCR reply coming in is read the
// same way, piece by piece until the empty one.
//
// The host keeps one TIncrSender for the transfers under way to other
// programs and hands it the PropertyNotify events; ReadIncr reads an
// incoming reply while the host waits for it.

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace platform::x11 {

class TIncrSender {
public:
  TIncrSender(Display* D, Atom Incr);
  TIncrSender(const TIncrSender&) = delete;
  TIncrSender& operator=(const TIncrSender&) = delete;
  ~TIncrSender();

  // The largest piece sent at once: what one request can carry, less room
  // for the request itself, and no more than 1 MB.
  std::size_t PieceBytes() const { return FPieceBytes; }
  // Puts 8-bit Data of Type on the requestor's Property: at once when it
  // fits in one piece, else starting an INCR transfer.
  void Put(Window Requestor, Atom Property, Atom Type, std::string Data);
  // A PropertyNotify: true when it belonged to a transfer (the next piece
  // then goes out when the requestor has deleted the last one).
  bool HandlePropertyNotify(const XPropertyEvent& E);
  // Transfers under way.
  std::size_t Pending() const { return FTransfers.size(); }
  static constexpr std::size_t MaxTransfers = 8;

private:
  struct TTransfer {
    Window Requestor;
    Atom Property;
    Atom Type;
    std::string Data;
    std::size_t Sent = 0;
    bool Ended = false; // the empty piece is out
  };

  Display* FDisplay;
  Atom FIncr;
  std::size_t FPieceBytes;
  std::vector<TTransfer> FTransfers;
};

// An incoming reply: its type, format and bytes.
struct TIncrReply {
  Atom Type = None;
  int Format = 0;
  std::string Bytes;
};

// Reads an INCR reply on Property of Window (which selects
// PropertyChangeMask), the INCR property itself just read and deleted:
// each new value after a deletion is one piece, an empty one ends it.
// Nothing when a piece does not come within PieceTimeout of the last.
std::optional<TIncrReply> ReadIncr(Display* D, Window W, Atom Property, std::chrono::milliseconds PieceTimeout);
// Before a request: drops the property notices W has had so far, so those
// of an earlier transfer are not taken for pieces of the next.
void ForgetPropertyEvents(Display* D, Window W);

} // namespace platform::x11
