// CGradient: a fill's two colours and direction turned into a concrete gradient over one rectangle.
#pragma once

#include <cstdint>

#include "core/styles/direction.h"
#include "platform/gdiplus/graphics_path.h"
#include "platform/win/rect.h"
#include "platform/win/types.h"

class CDC;

class CGradient {
 public:
  CGradient() { Clear(); }

  // White to white, direction left, not a path gradient; the points keep their values.
  void Clear();

  // Places the colours over the rectangle (device pixels) for the direction. The mirror directions swap
  // the colours instead of the points; 16 and 32 run from the centre (truncated halves) to the
  // bottom-right corner. Any other direction stores only the direction (and no path gradient).
  void Build(const CRect& rect, COLORREF color1, COLORREF color2, DIRECTION direction);

  // Fill on the device context, clipped to clip (logical pixels) for the fill only: a solid brush when
  // both colours are equal, a path gradient from the start point for a path gradient, else a linear one.
  // Nothing is reported; a drawing failure leaves the area unpainted.
  void FillPath(CDC* dc, Gdiplus::GraphicsPath& path, CRect clip) const;
  void FillRect(CDC* dc, const CRect& area, CRect clip) const;
  void FillRoundedRect(CDC* dc, const CRect& area, CRect clip, int radius) const;

  COLORREF m_StartColor;  // at the start point; the centre of a path gradient
  COLORREF m_EndColor;    // at the end point; the outline of a path gradient
  CPoint m_StartPoint;    // device pixels
  CPoint m_EndPoint;
  int32_t m_bPath;        // 1 for the centre gradients 16 and 32
  DIRECTION m_Direction;
};
