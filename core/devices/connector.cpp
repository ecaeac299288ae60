// CConnector: construction, the three-point build, its rectangle, moving, clearing and style.
#include "core/devices/connector.h"

#include <cmath>

#include "core/styles/connector_style.h"

namespace {

// AsRect starts left and top here; a left that still has this value afterwards means there was no
// point at all.
constexpr double kNoPointSeen = 2147483647.0;
// A vertical connector's date coordinate may lie this far outside its range without being clamped.
constexpr double kVerticalTolerance = 0.001;

double Width(const CPenStyle* pen) { return pen ? pen->m_dWidth : 0; }

}  // namespace

CConnector::CConnector() : CChartObject(CO_CONNECTOR), cKCXobject(KcxTypes::KCX_CConnector, true) { Clear(); }

CConnector::CConnector(const CConnector& other) : CConnectorProperties(), CChartObject(other), cKCXobject() {
  *this = other;
}

CConnector& CConnector::operator=(const CConnector& other) {
  if (this == &other) return *this;
  CConnectorProperties::operator=(other);
  m_Bounds = other.m_Bounds;
  m_Segments = other.m_Segments;
  m_EndArrow = other.m_EndArrow;
  m_StartArrow = other.m_StartArrow;
  m_bAbove = other.m_bAbove;
  m_bClippedLow = other.m_bClippedLow;
  m_bClippedHigh = other.m_bClippedHigh;
  return *this;
}

// Takes over the look only. Segments and bounds stay as last laid out until Build runs again.
CConnector& CConnector::operator=(const CConnectorProperties& properties) {
  CConnectorProperties::operator=(properties);
  return *this;
}

CConnector::~CConnector() { Clear(); }

// Build works in (date, across) pairs, and this alone turns them into page x and y: (2, 5) becomes
// (5, 2) for orientation 1 and stays (2, 5) otherwise.
CTPoint<double> CConnector::Turned(double date, double across) const {
  return m_nOrientation == 1 ? CTPoint<double>(across, date) : CTPoint<double>(date, across);
}

// Each segment is a polyline of its own, and its direction matters: FindArrowPoints takes the
// first point as the start and the second as the far end.
void CConnector::AddSegment(double a1, double a2, double b1, double b2) {
  Polyline line;
  line.Insert(Turned(a1, a2));
  line.Insert(Turned(b1, b2));
  m_Segments.Insert(line);
}

// Lays the line from the flag to the middle of the two tips, then either a bracket with a leg to
// each tip or a single stem. Low and high bound the date coordinate. Without a shape or either pen
// no segment is laid.
void CConnector::Build(const CTPoint<double>& from, const CTPoint<double>& startTip, const CTPoint<double>& endTip,
                       double low, double high, double gap, bool keepGap) {
  m_Segments.Clear();
  // Arrows and the centre belong to one build: a build that lays out fewer must not keep older ones.
  m_EndArrow.reset();
  m_StartArrow.reset();
  m_BracketCentre.reset();
  const CConnectorShape* shape = GetShape();
  const CPenStyle* inner = GetInnerPenStyle();
  const CPenStyle* outer = GetOuterPenStyle();
  if (!shape || !inner || !outer) return;
  m_bClippedLow = m_bClippedHigh = false;

  const bool vertical = m_nOrientation == 1;
  // (date, across) coordinates of the three points.
  const auto date = [vertical](const CTPoint<double>& p) { return vertical ? p.y : p.x; };
  const auto across = [vertical](const CTPoint<double>& p) { return vertical ? p.x : p.y; };
  const double tolerance = vertical ? kVerticalTolerance : 0;
  // Besides limiting the value it records which side was cut, and the legs below depend on that.
  // With high 10 on a vertical connector, 10.0005 passes unchanged, while 10.002 becomes 10 and
  // sets m_bClippedHigh.
  const auto clamp = [&](double value) {
    if (value - tolerance > high) {
      m_bClippedHigh = true;
      return high;
    }
    if (value + tolerance < low) {
      m_bClippedLow = true;
      return low;
    }
    return value;
  };
  const double s = clamp(date(startTip)), e = clamp(date(endTip));

  double miter = 0;
  // Only a notched head needs the allowance. The outer pen decides it when it has a width, else
  // the inner one.
  if (shape->m_dNotch != 0) {
    if (outer->m_dWidth > 0)
      miter = GetMiterLength(*shape, *outer);
    else if (inner->m_dWidth > 0)
      miter = GetMiterLength(*shape, *inner);
  }
  const double toward = m_bAbove ? -1 : 1;  // from the flag's side towards the axis, across it
  // Draws the tips back by the miter so that the pen's point does not overshoot: above, a tip at 5
  // with a miter of 0.1 gives 4.9.
  const double yS = across(startTip) + toward * miter, yE = across(endTip) + toward * miter;
  const double fromX = date(from), fromY = across(from);
  double y1 = fromY;
  // Keeps the run at y1 at least the gap away from the start tip. Above, with the tip at 5, gap 1
  // and no miter, a fromY of 4.5 is moved to 4.
  if (keepGap) {
    if (m_bAbove && fromY > across(startTip) - gap) y1 = yS - gap;
    if (!m_bAbove && fromY < across(startTip) + gap) y1 = yS + gap;
  }
  const double mid = (e - s) * 0.5 + s;

  // The extra piece is needed only when the gap moved y1. The exact comparison holds because y1
  // began as a copy of fromY.
  if (y1 != fromY) AddSegment(fromX, fromY, fromX, y1);
  AddSegment(fromX, y1, mid, y1);
  const double span = std::fabs(e - s);
  const bool wide = span > shape->m_HeadSize.cx;
  // A span no wider than one arrow head has no room for two, so it gets a single stem; if it was
  // also clipped, only the stub to the middle remains.
  if (wide || !(m_bClippedLow || m_bClippedHigh)) {
    const double bracket = 2 * (shape->m_HeadSize.cy + shape->m_dNotch);
    // The crossbar lies nine tenths along what the heads leave free. Above, with y1 1, yS 5, head
    // height 0.2 and notch 0.05, bracket is 0.5 and yq is 1 + 0.9 * 3.5 = 4.15.
    const double yq = m_bAbove ? y1 + 0.9 * ((yS - y1) - bracket) : y1 - 0.9 * ((y1 - yS) - bracket);
    AddSegment(mid, y1, mid, yq);
    if (wide) {
      // Both halves of the crossbar start at the centre, and the end half comes first.
      // FindArrowPoints relies on both facts to find the centre and to tell the end arrow from the
      // start arrow.
      AddSegment(mid, yq, e, yq);
      // A clipped side gets no leg, since its tip lies outside the range; its arrow point then
      // stays on the crossbar.
      if (!m_bClippedHigh) AddSegment(e, yq, e, yE);
      m_EndArrow = Turned(e, m_bClippedHigh ? yq : yE);
      m_BracketCentre = Turned(mid, yq);
      AddSegment(mid, yq, s, yq);
      if (!m_bClippedLow) AddSegment(s, yq, s, yS);
      m_StartArrow = Turned(s, m_bClippedLow ? yq : yS);
    } else {
      AddSegment(mid, yq, mid, yS);
      m_EndArrow = Turned(mid, yS);
    }
  }
  // Must come after the last AddSegment, as the bounds are measured from the segments.
  AsRect(m_Bounds);
}

// The sine of a right angle less the slope angle is the slope's cosine, so the pen width grows
// with the steepness of the head. Size 8 by 3 has slope 0.75 and factor 1.25: a 0.04 pen gives
// 0.05.
double CConnector::GetMiterLength(const CConnectorShape& shape, const CPenStyle& pen) {
  return pen.m_dWidth / std::sin(1.570796325 - std::atan(shape.m_HeadSize.cy / (shape.m_HeadSize.cx * 0.5)));
}

void CConnector::AsRect(CTRect<double>& rect) const {
  double left = kNoPointSeen, top = kNoPointSeen, right = -2147483648.0, bottom = -2147483648.0;
  for (int32_t i = 0; i < m_Segments.Length(); ++i)
    for (int32_t j = 0; j < m_Segments[i].Length(); ++j) {
      const CTPoint<double>& p = m_Segments[i][j];
      left = std::fmin(left, p.x);
      top = std::fmin(top, p.y);
      right = std::fmax(right, p.x);
      bottom = std::fmax(bottom, p.y);
    }
  if (left == kNoPointSeen) {
    rect = CTRect<double>(0, 0, 0, 0);
    return;
  }
  // Grows each side by both full pen widths: points from 1 to 3 with pens of 0.02 and 0.01 give
  // 0.97 to 3.03.
  const double grow = Width(GetOuterPenStyle()) + Width(GetInnerPenStyle());
  rect = CTRect<double>(left - grow, top - grow, right + grow, bottom + grow);
}

// Recovers from the segments alone what Build noted while laying them out, so it depends on
// Build's order and directions.
void CConnector::FindArrowPoints() {
  m_EndArrow.reset();
  m_StartArrow.reset();
  m_BracketCentre.reset();
  const int32_t count = m_Segments.Length();
  const auto starts = [&](const CTPoint<double>& p) {
    int n = 0;
    for (int32_t i = 0; i < count; ++i) n += m_Segments[i].Length() > 1 && Same(m_Segments[i][0], p);
    return n;
  };
  for (int32_t i = 0; i < count; ++i) {
    if (m_Segments[i].Length() < 2) continue;
    const CTPoint<double>& a = m_Segments[i][0];
    // Only the bracket centre has two segments starting from it; a single stem never branches and
    // leaves the centre unset.
    if (!m_BracketCentre && starts(a) > 1) m_BracketCentre = a;
    // The stub alone (one or two segments) carries no arrow.
    if (count < 3 || starts(m_Segments[i][1]) > 0) continue;
    (m_EndArrow ? m_StartArrow : m_EndArrow) = m_Segments[i][1];
    // The first free end, where no segment starts, became the end arrow and the second the start
    // arrow, so nothing is left to find.
    if (m_StartArrow) break;
  }
}

void CConnector::Offset(const double& dx, const double& dy) {
  for (int32_t i = 0; i < m_Segments.Length(); ++i)
    for (int32_t j = 0; j < m_Segments[i].Length(); ++j) {
      m_Segments[i][j].x += dx;
      m_Segments[i][j].y += dy;
    }
  // Shifting the stored bounds is enough, because a move changes neither the extent nor the pen
  // margin.
  m_Bounds = CTRect<double>(m_Bounds.left + dx, m_Bounds.top + dy, m_Bounds.right + dx, m_Bounds.bottom + dy);
}

// The constructor relies on this for its starting state, so a new member that needs resetting
// belongs here too.
void CConnector::Clear() {
  m_Segments.Clear();
  SetOuterPenStyle(nullptr);
  SetInnerPenStyle(nullptr);
  SetOuterPenColor(nullptr);
  SetInnerPenColor(nullptr);
  SetShape(nullptr);
  m_Bounds = CTRect<double>(0, 0, 0, 0);
  m_EndArrow.reset();
  m_StartArrow.reset();
  m_BracketCentre.reset();
  m_bAbove = m_bClippedLow = m_bClippedHigh = false;
  m_nOrientation = 0;
}

// Changes the properties only; the segments keep their old layout until the next Build.
void CConnector::SetStyle(const CGBaseObjectStyle* style) {
  if (const CConnectorStyle* connector = CConnectorStyle::FromStyle(style))
    CConnectorProperties::operator=(connector->Get().m_Connector);
}

// Goes through the property set whose m_Connector SetStyle reads back, so the two must stay in
// step.
CGBaseObjectStyle* CConnector::GetStyle() const { return new CConnectorStyle(CConnectorPropertySet(*this)); }

CConnectorPropertySet::CConnectorPropertySet(const CConnector& connector) : m_Connector(connector) {}

CConnectorPropertySet& CConnectorPropertySet::operator=(const CConnector& connector) {
  m_Connector = connector;
  return *this;
}
