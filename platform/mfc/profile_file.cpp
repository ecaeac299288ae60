// Reading and writing the INI profile.
#include "platform/mfc/profile_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/io/atomic_file.h"
#include "platform/io/native_path.h"
#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace {

// Stores settings as sections of key=value lines in an INI file. Both GetString and WriteString
// begin with Read, which parses the whole file into sections in file order; nothing is cached
// between calls. WriteString changes that parsed copy and writes all of it back through an atomic
// file. Trim takes blanks and carriage returns off both ends of a text.
std::wstring Trim(std::wstring_view s) {
  size_t first = s.find_first_not_of(L" \t\r");
  if (first == std::wstring_view::npos) return {};
  size_t last = s.find_last_not_of(L" \t\r");
  return std::wstring(s.substr(first, last - first + 1));
}

}  // namespace

std::vector<CProfileFile::Section> CProfileFile::Read() const {
  std::vector<Section> sections;
  // Binary mode leaves the carriage return at each line's end for Trim to remove. A file that
  // cannot be opened reads as no sections.
  std::ifstream in(io::NativePath(m_path), std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    std::wstring wide = Trim(text::FromAnsi(line));
    // Skipped lines are not kept in the result, so a rewrite holds only sections and their
    // entries.
    if (wide.empty() || wide[0] == L';') continue;
    if (wide.front() == L'[' && wide.back() == L']') {
      sections.push_back({wide.substr(1, wide.size() - 2), {}});
      continue;
    }
    // The first equals sign splits the line: "a=b=c" is key "a" with value "b=c".
    size_t equals = wide.find(L'=');
    if (equals == std::wstring::npos || sections.empty()) continue;
    sections.back().entries.push_back({Trim(wide.substr(0, equals)), Trim(wide.substr(equals + 1))});
  }
  return sections;
}

CString CProfileFile::GetString(const wchar_t* section, const wchar_t* key, const wchar_t* fallback) const {
  for (const Section& s : Read()) {
    if (!text::EqualsNoCase(s.name, section)) continue;
    for (const Entry& e : s.entries) {
      if (text::EqualsNoCase(e.key, key)) return CString(e.value);
    }
  }
  return CString(fallback ? fallback : L"");
}

bool CProfileFile::WriteString(const wchar_t* section, const wchar_t* key, const wchar_t* value) {
  std::vector<Section> sections = Read();
  Section* target = nullptr;
  for (Section& s : sections) {
    if (text::EqualsNoCase(s.name, section)) target = &s;
  }
  if (!target) {
    // Removing a key from a section that does not exist succeeds without touching the file.
    if (!value) return true;
    sections.push_back({section, {}});
    // Taken after the push_back, which may move the sections.
    target = &sections.back();
  }
  auto& entries = target->entries;
  auto it = std::find_if(entries.begin(), entries.end(), [key](const Entry& e) { return text::EqualsNoCase(e.key, key); });
  if (!value) {
    if (it != entries.end()) entries.erase(it);
  } else if (it != entries.end()) {
    it->value = value;
  } else {
    entries.push_back({key, value});
  }
  std::ostringstream out;
  for (const Section& s : sections) {
    out << '[' << text::ToAnsi(s.name) << "]\r\n";
    for (const Entry& e : s.entries) out << text::ToAnsi(e.key) << '=' << text::ToAnsi(e.value) << "\r\n";
  }
  io::AtomicFile file(m_path.c_str());
  // Returning before Commit, here or after a short write, leaves the old file in place.
  if (!file.file()) return false;
  const std::string bytes = out.str();
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.file()) != bytes.size()) return false;
  return file.Commit();
}
