// Stand-in instances: the record's slot and a bus window whose title names the shown file.
#include "tests/app/mainwnd/stand_in_instances.h"

#include <filesystem>
#include <functional>

#include "app/shell/shared_instance_record.h"
#include "platform/proc/instance_bus.h"

namespace frametest {
namespace {

// The stand-in's main window as the others see it; it does nothing it is asked.
class StandInMainWindow : public proc::InstanceBusHandler {
 public:
  StandInMainWindow(std::wstring path, int slot) : m_path(std::move(path)), m_slot(slot) {}
  proc::BusWindowState Describe() override {
    proc::BusWindowState state;
    state.visible = true;
    state.title = L"Kestrane - [" + std::filesystem::path(m_path).filename().wstring() + L"]";
    state.userData = m_slot;
    return state;
  }
  void BringToFront() override {}
  void Close() override {}
  int64_t DeliverHandover(int64_t, bool) override { return 0; }

 private:
  std::wstring m_path;
  int m_slot;
};

// The stand-ins have no interface thread: the bus runs their jobs on its own.
void RunStandInJob(std::function<void()> job) { job(); }

}  // namespace

StandInInstances::StandInInstances(const std::vector<std::wstring>& paths) {
  for (const std::wstring& path : paths) {
    m_processes.push_back(std::make_unique<testing_support::HolderProcess>([&path] {
      static CSharedInstanceRecord record;
      if (!record.OpenShared(L"CONTROL_FILE", L"KCX_SHARED_FILE")) return false;
      record.WriteOwnSlot(path.c_str(), path.size());
      static StandInMainWindow window(path, record.GetSlotIndex());
      return proc::StartInstanceBus(&window, RunStandInJob);
    }));
  }
}

// The later stand-ins hold the earlier ones' release pipes: they go first.
StandInInstances::~StandInInstances() {
  while (!m_processes.empty()) m_processes.pop_back();
}

bool StandInInstances::AllStarted() const {
  for (const auto& process : m_processes) {
    if (!process->opened()) return false;
  }
  return true;
}

}  // namespace frametest
