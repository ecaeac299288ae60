// The fields the time-line and flag chart records share the reading of: the chart rectangle with its
// outer margins, and the requested dates in their two stored forms.
#pragma once

#include <cstdint>

#include "core/foundations/big_date_time.h"

class CDataRecord;
class CReportEngine;

namespace chart_fields {

// The chart rectangle and the outer margins (a rectangle of the four margin widths) from their
// placement fields. Files before version 357, and margins all 0, get the default margins.
void ReadRectAndMargins(CReportEngine& chart, CDataRecord& record, uint32_t version, uint32_t rect, uint32_t margins);
// The earliest end of the stored range: of the date-time field from version 361, of the date field
// (its time unset) before.
tagBIGDATETIME RequestedDate(CDataRecord& record, uint32_t version, uint32_t dateTime, uint32_t date);

}  // namespace chart_fields
