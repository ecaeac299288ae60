// The caption dialog: the caller's caption on the window and the whole text selected for typing over.
#include "app/dialogs/edit_caption_dlg.h"

#include "app/resources/resource_ids.h"
#include "platform/mfc/data_exchange.h"

cEditCaptionDlg::cEditCaptionDlg(CWnd* parent) : CDialog(IDD_EDIT_CAPTION, parent) {}

void cEditCaptionDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_CAPTION_TEXT, m_Text);
  DDX_Text(dx, IDC_CAPTION_TEXT, m_strText);
}

BOOL cEditCaptionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_strCaption);
  m_Text.SetFocus();
  m_Text.SetSel(0, -1);
  return FALSE;
}
