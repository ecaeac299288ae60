// The update run's dialogs and message boxes.
#include "tools/patchwarden/patchwarden_dialogs.h"

#include "platform/mfc/win_app.h"
#include "platform/text/encoding.h"
#include "tools/patchwarden/check_updates_dlg.h"
#include "tools/patchwarden/download_generic_dlg.h"
#include "tools/patchwarden/patchwarden_ids.h"
#include "tools/patchwarden/progress_dlg.h"

namespace {

// Answers the update run's questions with real windows, converting its UTF-8 texts to wide ones on
// the way. Questions are modal and return the button's id, while the progress window is modeless
// and lives in m_progress between OpenProgress and CloseProgress.
CString Wide(const std::string& text) { return CString(text::FromUtf8(text).c_str()); }

}  // namespace

PatchwardenDialogs::PatchwardenDialogs(std::string product, std::string whatsNew)
    : m_product(std::move(product)), m_whatsNew(std::move(whatsNew)) {}

PatchwardenDialogs::~PatchwardenDialogs() { CloseProgress(); }

int PatchwardenDialogs::CheckForUpdates(bool updateMode, const std::string& versionText, const std::string& instruction) {
  // The check mode call stores the version line. In update mode versionText goes to the news line
  // instead, and the stored line appears above it, so the check mode call has to come first.
  if (!updateMode) m_currentVersion = versionText;
  CCheckUpdates dialog;
  dialog.m_product = Wide(m_product);
  dialog.m_whatsNew = Wide(m_whatsNew);
  dialog.m_updateMode = updateMode;
  dialog.m_currentVersion = Wide(m_currentVersion);
  dialog.m_news = updateMode ? Wide(versionText) : CString();
  dialog.m_instruction = Wide(instruction);
  return static_cast<int>(dialog.DoModal());
}

int PatchwardenDialogs::ConfirmDownload(const std::string& sizeText) {
  CDownloadGenericDialog dialog;
  dialog.m_product = Wide(m_product);
  dialog.m_sizeText = Wide(sizeText);
  return static_cast<int>(dialog.DoModal());
}

int PatchwardenDialogs::Message(const std::string& text, const std::string& caption, UINT type) {
  return ui::ShowMessageBox(text::FromUtf8(text), text::FromUtf8(caption), type);
}

UpdateProgress& PatchwardenDialogs::OpenProgress(const std::string& title) {
  // An earlier progress dialog is replaced here, and references to it end with it.
  m_progress = std::make_unique<CProgressDialog>();
  if (m_progress->Create(IDD_PROGRESS)) {
    m_progress->SetWindowText(Wide(title));
    m_progress->ShowWindow(SW_SHOW);
    AfxPumpWaitingMessages();
  }
  // The object exists even if Create failed, so the caller gets a usable reference, valid until
  // CloseProgress.
  return *m_progress;
}

void PatchwardenDialogs::CloseProgress() {
  // The window is destroyed before its object, and only if it exists, so repeated calls do no
  // harm.
  if (m_progress && m_progress->m_hWnd) m_progress->DestroyWindow();
  m_progress.reset();
}
