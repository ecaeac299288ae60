// The linked-files menu of an event: built with the files' icons, tracked, and the choice opened.
#include "app/mainwnd/run_attachments_menu.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "app/controls/icon_menu.h"
#include "app/grid/file_icon_cache.h"
#include "app/shell/yarnlog_doc.h"
#include "core/events/attachment.h"
#include "platform/io/native_path.h"
#include "platform/mfc/win_app.h"
#include "platform/text/case_fold.h"

namespace {

// The shell's answers above this mean the viewer started.
constexpr INT_PTR kLaunchFailedAtMost = 32;

const wchar_t* DocumentPath(CYarnlogDoc* doc) { return doc ? doc->GetPathName().GetString() : nullptr; }

}  // namespace

// Commands count from 1 because a tracked menu returns 0 when nothing is chosen;
// OpenChosenAttachment takes the 1 off again, so both must change together.
bool BuildAttachmentsMenu(CIconMenu& menu, CYarnlogDoc* doc, const ARRAY<const CAttachment*>& attachments,
                          CFileIconCache& icons) {
  if (!menu.CreatePopupMenu()) return false;
  for (int32_t i = 0; i < attachments.Length(); ++i) {
    const CAttachment& attachment = *attachments[i];
    const std::wstring path = attachment.GetPath(DocumentPath(doc));
    const CFileIconCache::Entry* entry = icons.GetIconForFile(path.c_str());
    const std::wstring& name = attachment.m_szNickname;
    const bool sameAsPath = name.empty() || text::CompareNoCase(name, path) == 0;
    const std::wstring label = sameAsPath ? path : name + L"\n" + path;
    menu.InsertMenu(static_cast<UINT>(i), MF_BYPOSITION, static_cast<UINT_PTR>(i + 1), label.c_str(),
                    entry ? entry->m_hIcon : nullptr);
  }
  return true;
}

void OpenChosenAttachment(UINT command, CYarnlogDoc* doc, const ARRAY<const CAttachment*>& attachments) {
  // Turns away 0, a dismissed menu, and anything past the list: with three attachments only 1 to 3
  // pass, so the index below stays within 0 to 2.
  if (command < 1 || command > static_cast<UINT>(attachments.Length())) return;
  const CAttachment& attachment = *attachments[static_cast<int32_t>(command - 1)];
  // The launch is tried first; the file is looked up only after a failure, to pick the message.
  if (attachment.LaunchInViewer(DocumentPath(doc)) > kLaunchFailedAtMost) return;
  std::error_code error;
  // The error_code overload reports trouble instead of throwing, and a path that cannot be queried
  // counts as missing.
  const bool exists = std::filesystem::exists(io::NativePath(attachment.GetPath(DocumentPath(doc))), error) && !error;
  AfxMessageBox(exists ? L"No program is registered to open this file" : L"Cannot open the specified file");
}

bool RunAttachmentsMenu(CWnd* owner, CYarnlogDoc* doc, const ARRAY<const CAttachment*>& attachments, CIconMenu& menu,
                        POINT screenPoint) {
  // Icons found for this one menu only.
  CFileIconCache icons;
  if (!BuildAttachmentsMenu(menu, doc, attachments, icons)) return false;
  // TPM_RETURNCMD makes the result the chosen command, and TPM_NONOTIFY keeps the owner from
  // getting a message for it, so the choice is handled here alone.
  const UINT chosen = static_cast<UINT>(
      menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screenPoint.x, screenPoint.y, owner));
  menu.DestroyMenu();
  // Runs after the menu is gone. The result stays true when nothing was chosen or the file did not
  // open.
  OpenChosenAttachment(chosen, doc, attachments);
  return true;
}
