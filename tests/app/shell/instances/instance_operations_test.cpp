// The operations on running instances against stand-in instances in processes of their own: finding
// the one that shows a file, counting, activating the next and previous in path order, closing the
// others one after the other, and waiting for an instance that has ended.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/yarnlog_app.h"
#include "core/foundations/array.h"
#include "platform/proc/instance_bus.h"
#include "platform/text/encoding.h"
#include "tests/support/holder_process.h"
#include "tests/support/user_folders.h"

namespace {

namespace fs = std::filesystem;

// Runs bus jobs on the bus's own thread: the stand-ins have no interface thread.
void RunBusJobAtOnce(std::function<void()> job) { job(); }

// The main window of an instance that shows `path`: it comes to the front when asked, and on close
// notes its file name in the log and ends.
class StandInWindow : public proc::InstanceBusHandler {
 public:
  StandInWindow(std::wstring path, int slot, std::string closeLog)
      : m_path(std::move(path)), m_slot(slot), m_closeLog(std::move(closeLog)) {}
  proc::BusWindowState Describe() override {
    proc::BusWindowState state;
    state.visible = true;
    state.title = L"Kestrane - [" + fs::path(m_path).filename().wstring() + L"]";
    state.userData = m_slot;
    state.active = m_bFront;
    return state;
  }
  void BringToFront() override { m_bFront = true; }
  void Close() override {
    std::ofstream(m_closeLog, std::ios::app) << text::ToUtf8(fs::path(m_path).filename().wstring()) << "\n";
    _exit(0);
  }
  int64_t DeliverHandover(int64_t, bool) override { return 0; }

 private:
  std::wstring m_path;
  int m_slot;
  std::string m_closeLog;
  bool m_bFront = false;
};

// Publishes the path in its slot of the record and answers on the bus, from a process of its own.
std::unique_ptr<testing_support::HolderProcess> StandInInstance(const std::wstring& path, const std::string& closeLog) {
  return std::make_unique<testing_support::HolderProcess>([&] {
    static CSharedInstanceRecord record;
    if (!record.OpenShared(L"CONTROL_FILE", L"KCX_SHARED_FILE")) return false;
    record.WriteOwnSlot(path.c_str(), path.size());
    static StandInWindow window(path, record.GetSlotIndex(), closeLog);
    return proc::StartInstanceBus(&window, RunBusJobAtOnce);
  });
}

class InstanceOperationsTest : public testing::Test {
 protected:
  InstanceOperationsTest() {
    fs::create_directories(m_home.Scratch().Native("run"));
    fs::permissions(m_home.Scratch().Native("run"), fs::perms::owner_all);
    m_home.Environment().Set("XDG_RUNTIME_DIR", m_home.Scratch().Native("run").string());
  }
  ~InstanceOperationsTest() override {
    proc::StopInstanceBus();
    // The later stand-ins hold the earlier ones' release pipes: they go first.
    while (!m_instances.empty()) m_instances.pop_back();
  }

  void Add(const wchar_t* path) {
    m_instances.push_back(StandInInstance(path, CloseLog()));
    ASSERT_TRUE(m_instances.back()->opened());
  }
  // This test as an instance too, showing the path; after the stand-ins, which must not inherit its bus.
  void ShowHere(const wchar_t* path) {
    ASSERT_TRUE(m_app.m_InstanceRecord.OpenShared(L"CONTROL_FILE", L"KCX_SHARED_FILE"));
    m_app.m_InstanceRecord.WriteOwnSlot(path, std::wcslen(path));
    m_own = std::make_unique<StandInWindow>(path, m_app.m_InstanceRecord.GetSlotIndex(), CloseLog());
    ASSERT_TRUE(proc::StartInstanceBus(m_own.get(), RunBusJobAtOnce));
  }
  std::string CloseLog() const { return m_home.Scratch().Native("closed.log").string(); }
  // The instance whose title names the file, the earliest started first.
  static proc::BusWindow WindowShowing(const wchar_t* name, int nth = 0) {
    for (const proc::BusWindow& window : proc::EnumerateBusWindows()) {
      if (window.state.title.find(name) != std::wstring::npos && nth-- == 0) return window;
    }
    return {};
  }

  testing_support::UserFolders m_home;
  CYarnlogApp m_app;
  std::vector<std::unique_ptr<testing_support::HolderProcess>> m_instances;
  std::unique_ptr<StandInWindow> m_own;
};

TEST_F(InstanceOperationsTest, TheFirstInPathOrderOfTwoShowingAFileIsFound) {
  Add(L"/c/same.kcxp");
  Add(L"/c/other.kcxp");
  Add(L"/c/same.kcxp");
  ASSERT_TRUE(m_app.m_InstanceRecord.OpenShared(L"CONTROL_FILE", L"KCX_SHARED_FILE"));
  EXPECT_EQ(m_app.CountRunningInstances(), 3);
  const proc::BusPeer first = WindowShowing(L"[same.kcxp]").peer;
  ASSERT_TRUE(first);
  EXPECT_EQ(m_app.FindInstanceWithFile(L"/C/SAME.kcxp"), first);
  EXPECT_EQ(m_app.FindInstanceWithFile(L"/c/other.kcxp"), WindowShowing(L"[other.kcxp]").peer);
  EXPECT_FALSE(m_app.FindInstanceWithFile(L"/c/none.kcxp"));
  EXPECT_FALSE(m_app.FindInstanceWithFile((L"/c/" + std::wstring(300, L'x')).c_str()));
  // Another instance showing it comes to the front; this instance, which shows none, is not it.
  EXPECT_TRUE(m_app.ActivateInstanceWithFile(L"/c/other.kcxp"));
  EXPECT_TRUE(WindowShowing(L"[other.kcxp]").state.active);
  EXPECT_FALSE(m_app.ActivateInstance(3));
}

TEST_F(InstanceOperationsTest, NextAndPreviousGoRoundThePathOrderAndNeedAnotherInstance) {
  Add(L"/a/1.kcxp");
  ASSERT_TRUE(m_app.m_InstanceRecord.OpenShared(L"CONTROL_FILE", L"KCX_SHARED_FILE"));
  m_app.ActivateNextInstance();  // one instance alone: nothing happens
  EXPECT_FALSE(WindowShowing(L"[1.kcxp]").state.active);
  m_app.m_InstanceRecord.Close();
  Add(L"/b/2.kcxp");
  ShowHere(L"/z/3.kcxp");
  m_app.ActivateNextInstance();  // from the last to the first
  EXPECT_TRUE(WindowShowing(L"[1.kcxp]").state.active);
  EXPECT_FALSE(WindowShowing(L"[2.kcxp]").state.active);
  m_app.ActivatePreviousInstance();
  EXPECT_TRUE(WindowShowing(L"[2.kcxp]").state.active);
  EXPECT_FALSE(WindowShowing(L"[3.kcxp]").state.active);
}

TEST_F(InstanceOperationsTest, TheOthersCloseInPathOrderEachAwaitedAndAnEndedOneIsAwaitedAtOnce) {
  Add(L"/b/x.kcxp");
  Add(L"/a/y.kcxp");
  ShowHere(L"/c/own.kcxp");
  const InstanceWindow y = WindowShowing(L"[y.kcxp]").peer;
  m_app.CloseOtherInstances();
  std::ifstream log(CloseLog());
  const std::string closed((std::istreambuf_iterator<char>(log)), {});
  EXPECT_EQ(closed, "y.kcxp\nx.kcxp\n");
  EXPECT_EQ(m_app.CountRunningInstances(), 1);  // this one
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(WaitForInstanceExit(y, 600000));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
