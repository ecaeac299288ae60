// The instance bus over Unix seqpacket sockets: one listening thread per instance that hands each
// request to the interface thread and sends back its answer.
#include "platform/proc/instance_bus.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/proc/named_mutex.h"
#include "platform/proc/runtime_names.h"

namespace proc {
namespace {

// How long a connected peer may take to send its request.
constexpr std::chrono::milliseconds kRequestTimeout{1000};
// How long the interface thread may take for anything but a hand-over, whose sender gives its own.
constexpr std::chrono::milliseconds kAnswerTimeout{2000};
// The request carries no time-out, so the serving thread waits up to this long whatever limit the
// sender set. Connections are served one at a time, so others queue meanwhile.
constexpr std::chrono::milliseconds kHandoverAnswerTimeout{10000};

// The process's one bus, running while listenFd is not -1. The mutex guards handler, poster and
// startStamp, which jobs and the listening thread also use. The remaining fields are touched
// without it by StartInstanceBus and StopInstanceBus, so those two must not run at the same time.
struct Bus {
  std::mutex mutex;
  InstanceBusHandler* handler = nullptr;  // read and cleared on the interface thread
  InterfacePoster poster;
  int listenFd = -1;
  int wakeFds[2] = {-1, -1};
  std::thread thread;
  std::string socketPath;
  uint64_t startStamp = 0;
};

// The bus is made at first use and destroyed at exit. A std::thread destroyed while joinable
// terminates the process, so a started bus must be stopped before then.
Bus& TheBus() {
  static Bus bus;
  return bus;
}

// The monotonic clock is common to the processes of one system and ignores changes of the wall
// clock, so stamps of different instances can be compared.
uint64_t MonotonicNanoseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000000000ull + static_cast<uint64_t>(now.tv_nsec);
}

std::string SocketPathOf(pid_t pid) {
  const std::string folder = InstanceBusFolder();
  return folder.empty() ? std::string() : folder + "/" + std::to_string(pid) + ".sock";
}

bool FillAddress(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  // A path as long as sun_path would leave no room for its terminating zero, which the cleared
  // address supplies for shorter ones.
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  path.copy(address.sun_path, path.size());
  return true;
}

void SetTimeouts(int fd, std::chrono::milliseconds timeout) {
  timeval tv{};
  // Whole seconds and the rest in microseconds: 2500 ms becomes 2 s and 500000 us. A time-out of 0
  // would mean waiting without limit.
  tv.tv_sec = static_cast<time_t>(timeout.count() / 1000);
  tv.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// The kernel supplies the peer's user id, so it does not depend on anything the peer sends. A
// failed query counts as a foreign user.
bool PeerIsOwnUser(int fd) {
  ucred credentials{};
  socklen_t length = sizeof credentials;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == ::getuid();
}

// The handler's answer, computed on the interface thread; nothing when it takes longer than timeout
// or the bus stopped meanwhile.
std::optional<BusReply> AnswerOnInterfaceThread(const BusRequest& request, std::chrono::milliseconds timeout) {
  // Shared between the waiter and the job, because the job may run after the waiter has timed out
  // and returned.
  struct Pending {
    std::mutex mutex;
    std::condition_variable ready;
    std::optional<BusReply> reply;
  };
  auto pending = std::make_shared<Pending>();
  Bus& bus = TheBus();
  InterfacePoster poster;
  {
    // The poster is copied so that it runs without the lock; a poster that ran the job at once
    // would otherwise block on this same mutex.
    std::lock_guard lock(bus.mutex);
    poster = bus.poster;
  }
  if (!poster) return std::nullopt;
  poster([pending, request] {
    Bus& own = TheBus();
    InstanceBusHandler* handler = nullptr;
    uint64_t stamp = 0;
    {
      std::lock_guard lock(own.mutex);
      handler = own.handler;
      stamp = own.startStamp;
    }
    // The bus stopped after the job was posted. No reply is set, so a waiter still there runs into
    // its time-out.
    if (!handler) return;
    BusReply reply;
    reply.kind = request.kind;
    switch (request.kind) {
      case BusKind::kDescribe:
        reply.state = handler->Describe();
        // These two fields are set after Describe, replacing whatever the handler put there.
        reply.state.processId = static_cast<uint32_t>(::getpid());
        reply.state.startStamp = stamp;
        break;
      case BusKind::kBringToFront:
        handler->BringToFront();
        reply.done = true;
        break;
      case BusKind::kClose:
        handler->Close();
        reply.done = true;
        break;
      case BusKind::kHandover:
        reply.result = handler->DeliverHandover(request.senderToken, request.popupIsMainWindow);
        reply.done = true;
        break;
    }
    std::lock_guard lock(pending->mutex);
    pending->reply = reply;
    pending->ready.notify_one();
  });
  std::unique_lock lock(pending->mutex);
  // The condition also covers a reply set before the wait began and wake-ups without a reply.
  // After a time-out the reply is still empty, which tells the caller to send nothing.
  pending->ready.wait_for(lock, timeout, [&] { return pending->reply.has_value(); });
  return pending->reply;
}

void ServeConnection(int fd) {
  if (!PeerIsOwnUser(fd)) return;  // refused: closed without an answer
  SetTimeouts(fd, kRequestTimeout);
  char buffer[kBusMessageLimit];
  // A seqpacket socket keeps message borders, so one recv takes one request and no length prefix
  // is needed. Zero means the peer closed, a negative count an error or the time-out.
  const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
  if (n <= 0) return;
  const std::optional<BusRequest> request = ReadBusRequest(std::string_view(buffer, static_cast<size_t>(n)));
  if (!request) return;
  const auto timeout = request->kind == BusKind::kHandover ? kHandoverAnswerTimeout : kAnswerTimeout;
  const std::optional<BusReply> reply = AnswerOnInterfaceThread(*request, timeout);
  if (!reply) return;
  const std::string bytes = WriteBusReply(*reply);
  ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

void ServeUntilStopped(int listenFd, int wakeFd) {
  for (;;) {
    pollfd fds[2] = {{listenFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // The wake pipe is looked at before the listening socket, so a stop goes ahead of connections
    // still waiting.
    if (fds[1].revents) return;
    if (!(fds[0].revents & POLLIN)) continue;
    const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    ServeConnection(fd);
    ::close(fd);
  }
}

// One request to a peer and its reply; nothing when it is not heard or answers nothing.
std::optional<BusReply> Ask(BusPeer peer, const BusRequest& request, std::chrono::milliseconds timeout,
                            bool* nobodyListens = nullptr) {
  sockaddr_un address;
  if (!FillAddress(SocketPathOf(peer.pid), address)) return std::nullopt;
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  // Set before connecting, since the send time-out also limits a connect that waits on a full
  // queue. Each step gets the whole time-out, so the call can last longer than one.
  SetTimeouts(fd, timeout);
  std::optional<BusReply> reply;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // A refused connection means the socket file has no listener. A time-out leaves this false, so
    // EnumerateBusWindows keeps the file of an instance that is merely slow.
    if (nobodyListens) *nobodyListens = errno == ECONNREFUSED;
  } else {
    const std::string bytes = WriteBusRequest(request);
    char buffer[kBusMessageLimit];
    if (::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size())) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n > 0) reply = ReadBusReply(std::string_view(buffer, static_cast<size_t>(n)));
    }
  }
  ::close(fd);
  // An answer of another kind would have filled other fields, so it counts as none.
  if (reply && reply->kind != request.kind) return std::nullopt;
  return reply;
}

// This process's handler while the bus runs (the caller is on the interface thread).
InstanceBusHandler* OwnHandler(BusPeer peer) {
  if (peer.pid != ::getpid()) return nullptr;
  std::lock_guard lock(TheBus().mutex);
  return TheBus().handler;
}

// Fills in the same two fields as the job for a remote request. The handler is called before the
// lock is taken, so a Describe that uses the bus itself does not block on the mutex.
std::optional<BusWindowState> DescribeOwn(InstanceBusHandler& handler) {
  BusWindowState state = handler.Describe();
  state.processId = static_cast<uint32_t>(::getpid());
  std::lock_guard lock(TheBus().mutex);
  state.startStamp = TheBus().startStamp;
  return state;
}

// The process id a socket's file name gives ("<pid>.sock"); 0 for any other name.
pid_t PidOfSocketName(const std::string& name) {
  const size_t dot = name.find('.');
  // At most nine digits are taken, so the number stays within 999999999 and cannot overflow.
  // "42.sock" has its dot at 2 and gives 42, while "42.sock.old" fails the suffix comparison.
  if (dot == 0 || dot == std::string::npos || name.substr(dot) != ".sock" || dot > 9) return 0;
  pid_t pid = 0;
  for (size_t i = 0; i < dot; ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    pid = pid * 10 + (name[i] - '0');
  }
  return pid;
}

}  // namespace

std::string InstanceBusFolder() { return PrivateRuntimeSubfolder("instances"); }

BusPeer OwnBusPeer() { return BusPeer{::getpid()}; }

bool StartInstanceBus(InstanceBusHandler* handler, InterfacePoster poster) {
  // The earlier bus has the same socket path, so it must be gone before this one binds.
  StopInstanceBus();
  sockaddr_un address;
  const std::string path = SocketPathOf(::getpid());
  if (!handler || !FillAddress(path, address)) return false;
  const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  ::unlink(path.c_str());  // a socket left by an earlier process of this id
  int wake[2];
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0 ||
      ::pipe2(wake, O_CLOEXEC) != 0) {
    ::close(fd);
    ::unlink(path.c_str());
    return false;
  }
  Bus& bus = TheBus();
  {
    // Handler, poster and stamp are in place before the thread starts, so even a request already
    // queued since listen() finds them.
    std::lock_guard lock(bus.mutex);
    bus.handler = handler;
    bus.poster = std::move(poster);
    bus.startStamp = MonotonicNanoseconds();
  }
  bus.listenFd = fd;
  bus.wakeFds[0] = wake[0];
  bus.wakeFds[1] = wake[1];
  bus.socketPath = path;
  bus.thread = std::thread(ServeUntilStopped, fd, wake[0]);
  return true;
}

void StopInstanceBus() {
  Bus& bus = TheBus();
  // Stopping a bus that does not run does nothing, which lets StartInstanceBus call this every
  // time.
  if (bus.listenFd < 0) return;
  const char stop = 1;
  if (::write(bus.wakeFds[1], &stop, 1) != 1) {
    // The pipe is ours and empty: a failed write leaves the thread waiting, so close it under it.
    ::shutdown(bus.listenFd, SHUT_RDWR);
  }
  // The thread polls the descriptors until it ends, so they are closed only after the join; a
  // closed number could be reused for another file while still being polled.
  bus.thread.join();
  ::unlink(bus.socketPath.c_str());
  for (int* fd : {&bus.listenFd, &bus.wakeFds[0], &bus.wakeFds[1]}) {
    ::close(*fd);
    *fd = -1;
  }
  // Jobs posted earlier but not yet run find no handler from here on and leave without calling it.
  std::lock_guard lock(bus.mutex);
  bus.handler = nullptr;
  bus.poster = nullptr;
}

std::optional<BusWindowState> DescribeBusWindow(BusPeer peer, std::chrono::milliseconds timeout) {
  // Asking this process over its socket would wait for the interface thread, which is the one
  // calling, so the handler is called directly.
  if (InstanceBusHandler* own = OwnHandler(peer)) return DescribeOwn(*own);
  const std::optional<BusReply> reply = Ask(peer, BusRequest{BusKind::kDescribe}, timeout);
  if (!reply) return std::nullopt;
  return reply->state;
}

std::vector<BusWindow> EnumerateBusWindows(std::chrono::milliseconds timeout) {
  std::vector<BusWindow> windows;
  const std::string folder = InstanceBusFolder();
  DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
  if (!dir) return windows;
  // The ids are collected first, so the folder is no longer being read when dead sockets are
  // removed from it.
  std::vector<pid_t> pids;
  while (const dirent* entry = ::readdir(dir)) {
    if (const pid_t pid = PidOfSocketName(entry->d_name)) pids.push_back(pid);
  }
  ::closedir(dir);
  for (const pid_t pid : pids) {
    const BusPeer peer{pid};
    if (InstanceBusHandler* own = OwnHandler(peer)) {
      windows.push_back({peer, *DescribeOwn(*own)});
      continue;
    }
    bool nobodyListens = false;
    const std::optional<BusReply> reply = Ask(peer, BusRequest{BusKind::kDescribe}, timeout, &nobodyListens);
    if (reply) windows.push_back({peer, reply->state});
    if (nobodyListens) ::unlink(SocketPathOf(pid).c_str());  // its instance ended without closing it
  }
  std::stable_sort(windows.begin(), windows.end(), [](const BusWindow& a, const BusWindow& b) {
    // Equal stamps fall back to the process id, so the order does not depend on how the folder
    // lists its files.
    return a.state.startStamp != b.state.startStamp ? a.state.startStamp < b.state.startStamp : a.peer.pid < b.peer.pid;
  });
  return windows;
}

bool BringBusWindowToFront(BusPeer peer) {
  if (InstanceBusHandler* own = OwnHandler(peer)) {
    own->BringToFront();
    return true;
  }
  const auto reply = Ask(peer, BusRequest{BusKind::kBringToFront}, kAnswerTimeout);
  return reply && reply->done;
}

bool CloseBusWindow(BusPeer peer) {
  if (InstanceBusHandler* own = OwnHandler(peer)) {
    own->Close();
    return true;
  }
  const auto reply = Ask(peer, BusRequest{BusKind::kClose}, kAnswerTimeout);
  return reply && reply->done;
}

std::optional<int64_t> SendBusHandover(BusPeer peer, int64_t senderToken, bool popupIsMainWindow,
                                       std::chrono::milliseconds timeout) {
  // The time-out does not apply here: the call lasts as long as the handler takes.
  if (InstanceBusHandler* own = OwnHandler(peer)) return own->DeliverHandover(senderToken, popupIsMainWindow);
  BusRequest request{BusKind::kHandover, senderToken, popupIsMainWindow};
  const auto reply = Ask(peer, request, timeout);
  if (!reply || !reply->done) return std::nullopt;
  return reply->result;
}

}  // namespace proc
