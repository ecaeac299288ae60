// CDownloadGenericDialog: the download confirmation, with the product named and the download's size.
#pragma once

#include "platform/mfc/dialog.h"

class CDownloadGenericDialog : public CDialog {
 public:
  CDownloadGenericDialog();
  BOOL OnInitDialog() override;

  CString m_product;
  CString m_sizeText;
};
