// The string-table registry and its lookup order.
#include "platform/ui/string_table.h"

#include <utility>
#include <vector>

namespace ui {
namespace {

// In registration order, which is the order the other modules are searched in.
std::vector<std::pair<HINSTANCE, const StringSource*>>& Registry() {
  // Built on first use, so a table registered while another file's statics are being set up finds
  // it ready.
  static std::vector<std::pair<HINSTANCE, const StringSource*>> registry;
  return registry;
}

}  // namespace

bool StringTable::Find(UINT id, std::wstring& text) const {
  const auto found = m_Entries.find(id);
  if (found == m_Entries.end()) return false;
  text = found->second;
  return true;
}

void RegisterStrings(HINSTANCE module, const StringSource* source) {
  auto& registry = Registry();
  // Dropping the old entry first keeps one per module, and a module registered again moves to the
  // end of the search order.
  std::erase_if(registry, [module](const auto& entry) { return entry.first == module; });
  if (source) registry.emplace_back(module, source);
}

bool LoadString(HINSTANCE module, UINT id, std::wstring& text) {
  text.clear();
  const auto& registry = Registry();
  for (const auto& [owner, source] : registry)
    if (owner == module && source->Find(id, text)) return true;
  for (const auto& [owner, source] : registry)
    if (owner != module && source->Find(id, text)) return true;
  // A source may have written to text before answering false, so it is emptied again.
  text.clear();
  return false;
}

CString LoadStringText(HINSTANCE module, UINT id) {
  std::wstring text;
  LoadString(module, id, text);
  return CString(text.c_str());
}

ScriptedStrings::ScriptedStrings(std::initializer_list<std::pair<const UINT, std::wstring>> entries)
    : StringTable(entries) {
  // The module handle is this object's own address, so two live tables cannot share one.
  RegisterStrings(Module(), this);
}

// The registry holds a bare pointer, so the entry must go before the table does.
ScriptedStrings::~ScriptedStrings() { RegisterStrings(Module(), nullptr); }

}  // namespace ui
