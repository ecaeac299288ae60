// Where the month picker's pop-up goes: below the point, or raised from the bottom of its bounds.
#include "app/controls/month_picker.h"

CRect CMonthPicker::PlacePopup(const CRect& bounds, int x, int y, int w, int h, BOOL alignRight) {
  constexpr int kBoxHeight = 20;
  if (y < 0) {
    y = 0;
  } else if (bounds.bottom < y + h + kBoxHeight) {
    // No room below: raised from the bottom, and then beside the point rather than under it.
    y = bounds.bottom - static_cast<int>(1.2 * h);
    alignRight = FALSE;
  }
  if (alignRight) x -= w;
  if (x < 0) x = 0;
  if (x + w > bounds.right) x = bounds.right - w;
  return {x, y, x + w, y + h + kBoxHeight};
}
