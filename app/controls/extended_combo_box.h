// CExtendedComboBox: a combo box of document paths in a small Arial font; choosing any item but the
// first opens that document.
#pragma once

#include "platform/gdi/gdi_object.h"
#include "platform/mfc/combo_box.h"

class CExtendedComboBox : public CComboBox {
  VZ_DECLARE_DYNAMIC(CExtendedComboBox)
  VZ_DECLARE_MESSAGE_MAP()

 private:
  int OnCreate(LPCREATESTRUCT cs);
  void OnDestroy();
  void OnSelChange();

  CFont m_font;
};
