// Comparing font descriptions: every measuring call looks its font up by one.
#include "platform/gdi/font_description.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

bool SameFontDescription(const LOGFONTW& a, const LOGFONTW& b) {
  if (std::memcmp(&a, &b, offsetof(LOGFONTW, lfFaceName)) != 0) return false;
  // Four units at a time (the names are read whole, both arrays being full size): units after a
  // terminator are left over from earlier names and do not count.
  constexpr uint64_t kLow = 0x0001000100010001ull, kHigh = 0x8000800080008000ull;
  for (int i = 0; i < LF_FACESIZE; i += 4) {
    uint64_t x = 0, y = 0;
    std::memcpy(&x, a.lfFaceName + i, sizeof x);
    std::memcpy(&y, b.lfFaceName + i, sizeof y);
    if (x != y) {
      for (int j = i;; ++j) {
        if (a.lfFaceName[j] != b.lfFaceName[j]) return false;
        if (a.lfFaceName[j] == 0) return true;
      }
    }
    if (((x - kLow) & ~x & kHigh) != 0) return true;  // a zero unit among the four
  }
  return true;
}
