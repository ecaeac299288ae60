// Tracking marks drawn so that drawing them again removes them: the frame's pixels are inverted, as an
// exclusive-or pen does. Meant for a DC on a picture (a view's back buffer through CClientDC).
#pragma once

#include "platform/gdi/dc.h"

// Inverts the pixels of a frame of the given thickness along the rectangle's edges (device pixels).
void DrawTrackingFrame(CDC* dc, const CRect& rect, int thickness = 1);
