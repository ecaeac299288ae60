// Sends through the bound mail library: the message's descriptors, and the mail helper's reports.
#include <string>

#include "platform/mapi/mapi_library.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"
#include "platform/ui/string_table.h"

namespace {

// Builds one message from a list of paths, passes it to the function in the process-wide binding
// and turns a bad result into a message box. SendFilesByMail makes sure of the binding first and
// returns without sending when there is none; SendAttachedFiles relies on its caller for that.
constexpr UINT kMailLoadFailureId = 104, kMailSendFailureId = 105;

void ShowMailHelperBox(UINT textId) {
  ui::ShowMessageBox(ui::LoadStringText(nullptr, textId).str(), L"Kestrane", MB_OK);
}

}  // namespace

ULONG SendAttachedFiles(HWND owner, const std::vector<std::wstring>& paths) {
  // UTF-8 rather than the ANSI code page: the mail composer opens the files by these names.
  std::vector<std::string> fullPaths, names;
  // Both vectors are filled before a pointer into them is taken: a later push_back could move the
  // strings and leave the descriptors dangling.
  for (const std::wstring& path : paths) {
    fullPaths.push_back(text::ToUtf8(path));
    const size_t slash = fullPaths.back().rfind('/');
    names.push_back(slash == std::string::npos ? fullPaths.back() : fullPaths.back().substr(slash + 1));
  }
  std::vector<MapiFileDesc> files(paths.size(), MapiFileDesc{});
  for (size_t i = 0; i < files.size(); ++i) {
    files[i].nPosition = 0xFFFFFFFF;
    files[i].lpszPathName = fullPaths[i].data();
    files[i].lpszFileName = names[i].data();
  }
  MapiMessage message{};
  message.nFileCount = static_cast<ULONG>(files.size());
  message.lpFiles = files.data();
  // The descriptors and strings are locals, so they are valid for the bound function only until
  // this call returns.
  return TheMapiLibrary().sendMail(0, reinterpret_cast<ULONG_PTR>(owner), &message, MAPI_LOGON_UI | MAPI_DIALOG, 0);
}

void SendFilesByMail(HWND owner, const std::vector<std::wstring>& paths) {
  if (!EnsureMapiLibrary([] { ShowMailHelperBox(kMailLoadFailureId); })) return;
  const ULONG result = SendAttachedFiles(owner, paths);
  if (result != SUCCESS_SUCCESS && result != MAPI_USER_ABORT && result != MAPI_E_LOGON_FAILURE)
    ShowMailHelperBox(kMailSendFailureId);
}

void SendOneFileByMail(HWND owner, const std::wstring& path) { SendFilesByMail(owner, {path}); }
