// File > Package for Sharing: the document and the files its events link to, packed into one package.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include "app/dialogs/program_file_dialog.h"
#include "app/resources/resource_ids.h"
#include "app/shell/file_error_box.h"
#include "app/shell/main_window_guard.h"
#include "app/shell/path_names.h"
#include "app/shell/temp_files.h"
#include "app/shell/yarnlog_doc.h"
#include "core/events/attachment.h"
#include "core/events/link_work_assistant.h"
#include "core/foundations/path_helpers.h"
#include "libs/parcelor/package.h"
#include "platform/io/file_system.h"
#include "platform/io/native_path.h"
#include "platform/mfc/cursor.h"
#include "platform/mfc/resources.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/message_box.h"

namespace {

// Makes sure the document is saved, asks for a package name, gathers the document with its
// attachments and linked files, and packs them. The pack is written under a partial name beside
// the target and renamed over it at the end, so pack, rename and closing message have to keep that
// order. Web addresses stay out of the package. Relative links are resolved against the saved
// document's path, which is one reason the save comes first.
constexpr int kPackResultCancelled = 9;

// A name beside the package that nothing uses yet: the package is written there and takes the chosen
// name only once it is complete, so a cancelled or failed pack leaves an old package as it was.
CString PartialPackageName(const CString& target) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    CString name;
    name.Format(L"%s.%d-%d.partial.kcxz", target.GetString(), static_cast<int>(::getpid()), attempt);
    if (!FileExists(name)) return name;
  }
  return CString();
}

}  // namespace

void CYarnlogDoc::OnPackageForSharing() {
  CWnd* main = AfxGetMainWnd();
  if (main) main->SendMessage(WM_PREPARE_TO_LEAVE);
  // SaveModified also succeeds when the user declines to save, so IsModified is asked as well: the
  // package takes the document from disk and would miss unsaved edits.
  if (!SaveModified() || IsModified()) return;
  if ((m_bUntitled || !FileExists(m_strDocumentPath)) && !DoSave(m_strPathName, TRUE)) return;

  _CFileDialog dialog;
  // The filter is a list of null-terminated strings; the literal's own terminator adds the second
  // null that ends the list.
  static const wchar_t kFilter[] = L"Kestrane Package File (*.kcxz)\0*.kcxz\0";
  dialog.SetTitle(L"Package File for Sharing");
  dialog.SetFilter(kFilter);
  dialog.SetDefExt(L"kcxz");
  const CString folder = GetPathFolder(m_strDocumentPath);
  dialog.SetInitialDir(folder);
  dialog.SetFileName(m_strDocumentPath);
  if (!dialog.ShowSaveDialog(main ? main->GetSafeHwnd() : nullptr)) return;
  const CString chosen = CString(dialog.GetFirstPathName()).Left(MAX_PATH - 1);

  CPackage package(GetTempWorkFolder());
  package.SetMainFile(m_strDocumentPath);
  ARRAY<const CAttachment*> attachments;
  m_events.GetAttachments(attachments);
  for (int32_t i = 0; i < attachments.Length(); ++i) {
    if (!attachments[i]->isWebUrl()) package.AddFile(attachments[i]->GetPath(m_strDocumentPath).c_str());
  }
  for (int32_t i = 0; i < m_events.Length(); ++i) {
    std::shared_ptr<VKEP_EventProperty> sources;
    if (!m_events[i].Properties().FindProperty(KcxTypes::EP_SOURCES, sources)) continue;
    const LinkWorkAssistant links(sources);
    for (size_t n = 0; n < links.size(); ++n) {
      CString link = links[n]->TextLink();
      if (link.Find(L"://") >= 0) continue;
      MakePathAbsolute(link, m_strDocumentPath);
      package.AddFile(link);
    }
  }

  const CString partial = PartialPackageName(chosen);
  // Stays -1 when all 100 partial names are taken, which leads to the failure message without any
  // packing.
  int result = -1;
  if (!partial.IsEmpty()) {
    DisabledMainWindow disabled;
    CWaitCursor wait;
    result = package.Pack(partial, chosen);
  }
  if (result == 0 && std::rename(io::NativePath(partial.GetString()).c_str(), io::NativePath(chosen.GetString()).c_str()) != 0) {
    // errno is kept first, since deleting the partial file may overwrite it.
    const int error = errno;
    _wunlink(partial);
    ShowFileErrorBox(error);
    return;
  }
  if (result != 0 && !partial.IsEmpty()) _wunlink(partial);
  const UINT closing = result == 0 ? IDS_PACKAGE_DONE : result == kPackResultCancelled ? IDS_PACKAGE_CANCELED : IDS_PACKAGE_FAILED;
  CString message;
  message.Format(LoadStringResource(closing), chosen.GetString());
  AfxMessageBox(message, MB_OK | MB_ICONINFORMATION);
}
