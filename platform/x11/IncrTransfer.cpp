#include "platform/x11/IncrTransfer.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <poll.h>

namespace platform::x11 {
namespace {

// What one request may carry, in bytes.
std::size_t RequestBytes(Display* D) {
  long Units = XExtendedMaxRequestSize(D);
  if (Units == 0) Units = XMaxRequestSize(D);
  return static_cast<std::size_t>(Units) * 4;
}

void PutPiece(Display* D, Window W, Atom Property, Atom Type, const char* Bytes, std::size_t Count) {
  XChangeProperty(D, W, Property, Type, 8, PropModeReplace, reinterpret_cast<const unsigned char*>(Bytes),
                  static_cast<int>(Count));
}

} // namespace

TIncrSender::TIncrSender(Display* D, Atom Incr)
    : FDisplay(D), FIncr(Incr), FPieceBytes(std::min<std::size_t>(RequestBytes(D) - 1024, 1 << 20)) {}

// Nothing is asked of the display: the host closes it before its members go.
TIncrSender::~TIncrSender() = default;

void TIncrSender::Put(Window Requestor, Atom Property, Atom Type, std::string Data) {
  if (Data.size() <= FPieceBytes) {
    PutPiece(FDisplay, Requestor, Property, Type, Data.data(), Data.size());
    return;
  }
  // A new request on the same property replaces one still under way; a
  // requestor that stopped asking does not keep its text here for ever.
  std::erase_if(FTransfers, [&](const TTransfer& T) { return T.Requestor == Requestor && T.Property == Property; });
  if (FTransfers.size() >= MaxTransfers) FTransfers.erase(FTransfers.begin());
  // The requestor's deletions of the property say when to send each piece.
  XSelectInput(FDisplay, Requestor, PropertyChangeMask);
  const long Size = static_cast<long>(std::min<std::size_t>(Data.size(), 0x7FFFFFFF));
  XChangeProperty(FDisplay, Requestor, Property, FIncr, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&Size), 1);
  FTransfers.push_back({Requestor, Property, Type, std::move(Data)});
}

bool TIncrSender::HandlePropertyNotify(const XPropertyEvent& E) {
  const auto It = std::find_if(FTransfers.begin(), FTransfers.end(),
                               [&](const TTransfer& T) { return T.Requestor == E.window && T.Property == E.atom; });
  if (It == FTransfers.end()) return false;
  if (E.state != PropertyDelete) return true; // our own piece arriving
  if (It->Ended) {
    XSelectInput(FDisplay, It->Requestor, NoEventMask);
    FTransfers.erase(It);
    return true;
  }
  const std::size_t Count = std::min(FPieceBytes, It->Data.size() - It->Sent);
  PutPiece(FDisplay, It->Requestor, It->Property, It->Type, It->Data.data() + It->Sent, Count);
  It->Sent += Count;
  // The empty piece that ends the transfer is a piece like the others.
  It->Ended = Count == 0;
  XFlush(FDisplay);
  return true;
}

void ForgetPropertyEvents(Display* D, Window W) {
  XSync(D, False);
  XEvent E;
  while (XCheckTypedWindowEvent(D, W, PropertyNotify, &E)) {}
}

std::optional<TIncrReply> ReadIncr(Display* D, Window W, Atom Property, std::chrono::milliseconds PieceTimeout) {
  TIncrReply Reply;
  XFlush(D);
  for (;;) {
    const auto Deadline = std::chrono::steady_clock::now() + PieceTimeout;
    XEvent E;
    // Waits for the next piece: a new value after the deletion of the last
    // one (events from before it, as the INCR property's own arrival, may
    // still be queued). Other events stay queued for the loop.
    bool Deleted = false;
    for (;;) {
      if (XCheckTypedWindowEvent(D, W, PropertyNotify, &E)) {
        if (E.xproperty.atom != Property) continue;
        if (E.xproperty.state == PropertyDelete)
          Deleted = true;
        else if (Deleted)
          break;
        continue;
      }
      const auto Left =
          std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now()).count();
      if (Left <= 0) return std::nullopt;
      pollfd P{ConnectionNumber(D), POLLIN, 0};
      poll(&P, 1, static_cast<int>(Left));
      XEventsQueued(D, QueuedAfterReading);
    }
    Atom Type = None;
    int Format = 0;
    unsigned long Count = 0, After = 0;
    unsigned char* Data = nullptr;
    // Deleting the piece asks for the next one.
    if (XGetWindowProperty(D, W, Property, 0, 0x7FFFFFFF / 4, True, AnyPropertyType, &Type, &Format, &Count, &After,
                           &Data) != Success)
      return std::nullopt;
    const std::size_t Bytes = Format == 8 ? Count : Format == 16 ? Count * 2 : Count * 4;
    const bool Empty = Count == 0;
    if (!Empty) {
      if (Reply.Type != None && (Type != Reply.Type || Format != Reply.Format)) {
        if (Data) XFree(Data);
        return std::nullopt; // pieces of different kinds: not one reply
      }
      Reply.Type = Type;
      Reply.Format = Format;
      // Xlib hands out 32-bit items as longs.
      if (Format == 32)
        for (unsigned long I = 0; I < Count; ++I) {
          const auto V = static_cast<std::uint32_t>(reinterpret_cast<const unsigned long*>(Data)[I]);
          Reply.Bytes.append(reinterpret_cast<const char*>(&V), 4);
        }
      else
        Reply.Bytes.append(reinterpret_cast<const char*>(Data), Bytes);
    }
    if (Data) XFree(Data);
    if (Empty) return Reply;
  }
}

} // namespace platform::x11
