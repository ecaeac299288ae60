// CKCXViewPresentationPropPage: the control's property page as its factory makes it and registers it.
#pragma once

#include "platform/com/class_registry.h"
#include "platform/mfc/ole_object_factory.h"

class CKCXViewPresentationPropPage : public CCmdTarget, public com::Unknown {
  VZ_DECLARE_DYNCREATE(CKCXViewPresentationPropPage)

 public:
  class CKCXViewPresentationPropPageFactory : public COleObjectFactory {
   public:
    CKCXViewPresentationPropPageFactory();
    // The page class with its type name; removing it takes the class only.
    BOOL UpdateRegistry(BOOL bRegister) override;
  };
  // Built when the library is loaded, as the module's other objects are.
  static CKCXViewPresentationPropPageFactory m_factory;
};
