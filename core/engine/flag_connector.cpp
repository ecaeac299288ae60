// The connector from a flag to the time axis: the flag's side, its end and the axis span of its event.
#include "core/axis/device_axis.h"
#include "core/devices/connector.h"
#include "core/engine/graphic_event_flag.h"

namespace {

constexpr double kFlagGap = 0.5;  // the least distance kept between the flag end and the arrow tips

double ConnectorPenWidth(const CPenStyle* pen) { return pen ? pen->m_dWidth : 0; }

// The period the instant's given fields stand for.
CFuzzyDateTime Period(const tagBIGDATETIME& instant) {
  return CFuzzyDateTime(instant.date, instant.time, BIGDATE(), BIGTIME()).Expand();
}

}  // namespace

void CConnector::Build(const CDeviceAxis& axis, const CGFlagEvent& flag) {
  const CTRect<double> bounds = flag.GetBoundingRect();
  const bool vertical = axis.GetOrientation() == 1;
  SetAbove(vertical ? axis.right > bounds.right : axis.top > bounds.top);
  SetOrientation(vertical ? 1 : 0);
  const CTRect<double> body = flag.Body().GetBoundingRect();
  const CTPoint<double> from((body.right - body.left) * 0.5 + body.left, (body.bottom - body.top) * 0.5 + body.top);

  const tagBIGDATETIME startInstant = flag.GetStartDate().GetEarliest();
  const tagBIGDATETIME first = Period(startInstant).GetEarliest();
  const CFuzzyDateTime endPeriod = Period(flag.GetEndDate().GetEarliest());
  // A start known more coarsely than the axis counts reaches to the end of its end's period.
  const bool coarse = static_cast<uint32_t>(startInstant.GetPrecision()) < axis.GetUnitType();
  const tagBIGDATETIME last = coarse ? endPeriod.GetLatest() : endPeriod.GetEarliest();

  const double band = 2 * (ConnectorPenWidth(GetInnerPenStyle()) + ConnectorPenWidth(GetOuterPenStyle()));
  if (vertical) {
    const double x = IsAbove() ? axis.left - band : axis.right + band;
    Build(from, CTPoint<double>(x, axis.GetYPosFromUnit(&first)), CTPoint<double>(x, axis.GetYPosFromUnit(&last)),
          axis.top, axis.bottom, kFlagGap, true);
    return;
  }
  const double y = IsAbove() ? axis.top - band : axis.bottom + band;
  Build(from, CTPoint<double>(axis.GetXPosFromUnit(&first), y), CTPoint<double>(axis.GetXPosFromUnit(&last), y),
        axis.left, axis.right, kFlagGap, true);
}
