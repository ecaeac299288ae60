// CPropertyPage: activation, leaving and the caption.
#include "platform/mfc/property_page.h"

#include "platform/mfc/dialog_template.h"
#include "platform/mfc/resources.h"

// Reads and refills a page's controls as the sheet leaves it and comes back to it, and finds its
// caption.
VZ_IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

BOOL CPropertyPage::OnSetActive() {
  // CreatePage sets the flag again for each new window, so only returns to an existing window
  // refill the controls.
  if (m_bFirstSetActive) {
    m_bFirstSetActive = false;
    return TRUE;
  }
  UpdateData(FALSE);
  return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

CString CPropertyPage::GetCaption() const {
  CString caption;
  if (m_nIDCaption && LoadStringResource(caption, m_nIDCaption)) return caption;
  const DialogTemplate* page = FindDialogResource(m_hResourceModule, m_nIDTemplate);
  return page ? CString(page->caption) : CString();
}
