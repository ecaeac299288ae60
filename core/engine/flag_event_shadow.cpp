// The shadow of a flag event: its head's outline with the body hanging from it as a pole.
#include <algorithm>
#include <vector>

#include "core/devices/convert_pix.h"
#include "core/devices/shadow_placement_private.h"
#include "core/engine/graphic_event_flag.h"
#include "core/styles/shadow.h"

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// An empty path gives an empty vector, which Draw has to rule out before PoleOf reads the first
// point.
std::vector<PointF> Points(const GraphicsPath& path) {
  std::vector<PointF> points(static_cast<size_t>(path.GetPointCount()));
  if (!points.empty()) path.GetPathPoints(points.data(), static_cast<INT>(points.size()));
  return points;
}

struct Span {
  float x0, y0, x1, y1;
};

// The smallest and largest x and y of the body outline's first four points.
Span PoleOf(const std::vector<PointF>& body) {
  // Seeding from the first point needs a non-empty outline; one with fewer than four points is
  // still measured from those it has.
  Span pole{body[0].X, body[0].Y, body[0].X, body[0].Y};
  for (size_t k = 1; k < std::min<size_t>(4, body.size()); ++k) {
    pole.x0 = std::min(pole.x0, body[k].X);
    pole.x1 = std::max(pole.x1, body[k].X);
    pole.y0 = std::min(pole.y0, body[k].Y);
    pole.y1 = std::max(pole.y1, body[k].Y);
  }
  return pole;
}

// The head's flattened outline with the pole's four corners let in after one of its bottom corners, so
// that the outline keeps running the head's way round; the head alone when that corner is not found.
std::vector<PointF> WithPole(const std::vector<PointF>& head, const Gdiplus::RectF& bounds, const Span& pole) {
  const float x0 = pole.x0, y0 = pole.y0, x1 = pole.x1, y1 = pole.y1;
  const float left = bounds.X, right = bounds.X + bounds.Width, bottom = bounds.Y + bounds.Height;
  int i = -1, j = -1;
  // Corners are matched by exact equality with the bounds, so an outline without a point at a
  // bottom extreme leaves that index at -1.
  for (size_t k = 0; k < head.size() && (i < 0 || j < 0); ++k) {
    if (head[k].Y != bottom) continue;
    if (head[k].X == left) i = static_cast<int>(k);
    if (head[k].X == right) j = static_cast<int>(k);
  }
  // Neighbouring corners take the pole after the earlier one; otherwise the bottom edge runs
  // across the list's end and the pole follows the later one. With left 3 and right 2 it goes
  // after 2; with left 0 and right 3 it goes after 3, before the outline closes.
  const int gap = j - i < 0 ? i - j : j - i;
  const bool afterLeft = (gap == 1 && i < j) || (gap != 1 && j < i);
  const int corner = afterLeft ? i : j;
  std::vector<PointF> polygon;
  for (size_t k = 0; k < head.size(); ++k) {
    polygon.push_back(head[k]);
    if (static_cast<int>(k) != corner) continue;
    // The pole's side nearer the corner just passed comes first, so the outline does not cross
    // itself on the way to the other corner.
    if (afterLeft)
      polygon.insert(polygon.end(), {PointF(x0, y0), PointF(x0, y1), PointF(x1, y1), PointF(x1, y0)});
    else
      polygon.insert(polygon.end(), {PointF(x1, y0), PointF(x1, y1), PointF(x0, y1), PointF(x0, y0)});
  }
  return polygon;
}

}  // namespace

void CShadow::Draw(CDC* dc, const CGFlagEvent& flag, const CTRect<double>&, const CTRect<double>& area) const {
  const CDeviceNode& head = flag.Head().m_Node;
  const CDeviceNode& body = flag.Body().m_Node;
  const CFlagEventShape* shape = flag.GetShape();
  if (!shape) return;
  const shadow_placement::ViewportAtZero viewport(dc);
  CRect both, visible;
  CPoint shift;
  const CTRect<double> headBox = head, bodyBox = body;
  if (!shadow_placement::Place(dc, headBox.Union(bodyBox), area, viewport, both, visible, &shift)) return;
  CRect headPixels = ConvertPix::InchToPix(headBox, dc), bodyPixels = ConvertPix::InchToPix(bodyBox, dc);
  headPixels.OffsetRect(shift);
  bodyPixels.OffsetRect(shift);

  GraphicsPath outline, holes;
  const int headLines = flag.Head().m_Text.GetLines().Length();
  head.BuildPath(outline, headPixels, true, headLines);
  // Built a second time because the outline is flattened below, while the holes keep their curves.
  head.BuildPath(holes, headPixels, true, headLines);
  if (shape->m_bBodyInHead) {
    Draw(dc, &outline, &holes, 1, visible, nullptr);
    return;
  }
  const int bodyLines = flag.Body().m_Text.GetLines().Length();
  GraphicsPath bodyOutline;
  body.BuildPath(bodyOutline, bodyPixels, true, bodyLines);
  holes.AddPath(&bodyOutline, FALSE);
  // Points takes each path point as a vertex, so curves must become line segments first, and the
  // bounds must be taken from the flattened points.
  outline.Flatten(nullptr, 0.25f);
  bodyOutline.Flatten(nullptr, 0.25f);
  Gdiplus::RectF bounds;
  outline.GetBounds(&bounds);
  const std::vector<PointF> headPoints = Points(outline), polePoints = Points(bodyOutline);
  if (headPoints.empty() || polePoints.empty()) return;

  const Span pole = PoleOf(polePoints);
  std::vector<PointF> polygon = WithPole(headPoints, bounds, pole);
  // The mean of the vertices, taken before the closing point is added so that the first one does
  // not count twice.
  PointF centre(0, 0);
  for (const PointF& p : polygon) {
    centre.X += p.X;
    centre.Y += p.Y;
  }
  centre.X /= static_cast<float>(polygon.size());
  centre.Y /= static_cast<float>(polygon.size());
  // A mean above the pole's top moves to the pole's middle height: head 0 to 40 and pole 40 to 60,
  // four corners each, give 35, which becomes 50.
  if (pole.y0 > centre.Y) centre.Y = pole.y0 + 0.5f * (pole.y1 - pole.y0);
  polygon.push_back(polygon.front());
  GraphicsPath flagOutline(Gdiplus::FillModeWinding);
  flagOutline.AddLines(polygon.data(), static_cast<INT>(polygon.size()));
  Draw(dc, &flagOutline, &holes, 1, visible, &centre);
}
