// CExMsgDlg: the question that lists the added files that cannot be read, answered Yes or No.
#pragma once

#include "platform/mfc/dialog.h"
#include "platform/ui/message_box.h"

namespace parcelor {

class CExMsgDlg : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CExMsgDlg();
  BOOL OnInitDialog() override;

  CString m_strList;
  CString m_strQuestion;
  CString m_strCaption;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnYes() { EndDialog(IDYES); }
  void OnNo() { EndDialog(IDNO); }
};

// Asks, over the host's main window, whether to pack without the listed files: IDYES, IDNO, or IDCANCEL
// for Escape or the close box; -1 when the question cannot be shown (no interface is running).
int AskSkipUnreadable(const wchar_t* packagePath, const CString& list);

}  // namespace parcelor
