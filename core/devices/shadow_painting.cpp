// CShadow: painting the soft drop shadow of an outline, of a boxed node and of a picture.
#include <cstdint>

#include "core/devices/convert_pix.h"
#include "core/devices/device_image.h"
#include "core/devices/device_node.h"
#include "core/devices/gdiplus_helpers.h"
#include "core/devices/pixel_boxes_private.h"
#include "core/devices/shadow_placement_private.h"
#include "core/styles/shadow.h"
#include "platform/gdi/dc.h"
#include "platform/gdiplus/graphics.h"

using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::REAL;
using shadow_placement::Place;
using shadow_placement::ViewportAtZero;

namespace {

// Gives back every clip region selected through it, innermost first, on every way out.
class SelectedClips {
 public:
  explicit SelectedClips(CDC* dc) : m_DC(dc) {}
  ~SelectedClips() {
    for (; m_nCount > 0; --m_nCount) CGdiPlus::RestoreClippingRegion(m_DC);
  }
  SelectedClips(const SelectedClips&) = delete;
  SelectedClips& operator=(const SelectedClips&) = delete;

  void Select(GraphicsPath* path, int mode) {
    CGdiPlus::SelectClippingRegion(m_DC, path, mode);
    ++m_nCount;
  }

 private:
  CDC* m_DC;
  int m_nCount = 0;
};

Color WithAlpha(COLORREF color, int alpha) {
  return Color(static_cast<BYTE>(alpha), GetRValue(color), GetGValue(color), GetBValue(color));
}

}  // namespace

void CShadow::Draw(CDC* dc, GraphicsPath* shapes, GraphicsPath* holes, int count, CRect& clip,
                   Gdiplus::PointF* centre) const {
  if (count <= 0 || !shapes) return;
  GraphicsPath outline(Gdiplus::FillModeWinding);
  for (int i = 0; i < count; ++i) outline.AddPath(&shapes[i], TRUE);
  outline.Flatten(nullptr, 0.25f);
  Gdiplus::RectF bounds;
  outline.GetBounds(&bounds);
  if (bounds.Width == 0 || bounds.Height == 0) return;

  // Grown by the blur on every side, then moved by the offsets.
  const REAL blur = REAL(m_nBlurSize);
  Gdiplus::Matrix grow;
  grow.Scale(1 + 2 * blur / bounds.Width, 1 + 2 * blur / bounds.Height, Gdiplus::MatrixOrderAppend);
  Gdiplus::RectF grown;
  outline.GetBounds(&grown, &grow);
  grow.Translate(bounds.X - grown.X, bounds.Y - grown.Y, Gdiplus::MatrixOrderAppend);
  grow.Translate(REAL(m_nXOffset) - blur, REAL(m_nYOffset) - blur, Gdiplus::MatrixOrderAppend);
  outline.Transform(&grow);

  // The shadow never paints over the object that casts it.
  SelectedClips clips(dc);
  clips.Select(&outline, 1);
  for (int i = 0; holes && i < count; ++i) clips.Select(&holes[i], 4);

  Gdiplus::PathGradientBrush brush(&outline);
  if (centre) brush.SetCenterPoint(*centre);
  brush.SetCenterColor(WithAlpha(m_Color, static_cast<int>(m_fOpacity * 255)));
  const Color surround = WithAlpha(m_Color, 10);
  INT surroundCount = 1;
  brush.SetSurroundColors(&surround, &surroundCount);
  // The colour holds over the core and fades across the blur band.
  brush.SetFocusScales(1 - 2 * blur / bounds.Width, 1 - 2 * blur / bounds.Height);

  Gdiplus::Graphics graphics(dc->GetSafeHdc());
  const Gdiplus::SmoothingMode smoothing = graphics.GetSmoothingMode();
  CGdiPlus::Prep(dc, &graphics);
  graphics.IntersectClip(Gdiplus::RectF(REAL(clip.left), REAL(clip.top), REAL(clip.Width()), REAL(clip.Height())));
  if (m_BackingColor != kNoColor) {
    const Gdiplus::SolidBrush backing(WithAlpha(m_BackingColor, 255));
    graphics.FillPath(&backing, &outline);
  }
  graphics.FillPath(&brush, &outline);
  graphics.SetSmoothingMode(smoothing);
}

void CShadow::Draw(CDC* dc, const CDeviceNode& node, const CTRect<double>&, const CTRect<double>& area,
                   int shape) const {
  const ViewportAtZero viewport(dc);
  CRect box, visible;
  if (!Place(dc, static_cast<const CTRect<double>&>(node), area, viewport, box, visible)) return;
  GraphicsPath outline, hole;
  node.BuildPath(outline, box, false, shape);
  const CPenStyle* pen = node.GetFgStyle();
  const int halfPen = pen ? ConvertPix::InchToPix(pen->m_dWidth, dc, ConvertPix::AXIS_X) / 2 : 0;
  CRect inner = box;
  inner.InflateRect(-halfPen, -halfPen);
  node.BuildPath(hole, inner, false, shape);
  Draw(dc, &outline, &hole, 1, visible, nullptr);
}

void CShadow::Draw(CDC* dc, const CDeviceImage& image, const CTRect<double>&, const CTRect<double>& area) const {
  if (!image.IsVisible()) return;
  const ViewportAtZero viewport(dc);
  CRect box, visible;
  if (!Place(dc, static_cast<const CTRect<double>&>(image), area, viewport, box, visible)) return;
  GraphicsPath outline;
  CGdiPlus::BuildRectanglePath(outline, box);
  // The rectangle is both the shape and the hole: the shadow shows only where it reaches past it.
  GraphicsPath hole;
  hole.AddPath(&outline, FALSE);
  Draw(dc, &outline, &hole, 1, visible, nullptr);
}
