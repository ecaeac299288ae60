// The temporary work folder, its unique names and the registry of temporary files.
#include "app/shell/temp_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "app/shell/path_names.h"
#include "core/foundations/path_helpers.h"
#include "platform/io/file_system.h"
#include "platform/io/native_path.h"
#include "platform/io/private_folder.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"
#include "platform/win/read_write_exception.h"

namespace {

// Finds a private work folder, makes up names in it and remembers which paths to delete later.
// Names are checked against the disk but nothing is created under them, so a name may be
// registered before its file exists. Deletion drains one process-wide registry, removing files at
// once and folders afterwards. TempFilesKeptThroughReset takes entries out of that registry for
// its lifetime, so a deletion in between passes them by.
constexpr int kNameAttempts = 99;

// The array is never destroyed, so it can still be used while other static objects are being torn
// down at exit.
ARRAY<CString>& Registry() {
  static auto* registry = new ARRAY<CString>;
  return *registry;
}

bool TempNameTaken(const CString& path) {
  struct stat status {};
  return ::lstat(io::NativePath(path.str()).c_str(), &status) == 0;  // a dangling link is taken too
}

// The first free "<work folder>/<stem><time><i><suffix>", or empty.
CString UniqueName(const std::wstring& stem, const std::wstring& suffix, bool registerIt) {
  const CString folder = GetTempWorkFolder();
  if (folder.IsEmpty()) return CString();
  const auto now = static_cast<unsigned>(static_cast<uint64_t>(std::time(nullptr)) & 0xFFFFFFFFu);
  for (int i = 0; i < kNameAttempts; ++i) {
    wchar_t numbers[32];
    // Time and attempt are both written in hexadecimal: at time 0x65000000, attempt 10 with stem
    // "kcx" and suffix ".txt" gives "kcx65000000a.txt".
    std::swprintf(numbers, 32, L"%x%x", now, static_cast<unsigned>(i));
    const CString name = AppendPathComponent(folder, (stem + numbers + suffix).c_str());
    if (TempNameTaken(name)) continue;
    if (registerIt) RegisterTempFile(name);
    return name;
  }
  return CString();
}

// <candidate>/Brackwell[-<uid>]/Vuruzudo when both can be had as the user's own folders.
std::string WorkFolderIn(const std::wstring& candidate) {
  const std::string base = io::NativePath(candidate);
  struct stat status {};
  // stat follows links, so the temporary folder itself may be a link to a folder.
  if (base.empty() || ::stat(base.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return {};
  std::string product = base + (base.back() == '/' ? "" : "/") + "Brackwell";
  if (io::IsSharedStickyFolder(base)) product += "-" + std::to_string(::getuid());
  const std::string work = product + "/Vuruzudo";
  // The outer folder comes first, as the inner one lies in it; if either is refused, the next
  // candidate gets its turn.
  return io::EnsurePrivateFolder(product) && io::EnsurePrivateFolder(work) ? work : std::string();
}

}  // namespace

CString GetTempWorkFolder() {
  for (const std::wstring& candidate : io::TempFolderCandidates()) {
    const std::string work = WorkFolderIn(candidate);
    if (!work.empty()) return CString(text::FromUtf8(work));
  }
  return CString();
}

CString GetUniqueTempFileName(const wchar_t* extension, bool registerIt) {
  std::wstring suffix = extension ? extension : L"";
  // Both "txt" and ".txt" become ".txt"; a null extension leaves a lone dot.
  if (suffix.empty() || suffix.front() != L'.') suffix.insert(0, L".");
  return UniqueName(L"kcx", suffix, registerIt);
}

CString GetUniqueTempFolderName(const wchar_t* prefix, bool registerIt) {
  return UniqueName(prefix ? prefix : L"", L"", registerIt);
}

CString GetImportErrorFilePath() { return AppendPathComponent(GetTempWorkFolder(), L"import_errors(A).txt"); }

CString GetImportLogFilePath() { return AppendPathComponent(GetTempWorkFolder(), L"import_log.txt"); }

void RegisterTempFile(const wchar_t* path) { Registry().Insert(CString(path)); }

void RegisterTempFiles(const ARRAY<CString>& paths) {
  for (int32_t i = 0; i < paths.Length(); ++i) RegisterTempFile(paths[i]);
}

void DeleteRegisteredTempFiles() {
  ARRAY<CString>& registry = Registry();
  std::vector<CString> folders;
  while (registry.Length() > 0) {
    // Copied before its entry is removed. Removing it before any deletion means the loop ends even
    // when a file cannot be deleted, and that path is not tried again.
    const CString path = registry[registry.Length() - 1];
    registry.Remove(registry.Length() - 1);
    struct stat status {};
    // Skips names whose file was never made and second entries of a file already deleted. A link
    // to a folder counts as a file here, so the link goes and its target stays.
    if (::lstat(io::NativePath(path.str()).c_str(), &status) != 0) continue;
    if (S_ISDIR(status.st_mode)) {
      folders.push_back(path);
    } else {
      ::unlink(io::NativePath(path.str()).c_str());
    }
  }
  // In descending order a longer path comes before its own beginning: "/t/a/b" is deleted before
  // "/t/a".
  std::sort(folders.begin(), folders.end(),
            [](const CString& a, const CString& b) { return text::CompareNoCase(a.str(), b.str()) > 0; });
  for (const CString& folder : folders) {
    try {
      DeleteFileOrFolder(folder);
    } catch (CReadWriteException* e) {
      // The exception arrives as a pointer and has to be released here; the remaining folders are
      // still tried.
      e->Delete();
    }
  }
}

TempFilesKeptThroughReset::TempFilesKeptThroughReset(const ARRAY<CString>& paths) {
  ARRAY<CString>& registry = Registry();
  for (int32_t i = 0; i < paths.Length(); ++i) {
    for (int32_t n = registry.Length() - 1; n >= 0; --n) {
      // One entry is taken out per listed path. A path that was not registered is not kept either,
      // so the destructor does not register anything new.
      if (registry[n] != paths[i]) continue;
      registry.Remove(n);
      m_kept.Insert(paths[i]);
      break;
    }
  }
}

TempFilesKeptThroughReset::~TempFilesKeptThroughReset() { RegisterTempFiles(m_kept); }
