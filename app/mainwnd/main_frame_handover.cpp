// The main frame's hand-over of files between instances: sending a file to import to another instance's
// main window, and receiving one to import here once this instance is idle.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include "app/mainwnd/handover_block.h"
#include "app/mainwnd/main_frame.h"
#include "app/resources/resource_ids.h"
#include "app/shell/yarnlog_app.h"
#include "app/shell/yarnlog_doc.h"
#include "platform/io/native_path.h"
#include "platform/mfc/registered_message.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/waiting_messages.h"
#include "platform/proc/file_mapping.h"
#include "platform/ui/message_box.h"

UINT g_nFileOpenMessage = RegisterWindowMessage(L"ZRW_FILE_OPEN_MSG");

namespace {

constexpr std::chrono::milliseconds kSendTimeout{3000};
constexpr UINT kRetryMs = 100;
// The longest extra text an import takes: its two-character options.
constexpr size_t kExtraTextLimit = 2;

// What a receiver takes: no path (which it reports), or an existing regular file with at most the
// import's options beside it. Anything else another process sent is not taken.
bool IsAcceptableHandover(const HandoverTexts& texts) {
  if (texts.extra.size() > kExtraTextLimit) return false;
  if (texts.file.empty()) return true;
  struct stat st {};
  return ::stat(io::NativePath(texts.file).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool CMainFrame::SendImportToWindow(InstanceWindow target, bool popupIsMainWindow, const wchar_t* file,
                                    const wchar_t* extra) {
  std::unique_ptr<proc::FileMapping> mapping;
  uint8_t* view = nullptr;
  bool existed = false;
  bool delivered = false;
  if (OpenHandoverBlock(mapping, view, existed)) {
    // A block that exists already belongs to another hand-over under way: nothing is written or sent.
    if (!existed) {
      WriteHandoverTexts(view, file, extra);
      const bool toSelf = target == proc::OwnBusPeer();
      const int64_t sender = toSelf ? 0 : static_cast<int64_t>(::getpid());
      const auto answer = proc::SendBusHandover(target, sender, popupIsMainWindow, kSendTimeout);
      delivered = answer && *answer != 0;
    }
    CloseHandoverBlock(mapping, view);
  }
  if (!delivered) AfxMessageBox(L"Cannot send import data to another Vuruzudo application to process");
  return delivered;
}

bool CMainFrame::PassFileToOtherInstance(const wchar_t* file, const wchar_t* extra) {
  CYarnlogApp* app = GetYarnlogApp();
  if (!app) return false;
  ARRAY<InstanceWindowInfo> list;
  app->CollectInstanceWindows(list);
  if (list.Length() < 2) return false;
  InstanceWindow target = list[0].m_hWnd;
  // This frame is the sender's own window when it has one; a frame object without a window (the
  // start-up's) stands for this instance too.
  if (target == proc::OwnBusPeer()) target = list[1].m_hWnd;
  const auto state = proc::DescribeBusWindow(target);
  const bool popupIsMainWindow = !state || !state->dialogActive;
  app->BringWindowToFront(target);
  return SendImportToWindow(target, popupIsMainWindow, file, extra);
}

LRESULT CMainFrame::OnFileOpenMessage(WPARAM sender, LPARAM popup) {
  // The sender names its process (0 for a send to itself): one from this process is its own echo.
  if (sender != 0 && sender == static_cast<WPARAM>(::getpid())) return 0;
  if (IsIconic()) ShowWindow(SW_RESTORE);
  // A hand-over while one waits to be imported is not taken: its sender imports the file itself.
  if (!m_bHandoverArmed) return 0;
  std::unique_ptr<proc::FileMapping> mapping;
  uint8_t* view = nullptr;
  bool existed = false;
  bool taken = false;
  if (OpenHandoverBlock(mapping, view, existed) && existed) {
    const HandoverTexts texts = ReadHandoverTexts(view, kHandoverBlockSize);
    if (IsAcceptableHandover(texts)) {
      m_strHandoverFile = texts.file.c_str();
      m_strHandoverExtra = texts.extra.c_str();
      taken = true;
    }
  }
  CloseHandoverBlock(mapping, view);
  if (!taken) return 0;
  m_bDialogWasActive = popup != reinterpret_cast<LPARAM>(m_hWnd);
  m_bHandoverArmed = false;
  SetTimer(g_nFileOpenMessage, kRetryMs);
  return 1;
}

void CMainFrame::OnHandoverTimer(UINT_PTR id) {
  if (id != g_nFileOpenMessage) return;
  KillTimer(id);
  RunPendingHandover();
}

void CMainFrame::RunPendingHandover() {
  CYarnlogApp* app = GetYarnlogApp();
  if ((app && app->IsBusy()) || AfxHasWaitingMessages()) {
    SetTimer(g_nFileOpenMessage, kRetryMs);
    return;
  }
  m_bHandoverArmed = true;
  if (m_bDialogWasActive) {
    AfxMessageBox(IDS_IMPORT_PENDING_ACTION, MB_OK);
    return;
  }
  CYarnlogDoc* doc = app ? dynamic_cast<CYarnlogDoc*>(GetActiveDocument()) : nullptr;
  if (doc && !m_strHandoverFile.IsEmpty()) {
    app->BringWindowToFront(proc::OwnBusPeer());
    doc->ImportFile(m_strHandoverFile, m_strHandoverExtra);
    return;
  }
  AfxMessageBox(L"No data was passed for importing", MB_OK | MB_ICONERROR);
}
