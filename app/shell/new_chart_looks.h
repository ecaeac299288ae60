// What a new chart takes from the program's options and the document's columns, for every road that
// makes one.
#pragma once

class CAppOptions;
class CChartSlide;
class CChartView;
class CReportEngine;
class ColumnsCollection;

// The chart's legend, gridlines and border as the options have them.
void ApplyNewChartLooks(CReportEngine& chart, const CAppOptions& options);
// The slide's presentation settings from the options; the view's chronology shows the visible
// columns, and the custom ones among them join the slide's popup columns.
void ApplyNewSlideSettings(CChartSlide& slide, CChartView& view, const CAppOptions& options, const ColumnsCollection& columns);
