// CFuzzyDate: a date range of two BIGDATEs, earliest then latest, widened to the days it stands for.
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/foundations/big_date.h"
#include "platform/win/cstring.h"

struct TIC_LABEL_TOKENS;

// What is wrong with a start/end entry; the dialogs turn the code into a message.
enum DATE_ERRORS : int32_t {
  DATE_ERROR_NONE = 0,
  DATE_ERROR_START_INVALID = 1,
  DATE_ERROR_END_INVALID = 2,
  DATE_ERROR_END_BEFORE_START = 3,
  DATE_ERROR_START_MISSING = 6,
  DATE_ERROR_END_MISSING = 7,
  DATE_ERROR_START_TIME_INVALID = 8,
  DATE_ERROR_END_TIME_INVALID = 9,
  DATE_ERROR_START_TIME_MISSING = 10,
  DATE_ERROR_END_TIME_MISSING = 11,
  DATE_ERROR_END_TIME_BEFORE_START_TIME = 12,
};

// A single known date has an empty latest end. Stored as 20 bytes: earliest BIGDATE, latest BIGDATE.
class CFuzzyDate {
 public:
  BIGDATE earliest;
  BIGDATE latest;

  CFuzzyDate() = default;
  CFuzzyDate(const CFuzzyDate&) = default;
  CFuzzyDate& operator=(const CFuzzyDate&) = default;
  virtual ~CFuzzyDate() = default;
  CFuzzyDate(const BIGDATE& earliest, const BIGDATE& latest) : earliest(earliest), latest(latest) {}
  CFuzzyDate(int32_t packedEarliest, int32_t packedLatest) : earliest(packedEarliest), latest(packedLatest) {}
  CFuzzyDate(int earliestDay, int earliestMonth, int64_t earliestYear, int latestDay, int latestMonth,
             int64_t latestYear);

  // The value that stands for the current date whenever it is expanded.
  static CFuzzyDate Today();

  void Clear();
  bool IsToday() const;
  bool IsSingle() const;  // a complete earliest date and an empty latest
  bool IsEmpty() const;

  // The full-day range the value stands for: unknown parts widened, today resolved from the clock.
  CFuzzyDate Expand() const;
  bool IsValid() const;

  // On expanded values. Compare answers 0 for overlapping ranges as well as for equal ones, so it is not
  // an ordering to sort by.
  bool operator==(const CFuzzyDate& other) const;
  bool operator!=(const CFuzzyDate& other) const { return !(*this == other); }
  bool operator<=(const CFuzzyDate& other) const { return *this == other || IsBefore(other); }
  bool operator>=(const CFuzzyDate& other) const { return *this == other || IsAfter(other); }
  bool IsBefore(const CFuzzyDate& other) const;
  bool IsAfter(const CFuzzyDate& other) const;
  int Compare(const CFuzzyDate& other) const;

  // The earliest date in the picture, then " - " and the latest when it differs and has a year; the today
  // value gives the today word when asked. False without a buffer.
  bool Format(const wchar_t* picture, wchar_t* output, int capacity, bool todayAsWord) const;
  CString FormatText(const wchar_t* picture, bool todayAsWord) const;
  CString FormatDefault(bool todayAsWord) const;
  // The earliest date label followed by the latest date label.
  CString TicLabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator) const;
  bool TicLabelText(const TIC_LABEL_TOKENS& tokens, const wchar_t* separator, wchar_t* output, int capacity) const;

  // The today word anywhere in the earliest text gives the today value; an empty earliest text an empty
  // earliest date. latestText may be null.
  bool Parse(const wchar_t* earliestText, const wchar_t* latestText = nullptr);
  // Parse(text), and in `exists` whether the text is a date that exists (IsValidDateText): one reading of
  // the text gives both.
  bool ParseExisting(const wchar_t* text, bool& exists);
  static int32_t ValidateRange(const CFuzzyDate& start, const CFuzzyDate& end, bool datesRequired);

  static constexpr int StoredSize() { return 20; }
  // 0 on success; otherwise the stream's error indicator, or -1 when the stream ended early.
  int Write(FILE* file) const;
  int Read(FILE* file);
};

// Validates two date texts: 1 or 2 for a text that does not parse or parses to nothing, else the range's code.
int32_t ValidateDates(const wchar_t* startText, const wchar_t* endText, bool datesRequired);
