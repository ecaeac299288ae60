// CGLegend: drawing the frame, the cap columns, the entries with their swatches, and the legend's shadow.
#include <algorithm>
#include <optional>

#include "core/devices/convert_pix.h"
#include "core/devices/gdiplus_helpers.h"
#include "core/engine/legend.h"
#include "core/engine/legend_fill_private.h"
#include "core/styles/fill_style.h"
#include "core/styles/shadow.h"
#include "platform/gdi/dc.h"
#include "platform/gdiplus/graphics_path.h"

using Gdiplus::REAL;

namespace {

// Touching counts as meeting.
bool LegendRectsMeet(const CTRect<double>& a, const CTRect<double>& b) { return !a.Intersect(b).IsRectEmpty(); }

// The rectangle in pixels relative to the visible part's top-left corner.
CRect Shown(CDC* dc, const CTRect<double>& rect, const CTRect<double>& origin) {
  CRect pixels = ConvertPix::InchToPix(rect, dc);
  const CRect start = ConvertPix::InchToPix(origin, dc);
  pixels.OffsetRect(-start.left, -start.top);
  return pixels;
}

// Restores the clip region selected through it on every way out.
class SelectedClip {
 public:
  SelectedClip(CDC* dc, Gdiplus::GraphicsPath* path) : m_DC(dc) { CGdiPlus::SelectClippingRegion(dc, path, 1); }
  ~SelectedClip() { CGdiPlus::RestoreClippingRegion(m_DC); }
  SelectedClip(const SelectedClip&) = delete;
  SelectedClip& operator=(const SelectedClip&) = delete;

 private:
  CDC* m_DC;
};

}  // namespace

void DrawLegendFill(CDC* dc, const CFillStyle& fill, const CTRect<double>& box, const CTRect<double>& origin) {
  CDeviceNode node(KcxTypes::KCX_CDeviceNode);
  node.SetNodeType(NODE_RECTANGLE);
  node.SetFill(&fill, false);
  node = box;
  node.DrawBackground(dc, box, origin);
}

void CShadow::Draw(CDC* dc, CGLegend& legend, const CTRect<double>& rect, const CTRect<double>& area) const {
  legend.UpdateNode();
  Draw(dc, legend.GetFrame(), rect, area, 0);
}

void CGLegend::Draw(CDC* dc, const CTRect<double>& clip, const CTRect<double>& origin) {
  UpdateNode();
  {
    Gdiplus::GraphicsPath outline;
    m_Frame.BuildPath(outline, Shown(dc, *this, origin), true, 0);
    // A frame without a shape has no outline to hold the inside back.
    std::optional<SelectedClip> inside;
    if (outline.GetPointCount() > 0) inside.emplace(dc, &outline);

    CTRect<double> body = *this;
    const double column = m_LeftCap.left + kInnerPadding + GetCapWidth();
    if (IsLeftCapVisible() && GetLeftCapBackground()) {
      DrawCapColumn(dc, m_LeftCap, left, left + column, clip, origin);
      body.left += column;
    }
    if (IsRightCapVisible() && GetRightCapBackground()) {
      DrawCapColumn(dc, m_RightCap, right - column, right, clip, origin);
      body.right -= column;
    }
    CDeviceNode back(m_Frame);
    back.SetNodeType(NODE_RECTANGLE);
    back = body;
    if (LegendRectsMeet(body, clip)) back.DrawBackground(dc, body, origin);
    // After the body: a cap without a background of its own lies on the body's, which would hide its text.
    if (IsLeftCapVisible()) {
      CTRect<double> cap = m_LeftCap;
      cap.OffsetRect(kSwatchPadding + kInnerPadding + left, VerticalItemPadding() + kInnerPadding + top);
      DrawItemText(m_LeftCap, dc, cap, origin, false);
    }
    DrawItems(dc, clip, origin);
  }
  if (IsLeftCapVisible()) DrawLine(dc, m_LeftCap.left + left + kInnerPadding + GetCapWidth(), origin);
  if (IsRightCapVisible()) DrawLine(dc, right + m_LeftCap.left - kInnerPadding - GetCapWidth(), origin);
  m_Frame.DrawForeground(dc, *this, origin);
}

void CGLegend::DrawCapColumn(CDC* dc, const CGLegendItem& cap, double from, double to, const CTRect<double>& clip,
                             const CTRect<double>& origin) const {
  CFillStyle fill = *cap.GetSwatch(0);
  // The bevel follows the frame's.
  if (const CFillStyle* frame = m_Frame.GetFill()) fill.m_nBevel = frame->m_nBevel;
  const CTRect<double> box(from, top, to, bottom);
  if (LegendRectsMeet(box, clip)) DrawLegendFill(dc, fill, box, origin);
}

void CGLegend::DrawItems(CDC* dc, const CTRect<double>& clip, const CTRect<double>& origin) {
  // The block of items is centred in the body.
  double startX = (GetActualBodyWidth() - GetCalculatedBodyWidth()) / 2 + kInnerPadding;
  if (IsLeftCapVisible()) startX += GetCapWidth();
  const double padding = VerticalItemPadding();
  double y = kInnerPadding;
  for (int32_t i = 0; i < m_Items.Length(); ++i) {
    if (StartsRow(i)) y += padding;
    CGLegendItem& item = m_Items[i];
    CTRect<double> rect = item;
    rect.OffsetRect(startX + left, y + top);
    if (rect.top >= bottom) break;
    DrawSwatch(dc, item, rect, clip, origin);
    DrawItemText(item, dc, rect, origin, true);
  }
}

void CGLegend::DrawSwatch(CDC* dc, const CGLegendItem& item, const CTRect<double>& rect, const CTRect<double>& clip,
                          const CTRect<double>& origin) const {
  const int32_t count = item.GetSwatchCount();
  if (count == 0) return;
  const double side = item.SwatchWidth();
  const double stripLeft = rect.left + kSwatchPadding, stripTop = rect.top + (rect.Height() - side) / 2;
  const CTRect<double> strip(stripLeft, stripTop, stripLeft + count * side, stripTop + side);
  if (!LegendRectsMeet(strip, clip)) return;
  for (int32_t i = 0; i < count; ++i) {
    const CFillStyle* fill = item.GetSwatch(i);
    if (!fill) continue;
    const double from = strip.left + i * side;
    DrawLegendFill(dc, *fill, CTRect<double>(from, strip.top, from + side, strip.bottom), origin);
  }
  DrawBorder(dc, strip, origin);
}

void CGLegend::DrawItemText(CGLegendItem& item, CDC* dc, CTRect<double> rect, const CTRect<double>& origin,
                            bool withSwatches) const {
  const double side = item.SwatchWidth();
  if (withSwatches) rect.left += 2 * kSwatchPadding + item.GetSwatchCount() * side;
  // The text starts where the swatch band does, the band centred in the entry; a text taller than the
  // swatches (or a text without a font, which has none) makes the band its own height, so that it is
  // never cut at the entry's bottom.
  const double band = std::max(side, rect.Height() - kSwatchPadding);
  rect.top += (rect.Height() - band) / 2;
  if (!LegendRectsMeet(rect, origin)) return;
  item.TextBox() = rect;
  const CRect shown = ConvertPix::InchToPix(origin, dc);
  item.TextBox().Draw(dc, nullptr, &shown);
}

namespace {

// The frame's outline pen, opaque, as wide in pixels as the pen style; false without a pen style or an
// outline colour.
bool OutlinePen(CDC* dc, const CDeviceNode& frame, Gdiplus::Pen& pen) {
  const CPenStyle* style = frame.GetFgStyle();
  const COLORREF* color = frame.GetFgColor();
  if (!style || !color) return false;
  pen.SetColor(Gdiplus::Color(255, GetRValue(*color), GetGValue(*color), GetBValue(*color)));
  pen.SetWidth(REAL(ConvertPix::InchToPix(style->m_dWidth, dc, ConvertPix::AXIS_X)));
  pen.SetDashStyle(CGdiPlus::PenStyleToDashStyle(style->m_nStyle));
  return true;
}

}  // namespace

void CGLegend::DrawBorder(CDC* dc, const CTRect<double>& rect, const CTRect<double>& origin) const {
  Gdiplus::Pen pen(Gdiplus::Color(255, 0, 0, 0));
  if (!OutlinePen(dc, m_Frame, pen)) return;
  const CRect pixels = Shown(dc, rect, origin);
  const REAL half = pen.GetWidth() / 2;
  Gdiplus::GraphicsPath path;
  path.AddRectangle(Gdiplus::RectF(REAL(pixels.left) + half, REAL(pixels.top) + half, REAL(pixels.Width()) - 2 * half,
                                   REAL(pixels.Height()) - 2 * half));
  CRect everywhere = Shown(dc, origin, origin);
  CGdiPlus::DrawPath(dc, path, everywhere, &pen);
}

void CGLegend::DrawLine(CDC* dc, double x, const CTRect<double>& origin) const {
  Gdiplus::Pen pen(Gdiplus::Color(255, 0, 0, 0));
  if (!OutlinePen(dc, m_Frame, pen) || pen.GetWidth() <= 0) return;
  const CRect pixels = Shown(dc, CTRect<double>(x, top, x, bottom), origin);
  // The ends stay inside the frame.
  const REAL half = pen.GetWidth() / 2;
  Gdiplus::GraphicsPath path;
  path.AddLine(REAL(pixels.left), REAL(pixels.top) + half, REAL(pixels.left), REAL(pixels.bottom) - half);
  CRect everywhere = Shown(dc, origin, origin);
  CGdiPlus::DrawPath(dc, path, everywhere, &pen);
}
