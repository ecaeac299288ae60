// Folders and files beside the program file.
#include "app/shell/program_folders.h"

#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <system_error>

#include "app/shell/path_names.h"
#include "app/shell/user_folders.h"
#include "core/foundations/path_helpers.h"
#include "platform/text/encoding.h"
#include "utility/version_info.h"

namespace {

// Locates the running program through the /proc/self/exe link and derives from its folder the
// paths of the program file, the sample document and the resource folders beside it; two further
// functions read version data from a program file. The path functions go through GetProgramFolder,
// which reads the link afresh on each call. A folder lookup that finds nothing gives an empty
// string, except that clip art falls back to the user's pictures.
CString FolderBesideProgram(const wchar_t* name) {
  const CString folder = AppendPathComponent(GetProgramFolder(), name);
  return FolderExists(folder) ? folder : CString();
}

// The folder of that name, else the target of the shortcut to it; empty unless accepted says yes.
template <class Accept>
CString FolderOrItsShortcut(const wchar_t* name, Accept accepted) {
  CString folder = AppendPathComponent(GetProgramFolder(), name);
  // The shortcut's name is built from the missing folder's path, so it is looked for in the same
  // place.
  if (!FolderExists(folder)) folder = ResolveShortcutTarget(MakeShortcutName(folder));
  return !folder.IsEmpty() && accepted(folder) ? folder : CString();
}

CString ProgramFileOr(const wchar_t* path) { return path ? CString(path) : GetProgramExePath(); }

}  // namespace

CString GetProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return CString();
  std::wstring folder = text::FromUtf8(program.parent_path().string());
  // parent_path drops the slash except at the root: /opt/app/prog gives /opt/app and gains one,
  // while /prog gives / and stays as it is.
  if (folder.empty() || folder.back() != L'/') folder += L'/';
  return CString(folder);
}

CString GetProgramExePath() {
  const CString folder = GetProgramFolder();
  // Without this test an unknown folder would turn into a bare relative file name.
  return folder.IsEmpty() ? CString() : AppendPathComponent(folder, L"Vuruzudo");
}

CString GetExampleFilePath() {
  return AppendPathComponent(GetProgramFolder(), L"Examples/Dorrin Vale Employment History Sample.kcxp");
}

CString GetProgramExamplesFolder() { return FolderBesideProgram(L"Examples"); }
CString GetProgramIconsFolder() { return FolderBesideProgram(L"Icons"); }

CString GetClipArtFolder() {
  const CString clipArt = FolderBesideProgram(L"Clip Art");
  return clipArt.IsEmpty() ? GetPicturesFolder() : clipArt;
}

CString GetProgramThemesFolder() {
  return FolderOrItsShortcut(L"Themes", [](const CString& f) { return FolderExists(f); });
}

CString GetProgramTilesFolder() {
  return FolderOrItsShortcut(L"Tiles", [](const CString& f) { return FileExists(f); });
}

bool GetProgramFileVersion(const wchar_t* path, DWORD* major, DWORD* minor, DWORD* build) {
  return GetDllVersion(ProgramFileOr(path), major, minor, build) != 0;
}

bool GetProgramVersionString(const wchar_t* path, const wchar_t* name, wchar_t* buffer, int size) {
  wchar_t* text = nullptr;
  if (!buffer || size <= 0 || !GetVersionString(ProgramFileOr(path), name, &text) || !text) return false;
  // wcsncpy adds no terminator when the text fills the room, hence the next line: with size 4,
  // "1.2.3" becomes "1.2". On failure the buffer is left untouched.
  std::wcsncpy(buffer, text, static_cast<size_t>(size - 1));
  buffer[size - 1] = L'\0';
  std::free(text);
  return true;
}
