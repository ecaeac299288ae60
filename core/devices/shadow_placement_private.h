// Where a shadow is painted: with the viewport origin at (0, 0), every pixel box moved by hand to where
// its object was drawn through the previous origin.
#pragma once

#include "core/devices/convert_pix.h"
#include "core/devices/pixel_boxes_private.h"
#include "core/foundations/geometry.h"
#include "platform/gdi/dc.h"
#include "platform/win/rect.h"

namespace shadow_placement {

// Sets the viewport origin to (0, 0) for the painting and puts the previous one back on every way out.
class ViewportAtZero {
 public:
  explicit ViewportAtZero(CDC* dc) : m_DC(dc), m_Previous(dc->SetViewportOrg(0, 0)) {}
  ~ViewportAtZero() { m_DC->SetViewportOrg(m_Previous); }
  ViewportAtZero(const ViewportAtZero&) = delete;
  ViewportAtZero& operator=(const ViewportAtZero&) = delete;
  const CPoint& Previous() const { return m_Previous; }

 private:
  CDC* m_DC;
  CPoint m_Previous;
};

// The object's pixel box and the drawing area, both placed for painting with the viewport at (0, 0).
// The previous origin is added back by hand, so the shadow lands under its object, which was drawn
// through that origin; shift, when given, receives the move, for the object's other boxes. False when
// the object lies outside the area.
inline bool Place(CDC* dc, const CTRect<double>& object, const CTRect<double>& area, const ViewportAtZero& viewport,
                  CRect& box, CRect& visible, CPoint* shift = nullptr) {
  box = ConvertPix::InchToPix(object, dc);
  visible = ConvertPix::InchToPix(area, dc);
  if (!MeetsClip(box, visible)) return false;
  const CPoint move(viewport.Previous().x - visible.left, viewport.Previous().y - visible.top);
  box.OffsetRect(move);
  visible.OffsetRect(move);
  if (shift) *shift = move;
  return true;
}

}  // namespace shadow_placement
