// Building, transforming and flattening paths.
#include "platform/gdiplus/graphics_path.h"

#include <algorithm>
#include <cmath>

namespace Gdiplus {

namespace {
// Stores a path as two parallel arrays, points and type bytes, and converts it to and from cairo
// paths. The adding methods use LineOrStart to open a figure or continue the current one, while
// newFigure_ records that the next point must start afresh. Emit replays the arrays into a cairo
// context; Flatten sends them through a scratch context and reads back straight segments, on which
// GetBounds and Polygons rely. The arrays must stay equal in length, and a Bezier segment takes
// three consecutive entries. This mask strips the close flag from a type byte.
constexpr BYTE kTypeMask = 0x07;
}  // namespace

void GraphicsPath::LineOrStart(const PointF& p) {
  if (newFigure_ || points_.empty()) {
    points_.push_back(p);
    types_.push_back(PathPointTypeStart);
    newFigure_ = false;
    return;
  }
  const PointF& last = points_.back();
  // A point equal to the last one is not stored again, so consecutive segments that share an
  // endpoint join without a zero-length line between them.
  if (last.X == p.X && last.Y == p.Y) return;
  points_.push_back(p);
  types_.push_back(PathPointTypeLine);
}

Status GraphicsPath::StartFigure() {
  newFigure_ = true;
  return Ok;
}

Status GraphicsPath::CloseFigure() {
  // The close flag sits on the figure's last point and adds no point of its own. With newFigure_
  // set, the next segment begins a separate figure.
  if (!types_.empty()) types_.back() |= PathPointTypeCloseSubpath;
  newFigure_ = true;
  return Ok;
}

Status GraphicsPath::CloseAllFigures() {
  // A figure ends where the next entry is a start point or where the array ends, so open figures
  // are found without any separate list.
  for (size_t i = 0; i < types_.size(); ++i)
    if (i + 1 == types_.size() || (types_[i + 1] & kTypeMask) == PathPointTypeStart) types_[i] |= PathPointTypeCloseSubpath;
  newFigure_ = true;
  return Ok;
}

Status GraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2) {
  LineOrStart({x1, y1});
  // The end point is stored even if it equals the start, so a zero-length line keeps both its
  // points.
  points_.push_back({x2, y2});
  types_.push_back(PathPointTypeLine);
  return Ok;
}

Status GraphicsPath::AddLines(const PointF* p, INT count) {
  if (!p || count < 1) return InvalidParameter;
  for (INT i = 0; i < count; ++i) {
    if (i == 0) LineOrStart(p[0]);
    else {
      points_.push_back(p[i]);
      types_.push_back(PathPointTypeLine);
    }
  }
  return Ok;
}

Status GraphicsPath::AddBezier(const PointF& p1, const PointF& p2, const PointF& p3, const PointF& p4) {
  // The first point joins the current figure, with a line if it lies elsewhere; only the two
  // control points and the end are stored as Bezier entries.
  LineOrStart(p1);
  for (const PointF& p : {p2, p3, p4}) {
    points_.push_back(p);
    types_.push_back(PathPointTypeBezier);
  }
  return Ok;
}

Status GraphicsPath::AddBeziers(const PointF* p, INT count) {
  // One curve takes four points and each further one three more, so valid counts are 4, 7, 10 and
  // so on. Seven points make two curves that share the fourth.
  if (!p || count < 4 || (count - 1) % 3 != 0) return InvalidParameter;
  for (INT i = 0; i + 3 < count; i += 3) AddBezier(p[i], p[i + 1], p[i + 2], p[i + 3]);
  return Ok;
}

Status GraphicsPath::AddArc(const RectF& r, REAL startAngle, REAL sweepAngle) {
  if (r.Width <= 0 || r.Height <= 0) return InvalidParameter;
  const double cx = r.X + r.Width / 2.0, cy = r.Y + r.Height / 2.0, rx = r.Width / 2.0, ry = r.Height / 2.0;
  const double sweep = std::clamp<double>(sweepAngle, -360, 360) * M_PI / 180;
  // Angles are of the ellipse itself: the parameter of the point at that angle on the stretched circle.
  auto param = [&](double degrees) {
    const double a = degrees * M_PI / 180;
    // Dividing by the radii turns a geometric angle into the ellipse parameter. With rx = 2 and ry
    // = 1, 45 degrees becomes about 63.4, and that parameter gives the point (0.894, 0.894), which
    // does lie at 45 degrees.
    return std::atan2(std::sin(a) / ry, std::cos(a) / rx);
  };
  double t0 = param(startAngle);
  // A full turn starts and ends at the same angle, so converting both ends would give an empty
  // arc; the sweep is added to the parameter instead.
  double t1 = std::abs(sweep) >= 2 * M_PI ? t0 + sweep : param(startAngle + sweepAngle);
  // atan2 results wrap at half a turn, so the end is moved by whole turns until it lies on the
  // sweep's side of the start. On a circle, a start of 170 and a sweep of 20 give an end of -170,
  // which becomes 190.
  if (std::abs(sweep) < 2 * M_PI) {
    while (sweep > 0 && t1 < t0) t1 += 2 * M_PI;
    while (sweep < 0 && t1 > t0) t1 -= 2 * M_PI;
  }
  // Each Bezier spans at most a quarter turn, which keeps the approximation close: 360 degrees
  // takes 4 pieces and 100 takes 2. The small subtraction stops rounding noise from adding a fifth
  // piece to a full turn, and a zero sweep still gets one.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(t1 - t0) / (M_PI / 2) - 1e-9)));
  // k is the control points' distance along the tangent, relative to the radius: about 0.552 for a
  // quarter turn. It turns negative with the step, so backward sweeps need no separate case.
  const double step = (t1 - t0) / pieces, k = 4.0 / 3.0 * std::tan(step / 4);
  auto at = [&](double t) { return PointF(REAL(cx + rx * std::cos(t)), REAL(cy + ry * std::sin(t))); };
  LineOrStart(at(t0));
  for (int i = 0; i < pieces; ++i) {
    const double a = t0 + i * step, b = a + step;
    const PointF p1(REAL(cx + rx * (std::cos(a) - k * std::sin(a))), REAL(cy + ry * (std::sin(a) + k * std::cos(a))));
    const PointF p2(REAL(cx + rx * (std::cos(b) + k * std::sin(b))), REAL(cy + ry * (std::sin(b) - k * std::cos(b))));
    for (const PointF& p : {p1, p2, at(b)}) {
      points_.push_back(p);
      types_.push_back(PathPointTypeBezier);
    }
  }
  return Ok;
}

Status GraphicsPath::AddRectangle(const RectF& r) {
  StartFigure();
  const PointF corners[] = {{r.X, r.Y}, {r.GetRight(), r.Y}, {r.GetRight(), r.GetBottom()}, {r.X, r.GetBottom()}};
  AddLines(corners, 4);
  return CloseFigure();
}

Status GraphicsPath::AddEllipse(const RectF& r) {
  StartFigure();
  const Status s = AddArc(r, 0, 360);
  CloseFigure();
  return s;
}

Status GraphicsPath::AddPolygon(const PointF* p, INT count) {
  if (!p || count < 3) return InvalidParameter;
  StartFigure();
  AddLines(p, count);
  return CloseFigure();
}

Status GraphicsPath::AddPath(const GraphicsPath* other, BOOL connect) {
  if (!other) return InvalidParameter;
  // Joining needs an open figure to continue; after a close, or on an empty path, the added path
  // keeps its own start point.
  const bool join = connect && !newFigure_ && !points_.empty();
  for (size_t i = 0; i < other->points_.size(); ++i) {
    BYTE t = other->types_[i];
    // Only the kind changes from start to line; the close flag, if present, survives.
    if (i == 0 && join) t = static_cast<BYTE>((t & ~kTypeMask) | PathPointTypeLine);
    points_.push_back(other->points_[i]);
    types_.push_back(t);
  }
  newFigure_ = other->newFigure_ || (!types_.empty() && (types_.back() & PathPointTypeCloseSubpath));
  return Ok;
}

Status GraphicsPath::Transform(const Matrix* matrix) {
  if (!matrix) return Ok;
  return matrix->TransformPoints(points_.data(), GetPointCount());
}

Status GraphicsPath::Flatten(const Matrix* matrix, REAL flatness) {
  // The transform is applied before flattening, so flatness is measured in the transformed units.
  if (matrix) Transform(matrix);
  // Nothing is painted: the recording surface exists only because cairo needs a context to hold
  // and flatten a path.
  cairo_surface_t* scratch = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
  cairo_t* cr = cairo_create(scratch);
  cairo_set_tolerance(cr, std::max<double>(flatness, 0.01));
  cairo_matrix_t identity;
  cairo_matrix_init_identity(&identity);
  Emit(cr, identity);
  cairo_path_t* flat = cairo_copy_path_flat(cr);
  points_.clear();
  types_.clear();
  // Each cairo element is a header followed by its points, and header.length counts both, so the
  // loop steps from header to header.
  for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
    const cairo_path_data_t& d = flat->data[i];
    if (d.header.type == CAIRO_PATH_CLOSE_PATH) {
      if (!types_.empty()) types_.back() |= PathPointTypeCloseSubpath;
      continue;
    }
    const PointF p(REAL(flat->data[i + 1].point.x), REAL(flat->data[i + 1].point.y));
    if (d.header.type == CAIRO_PATH_MOVE_TO) {
      // cairo repeats the start after a close; a figure that only repeats it is dropped.
      if (!types_.empty() && (types_.back() & kTypeMask) == PathPointTypeStart) { points_.pop_back(); types_.pop_back(); }
      points_.push_back(p);
      types_.push_back(PathPointTypeStart);
    } else {
      points_.push_back(p);
      types_.push_back(PathPointTypeLine);
    }
  }
  // cairo also adds a move after a final close. Removing it returns a closed rectangle as four
  // points rather than five.
  if (!types_.empty() && (types_.back() & 0xFF) == PathPointTypeStart) { points_.pop_back(); types_.pop_back(); }
  cairo_path_destroy(flat);
  cairo_destroy(cr);
  cairo_surface_destroy(scratch);
  return Ok;
}

Status GraphicsPath::Reset() {
  points_.clear();
  types_.clear();
  newFigure_ = true;
  return Ok;
}

Status GraphicsPath::GetPathPoints(PointF* points, INT count) const {
  // A null buffer and one that is too small give the same status, and nothing is written in either
  // case.
  if (!points || count < GetPointCount()) return InsufficientBuffer;
  std::copy(points_.begin(), points_.end(), points);
  return Ok;
}

Status GraphicsPath::GetPathTypes(BYTE* types, INT count) const {
  if (!types || count < GetPointCount()) return InsufficientBuffer;
  std::copy(types_.begin(), types_.end(), types);
  return Ok;
}

Status GraphicsPath::GetLastPoint(PointF* point) const {
  if (!point || points_.empty()) return InvalidParameter;
  *point = points_.back();
  return Ok;
}

Status GraphicsPath::GetBounds(RectF* bounds, const Matrix* matrix) const {
  if (!bounds) return InvalidParameter;
  if (points_.empty()) {
    *bounds = RectF();
    return Ok;
  }
  GraphicsPath copy(*this);
  // Bezier control points can lie well outside the curve, so the extent is taken from a flattened
  // copy, which also leaves this path untouched.
  copy.Flatten(matrix, 0.1f);
  REAL l = copy.points_[0].X, t = copy.points_[0].Y, r = l, b = t;
  for (const PointF& p : copy.points_) {
    l = std::min(l, p.X); t = std::min(t, p.Y); r = std::max(r, p.X); b = std::max(b, p.Y);
  }
  *bounds = RectF(l, t, r - l, b - t);
  return Ok;
}

void GraphicsPath::Emit(cairo_t* cr, const cairo_matrix_t& toDevice, bool roundToPixels) const {
  auto map = [&](const PointF& p, double& x, double& y) {
    x = p.X;
    y = p.Y;
    cairo_matrix_transform_point(&toDevice, &x, &y);
    if (roundToPixels) {  // GDI's rounding, so shapes cover the pixels GDI's shapes cover
      x = std::round(x);
      y = std::round(y);
    }
  };
  for (size_t i = 0; i < points_.size(); ++i) {
    double x, y;
    const BYTE type = types_[i] & kTypeMask;
    // Control points are consumed three at a time; the length test prevents reading past the array
    // when fewer than three entries remain, and those are drawn as lines.
    if (type == PathPointTypeBezier && i + 2 < points_.size()) {
      double x2, y2, x3, y3;
      map(points_[i], x, y);
      map(points_[i + 1], x2, y2);
      map(points_[i + 2], x3, y3);
      cairo_curve_to(cr, x, y, x2, y2, x3, y3);
      i += 2;
    } else {
      map(points_[i], x, y);
      if (type == PathPointTypeStart) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
    }
    // After a curve, i has moved on to its end point, which is the entry that carries the close
    // flag.
    if (types_[i] & PathPointTypeCloseSubpath) cairo_close_path(cr);
  }
}

std::vector<std::vector<PointF>> GraphicsPath::Polygons(const cairo_matrix_t& toDevice) const {
  GraphicsPath copy(*this);
  Matrix m;
  m.SetNative(toDevice);
  // Mapping to device space first makes the tolerance a quarter of a device pixel whatever the
  // zoom.
  copy.Flatten(&m, 0.25f);
  std::vector<std::vector<PointF>> polygons;
  for (size_t i = 0; i < copy.points_.size(); ++i) {
    // Each start point opens a new polygon. Close flags are not passed on, so a caller gets open
    // and closed figures in the same form.
    if ((copy.types_[i] & kTypeMask) == PathPointTypeStart || polygons.empty()) polygons.emplace_back();
    polygons.back().push_back(copy.points_[i]);
  }
  return polygons;
}

}  // namespace Gdiplus
