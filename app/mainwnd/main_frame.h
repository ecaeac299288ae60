// CMainFrame: the program's main window, the frame the document template makes.
#pragma once

#include "platform/mfc/frame_wnd.h"

class CChartStack;

class CMainFrame : public CFrameWnd {
  VZ_DECLARE_DYNCREATE(CMainFrame)

 public:
  // The chart stack the window shows; null shows none. Not owned.
  void SetChartStack(CChartStack* stack) { m_pChartStack = stack; }
  CChartStack* GetChartStack() const { return m_pChartStack; }
  // Makes chart n of the document the current one.
  void SelectChart(int n);

 private:
  CChartStack* m_pChartStack = nullptr;
};

// The registered message "ZRW_FILE_OPEN_MSG" that hands files between instances; the program's entry
// takes it at static initialisation, after the application object.
extern UINT g_nFileOpenMessage;
