// Test helpers: date-times from plain fields, and an axis dressed with a value for every part of its look.
#pragma once

#include <cstdint>

#include "core/axis/device_axis.h"
#include "core/styles/axis_style.h"
#include "tests/support/log_font.h"
#include "tests/support/started_library.h"

namespace axis_samples {

// Fields given as plain values; -1 leaves a time field unset.
inline tagBIGDATETIME At(int64_t year, int month, int day, int hour = -1, int minute = -1, int second = -1, int ms = -1) {
  tagBIGDATETIME value(BIGDATE(year, static_cast<uint8_t>(month), static_cast<uint8_t>(day)));
  // Stored time fields run one above the clock value, with 0 for unset: hour 13 is stored as 14,
  // midnight as 1, and the default -1 becomes 0. Without the + 1, midnight would read as unset.
  value.time.SetHour(hour + 1);
  value.time.SetMinute(minute + 1);
  value.time.SetSecond(second + 1);
  value.time.SetMillisecond(ms + 1);
  return value;
}

// The six values differ, so a colour read back from the axis tells which part it was given to.
inline constexpr COLORREF kLesserColor = 0x000011, kGreaterColor = 0x000022, kMinorColor = 0x000033,
                          kMajorColor = 0x000044, kOutlineColor = 0x000055, kFillColor = 0x000066;

// Needs the started library.
inline void Dress(CDeviceAxis& axis) {
  const LOGFONTW greater = testing_support::LogFont({L"Arial", 12, 700});
  const LOGFONTW lesser = testing_support::LogFont({L"Times New Roman", 9});
  axis.SetGreaterFont(&greater);
  axis.SetLesserFont(&lesser);
  axis.SetGreaterFontColor(&kGreaterColor);
  axis.SetLesserFontColor(&kLesserColor);
  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
  axis.SetShadow(&shadow);
  axis.SetBorderVisibility(DIR_TOP | DIR_BOTTOM);
  // One pen serves the major tics, the minor tics and the outline.
  const CPenStyle pen(0, CPenStyle::kOnePoint);
  axis.GetMajorTic().SetFGColor(&kMajorColor);
  axis.GetMajorTic().SetPenStyle(&pen);
  axis.GetMajorTic().SetHeight(0.1);
  axis.GetMajorTic().SetVisibility(true);
  // Minor tics get no visibility here, unlike the major ones; a test that depends on it sets it
  // itself.
  axis.GetMinorTic().SetFGColor(&kMinorColor);
  axis.GetMinorTic().SetPenStyle(&pen);
  axis.GetMinorTic().SetHeight(0.05);
  const CFillStyle fill = testing_support::Fill(CFillStyle::FILL_SOLID, kFillColor);
  axis.SetFill(&fill);
  // The outline reaches the axis in three steps: the node in the property set, the set in the
  // style, the style on the axis. The node is filled in before style.Set takes the set.
  CDeviceAxisStyle style;
  CAxisPropertySet set(axis);
  set.m_Node.SetFgColor(&kOutlineColor);
  set.m_Node.SetFgStyle(&pen);
  set.m_Node.SetNodeType(NODE_ROUNDED_RECTANGLE);
  style.Set(set);
  axis.SetStyle(&style);
}

}  // namespace axis_samples
