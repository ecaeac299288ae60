// ScrollNearEdge: one step of scrolling a window vertically while the pointer stays near or beyond its
// top or bottom edge.
#pragma once

#include <cstdint>

class CScrollView;

// The steps taken so far (down counts up, up counts down) and the window they scroll.
struct EdgeScroll {
  int32_t m_nSteps = 0;
  CScrollView* m_pWnd = nullptr;
};

// The pointer at or below the line 20 pixels above the window's bottom edge scrolls down one pixel;
// 20 pixels or more above its top edge, up one pixel. A window already at that end does not move and the
// count stays.
void ScrollNearEdge(EdgeScroll& scroll);
