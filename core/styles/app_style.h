// Style: the presentation constants of the user interface (colours, numeric limits, grid metrics, an icon
// and the decimal separator), one instance per process.
#pragma once

#include <cstdint>

#include "platform/win/cstring.h"
#include "platform/win/icon.h"
#include "platform/win/types.h"

class Style {
 public:
  enum COLOR_ID : int32_t {
    CID_ACTIVE_BORDER = 37,
    CID_INFO_TEXT = 38,
    CID_INFO_BACK = 39,
    CID_HOT_LIGHT = 40,
    CID_ALERT_RED = 41,
  };
  enum VALUE_ID : int32_t {
    VID_CURRENCY_DECIMALS = 2,
    VID_CURRENCY_DIGITS = 3,
    VID_INTEGER_DIGITS = 4,
    VID_FLOAT_DECIMALS = 5,
    VID_FLOAT_DIGITS = 6,
    VID_SCROLLBAR_WIDTH = 7,
    VID_GRID_FONT_HEIGHT = 8,
    VID_GRID_MARGIN = 9,
    VID_GRID_ROW_HEIGHT = 10,
    VID_MULTILINE_MIN_HEIGHT = 11,
  };
  enum ICON_ID : int32_t { ICON_BINDERS = 17 };

  ~Style() = default;
  Style(const Style&) = delete;
  Style& operator=(const Style&) = delete;

  // Grey (0x808080) for an unknown id.
  COLORREF getColor(int32_t id) const;
  // 0 for an unknown id; the grid row and editor heights follow the font height and margin.
  int32_t getInt(int32_t id) const;
  // The shared 16 x 16 binders icon for ICON_BINDERS, null otherwise.
  HICON Icon(int32_t id) const;
  // The characters that may separate the whole and the fractional part of a typed number.
  CString FloatingPointSeparators() const;
  COLORREF ColorPresentationConstant(int32_t id) const { return getColor(id); }
  int32_t IntegerPresentationConstant(int32_t id) const { return getInt(id); }

 private:
  Style() = default;
  friend Style* GetAppStyle();
};

// The instance, created on the first call.
Style* GetAppStyle();
