// IniText: the lines of an INI file as sections of key=value entries, found without regard to case,
// changed in place and written back with every other line (comments, blank lines) kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace io {

class IniText {
 public:
  // Reads the file's bytes: UTF-8 when they are valid UTF-8 (or carry a byte-order mark), else
  // Windows-1252. Never fails: a line that is neither a section head nor an entry is kept as it is.
  static IniText Parse(std::string_view bytes);
  // The whole file in UTF-8, lines ended by CR LF.
  std::string Serialize() const;

  // The value as stored, surrounding blanks removed; null when the section or the key is missing. The
  // first of several equal names counts.
  const std::wstring* Find(std::wstring_view section, std::wstring_view key) const;
  std::vector<std::wstring> SectionNames() const;
  // Empty when the section is missing.
  std::vector<std::wstring> KeyNames(std::wstring_view section) const;

  // Replaces the key's value, or adds the key after the section's last entry (the section at the end
  // of the file when it is missing).
  // The caller checks the texts with CanStore first.
  void Set(std::wstring_view section, std::wstring_view key, std::wstring_view value);
  void RemoveKey(std::wstring_view section, std::wstring_view key);
  void RemoveSection(std::wstring_view section);

  // Whether the texts read back as they are written: no line break in any of them, no "]" in the section
  // name, and a key without "=" that does not start like a comment or a section head. Null texts are not
  // checked.
  static bool CanStore(const wchar_t* section, const wchar_t* key, const wchar_t* value);

 private:
  struct Line {
    std::wstring text;        // as read or written
    std::wstring key, value;  // an entry's parts; key empty for any other line
  };
  struct Section {
    std::wstring name;
    std::wstring head;  // the head line as read or written
    std::vector<Line> lines;
  };

  Section* FindSection(std::wstring_view name);
  const Section* FindSection(std::wstring_view name) const;

  std::vector<Line> m_preamble;  // lines before the first section head
  std::vector<Section> m_sections;
};

}  // namespace io
