// The property page's factory and its registration.
#include "presentation/kcxview_presentation_prop_page.h"

#include "platform/mfc/ole_registration.h"
#include "platform/mfc/win_app.h"
#include "presentation/kcxview_presentation_ids.h"

VZ_IMPLEMENT_DYNCREATE(CKCXViewPresentationPropPage, CCmdTarget)

CKCXViewPresentationPropPage::CKCXViewPresentationPropPageFactory::CKCXViewPresentationPropPageFactory()
    : COleObjectFactory(showdeck::kPropPageClassId, RUNTIME_CLASS(CKCXViewPresentationPropPage), FALSE,
                        showdeck::kPropPageProgId) {}

BOOL CKCXViewPresentationPropPage::CKCXViewPresentationPropPageFactory::UpdateRegistry(BOOL bRegister) {
  if (!bRegister) return AfxOleUnregisterClass(m_clsid, nullptr);
  return AfxOleRegisterPropertyPageClass(AfxGetInstanceHandle(), m_clsid, showdeck::IDS_KCXVIEWPRESENTATION_PPG,
                                         afxRegApartmentThreading);
}

CKCXViewPresentationPropPage::CKCXViewPresentationPropPageFactory CKCXViewPresentationPropPage::m_factory;
