// CConnector: the leader line from a flag to its stretch of the date axis, a bracket beside the axis
// that drops an arrow onto it at each end of the span.
#pragma once

#include <cstdint>
#include <optional>

#include "core/devices/chart_object.h"
#include "core/foundations/array.h"
#include "core/foundations/geometry.h"
#include "core/foundations/kcx_object.h"
#include "core/styles/connector_properties.h"
#include "platform/gdiplus/gdiplus.h"
#include "platform/win/rect.h"

class CDC;
class CDeviceAxis;
class CGFlagEvent;

// Geometry is in inches, chart coordinates (x right, y down), and derived: every Build replaces it.
// Described for orientation 0 (dates along x); orientation 1 swaps x and y.
//
// Undo record body, little-endian: above, clipped low, clipped high (u8 each); u32 polyline count; per
// polyline u32 point count, then x, y (f64) per point; the properties record. The arrow points and the
// bracket centre are found again from the polylines when the record is read.
class CConnector : public CConnectorProperties, public CChartObject, public cKCXobject {
 public:
  using Polyline = ARRAY<CTPoint<double>>;

  CConnector();
  CConnector(const CConnector& other);
  CConnector& operator=(const CConnector& other);
  CConnector& operator=(const CConnectorProperties& properties);
  ~CConnector() override;

  // From the flag end `from` to the arrow tips at the start and end dates; low and high bound the date
  // coordinate, and with keepGap the flag end stays at least gap away from the tips. Without a shape or
  // either pen nothing is built and the rectangle keeps its last value.
  void Build(const CTPoint<double>& from, const CTPoint<double>& startTip, const CTPoint<double>& endTip,
             double low, double high, double gap, bool keepGap);

  // From the middle of the flag's body to the axis span of the flag's event, on the flag's side of the
  // axis (defined with the flag event).
  void Build(const CDeviceAxis& axis, const CGFlagEvent& flag);

  const CTRect<double>& AsRect() const { return m_Bounds; }
  operator CTRect<double>() const override { return m_Bounds; }

  // The first rectangle is not used; visible is the shown part of the chart in device pixels, its
  // top-left corner the drawing origin and its size the clip.
  void Draw(CDC* dc, CRect* area, CRect* visible);

  void Offset(const double& dx, const double& dy) override;
  // Drops the geometry and the properties.
  void Clear() override;
  void SetStyle(const CGBaseObjectStyle* style) override;
  CGBaseObjectStyle* GetStyle() const override;

  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;
  CString whoAmI() const override { return L"CConnector"; }

  // The drawn line as polylines in build order; Build makes each a single two-point segment.
  const ARRAY<Polyline>& GetSegments() const { return m_Segments; }
  // The tip of the first arrow (at the end date, or the one arrow of a narrow span), of the second (at
  // the start date), and where the stem meets the bracket; each may be absent.
  const std::optional<CTPoint<double>>& GetEndArrow() const { return m_EndArrow; }
  const std::optional<CTPoint<double>>& GetStartArrow() const { return m_StartArrow; }
  const std::optional<CTPoint<double>>& GetBracketCentre() const { return m_BracketCentre; }

  // The flag lies on the low-coordinate side of the axis: above a horizontal axis, left of a vertical.
  bool IsAbove() const { return m_bAbove; }
  void SetAbove(bool above) { m_bAbove = above; }
  bool IsClippedLow() const { return m_bClippedLow; }
  bool IsClippedHigh() const { return m_bClippedHigh; }
  // 0: dates along x; 1: dates along y.
  int32_t GetOrientation() const { return m_nOrientation; }
  void SetOrientation(int32_t orientation) { m_nOrientation = orientation; }

  // Arrow directions.
  enum DIRECTION : int32_t { DIRECTION_UP = 1, DIRECTION_DOWN = 2, DIRECTION_LEFT = 4, DIRECTION_RIGHT = 8 };

 protected:
  // The rectangle around every point, grown by both pen widths; all zero without points.
  void AsRect(CTRect<double>& rect) const;
  static double GetMiterLength(const CConnectorShape& shape, const CPenStyle& pen);
  void BuildArrows(Gdiplus::GraphicsPath& path, const CConnectorShape& shape, const CPenStyle& pen,
                   const CTPoint<double>& origin) const;
  void BuildArrow(Gdiplus::GraphicsPath& path, const CConnectorShape& shape, const CPenStyle& pen,
                  const CTPoint<double>& origin, const CTPoint<double>& tip, DIRECTION direction) const;
  void BuildBasicArrow(Gdiplus::GraphicsPath& path, const CConnectorShape& shape, const CPenStyle& pen,
                       const CTPoint<double>& tip) const;
  void DrawPath(CDC* dc, Gdiplus::Pen& pen, const CTPoint<double>& origin, const CRect& visible) const;
  void DrawLines(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen, const ARRAY<CPoint>& run) const;

 private:
  static bool Same(const CTPoint<double>& a, const CTPoint<double>& b) { return a.x == b.x && a.y == b.y; }
  // Appends the segment a -> b, turned to the orientation's axes: a and b are (date, across).
  void AddSegment(double a1, double a2, double b1, double b2);
  CTPoint<double> Turned(double date, double across) const;
  // The arrow points and bracket centre of the polylines as Build lays them out: arrows at the ends that
  // start no segment (none for the lone stub of a clipped narrow span), the centre where two arms start.
  void FindArrowPoints();

  CTRect<double> m_Bounds;
  ARRAY<Polyline> m_Segments;
  std::optional<CTPoint<double>> m_EndArrow;
  std::optional<CTPoint<double>> m_StartArrow;
  std::optional<CTPoint<double>> m_BracketCentre;
  bool m_bAbove = false;
  bool m_bClippedLow = false;
  bool m_bClippedHigh = false;
  int32_t m_nOrientation = 0;
};
