// CAddEditLinkDialog: the name and link of one entry of a link list; a link into the sister product is
// shown but not changed here.
#pragma once

#include "platform/mfc/dialog.h"
#include "platform/win/cstring.h"

class CAddEditLinkDialog : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CAddEditLinkDialog(const wchar_t* caption, CWnd* parent = nullptr);

  // The caller's before the dialog runs, the edited ones after IDOK.
  CString m_strName;
  CString m_strLink;
  // Set by the caller; while it is not empty the link and Browse are disabled.
  CString m_strSisterLink;

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnBrowse();

  CString m_strCaption;
};
