// Page metrics from a device context's capabilities.
#include "core/devices/page_metrics.h"

#include "platform/gdi/dc.h"

// Derives page sizes in device pixels from capability queries; dc must not be null.
CRect page_area(CDC* dc) { return CRect(0, 0, dc->GetDeviceCaps(PHYSICALWIDTH), dc->GetDeviceCaps(PHYSICALHEIGHT)); }

CRect printable_area(CDC* dc) { return CRect(0, 0, dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES)); }

// HORZRES 800 at LOGPIXELSX 203 gives 800 - 50.75 = 749.25, returned as 749.
int true_width(CDC* dc) { return static_cast<int>(dc->GetDeviceCaps(HORZRES) - dc->GetDeviceCaps(LOGPIXELSX) * 0.25); }

int true_height(CDC* dc) { return static_cast<int>(dc->GetDeviceCaps(VERTRES) - dc->GetDeviceCaps(LOGPIXELSY) * 0.25); }
