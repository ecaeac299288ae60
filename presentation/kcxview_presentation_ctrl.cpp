// The control's factory, its registration and its answers about itself.
#include "presentation/kcxview_presentation_ctrl.h"

#include <mutex>

#include "platform/mfc/ole_registration.h"
#include "platform/mfc/win_app.h"
#include "presentation/kcxview_presentation_ids.h"

// The factory below is given this runtime class to make controls from, so the class needs the
// creatable form of the macro and a constructor without arguments.
VZ_IMPLEMENT_DYNCREATE(CKCXViewPresentationCtrl, CActiveXDocControl)

CKCXViewPresentationCtrl::CKCXViewPresentationCtrlFactory::CKCXViewPresentationCtrlFactory()
    : COleObjectFactory(showdeck::kControlClassId, RUNTIME_CLASS(CKCXViewPresentationCtrl), FALSE,
                        showdeck::kControlProgId) {}

// Registering and removing share this one method, chosen by the flag. Removal does not touch the
// type library, which DllUnregisterServer takes out separately.
BOOL CKCXViewPresentationCtrl::CKCXViewPresentationCtrlFactory::UpdateRegistry(BOOL bRegister) {
  if (!bRegister) return AfxOleUnregisterClass(m_clsid, m_lpszProgID);
  return AfxOleRegisterControlClass(AfxGetInstanceHandle(), m_clsid, m_lpszProgID, showdeck::IDS_KCXVIEWPRESENTATION,
                                    showdeck::IDB_KCXVIEWPRESENTATION, afxRegApartmentThreading,
                                    showdeck::kControlMiscStatus, showdeck::kTypeLibraryId, showdeck::kTypeLibraryMajor,
                                    showdeck::kTypeLibraryMinor);
}

CKCXViewPresentationCtrl::CKCXViewPresentationCtrlFactory CKCXViewPresentationCtrl::m_factory;

void CKCXViewPresentationCtrl::GetClassID(com::ClassId& classId) const { classId = showdeck::kControlClassId; }
UINT CKCXViewPresentationCtrl::GetUserTypeNameID() const { return showdeck::IDS_KCXVIEWPRESENTATION; }
// The same constant UpdateRegistry registers, so the registered status and the control's own
// answer agree.
DWORD CKCXViewPresentationCtrl::GetMiscStatus() const { return showdeck::kControlMiscStatus; }

HRESULT CKCXViewPresentationCtrl::GetTypeLib(com::LCID locale, std::shared_ptr<const com::TypeLibrary>& library) {
  // One library for the process, as every control of the module shares it; a failed read is tried again.
  static std::mutex lock;
  // Filled by the first successful load. Later calls skip the load and return S_OK with this
  // library, whatever locale they ask for.
  static std::shared_ptr<const com::TypeLibrary> cached;
  const std::lock_guard<std::mutex> held(lock);
  HRESULT result = S_OK;
  if (!cached)
    result = com::LoadRegTypeLib(showdeck::kTypeLibraryId, showdeck::kTypeLibraryMajor, showdeck::kTypeLibraryMinor,
                                 locale, cached);
  // Copied while the lock is still held, since another thread could otherwise be filling the cache
  // at the same moment.
  library = cached;
  return result;
}

std::vector<com::ClassId> CKCXViewPresentationCtrl::GetPropPageIDs() const { return {showdeck::kPropPageClassId}; }

const com::InterfaceInfo* CKCXViewPresentationCtrl::GetTypeInfo() const {
  std::shared_ptr<const com::TypeLibrary> library;
  // A failed load is not remembered, so a null answer here can turn into the interface on a later
  // call, once the library is registered.
  if (FAILED(GetTypeLib(0x0409, library))) return nullptr;
  // The cached library lives as long as the module.
  return library->FindInterface(showdeck::kDispatchId);
}
