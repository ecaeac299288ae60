// CDeviceAxis: the texts and positions of the main and the secondary label rows.
#include <array>
#include <optional>

#include "core/axis/device_axis.h"
#include "core/axis/label_picture.h"
#include "core/foundations/date_locale.h"
#include "core/foundations/date_settings.h"
#include "core/foundations/fuzzy_date_time.h"

namespace {

// The parts a main label leaves out, by unit: the label names its own period alone.
std::array<int32_t, 4> MainLabelHides(int32_t unit) {
  // Lists shorter than four are filled up with zeros, and Hidden hands all four entries to
  // ClearUnits. Minutes hide the seconds too, while the default case keeps them.
  switch (unit) {
    case DTU_YEAR: return {DTU_MONTH, DTU_DAY};
    case DTU_QUARTER:
    case DTU_MONTH: return {DTU_YEAR, DTU_DAY};
    case DTU_WEEK:
    case DTU_DAY: return {DTU_YEAR, DTU_MONTH};
    case DTU_HOUR:
    case DTU_MINUTE: return {DTU_YEAR, DTU_MONTH, DTU_DAY, DTU_SECOND};
    default: return {DTU_YEAR, DTU_MONTH, DTU_DAY};
  }
}

// The secondary row compares neighbours down to the next coarser period of its unit.
int32_t CoarserLevel(int32_t unit) {
  // A year unit does not get here, since BuildMinorLabel treats it as full before comparing.
  switch (unit) {
    case 2:
    case 3: return DTU_YEAR;
    case 4:
    case 5: return DTU_MONTH;
    case 6: return DTU_DAY;
    case 7: return DTU_HOUR;
    default: return DTU_MINUTE;
  }
}

// The parts a secondary label leaves out: its first label (and one starting a new coarser period) shows
// the coarser parts, the others do not.
std::array<int32_t, 4> SecondaryLabelHides(int32_t unit, bool full) {
  // The year is tested first because it would also pass the month test below, which would leave
  // the month showing.
  if (full) {
    if (unit == DTU_YEAR) return {DTU_MONTH, DTU_DAY};
    if (unit <= DTU_MONTH) return {DTU_DAY};
    return {};
  }
  if (unit == DTU_YEAR) return {DTU_YEAR, DTU_MONTH, DTU_DAY};
  if (unit <= DTU_MONTH) return {DTU_YEAR, DTU_DAY};
  if (unit <= DTU_DAY) return {DTU_YEAR};
  return {DTU_YEAR, DTU_MONTH, DTU_DAY};
}

// Works on a copy: the callers still need the full date to find the label's position.
tagBIGDATETIME Hidden(const tagBIGDATETIME& date, const std::array<int32_t, 4>& parts) {
  tagBIGDATETIME copy(date);
  copy.ClearUnits(parts.data(), static_cast<int>(parts.size()));
  return copy;
}

}  // namespace

CString CDeviceAxis::BuildLabelString(const tagBIGDATETIME& date, const wchar_t* picture, int unit) {
  const CFuzzyDateTime alone(date, tagBIGDATETIME());
  return unit < DTU_HOUR ? alone.FormatDate(picture) : alone.FormatTime(picture);
}

// The text comes from the date with parts hidden, the position from the untouched date. The
// position is relative to offset: a date at 3.5 with an offset of 1 lands at 2.5. The coordinate
// across the axis stays 0.
bool CDeviceAxis::BuildMajorLabel(const tagBIGDATETIME& date, double offset, CLabel& label) const {
  const uint32_t unit = GetUnitType();
  if (unit == 0 || unit == kNoUnit) return false;
  const CString picture = unit < DTU_HOUR ? LabelDatePicture(GetDLLDateFormat()) : GetLocaleTimeFormat();
  label.text = BuildLabelString(Hidden(date, MainLabelHides(static_cast<int32_t>(unit))), picture, static_cast<int>(unit));
  label.x = label.y = 0;
  if (IsVertical()) label.y = GetYPosFromUnit(&date) - offset;
  else label.x = GetXPosFromUnit(&date) - offset;
  return true;
}

bool CDeviceAxis::BuildMajorLabel(int tic, double offset, CLabel& label) const {
  tagBIGDATETIME date;
  if (!m_pUnit || !m_pUnit->TicToUnit(tic, &date)) return false;
  return BuildMajorLabel(date, offset, label);
}

// Without a secondary unit this succeeds and leaves the label as it was. A null previous marks the
// first label of the row, which is written in full.
bool CDeviceAxis::BuildMinorLabel(const tagBIGDATETIME& date, const tagBIGDATETIME* previous, double offset,
                                  CLabel& label) const {
  const int32_t unit = m_nSecondaryUnit;
  if (unit <= DTU_NONE) return true;
  if (unit > DTU_SECOND) return false;
  // In a month row, January 2021 after December 2020 shows its year again, while February 2021
  // after January shows the month alone.
  const bool full = previous == nullptr || unit == DTU_YEAR || date.CompareAtUnit(*previous, CoarserLevel(unit)) != 0;
  const CString picture = LabelDatePicture(GetDLLDateFormat());
  // The picture is a date picture, so the unit is capped at the day to make BuildLabelString
  // format a date for finer units too.
  label.text = BuildLabelString(Hidden(date, SecondaryLabelHides(unit, full)), picture, std::min<int>(unit, DTU_DAY));
  label.x = label.y = 0;
  if (IsVertical()) label.y = GetYPosFromUnit(&date);
  else label.x = GetXPosFromUnit(&date) - offset;
  return true;
}

void CDeviceAxis::BuildMajorLabels() {
  m_MajorLabels.clear();
  tagBIGDATETIME end;
  if (!GetEndUnit(&end)) return;
  const double endPosition = IsVertical() ? GetYPosFromUnit(&end) : GetXPosFromUnit(&end);
  const double origin = IsVertical() ? GetYPosFromTic(0) : GetXPosFromTic(0);
  // These three carry the state of the break search from one tic to the next, so they must live
  // outside the loop.
  int index = -1;
  double wholeStart = -1, wholeEnd = -1;
  // The tic count may be fractional: 4.5 gives tics 0 to 4, and a whole 4 also includes tic 4 at
  // the very end.
  for (double tic = 0; tic <= m_dNumTics; tic += 1) {
    if (GetBreak_Loop(tic, index, wholeStart, wholeEnd) >= 0) continue;
    CLabel label;
    if (!BuildMajorLabel(static_cast<int>(tic), origin, label)) continue;
    if ((IsVertical() ? label.y : label.x) > endPosition) continue;
    m_MajorLabels.push_back(label);
  }
}

void CDeviceAxis::BuildMinorLabels() {
  m_SecondaryLabels.clear();
  tagBIGDATETIME date, end;
  if (m_nSecondaryUnit <= DTU_NONE || !GetStartUnit(&date) || !GetEndUnit(&end)) return;
  const double offset = GetXPosFromUnit(&date), endPosition = GetXPosFromUnit(&end);
  // The period's start and its successor each keep their own search state, as the two dates are
  // looked up alternately.
  int hereIndex = -1, nextIndex = -1;
  double hereStart = -1, hereEnd = -1, nextStart = -1, nextEnd = -1;
  std::optional<tagBIGDATETIME> previous;
  while (date < end) {
    const tagBIGDATETIME next = date.AddUnits(m_nSecondaryUnit, 1);
    // The calendar ends before the axis does: nothing further can be labelled.
    if (!(next > date)) break;
    const int here = GetBreak_Loop(TicOf(&date), hereIndex, hereStart, hereEnd);
    const int after = GetBreak_Loop(TicOf(&next), nextIndex, nextStart, nextEnd);
    // A period is left out only when its start and the next one's start lie in the same break. One
    // that is partly hidden, or reaches from one break into another, keeps its label.
    if (here < 0 || here != after) {
      CLabel label;
      if (BuildMinorLabel(date, previous ? &*previous : nullptr, offset, label) && endPosition > label.x) {
        m_SecondaryLabels.push_back(label);
      }
      // Hidden periods do not become the previous one. If a break swallows November to January,
      // February 2021 is compared with October 2020 and so shows its year.
      previous = date;
    }
    date = next;
  }
}

// Fills both rows in two stages: labels with positions first, then measured and thinned text
// boxes. Without a context the first stage still runs, but the result is false and the labels stay
// dirty.
bool CDeviceAxis::BuildLabels(CDC* dc) {
  // Written as a negated "less than" so that a tic count that is not a number is refused as well;
  // the loop in BuildMajorLabels relies on this bound.
  if (!m_pUnit || !(m_dNumTics < kTooManyTics)) return false;
  BuildMajorLabels();
  BuildMinorLabels();
  if (dc == nullptr) return false;
  BuildTextOutput(dc, m_MajorLabels, m_MajorTexts, ZONE_MAIN);
  // All four secondary zones share this one set of texts; DrawLabels places it in the zone being
  // drawn.
  BuildTextOutput(dc, m_SecondaryLabels, m_SecondaryTexts, ZONE_SECONDARY_ABOVE);
  ShuffleTextOutput(m_MajorTexts);
  ShuffleTextOutput(m_SecondaryTexts);
  m_bLabelsDirty = false;
  return true;
}
