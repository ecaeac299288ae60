// Flags along the time direction: the positions of their dates, their centring on them, and the orderings
// by position and by date offered to callers.
#include "core/engine/flag_chart.h"
#include "core/engine/graphic_event_flag.h"

namespace {

bool Vertical(int orientation) { return orientation == 1; }

// The start p of a flag w long along the time direction, centred on its dates [from, to].
double CentredStart(double from, double to, double w) { return from + (to - from - w) * 0.5; }

double AlongTime(const CTRect<double>& rect, bool vertical) { return vertical ? rect.Height() : rect.Width(); }

}  // namespace

void CGFlagChart::TimeSpanToChartSpan(const CDeviceAxis& axis, const tagBIGDATETIME& start,
                                      const tagBIGDATETIME& end, double& from, double& to) const {
  if (Vertical(GetAxisOrientation())) {
    from = axis.GetYPosFromUnit(&start);
    to = axis.GetYPosFromUnit(&end);
  } else {
    from = axis.GetXPosFromUnit(&start);
    to = axis.GetXPosFromUnit(&end);
  }
}

void CGFlagChart::ChartSpanOf(const CGFlagEvent& flag, double& from, double& to) const {
  tagBIGDATETIME start, end;
  flag.GetDateRange(start, end);
  TimeSpanToChartSpan(m_Axis, start, end, from, to);
}

void CGFlagChart::HorizontallyPlaceFlags() {
  ARRAY<CGFlagEvent*> flags;
  GetGraphicEvents(flags);
  const bool vertical = Vertical(GetAxisOrientation());
  const double nearEdge = vertical ? m_Axis.top : m_Axis.left;
  const double farEdge = vertical ? m_Axis.bottom : m_Axis.right;
  for (int32_t i = 0; i < flags.Length(); ++i) {
    CGFlagEvent& flag = *flags[i];
    if (!flag.CanAutoArrange()) continue;
    double from = 0, to = 0;
    ChartSpanOf(flag, from, to);
    const CTRect<double> bounds = flag.GetBoundingRect();
    const double w = AlongTime(bounds, vertical);
    double p = CentredStart(from, to, w);
    // The far end wins over the near one, so a flag longer than the axis ends with it.
    if (p + w > farEdge) {
      p = farEdge - w;
    } else if (p < nearEdge) {
      p = nearEdge;
    }
    if (vertical) {
      flag.Offset(0, p - bounds.top);
    } else {
      flag.Offset(p - bounds.left, 0);
    }
  }
}

void CGFlagChart::CalcEventPositionList(ARRAY<double>& positions) {
  positions.Clear();
  for (long i = 0; i < BrosLength(); ++i) {
    const auto* flag = dynamic_cast<const CGFlagEvent*>(GetBros(i));
    if (!flag) continue;
    double from = 0, to = 0;
    ChartSpanOf(*flag, from, to);
    positions.Insert(CentredStart(from, to, AlongTime(flag->GetBoundingRect(), Vertical(GetAxisOrientation()))));
  }
}

int CGFlagChart::CompareHPos(CGFlagEvent* const* a, CGFlagEvent* const* b) {
  const double left = (*a)->GetBoundingRect().left, other = (*b)->GetBoundingRect().left;
  if (left < other) return -1;
  if (left > other) return 1;
  return CompareDates(a, b);
}

int CGFlagChart::CompareDates(CGFlagEvent* const* a, CGFlagEvent* const* b) {
  const CFuzzyDateTime startA = (*a)->GetStartDate(), startB = (*b)->GetStartDate();
  if (startA != startB) return startA.IsBefore(startB) ? -1 : 1;
  const CFuzzyDateTime endA = (*a)->GetEndDate(), endB = (*b)->GetEndDate();
  if (endA != endB) return endA.IsBefore(endB) ? -1 : 1;
  return 0;
}
