// The "Publish As" dialog that asks where a published picture or PDF goes.
#include <cstring>
#include <cwchar>
#include <string>

#include "app/shell/yarnlog_doc.h"
#include "core/foundations/path_helpers.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/ui/open_file_name.h"

// Asks for the target of a publish in the system's save dialog. The buffer works both ways: it
// brings in a proposed name or folder and takes the chosen path, at most length characters with
// the terminator. False means a cancelled or failed dialog, or no usable buffer.
bool CYarnlogDoc::PromptPublishFileName(const wchar_t* description, const wchar_t* extension, wchar_t* buffer,
                                        int length) {
  if (!buffer || length <= 0) return false;
  CString filter;
  filter.Format(L"%s (*.%s)|*.%s||", description, extension, extension);
  std::wstring pairs = filter.str();
  for (wchar_t& c : pairs) {
    if (c == L'|') c = L'\0';
  }
  OPENFILENAMEW record;
  std::memset(&record, 0, sizeof record);
  record.lStructSize = sizeof record;
  record.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT;
  CWnd* main = AfxGetMainWnd();
  record.hwndOwner = main ? main->GetSafeHwnd() : nullptr;
  record.lpstrTitle = L"Publish As";
  record.lpstrFilter = pairs.c_str();
  record.lpstrDefExt = extension;
  const std::wstring proposal = buffer;
  // A proposal ending in a separator is a folder: it becomes the starting folder, and the name
  // field starts empty.
  if (!proposal.empty() && IsPathSeparator(proposal.back())) {
    record.lpstrInitialDir = proposal.c_str();
    buffer[0] = L'\0';
  }
  record.lpstrFile = buffer;
  record.nMaxFile = static_cast<DWORD>(length);
  return GetSaveFileNameW(&record) == 1;
}
