// Feeds arbitrary bytes to the INI reader: every parse must return, and the file it writes back must
// read as the same sections, keys and values, also after a key is set.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/io/ini_text.h"

namespace {

void ExpectSameEntries(const io::IniText& a, const io::IniText& b) {
  if (a.SectionNames() != b.SectionNames()) std::abort();
  for (const std::wstring& section : a.SectionNames()) {
    const auto keys = a.KeyNames(section);
    if (keys != b.KeyNames(section)) std::abort();
    for (const std::wstring& key : keys) {
      const std::wstring* first = a.Find(section, key);
      const std::wstring* second = b.Find(section, key);
      if (!first || !second || *first != *second) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  io::IniText ini = io::IniText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  ExpectSameEntries(ini, io::IniText::Parse(ini.Serialize()));
  const auto sections = ini.SectionNames();
  if (!sections.empty() && io::IniText::CanStore(sections.front().c_str(), L"FuzzKey", L"value")) {
    ini.Set(sections.front(), L"FuzzKey", L"value");
    const io::IniText again = io::IniText::Parse(ini.Serialize());
    const std::wstring* value = again.Find(sections.front(), L"FuzzKey");
    if (!value || *value != L"value") std::abort();
    ExpectSameEntries(ini, again);
  }
  return 0;
}
