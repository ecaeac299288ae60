// The theme files of a folder: listing the valid ones, free names and renaming.
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>

#include "core/styles/theme.h"
#include "platform/io/atomic_file.h"
#include "platform/io/native_path.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace {

// Finds the theme files in a folder and works out names for new ones, treating both slash kinds as
// separators. EnumThemeFiles filters by extension first and then opens each candidate through
// IsValidThemeFile. CheckUserNameThemeFile tests a wanted name and, if it is taken, leaves the
// choice of a numbered one to GetNewNameThemeFile. Names are compared without regard to case
// throughout.
int LastSeparator(const CString& path) {
  const int slash = path.ReverseFind(L'/');
  const int backslash = path.ReverseFind(L'\\');
  return slash > backslash ? slash : backslash;
}

// Where the extension starts (its "."), or the length when there is none.
int ExtensionStart(const CString& path) {
  // A dot inside a folder name is no extension: in "a.b\c" the dot is at 1 and the separator at 3,
  // so the result is the length, 5.
  const int dot = path.ReverseFind(L'.');
  return dot > LastSeparator(path) ? dot : path.GetLength();
}

// The file name without folder and extension.
CString NamePart(const CString& path) {
  // Without a separator the search gives -1, so the name starts at 0. For "x\Blue.thm" the start
  // is 2 and the extension is at 6, which leaves "Blue".
  const int start = LastSeparator(path) + 1;
  return path.Mid(start, ExtensionStart(path) - start);
}

bool InList(const CString& name, const ARRAY<CString>& list) {
  for (int32_t i = 0; i < list.Length(); ++i) {
    if (name.CompareNoCase(list[i].GetString()) == 0) return true;
  }
  return false;
}

bool HasThemeExtension(const std::string& name) {
  // The length must exceed 4, so a file called just ".thm" is not listed.
  return name.size() > 4 && text::EqualsNoCase(text::FromUtf8(name.substr(name.size() - 4)), L".thm");
}

}  // namespace

void CTheme::EnumThemeFiles(const wchar_t* folder, ARRAY<CString>& names) {
  // Cleared before the checks, so a missing or unreadable folder gives an empty list. Names come
  // without the folder, in the order of the directory listing.
  names.Clear();
  if (folder == nullptr || *folder == L'\0') return;
  const std::string native = io::NativePath(folder);
  struct stat status {};
  if (::stat(native.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return;
  DIR* listing = ::opendir(native.c_str());
  if (listing == nullptr) return;
  CString prefix(folder);
  if (!prefix.IsEmpty() && prefix[prefix.GetLength() - 1] != L'\\') prefix += L"\\";
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (!HasThemeExtension(name)) continue;
    const CString fileName(text::FromUtf8(name).c_str());
    if (IsValidThemeFile((prefix + fileName).GetString())) names.Insert(fileName);
  }
  ::closedir(listing);
}

bool CTheme::CheckUserNameThemeFile(CString& name, const ARRAY<CString>& list1, const ARRAY<CString>& list2,
                                    CString& newName) {
  const CString wanted = NamePart(name);
  bool taken = false;
  // Only list2 decides whether the name is taken, and extensions are ignored; list1 matters only
  // when a new name is chosen. When the name is free, newName is not touched.
  for (int32_t i = 0; i < list2.Length() && !taken; ++i) taken = wanted.CompareNoCase(NamePart(list2[i]).GetString()) == 0;
  if (!taken) return false;
  return GetNewNameThemeFile(name, list1, list2, newName);
}

bool CTheme::GetNewNameThemeFile(const CString& name, const ARRAY<CString>& list1, const ARRAY<CString>& list2,
                                 CString& newName) {
  const int extension = ExtensionStart(name);
  const CString stem = name.Left(extension);
  const CString suffix = name.Mid(extension);
  // Each taken candidate is one entry of the lists, so a free one comes within their length.
  for (int n = 1;; ++n) {
    // "Blue.thm" gives "Blue(1).thm", then "Blue(2).thm" if that is listed. An existing number is
    // not continued: "Blue(1).thm" gives "Blue(1)(1).thm". Whole names are compared, so the lists
    // must hold names in the same form as the given one, extension included.
    CString candidate;
    candidate.Format(L"%s(%d)%s", stem.GetString(), n, suffix.GetString());
    if (InList(candidate, list1) || InList(candidate, list2)) continue;
    newName = candidate;
    return newName.CompareNoCase(name.GetString()) != 0;
  }
}

bool CTheme::RenameThemeFile(const CString& folder, CString& oldName, const CString& newName) {
  const CString from = folder + L"\\" + oldName;
  const CString to = folder + L"\\" + newName;
  return io::RenameNoReplace(io::NativePath(from.GetString()), io::NativePath(to.GetString()));
}
