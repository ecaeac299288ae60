// CPackage's binding of the ZIP engine: both libraries loaded by full path from the program's folder.
#include <dlfcn.h>

#include <string>

#include "libs/parcelor/package.h"
#include "platform/proc/beside_program.h"

namespace {

// dlopen counts its references, so every package may load the libraries for itself.
void* Load(const char* file, const char* entryName, void*& entry);

}  // namespace

void CPackage::BindEngine() {
  void* entry = nullptr;
  m_hUnzip = Load("libdunzip64.so", "dunzip", entry);
  m_pUnzip = reinterpret_cast<Entry>(entry);
  m_hZip = Load("libdzip64.so", "dzip", entry);
  m_pZip = reinterpret_cast<Entry>(entry);
}

void CPackage::UnbindEngine() {
  for (void** handle : {&m_hUnzip, &m_hZip}) {
    if (*handle) dlclose(*handle);
    *handle = nullptr;
  }
  m_pUnzip = m_pZip = nullptr;
}

namespace {

void* Load(const char* file, const char* entryName, void*& entry) {
  entry = nullptr;
  const std::string path = proc::BesideProgram(file);
  // Never a bare name: that would send dlopen through the search path.
  void* module = path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module) entry = dlsym(module, entryName);
  return module;
}

}  // namespace
