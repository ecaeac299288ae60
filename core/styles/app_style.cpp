// The presentation constants' answers and the process-wide instance.
#include "core/styles/app_style.h"

#include <memory>

#include "core/styles/binders_icon.h"
#include "platform/win/system_metrics.h"

// Answers numeric ids with fixed constants or with the system's current colours and metrics,
// looked up on every call, so a changed system setting shows at the next query. The one instance
// is a function-local static, built on the first call and kept by its shared pointer; callers get
// a plain pointer and do not own it. The private constructor is reachable here through friendship,
// which is why the object is made with new.
Style* GetAppStyle() {
  static std::shared_ptr<Style> instance(new Style());
  return instance.get();
}

COLORREF Style::getColor(int32_t id) const {
  switch (id) {
    case CID_ACTIVE_BORDER: return GetSysColor(COLOR_ACTIVEBORDER);
    case CID_INFO_TEXT: return GetSysColor(COLOR_INFOTEXT);
    case CID_INFO_BACK: return GetSysColor(COLOR_INFOBK);
    case CID_HOT_LIGHT: return GetSysColor(COLOR_HOTLIGHT);
    case CID_ALERT_RED: return RGB(255, 20, 20);
    default: return RGB(128, 128, 128);
  }
}

int32_t Style::getInt(int32_t id) const {
  switch (id) {
    case VID_CURRENCY_DECIMALS: return 2;
    case VID_CURRENCY_DIGITS: return 15;
    case VID_INTEGER_DIGITS: return 15;
    case VID_FLOAT_DECIMALS: return 3;
    case VID_FLOAT_DIGITS: return 15;
    case VID_SCROLLBAR_WIDTH: return GetSystemMetrics(SM_CXVSCROLL);
    case VID_GRID_FONT_HEIGHT: return 15;
    case VID_GRID_MARGIN: return 8;
    // Derived, so that a new font height or margin carries through: 15 + 8 = 23 here, and 2 * 15 +
    // 8 = 38 for a two-line editor.
    case VID_GRID_ROW_HEIGHT: return getInt(VID_GRID_FONT_HEIGHT) + getInt(VID_GRID_MARGIN);
    case VID_MULTILINE_MIN_HEIGHT: return 2 * getInt(VID_GRID_FONT_HEIGHT) + getInt(VID_GRID_MARGIN);
    default: return 0;
  }
}

HICON Style::Icon(int32_t id) const { return id == ICON_BINDERS ? BindersIcon() : nullptr; }

CString Style::FloatingPointSeparators() const { return L"."; }
