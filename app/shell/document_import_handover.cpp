// A sister-product import the wizard sends to another timeline: to the instance that shows the file, or
// to a newly started instance once its window is there, else to any other running instance.

#include "app/dialogs/event_import_wizard.h"
#include "app/mainwnd/main_frame.h"
#include "app/shell/path_names.h"
#include "app/shell/yarnlog_app.h"
#include "app/shell/yarnlog_doc.h"
#include "core/foundations/array.h"
#include "platform/mfc/win_app.h"
#include "platform/win/tick_count.h"

namespace {

// How long a started instance may take to show its window, and the pause between two looks.
constexpr DWORD kNewInstanceTimeoutMs = 10000;
constexpr DWORD kNewInstancePollMs = 100;

// The file name part of a path begins with "Untitled": an instance with a new, empty document.
bool ShowsUntitledDocument(const wchar_t* path) { return GetPathFileName(path).Find(L"Untitled") == 0; }

// The window of the instance started for the import, once it is listed; none before.
InstanceWindow FindStartedInstance(CYarnlogApp& app, int countBefore, const CString& existing) {
  ARRAY<InstanceWindowInfo> list;
  app.CollectInstanceWindows(list);
  if (list.Length() <= countBefore) return {};
  if (!existing.IsEmpty()) return app.FindInstanceWithFile(existing);
  // The instances are listed oldest first: the one just started is the last.
  const InstanceWindowInfo& newest = list[list.Length() - 1];
  if (newest.m_hWnd == proc::OwnBusPeer() || !ShowsUntitledDocument(newest.m_szPath)) return {};
  return newest.m_hWnd;
}

void SendImportTo(CYarnlogApp& app, CMainFrame& frame, InstanceWindow window, const CString& path,
                  const CString& options) {
  bool popupIsMainWindow = true;
  if (window != proc::OwnBusPeer()) {
    const auto state = proc::DescribeBusWindow(window);
    popupIsMainWindow = !state || !state->dialogActive;
  }
  app.BringWindowToFront(window);
  frame.SendImportToWindow(window, popupIsMainWindow, path, options);
}

}  // namespace

void CYarnlogDoc::HandOverQuillaryImport(const CString& path, int target, const CString& options,
                                         const CString& existingPath) {
  CYarnlogApp* app = GetYarnlogApp();
  auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
  if (!app || !frame) return;  // a run without a window has no other instance to hand to
  const CString existing = target == import::EventImportWizard::kExistingTimeline ? existingPath : CString();
  if (!existing.IsEmpty()) {
    if (const InstanceWindow shown = app->FindInstanceWithFile(existing)) {
      SendImportTo(*app, *frame, shown, path, options);
      return;
    }
    if (app->ActivateInstanceWithFile(existing)) {
      frame->PassFileToOtherInstance(path, options);
      return;
    }
  }
  const int countBefore = app->CountRunningInstances();
  app->LaunchNewInstance(existing.IsEmpty() ? nullptr : existing.GetString(), true);
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < kNewInstanceTimeoutMs) {
    if (const InstanceWindow started = FindStartedInstance(*app, countBefore, existing)) {
      SendImportTo(*app, *frame, started, path, options);
      return;
    }
    // The started instance asks this one on the bus while it comes up: keep answering.
    AfxPumpWaitingMessages();
    Sleep(kNewInstancePollMs);
  }
  frame->PassFileToOtherInstance(path, options);
}
