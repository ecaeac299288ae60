// tagBIGDATETIME, the point in time of the whole system: a BIGDATE and a BIGTIME, with unit steps.
#pragma once

#include "core/foundations/big_date.h"
#include "core/foundations/big_time.h"

// The neighbouring unit that a date-time actually stores (0 where there is none).
int32_t GetFinerUnit(int32_t unit);
int32_t GetCoarserUnit(int32_t unit);

// Stored as 19 bytes: the BIGDATE (offsets 0-9) then the BIGTIME (offsets 10-18).
#pragma pack(push, 1)
struct tagBIGDATETIME {
  BIGDATE date;
  BIGTIME time;

  tagBIGDATETIME() = default;
  tagBIGDATETIME(const tagBIGDATETIME&) = default;
  tagBIGDATETIME& operator=(const tagBIGDATETIME&) = default;
  explicit tagBIGDATETIME(const BIGDATE& d) : date(d) {}
  tagBIGDATETIME(const BIGDATE& d, const BIGTIME& t) : date(d), time(t) {}

  bool operator==(const tagBIGDATETIME& o) const { return date == o.date && time == o.time; }
  bool operator!=(const tagBIGDATETIME& o) const { return !(*this == o); }
  bool operator<(const tagBIGDATETIME& o) const { return date < o.date || (date == o.date && time < o.time); }
  bool operator<=(const tagBIGDATETIME& o) const { return date < o.date || (date == o.date && time <= o.time); }
  bool operator>(const tagBIGDATETIME& o) const { return date > o.date || (date == o.date && time > o.time); }
  bool operator>=(const tagBIGDATETIME& o) const { return date > o.date || (date == o.date && time >= o.time); }

  // The finest known component as a DATETIME_UNIT_TYPES value.
  int32_t GetPrecision() const;
  // 1 year; 2, 3 month; 4, 5 day; 6 hour; 7 minute; 8 second and every finer field.
  void ClearUnit(int32_t unit);
  // Applies ClearUnit to each entry up to count entries, stopping at the first 0.
  void ClearUnits(const int32_t* units, int count);
  // 0 equal, 1 this later, -1 earlier, once every unit finer than the given one is cleared in both
  // (unit 0: whole values).
  int CompareAtUnit(const tagBIGDATETIME& other, int32_t unit) const;
  // The value moved by n units, its finer fields at the start of the unit. Time units carry whole days
  // into the date from the full count, however many days that is.
  tagBIGDATETIME AddUnits(int32_t unit, int64_t n) const;

  // The date label followed directly by the time label.
  CString LabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator) const;
  bool LabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator, wchar_t* output, int capacity) const;
};
#pragma pack(pop)
static_assert(sizeof(tagBIGDATETIME) == 19);
