// CComboCompletion: a combo box whose edit completes the typed text from its list, the completed rest
// selected so that typing on replaces it.
#pragma once

#include "platform/mfc/combo_box.h"

class CComboCompletion : public CComboBox {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  // Delete and Backspace stop the completion until the next other key.
  BOOL PreTranslateMessage(MSG* msg) override;

 private:
  void OnEditUpdate();

  int m_bCompleteNow = 1;
};
