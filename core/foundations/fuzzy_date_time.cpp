// CFuzzyDateTime's setters, expansion, comparison and stored form.
#include "core/foundations/fuzzy_date_time.h"

#include "core/foundations/date_math_private.h"
#include "core/foundations/date_stored_private.h"
#include "core/foundations/range_compare_private.h"

namespace {

using date_math::Byte;

// Hour, minute, second and millisecond from the source where set, else from the fallback (stored values);
// the finer fields unset.
BIGTIME Widened(const BIGTIME& shape, const BIGTIME& source, const int fallback[4]) {
  BIGTIME t(shape);
  t.Reset();
  // Stored fields are value + 1, so zero means not given and midnight's hour, 1, is kept. 14:30 is
  // held as 15, 31, 0, 0; filled from kEnd it becomes 15, 31, 60, 1000, which is 14:30:59.999.
  t.SetHour(source.Hour() ? source.Hour() : fallback[0]);
  t.SetMinute(source.Minute() ? source.Minute() : fallback[1]);
  t.SetSecond(source.Second() ? source.Second() : fallback[2]);
  t.SetMillisecond(source.Millisecond() ? source.Millisecond() : fallback[3]);
  return t;
}

// Stored forms of 00:00:00.000 and, below, 23:59:59.999.
constexpr int kStart[4] = {1, 1, 1, 1};
constexpr int kEnd[4] = {24, 60, 60, 1000};

}  // namespace

CFuzzyDateTime::CFuzzyDateTime(const tagBIGDATETIME& e, const tagBIGDATETIME& l)
    : CFuzzyDate(e.date, l.date), earliestTime(e.time), latestTime(l.time) {}

CFuzzyDateTime::CFuzzyDateTime(const BIGDATE& earliestDate, const BIGTIME& earliestTime, const BIGDATE& latestDate,
                               const BIGTIME& latestTime)
    : CFuzzyDate(earliestDate, latestDate), earliestTime(earliestTime), latestTime(latestTime) {}

void CFuzzyDateTime::Set(const BIGDATE* earliestDate, const BIGTIME* earliestTimeIn, const BIGDATE* latestDate,
                         const BIGTIME* latestTimeIn) {
  if (earliestDate) earliest = *earliestDate;
  if (latestDate) latest = *latestDate;
  SetTimes(earliestTimeIn, latestTimeIn);
}

void CFuzzyDateTime::Set(const tagBIGDATETIME& e, const tagBIGDATETIME& l) { Set(&e.date, &e.time, &l.date, &l.time); }

void CFuzzyDateTime::SetDates(const BIGDATE& earliestDate, const BIGDATE& latestDate) {
  earliest = earliestDate;
  latest = latestDate;
}

void CFuzzyDateTime::SetTimes(const BIGTIME* earliestTimeIn, const BIGTIME* latestTimeIn) {
  // Reset before the copies, so the pointers must not refer to this object's own times.
  ClearTimes();
  if (earliestTimeIn) earliestTime = *earliestTimeIn;
  if (latestTimeIn) latestTime = *latestTimeIn;
}

// Qualified because a plain Clear would be this class's own, which calls ClearDates and would
// recurse without end.
void CFuzzyDateTime::ClearDates() { CFuzzyDate::Clear(); }

void CFuzzyDateTime::ClearTimes() {
  earliestTime.Reset();
  latestTime.Reset();
}

void CFuzzyDateTime::Clear() {
  ClearDates();
  ClearTimes();
}

CFuzzyDateTime CFuzzyDateTime::Expand() const {
  const CFuzzyDate dates = CFuzzyDate::Expand();
  // Compared after widening, so a bare month counts as several days and the today value as one.
  const bool oneDay = dates.earliest == dates.latest;
  // Without a latest time, one day at 14:30 ends at 14:30:59.999, but 5 to 7 March from 14:30 ends
  // on the 7th at 23:59:59.999.
  const BIGTIME& endSource = latestTime.IsEmpty() && oneDay ? earliestTime : latestTime;
  return CFuzzyDateTime(dates.earliest, Widened(earliestTime, earliestTime, kStart), dates.latest,
                        Widened(latestTime, endSource, kEnd));
}

void CFuzzyDateTime::GetRange(tagBIGDATETIME& e, tagBIGDATETIME& l) const {
  CFuzzyDateTime range = Expand();
  e = range.GetEarliest();
  l = range.GetLatest();
}

bool CFuzzyDateTime::IsValid() const {
  CFuzzyDateTime range = Expand();
  return CFuzzyDate::IsValid() && range.earliestTime.IsValid() && range.latestTime.IsValid();
}

bool CFuzzyDateTime::IsExactMoment() const {
  // Midnight passes, as 00:00:00 is stored as 1, 1, 1. Milliseconds and finer fields are not
  // looked at.
  bool fullStart = earliestTime.Hour() && earliestTime.Minute() && earliestTime.Second();
  bool noEnd = !latestTime.Hour() && !latestTime.Minute() && !latestTime.Second();
  return IsSingle() && fullStart && noEnd;
}

bool CFuzzyDateTime::IsEmpty() const { return CFuzzyDate::IsEmpty() && IsTimeEmpty(); }

bool CFuzzyDateTime::Intersects(const CFuzzyDateTime& other) const {
  tagBIGDATETIME start, end, otherStart, otherEnd;
  GetRange(start, end);
  other.GetRange(otherStart, otherEnd);
  // The comparisons are strict: a range ending at the very instant the other starts does not
  // intersect it.
  return !start.date.IsEmpty() && start < otherEnd && !end.date.IsEmpty() && end > otherStart;
}

bool CFuzzyDateTime::operator==(const CFuzzyDateTime& other) const {
  if (!CFuzzyDate::operator==(other)) return false;
  // Times are compared widened, so a day with no times equals the same day given from 00:00:00.000
  // to 23:59:59.999, and anything finer than a millisecond is ignored.
  CFuzzyDateTime a = Expand();
  CFuzzyDateTime b = other.Expand();
  return a.earliestTime == b.earliestTime && a.latestTime == b.latestTime;
}

bool CFuzzyDateTime::IsBefore(const CFuzzyDateTime& other) const {
  // Times count only when the widened dates are equal. On the same day, 10:00 to 12:00 against
  // 11:00 to 11:30 is both before (10:00 < 11:30) and after (12:00 > 11:00).
  if (!CFuzzyDate::operator==(other)) return CFuzzyDate::IsBefore(other);
  CFuzzyDateTime a = Expand();
  CFuzzyDateTime b = other.Expand();
  return a.latestTime < b.latestTime || a.earliestTime < b.latestTime;
}

bool CFuzzyDateTime::IsAfter(const CFuzzyDateTime& other) const {
  if (!CFuzzyDate::operator==(other)) return CFuzzyDate::IsAfter(other);
  CFuzzyDateTime a = Expand();
  CFuzzyDateTime b = other.Expand();
  return a.earliestTime > b.earliestTime || a.latestTime > b.earliestTime;
}

int CFuzzyDateTime::Compare(const CFuzzyDateTime& other) const { return CompareRanges(*this, other); }

void CFuzzyDateTime::GetFields(int& earliestDay, int& earliestMonth, int64_t& earliestYear, int& earliestHour,
                               int& earliestMinute, int& earliestSecond, int& latestDay, int& latestMonth,
                               int64_t& latestYear, int& latestHour, int& latestMinute, int& latestSecond) const {
  // The parts as held, not widened: an hour of 0 was not given and 1 is the hour from midnight,
  // while the today value comes out as day 255 and month 255.
  earliestDay = earliest.day;
  earliestMonth = earliest.month;
  earliestYear = earliest.year;
  earliestHour = earliestTime.Hour();
  earliestMinute = earliestTime.Minute();
  earliestSecond = earliestTime.Second();
  latestDay = latest.day;
  latestMonth = latest.month;
  latestYear = latest.year;
  latestHour = latestTime.Hour();
  latestMinute = latestTime.Minute();
  latestSecond = latestTime.Second();
}

void CFuzzyDateTime::SetFields(int earliestDay, int earliestMonth, int64_t earliestYear, int hour, int minute,
                               int second, int latestDay, int latestMonth, int64_t latestYear) {
  earliest = BIGDATE(earliestYear, Byte(earliestMonth), Byte(earliestDay));
  latest = BIGDATE(latestYear, Byte(latestMonth), Byte(latestDay));
  ClearTimes();
  earliestTime = BIGTIME(hour, minute, second);
  latestTime = BIGTIME(hour, minute, second);
}

int CFuzzyDateTime::Write(FILE* file) const {
  // The base call turns a null file away with -1, so the time calls are not reached with one.
  if (int result = CFuzzyDate::Write(file)) return result;
  if (int result = date_stored::WriteTime(file, earliestTime)) return result;
  return date_stored::WriteTime(file, latestTime);
}

int CFuzzyDateTime::Read(FILE* file) {
  if (int result = CFuzzyDate::Read(file)) return result;
  // By here the dates have been replaced, so a failed time leaves them changed.
  if (int result = date_stored::ReadTime(file, earliestTime)) return result;
  return date_stored::ReadTime(file, latestTime);
}
