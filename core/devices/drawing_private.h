// Internal: the rectangle tests and window-origin handling that the drawing primitives and the GDI+
// helpers share.
#pragma once

#include "platform/gdi/dc.h"
#include "platform/win/rect.h"

namespace devices {

// Whether two rectangles meet, touching edges included, so a line-thin shape still counts.
inline bool Meets(const RECT& a, const RECT& b) {
  return !(a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top);
}

// For its lifetime the device context's window origin is (0, 0); Origin() is the one it had, which the
// caller subtracts from its coordinates, and Clip() the clip box then in force.
class ZeroWindowOrigin {
 public:
  explicit ZeroWindowOrigin(CDC* dc) : m_pDC(dc), m_Origin(dc->SetWindowOrg(0, 0)) {
    m_ClipType = dc->GetClipBox(&m_Clip);
  }
  ~ZeroWindowOrigin() { m_pDC->SetWindowOrg(m_Origin); }
  ZeroWindowOrigin(const ZeroWindowOrigin&) = delete;
  ZeroWindowOrigin& operator=(const ZeroWindowOrigin&) = delete;

  const CPoint& Origin() const { return m_Origin; }
  const CRect& Clip() const { return m_Clip; }
  // False when nothing of the device can be drawn on (an empty clip region, or an error).
  bool CanDraw() const { return m_ClipType != ERROR && m_ClipType != NULLREGION; }

 private:
  CDC* m_pDC;
  CPoint m_Origin;
  CRect m_Clip;
  int m_ClipType;
};

}  // namespace devices
