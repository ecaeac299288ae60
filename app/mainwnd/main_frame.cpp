// The main window's run-time class.
#include "app/mainwnd/main_frame.h"

VZ_IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)
