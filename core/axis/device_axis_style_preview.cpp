// CDeviceAxisStyle: the preview, a sample axis of the style over a year from today.
#include <algorithm>

#include "core/axis/device_axis.h"
#include "core/devices/preview_cell.h"
#include "core/foundations/big_date.h"
#include "core/foundations/local_clock.h"
#include "core/styles/axis_style.h"
#include "core/styles/shadow.h"

void CDeviceAxisStyle::Draw(CDC* dc, const CRect& box, const CRect& clip) const {
  PreviewCell cell(dc, box, clip);
  CDeviceAxis axis;
  axis.SetStyle(this);
  axis.SetVisibleZones(CDeviceAxis::ZONE_MAIN | CDeviceAxis::ZONE_TICS_BELOW);
  LOGFONTW sample{};
  if (const LOGFONTW* font = axis.GetGreaterFont()) {
    BuildSampleText(font, sample);
    axis.SetGreaterFont(&sample);
  }
  if (const LOGFONTW* font = axis.GetLesserFont()) {
    BuildSampleText(font, sample);
    axis.SetLesserFont(&sample);
  }
  axis = cell.Inset();

  const LocalDateTime now = LocalNow();
  const tagBIGDATETIME first(BIGDATE(now.year, static_cast<uint8_t>(now.month), static_cast<uint8_t>(now.day)));
  // The same day a year on (the start of the year, moved to that day; 29 February becomes the 28th).
  tagBIGDATETIME last = first.AddUnits(DTU_YEAR, 1);
  last.date.month = first.date.month;
  last.date.day = static_cast<uint8_t>(std::min<uint32_t>(first.date.day, DaysInMonth(first.date.month, last.date.year)));
  axis.ApproximateDateScale(&first, &last, DTU_SECOND, DTU_YEAR);
  axis.ShuffleZones();
  axis.BuildTicTypeList();
  axis.BuildLabels(dc);

  const CShadow& shadow = cell.TakeShadow(m_PropertySet.m_Axis.GetShadow());
  axis.SetTopLeft(cell.Corner());
  shadow.Draw(dc, axis, cell.Clip(), cell.Clip());
  axis.Draw(dc, &clip, &clip);
}
