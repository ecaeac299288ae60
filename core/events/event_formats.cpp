// The events' shared format texts and the numeric text check.
#include "core/events/event_formats.h"

#include <cwchar>

#include "core/foundations/date_locale.h"
#include "core/foundations/date_settings.h"

// Holds the date and time format texts shared by all events and checks typed numbers against digit
// limits. The setters hand back the replaced text, so a caller can put it back later, and filling
// touches only a format that is empty.
CString cEventFormats::m_szDateFormat;
CString cEventFormats::m_szTimeFormat;

CString cEventFormats::SetDateFormat(const wchar_t* format) {
  CString previous = m_szDateFormat;
  m_szDateFormat = format;
  return previous;
}

CString cEventFormats::SetTimeFormat(const wchar_t* format) {
  CString previous = m_szTimeFormat;
  m_szTimeFormat = format;
  return previous;
}

const CString& cEventFormats::GetStringTimeFormat() { return m_szTimeFormat; }

void cEventFormats::FillEmptyFormats() {
  if (m_szDateFormat.IsEmpty()) m_szDateFormat = GetDLLDateFormat();
  if (m_szTimeFormat.IsEmpty()) m_szTimeFormat = GetLocaleTimeFormat();
}

bool cEventFormats::CheckDigitalValidity(const wchar_t* text, int integerDigits, int fractionDigits,
                                         const wchar_t* separators, bool allowFraction) {
  if (!text) return true;
  const wchar_t* p = text;
  if (*p == L'-') ++p;
  if (integerDigits < 0) return true;
  auto isDigit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
  for (; *p; ++p) {
    if (isDigit(*p)) {
      // The limit counts down and fails at the digit after the last allowed one: with
      // integerDigits 2, "-12" passes and "123" fails at the 3. Leading zeros count too.
      if (integerDigits-- == 0) return false;
      continue;
    }
    if (!allowFraction || !separators || !std::wcschr(separators, *p)) return false;
    int fraction = 0;
    for (++p; *p; ++p) {
      // A second separator fails here as a non-digit, while "12." passes with no fraction digits.
      if (!isDigit(*p) || ++fraction > fractionDigits) return false;
    }
    return true;
  }
  return true;
}
