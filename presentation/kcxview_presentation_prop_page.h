// CKCXViewPresentationPropPage: the control's property page as its factory makes it and registers it,
// editing the full chart, focus effect and step mode of the controls it is given.
#pragma once

#include "platform/mfc/ole_object_factory.h"
#include "platform/mfc/ole_property_page.h"

class CKCXViewPresentationPropPage : public COlePropertyPage {
  VZ_DECLARE_DYNCREATE(CKCXViewPresentationPropPage)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CKCXViewPresentationPropPage();

  class CKCXViewPresentationPropPageFactory : public COleObjectFactory {
   public:
    CKCXViewPresentationPropPageFactory();
    // The page class with its type name; removing it takes the class only.
    BOOL UpdateRegistry(BOOL bRegister) override;
  };
  // Built when the library is loaded, as the module's other objects are.
  static CKCXViewPresentationPropPageFactory m_factory;

  BOOL m_bFullChart = FALSE;
  CString m_strFocusEffect;
  CString m_strStepMode;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnFullChart();

 private:
  // The combo boxes follow the check box: a full chart has no effect or step to choose.
  void EnableChoices();
};
