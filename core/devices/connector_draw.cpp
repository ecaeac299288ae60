// CConnector: drawing the line and its arrowheads through GDI+, in two passes of an outer and an inner pen.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/devices/connector.h"
#include "core/devices/convert_pix.h"
#include "core/devices/gdiplus_helpers.h"
#include "platform/gdi/dc.h"

namespace {

using Gdiplus::PointF;

constexpr uint32_t kNoPen = 5;  // PS_NULL
constexpr double kCornerRadiusPoints = 8.0;

// A null colour pointer gives opaque white. A COLORREF has no alpha, and both ways of setting the
// colour leave it fully opaque.
Gdiplus::Color Opaque(const COLORREF* color) {
  Gdiplus::Color argb(255, 255, 255);
  if (color) argb.SetFromCOLORREF(*color);
  return argb;
}

// The width stays fractional here, so Draw can add the two pens together before it rounds once. A
// missing pen counts as width 0.
double PenPixels(const CPenStyle* pen) {
  double pixels = 0;
  if (pen) ConvertPix::InchToPix(nullptr, ConvertPix::AXIS_X, pen->m_dWidth, pixels);
  return pixels;
}

// Goes through the truncating conversion, so arrowhead corners sit on whole pixels, as the ends of
// the line do.
PointF Pixel(const CTPoint<double>& inches) {
  const CPoint p = ConvertPix::InchToPix(inches, nullptr);
  return PointF(static_cast<Gdiplus::REAL>(p.x), static_cast<Gdiplus::REAL>(p.y));
}

// Moves `from` by r towards `to` along the one axis on which they differ.
void Toward(CPoint& from, const CPoint& to, bool alongX, int r) {
  if (alongX)
    from.x += from.x < to.x ? r : -r;
  else
    from.y += from.y < to.y ? r : -r;
}

}  // namespace

// Runs the outer pass first and the inner pass over it, so the outer pen stays visible as a rim on
// both sides. The arrowheads come after the line within a pass. Without a device context, a
// visible rectangle or a shape nothing is drawn.
void CConnector::Draw(CDC* dc, CRect*, CRect* visible) {
  const CConnectorShape* shape = GetShape();
  if (!dc || !visible || !shape) return;
  const double wo = PenPixels(GetOuterPenStyle()), wi = PenPixels(GetInnerPenStyle());
  // The outer pen must show on both sides of the inner one, hence twice its width. With an outer
  // pen of 1 pixel and an inner of 2, the outer stroke is 4 wide and the inner 2, leaving a rim of
  // 1 on either side.
  int outerWidth = static_cast<int>(std::trunc(2 * wo + wi + 0.5));
  int innerWidth = static_cast<int>(std::trunc(wi + 0.5));
  // Zoomed out, an odd width would lose its middle pixel to rounding.
  const CSize viewport = dc->GetViewportExt(), window = dc->GetWindowExt();
  // A width of 3 becomes 4, while even widths and 0 stay as they are. The test for a zero window
  // extent guards the division.
  if (window.cx != 0 && double(viewport.cx) / window.cx < 1) {
    outerWidth += outerWidth % 2;
    innerWidth += innerWidth % 2;
  }
  // Negated, so that adding it to a point moves the corner of the visible part to 0,0: with left
  // at 100, a point at pixel 100 lands on 0.
  const CTPoint<double> origin = ConvertPix::PixToInch(CPoint(-visible->left, -visible->top), nullptr);
  CRect target(0, 0, visible->Width(), visible->Height());

  struct Pass {
    const CPenStyle* style;
    const COLORREF* color;
    int width;
  };
  const Pass passes[] = {{GetOuterPenStyle(), GetOuterPenColor(), outerWidth},
                         {GetInnerPenStyle(), GetInnerPenColor(), innerWidth}};
  for (const Pass& pass : passes) {
    // A pass whose width rounded to 0 is skipped, because GDI+ would still draw a pen of width 0
    // one pixel wide.
    if (!pass.style || pass.style->m_nStyle == kNoPen || pass.width == 0) continue;
    Gdiplus::Pen pen(Opaque(pass.color), static_cast<Gdiplus::REAL>(pass.width));
    pen.SetDashStyle(CGdiPlus::PenStyleToDashStyle(pass.style->m_nStyle));
    Gdiplus::SolidBrush brush(Opaque(pass.color));
    Gdiplus::GraphicsPath arrows;
    // Built anew in each pass, since the size of the head depends on the width of that pass's pen.
    BuildArrows(arrows, *shape, *pass.style, origin);
    DrawPath(dc, pen, origin, *visible);
    Gdiplus::Graphics graphics(dc->m_hDC);
    CGdiPlus::Prep(dc, &graphics);
    if (shape->m_bFilled) CGdiPlus::FillPath(graphics, brush, arrows, &target);
    // The dash pattern belongs to the line alone. The same pen outlines the heads, so it is made
    // solid only after DrawPath has used it.
    pen.SetDashStyle(Gdiplus::DashStyleSolid);
    CGdiPlus::DrawPath(graphics, pen, arrows, target);
  }
}

void CConnector::BuildArrows(Gdiplus::GraphicsPath& path, const CConnectorShape& shape, const CPenStyle& pen,
                             const CTPoint<double>& origin) const {
  const DIRECTION toward = m_bAbove ? DIRECTION_DOWN : DIRECTION_UP;
  // Along a vertical axis the basic arrowhead points right, so the clipped ends turn it otherwise.
  const bool vertical = m_nOrientation == 1;
  // The end arrow also serves as the one arrow of a narrow span, so it must answer to either
  // clipped side. With dates along x, a span cut off at the high side turns its head right, past
  // the edge, instead of towards the axis.
  if (m_EndArrow) {
    DIRECTION d = toward;
    if (m_bClippedHigh)
      d = vertical ? DIRECTION_UP : DIRECTION_RIGHT;
    else if (m_bClippedLow && !m_StartArrow)
      d = vertical ? DIRECTION_DOWN : DIRECTION_LEFT;
    BuildArrow(path, shape, pen, origin, *m_EndArrow, d);
  }
  if (m_StartArrow) {
    DIRECTION d = toward;
    if (m_bClippedLow)
      d = DIRECTION_LEFT;
    else if (m_bClippedHigh && !m_EndArrow)
      d = DIRECTION_RIGHT;
    BuildArrow(path, shape, pen, origin, *m_StartArrow, d);
  }
}

// Builds the head in its basic direction without the drawing origin, turns it around its own tip
// so the tip stays put, and then shifts it. The result joins the shared path as a figure of its
// own.
void CConnector::BuildArrow(Gdiplus::GraphicsPath& path, const CConnectorShape& shape, const CPenStyle& pen,
                            const CTPoint<double>& origin, const CTPoint<double>& tip, DIRECTION direction) const {
  Gdiplus::GraphicsPath head;
  BuildBasicArrow(head, shape, pen, tip);
  // DIRECTION_DOWN keeps 0, the basic direction. Positive angles turn clockwise on the screen, so
  // a head that points down points left after 90.
  Gdiplus::REAL angle = 0;
  if (direction == DIRECTION_UP) angle = 180;
  if (direction == DIRECTION_LEFT) angle = 90;
  if (direction == DIRECTION_RIGHT) angle = -90;
  const CPoint shift = ConvertPix::InchToPix(origin, nullptr);
  Gdiplus::Matrix turn;
  turn.RotateAt(angle, Pixel(tip));
  // Appended, so the shift follows the rotation. In the default prepend order the shift itself
  // would be rotated and the head would land elsewhere.
  turn.Translate(static_cast<Gdiplus::REAL>(shift.x), static_cast<Gdiplus::REAL>(shift.y), Gdiplus::MatrixOrderAppend);
  head.Transform(&turn);
  path.AddPath(&head, FALSE);
}

void CConnector::BuildBasicArrow(Gdiplus::GraphicsPath& path, const CConnectorShape& shape, const CPenStyle& pen,
                                 const CTPoint<double>& tip) const {
  // Half the pen width is added because the outline is centred on the path. With a pen of 0.02 and
  // a filled head 0.1 by 0.1, the length becomes 0.11 and the half width 0.055.
  const double hw = pen.m_dWidth * 0.5;
  const double length = shape.m_HeadSize.cy + (shape.m_bFilled ? hw : 0);
  // The notch sweeps the barbs back beyond the middle of the head's rear edge. At 0 the pen width
  // is left out too, so that edge stays straight.
  const double notch = shape.m_dNotch + (shape.m_dNotch > 0 ? pen.m_dWidth : 0);
  const double half = (hw + shape.m_HeadSize.cx) * 0.5;
  CTPoint<double> back, barb1, barb2;
  if (m_nOrientation == 1) {
    back = CTPoint<double>(tip.x - length, tip.y);
    barb1 = CTPoint<double>(tip.x - length - notch, tip.y - half);
    barb2 = CTPoint<double>(tip.x - length - notch, tip.y + half);
  } else {
    back = CTPoint<double>(tip.x, tip.y - length);
    barb1 = CTPoint<double>(tip.x + half, tip.y - length - notch);
    barb2 = CTPoint<double>(tip.x - half, tip.y - length - notch);
  }
  path.StartFigure();
  // A filled head is the closed outline back, barb, tip, barb. An unfilled one leaves out the rear
  // edge and stays an open V.
  if (shape.m_bFilled) path.AddLine(Pixel(back), Pixel(barb1));
  path.AddLine(Pixel(barb1), Pixel(tip));
  path.AddLine(Pixel(tip), Pixel(barb2));
  if (shape.m_bFilled) {
    path.AddLine(Pixel(barb2), Pixel(back));
    path.CloseFigure();
  }
}

// Gathers segments that meet into runs and hands each run to DrawLines, which can then round the
// corners inside it. The clip is set from 0,0 because the origin has already moved the geometry
// there.
void CConnector::DrawPath(CDC* dc, Gdiplus::Pen& pen, const CTPoint<double>& origin, const CRect& visible) const {
  Gdiplus::Graphics graphics(dc->m_hDC);
  CGdiPlus::Prep(dc, &graphics);
  Gdiplus::Region saved;
  graphics.GetClip(&saved);
  graphics.SetClip(Gdiplus::RectF(0, 0, static_cast<Gdiplus::REAL>(visible.Width()),
                                  static_cast<Gdiplus::REAL>(visible.Height())));
  ARRAY<CPoint> run;
  for (int32_t i = 0; i < m_Segments.Length(); ++i) {
    const Polyline& line = m_Segments[i];
    if (line.Length() < 2) continue;
    const CTPoint<double> a(line[0].x + origin.x, line[0].y + origin.y), b(line[1].x + origin.x, line[1].y + origin.y);
    const CPoint pa = ConvertPix::InchToPix(a, nullptr), pb = ConvertPix::InchToPix(b, nullptr);
    // A leading sideways step shorter than the pen is wide would only show as a blob.
    if (i == 0 && pa.y == pb.y && std::abs(pb.x - pa.x) < pen.GetWidth()) continue;
    if (run.Length() > 0) {
      const CPoint& last = run[run.Length() - 1];
      // Compared in whole pixels, so ends that differ by less than the grid shows still join. The
      // bracket centre is compared in the stored inches, before the origin is added.
      const bool joined = last.x == pa.x && last.y == pa.y;
      // The stem and the two arms of the bracket are drawn apart, so each gets its own corners.
      if (!joined || (m_BracketCentre && Same(line[0], *m_BracketCentre))) {
        DrawLines(graphics, pen, run);
        run.Clear();
      }
    }
    // A run holds start and end pairs, so a shared corner appears twice. DrawLines steps through
    // it by two and relies on this.
    run.Insert(pa);
    run.Insert(pb);
  }
  if (run.Length() > 0) DrawLines(graphics, pen, run);
  graphics.SetClip(&saved);
}

void CConnector::DrawLines(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen, const ARRAY<CPoint>& run) const {
  // At 96 pixels per inch 8 points truncate to 10 pixels. Two arrows 0.2 inch apart in x lower
  // that to 4, a quarter of their distance, so the curves fit into a narrow bracket.
  int r = ConvertPix::PointToPix(kCornerRadiusPoints, nullptr, ConvertPix::AXIS_X);
  if (m_EndArrow && m_StartArrow) {
    const int quarter =
        ConvertPix::InchToPix(std::fabs(m_EndArrow->x - m_StartArrow->x) * 0.25, nullptr, ConvertPix::AXIS_X);
    r = std::min(r, quarter);
  }
  const CConnectorShape* shape = GetShape();
  // More than two points means at least two segments, so a single segment has no corner to round.
  const bool rounded = shape && !shape->m_bSquareCorners && run.Length() > 2;
  Gdiplus::GraphicsPath path;
  const auto point = [](const CPoint& p) {
    return PointF(static_cast<Gdiplus::REAL>(p.x), static_cast<Gdiplus::REAL>(p.y));
  };
  CPoint previous;
  for (int32_t i = 0; i + 1 < run.Length(); i += 2) {
    CPoint a = run[i], b = run[i + 1];
    if (!rounded) {
      path.AddLine(point(a), point(b));
      continue;
    }
    const bool horizontal = a.y == b.y, vertical = a.x == b.x;
    // True while another pair follows. The end of this segment is then pulled back by r to make
    // room for the curve, and the last segment keeps its full end.
    const bool continues = i + 3 < run.Length();
    if (continues && horizontal)
      Toward(b, a, true, r);
    else if (continues && vertical)
      Toward(b, a, false, r);
    if (i > 0) {
      if (horizontal)
        Toward(a, b, true, r);
      else if (vertical)
        Toward(a, b, false, r);
      // The corner is where the two untrimmed segments met. With r 10, (0,0)-(50,0) followed by
      // (50,0)-(50,40) is trimmed to end at (40,0) and restart at (50,10), and the curve bends
      // towards (50,0).
      const CPoint corner = horizontal ? CPoint(previous.x, a.y) : CPoint(a.x, previous.y);
      path.AddBezier(point(previous), point(corner), point(a), point(a));
    }
    path.AddLine(point(a), point(b));
    // Keeps the trimmed end, which is where the next curve must start.
    previous = b;
  }
  graphics.DrawPath(&pen, &path);
}
