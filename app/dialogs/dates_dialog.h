// CDatesDialog: the Select by Date dialog, a date range typed or picked in two date edits and checked
// before the dialog closes.
#pragma once

#include "app/controls/date_edit.h"
#include "core/foundations/fuzzy_date_time.h"
#include "platform/mfc/dialog.h"
#include "platform/win/cstring.h"

class CDatesDialog : public CDialog {
 public:
  explicit CDatesDialog(CWnd* parent = nullptr);

  // The range: shown when the dialog opens, and after IDOK the dates typed, parsed.
  CFuzzyDateTime m_From;
  CFuzzyDateTime m_To;
  // The texts of the two edits as last read.
  CString m_strFrom;
  CString m_strTo;

  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CDateEdit m_FromEdit;
  CDateEdit m_ToEdit;
  bool m_bBusy = false;  // OK is checking the texts, perhaps with a message open
};
