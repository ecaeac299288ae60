// The C runtime's error texts, widened from the GNU ones.
#include "platform/win/error_text.h"

#include <cstring>
#include <string>

#include "platform/text/encoding.h"

const wchar_t* _wcserror(int error) {
  thread_local std::wstring message;
  char buffer[256];
  // The GNU strerror_r returns its text, which may not be the buffer.
  const char* text = strerror_r(error, buffer, sizeof buffer);
  message = text::FromUtf8(text ? text : "");
  return message.c_str();
}
