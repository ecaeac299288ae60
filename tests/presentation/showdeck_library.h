// The suite's hold on the control library: loaded from its build path, its self-registration called,
// and the keys it leaves under HKEY_CLASSES_ROOT.
#pragma once

#include <dlfcn.h>

#include <string>
#include <vector>

#include "platform/com/server_library.h"
#include "platform/io/registry_file.h"

namespace showdeck_tests {

inline const std::wstring kShowdeckPath = L"" VZ_SHOWDECK_LIBRARY;

class LoadedLibrary {
 public:
  explicit LoadedLibrary(const std::string& path) : m_handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
  ~LoadedLibrary() {
    if (m_handle) dlclose(m_handle);
  }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  bool Loaded() const { return m_handle != nullptr; }
  HRESULT Register() const { return Call("DllRegisterServer"); }
  HRESULT Unregister() const { return Call("DllUnregisterServer"); }

 private:
  HRESULT Call(const char* name) const {
    const auto entry = reinterpret_cast<DllRegisterServerFunction>(m_handle ? dlsym(m_handle, name) : nullptr);
    return entry ? entry() : E_NOTIMPL;
  }
  void* m_handle;
};

// Every key under HKEY_CLASSES_ROOT, by its path below it, in the registry file's order.
inline std::vector<std::wstring> ClassesKeys() {
  static const std::wstring kRoot = L"HKEY_CLASSES_ROOT\\";
  std::vector<std::wstring> keys;
  if (const std::optional<io::RegistryTree> tree = io::LoadRegistry())
    for (const auto& [folded, entry] : tree->Keys())
      if (entry.path.starts_with(kRoot)) keys.push_back(entry.path.substr(kRoot.size()));
  return keys;
}

}  // namespace showdeck_tests
