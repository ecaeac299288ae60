// CDlgWindows: "Active Window", the running instances listed by the document each shows, this one
// selected; OK brings the chosen one to the front, and losing activation cancels the dialog.
#pragma once

#include "platform/mfc/dialog.h"
#include "platform/mfc/list_box.h"

class CDlgWindows : public CDialog {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  static constexpr UINT IDD = 152;
  explicit CDlgWindows(CWnd* parent = nullptr);

  // Set by OK, so that the activation it gives away does not cancel the dialog as well.
  BOOL m_bClosing = FALSE;
  // A line per instance, its process id as the line's data.
  CListBox m_List;

  BOOL OnInitDialog() override;
  void OnOK() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void OnDoubleClick() { OnOK(); }
  LRESULT OnActivate(WPARAM state, LPARAM);
};
