// Fixed-buffer text building for the crash handler.
#include "libs/faultaid/signal_safe_text.h"

namespace faultaid {

// Builds text in a fixed buffer that the caller owns, without using the heap. The appending
// methods all pass their bytes to Add, which cuts what does not fit and ends the text again, so
// the buffer is a valid string after each call. A new SafeText empties its buffer and starts over.
// FormatCTime works out a calendar date by arithmetic alone and writes it through the same calls.
SafeText::SafeText(char* buffer, size_t size) : m_buffer(buffer), m_size(size) {
  if (m_size) m_buffer[0] = '\0';
}

SafeText& SafeText::Add(const char* text, size_t count) {
  // Keeps one byte for the terminator: a buffer of 4 holds 3 characters, and a size of 0 is never
  // written to.
  for (size_t i = 0; i < count && m_length + 1 < m_size; ++i) m_buffer[m_length++] = text[i];
  if (m_size) m_buffer[m_length] = '\0';
  return *this;
}

SafeText& SafeText::Add(const char* text) {
  size_t count = 0;
  while (text[count]) ++count;
  return Add(text, count);
}

SafeText& SafeText::Hex8(uint32_t value) {
  static const char kDigits[] = "0123456789ABCDEF";
  char digits[8];
  // Fills from the right, which keeps leading zeros: 0x1F gives "0000001F".
  for (int i = 7; i >= 0; --i, value >>= 4) digits[i] = kDigits[value & 0xF];
  return Add(digits, 8);
}

// Digits come out lowest first and are reversed below. Zero still gives one digit, and 7 with a
// minimum of 2 and a blank as pad gives " 7". The largest 64-bit value has 20 digits, so 24 bytes
// hold it.
SafeText& SafeText::Decimal(uint64_t value, int minDigits, char pad) {
  char digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value);
  while (n < minDigits && n < 24) digits[n++] = pad;
  char ordered[24];
  for (int i = 0; i < n; ++i) ordered[i] = digits[n - 1 - i];
  return Add(ordered, static_cast<size_t>(n));
}

SafeText& SafeText::Wide(const wchar_t* text) {
  for (; *text; ++text) {
    uint32_t c = static_cast<uint32_t>(*text);
    // Surrogates and values beyond Unicode have no UTF-8 form; U+FFFD takes their place.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    char bytes[4];
    size_t n;
    if (c < 0x80) {
      bytes[0] = static_cast<char>(c);
      n = 1;
    } else if (c < 0x800) {
      bytes[0] = static_cast<char>(0xC0 | (c >> 6));
      bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
      n = 2;
    } else if (c < 0x10000) {
      bytes[0] = static_cast<char>(0xE0 | (c >> 12));
      bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
      n = 3;
    } else {
      bytes[0] = static_cast<char>(0xF0 | (c >> 18));
      bytes[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      bytes[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes[3] = static_cast<char>(0x80 | (c & 0x3F));
      n = 4;
    }
    if (m_length + n + 1 > m_size) break;  // never half a character
    Add(bytes, n);
  }
  return *this;
}

void FormatCTime(int64_t localSeconds, char (&out)[25]) {
  static const char kDays[] = "SunMonTueWedThuFriSat";
  static const char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
  int64_t days = localSeconds / 86400;
  int64_t rest = localSeconds % 86400;
  // Division rounds toward zero, so times before 1970 need this step: -1 becomes day -1 at second
  // 86399.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  // Adding 11 keeps the index from going negative: day 0 gives 4 (Thu), day -1 gives 3 (Wed).
  const int64_t weekday = ((days % 7) + 11) % 7;  // 1970-01-01 was a Thursday
  // Civil date from a day count (Howard Hinnant's days_from_civil, inverted).
  const int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t dayOfEra = z - era * 146097;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int64_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  // Shifted months count from March, so 10 and 11 are January and February of the next calendar
  // year, hence the 1 added below. Day 0 gives shifted month 10 and year 1969 before that, so
  // January 1970.
  const int64_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

  // With a four-digit year the text takes 24 characters, which fills the buffer exactly.
  SafeText text(out, sizeof out);
  text.Add(kDays + weekday * 3, 3).Add(" ").Add(kMonths + (month - 1) * 3, 3).Add(" ");
  text.Decimal(static_cast<uint64_t>(day), 2, ' ').Add(" ");
  text.Decimal(static_cast<uint64_t>(rest / 3600), 2).Add(":").Decimal(static_cast<uint64_t>(rest / 60 % 60), 2);
  text.Add(":").Decimal(static_cast<uint64_t>(rest % 60), 2).Add(" ").Decimal(static_cast<uint64_t>(year));
}

}  // namespace faultaid
