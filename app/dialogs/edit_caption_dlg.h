// cEditCaptionDlg: one line of text edited under a window caption the caller chooses.
#pragma once

#include "platform/mfc/dialog.h"
#include "platform/mfc/edit.h"
#include "platform/win/cstring.h"

class cEditCaptionDlg : public CDialog {
 public:
  explicit cEditCaptionDlg(CWnd* parent = nullptr);

  // The window's caption, and the text: the caller's before the dialog runs, the edited one after IDOK.
  CString m_strCaption;
  CString m_strText;

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CEdit m_Text;
};
