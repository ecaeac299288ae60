// The steps every style preview shares: the cell and its clip in inches, the inset the sample is laid
// out in, the sample's shadow made solid, and the corner the sample moves to so that its shadow stays
// inside the cell. The context gets back its viewport origin and clip whichever way the preview leaves,
// as the objects' drawing may set either.
#pragma once

#include "core/devices/convert_pix.h"
#include "core/styles/shadow.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/saved_dc.h"

class PreviewCell {
 public:
  static constexpr double kInset = 1.0 / 16;  // inches kept free inside the cell on every side

  PreviewCell(CDC* dc, const CRect& area, const CRect& clip, double inset = kInset)
      : m_dc(dc), m_Saved(dc), m_Area(ConvertPix::PixToInch(area, dc)), m_Clip(ConvertPix::PixToInch(clip, dc)),
        m_Inset(m_Area) {
    m_Inset.InflateRect(-inset, -inset);
  }

  const CTRect<double>& Area() const { return m_Area; }
  const CTRect<double>& Clip() const { return m_Clip; }
  const CTRect<double>& Inset() const { return m_Inset; }

  // The object's shadow made solid, so that it hides the cell's background under it.
  const CShadow& TakeShadow(const CShadow* shadow) {
    CShadow::BuildSolidShadow(shadow, m_Shadow);
    return m_Shadow;
  }
  // Where the sample's top-left corner goes: the solid shadow's parent offset.
  CTPoint<double> Corner() const { return ConvertPix::PixToInch(m_Shadow.GetParentOffset(), m_dc); }
  // How far a rectangle moves to put its top-left corner there.
  CTPoint<double> ToCorner(const CTRect<double>& rect) const {
    const CTPoint<double> corner = Corner();
    return CTPoint<double>(corner.x - rect.left, corner.y - rect.top);
  }

 private:
  CDC* m_dc;
  ScopedSavedDC m_Saved;
  CTRect<double> m_Area, m_Clip, m_Inset;
  CShadow m_Shadow;
};
