// Flag placement: one pass that prepares the shown flags and moves each auto-arranged one, from the
// smallest start along the time direction onward, away from the axis until its date band is free and it
// meets no obstacle; placed flags become fixed, so a pass ended by a move of the legend can be run again.
#include <cmath>
#include <vector>

#include "core/engine/flag_band_index.h"
#include "core/engine/flag_chart.h"
#include "core/engine/flag_chart_obstacles.h"
#include "core/engine/graphic_event_flag.h"

namespace {

constexpr double kAxisClearance = 0.5;
constexpr double kObjectClearance = CGFlagChart::kObjectGap;
constexpr double kStepClearance = 0.15;
constexpr double kLongStem = 1.0;
constexpr double kTitleStripRight = 400.0;

CTRect<double> Grown(CTRect<double> rect, double by) {
  rect.InflateRect(by, by);
  return rect;
}

double Length(const CConnector::Polyline& line) {
  double length = 0;
  for (int32_t i = 1; i < line.Length(); ++i) {
    const CTSize<double> step = line[i] - line[i - 1];
    length += std::sqrt(step.cx * step.cx + step.cy * step.cy);
  }
  return length;
}

// The rectangle from a polyline's first point to its second: as the points lie, or ordered.
CTRect<double> Spanned(const CConnector::Polyline& line, bool ordered) {
  CTRect<double> rect(line[0].x, line[0].y, line[1].x, line[1].y);
  if (ordered) rect.NormalizeRect();
  return rect;
}

// The second polyline of a connector, which stands for its stem; null when there is none to use.
const CConnector::Polyline* Stem(const CConnector& connector) {
  const ARRAY<CConnector::Polyline>& segments = connector.GetSegments();
  if (segments.Length() < 2 || segments[1].Length() < 2) return nullptr;
  return &segments[1];
}

// Sort key of a flag: its edges along the time direction, near (left or top) and far.
struct Ordered {
  double nearEdge = 0;
  double farEdge = 0;
  CGFlagEvent* flag = nullptr;
};

// The greater near edge first, then the greater far edge, the strictly later start date, the strictly
// later end date, then the body text descending without regard to case. Placing runs from the list's end.
int PlacementOrder(const Ordered* const* first, const Ordered* const* second) {
  const Ordered& a = **first;
  const Ordered& b = **second;
  if (a.nearEdge != b.nearEdge) return a.nearEdge > b.nearEdge ? -1 : 1;
  if (a.farEdge != b.farEdge) return a.farEdge > b.farEdge ? -1 : 1;
  const CFuzzyDateTime startA = a.flag->GetStartDate(), startB = b.flag->GetStartDate();
  if (startA.IsAfter(startB)) return -1;
  if (startB.IsAfter(startA)) return 1;
  const CFuzzyDateTime endA = a.flag->GetEndDate(), endB = b.flag->GetEndDate();
  if (endA.IsAfter(endB)) return -1;
  if (endB.IsAfter(endA)) return 1;
  const int text = a.flag->Body().m_Text.GetText().CompareNoCase(b.flag->Body().m_Text.GetText().GetString());
  return text > 0 ? -1 : (text < 0 ? 1 : 0);
}

}  // namespace

class CGFlagChart::PlacementPass {
 public:
  explicit PlacementPass(CGFlagChart& chart)
      : m_Chart(chart),
        m_Vertical(chart.GetAxisOrientation() == 1),
        m_Obstacles(chart, AxisObstacle(), Grown(chart.m_Legend, kObjectClearance), TitleObstacle()) {}

  // False when the pass was ended by a move of the legend.
  bool Run(const ARRAY<CGFlagEvent*>& flags) {
    ARRAY<Ordered> sorted;
    for (int32_t i = 0; i < flags.Length(); ++i) {
      const CTRect<double> bounds = flags[i]->GetBoundingRect();
      sorted.Insert(Ordered{NearEdge(bounds), m_Vertical ? bounds.bottom : bounds.right, flags[i]});
    }
    sorted.SetCompareFunction(PlacementOrder);
    sorted.Sort();
    std::vector<CGFlagEvent*> pending;
    for (int32_t i = sorted.Length() - 1; i >= 0; --i) {
      CGFlagEvent& flag = *sorted[i].flag;
      if (flag.CanAutoArrange()) {
        pending.push_back(&flag);
      } else {
        Register(flag);
      }
    }
    for (CGFlagEvent* flag : pending) {
      if (!Place(*flag)) return false;
    }
    return true;
  }

 private:
  CTRect<double> AxisObstacle() const {
    const CDeviceAxis& axis = m_Chart.m_Axis;
    CTRect<double> obstacle = axis;
    obstacle.top -= kAxisClearance;
    obstacle.bottom += kAxisClearance;
    if (!axis.IsZoneVisible(CDeviceAxis::ZONE_TICS_BELOW)) obstacle.bottom += axis.GetZones().ticsAbove.Height();
    return obstacle;
  }

  CTRect<double> TitleObstacle() const {
    CTRect<double> title = m_Chart.m_Title;
    title.left = 0;
    if (!m_Vertical) title.right = kTitleStripRight;
    return Grown(title, kObjectClearance);
  }

  double NearEdge(const CTRect<double>& rect) const { return m_Vertical ? rect.top : rect.left; }
  double AlongTime(const CTRect<double>& rect) const { return m_Vertical ? rect.Height() : rect.Width(); }

  // Past the chart's reach (or not a number): stepping further would never end in a place on the chart.
  static bool Beyond(const CTRect<double>& rect) {
    return !(rect.left <= kFarthestFlag && rect.top <= kFarthestFlag);
  }

  void AddBand(const CTRect<double>& rect, double from, double to) {
    if (m_Vertical) {
      m_Bands.Add({from, to}, {rect.left, rect.right});
    } else {
      m_Bands.Add({rect.top, rect.bottom}, {from, to});
    }
  }

  bool InBand(const CTRect<double>& rect, double from, double to) {
    if (m_Vertical) return m_Bands.Query({from, to}, {rect.left, rect.right}, m_Hits);
    return m_Bands.Query({rect.top, rect.bottom}, {from, to}, m_Hits);
  }

  // A fixed flag claims its band and its place, and a long stem of its connector.
  void Register(CGFlagEvent& flag) {
    const CTRect<double> bounds = flag.GetBoundingRect();
    double from = 0, to = 0;
    m_Chart.ChartSpanOf(flag, from, to);
    AddBand(bounds, from, to);
    m_Obstacles.InsertFront(Grown(bounds, kObjectClearance));
    const CConnector::Polyline* stem = Stem(flag.GetConnector());
    if (stem && Length(*stem) > kLongStem) m_Obstacles.Append(Spanned(*stem, false));
  }

  // False when the flag fell on the legend (directly or through its connector) and the pass ends.
  bool Place(CGFlagEvent& flag) {
    double from = 0, to = 0;
    m_Chart.ChartSpanOf(flag, from, to);
    CTRect<double> rect = flag.GetBoundingRect();
    bool conflict = InBand(rect, from, to);
    // Where the flag stood along the time direction when it first met a stem.
    bool metStem = false;
    double start = 0;
    bool ended = false;
    while (!Beyond(rect)) {
      if (conflict) {
        StepAway(flag, rect);
      } else {
        CTRect<double> blocker;
        if (!m_Obstacles.FindBlocker(rect, blocker)) break;
        if (AlongTime(blocker) == 0) {
          if (!metStem) start = NearEdge(rect);
          metStem = true;
          if (NearEdge(blocker) - start > AlongTime(rect) * 0.5) break;  // it stays on the stem
          MoveAlongTime(flag, rect, NearEdge(blocker) + kStepClearance);
        } else if (blocker.EqualRect(&m_Obstacles.Legend())) {
          MoveLegend(rect);
          ended = true;
          break;
        } else {
          if (metStem && blocker.EqualRect(&m_Obstacles.Axis())) {
            MoveAlongTime(flag, rect, start);
            metStem = false;
            rect = flag.GetBoundingRect();
          }
          MoveClearOf(flag, rect, blocker);
        }
      }
      rect = flag.GetBoundingRect();
      conflict = InBand(rect, from, to);
    }
    AddBand(rect, from, to);
    m_Chart.BuildConnector(flag);
    const ARRAY<CConnector::Polyline>& segments = flag.GetConnector().GetSegments();
    for (int32_t i = 0; !ended && i < segments.Length(); ++i) {
      if (segments[i].Length() < 2 || !m_Obstacles.MeetsLegend(Spanned(segments[i], true))) continue;
      MoveLegend(rect);
      ended = true;
    }
    m_Obstacles.InsertFront(Grown(rect, kObjectClearance));
    if (const CConnector::Polyline* stem = Stem(flag.GetConnector())) m_Obstacles.Append(Spanned(*stem, false));
    flag.SetAutoArrange(false);
    return !ended;
  }

  // Away from the axis side by the flag's own size and the step clearance.
  void StepAway(CGFlagEvent& flag, const CTRect<double>& rect) const {
    if (m_Vertical) {
      flag.Offset(rect.Width() + kStepClearance, 0);
    } else {
      flag.Offset(0, rect.Height() + kStepClearance);
    }
  }

  void MoveAlongTime(CGFlagEvent& flag, const CTRect<double>& rect, double nearEdge) const {
    if (m_Vertical) {
      flag.Offset(0, nearEdge - rect.top);
    } else {
      flag.Offset(nearEdge - rect.left, 0);
    }
  }

  // Below the blocker; a flag of a vertical chart also goes beside the blocker's left edge.
  void MoveClearOf(CGFlagEvent& flag, const CTRect<double>& rect, const CTRect<double>& blocker) const {
    if (!m_Vertical) {
      flag.Offset(0, blocker.bottom + kObjectClearance - rect.top);
      return;
    }
    flag.Offset(-rect.left, -rect.top);
    const double half = blocker.Width() * 0.5;
    const double dx = m_Chart.m_Axis.left <= rect.Width() ? blocker.left - half + kObjectClearance
                                                          : blocker.left + half + kObjectClearance;
    flag.Offset(dx, blocker.bottom + kObjectClearance);
  }

  // Below the axis when the legend stood above the axis's bottom, else below the flag being placed.
  void MoveLegend(const CTRect<double>& flag) {
    CGLegend& legend = m_Chart.m_Legend;
    const CTRect<double>& axis = m_Obstacles.Axis();
    const double top = (m_Obstacles.Legend().top < axis.bottom ? axis.bottom : flag.bottom) + kObjectClearance;
    legend.Offset(0, -legend.top);
    legend.Offset(0, top);
    m_Obstacles.Legend() = Grown(legend, kObjectClearance);
  }

  CGFlagChart& m_Chart;
  const bool m_Vertical;
  CFlagBandIndex m_Bands;
  FlagObstacles m_Obstacles;
  std::vector<CFlagBandIndex::Band> m_Hits;
};

bool CGFlagChart::ShuffleEvents(CDC* dc) {
  ARRAY<CGFlagEvent*> flags;
  GetGraphicEvents(flags);
  PrepareFlags(dc, flags);
  return PlaceFlags(flags);
}

void CGFlagChart::PrepareFlags(CDC* dc, const ARRAY<CGFlagEvent*>& flags) {
  const bool vertical = GetAxisOrientation() == 1;
  const double margin = GetWorkingRect().left - m_ChartRect.left;
  for (int32_t i = 0; i < flags.Length(); ++i) {
    CGFlagEvent& flag = *flags[i];
    flag.LoadEventIcon();
    SetEventText(flag);
    if (!flag.CanAutoArrange()) {
      const CTRect<double> place = flag.GetBoundingRect();
      flag.Reshape(dc, &place);
      continue;
    }
    flag.Reshape(dc, nullptr);
    const CTRect<double> bounds = flag.GetBoundingRect();
    double dx = 0;
    if (vertical && i % 2 == 1) {
      dx = margin;
    } else if (vertical && m_Axis.left > bounds.left) {
      dx = bounds.Width() * 0.5 + m_Axis.right + margin;
    }
    flag.Offset(dx, m_Title.bottom + kObjectClearance - bounds.top);
  }
}

bool CGFlagChart::PlaceFlags(const ARRAY<CGFlagEvent*>& flags) {
  HorizontallyPlaceFlags();
  PlacementPass pass(*this);
  return pass.Run(flags);
}
