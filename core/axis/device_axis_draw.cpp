// CDeviceAxis: painting an axis: its tic marks, the label node behind the main row and the label rows.
#include <cmath>
#include <memory>

#include "core/axis/device_axis.h"
#include "core/devices/convert_pix.h"
#include "core/devices/drawing_primitives.h"
#include "core/devices/font_helpers.h"
#include "core/devices/gdiplus_helpers.h"
#include "platform/gdi/dc.h"
#include "platform/gdiplus/graphics_path.h"

namespace {

constexpr double kMinorTicShare = 0.66;  // of the major tic height
constexpr double kColumnIndent = 0.1;    // inches between a vertical axis's column and its labels
constexpr int kExclude = 4;              // clip-region combine mode: difference

// The pen of a tic level, or none when its set has no pen style or no colour.
std::unique_ptr<CPen> MakeTicPen(CDC* dc, const CTicMarkProperties& tics) {
  const CPenStyle* style = tics.GetPenStyle();
  const COLORREF* color = tics.GetFGColor();
  if (style == nullptr || color == nullptr) return nullptr;
  auto pen = std::make_unique<CPen>();
  const int width = ConvertPix::InchToPix(style->m_dWidth, dc, ConvertPix::AXIS_X);
  if (!CreatePen(*pen, dc, static_cast<int>(style->m_nStyle), width, *color)) return nullptr;
  return pen;
}

LONG Px(CDC* dc, double inches, ConvertPix::_AXIS axis) { return ConvertPix::InchToPix(inches, dc, axis); }

// The pixel of a corner given in inches, to the nearest: a view's corner is a whole pixel, and page
// positions are turned into pixels before the corner is taken off, so that a scrolled view shows each
// mark and label on the pixel the whole page shows it on.
CPoint PixelCorner(CDC* dc, double x, double y) {
  CTPoint<double> pixels;
  ConvertPix::InchToPix(dc, CTPoint<double>(x, y), pixels);
  return CPoint(static_cast<LONG>(std::lround(pixels.x)), static_cast<LONG>(std::lround(pixels.y)));
}

// Where a label of the row sits against its neighbours: the first hangs from its left end, the last from
// its right, the others are centred; the secondary rows also hang from the main row's side.
DIRECTION LabelAlignment(CDeviceAxis::ZONE_TYPE zone, bool first, bool last) {
  switch (zone) {
    case CDeviceAxis::ZONE_SECONDARY_ABOVE: return last && !first ? DIR_BOTTOM_RIGHT : DIR_BOTTOM_LEFT;
    case CDeviceAxis::ZONE_SECONDARY_BELOW: return last && !first ? DIR_TOP_RIGHT : DIR_TOP_LEFT;
    case CDeviceAxis::ZONE_LEFT:
    case CDeviceAxis::ZONE_RIGHT: return DIR_BOTTOM_LEFT;
    default:
      if (first) return static_cast<DIRECTION>(DIR_CENTRE | DIR_LEFT);
      return last ? static_cast<DIRECTION>(DIR_CENTRE | DIR_RIGHT) : DIR_CENTRE;
  }
}

}  // namespace

void CDeviceAxis::DrawTicMarks(CDC* dc, const CTPoint<double>& origin, const CTRect<double>& visible) {
  if (m_nOrientation != 0 && m_nOrientation != 1) return;
  const std::unique_ptr<CPen> majorPen = MakeTicPen(dc, m_MajorTic), minorPen = MakeTicPen(dc, m_MinorTic);
  CPen* stock = dc->GetCurrentPen();  // the stock black pen, for levels without a pen of their own
  const CPoint corner = PixelCorner(dc, origin.x, origin.y);
  const auto atX = [&](double x) { return Px(dc, x, ConvertPix::AXIS_X) - corner.x; };
  const auto atY = [&](double y) { return Px(dc, y, ConvertPix::AXIS_Y) - corner.y; };
  const double major = m_MajorTic.GetHeight();
  const bool vertical = IsVertical();
  const CTRect<double>& box = m_Zones.main;
  const double mid = vertical ? (box.left + box.right) / 2 : (box.top + box.bottom) / 2;  // across the axis
  int32_t from = 0, to = m_TicOutput.Length();
  if (!vertical) {
    CTicOutputInfo probe;
    probe.x = origin.x + visible.left;
    from = m_TicOutput.FindHigher(probe);
    if (from < 0) from = to;
  }
  // Every entry draws: the minor marks' visibility decided whether they are in the list at all, and the
  // major marks are drawn whatever their set's visibility (a hidden set is told by its height).
  for (int32_t i = from; i < to; ++i) {
    const CTicOutputInfo& entry = m_TicOutput[i];
    const double x = entry.x - origin.x, w = GetTicWidth(entry.tic);
    if (!vertical && x > visible.right) break;
    const double h = entry.minor ? major * kMinorTicShare : major;
    CPen* pen = entry.minor ? minorPen.get() : majorPen.get();
    dc->SelectObject(pen ? pen : stock);
    if (vertical) {
      const LONG y = atY(entry.y);
      const double near = m_Zones.firstBand.right - h, far = mid + (mid - near);
      DrawLine(atX(near), y, atX(mid), y, dc);
      DrawLine(atX(mid), y, atX(far), y, dc);
      continue;
    }
    if (x + w < visible.left) continue;
    const LONG px = atX(entry.x), middle = atY(mid);
    if (IsZoneVisible(ZONE_TICS_ABOVE)) DrawLine(px, atY(m_Zones.ticsAbove.bottom - h), px, middle, dc);
    if (IsZoneVisible(ZONE_TICS_BELOW)) DrawLine(px, middle, px, atY(m_Zones.ticsBelow.top + h), dc);
  }
  dc->SelectObject(stock);
}

void CDeviceAxis::Draw(CDC* dc, const CRect* pageRect, const CRect* clipRect) {
  if (dc == nullptr || pageRect == nullptr || clipRect == nullptr || !m_pUnit) return;
  if (!RebuildTicAndLabelInformation(dc)) return;
  const CTRect<double> clip = ConvertPix::PixToInch(*clipRect, dc);
  const CTRect<double> visible(0, 0, clip.Width(), clip.Height());
  const CTPoint<double> origin(clip.left, clip.top);
  const double ox = -clip.left, oy = -clip.top;

  if (IsVertical()) right = left + GetWidth();
  else bottom = top + GetHeight();
  if (IsTicOutputStale()) RefreshTicOutput();
  CRect main = ConvertPix::InchToPix(m_Zones.main, dc);
  main.OffsetRect(-clipRect->left, -clipRect->top);

  CFont* oldFont = static_cast<CFont*>(dc->SelectStockObject(SYSTEM_FONT));
  CPen* oldPen = static_cast<CPen*>(dc->SelectStockObject(BLACK_PEN));
  // No tic mark crosses the label node's box.
  Gdiplus::GraphicsPath box;
  m_LabelNode.BuildPath(box, main, true, 0);
  CGdiPlus::SelectClippingRegion(dc, &box, kExclude);
  DrawTicMarks(dc, origin, visible);
  CGdiPlus::RestoreClippingRegion(dc);

  const auto row = [&](ZONE_TYPE zone, DIRECTION direction, const CTRect<double>& rect) {
    CTRect<double> shifted = rect;
    shifted.OffsetRect(ox, oy);
    if (zone == ZONE_MAIN) DrawLabelBackground(dc, shifted, clip, visible);
    DrawLabels(dc, zone, direction, rect, shifted, visible);
  };
  const bool vertical = IsVertical();
  if (IsZoneVisible(vertical ? ZONE_LEFT : ZONE_SECONDARY_ABOVE)) {
    row(vertical ? ZONE_LEFT : ZONE_SECONDARY_ABOVE, vertical ? DIR_RIGHT : DIR_BOTTOM, vertical ? m_Zones.left : m_Zones.above);
  }
  if (IsZoneVisible(ZONE_MAIN)) row(ZONE_MAIN, DIR_CENTRE, m_Zones.main);
  if (IsZoneVisible(vertical ? ZONE_RIGHT : ZONE_SECONDARY_BELOW)) {
    row(vertical ? ZONE_RIGHT : ZONE_SECONDARY_BELOW, vertical ? DIR_LEFT : DIR_TOP, vertical ? m_Zones.right : m_Zones.below);
  }
  dc->SelectObject(oldPen);
  dc->SelectObject(oldFont);
}

void CDeviceAxis::DrawLabels(CDC* dc, ZONE_TYPE zone, DIRECTION direction, const CTRect<double>& zoneRect,
                             const CTRect<double>& shiftedRect, const CTRect<double>& visibleRect) {
  const bool secondary = zone == ZONE_SECONDARY_ABOVE || zone == ZONE_LEFT || zone == ZONE_SECONDARY_BELOW || zone == ZONE_RIGHT;
  const std::vector<CDeviceText>& texts = secondary ? m_SecondaryTexts : m_MajorTexts;
  const bool vertical = IsVertical();
  const double pixel = ConvertPix::PixToInch(1.0, dc, ConvertPix::AXIS_X);
  const double dx = shiftedRect.left - zoneRect.left, dy = shiftedRect.top - zoneRect.top;
  const CRect zonePixels = ConvertPix::InchToPix(zoneRect, dc);
  // The boxes stay on the page and the shown part is the clip, whose corner is the context's origin.
  CRect shown = ConvertPix::InchToPix(visibleRect, dc);
  const CPoint corner = PixelCorner(dc, -dx, -dy);
  shown.OffsetRect(corner.x, corner.y);
  for (size_t i = 0; i < texts.size(); ++i) {
    CTRect<double> place = texts[i];
    const double along = vertical ? zoneRect.left + kColumnIndent : left;
    place.left += along, place.right += along;
    if (place.right + dx < visibleRect.left - pixel || place.left + dx > visibleRect.right + pixel) continue;
    const double d = place.Height();
    if (direction == DIR_TOP) {
      place.top += zoneRect.top, place.bottom += zoneRect.top;
    } else if (direction == DIR_BOTTOM) {
      place.top = zoneRect.bottom - d, place.bottom = zoneRect.bottom;
    } else if (!vertical) {
      const double by = (zoneRect.Height() - d) / 2 + zoneRect.top;
      place.top += by, place.bottom += by;
    } else if (direction != DIR_RIGHT) {
      place.top += d / 2 + zoneRect.top, place.bottom += d / 2 + zoneRect.top;
    }
    CDeviceText text(texts[i]);
    const DIRECTION alignment = LabelAlignment(zone, i == 0, i + 1 == texts.size());
    text.SetAlignment(&alignment);
    text = place;
    text.Draw(dc, &zonePixels, &shown);
  }
}

void CDeviceAxis::DrawLabelBackground(CDC* dc, const CTRect<double>& rect, const CTRect<double>& pageRect,
                                      const CTRect<double>& visibleRect) {
  UpdateNode(false);
  if (rect.bottom < visibleRect.top || rect.top > visibleRect.bottom) return;
  Gdiplus::GraphicsPath gaps;
  for (int32_t i = 0; i < m_Breaks.Length(); ++i) BuildBreakClipRegion(dc, rect, pageRect, visibleRect, gaps, &m_Breaks[i]);
  CGdiPlus::SelectClippingRegion(dc, &gaps, kExclude);
  m_LabelNode.DrawBackground(dc, pageRect, pageRect);
  m_LabelNode.DrawForeground(dc, pageRect, pageRect);
  CGdiPlus::RestoreClippingRegion(dc);
  for (int32_t i = 0; i < m_Breaks.Length(); ++i) DrawBreakLines(dc, rect, pageRect, visibleRect, &m_Breaks[i]);
}
