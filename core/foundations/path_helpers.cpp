// Path utilities on top of the platform's wide-path file-system calls.
#include "core/foundations/path_helpers.h"

#include <array>
#include <cerrno>
#include <cwchar>

#include "core/foundations/file_helpers.h"
#include "platform/io/file_system.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace {

// Answers questions about paths, deletes what they name and derives repeatable temporary names
// from them. The status functions share Status, which strips trailing separators before asking the
// platform; deletion strips them too, but also remembers that they were there. Failures are mostly
// reported through ThrowReadWriteError, with errno telling a file too large for the 32-bit status
// from a real failure. MakeTempFileName chains RelativePath and TextCrc32, so a change in either
// changes the names it finds again.
constexpr size_t kMaxPathCharacters = 259;
constexpr size_t kMaxCrcUnits = 32767;

// Trailing separators of either kind removed; true when there were any. The 259-character cut of the
// Windows original is not made: here a longer path is valid, and a cut one would name another file.
bool StripSeparators(const wchar_t* path, std::wstring& stripped) {
  std::wstring_view source(path ? path : L"");
  stripped.assign(source);
  while (stripped.size() > 1 && IsPathSeparator(stripped.back())) stripped.pop_back();
  return stripped.size() < source.size();
}

bool Status(const wchar_t* path, struct _stat64i32& status) {
  std::wstring stripped;
  StripSeparators(path, stripped);
  return _wstat64i32(stripped.c_str(), &status) == 0;
}

// Builds the byte-wise table at compile time by running each byte value through eight single-bit
// steps. For 128, seven shifts leave 1 and the eighth yields 0xEDB88320, which becomes entry 128.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

bool IsPathSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

// The cut at limit counts as shortening too: "abcdef" with limit 3 gives "abc" and true, even with
// no trailing c.
bool StripTrailing(wchar_t c, std::wstring_view source, std::wstring& target, size_t limit) {
  target.assign(source.substr(0, limit));
  while (target.size() > 1 && target.back() == c) target.pop_back();
  return target.size() < source.size();
}

bool FileExists(const wchar_t* path) {
  struct _stat64i32 status {};
  // A file of 2 GiB or more has no 32-bit status, yet exists.
  return Status(path, status) || errno == EOVERFLOW;
}

bool IsFolder(const wchar_t* path) {
  struct _stat64i32 status {};
  if (Status(path, status)) return (status.st_mode & _S_IFMT) == _S_IFDIR;
  // Only a file's size can overflow the status, so the path exists and is not a folder.
  if (errno == EOVERFLOW) return false;
  ThrowReadWriteError(ENOENT);
}

int32_t GetFileSize(const wchar_t* path) {
  struct _stat64i32 status {};
  // Unlike in FileExists, an overflow is an error here, because the size could not be returned in
  // 32 bits.
  if (!Status(path, status)) ThrowReadWriteError(ENOENT);
  return status.st_size;
}

bool IsFileLocked(const wchar_t* path) {
  if (!FileExists(path)) return false;
  FILE* file = nullptr;
  try {
    file = OpenFile(path, L"rb", _SH_DENYRW);
  } catch (CReadWriteException* e) {
    e->Delete();
    // Any failure to open counts as locked, not just a sharing conflict; a missing file was
    // answered above.
    return true;
  }
  CloseFile(file);
  return false;
}

int CreateEmptyFile(const wchar_t* path) {
  // Opening with "wb" would empty an existing file, hence the test first.
  if (!FileExists(path)) CloseFile(OpenFile(path, L"wb"));
  return 0;
}

int DeleteFileOrFolder(const wchar_t* path) {
  std::wstring stripped;
  bool hadSeparator = StripSeparators(path, stripped);
  // A trailing separator skips IsFolder and commits to folder removal, so a plain file written
  // that way is never unlinked. Without one, IsFolder throws for a missing path.
  if (hadSeparator || IsFolder(stripped.c_str())) {
    errno = 0;
    if (RemoveDirectoryW(stripped.c_str())) return 0;
    ThrowReadWriteError(EIO);
  }
  // Clears what the earlier status call may have left, so a later errno belongs to the unlink.
  errno = 0;
  if (_wunlink(stripped.c_str()) == 0) return 0;
  ThrowReadWriteError(EIO);
}

int DeleteTree(const wchar_t* path) { return io::DeleteTree(path); }

bool GetTempFolder(wchar_t* buffer, size_t size) {
  std::wstring folder = io::TempFolder();
  // The extra character is the terminator: "/tmp" needs a size of 5. On failure the buffer is left
  // as it was.
  if (folder.empty() || !buffer || folder.size() + 1 > size) return false;
  std::wmemcpy(buffer, folder.c_str(), folder.size() + 1);
  return true;
}

void RelativePath(const wchar_t* path, const wchar_t* baseFolder, CString& relative) {
  std::wstring_view p(path ? path : L""), base(baseFolder ? baseFolder : L"");
  size_t start = 0;
  for (size_t i = 0; i < p.size() && i < base.size(); ++i) {
    bool bothSeparators = IsPathSeparator(p[i]) && IsPathSeparator(base[i]);
    if (!bothSeparators && text::FoldCase(p[i]) != text::FoldCase(base[i])) break;
    // Only a separator present in both advances the start, so half-matched names do not count. For
    // "C:\Data\a.txt", the base "c:/data/" leaves "a.txt", but "c:/data" leaves "Data\a.txt".
    if (bothSeparators) start = i + 1;
  }
  relative = CString(p.substr(start, kMaxPathCharacters));
}

uint32_t TextCrc32(const wchar_t* text, size_t length) {
  if (!text) return 0;
  std::u16string units = text::ToUtf16(std::wstring_view(text, length));
  if (units.size() > kMaxCrcUnits) units.resize(kMaxCrcUnits);
  uint32_t crc = 0xFFFFFFFFu;
  // Characters that share a low byte, such as U+0041 and U+0141, contribute the same value.
  for (char16_t unit : units) crc = kCrcTable[(crc ^ static_cast<uint8_t>(unit & 0xFF)) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

int MakeTempFileName(const wchar_t* path, const wchar_t* baseFolder, CString& name) {
  CString relative;
  RelativePath(path, baseFolder, relative);
  // The checksum sees the letters as written, so a path whose remaining part differs in case
  // normally gets another name. Leading zeros are not printed, so the length varies.
  name.Format(L"%lx", static_cast<DWORD>(TextCrc32(relative.GetString(), relative.GetLength())));
  std::wstring_view p(path ? path : L"");
  size_t dot = p.rfind(L'.');
  size_t separator = p.find_last_of(L"\\/");
  // A dot counts only after the last separator: "a.b\file" has no extension, while "a\file.txt"
  // adds ".txt".
  if (dot != std::wstring_view::npos && (separator == std::wstring_view::npos || dot > separator)) {
    name += CString(p.substr(dot));
  }
  return 0;
}
