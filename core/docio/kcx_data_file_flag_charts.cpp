// The flag chart records of a document: one per chart of the list, holding its rectangle, margins,
// dates, precisions, page size, border and background and the heads of its part chains.
#include <memory>
#include <new>

#include "core/docio/axis_records.h"
#include "core/docio/chart_part_chains.h"
#include "core/docio/chart_record_fields.h"
#include "core/docio/pooled_members.h"
#include "core/engine/flag_chart.h"
#include "core/schema/binding_obj_field.h"
#include "core/schema/date_time_field.h"

namespace {

// Saves flag charts as one chain of records and builds them again from it. Pictures, titles, axes,
// the theme and other parts sit in chains of their own, and a chart's record holds only the heads
// of those chains. A Heads value carries them between the chart_parts routines and the two record
// functions here. Several fields are looked up only from a certain file version on; for older
// files a default stands in or the chart keeps its constructed value.
constexpr int kChartTemplate = 40;
constexpr uint32_t kHead = 294;
constexpr uint32_t kRect = 280, kOuterMargin = 281, kOldStart = 282, kOldEnd = 283, kBackground = 284,
                   kPageWidth = 285, kPageHeight = 286, kUserStart = 287, kUserEnd = 288, kBorder = 575,
                   kStart = 601, kEnd = 602, kManual = 614, kMaxPrecision = 615, kMinPrecision = 616;
constexpr uint32_t kPictures = 289, kAnnotations = 290, kTitles = 291, kFooters = 292, kLegend = 293, kAxes = 330,
                   kUnusedHead = 343, kTheme = 345;
// A file of version 350, for example, gives axes, theme and border, but its axis start is not
// aligned to the chart and its precisions are not read.
constexpr uint32_t kFirstVersion = 336, kAxisVersion = 342, kThemeVersion = 345, kBorderVersion = 347,
                   kAlignVersion = 356, kPrecisionVersion = 368;

// Sets the chart's own values and only notes the heads of its part chains without following them.
// A head the version does not have is left as the caller passed it.
void ReadChart(const CKCXDataFile& file, CGFlagChart& chart, CDataRecord& record, uint32_t version,
               chart_parts::Heads& heads) {
  chart_fields::ReadRectAndMargins(chart, record, version, kRect, kOuterMargin);
  chart.GetBackground().SetFill(record_chain::PooledAt(file, record, kBackground, GetPools()->m_Fills));
  // Both field numbers go along with the version because the dates have an old and a current
  // place; WriteChart fills only the current one.
  chart.SetReqStartDate(chart_fields::RequestedDate(record, version, kStart, kOldStart));
  chart.SetReqEndDate(chart_fields::RequestedDate(record, version, kEnd, kOldEnd));
  chart.SetUserStartDate(record_chain::Number<bool>(record, kUserStart));
  chart.SetUserEndDate(record_chain::Number<bool>(record, kUserEnd));
  if (version >= kPrecisionVersion) {
    chart.SetManualTimeIncrement(record_chain::Number<bool>(record, kManual));
    // WriteChart stores the effective precision here, so a value the chart had found from its
    // events comes back as a requested one.
    chart.SetReqMaxPrecision(record_chain::Number<ULONG>(record, kMaxPrecision));
    chart.SetReqMinPrecision(record_chain::Number<ULONG>(record, kMinPrecision));
  }
  // The page size is changed on a copy of the options that is handed back whole, so the other
  // options keep the chart's values.
  CGVuvaZovaOptions options(chart.GetOptions());
  options.SetPageSize(record_chain::Number<double>(record, kPageWidth), record_chain::Number<double>(record, kPageHeight),
                      false);
  chart.QueueOptions(options);
  heads.pictures = record_chain::ChainHead(record, kPictures);
  heads.annotations = record_chain::ChainHead(record, kAnnotations);
  heads.titles = record_chain::ChainHead(record, kTitles);
  heads.footers = record_chain::ChainHead(record, kFooters);
  heads.legend = record_chain::ChainHead(record, kLegend);
  if (version >= kAxisVersion) heads.axes = record_chain::ChainHead(record, kAxes);
  if (version >= kThemeVersion) heads.theme = record_chain::ChainHead(record, kTheme);
  // Files before the border version get an explicit false, not an unset border.
  const bool border = version >= kBorderVersion && record_chain::Number<bool>(record, kBorder);
  chart.ShowBorder(&border);
}

// Needs the heads of the part chains, so those chains have to be written before the chart's record
// is filled.
void WriteChart(record_chain::ChainWriter& record, CGFlagChart& chart, const chart_parts::Heads& heads) {
  record.Set(kRect, CBindingObjField(BINDING_OBJ(chart.GetChartRect())));
  record.Set(kOuterMargin, CBindingObjField(BINDING_OBJ(chart.GetOuterMargin())));
  record.Set(kStart, CDateTimeField(chart.GetReqStartDate()));
  record.Set(kEnd, CDateTimeField(chart.GetReqEndDate()));
  record.Set(kBackground,
             CNumberField<LONG>(record_chain::PositionOf(GetPools()->m_Fills, chart.GetBackground().GetFill())));
  record.Set(kUserStart, CNumberField<bool>(chart.IsUserStartDate()));
  record.Set(kUserEnd, CNumberField<bool>(chart.IsUserEndDate()));
  record.Set(kPageWidth, CNumberField<double>(chart.GetOptions().GetPageSize().cx));
  record.Set(kPageHeight, CNumberField<double>(chart.GetOptions().GetPageSize().cy));
  record.Set(kPictures, CNumberField<ULONG>(heads.pictures));
  record.Set(kAnnotations, CNumberField<ULONG>(heads.annotations));
  record.Set(kTitles, CNumberField<ULONG>(heads.titles));
  record.Set(kFooters, CNumberField<ULONG>(heads.footers));
  record.Set(kLegend, CNumberField<ULONG>(heads.legend));
  record.Set(kAxes, CNumberField<ULONG>(heads.axes));
  record.Set(kManual, CNumberField<bool>(chart.IsManualTimeIncrements()));
  // Without manual increments these are the precisions the chart finds from its events.
  record.Set(kMaxPrecision, CNumberField<ULONG>(static_cast<ULONG>(chart.GetMaxPrecision())));
  record.Set(kMinPrecision, CNumberField<ULONG>(static_cast<ULONG>(chart.GetMinPrecision())));
  // ReadChart does not look at this field; it is written as an empty head.
  record.Set(kUnusedHead, CNumberField<ULONG>(0));
  record.Set(kTheme, CNumberField<ULONG>(heads.theme));
  // A chart with no border setting is stored as false, so after reading it can't be told from one
  // whose border is switched off.
  const bool* border = chart.GetBorder();
  record.Set(kBorder, CNumberField<bool>(border && *border));
}

}  // namespace

int CKCXDataFile::WriteFlagCharts(const std::vector<CGFlagChart*>& charts) {
  return chart_parts::WriteCharts(*this, charts, kChartTemplate, kHead,
                                  [](CReportEngine& chart, ARRAY<CDeviceAxis>& axes) {
                                    axes.Insert(chart.GetAxis());
                                  },
                                  WriteChart);
}

// Files before flag charts succeed with the list untouched. A failed allocation gives a null chart
// instead of an exception.
int CKCXDataFile::ReadFlagCharts(std::vector<std::unique_ptr<CGFlagChart>>& charts) {
  const uint32_t version = GetFileVersion();
  if (version < kFirstVersion) return 0;
  return chart_parts::ReadCharts(
      *this, kChartTemplate, kHead, charts, [] { return new (std::nothrow) CGFlagChart(); },
      [&](CGFlagChart& chart, CDataRecord& record, chart_parts::Heads& heads) {
        ReadChart(*this, chart, record, version, heads);
      },
      // A chain without records leaves the chart's axis as constructed.
      [version](CReportEngine& chart, ARRAY<CDeviceAxis>& axes) {
        // Only the first axis counts, matching the single one WriteFlagCharts inserts. Alignment
        // changes that axis before it is copied into the chart; done afterwards, it would miss the
        // chart's copy.
        if (axes.Length() == 0) return 0;
        if (version >= kAlignVersion) AlignAxisStartToChart(chart, axes[0]);
        chart.GetAxis() = axes[0];
        chart.SetAxisOrientation(axes[0].GetOrientation());
        return 0;
      });
}
