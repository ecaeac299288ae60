// Internal: what the GDI+ helper files share: colour and rectangle conversions and the smoothing rule.
#pragma once

#include "platform/gdi/dc.h"
#include "platform/gdiplus/gdiplus.h"

namespace devices {

inline Gdiplus::Color Opaque(COLORREF color) {
  Gdiplus::Color opaque;
  opaque.SetFromCOLORREF(color);
  return opaque;
}

inline Gdiplus::RectF RectOf(const CRect& rect) {
  return Gdiplus::RectF(Gdiplus::REAL(rect.left), Gdiplus::REAL(rect.top), Gdiplus::REAL(rect.Width()),
                        Gdiplus::REAL(rect.Height()));
}

// The process-wide high-quality flag of SetGDIPaintQualityHigh.
bool HighQualityPainting();

// For its lifetime the surface antialiases when the high-quality flag counts and is set, or when a
// printer page (output and attribute handles one) is drawn; the mode found is put back at the end.
class SmoothingRule {
 public:
  SmoothingRule(CDC* dc, Gdiplus::Graphics& graphics, bool flagCounts = true)
      : m_Graphics(graphics), m_Found(graphics.GetSmoothingMode()) {
    if ((flagCounts && HighQualityPainting()) || (dc->m_hDC == dc->m_hAttribDC && dc->IsPrinting()))
      graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
  }
  ~SmoothingRule() { m_Graphics.SetSmoothingMode(m_Found); }
  SmoothingRule(const SmoothingRule&) = delete;
  SmoothingRule& operator=(const SmoothingRule&) = delete;

 private:
  Gdiplus::Graphics& m_Graphics;
  Gdiplus::SmoothingMode m_Found;
};

}  // namespace devices
