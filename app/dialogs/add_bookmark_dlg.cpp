// The working chart (the stack's first) is not offered, but its name is taken like any other.
#include "app/dialogs/add_bookmark_dlg.h"

#include "app/resources/resource_ids.h"
#include "core/engine/chart_stack.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/win_app.h"

CAddBookMarkDlg::CAddBookMarkDlg(int preselect, CWnd* parent)
    : CDialog(IDD_ADD_BOOKMARK, parent), m_nPreselect(preselect) {}

void CAddBookMarkDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_BOOKMARK_NAME, m_Names);
}

BOOL CAddBookMarkDlg::OnInitDialog() {
  // The base call runs DoDataExchange, which ties m_Names to its control; the list cannot be
  // filled before that.
  CDialog::OnInitDialog();
  if (m_pChartStack)
    for (int i = 1; i < m_pChartStack->Length(); ++i) m_Names.AddString((*m_pChartStack)[i].GetName());
  // The index counts the items of the combo box, not the charts of the stack, whose first is left
  // out.
  m_Names.SetCurSel(m_nPreselect);
  UpdateData(FALSE);
  return TRUE;
}

void CAddBookMarkDlg::OnOK() {
  m_Names.GetWindowText(m_strName);
  // Returning without the base call keeps the dialog open for another name. m_strName holds the
  // refused name meanwhile, so it counts only after IDOK.
  if (m_pChartStack && m_pChartStack->Find(m_strName.GetString())) {
    AfxMessageBox(IDS_BOOKMARK_EXISTS);
    return;
  }
  CDialog::OnOK();
}
