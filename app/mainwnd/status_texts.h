// The three texts of the status toolbar: the event count, the charted date range and the page count.
#pragma once

#include "core/foundations/geometry.h"
#include "platform/win/cstring.h"

class CReportEngine;
class CYarnlogDoc;
class EVENT_ARRAY;

// "u of n events in file": u the events the time line can use (not hidden), n all of them.
CString EventCountText(const EVENT_ARRAY& events);
// "From <start> to <end>", each end the chart's own date when the user set one, else its events'
// earliest or latest date; each time follows " at " when its text is two or more characters long.
// Empty without a chart or with an empty end.
CString DateRangeText(const CReportEngine* chart);
// "across x down pages" of the chart rectangle on the printable page; empty without a chart.
CString PageCountText(const CTSize<double>& printablePage, CReportEngine* chart);
