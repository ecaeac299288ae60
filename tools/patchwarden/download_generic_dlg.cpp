// The download confirmation's texts.
#include "tools/patchwarden/download_generic_dlg.h"

#include "tools/patchwarden/patchwarden_ids.h"
#include "tools/patchwarden/product_text.h"

// Puts the product's name into two template texts and shows the size text; m_product and
// m_sizeText must be set before DoModal, since OnInitDialog reads them once.
CDownloadGenericDialog::CDownloadGenericDialog() : CDialog(IDD_DOWNLOAD_GENERIC) {}

BOOL CDownloadGenericDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  for (const int id : {IDC_DOWNLOAD_INTRO, IDC_DOWNLOAD_RESTART}) {
    CString text;
    GetDlgItemText(id, text);
    SetDlgItemText(id, WithProductName(text, m_product));
  }
  SetDlgItemText(IDC_DOWNLOAD_SIZE, m_sizeText);
  return TRUE;
}
