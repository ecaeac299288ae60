// The instance bus: every running instance listens on a Unix socket of its own in a 0700 folder of the
// runtime folder and answers, for its main window, what the others ask of it there (what a window
// enumeration would read of another process's window), brings it to the front, closes it, and delivers
// the hand-over message to it. Only peers of our own user id are heard.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/proc/instance_bus_message.h"

namespace proc {

// What this instance answers; the bus calls it on the interface thread (through the poster given to
// StartInstanceBus), never on its own.
class InstanceBusHandler {
 public:
  virtual ~InstanceBusHandler() = default;
  // The main window as others see it; the bus fills in the process and start stamp.
  virtual BusWindowState Describe() = 0;
  virtual void BringToFront() = 0;
  // Asks the main window to close (posted, so the answer does not wait for it).
  virtual void Close() = 0;
  // The hand-over message, sent to the main window; the answer is the handler's result.
  virtual int64_t DeliverHandover(int64_t senderToken, bool popupIsMainWindow) = 0;
};

// Runs a job on the interface thread, later.
using InterfacePoster = std::function<void(std::function<void()>)>;

// Another instance, by its process. A null peer (process 0) names none.
struct BusPeer {
  pid_t pid = 0;
  explicit operator bool() const { return pid != 0; }
  bool operator==(const BusPeer&) const = default;
};

struct BusWindow {
  BusPeer peer;
  BusWindowState state;
};

// Starts listening for this process; false when the socket cannot be made. The handler and poster
// stay in use until StopInstanceBus. Starting again replaces the earlier one.
bool StartInstanceBus(InstanceBusHandler* handler, InterfacePoster poster);
void StopInstanceBus();
BusPeer OwnBusPeer();

// The main windows of the running instances, this one's too, the earliest started first. An instance
// that does not answer within the time-out is left out; a socket nobody listens on is removed.
std::vector<BusWindow> EnumerateBusWindows(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));
std::optional<BusWindowState> DescribeBusWindow(BusPeer peer,
                                                std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));
bool BringBusWindowToFront(BusPeer peer);
bool CloseBusWindow(BusPeer peer);
// Sends the hand-over message and waits for the handler's answer, at most the time-out; nothing when
// it was not delivered in time. To this process's own peer the handler is called directly.
std::optional<int64_t> SendBusHandover(BusPeer peer, int64_t senderToken, bool popupIsMainWindow,
                                       std::chrono::milliseconds timeout);

// The folder of the instances' sockets; empty without a runtime folder.
std::string InstanceBusFolder();

}  // namespace proc
