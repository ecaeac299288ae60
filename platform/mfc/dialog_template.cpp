// The process's dialog template registry, one table per module.
#include "platform/mfc/dialog_template.h"

#include <map>
#include <utility>
#include <vector>

namespace {

using TemplateTable = std::map<UINT, DialogTemplate>;

// In the order the modules first registered a template, which is the order the others are searched in.
// A table's templates keep their addresses when the list grows (a moved map keeps its nodes).
std::vector<std::pair<HINSTANCE, TemplateTable>>& Modules() {
  static std::vector<std::pair<HINSTANCE, TemplateTable>> modules;
  return modules;
}

const DialogTemplate* FindIn(const TemplateTable& table, UINT id) {
  const auto found = table.find(id);
  return found == table.end() ? nullptr : &found->second;
}

}  // namespace

void RegisterDialogResource(HINSTANCE module, UINT id, DialogTemplate dialog) {
  auto& modules = Modules();
  for (auto& [owner, table] : modules) {
    if (owner == module) {
      table[id] = std::move(dialog);
      return;
    }
  }
  modules.emplace_back(module, TemplateTable{}).second.emplace(id, std::move(dialog));
}

void RegisterDialogResource(UINT id, DialogTemplate dialog) { RegisterDialogResource(nullptr, id, std::move(dialog)); }

const DialogTemplate* FindDialogResource(HINSTANCE module, UINT id) {
  const auto& modules = Modules();
  for (const auto& [owner, table] : modules)
    if (owner == module)
      if (const DialogTemplate* own = FindIn(table, id)) return own;
  for (const auto& [owner, table] : modules)
    if (owner != module)
      if (const DialogTemplate* other = FindIn(table, id)) return other;
  return nullptr;
}

const DialogTemplate* FindDialogResource(UINT id) { return FindDialogResource(nullptr, id); }
