// The PDF printer's profiles as the kit keeps them: one small INI file in the user's configuration
// folder, shared by the options object and the printer, changed atomically under a lock.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pdfprinter {

struct Profile {
  std::wstring id;  // what the kit names a profile by; the name it was added with is text option 22
  std::map<int, std::wstring> texts;
  std::map<int, long> numbers;
};

class ProfileStore {
 public:
  // $XDG_CONFIG_HOME/Brackwell/novapdf8-profiles.ini; empty when there is no configuration folder.
  static std::string DefaultPath();

  explicit ProfileStore(std::string path) : m_path(std::move(path)) {}
  const std::string& Path() const { return m_path; }

  // In the file's order; empty for a missing or unreadable file.
  std::vector<std::wstring> ProfileIds() const;
  std::optional<Profile> Load(const std::wstring& id) const;
  // Empty when no profile is active.
  std::wstring ActiveId() const;

  // The new profile's id; none when the file cannot be written.
  std::optional<std::wstring> Add(const std::wstring& name);
  // False for a profile that is no longer in the file, a text that cannot be stored or a failed write.
  bool Save(const Profile& profile);
  // An empty id makes no profile active; false for an unknown id or a failed write.
  bool SetActive(const std::wstring& id);
  // False for an unknown id or a failed write.
  bool Delete(const std::wstring& id);

 private:
  std::string m_path;
};

}  // namespace pdfprinter
