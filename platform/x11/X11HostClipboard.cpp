// The CLIPBOARD selection: owned for what the edits cut and copy, served
// to other programs (UTF8_STRING, STRING, TARGETS), and asked for on a
// paste (SelectionText.h reads the reply).
#include "platform/x11/SelectionText.h"
#include "platform/x11/X11HostImpl.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <chrono>

namespace platform::x11 {
namespace {

// How long a paste waits for the program that owns the clipboard.
constexpr int SelectionTimeoutMs = 1000;
// A reply larger than one request comes in pieces instead (INCR).
constexpr long MaxSelectionLongs = 1 << 22;

} // namespace

void TX11Host::HandleSelectionRequest(const XSelectionRequestEvent& E) {
  XSelectionEvent Reply{};
  Reply.type = SelectionNotify;
  Reply.display = FDisplay;
  Reply.requestor = E.requestor;
  Reply.selection = E.selection;
  Reply.target = E.target;
  Reply.time = E.time;
  // Old clients name no property: the target's name serves.
  Reply.property = E.property != None ? E.property : E.target;
  if (E.selection != FClipboard || !FOwnSelection) {
    Reply.property = None;
  } else if (E.target == FTargets) {
    const Atom Targets[] = {FTargets, FUtf8String, XA_STRING, FText};
    XChangeProperty(FDisplay, E.requestor, Reply.property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(Targets), 4);
  } else if (E.target == FUtf8String || E.target == FText) {
    FIncrSender->Put(E.requestor, Reply.property, FUtf8String, FSelectionText);
  } else if (E.target == XA_STRING) {
    // Latin-1: what it cannot hold becomes '?'.
    std::string Latin1;
    for (char32_t C : DecodeUtf8(FSelectionText)) Latin1.push_back(C <= 0xFF ? static_cast<char>(C) : '?');
    FIncrSender->Put(E.requestor, Reply.property, XA_STRING, std::move(Latin1));
  } else {
    Reply.property = None;
  }
  XSendEvent(FDisplay, E.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&Reply));
  XFlush(FDisplay);
}

void TX11Host::Publish(const std::optional<std::string>& Text) {
  if (!Text) {
    if (FOwnSelection) XSetSelectionOwner(FDisplay, FClipboard, None, FLastTime);
    FOwnSelection = false;
    FSelectionText.clear();
    XFlush(FDisplay);
    return;
  }
  FSelectionText = *Text;
  XSetSelectionOwner(FDisplay, FClipboard, FUtility, FLastTime);
  FOwnSelection = XGetSelectionOwner(FDisplay, FClipboard) == FUtility;
}

std::optional<std::string> TX11Host::ReadSelectionAs(Atom Target) {
  XDeleteProperty(FDisplay, FUtility, FTransfer);
  ForgetPropertyEvents(FDisplay, FUtility);
  XConvertSelection(FDisplay, FClipboard, Target, FTransfer, FUtility, FLastTime);
  XFlush(FDisplay);
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(SelectionTimeoutMs);
  XEvent E;
  // Other events wait in Xlib's queue for the loop.
  while (!XCheckTypedWindowEvent(FDisplay, FUtility, SelectionNotify, &E)) {
    const auto Left =
        std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now()).count();
    if (Left <= 0) return std::nullopt;
    pollfd P{ConnectionNumber(FDisplay), POLLIN, 0};
    poll(&P, 1, static_cast<int>(Left));
    XEventsQueued(FDisplay, QueuedAfterReading);
  }
  if (E.xselection.property == None) return std::nullopt;
  Atom Type = None;
  int Format = 0;
  unsigned long Count = 0, After = 0;
  unsigned char* Data = nullptr;
  if (XGetWindowProperty(FDisplay, FUtility, FTransfer, 0, MaxSelectionLongs, True, AnyPropertyType, &Type, &Format,
                         &Count, &After, &Data) != Success)
    return std::nullopt;
  auto KindOf = [this](Atom T) {
    return T == FUtf8String ? TSelectionType::Utf8String
           : T == XA_STRING ? TSelectionType::Latin1String
                            : TSelectionType::Other;
  };
  std::optional<std::string> Result;
  if (Type == FIncr) {
    if (Data) XFree(Data);
    const auto Reply = ReadIncr(FDisplay, FUtility, FTransfer, std::chrono::milliseconds(SelectionTimeoutMs));
    if (!Reply) return std::nullopt;
    return TextFromSelection(KindOf(Reply->Type), Reply->Format,
                             reinterpret_cast<const unsigned char*>(Reply->Bytes.data()),
                             Reply->Format == 8 ? Reply->Bytes.size() : 0);
  }
  // One cut short is not read.
  if (After == 0) Result = TextFromSelection(KindOf(Type), Format, Data, Format == 8 ? Count : 0);
  if (Data) XFree(Data);
  return Result;
}

std::optional<std::string> TX11Host::Fetch() {
  if (Owned()) return FSelectionText;
  if (XGetSelectionOwner(FDisplay, FClipboard) == None) return std::nullopt;
  if (auto Text = ReadSelectionAs(FUtf8String)) return Text;
  return ReadSelectionAs(XA_STRING);
}

} // namespace platform::x11
