// CKCXViewPresentationCtrl: the presentation control as its factory makes it, with what it answers
// about itself (its class, type name, status, type information and property pages).
#pragma once

#include <memory>
#include <vector>

#include "platform/com/dispatch.h"
#include "platform/mfc/ole_object_factory.h"

class CKCXViewPresentationCtrl : public CCmdTarget, public com::Dispatch {
  VZ_DECLARE_DYNCREATE(CKCXViewPresentationCtrl)

 public:
  class CKCXViewPresentationCtrlFactory : public COleObjectFactory {
   public:
    CKCXViewPresentationCtrlFactory();
    // The control class with its type name, toolbox picture, status and type library; removing it
    // takes the class and its ProgID.
    BOOL UpdateRegistry(BOOL bRegister) override;
  };
  // Built when the library is loaded, as the module's other objects are.
  static CKCXViewPresentationCtrlFactory m_factory;

  void GetClassID(com::ClassId& classId) const;
  UINT GetUserTypeNameID() const;
  DWORD GetMiscStatus() const;
  UINT GetTypeInfoCount() const { return 1; }
  // The registered type library, read once per process and kept (S_OK), or the reader's failure.
  static HRESULT GetTypeLib(com::LCID locale, std::shared_ptr<const com::TypeLibrary>& library);
  // Exactly one: the control's own property page.
  std::vector<com::ClassId> GetPropPageIDs() const;

  // The dispatch interface from the registered type library; null while the library is not registered.
  const com::InterfaceInfo* GetTypeInfo() const override;
};
