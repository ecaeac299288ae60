// The resource registry and the table that holds a module's resources.
#include "platform/res/resources.h"


namespace res {
namespace {

// Maps each module to its resource source and answers lookups in two steps: module to source, then
// type and name to bytes. The map is built on first use, so registrations made during static
// initialisation find it ready. Sources are held by bare pointer and must be unregistered before
// they are destroyed.
std::map<HMODULE, const ResourceSource*>& Registry() {
  static std::map<HMODULE, const ResourceSource*> registry;
  return registry;
}

}  // namespace

ResourceName NameOf(const wchar_t* name) {
  // A pointer value of 101 has no bits above the low 16 and becomes the number 101; it must not be
  // read as text.
  if (IS_INTRESOURCE(name)) return static_cast<UINT>(reinterpret_cast<uintptr_t>(name));
  return std::wstring(name);
}

void ResourceTable::Add(UINT type, ResourceName name, std::vector<uint8_t> bytes) {
  m_Resources[{type, std::move(name)}] = std::move(bytes);
}

std::span<const uint8_t> ResourceTable::Find(UINT type, const ResourceName& name) const {
  const auto found = m_Resources.find({type, name});
  if (found == m_Resources.end()) return {};
  // The span points into the table's own vector, so adding the same type and name again
  // invalidates it.
  return found->second;
}

void RegisterResources(HMODULE module, const ResourceSource* source) {
  if (source) Registry()[module] = source;
  else Registry().erase(module);
}

std::span<const uint8_t> FindResourceData(HMODULE module, const wchar_t* name, UINT type) {
  const auto found = Registry().find(module);
  if (found == Registry().end()) return {};
  return found->second->Find(type, NameOf(name));
}

}  // namespace res
