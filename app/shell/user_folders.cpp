// The user's folders and the settings file of the program's documents folder.
#include "app/shell/user_folders.h"

#include "app/shell/path_names.h"
#include "app/shell/program_folders.h"
#include "platform/io/native_path.h"
#include "platform/io/private_profile.h"
#include "platform/io/shell_folders.h"
#include "platform/mfc/message_ids.h"
#include "platform/mfc/resources.h"

namespace {

// Looks up the user's folders through the shell and keeps the program's own folder and its
// subfolders below the documents folder. Every lookup reports failure as an empty string, and each
// layer passes that on: without a documents folder nothing below it is named or made. The flag
// here is shared by the whole process; it lets the first successful GetMyVuvazovasFolder write the
// folder settings and later calls skip them.
bool g_bCustomised = false;

// The shell's settings of the documents folder: its icon and tip. The file attributes that hide the
// file and mark the folder as a system one have no counterpart here.
void CustomiseFolder(const CString& folder) {
  const CString settings = AppendPathComponent(folder, L"Desktop.ini");
  const wchar_t* section = L".ShellClassInfo";
  const CString tip = LoadStringResource(AFX_IDS_APP_TITLE) + L" Documents.";
  WritePrivateProfileStringW(section, L"ConfirmFileOp", L"0", settings);
  WritePrivateProfileStringW(section, L"NoSharing", L"1", settings);
  WritePrivateProfileStringW(section, L"IconFile", GetProgramExePath(), settings);
  WritePrivateProfileStringW(section, L"InfoTip", tip, settings);
  WritePrivateProfileStringW(section, L"IconIndex", L"-362", settings);
}

// Asks for the parent with create set, so a request for a subfolder also makes the parent and may
// write its settings.
CString SubfolderOfMyVuvazovas(const wchar_t* name) {
  const CString parent = GetMyVuvazovasFolder(true);
  if (parent.IsEmpty()) return CString();
  const CString folder = AppendPathComponent(parent, name);
  return EnsureFolderExists(folder) ? folder : CString();
}

}  // namespace

CString GetShellFolderPath(int csidl) {
  wchar_t folder[MAX_PATH];
  if (SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK) return CString();
  return CString(folder);
}

CString GetDocumentsFolder() { return GetShellFolderPath(CSIDL_PERSONAL); }

CString GetPicturesFolder() {
  const CString pictures = GetShellFolderPath(CSIDL_MYPICTURES);
  if (!pictures.IsEmpty() && FolderExists(pictures)) return pictures;
  const CString documents = GetDocumentsFolder();
  if (documents.IsEmpty()) return CString();
  const CString mine = AppendPathComponent(documents, L"My Pictures");
  return FolderExists(mine) ? mine : CString();
}

CString GetMyVuvazovasFolder(bool create) {
  const CString documents = GetDocumentsFolder();
  if (documents.IsEmpty()) return CString();
  const CString folder = AppendPathComponent(documents, L"My Vuvazovas");
  // The result of the creation is not used; the check below covers both a failed creation and a
  // missing folder with create off.
  if (create && !FolderExists(folder)) EnsureFolderExists(folder);
  if (!FolderExists(folder)) return CString();
  if (!g_bCustomised) {
    // Set only once the folder exists, so an earlier call that found nothing does not use up the
    // one write of the process.
    g_bCustomised = true;
    CustomiseFolder(folder);
  }
  return folder;
}

CString GetUserThemesFolder() { return SubfolderOfMyVuvazovas(L"Themes"); }
CString GetCategoriesFolder() { return SubfolderOfMyVuvazovas(L"Categories"); }
