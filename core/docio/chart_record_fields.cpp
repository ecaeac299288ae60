// Reading the rectangle, margins and requested dates of a chart record.
#include "core/docio/chart_record_fields.h"

#include "core/docio/record_chain.h"
#include "core/engine/report_engine.h"
#include "core/schema/binding_obj_field.h"
#include "core/schema/date_field.h"
#include "core/schema/date_time_field.h"

namespace chart_fields {

namespace {

// Both are the first version with the newer behaviour: a file of exactly 357 keeps its stored
// margins, and one of exactly 361 uses the date-time field.
constexpr uint32_t kMarginVersion = 357, kDateTimeVersion = 361;

// A missing field gives the all-zero rectangle, which for the margins leads to the default ones.
CTRect<double> StoredRect(CDataRecord& record, uint32_t field) {
  const CBindingObjField* binding = record_chain::Field<CBindingObjField>(record, field);
  return binding ? static_cast<const CTRect<double>&>(binding->GetValue()) : CTRect<double>(0, 0, 0, 0);
}

}  // namespace

void ReadRectAndMargins(CReportEngine& chart, CDataRecord& record, uint32_t version, uint32_t rect, uint32_t margins) {
  chart.SetChartRect(StoredRect(record, rect));
  const CTRect<double> stored = StoredRect(record, margins);
  chart.SetOuterMargin(stored);
  const bool none = stored.left == 0 && stored.top == 0 && stored.right == 0 && stored.bottom == 0;
  // The reset comes after the stored margins are set, so the defaults win. One non-zero side is
  // enough to keep stored margins: 0, 0, 0, 5 stands from version 357 on.
  if (version < kMarginVersion || none) chart.ResetOuterMargin();
}

tagBIGDATETIME RequestedDate(CDataRecord& record, uint32_t version, uint32_t dateTime, uint32_t date) {
  // The version alone picks the field; when that field is missing the answer is a default date,
  // without a try at the other one.
  if (version >= kDateTimeVersion) {
    const CDateTimeField* value = record_chain::Field<CDateTimeField>(record, dateTime);
    return value ? value->GetValue() : tagBIGDATETIME();
  }
  const CDateField* value = record_chain::Field<CDateField>(record, date);
  return value ? tagBIGDATETIME(value->GetValue().earliest) : tagBIGDATETIME();
}

}  // namespace chart_fields
