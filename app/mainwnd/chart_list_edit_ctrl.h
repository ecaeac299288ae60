// CChartListEditCtrl: the chart list's in-place name field; Escape and Ctrl+Break cancel, Tab and Enter
// confirm, either by giving the focus back to the list.
#pragma once

#include "platform/mfc/edit.h"

class CChartListEditCtrl : public CEdit {
  VZ_DECLARE_DYNAMIC(CChartListEditCtrl)
  VZ_DECLARE_MESSAGE_MAP()

 public:
  bool IsCancelled() const { return m_bCancelled != 0; }

 private:
  // The entry of a key message: a key that ends the edit is taken, any other goes on to be typed.
  static MessageMapEntry EndingKey(UINT message);
  void OnSetFocus(CWnd* previous);
  // True when the key ends the edit.
  bool EndsEdit(UINT key);

  BYTE m_bCancelled = 0;
};
