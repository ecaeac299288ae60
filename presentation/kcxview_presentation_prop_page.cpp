// The property page: its factory and registration, its exchange with the control's three properties
// and the enabling of its choices.
#include "presentation/kcxview_presentation_prop_page.h"

#include "platform/mfc/control_messages.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/ole_registration.h"
#include "platform/mfc/win_app.h"
#include "presentation/kcxview_presentation_ids.h"

// Lets the user edit the control's three properties in a dialog. The exchange moves values between
// the dialog items, the page's members and the control's properties of the given names. On
// opening, the lists are filled, the base class runs the exchange and then the two lists are
// enabled or disabled to suit the full chart box. Each later click on that box repeats the last
// step.
VZ_IMPLEMENT_DYNCREATE(CKCXViewPresentationPropPage, COlePropertyPage)

const CMessageMap* CKCXViewPresentationPropPage::GetThisMessageMap() {
  // Static because the caller keeps using the returned pointer. Commands not listed here are
  // looked up in the base class's map.
  static const CMessageMap map{
      COlePropertyPage::GetThisMessageMap(),
      {msgmap::Command(showdeck::IDC_FULL_CHART, &CKCXViewPresentationPropPage::OnFullChart)}};
  return &map;
}

CKCXViewPresentationPropPage::CKCXViewPresentationPropPage()
    : COlePropertyPage(showdeck::IDD_PROPPAGE_KCXVIEWPRESENTATION, showdeck::IDS_PROPPAGE_CAPTION) {
  m_hResourceModule = AfxGetInstanceHandle();
}

CKCXViewPresentationPropPage::CKCXViewPresentationPropPageFactory::CKCXViewPresentationPropPageFactory()
    : COleObjectFactory(showdeck::kPropPageClassId, RUNTIME_CLASS(CKCXViewPresentationPropPage), FALSE,
                        showdeck::kPropPageProgId) {}

// Handles both directions: FALSE removes the class from the registry, TRUE enters it under the
// page's name string.
BOOL CKCXViewPresentationPropPage::CKCXViewPresentationPropPageFactory::UpdateRegistry(BOOL bRegister) {
  if (!bRegister) return AfxOleUnregisterClass(m_clsid, nullptr);
  return AfxOleRegisterPropertyPageClass(AfxGetInstanceHandle(), m_clsid, showdeck::IDS_KCXVIEWPRESENTATION_PPG,
                                         afxRegApartmentThreading);
}

// The one factory object; its construction makes the page's class known to the module, so it has
// to exist before a host asks for the page.
CKCXViewPresentationPropPage::CKCXViewPresentationPropPageFactory CKCXViewPresentationPropPage::m_factory;

// The last argument is the property's name on the control, so it must match the name the control
// exposes. The direction comes from pDX.
void CKCXViewPresentationPropPage::DoDataExchange(CDataExchange* pDX) {
  DDP_Check(pDX, showdeck::IDC_FULL_CHART, m_bFullChart, L"FullChart");
  DDP_CBString(pDX, showdeck::IDC_FOCUS_EFFECT, m_strFocusEffect, L"FocusEffect");
  DDP_CBString(pDX, showdeck::IDC_STEP_MODE, m_strStepMode, L"StepMode");
}

BOOL CKCXViewPresentationPropPage::OnInitDialog() {
  // The lists come before the exchange that chooses in them.
  for (const wchar_t* item : {L"Fade", L"Glow"})
    SendDlgItemMessage(showdeck::IDC_FOCUS_EFFECT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  for (const wchar_t* item : {L"Center Page Step", L"Right Page Step", L"Half Page Step"})
    SendDlgItemMessage(showdeck::IDC_STEP_MODE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  // The members hold the control's values only after this call, so the test for empty texts and
  // EnableChoices must follow it.
  const BOOL result = COlePropertyPage::OnInitDialog();
  if (m_strFocusEffect.IsEmpty() && m_strStepMode.IsEmpty()) {
    // No control's values to edit.
    for (const int id : {showdeck::IDC_FULL_CHART, showdeck::IDC_FOCUS_EFFECT, showdeck::IDC_STEP_MODE})
      if (CWnd* item = GetDlgItem(id)) item->EnableWindow(FALSE);
    return result;
  }
  EnableChoices();
  return result;
}

void CKCXViewPresentationPropPage::OnFullChart() {
  // Brings the new state of the box into m_bFullChart, which EnableChoices reads; without it the
  // lists would follow the old state.
  UpdateData(TRUE);
  EnableChoices();
}

// Both lists are open only while full chart is off. An item that the dialog does not have is
// passed over.
void CKCXViewPresentationPropPage::EnableChoices() {
  for (const int id : {showdeck::IDC_FOCUS_EFFECT, showdeck::IDC_STEP_MODE})
    if (CWnd* item = GetDlgItem(id)) item->EnableWindow(!m_bFullChart);
}
