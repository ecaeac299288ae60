// Text building that a signal handler may run: fixed buffers, no allocation, no locale, no stdio.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>

namespace faultaid {

// Appends into a caller's fixed buffer, always leaving it terminated; what does not fit is dropped.
class SafeText {
 public:
  SafeText(char* buffer, size_t size);

  SafeText& Add(const char* text);
  SafeText& Add(const char* text, size_t count);
  // The value as eight upper-case hexadecimal digits.
  SafeText& Hex8(uint32_t value);
  SafeText& Decimal(uint64_t value, int minDigits = 1, char pad = '0');
  // Wide text as UTF-8 (what paths are here).
  SafeText& Wide(const wchar_t* text);

  const char* Text() const { return m_buffer; }
  size_t Length() const { return m_length; }

 private:
  char* m_buffer;
  size_t m_size;
  size_t m_length = 0;
};

// The C runtime's ctime text ("Wed Jun 30 21:49:08 1993", no line feed) of a time that is already local:
// seconds since 1970 plus the local offset from UTC.
void FormatCTime(int64_t localSeconds, char (&out)[25]);

}  // namespace faultaid
