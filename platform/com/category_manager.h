// The component category manager, a class built into the layer: categories and the classes that
// implement them, kept under HKEY_CLASSES_ROOT.
#pragma once

#include <memory>

#include "platform/com/class_registry.h"
#include "platform/win/types.h"

namespace com {

using CATID = Guid;
using LCID = DWORD;

inline constexpr ClassId CLSID_StdComponentCategoriesMgr = {0x0002E005, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

struct CATEGORYINFO {
  CATID catid;
  LCID lcid;
  wchar_t szDescription[128];
};

class ICatRegister : public Unknown {
 public:
  // Writes each category's description under "Component Categories\{CATID}", named by its locale in hex.
  virtual HRESULT RegisterCategories(ULONG count, const CATEGORYINFO* categories) = 0;
  // Lists the class under each category: "CLSID\{class}\Implemented Categories\{CATID}".
  virtual HRESULT RegisterClassImplCategories(const ClassId& classId, ULONG count, const CATID* categories) = 0;
  // Removes those entries; the failure of the registry (HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)) when
  // one of them is not there, those before it being removed.
  virtual HRESULT UnRegisterClassImplCategories(const ClassId& classId, ULONG count, const CATID* categories) = 0;
};

// The manager's factory, which the layer registers for CLSID_StdComponentCategoriesMgr.
std::shared_ptr<Unknown> CreateComponentCategoriesManager();

}  // namespace com
