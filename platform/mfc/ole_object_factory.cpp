// The module's class factories, the objects they make and the library exports over them.
#include "platform/mfc/ole_object_factory.h"

#include <algorithm>
#include <atomic>
#include <vector>

// Each factory puts itself in a module-wide list when constructed and leaves it when destroyed;
// registration and class lookup both walk that list. Objects leave a factory in a shared pointer
// whose deleter lowers a module count, and the unload answer reads that count.
VZ_IMPLEMENT_DYNAMIC(COleObjectFactory, CCmdTarget)

namespace {

// Built on first use, inside the first factory's constructor, so static factories in different
// source files can join in any order and the list outlives them.
std::vector<COleObjectFactory*>& ModuleFactories() {
  static std::vector<COleObjectFactory*> factories;
  return factories;
}

std::atomic<long> g_liveObjects{0};

}  // namespace

COleObjectFactory::COleObjectFactory(const com::ClassId& clsid, const CRuntimeClass* runtimeClass, BOOL multiInstance,
                                     const wchar_t* progId)
    : m_clsid(clsid), m_pRuntimeClass(runtimeClass), m_bMultiInstance(multiInstance), m_lpszProgID(progId) {
  ModuleFactories().push_back(this);
}

COleObjectFactory::~COleObjectFactory() { std::erase(ModuleFactories(), this); }

BOOL COleObjectFactory::UpdateRegistry(BOOL) { return FALSE; }

BOOL COleObjectFactory::RegisterAll() {
  // Stops at the first failure: earlier factories stay registered and later ones are not asked. An
  // empty list gives TRUE.
  return std::all_of(ModuleFactories().begin(), ModuleFactories().end(),
                     [](COleObjectFactory* factory) { return factory->UpdateRegistry(TRUE); });
}

BOOL COleObjectFactory::UnregisterAll() {
  return std::all_of(ModuleFactories().begin(), ModuleFactories().end(),
                     [](COleObjectFactory* factory) { return factory->UpdateRegistry(FALSE); });
}

std::shared_ptr<com::Unknown> COleObjectFactory::CreateInstance() {
  CObject* made = m_pRuntimeClass ? m_pRuntimeClass->CreateObject() : nullptr;
  auto* object = dynamic_cast<com::Unknown*>(made);
  if (!object) {
    delete made;
    return nullptr;
  }
  ++g_liveObjects;
  // The count drops only after the delete, so the module still reports itself busy while the
  // object's destructor runs.
  return std::shared_ptr<com::Unknown>(object, [](com::Unknown* gone) {
    delete gone;
    --g_liveObjects;
  });
}

HRESULT AfxDllGetClassObject(const com::ClassId& classId, com::ClassFactory& factory) {
  for (COleObjectFactory* candidate : ModuleFactories())
    if (candidate->m_clsid == classId) {
      factory = [candidate] { return candidate->CreateInstance(); };
      return S_OK;
    }
  return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT AfxDllCanUnloadNow() { return g_liveObjects == 0 ? S_OK : S_FALSE; }
