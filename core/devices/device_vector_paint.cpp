// Painting a vector drawing: the operations its commands run.
#include <cmath>

#include "core/devices/convert_pix.h"
#include "core/devices/device_vector.h"
#include "core/devices/gdiplus_helpers.h"
#include "core/events/colour_models.h"
#include "platform/gdi/dc.h"

namespace {

// The low byte of the whole part of share x 255, for any value a drawing gives (so an integer too large
// to convert keeps its low byte, and one that is not a number gives 0).
BYTE LowByte(double share) {
  // A share of 0.5 gives 127 and 1.0 gives 255. Values outside 0 to 1 wrap instead of being
  // clamped: 1.5 gives 382, whose low byte is 126, and -0.1 gives -25, which masks to 231. An
  // infinite share gives 0, like one that is not a number. The fmod comes before the cast because
  // converting a double beyond the range of long long is undefined.
  const double whole = std::trunc(share * 255);
  if (!std::isfinite(whole)) return 0;
  return static_cast<BYTE>(static_cast<long long>(std::fmod(whole, 256.0)) & 0xFF);
}

// COLORREF keeps red in its lowest byte while a GDI+ colour keeps blue there, so the channels are
// taken apart instead of the number being passed on.
Gdiplus::Color OpaqueColour(COLORREF color) { return Gdiplus::Color(255, GetRValue(color), GetGValue(color), GetBValue(color)); }

// The operation's value in pixels of the painting: trunc(value x horizontal dpi) / aspect.
double Scaled(double value, CDC* dc, float aspect) {
  // The cut to whole pixels comes before the division, so the result can still have a fraction:
  // 0.33 at 96 dpi is 31.68, cut to 31, and an aspect of 2 makes it 15.5.
  double dpi = 0;
  ConvertPix::InchToPix(dc, ConvertPix::AXIS_X, 1.0, dpi);
  return std::trunc(value * dpi) / aspect;
}

}  // namespace

// The path, pen and region live on this call's stack, and the members only point at them while the
// commands run in order. Results of the operations are ignored, so a command with the wrong
// operand count is passed over and the rest still run.
void CDeviceVector::Paint(CDC* dc, CRect* target, CRect* clip) {
  if (!dc || !target || !clip) return;
  Gdiplus::GraphicsPath path;
  Gdiplus::Pen pen(Gdiplus::Color(0, 0, 0, 0), 0);
  Gdiplus::Region region;
  m_pDC = dc;
  m_pTarget = target;
  m_pClip = clip;
  m_pPath = &path;
  m_pPen = &pen;
  m_pClipRegion = &region;
  for (int32_t i = 0; i < m_Commands.Length(); ++i) {
    const tagVectorCommand& command = m_Commands[i];
    if (command.m_pOperation) command.m_pOperation(this, command.m_Operands);
  }
  // These pointers would dangle once the locals go. Null is also what the path and pen operations
  // test, so calling one outside a painting returns -1.
  m_pDC = nullptr;
  m_pTarget = m_pClip = nullptr;
  m_pPath = nullptr;
  m_pPen = nullptr;
  m_pClipRegion = nullptr;
}

// The count must match exactly, one too many fails as well; after this test the operations index
// their operands without further checks.
bool CDeviceVector::Expects(CDeviceVector* drawing, const ARRAY<double>& operands, int32_t count) {
  return drawing && operands.Length() == count;
}

int CDeviceVector::fnMoveTo(CDeviceVector* d, const ARRAY<double>& o) {
  if (!Expects(d, o, 2) || !d->m_pPath) return -1;
  // Nothing is added to the path here. The placed point is only remembered, and the next line or
  // curve starts from it.
  const Gdiplus::PointF p = d->Place(o[0], o[1]);
  d->m_fX = p.X, d->m_fY = p.Y;
  return 0;
}

int CDeviceVector::fnLineTo(CDeviceVector* d, const ARRAY<double>& o) {
  if (!Expects(d, o, 2) || !d->m_pPath) return -1;
  const Gdiplus::PointF p = d->Place(o[0], o[1]);
  d->m_pPath->AddLine(d->m_fX, d->m_fY, p.X, p.Y);
  d->m_fX = p.X, d->m_fY = p.Y;
  return 0;
}

int CDeviceVector::fnCurveTo(CDeviceVector* d, const ARRAY<double>& o) {
  if (!Expects(d, o, 6) || !d->m_pPath) return -1;
  const Gdiplus::PointF end = d->Place(o[4], o[5]);
  // Operands 0 to 3 are the two control points and 4 and 5 the end. The end becomes the current
  // point, so the following segment continues from it.
  d->m_pPath->AddBezier(Gdiplus::PointF(d->m_fX, d->m_fY), d->Place(o[0], o[1]), d->Place(o[2], o[3]), end);
  d->m_fX = end.X, d->m_fY = end.Y;
  return 0;
}

int CDeviceVector::fnSetRGB(CDeviceVector* d, const ARRAY<double>& o) {
  if (!Expects(d, o, 3)) return -1;
  // The colour is only stored; PaintPath reads it when a path is filled or stroked, so the last
  // one set before that counts.
  d->m_nColor = RGB(LowByte(o[0]), LowByte(o[1]), LowByte(o[2]));
  return 0;
}

int CDeviceVector::fnSetCMYK(CDeviceVector* d, const ARRAY<double>& o) {
  if (!Expects(d, o, 4)) return -1;
  ARRAY<double> rgb;
  double r = 0, g = 0, b = 0;
  CMYKtoRGB(o[0], o[1], o[2], o[3], &r, &g, &b);
  // Exactly three values go in, as fnSetRGB demands; going through it gives both colour models the
  // same cut to bytes.
  for (double share : {r, g, b}) rgb.Insert(share);
  return fnSetRGB(d, rgb);
}

int CDeviceVector::fnSetLineWidth(CDeviceVector* d, const ARRAY<double>& o) {
  if (!Expects(d, o, 1) || !d->m_pPen) return -1;
  d->m_pPen->SetWidth(static_cast<Gdiplus::REAL>(Scaled(o[0], d->m_pDC, d->Aspect())));
  return 0;
}

int CDeviceVector::fnSetMiterLimit(CDeviceVector* d, const ARRAY<double>& o) {
  if (!Expects(d, o, 1) || !d->m_pPen) return -1;
  d->m_pPen->SetMiterLimit(static_cast<Gdiplus::REAL>(Scaled(o[0], d->m_pDC, d->Aspect())));
  return 0;
}

int CDeviceVector::fnSetLineCap(CDeviceVector* d, const ARRAY<double>& o) {
  if (!Expects(d, o, 1) || !d->m_pPen) return -1;
  // The comparison is exact, so 0, 1.5 or an unknown style all give the flat cap. Both line ends
  // get the same cap.
  const Gdiplus::LineCap cap = o[0] == 1 ? Gdiplus::LineCapRound : o[0] == 2 ? Gdiplus::LineCapSquare : Gdiplus::LineCapFlat;
  d->m_pPen->SetLineCap(cap, cap, Gdiplus::DashCapFlat);
  return 0;
}

int CDeviceVector::fnSetLineJoin(CDeviceVector* d, const ARRAY<double>& o) {
  if (!Expects(d, o, 1) || !d->m_pPen) return -1;
  d->m_pPen->SetLineJoin(o[0] == 1 ? Gdiplus::LineJoinRound : o[0] == 2 ? Gdiplus::LineJoinBevel : Gdiplus::LineJoinMiter);
  return 0;
}

int CDeviceVector::fnClosePath(CDeviceVector* d, const ARRAY<double>& o) {
  if (!Expects(d, o, 0) || !d->m_pPath) return -1;
  d->m_pPath->CloseFigure();
  return 0;
}

// Callers check only m_pPath, which is enough because Paint sets the context, pen and clip
// together with it.
void CDeviceVector::PaintPath(bool fill) {
  Gdiplus::Graphics graphics(m_pDC->m_hDC);
  CGdiPlus::Prep(m_pDC, &graphics);
  graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  if (fill) {
    m_pPath->CloseAllFigures();
    Gdiplus::SolidBrush brush(OpaqueColour(m_nColor));
    CGdiPlus::FillPath(graphics, brush, *m_pPath, m_pClip);
  } else {
    // The pen starts fully transparent in Paint, so without this a stroke would leave no mark.
    m_pPen->SetColor(OpaqueColour(m_nColor));
    CGdiPlus::DrawPath(graphics, *m_pPen, *m_pPath, *m_pClip);
  }
  // Painting uses the path up. Left in place, its figures would be painted again with the next
  // path; a stroke right after a fill therefore finds nothing to draw.
  m_pPath->Reset();
}

int CDeviceVector::fnFill(CDeviceVector* d, const ARRAY<double>& o) {
  if (!Expects(d, o, 0) || !d->m_pPath) return -1;
  d->PaintPath(true);
  return 0;
}

int CDeviceVector::fnStroke(CDeviceVector* d, const ARRAY<double>& o) {
  if (!Expects(d, o, 0) || !d->m_pPath) return -1;
  d->PaintPath(false);
  return 0;
}

int CDeviceVector::fnClip(CDeviceVector* d, const ARRAY<double>& o) {
  if (!Expects(d, o, 0) || !d->m_pPath) return -1;
  // The painter's region takes the path but restricts nothing later: the path is dropped unpainted.
  d->m_pClipRegion->Intersect(d->m_pPath);
  d->m_pPath->Reset();
  return 0;
}
