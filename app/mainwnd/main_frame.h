// CMainFrame: the program's main window, the frame the document template makes.
#pragma once

#include "platform/mfc/frame_wnd.h"

class CMainFrame : public CFrameWnd {
  VZ_DECLARE_DYNCREATE(CMainFrame)
};

// The registered message "ZRW_FILE_OPEN_MSG" that hands files between instances; the program's entry
// takes it at static initialisation, after the application object.
extern UINT g_nFileOpenMessage;
