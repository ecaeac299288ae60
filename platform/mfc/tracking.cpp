// Inverted tracking frames through a mask picture and a SRCINVERT transfer.
#include "platform/mfc/tracking.h"

#include <memory>

#include "platform/gdi/image_target.h"

void DrawTrackingFrame(CDC* dc, const CRect& rect, int thickness) {
  if (!dc || rect.IsRectEmpty() || thickness <= 0) return;
  const int width = rect.Width(), height = rect.Height();
  // White marks on black: exclusive-or with black leaves a pixel as it is, with white inverts it.
  auto mask = std::make_shared<gdi::ImageTarget>(width, height, RGB(0, 0, 0));
  CDC maskDC;
  maskDC.CreateOnTarget(mask);
  const COLORREF white = RGB(255, 255, 255);
  maskDC.FillSolidRect(0, 0, width, thickness, white);
  maskDC.FillSolidRect(0, height - thickness, width, thickness, white);
  maskDC.FillSolidRect(0, 0, thickness, height, white);
  maskDC.FillSolidRect(width - thickness, 0, thickness, height, white);
  const int saved = dc->SaveDC();
  dc->SetMapMode(1);  // MM_TEXT: the rectangle is in device pixels
  dc->SetViewportOrg(0, 0);
  dc->SetWindowOrg(0, 0);
  dc->BitBlt(rect.left, rect.top, width, height, &maskDC, 0, 0, SRCINVERT);
  dc->RestoreDC(saved);
}
