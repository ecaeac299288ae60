// CCheckUpdates: the Check for Updates dialog, in check mode or, with its button "Update Now", in
// update mode; "See what's new..." opens the what's-new target.
#pragma once

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/dialog.h"

class CCheckUpdates : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  CCheckUpdates();
  BOOL OnInitDialog() override;

  CString m_product;
  CString m_whatsNew;
  bool m_updateMode = false;
  CString m_currentVersion;  // 1006
  CString m_instruction;     // 1007
  CString m_news;            // 1008

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnWhatsNew();
  void OnDestroy();

  CFont m_boldFont;
  CFont m_underlinedFont;
};
