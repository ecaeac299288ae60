// The user data folder, its INI files and the folder and file keys in the program's INI file.
#include "app/shell/data_files.h"

#include <fcntl.h>
#include <unistd.h>

#include "app/shell/path_names.h"
#include "app/shell/program_folders.h"
#include "core/foundations/path_helpers.h"
#include "platform/io/native_path.h"
#include "platform/io/private_profile.h"
#include "platform/win/types.h"
#include "utility/folders.h"

namespace {

// Up to 259 characters.
CString ReadKey(const wchar_t* section, const wchar_t* key) {
  wchar_t value[MAX_PATH];
  GetPrivateProfileStringW(section, key, L"", value, MAX_PATH, GetAppIniFilePath());
  return CString(value);
}

}  // namespace

// The mapped folder is tested after the attempt to create it, so a folder that already existed and
// one just made give the same result.
CString GetUserDataFolder() {
  wchar_t folder[MAX_PATH];
  MapToUserDataFolder(L"", folder);
  CreateDirectoryPath(folder);
  return FolderExists(folder) ? CString(folder) : CString();
}

// Returns early without a folder; otherwise the bare file name would be created relative to the
// current directory.
CString GetIniFilePath(const wchar_t* name) {
  const CString folder = GetUserDataFolder();
  if (folder.IsEmpty()) return CString();
  const CString path = folder + name + L".INI";
  // O_CREAT without O_TRUNC makes a missing file and leaves existing contents alone; mode 0600
  // limits a new file to its owner.
  const int fd = ::open(io::NativePath(path.str()).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
  // Existence decides, not the descriptor, so a file that is present but cannot be opened for
  // writing still gives its path.
  return FileExists(path) ? path : CString();
}

CString GetAppIniFilePath() { return GetIniFilePath(L"Vuruzudo"); }
CString GetSpellingIniFilePath() { return GetIniFilePath(L"SSCE"); }

// The stored entry stays in the INI file even when its file is gone, so it works again once the
// file returns.
CString GetLastUsedFile() {
  const CString path = ReadKey(L"APP", L"LAST_USED_FILE");
  return !path.IsEmpty() && FileExists(path) ? path : CString();
}

void WriteLastUsedFile(const wchar_t* path) {
  WritePrivateProfileStringW(L"APP", L"LAST_USED_FILE", path, GetAppIniFilePath());
}

CString ReadTilesFolder() {
  const CString folder = ReadKey(L"FOLDERS", L"TILES");
  return !folder.IsEmpty() && FileExists(folder) ? folder : GetProgramTilesFolder();
}

void WriteTilesFolder(const wchar_t* folder) {
  WritePrivateProfileStringW(L"FOLDERS", L"TILES", folder, GetAppIniFilePath());
}
