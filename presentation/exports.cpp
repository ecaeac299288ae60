// The library's entry points: its class factories and its self-registration.
#include <cwchar>
#include <iterator>

#include "platform/com/category_manager.h"
#include "platform/com/server_library.h"
#include "platform/mfc/ole_object_factory.h"
#include "platform/mfc/ole_registration.h"
#include "platform/mfc/win_app.h"
#include "presentation/kcxview_presentation_ids.h"

#define SHOWDECK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr com::CATID kCatidSafeForInitializing = {0x7DD95802, 0x9882, 0x11CF, {0x9F, 0xA9, 0x00, 0xAA, 0x00, 0x6C, 0x42, 0xC4}};
constexpr com::CATID kCatidSafeForScripting = {0x7DD95801, 0x9882, 0x11CF, {0x9F, 0xA9, 0x00, 0xAA, 0x00, 0x6C, 0x42, 0xC4}};

struct ControlCategory {
  // A reference, so that &category.id can serve as the one-element array the category calls take;
  // what it names must outlive the entry, as the constants above do.
  const com::CATID& id;
  const wchar_t* description;
};
// Listed in the order they are registered and removed. Being listed grants nothing by itself: no host
// of this system trusts a control for it.
const ControlCategory kControlCategories[] = {
    {kCatidSafeForInitializing, L"Safe for initialising from persistent data"},
    {kCatidSafeForScripting, L"Safe for scripting"},
};

// Each call creates its own manager object. One that lacks the ICatRegister interface gives
// E_NOINTERFACE, so on success the manager is never null.
HRESULT CategoryManager(std::shared_ptr<com::ICatRegister>& manager) {
  std::shared_ptr<com::Unknown> object;
  const HRESULT created = com::CreateInstance(com::CLSID_StdComponentCategoriesMgr, object);
  if (FAILED(created)) return created;
  manager = std::dynamic_pointer_cast<com::ICatRegister>(object);
  return manager ? S_OK : E_NOINTERFACE;
}

// Two steps: the category itself with its description, then this control's class as a member of
// it. The second runs only if the first succeeded.
HRESULT RegisterControlCategory(const ControlCategory& category) {
  std::shared_ptr<com::ICatRegister> manager;
  HRESULT result = CategoryManager(manager);
  if (FAILED(result)) return result;
  // 0x0409 is the US English locale of the description. The empty braces zero the text, and the
  // copy below stops one character short of its end, so even a description that fills it stays
  // terminated.
  com::CATEGORYINFO info{category.id, 0x0409, {}};
  std::wcsncpy(info.szDescription, category.description, std::size(info.szDescription) - 1);
  result = manager->RegisterCategories(1, &info);
  if (SUCCEEDED(result)) result = manager->RegisterClassImplCategories(showdeck::kControlClassId, 1, &category.id);
  return result;
}

// Withdraws only this class's membership. The category stays registered, as other classes may be
// listed under it.
HRESULT UnregisterControlCategory(const ControlCategory& category) {
  std::shared_ptr<com::ICatRegister> manager;
  const HRESULT result = CategoryManager(manager);
  if (FAILED(result)) return result;
  return manager->UnRegisterClassImplCategories(showdeck::kControlClassId, 1, &category.id);
}

}  // namespace

// The first failure ends the run and nothing already registered is rolled back. The type library
// and class steps report their own SELFREG codes, while a category failure passes on the manager's
// result.
SHOWDECK_EXPORT HRESULT DllRegisterServer() {
  if (!AfxOleRegisterTypeLib(AfxGetInstanceHandle(), showdeck::kTypeLibraryId)) return SELFREG_E_TYPELIB;
  if (!COleObjectFactory::RegisterAll()) return SELFREG_E_CLASS;
  for (const ControlCategory& category : kControlCategories)
    if (const HRESULT result = RegisterControlCategory(category); FAILED(result)) return result;
  return S_OK;
}

// Memberships go first, then the type library, then the classes. A failure returns at once, so the
// steps after it are not tried and their entries remain.
SHOWDECK_EXPORT HRESULT DllUnregisterServer() {
  for (const ControlCategory& category : kControlCategories)
    if (const HRESULT result = UnregisterControlCategory(category); FAILED(result)) return result;
  if (!AfxOleUnregisterTypeLib(showdeck::kTypeLibraryId, showdeck::kTypeLibraryMajor, showdeck::kTypeLibraryMinor))
    return SELFREG_E_TYPELIB;
  if (!COleObjectFactory::UnregisterAll()) return SELFREG_E_CLASS;
  return S_OK;
}

SHOWDECK_EXPORT HRESULT DllGetClassObject(const com::ClassId& classId, com::ClassFactory& factory) {
  return AfxDllGetClassObject(classId, factory);
}

SHOWDECK_EXPORT HRESULT DllCanUnloadNow() { return AfxDllCanUnloadNow(); }
