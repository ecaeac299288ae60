// Binary resources by module: raw data, pictures and cursors embedded in a deliverable, found by type and
// by an id or a name.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/win/handles.h"
#include "platform/win/types.h"

// Resource types keep their Windows numbers.
inline constexpr UINT RT_BITMAP = 2;
inline constexpr UINT RT_RCDATA = 10;

// A resource is named by a number below 0x10000 carried in the name pointer, or by a text.
inline const wchar_t* MAKEINTRESOURCEW(UINT id) { return reinterpret_cast<const wchar_t*>(static_cast<uintptr_t>(id & 0xFFFF)); }
inline bool IS_INTRESOURCE(const wchar_t* name) { return (reinterpret_cast<uintptr_t>(name) >> 16) == 0; }

namespace res {

// A resource's name: its number, or its text.
using ResourceName = std::variant<UINT, std::wstring>;
// The name a name pointer stands for; a null pointer is the number 0.
ResourceName NameOf(const wchar_t* name);

// Where a module's resources come from: the table its build embeds, or a test's script.
class ResourceSource {
 public:
  virtual ~ResourceSource() = default;
  // The bytes stay valid as long as the source; empty when there is no such resource.
  virtual std::span<const uint8_t> Find(UINT type, const ResourceName& name) const = 0;
};

// Resources kept in the table itself: what a deliverable's embedded data is registered through, and
// what a test fills.
class ResourceTable : public ResourceSource {
 public:
  void Add(UINT type, ResourceName name, std::vector<uint8_t> bytes);
  std::span<const uint8_t> Find(UINT type, const ResourceName& name) const override;

 private:
  std::map<std::pair<UINT, ResourceName>, std::vector<uint8_t>> m_Resources;
};

// Makes the source (not owned) the resources of module, replacing any earlier one; null removes it.
void RegisterResources(HMODULE module, const ResourceSource* source);

// The bytes of the module's resource; empty when the module or the resource is unknown (a module's
// resources are its own: no other module is searched).
std::span<const uint8_t> FindResourceData(HMODULE module, const wchar_t* name, UINT type);

// A test's resources registered under a module handle of their own for their lifetime.
class ScriptedResources : public ResourceTable {
 public:
  ScriptedResources() { RegisterResources(Module(), this); }
  ~ScriptedResources() override { RegisterResources(Module(), nullptr); }
  ScriptedResources(const ScriptedResources&) = delete;
  ScriptedResources& operator=(const ScriptedResources&) = delete;
  HMODULE Module() const { return reinterpret_cast<HMODULE>(const_cast<ScriptedResources*>(this)); }
};

}  // namespace res
