// Loading the history file library beside the program and binding its entry points by name.
#include "core/import/yarnlog_binding.h"

#include <dlfcn.h>

#include "platform/proc/beside_program.h"

namespace import::yarnlog {
namespace {

// One binding for the whole process, as the library keeps one state for the process too.
struct Binding {
  void* handle = nullptr;
  EntryPoints entries{};
};

Binding& TheBinding() {
  static Binding binding;
  return binding;
}

template <class F>
bool Resolve(void* handle, const char* name, F& target) {
  target = reinterpret_cast<F>(dlsym(handle, name));
  return target != nullptr;
}

}  // namespace

std::string LibraryBesideProgram() { return proc::BesideProgram("libyarnlog.so"); }

bool Bind(const std::string& libraryPath) {
  Binding& binding = TheBinding();
  if (binding.handle) return true;
  // A bare name would send dlopen through the search path.
  if (libraryPath.empty() || libraryPath.front() != '/') return false;
  void* handle = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return false;
  EntryPoints entries{};
  const bool all = Resolve(handle, "fnYarnlog", entries.fnYarnlog) &&
                   Resolve(handle, "Yarnlog_getAuthor", entries.Yarnlog_getAuthor) &&
                   Resolve(handle, "Yarnlog_getNextEvent", entries.Yarnlog_getNextEvent) &&
                   Resolve(handle, "Yarnlog_getEventPlace", entries.Yarnlog_getEventPlace) &&
                   Resolve(handle, "Yarnlog_getEventName", entries.Yarnlog_getEventName) &&
                   Resolve(handle, "Yarnlog_getEventDate", entries.Yarnlog_getEventDate) &&
                   Resolve(handle, "Yarnlog_getEventNote", entries.Yarnlog_getEventNote) &&
                   Resolve(handle, "close_Yarnlog", entries.close_Yarnlog);
  if (!all) {
    dlclose(handle);
    return false;
  }
  binding.handle = handle;
  binding.entries = entries;
  return true;
}

bool IsBound() { return TheBinding().handle != nullptr; }

void Unbind() {
  Binding& binding = TheBinding();
  if (binding.handle) dlclose(binding.handle);
  binding = Binding{};
}

const EntryPoints& Entries() { return TheBinding().entries; }

}  // namespace import::yarnlog
