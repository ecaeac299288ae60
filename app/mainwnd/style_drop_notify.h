// The record the style gallery sends a chart view (WM_NOTIFY through the main window) while a style is
// dragged onto the chart or replaced, and its codes.
#pragma once

#include <cstdint>

#include "platform/mfc/message_ids.h"
#include "platform/win/types.h"

class CGBaseObjectStyle;
class CStylePool;
class CWnd;

struct StyleDropNotify {
  NMHDR hdr;
  CStylePool* pPool;
  CWnd* pList;                 // the gallery's list control
  int32_t nIndex;              // of the style in the list; -1 for none
  CGBaseObjectStyle* pStyle;   // the style dragged, dropped or replaced
  CGBaseObjectStyle* pSecond;  // the replacement
  POINT ptScreen;              // the cursor, or the gallery preview's top-left
};

namespace style_drop {
inline constexpr UINT kDragBegins = 1001, kDragMoves = 1002, kDropped = 1003, kReplaced = 1004, kRefreshTheme = 1007,
                      kReapply = 1009, kChartChanged = 1204;
// From the view to its parent.
inline constexpr int kStyleApplied = 1203;
}  // namespace style_drop
