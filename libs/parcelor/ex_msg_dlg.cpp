// CExMsgDlg: its controls' exchange and its two answers.
#include "libs/parcelor/ex_msg_dlg.h"

#include "libs/parcelor/pack_progress_dlg.h"
#include "libs/parcelor/parcelor_module.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/message_map.h"
#include "platform/ui/message_box.h"

namespace parcelor {

// Shows the unreadable files with a question and returns the answer. AskSkipUnreadable fills the
// three texts before DoModal, because the dialog moves them into its window and controls while it
// initialises. Yes and No have handlers here; other messages go on to CDialog's map.
const CMessageMap* CExMsgDlg::GetThisMessageMap() {
  static const CMessageMap map{CDialog::GetThisMessageMap(),
                               {msgmap::Command(IDYES, &CExMsgDlg::OnYes), msgmap::Command(IDNO, &CExMsgDlg::OnNo)}};
  return &map;
}

// The template is registered under the library's module, so the lookup must use that module too.
CExMsgDlg::CExMsgDlg() : CDialog(IDD_SKIP_UNREADABLE) { m_hResourceModule = ParcelorModule(); }

BOOL CExMsgDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_strCaption);
  return TRUE;
}

void CExMsgDlg::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, IDC_FILE_LIST, m_strList);
  DDX_Text(dx, IDC_QUESTION, m_strQuestion);
}

int AskSkipUnreadable(const wchar_t* packagePath, const CString& list) {
  // Pack accepts only IDYES, so -1 counts there as a refusal.
  if (!InterfaceRunning()) return -1;
  CExMsgDlg question;
  question.m_strCaption = ProgressTitle(packagePath, true);
  question.m_strQuestion = LoadLibraryText(IDS_SKIP_UNREADABLE);
  question.m_strList = list;
  return static_cast<int>(question.DoModal());
}

}  // namespace parcelor
