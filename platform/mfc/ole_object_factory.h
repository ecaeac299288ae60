// COleObjectFactory: the class factory of one creatable class of a library, which makes its objects,
// registers the class and answers the library's DllGetClassObject and DllCanUnloadNow.
#pragma once

#include <memory>

#include "platform/com/class_registry.h"
#include "platform/mfc/cmd_target.h"

class COleObjectFactory : public CCmdTarget {
  VZ_DECLARE_DYNAMIC(COleObjectFactory)

 public:
  // A factory lives as long as its library, as a static object; it joins the module's list.
  COleObjectFactory(const com::ClassId& clsid, const CRuntimeClass* runtimeClass, BOOL multiInstance,
                    const wchar_t* progId);
  ~COleObjectFactory() override;
  COleObjectFactory(const COleObjectFactory&) = delete;
  COleObjectFactory& operator=(const COleObjectFactory&) = delete;

  // Writes (TRUE) or removes (FALSE) the class's registration; the base writes nothing and fails.
  virtual BOOL UpdateRegistry(BOOL bRegister);
  // Every factory of the module asked in turn; FALSE at the first that fails.
  static BOOL RegisterAll();
  static BOOL UnregisterAll();

  // A new object of the class (its run-time class's object, which must be a component object); null
  // when it cannot be made. The module counts it until the last reference goes.
  std::shared_ptr<com::Unknown> CreateInstance();

  const com::ClassId m_clsid;
  const CRuntimeClass* const m_pRuntimeClass;
  // Not multi-instance: each request makes a new object in the caller's apartment.
  const BOOL m_bMultiInstance;
  const wchar_t* const m_lpszProgID;
};

// The exports of a library over its factories: the factory of the class (CLASS_E_CLASSNOTAVAILABLE
// when the module has none for it), and S_OK once no object the factories made is alive.
HRESULT AfxDllGetClassObject(const com::ClassId& classId, com::ClassFactory& factory);
HRESULT AfxDllCanUnloadNow();
