// Parsing, finding, changing and writing back the lines of an INI file.
#include "platform/io/ini_text.h"

#include <algorithm>

#include "platform/text/case_fold.h"
#include "platform/text/encoding.h"

namespace io {
namespace {

// Holds an INI file as lines that keep their raw text beside the trimmed key and value. Parse
// sorts the lines into a preamble and sections; lookups compare the parsed parts, while Serialize
// writes only the raw text. An edit therefore has to change both together, as Set does. Lookups
// and edits of keys reach their section through FindSection, which returns the first one of that
// name.
constexpr std::wstring_view kBlanks = L" \t";

std::wstring_view Trim(std::wstring_view s) {
  const size_t first = s.find_first_not_of(kBlanks);
  if (first == std::wstring_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

bool IsComment(std::wstring_view trimmed) { return !trimmed.empty() && trimmed.front() == L';'; }

bool HasLineBreak(std::wstring_view s) { return s.find_first_of(L"\r\n") != std::wstring_view::npos; }

}  // namespace

IniText IniText::Parse(std::string_view bytes) {
  IniText ini;
  const std::wstring text = text::DecodeTextFile(bytes);
  std::wstring_view rest = text;
  while (!rest.empty()) {
    const size_t end = rest.find(L'\n');
    std::wstring_view raw = rest.substr(0, end);
    // A last line without a line feed is still taken, and a final line feed adds no extra empty
    // line because the loop ends once the rest is empty.
    rest = end == std::wstring_view::npos ? std::wstring_view() : rest.substr(end + 1);
    // Serialize adds CR LF to each line, so a carriage return kept here would be doubled on
    // writing.
    if (!raw.empty() && raw.back() == L'\r') raw.remove_suffix(1);
    const std::wstring_view trimmed = Trim(raw);
    if (!trimmed.empty() && trimmed.front() == L'[') {
      const size_t close = trimmed.find(L']');
      // For "[ab]" the bracket is at 3, so two characters are taken from position 1. Without a "]"
      // the whole remainder is the name.
      const std::wstring_view name = trimmed.substr(1, close == std::wstring_view::npos ? close : close - 1);
      // A repeated name gets a section of its own rather than being merged, so both heads are
      // written back.
      ini.m_sections.push_back({std::wstring(Trim(name)), std::wstring(raw), {}});
      continue;
    }
    Line line{std::wstring(raw), {}, {}};
    const size_t equals = trimmed.find(L'=');
    // The first "=" splits the line: "a=b=c" has key "a" and value "b=c". A line starting with "="
    // has no key and stays plain text.
    if (!IsComment(trimmed) && equals != std::wstring_view::npos && equals > 0) {
      line.key = Trim(trimmed.substr(0, equals));
      line.value = Trim(trimmed.substr(equals + 1));
    }
    (ini.m_sections.empty() ? ini.m_preamble : ini.m_sections.back().lines).push_back(std::move(line));
  }
  return ini;
}

std::string IniText::Serialize() const {
  std::wstring text;
  const auto put = [&text](const std::wstring& line) {
    text += line;
    text += L"\r\n";
  };
  for (const Line& line : m_preamble) put(line.text);
  for (const Section& section : m_sections) {
    put(section.head);
    for (const Line& line : section.lines) put(line.text);
  }
  return text::ToUtf8(text);
}

IniText::Section* IniText::FindSection(std::wstring_view name) {
  auto it = std::find_if(m_sections.begin(), m_sections.end(),
                         [name](const Section& s) { return text::EqualsNoCase(s.name, name); });
  return it == m_sections.end() ? nullptr : &*it;
}

const IniText::Section* IniText::FindSection(std::wstring_view name) const {
  // The cast only shares the search; the other overload modifies nothing.
  return const_cast<IniText*>(this)->FindSection(name);
}

const std::wstring* IniText::Find(std::wstring_view section, std::wstring_view key) const {
  const Section* found = FindSection(section);
  // Comments and blank lines carry an empty key, so an empty search key would match them.
  if (!found || key.empty()) return nullptr;
  for (const Line& line : found->lines) {
    if (text::EqualsNoCase(line.key, key)) return &line.value;
  }
  return nullptr;
}

std::vector<std::wstring> IniText::SectionNames() const {
  std::vector<std::wstring> names;
  for (const Section& section : m_sections) names.push_back(section.name);
  return names;
}

std::vector<std::wstring> IniText::KeyNames(std::wstring_view section) const {
  std::vector<std::wstring> names;
  if (const Section* found = FindSection(section)) {
    for (const Line& line : found->lines) {
      if (!line.key.empty()) names.push_back(line.key);
    }
  }
  return names;
}

void IniText::Set(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
  // Stored keys are trimmed, so an untrimmed one would miss its entry and be added again.
  key = Trim(key);
  Section* target = FindSection(section);
  if (!target) {
    m_sections.push_back({std::wstring(section), L"[" + std::wstring(section) + L"]", {}});
    target = &m_sections.back();
  }
  // The text keeps the value's outer blanks while the parsed value drops them, just as Parse would
  // on reading the line back.
  Line entry{std::wstring(key) + L"=" + std::wstring(value), std::wstring(key), std::wstring(Trim(value))};
  auto& lines = target->lines;
  auto same = std::find_if(lines.begin(), lines.end(), [key](const Line& l) { return text::EqualsNoCase(l.key, key); });
  if (same != lines.end()) {
    // The stored name keeps its own spelling.
    entry.text = same->key + L"=" + std::wstring(value);
    entry.key = same->key;
    *same = std::move(entry);
    return;
  }
  // Searching backwards, base() points just past the last entry, so the new one lands before
  // trailing comments and blank lines. With no entry at all it is lines.begin(), directly below
  // the head.
  auto lastEntry = std::find_if(lines.rbegin(), lines.rend(), [](const Line& l) { return !l.key.empty(); });
  lines.insert(lastEntry.base(), std::move(entry));
}

void IniText::RemoveKey(std::wstring_view section, std::wstring_view key) {
  Section* target = FindSection(section);
  if (!target) return;
  auto& lines = target->lines;
  auto same = std::find_if(lines.begin(), lines.end(), [key](const Line& l) { return text::EqualsNoCase(l.key, key); });
  // Only the first match goes; a later line with the same key then becomes the one Find returns.
  if (same != lines.end()) lines.erase(same);
}

void IniText::RemoveSection(std::wstring_view section) {
  // Unlike RemoveKey, this drops every section of that name, along with the comments inside.
  std::erase_if(m_sections, [section](const Section& s) { return text::EqualsNoCase(s.name, section); });
}

bool IniText::CanStore(const wchar_t* section, const wchar_t* key, const wchar_t* value) {
  // Parse ends the name at the first "]", so "a]b" would come back as "a".
  if (section && (HasLineBreak(section) || std::wstring_view(section).find(L']') != std::wstring_view::npos)) return false;
  if (key) {
    const std::wstring_view name = Trim(key);
    if (name.empty() || HasLineBreak(name) || name.find(L'=') != std::wstring_view::npos) return false;
    // Parse would take ";a=1" for a comment and "[a=1" for a section head.
    if (name.front() == L';' || name.front() == L'[') return false;
  }
  return !value || !HasLineBreak(value);
}

}  // namespace io
