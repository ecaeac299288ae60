// What the chronology report lists: the rows' events in the chart's date range and the shown columns
// with their widths as shares of the page.
#pragma once

#include <memory>
#include <vector>

#include "core/events/event_property_names.h"
#include "core/foundations/array.h"

class ColumnMap;
class ColumnsCollection;
class CFuzzyDateTime;
class EVENT_ARRAY;
class EventRowSource;
class cEVENT;

// The rows' events in the rows' order that the time-line chart can use and that meet the range by the
// stricter test; a recurring event stands for its whole series, in the list's order. The series'
// members are looked up once, and the whole series is added again for each of its rows.
void GatherReportEvents(const EventRowSource& rows, EVENT_ARRAY& events, const CFuzzyDateTime& start,
                        const CFuzzyDateTime& end, ARRAY<cEVENT*>& out);

// Copies of the shown columns in display order (the document's stay as they are), their widths turned
// into percentages: each but the last its width over the sum of the whole widths, the last what the
// others' whole parts leave of 100. When the widths add up to nothing the columns share the page.
std::vector<std::shared_ptr<ColumnMap>> ReportColumns(const ColumnsCollection& columns,
                                                      const std::vector<KcxTypes::EVENT_PROPERTY>& shown);

// Where a column newly shown goes in the shown list so that the list keeps the menu's order: after every
// shown column that comes before it in the menu and already stands in the list's order.
size_t FindColumnInsertPosition(const std::vector<KcxTypes::EVENT_PROPERTY>& menuOrder,
                                const std::vector<KcxTypes::EVENT_PROPERTY>& shown,
                                KcxTypes::EVENT_PROPERTY column);
