// The numbers the main window's files share: the kinds of chart it makes and the positions of its tabs.
#pragma once

namespace main_frame_ids {

// The chart kinds of a new chart and of the style pickers.
constexpr int kBarChartKind = 0, kFlagChartKind = 2;
// The tabs above the pages, left to right.
constexpr int kEntryTab = 0, kChartTab = 1, kChronologyTab = 2;

}  // namespace main_frame_ids
