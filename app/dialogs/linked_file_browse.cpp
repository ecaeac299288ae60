// "All files" with no extension forced on the name; read-only files look like any other.
#include "app/dialogs/linked_file_browse.h"

#include <optional>
#include <string>

#include "app/dialogs/program_file_dialog.h"
#include "app/shell/data_files.h"
#include "platform/io/private_profile.h"

namespace {

// Lets the user pick a file to attach and keeps the chosen file's folder in the INI file, where
// GetAttachmentsFolder finds it for the next start folder.
constexpr wchar_t kFoldersSection[] = L"FOLDERS";
constexpr wchar_t kAttachmentsKey[] = L"ATTACHMENTS";
// Pairs of label and pattern, each ended by a null; the literal's own terminator adds the second
// null that closes the list.
constexpr wchar_t kAllFilesFilter[] = L"All files (*.*)\0*.*\0";

}  // namespace

CString GetAttachmentsFolder() {
  const std::optional<std::wstring> folder =
      io::ReadProfileValue(GetAppIniFilePath().GetString(), kFoldersSection, kAttachmentsKey);
  return folder ? CString(folder->c_str()) : CString();
}

CString BrowseForLinkedFile(HWND owner, const CString& startFolder) {
  _CFileDialog dialog;
  dialog.SetTitle(L"Add attachments");
  dialog.SetFilter(kAllFilesFilter);
  dialog.SetDefExt(L"*");
  dialog.SetExtraFlags(OFN_HIDEREADONLY);
  dialog.SetInitialDir(startFolder.GetString());
  if (!dialog.ShowOpenDialog(owner, FALSE)) return CString();
  const wchar_t* chosen = dialog.GetFirstPathName();
  if (!chosen) return CString();
  // Drive and folder are joined without the file name. Cancel has returned by now, so the
  // remembered folder survives it.
  const std::wstring folder = std::wstring(dialog.GetDrive()) + dialog.GetFolder();
  WritePrivateProfileStringW(kFoldersSection, kAttachmentsKey, folder.c_str(), GetAppIniFilePath());
  return CString(chosen);
}
