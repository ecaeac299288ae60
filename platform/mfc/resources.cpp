// The process's resource registry.
#include "platform/mfc/resources.h"

namespace {

// Holds menus, accelerator tables and strings in one registry per process, each kind in its own
// map by id. Registering an id again replaces its content. The finders return pointers into the
// maps, which later registrations of other ids leave valid, or null for an unknown id.
struct Registry {
  std::map<UINT, MenuTemplate> menus;
  std::map<UINT, std::vector<AccelTemplate>> accelerators;
  std::map<UINT, std::wstring> strings;
};

Registry& Resources() {
  // Built on first use, so registrations made during static initialisation work in whatever order
  // the files start.
  static Registry registry;
  return registry;
}

template <class Map>
const typename Map::mapped_type* Find(const Map& map, UINT id) {
  auto it = map.find(id);
  return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void RegisterMenuResource(UINT id, MenuTemplate menu) { Resources().menus[id] = std::move(menu); }
const MenuTemplate* FindMenuResource(UINT id) { return Find(Resources().menus, id); }

void RegisterAcceleratorResource(UINT id, std::vector<AccelTemplate> table) {
  Resources().accelerators[id] = std::move(table);
}
const std::vector<AccelTemplate>* FindAcceleratorResource(UINT id) { return Find(Resources().accelerators, id); }

void RegisterStringTable(const std::map<UINT, std::wstring>& strings) {
  for (const auto& [id, text] : strings) Resources().strings[id] = text;
}

BOOL LoadStringResource(CString& text, UINT id) {
  const std::wstring* found = Find(Resources().strings, id);
  text = found ? CString(*found) : CString();
  return found != nullptr;
}

CString LoadStringResource(UINT id) {
  CString text;
  LoadStringResource(text, id);
  return text;
}
