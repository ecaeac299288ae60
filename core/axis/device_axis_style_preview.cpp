// CDeviceAxisStyle: the preview, a sample axis of the style over a year from today.
#include <algorithm>

#include "core/axis/device_axis.h"
#include "core/devices/convert_pix.h"
#include "core/foundations/big_date.h"
#include "core/foundations/local_clock.h"
#include "core/styles/axis_style.h"
#include "core/styles/shadow.h"
#include "platform/gdi/saved_dc.h"

namespace {

constexpr double kPreviewInset = 0.0625;  // inches kept free inside the box on every side

}  // namespace

void CDeviceAxisStyle::Draw(CDC* dc, const CRect& box, const CRect& clip) const {
  // The axis's drawing may move the viewport origin and the clip; the list drawing the preview expects
  // both back.
  const ScopedSavedDC saved(dc);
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
  CTRect<double> place = ConvertPix::PixToInch(box, dc);
  place.InflateRect(-kPreviewInset, -kPreviewInset);
  axis = place;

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

  CShadow shadow;
  CShadow::BuildSolidShadow(m_PropertySet.m_Axis.GetShadow(), shadow);
  axis.SetTopLeft(ConvertPix::PixToInch(shadow.GetParentOffset(), dc));
  const CTRect<double> shown = ConvertPix::PixToInch(clip, dc);
  shadow.Draw(dc, axis, shown, shown);
  axis.Draw(dc, &clip, &clip);
}
