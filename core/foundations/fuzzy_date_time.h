// CFuzzyDateTime: a fuzzy date range with an earliest and a latest time of day.
#pragma once

#include "core/foundations/big_date_time.h"
#include "core/foundations/fuzzy_date.h"

// Stored as 38 bytes: the 20 date bytes, then the earliest BIGTIME (9 bytes), then the latest (9 bytes).
class CFuzzyDateTime : public CFuzzyDate {
 public:
  BIGTIME earliestTime;
  BIGTIME latestTime;

  CFuzzyDateTime() = default;
  CFuzzyDateTime(const CFuzzyDateTime&) = default;
  CFuzzyDateTime& operator=(const CFuzzyDateTime&) = default;
  CFuzzyDateTime(const tagBIGDATETIME& earliest, const tagBIGDATETIME& latest);
  CFuzzyDateTime(const BIGDATE& earliestDate, const BIGTIME& earliestTime, const BIGDATE& latestDate,
                 const BIGTIME& latestTime);

  // Each given date replaces its end; both times are reset, then set where given.
  void Set(const BIGDATE* earliestDate, const BIGTIME* earliestTime, const BIGDATE* latestDate,
           const BIGTIME* latestTime);
  void Set(const tagBIGDATETIME& earliest, const tagBIGDATETIME& latest);
  void SetDates(const BIGDATE& earliestDate, const BIGDATE& latestDate);
  void SetTimes(const BIGTIME* earliestTime, const BIGTIME* latestTime);
  void ClearDates();
  void ClearTimes();
  void Clear();

  // Dates widened as for CFuzzyDate; the earliest time from 00:00:00.000 and the latest to 23:59:59.999
  // in the fields not given (a single time on one day spans its own minute or second).
  CFuzzyDateTime Expand() const;
  void GetRange(tagBIGDATETIME& earliest, tagBIGDATETIME& latest) const;
  bool IsValid() const;
  // A single complete date with a full earliest time and no latest time.
  bool IsExactMoment() const;
  tagBIGDATETIME GetEarliest() const { return tagBIGDATETIME(earliest, earliestTime); }
  tagBIGDATETIME GetLatest() const { return tagBIGDATETIME(latest, latestTime); }
  bool IsEmpty() const;
  bool IsTimeEmpty() const { return earliestTime.IsEmpty() && latestTime.IsEmpty(); }
  // Both ends strictly overlap the other's range.
  bool Intersects(const CFuzzyDateTime& other) const;

  bool operator==(const CFuzzyDateTime& other) const;
  bool operator!=(const CFuzzyDateTime& other) const { return !(*this == other); }
  bool operator<=(const CFuzzyDateTime& other) const { return *this == other || IsBefore(other); }
  bool operator>=(const CFuzzyDateTime& other) const { return *this == other || IsAfter(other); }
  bool IsBefore(const CFuzzyDateTime& other) const;
  bool IsAfter(const CFuzzyDateTime& other) const;
  int Compare(const CFuzzyDateTime& other) const;

  // Stored values (value + 1 for the time fields).
  void GetFields(int& earliestDay, int& earliestMonth, int64_t& earliestYear, int& earliestHour,
                 int& earliestMinute, int& earliestSecond, int& latestDay, int& latestMonth, int64_t& latestYear,
                 int& latestHour, int& latestMinute, int& latestSecond) const;
  // Both times get the same hour, minute and second; finer fields unset.
  void SetFields(int earliestDay, int earliestMonth, int64_t earliestYear, int hour, int minute, int second,
                 int latestDay, int latestMonth, int64_t latestYear);

  bool FormatDate(const wchar_t* picture, wchar_t* output, int capacity, bool todayAsWord) const {
    return Format(picture, output, capacity, todayAsWord);
  }
  CString FormatDate(const wchar_t* picture, bool todayAsWord = false) const {
    return FormatText(picture, todayAsWord);
  }
  // The earliest time, then " - " and the latest when it differs and has an hour; cut at capacity - 1
  // characters. False without a buffer.
  bool FormatTime(const wchar_t* picture, wchar_t* output, int capacity) const;
  CString FormatTime(const wchar_t* picture) const;  // the same, cut at 1023 characters
  // Earliest date, earliest time, latest date and latest time labels.
  CString TicLabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator) const;
  bool TicLabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator, wchar_t* output, int capacity) const;

  bool Parse(const wchar_t* earliestDate, const wchar_t* earliestTime, const wchar_t* latestDate,
             const wchar_t* latestTime);
  // A bare earliest hour means the full hour (minute and second 0); either text may be null.
  bool ParseTime(const wchar_t* earliestText, const wchar_t* latestText);
  static int32_t Validate(const CFuzzyDateTime& start, const CFuzzyDateTime& end, bool timesRequired);

  static constexpr int StoredSize() { return 38; }
  int Write(FILE* file) const;
  int Read(FILE* file);
};

// Parses and validates a whole start/end entry into a DATE_ERRORS code.
int32_t ValidateDateTimeTexts(const wchar_t* startDate, const wchar_t* startTime, const wchar_t* endDate,
                              const wchar_t* endTime, bool timesRequired);
// The same, where a side's date text has been read already: a non-null `startRead` or `endRead` is what
// that date text reads as, and the text is not read again.
int32_t ValidateDateTimeTexts(const wchar_t* startDate, const CFuzzyDate* startRead, const wchar_t* startTime,
                              const wchar_t* endDate, const CFuzzyDate* endRead, const wchar_t* endTime,
                              bool timesRequired);
