// The numbers the main window's files share: the kinds of chart it makes, its pages, its tabs and the
// command its menus add on the event entry page.
#pragma once

namespace main_frame_ids {

// The chart kinds of a new chart and of the style pickers.
constexpr int kBarChartKind = 0, kFlagChartKind = 2;
// The pages of the main window's form.
constexpr int kEntryPage = 0, kBarChartPage = 1, kChronologyPage = 2, kFlagChartPage = 3;
// The two pages that show a chart view.
constexpr bool IsChartPage(int page) { return page == kBarChartPage || page == kFlagChartPage; }
// The tabs above the pages, left to right.
constexpr int kEntryTab = 0, kChartTab = 1, kChronologyTab = 2;
// "Auto-adjust all row heights", in the View menu on the event entry page.
constexpr unsigned kAutoAdjustRowHeightsCommand = 12912;

}  // namespace main_frame_ids
