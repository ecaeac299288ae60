// System colours and metrics from a fixed table, so drawing does not depend on the desktop's theme; only
// the screen's size is the machine's.
#include "platform/win/system_metrics.h"

#include "platform/win/monitors.h"

// Answers colour and metric queries by a plain switch on the index, with no state kept between
// calls. Colours are COLORREF values built by RGB, and metrics are pixel counts. Only the two
// screen sizes leave this code, through the monitor service.
COLORREF GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWFRAME: return RGB(0, 0, 0);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_ACTIVEBORDER: return RGB(180, 180, 180);
    case COLOR_APPWORKSPACE: return RGB(171, 171, 171);
    case COLOR_HIGHLIGHT: return RGB(51, 153, 255);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_BTNSHADOW: return RGB(160, 160, 160);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW: return RGB(105, 105, 105);
    case COLOR_3DLIGHT: return RGB(227, 227, 227);
    case COLOR_INFOTEXT: return RGB(0, 0, 0);
    case COLOR_INFOBK: return RGB(255, 255, 225);
    case COLOR_HOTLIGHT: return RGB(0, 102, 204);
    // The same value as black, so a caller cannot tell an unknown index from an entry such as
    // COLOR_WINDOWTEXT.
    default: return 0;
  }
}

int GetSystemMetrics(int index) {
  switch (index) {
    // Asked anew on each call and not stored here, so the answer is whatever the monitor service
    // reports at that moment.
    case SM_CXSCREEN: return win::Monitors().PrimaryScreenSize().cx;
    case SM_CYSCREEN: return win::Monitors().PrimaryScreenSize().cy;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 17;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXDRAG:
    case SM_CYDRAG: return 4;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 13;
    default: return 0;
  }
}
