// Month abbreviations, grouped numbers and the picture export's error texts.
#include "utility/small_texts.h"

#include <cstdlib>

#include "platform/ui/message_box.h"
#include "platform/win/image_error_text.h"

// Months count from zero, so 0 answers "Jan" and 11 "Dec". The text is a literal the caller must
// not free.
const wchar_t* GetMonthStr(int month) {
  static const wchar_t* const kMonths[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                           L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
  if (month < 0 || month > 11) {
    ui::ShowMessageBox(L"GetMonthStr was passed invalid month", L"error", MB_OK);
    return nullptr;
  }
  return kMonths[month];
}

// Fills the buffer from right to left, so it must hold width + 1 characters. With -1234 and 6
// places the width is 6 + 5 / 3 = 7 and the result " -1,234".
wchar_t* FormatGroupedNumber(int32_t value, wchar_t* buffer, int places) {
  if (!buffer) return buffer;
  const int width = places > 0 ? places + (places - 1) / 3 : 0;
  buffer[width] = L'\0';
  // Widened first, because the lowest int32_t has no positive counterpart in 32 bits.
  long long rest = std::llabs(static_cast<long long>(value));
  int at = width - 1;
  for (int digits = 0; digits < places;) {
    buffer[at--] = static_cast<wchar_t>(L'0' + rest % 10);
    rest /= 10;
    ++digits;
    // Checked after a digit is written, so zero still shows "0", and before the comma, so 123 gets
    // none in front.
    if (rest == 0) break;
    if (digits % 3 == 0 && digits < places) buffer[at--] = L',';
  }
  if (value < 0 && at >= 0) buffer[at--] = L'-';
  while (at >= 0) buffer[at--] = L' ';
  return buffer;
}

const wchar_t* GetImageErrorText(int code) { return ImageErrorText(code); }
