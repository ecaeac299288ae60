// Per-thread use of the component layer, the process's registered classes and creating objects.
#include "platform/com/class_registry.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/com/category_manager.h"
#include "platform/com/server_library.h"

namespace com {
namespace {

thread_local int t_initialized = 0;

// The layer's own classes are registered from the start.
struct Registry {
  std::mutex lock;
  std::map<ClassId, ClassFactory> factories{{CLSID_StdComponentCategoriesMgr, CreateComponentCategoriesManager}};
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

HRESULT Initialize() { return t_initialized++ == 0 ? S_OK : S_FALSE; }

void Uninitialize() {
  if (t_initialized > 0) --t_initialized;
}

HRESULT RegisterClassObject(const ClassId& id, ClassFactory factory) {
  Registry& registry = TheRegistry();
  const std::lock_guard<std::mutex> held(registry.lock);
  return registry.factories.emplace(id, std::move(factory)).second ? S_OK : CO_E_OBJISREG;
}

void RevokeClassObject(const ClassId& id) {
  Registry& registry = TheRegistry();
  const std::lock_guard<std::mutex> held(registry.lock);
  registry.factories.erase(id);
}

HRESULT CreateInstance(const ClassId& id, std::shared_ptr<Unknown>& object) {
  object.reset();
  if (t_initialized == 0) return CO_E_NOTINITIALIZED;
  ClassFactory factory;
  {
    Registry& registry = TheRegistry();
    const std::lock_guard<std::mutex> held(registry.lock);
    if (const auto found = registry.factories.find(id); found != registry.factories.end()) factory = found->second;
  }
  if (!factory) {
    const HRESULT served = GetServerClassFactory(id, factory);
    if (FAILED(served)) return served;
    if (!factory) return E_FAIL;
  }
  // Outside the lock: a factory may register or create other classes.
  object = factory();
  return object ? S_OK : E_FAIL;
}

}  // namespace com
