// The instance bus between processes: another instance's description and hand-over answers, this
// instance answered without a socket, stale sockets cleaned away, peers of other users refused, and
// the message reader's checks.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/proc/instance_bus.h"
#include "platform/proc/process_wait.h"
#include "platform/text/encoding.h"
#include "tests/support/holder_process.h"
#include "tests/support/user_folders.h"

namespace {

using namespace std::chrono_literals;

// Answers as a main window titled `title` whose hand-overs answer the sender's token plus one.
class ScriptedBusWindow : public proc::InstanceBusHandler {
 public:
  explicit ScriptedBusWindow(std::wstring title) : m_title(std::move(title)) {}
  proc::BusWindowState Describe() override {
    proc::BusWindowState state;
    state.visible = true;
    state.title = m_title;
    state.userData = 7;
    state.dialogActive = m_bDialog;
    return state;
  }
  void BringToFront() override { ++m_nFronts; }
  void Close() override { ++m_nCloses; }
  int64_t DeliverHandover(int64_t token, bool popupIsMainWindow) override {
    m_bDialog = !popupIsMainWindow;  // shows up in the next description
    return token + 1;
  }
  int m_nFronts = 0, m_nCloses = 0;
  bool m_bDialog = false;

 private:
  std::wstring m_title;
};

// Runs jobs on the bus's own thread: the child processes have no interface thread.
void RunAtOnce(std::function<void()> job) { job(); }

class InstanceBusTest : public testing::Test {
 protected:
  InstanceBusTest() { m_environment.Set("XDG_RUNTIME_DIR", m_runtime.path().string()); }
  ~InstanceBusTest() override { proc::StopInstanceBus(); }

  // Another instance answering as a window of that title, until the holder ends.
  static std::unique_ptr<testing_support::HolderProcess> OtherInstance(const wchar_t* title) {
    return std::make_unique<testing_support::HolderProcess>([title] {
      static ScriptedBusWindow window(title);
      return proc::StartInstanceBus(&window, RunAtOnce);
    });
  }

  testing_support::ScratchFolder m_runtime;
  testing_support::ScopedEnvironment m_environment;
};

TEST_F(InstanceBusTest, AnotherInstanceDescribesItsWindowAndAnswersItsHandOver) {
  auto other = OtherInstance(L"Kestrane - [a.kcxp]");
  ASSERT_TRUE(other->opened());
  ScriptedBusWindow own(L"Kestrane - [own.kcxp]");
  ASSERT_TRUE(proc::StartInstanceBus(&own, RunAtOnce));

  const auto windows = proc::EnumerateBusWindows();
  ASSERT_EQ(windows.size(), 2u);
  // The earliest started comes first: the other instance, then this one.
  EXPECT_NE(windows[0].peer, proc::OwnBusPeer());
  EXPECT_EQ(windows[0].state.title, L"Kestrane - [a.kcxp]");
  EXPECT_EQ(windows[0].state.userData, 7);
  EXPECT_EQ(windows[0].state.processId, static_cast<uint32_t>(windows[0].peer.pid));
  EXPECT_EQ(windows[1].peer, proc::OwnBusPeer());
  EXPECT_EQ(windows[1].state.title, L"Kestrane - [own.kcxp]");

  const proc::BusPeer peer = windows[0].peer;
  EXPECT_EQ(proc::SendBusHandover(peer, 41, false, 3000ms), 42);
  EXPECT_TRUE(proc::DescribeBusWindow(peer)->dialogActive);
  EXPECT_TRUE(proc::BringBusWindowToFront(peer));
  EXPECT_TRUE(proc::CloseBusWindow(peer));
  // This instance is answered in place, without its socket.
  EXPECT_EQ(proc::SendBusHandover(proc::OwnBusPeer(), 1, true, 3000ms), 2);
  EXPECT_TRUE(proc::BringBusWindowToFront(proc::OwnBusPeer()));
  EXPECT_EQ(own.m_nFronts, 1);
}

TEST_F(InstanceBusTest, AnEndedInstanceIsLeftOutAndItsSocketRemoved) {
  pid_t ended = 0;
  {
    auto other = OtherInstance(L"Kestrane - [gone.kcxp]");
    ASSERT_TRUE(other->opened());
    ASSERT_EQ(proc::EnumerateBusWindows().size(), 1u);
    ended = proc::EnumerateBusWindows()[0].peer.pid;
  }
  const std::string socket = proc::InstanceBusFolder() + "/" + std::to_string(ended) + ".sock";
  EXPECT_TRUE(std::filesystem::exists(socket));  // it ended without stopping its bus
  EXPECT_TRUE(proc::EnumerateBusWindows().empty());
  EXPECT_FALSE(std::filesystem::exists(socket));
  EXPECT_FALSE(proc::DescribeBusWindow(proc::BusPeer{ended}));
  EXPECT_FALSE(proc::SendBusHandover(proc::BusPeer{ended}, 0, true, 100ms));
}

TEST_F(InstanceBusTest, APeerOfAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs to run as another user";
  ScriptedBusWindow own(L"Kestrane - [own.kcxp]");
  ASSERT_TRUE(proc::StartInstanceBus(&own, RunAtOnce));
  // Let the other user reach the socket, so that only the bus's own check stands between them.
  const std::string folder = proc::InstanceBusFolder();
  ::chmod(m_runtime.path().c_str(), 0711);
  ::chmod(folder.c_str(), 0711);
  ::chmod((folder + "/" + std::to_string(::getpid()) + ".sock").c_str(), 0777);
  const proc::BusPeer self = proc::OwnBusPeer();
  const auto askAs = [self](uid_t uid) {
    const pid_t child = ::fork();
    if (child == 0) {
      if (::setuid(uid) != 0) _exit(2);
      _exit(proc::DescribeBusWindow(self) ? 0 : 1);  // the child is another process: over the socket
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(askAs(0), 0);
  EXPECT_EQ(askAs(65534), 1);
}

TEST(InstanceBusMessage, ReadsWhatItWritesAndRefusesAnythingElse) {
  proc::BusReply reply;
  reply.state.visible = true;
  reply.state.userData = -3;
  reply.state.title = L"Kestrane - [\U0001F600.kcxp]";
  const std::string bytes = proc::WriteBusReply(reply);
  const auto read = proc::ReadBusReply(bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->state.title, reply.state.title);
  EXPECT_EQ(read->state.userData, -3);

  const proc::BusRequest handover{proc::BusKind::kHandover, 12, false};
  const auto request = proc::ReadBusRequest(proc::WriteBusRequest(handover));
  ASSERT_TRUE(request);
  EXPECT_EQ(request->senderToken, 12);
  EXPECT_FALSE(request->popupIsMainWindow);

  std::string longTitle = bytes;
  const size_t count = bytes.size() - 2 * text::ToUtf16(reply.state.title).size() - 4;
  longTitle[count] = 0x08;  // the title's count raised past the bytes
  longTitle[count + 1] = 0x02;
  const struct {
    const char* what;
    std::string bytes;
  } bad[] = {
      {"empty", ""},
      {"wrong magic", std::string("VZB2\x01", 5)},
      {"unknown kind", std::string("VZB1\x09", 5)},
      {"cut", bytes.substr(0, bytes.size() - 1)},
      {"trailing bytes", bytes + "x"},
      {"flag out of range", std::string("VZB1\x02\x02", 6)},
      {"title count past the end", longTitle},
  };
  for (const auto& c : bad) {
    EXPECT_FALSE(proc::ReadBusReply(c.bytes)) << c.what;
    EXPECT_FALSE(proc::ReadBusRequest(c.bytes)) << c.what;
  }
}

TEST(ProcessWait, AnEndedProcessAnswersAtOnceAndARunningOneTimesOutOrIsGivenUp) {
  const pid_t child = ::fork();
  if (child == 0) _exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  int slept = 0;
  const auto countSleep = [&](std::chrono::milliseconds) { ++slept; };
  EXPECT_EQ(proc::WaitForProcessExit(child, 10000ms, 500ms, {}, countSleep), proc::ProcessWait::kEnded);
  EXPECT_EQ(slept, 0);
  EXPECT_EQ(proc::WaitForProcessExit(::getpid(), 1500ms, 500ms, {}, countSleep), proc::ProcessWait::kTimedOut);
  EXPECT_EQ(slept, 3);
  int asked = 0;
  EXPECT_EQ(proc::WaitForProcessExit(::getpid(), 10000ms, 500ms, [&] { return ++asked < 2; }, countSleep),
            proc::ProcessWait::kGaveUp);
}

}  // namespace
