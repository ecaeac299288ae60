// The application's operations on running instances: finding them through the instance record and the
// instance bus, activating, starting and closing them.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cwchar>
#include <string>
#include <vector>

#include "app/shell/frame_messages.h"
#include "app/shell/yarnlog_app.h"
#include "app/shell/yarnlog_doc.h"
#include "core/foundations/array.h"
#include "core/foundations/path_helpers.h"
#include "platform/io/native_path.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/win_app.h"
#include "platform/proc/process_wait.h"
#include "platform/proc/start_program.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"
#include "platform/win/tick_count.h"

namespace {

// Finds the running instances and steers them. An instance writes its path into a record slot and
// offers the slot's index as its bus user data; CollectInstanceWindows joins the two again, and
// the finding, counting, activating and closing methods each work on a fresh sorted list from it.
// An instance recognises itself in that list by comparing with OwnBusPeer. OpenInOtherInstance
// first looks for an instance that shows the file and starts a new one only when this document
// holds events. StartInstanceBus must come before PublishShownPath, or the slot's index is not
// offered.
constexpr std::chrono::milliseconds kWaitStep{500};
// How long a started instance may take to answer on the bus when the caller waits for it.
constexpr DWORD kInputIdleTimeoutMs = 10000;
constexpr DWORD kInputIdleStepMs = 50;
constexpr DWORD kCloseTimeoutMs = 600000;

int CompareInstancePaths(const InstanceWindowInfo* const* a, const InstanceWindowInfo* const* b) {
  return text::CompareNoCase((*a)->m_szPath, (*b)->m_szPath);
}

// "[name.ext]" of a path: its file name and extension, each up to 255 characters.
std::wstring BracketedFileName(const wchar_t* path) {
  std::wstring_view full(path);
  size_t start = full.size();
  while (start > 0 && !IsPathSeparator(full[start - 1])) --start;
  std::wstring_view name = full.substr(start);
  // The last dot divides: "hat.v2.zrw" gives the stem "hat.v2" and the extension ".zrw". A name
  // without a dot is all stem.
  const size_t dot = name.rfind(L'.');
  std::wstring_view stem = dot == std::wstring_view::npos ? name : name.substr(0, dot);
  std::wstring_view extension = dot == std::wstring_view::npos ? std::wstring_view() : name.substr(dot);
  return L"[" + std::wstring(stem.substr(0, 255)) + std::wstring(extension.substr(0, 255)) + L"]";
}

CYarnlogDoc* ActiveYarnlogDoc(CWnd* main) {
  auto* frame = dynamic_cast<CFrameWnd*>(main);
  return frame ? dynamic_cast<CYarnlogDoc*>(frame->GetActiveDocument()) : nullptr;
}

}  // namespace

bool CYarnlogApp::StartInstanceBus() {
  if (!m_pInstanceBus) m_pInstanceBus = std::make_unique<CInstanceBusWindow>();
  return m_pInstanceBus->Start();
}

void CYarnlogApp::StopInstanceBus() { m_pInstanceBus.reset(); }

void CYarnlogApp::PublishShownPath(const wchar_t* path) {
  if (m_pInstanceBus) m_pInstanceBus->SetUserData(m_InstanceRecord.GetSlotIndex());
  m_InstanceRecord.WriteOwnSlot(path, std::wcslen(path));
}

void CYarnlogApp::CollectInstanceWindows(ARRAY<InstanceWindowInfo>& list) {
  list.destroy();
  const std::wstring appTitle = m_pszAppName.str();
  for (const proc::BusWindow& window : proc::EnumerateBusWindows()) {
    const proc::BusWindowState& state = window.state;
    if (!state.visible || state.owned || state.title.empty()) continue;
    // An empty program title would be a prefix of every window title, so it admits none.
    if (appTitle.empty() || state.title.compare(0, appTitle.size(), appTitle) != 0) continue;
    InstanceWindowInfo info;
    info.m_hWnd = window.peer;
    const int64_t slot = state.userData;
    // The user data comes from another process, so its range is checked before it indexes the
    // record. Without a valid slot no path is read, and the window is passed over below.
    if (slot >= 0 && slot < CSharedInstanceRecord::kUsedSlots) {
      m_InstanceRecord.ReadSlot(info.m_szPath, MAX_PATH, static_cast<int>(slot));
    }
    if (info.m_szPath[0] == L'\0') continue;
    // The title must name the file the slot holds: for "/yarn/Hats.zrw" it must contain
    // "[Hats.zrw]". A slot whose path does not fit its window's title is ignored.
    const size_t at = state.title.find(BracketedFileName(info.m_szPath));
    if (at != std::wstring::npos && at > 0) list.Insert(info);
  }
}

void CYarnlogApp::CollectInstanceWindowsSorted(ARRAY<InstanceWindowInfo>& list) {
  CollectInstanceWindows(list);
  list.SetCompareFunction(CompareInstancePaths);
  list.Sort();
}

InstanceWindow CYarnlogApp::FindInstanceWithFile(const wchar_t* path) {
  // A path that would not fit the key with its terminator matches nothing.
  if (!path || std::wcslen(path) >= MAX_PATH) return {};
  ARRAY<InstanceWindowInfo> list;
  CollectInstanceWindowsSorted(list);
  InstanceWindowInfo key;
  std::wcsncpy(key.m_szPath, path, MAX_PATH - 1);
  const int32_t found = list.Find(key);  // the first of a run of equal paths
  return found >= 0 ? list[found].m_hWnd : InstanceWindow{};
}

int CYarnlogApp::CountRunningInstances() {
  ARRAY<InstanceWindowInfo> list;
  CollectInstanceWindowsSorted(list);
  return list.Length();
}

bool CYarnlogApp::ActivateInstance(int n) {
  ARRAY<InstanceWindowInfo> list;
  CollectInstanceWindowsSorted(list);
  if (n < 0 || n >= list.Length()) return false;
  BringWindowToFront(list[n].m_hWnd);
  return true;
}

void CYarnlogApp::ActivateNextInstance() { ActivateRelativeInstance(+1); }
void CYarnlogApp::ActivatePreviousInstance() { ActivateRelativeInstance(-1); }

void CYarnlogApp::ActivateRelativeInstance(int step) {
  ARRAY<InstanceWindowInfo> list;
  CollectInstanceWindowsSorted(list);
  const int count = list.Length();
  if (count <= 1) return;
  int own = count;
  for (int i = 0; i < count; ++i) {
    if (list[i].m_hWnd == proc::OwnBusPeer()) {
      own = i;
      break;
    }
  }
  int target = own + step;
  // Wraps round at both ends: of three entries, 2 + 1 gives 3 % 3 = 0, and 0 - 1 gives 3 - 1 = 2.
  if (target >= count) target %= count;
  if (target < 0) target = count + target % count;
  if (target >= 0 && target < count) BringWindowToFront(list[target].m_hWnd);
}

bool CYarnlogApp::ActivateInstanceWithFile(const wchar_t* path) {
  const InstanceWindow window = FindInstanceWithFile(path);
  // This instance showing the file itself counts as not found, so the caller goes on by itself.
  if (!window || window == proc::OwnBusPeer()) return false;
  BringWindowToFront(window);
  return true;
}

bool CYarnlogApp::OpenInOtherInstance(const wchar_t* path) {
  // Sent, not posted, so the main window has handled it before another instance comes to the
  // front. It goes out even when the file ends up opening here.
  if (m_pMainWnd) m_pMainWnd->SendMessage(WM_PREPARE_TO_LEAVE, 0, 0);
  if (ActivateInstanceWithFile(path)) return true;
  CYarnlogDoc* doc = ActiveYarnlogDoc(m_pMainWnd);
  if (!doc || doc->m_events.Length() == 0) return false;
  LaunchNewInstance(path, false);
  return true;
}

void CYarnlogApp::LaunchNewInstance(const wchar_t* path, bool waitForInputIdle) {
  // The running program's own file; the started instance inherits the start folder as its current
  // folder, which this program never leaves.
  std::vector<std::string> argv{io::NativePath(m_pszExeName.str())};
  if (path && *path) argv.push_back(text::ToUtf8(path));
  argv.push_back("/NOSPLASH");
  // Recorded before the start: a new instance already counted here would not be recognised below,
  // and the wait would run its full ten seconds.
  std::vector<pid_t> before;
  if (waitForInputIdle) {
    for (const proc::BusWindow& window : proc::EnumerateBusWindows()) before.push_back(window.peer.pid);
  }
  if (proc::StartProgram(argv) != 0 || !waitForInputIdle) return;
  const DWORD start = GetTickCount();
  // Unsigned subtraction gives the right elapsed time across a wrap of the counter: from
  // 0xFFFFFFF0 to 0x10 is 0x20.
  while (GetTickCount() - start < kInputIdleTimeoutMs) {
    for (const proc::BusWindow& window : proc::EnumerateBusWindows()) {
      if (std::find(before.begin(), before.end(), window.peer.pid) == before.end()) return;
    }
    // The new instance asks this one for its untitled name meanwhile: keep answering.
    AfxPumpWaitingMessages();
    Sleep(kInputIdleStepMs);
  }
}

void CYarnlogApp::CloseOtherInstances() {
  ARRAY<InstanceWindowInfo> list;
  CollectInstanceWindowsSorted(list);
  // The list is taken once, so instances started meanwhile stay open.
  for (int i = 0; i < list.Length(); ++i) {
    const InstanceWindow window = list[i].m_hWnd;
    if (window == proc::OwnBusPeer()) continue;
    BringWindowToFront(window);
    proc::CloseBusWindow(window);
    // The result is not used: after a time-out, or when the user turns to this instance, the loop
    // moves on to the next one all the same.
    WaitForInstanceExit(window, kCloseTimeoutMs);
  }
}

void CYarnlogApp::BringWindowToFront(InstanceWindow window) { proc::BringBusWindowToFront(window); }

bool WaitForInstanceExit(InstanceWindow window, DWORD timeoutMs) {
  if (!window || !proc::ProcessRuns(window.pid)) return true;
  // The user moved elsewhere when this instance's own window is active and the other's is not; where
  // the desktop tells no active window, the wait runs to the end or the time-out.
  const auto otherStillInFront = [window] {
    const auto own = proc::DescribeBusWindow(proc::OwnBusPeer());
    // An own window that is unknown or inactive gives no sign of the user leaving, so the wait
    // goes on. Once it is active, another window that is unknown or inactive ends the wait.
    if (!own || !own->active) return true;
    const auto other = proc::DescribeBusWindow(window);
    return other && other->active;
  };
  return proc::WaitForProcessExit(window.pid, std::chrono::milliseconds(timeoutMs), kWaitStep, otherStillInFront) ==
         proc::ProcessWait::kEnded;
}
