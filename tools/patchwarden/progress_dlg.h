// CProgressDialog: the modeless progress of the download pass: the file being downloaded, a bar, and
// Cancel, which stops the current read.
#pragma once

#include "platform/mfc/dialog.h"
#include "platform/mfc/progress_ctrl.h"
#include "tools/updatelists/update_session.h"

class CProgressDialog : public CDialog, public UpdateProgress {
 public:
  CProgressDialog();
  BOOL OnInitDialog() override;
  void OnCancel() override { m_cancelled = true; }

  void SetRange(int low, int high) override { m_bar.SetRange32(low, high); }
  void SetPosition(int position) override { m_bar.SetPos(position); }
  void SetText(const std::string& text) override;
  bool Cancelled() const override { return m_cancelled; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CProgressCtrl m_bar;
  bool m_cancelled = false;
};
