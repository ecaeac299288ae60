// The open functions of the product's folders and the documents folder.
#include "utility/folder_files.h"

#include <cwchar>
#include <string>

#include "platform/io/shell_folders.h"
#include "platform/io/wide_file.h"
#include "platform/io/wide_open.h"
#include "platform/ui/message_box.h"
#include "utility/folders.h"

namespace {

using Mapping = bool (*)(const wchar_t*, wchar_t*);

// The mapped path with its folders created, copied to the caller's buffer when given.
std::wstring Prepared(Mapping map, const wchar_t* path, wchar_t* mapped) {
  wchar_t target[MAX_PATH] = L"";
  map(path ? path : L"", target);
  // Copied before anything is created or opened, so the caller learns the mapped path even when
  // the open fails.
  if (mapped) std::wcscpy(mapped, target);
  // Only the part up to the last separator is created, never the file itself. This happens for
  // reading modes too, so opening a missing file to read still leaves its folders behind.
  CreateDirectoryPath(target);
  return target;
}

FILE* OpenStream(Mapping map, const wchar_t* path, const wchar_t* mode, wchar_t* mapped) {
  // The temporary string lives until the call returns, so the pointer passed stays valid for the
  // open.
  return _wfopen(Prepared(map, path, mapped).c_str(), mode);
}

int OpenDescriptor(Mapping map, const wchar_t* path, int flags, int mode, wchar_t* mapped) {
  return _wopen(Prepared(map, path, mapped).c_str(), flags, mode);
}

}  // namespace

HANDLE CreateUserDataFile(const wchar_t* path, DWORD access, DWORD share, void* security, DWORD disposition, DWORD flags,
                          HANDLE templateFile) {
  // No mapped path is handed back here; a caller that needs it has to call MapToUserDataFolder
  // itself.
  return CreateFileW(Prepared(MapToUserDataFolder, path, nullptr).c_str(), access, share, security, disposition, flags,
                     templateFile);
}

FILE* FOpenUserDataFile(const wchar_t* path, const wchar_t* mode, wchar_t* mapped) {
  return OpenStream(MapToUserDataFolder, path, mode, mapped);
}
FILE* FOpenCommonDataFile(const wchar_t* path, const wchar_t* mode, wchar_t* mapped) {
  return OpenStream(MapToCommonDataFolder, path, mode, mapped);
}
FILE* FOpenTempDataFile(const wchar_t* path, const wchar_t* mode, wchar_t* mapped) {
  // This mapping may already have created the folders; Prepared then finds them in place and
  // creates nothing more.
  return OpenStream(MapToTempDataFolder, path, mode, mapped);
}
int OpenUserDataFile(const wchar_t* path, int flags, int mode, wchar_t* mapped) {
  return OpenDescriptor(MapToUserDataFolder, path, flags, mode, mapped);
}
int OpenCommonDataFile(const wchar_t* path, int flags, int mode, wchar_t* mapped) {
  return OpenDescriptor(MapToCommonDataFolder, path, flags, mode, mapped);
}
int OpenTempDataFile(const wchar_t* path, int flags, int mode, wchar_t* mapped) {
  return OpenDescriptor(MapToTempDataFolder, path, flags, mode, mapped);
}

int pg_MyDocuments(wchar_t* folder) {
  // Only S_OK counts as success; any other result, even a non-error one, leads to the box.
  if (SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK) return 0;
  return ui::ShowMessageBox(L"Unable to SHGetFolderPath for MyDocuments", L"pg_MyDocuments Error", MB_OK);
}
