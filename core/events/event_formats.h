// The class-wide date and time formats of events and the check of typed numeric texts.
#pragma once

#include "platform/win/cstring.h"

// Static members shared by every event; the event record derives from this class, so they are reached
// as cEVENT::SetDateFormat and so on.
class cEventFormats {
 public:
  // Both start empty; an empty one is filled from the date library before an event's text is made.
  static CString m_szDateFormat;
  static CString m_szTimeFormat;

  // Replace one format and return the text it replaced.
  static CString SetDateFormat(const wchar_t* format);
  static CString SetTimeFormat(const wchar_t* format);
  static const CString& GetStringTimeFormat();
  // Fills an empty date format from the library date format and an empty time format from the locale's
  // time picture.
  static void FillEmptyFormats();

  // True when the text, after one optional leading "-", has at most integerDigits digits and, when a
  // fraction is allowed, one separator from separators followed by at most fractionDigits digits. A
  // negative integerDigits accepts any text; the empty text and a lone "-" are valid.
  static bool CheckDigitalValidity(const wchar_t* text, int integerDigits, int fractionDigits,
                                   const wchar_t* separators, bool allowFraction);
};
