// Loading and unloading the registered in-process server libraries.
#include "platform/com/server_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <utility>

#include "platform/com/registry_text.h"
#include "platform/io/native_path.h"

namespace com {
namespace {

// Finds a class's server library through the registry, loads it and asks it for the class's
// factory. Handles stay in one process-wide map, so later requests for the same path reuse them.
// CoFreeUnusedLibraries closes the libraries that agree to go and drops them from the map, and a
// later request then loads them again. The lock covers lookup, loading and that sweep.
struct LoadedServers {
  std::mutex lock;
  std::map<std::string, void*> handles;  // by native path
};

LoadedServers& TheLoadedServers() {
  static LoadedServers servers;
  return servers;
}

// The library's handle, loaded once per path; null when it does not load.
void* LoadServer(const std::string& path) {
  LoadedServers& servers = TheLoadedServers();
  const std::lock_guard<std::mutex> held(servers.lock);
  if (const auto found = servers.handles.find(path); found != servers.handles.end()) return found->second;
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  // Only a successful load is remembered, so a path that failed is tried again at the next
  // request.
  if (handle) servers.handles.emplace(path, handle);
  return handle;
}

}  // namespace

HRESULT GetServerClassFactory(const ClassId& classId, ClassFactory& factory) {
  const std::optional<std::wstring> registered = ReadKeyText(L"CLSID\\" + StringFromCLSID(classId) + L"\\InprocServer32");
  if (!registered || !registered->starts_with(L'/')) return REGDB_E_CLASSNOTREG;
  void* handle = LoadServer(io::NativePath(*registered));
  if (!handle) return CO_E_ERRORINDLL;
  const auto entry = reinterpret_cast<DllGetClassObjectFunction>(dlsym(handle, "DllGetClassObject"));
  if (!entry) return CO_E_ERRORINDLL;
  return entry(classId, factory);
}

std::wstring ServerLibraryFileName(std::wstring_view name) {
  const size_t slash = name.rfind(L'/');
  const size_t start = slash == std::wstring_view::npos ? 0 : slash + 1;
  std::wstring_view file = name.substr(start);
  // The dot is sought after the last slash, so "/opt/v1.2/Deck" keeps its folder and becomes
  // "/opt/v1.2/libDeck.so". A dot in first place starts the name rather than an extension: ".deck"
  // becomes "lib.deck.so".
  if (const size_t dot = file.rfind(L'.'); dot != std::wstring_view::npos && dot > 0) file = file.substr(0, dot);
  return std::wstring(name.substr(0, start)) + L"lib" + std::wstring(file) + L".so";
}

}  // namespace com

void CoFreeUnusedLibraries() {
  com::LoadedServers& servers = com::TheLoadedServers();
  const std::lock_guard<std::mutex> held(servers.lock);
  std::erase_if(servers.handles, [](const auto& loaded) {
    const auto canUnload = reinterpret_cast<DllCanUnloadNowFunction>(dlsym(loaded.second, "DllCanUnloadNow"));
    // A library that does not export DllCanUnloadNow cannot say that it is unused, so it stays
    // loaded.
    if (!canUnload || canUnload() != S_OK) return false;
    dlclose(loaded.second);
    return true;
  });
}
