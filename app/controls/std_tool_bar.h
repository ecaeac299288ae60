// CStdToolBar: the main window's standard toolbar, its 19 buttons and 9 separators with their pictures.
#pragma once

#include "app/controls/custom_tool_bar.h"
#include "platform/gdi/gdi_object.h"

class CStdToolBar : public CCustomToolBar {
  VZ_DECLARE_DYNAMIC(CStdToolBar)

 public:
  BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                CRect borders = CRect(), UINT id = AFX_IDW_TOOLBAR) override;

 protected:
  void SetupButtons() override;

 private:
};
