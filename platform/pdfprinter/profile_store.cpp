// The profile file: a section "Printer" with the active profile and the next profile number, then one
// section per profile ("Profile <n>") with its texts as T<id> and its numbers as N<id>.
#include "platform/pdfprinter/profile_store.h"

#include <sys/file.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/io/atomic_file.h"
#include "platform/io/ini_text.h"
#include "platform/io/private_folder.h"
#include "platform/io/shell_folders.h"
#include "platform/io/sibling_lock.h"
#include "platform/pdfprinter/pdf_printer_names.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace pdfprinter {
namespace {

// Keeps printer profiles in an INI file that is read anew for each operation; a ProfileStore holds
// nothing but the path, so several objects on one file see each other's changes. Readers go
// through ReadShared under a shared lock. Changes go through ChangeFile, which reads, edits and
// replaces the file under one exclusive lock, so no other change made this way is lost in between.
// Ids from callers are checked with HasProfile inside that same locked step.
constexpr wchar_t kPrinterSection[] = L"Printer";
constexpr wchar_t kActiveKey[] = L"Active";
constexpr wchar_t kNextKey[] = L"Next";
constexpr wchar_t kProfilePrefix[] = L"Profile ";
// The file holds a few profiles; a larger one is someone else's and is neither read nor rewritten.
constexpr std::streamsize kLargestFile = 1 << 20;

// Section names match without regard to case, as the INI layer finds them.
bool IsProfileSection(const std::wstring& name) {
  // The prefix is 8 characters with its space, and something must follow it: "Profile 3" passes,
  // "Profile " does not. What follows need not be a number.
  return name.size() > 8 && text::EqualsNoCase(std::wstring_view(name).substr(0, 8), kProfilePrefix);
}

// The option id of a key "T<id>" or "N<id>"; none for any other key.
std::optional<int> OptionId(const std::wstring& key, wchar_t kind) {
  if (key.size() < 2 || key[0] != kind) return std::nullopt;
  wchar_t* end = nullptr;
  // wcstol sets errno on overflow but does not clear it on success, so an old value would look
  // like a failure.
  errno = 0;
  const long id = std::wcstol(key.c_str() + 1, &end, 10);
  // "T22" gives 22, while "T22x" stops at the x and is refused. A long can be wider than an int,
  // so the range is checked before the cast.
  if (errno || *end || id < INT32_MIN || id > INT32_MAX) return std::nullopt;
  return static_cast<int>(id);
}

std::optional<long> Number(const std::wstring& value) {
  wchar_t* end = nullptr;
  errno = 0;
  const long number = std::wcstol(value.c_str(), &end, 10);
  // An end still at the start means no digits, as with an empty value; anything left after the
  // number is refused too.
  if (errno || end == value.c_str() || *end) return std::nullopt;
  return number;
}

std::optional<io::IniText> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file counts as an empty one, so the first Add can create it. Any other failure to
  // open gives none, which keeps ChangeFile from replacing a file it could not read.
  if (!in) return errno == ENOENT ? std::optional<io::IniText>(io::IniText()) : std::nullopt;
  // One byte more than the limit is asked for, so that a file of exactly 1048576 bytes passes and
  // one of 1048577 is noticed.
  std::string bytes(static_cast<size_t>(kLargestFile) + 1, '\0');
  in.read(bytes.data(), kLargestFile + 1);
  if (in.gcount() > kLargestFile) return std::nullopt;
  bytes.resize(static_cast<size_t>(in.gcount()));
  return io::IniText::Parse(bytes);
}

std::optional<io::IniText> ReadShared(const std::string& path) {
  // Without a configuration folder there are simply no profiles to read; ChangeFile, by contrast,
  // refuses an empty path.
  if (path.empty()) return io::IniText();
  io::SiblingLock lock(path, LOCK_SH);
  if (!lock.Held()) return std::nullopt;
  return ReadFile(path);
}

// Loads the file under its exclusive lock, lets change alter it (it answers whether to save) and writes
// it back atomically; false when the file cannot be read or written, or change refuses.
bool ChangeFile(const std::string& path, const std::function<bool(io::IniText&)>& change) {
  if (path.empty()) return false;
  const std::string folder = path.substr(0, path.rfind('/'));
  // On first use the folder may not exist yet, so it is made before anything is locked or written
  // in it.
  if (!io::EnsurePrivateFolder(folder)) return false;
  io::SiblingLock lock(path, LOCK_EX);
  if (!lock.Held()) return false;
  // Read only once the lock is held, so that change sees the latest content; two adders reading
  // earlier could pick the same number.
  std::optional<io::IniText> file = ReadFile(path);
  if (!file || !change(*file)) return false;
  const std::string content = file->Serialize();
  io::AtomicFile out(text::FromUtf8(path).c_str());
  // A short write returns before Commit, so a partial text does not replace the profiles.
  if (!out.file() || std::fwrite(content.data(), 1, content.size(), out.file()) != content.size()) return false;
  return out.Commit();
}

bool HasProfile(const io::IniText& file, const std::wstring& id) {
  // Without this test the "Printer" section would pass for a profile and could be loaded or
  // deleted by its name.
  if (!IsProfileSection(id)) return false;
  for (const std::wstring& name : file.SectionNames())
    if (text::EqualsNoCase(name, id)) return true;
  return false;
}

// The next profile number: the stored one, but never one a profile of the file already has.
long NextNumber(const io::IniText& file) {
  // The stored number keeps ids of deleted profiles from coming back: with Next at 4 and "Profile
  // 3" deleted, the next one is still 4.
  long next = 1;
  if (const std::wstring* stored = file.Find(kPrinterSection, kNextKey))
    if (std::optional<long> n = Number(*stored); n && *n > 0) next = *n;
  // Covers a stored number that is missing or too low: Next at 3 beside a "Profile 5" gives 6.
  // LONG_MAX is passed over because adding 1 would overflow.
  for (const std::wstring& name : file.SectionNames())
    if (IsProfileSection(name))
      if (std::optional<long> n = Number(name.substr(8)); n && *n >= next && *n < LONG_MAX) next = *n + 1;
  return next;
}

}  // namespace

std::string ProfileStore::DefaultPath() {
  wchar_t folder[MAX_PATH];
  // On anything but S_OK the path is empty; lists then read as empty and changes fail.
  if (SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK) return {};
  return text::ToUtf8(folder) + "/Brackwell/novapdf8-profiles.ini";
}

std::vector<std::wstring> ProfileStore::ProfileIds() const {
  std::vector<std::wstring> ids;
  if (std::optional<io::IniText> file = ReadShared(m_path))
    for (std::wstring& name : file->SectionNames())
      if (IsProfileSection(name)) ids.push_back(std::move(name));
  return ids;
}

std::optional<Profile> ProfileStore::Load(const std::wstring& id) const {
  std::optional<io::IniText> file = ReadShared(m_path);
  if (!file || !HasProfile(*file, id)) return std::nullopt;
  Profile profile{.id = id};
  for (const std::wstring& key : file->KeyNames(id)) {
    const std::wstring* value = file->Find(id, key);
    if (!value) continue;
    // Keys of neither kind, and numbers that do not parse, are left out of the profile; as Save
    // rewrites the whole section, they are gone after the next save.
    if (std::optional<int> option = OptionId(key, L'T')) profile.texts[*option] = *value;
    else if (std::optional<int> numeric = OptionId(key, L'N'))
      if (std::optional<long> n = Number(*value)) profile.numbers[*numeric] = *n;
  }
  return profile;
}

std::wstring ProfileStore::ActiveId() const {
  std::optional<io::IniText> file = ReadShared(m_path);
  const std::wstring* active = file ? file->Find(kPrinterSection, kActiveKey) : nullptr;
  // An active id whose profile is not in the file counts as none.
  return active && HasProfile(*file, *active) ? *active : std::wstring();
}

std::optional<std::wstring> ProfileStore::Add(const std::wstring& name) {
  if (!io::IniText::CanStore(nullptr, nullptr, name.c_str())) return std::nullopt;
  std::wstring id;
  const bool added = ChangeFile(m_path, [&](io::IniText& file) {
    const long number = NextNumber(file);
    id = kProfilePrefix + std::to_wstring(number);
    // The counter and the new section go out in one write, so neither can be stored without the
    // other.
    file.Set(kPrinterSection, kNextKey, std::to_wstring(number + 1));
    file.Set(id, L"T" + std::to_wstring(kOptionProfileName), name);
    return true;
  });
  // The lambda has set id even when the write then failed, so it must not be answered before this
  // test.
  if (!added) return std::nullopt;
  return id;
}

bool ProfileStore::Save(const Profile& profile) {
  for (const auto& [option, value] : profile.texts)
    if (!io::IniText::CanStore(nullptr, nullptr, value.c_str())) return false;
  return ChangeFile(m_path, [&](io::IniText& file) {
    // The profile may have been deleted since it was loaded; without this check, Set would bring
    // its section back.
    if (!HasProfile(file, profile.id)) return false;
    // Old keys go first, otherwise an option no longer in the profile would stay in the file.
    for (const std::wstring& key : file.KeyNames(profile.id)) file.RemoveKey(profile.id, key);
    for (const auto& [option, value] : profile.texts) file.Set(profile.id, L"T" + std::to_wstring(option), value);
    for (const auto& [option, value] : profile.numbers) file.Set(profile.id, L"N" + std::to_wstring(option), std::to_wstring(value));
    return true;
  });
}

bool ProfileStore::SetActive(const std::wstring& id) {
  return ChangeFile(m_path, [&](io::IniText& file) {
    if (id.empty()) {
      file.RemoveKey(kPrinterSection, kActiveKey);
      return true;
    }
    if (!HasProfile(file, id)) return false;
    file.Set(kPrinterSection, kActiveKey, id);
    return true;
  });
}

bool ProfileStore::Delete(const std::wstring& id) {
  return ChangeFile(m_path, [&](io::IniText& file) {
    if (!HasProfile(file, id)) return false;
    file.RemoveSection(id);
    // Looked up after the section is removed, so the pointer does not date from before that
    // change. The comparison ignores case, as HasProfile does.
    if (const std::wstring* active = file.Find(kPrinterSection, kActiveKey); active && text::EqualsNoCase(*active, id))
      file.RemoveKey(kPrinterSection, kActiveKey);
    return true;
  });
}

}  // namespace pdfprinter
