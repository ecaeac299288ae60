// The application's profile in an INI file: sections of key=value lines in the ANSI code page, names
// found without regard to case, every write saved at once (atomically) so running instances share it.
#pragma once

#include <string>
#include <vector>

#include "platform/win/cstring.h"

class CProfileFile {
 public:
  explicit CProfileFile(std::wstring path) : m_path(std::move(path)) {}

  const std::wstring& Path() const { return m_path; }
  // The file is read afresh on every call, so entries other instances wrote are seen.
  CString GetString(const wchar_t* section, const wchar_t* key, const wchar_t* fallback) const;
  // A null value removes the key. False when the file could not be written (the old file stays).
  bool WriteString(const wchar_t* section, const wchar_t* key, const wchar_t* value);

 private:
  struct Entry {
    std::wstring key, value;
  };
  struct Section {
    std::wstring name;
    std::vector<Entry> entries;
  };
  std::vector<Section> Read() const;

  std::wstring m_path;
};
