// The component category manager over the registry file.
#include "platform/com/category_manager.h"

#include <cwchar>
#include <string>

#include "platform/com/registry_text.h"
#include "platform/io/registry.h"

namespace com {
namespace {

// Turns each category call into registry key writes or deletions and holds no state, so every call
// builds its key paths afresh from the identifiers. An array is worked through in order up to the
// first key that fails, and the keys handled before it are not rolled back. A null array is
// accepted when its count is zero.
std::wstring ImplementedKey(const ClassId& classId) { return L"CLSID\\" + StringFromCLSID(classId) + L"\\Implemented Categories"; }

class ComponentCategoriesManager : public ICatRegister {
 public:
  HRESULT RegisterCategories(ULONG count, const CATEGORYINFO* categories) override {
    if (count > 0 && !categories) return E_POINTER;
    for (ULONG i = 0; i < count; ++i) {
      wchar_t locale[16];
      // Hex without prefix or padding, so 0x0409 becomes 409; a DWORD needs at most eight digits,
      // which fit with the terminator.
      std::swprintf(locale, 16, L"%x", categories[i].lcid);
      // Bounded by the array's size, so a description filling all 128 characters without a
      // terminator is not read past its end.
      const std::wstring description(categories[i].szDescription,
                                     wcsnlen(categories[i].szDescription, std::size(categories[i].szDescription)));
      if (!WriteKeyText(L"Component Categories\\" + StringFromCLSID(categories[i].catid), locale, &description))
        return REGDB_E_WRITEREGDB;
    }
    return S_OK;
  }

  HRESULT RegisterClassImplCategories(const ClassId& classId, ULONG count, const CATID* categories) override {
    if (count > 0 && !categories) return E_POINTER;
    for (ULONG i = 0; i < count; ++i)
      if (!WriteKeyText(ImplementedKey(classId) + L"\\" + StringFromCLSID(categories[i]))) return REGDB_E_WRITEREGDB;
    return S_OK;
  }

  HRESULT UnRegisterClassImplCategories(const ClassId& classId, ULONG count, const CATID* categories) override {
    if (count > 0 && !categories) return E_POINTER;
    const std::wstring implemented = ImplementedKey(classId);
    for (ULONG i = 0; i < count; ++i)
      if (!DeleteKey(implemented + L"\\" + StringFromCLSID(categories[i]))) return HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
    // The parent key goes with its last category; this result is ignored because the requested
    // entries are already gone.
    if (!KeyHasSubKeys(implemented)) DeleteKey(implemented);
    return S_OK;
  }
};

}  // namespace

std::shared_ptr<Unknown> CreateComponentCategoriesManager() { return std::make_shared<ComponentCategoriesManager>(); }

}  // namespace com
