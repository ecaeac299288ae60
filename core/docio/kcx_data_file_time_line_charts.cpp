// The time-line chart records of a document: one per chart of the list, holding its geometry, dates,
// options and flags and the heads of its part chains, and the looks older files kept in the record.
#include <algorithm>
#include <memory>
#include <new>

#include "core/devices/convert_pix.h"
#include "core/docio/chart_part_chains.h"
#include "core/docio/chart_record_fields.h"
#include "core/docio/pooled_members.h"
#include "core/engine/time_line_chart.h"
#include "core/schema/binding_obj_field.h"
#include "core/schema/date_time_field.h"
#include "core/schema/memo_field.h"

namespace {

// Moves time-line charts between memory and a chain of records of template 13, with the walking of
// that chain and of the part chains left to chart_parts. ReadVuvaZovaCharts and
// WriteVuvaZovaCharts hand it callbacks that translate one chart to or from one record and pass
// the heads of its part chains through Heads. Reading branches on the file version and gives older
// files defaults, while writing has one form, with fillers in fields that newer readers ignore.
// Fonts, colours and fills are stored as pool positions, so the file's ID tables must be filled
// before charts are read.
constexpr int kChartTemplate = 13;
constexpr uint32_t kHead = 113;
// These numbers are the file format: changing one makes existing documents unreadable. kBackground
// has had two meanings, a position among the colours in versions 292 to 323 and a position among
// the fills from 324 on.
constexpr uint32_t kRect = 101, kOuterMargin = 102, kInnerMargin = 103, kUnused1 = 104, kUnused2 = 105,
                   kOldStart = 106, kOldEnd = 107, kOldAxisDate = 108, kGridLines = 109, kPositioning = 110,
                   kInterspersed = 111, kAxisOutline = 112, kOldQualifier = 126, kPagesWide = 127,
                   kTimeFormat = 128, kOldBackground = 129, kOldValue1 = 130, kOldValue2 = 131, kCustomLayout = 137,
                   kBorder = 138, kPageWidth = 139, kPageHeight = 140, kBackground = 172, kTitleColour = 173,
                   kUserStart = 174, kUserEnd = 175, kAxisFont = 176, kAxisFontColour = 177, kStart = 599,
                   kEnd = 600, kManual = 611, kMaxPrecision = 612, kMinPrecision = 613;
constexpr uint32_t kPictures = 114, kAnnotations = 122, kTitles = 124, kFooters = 125, kLegend = 236, kAxes = 331,
                   kUnusedHead = 342, kTheme = 344;
// Each gate names the first version whose records carry a field or meaning. Without the gates a
// missing field would come back from Number as its null value, such as -1 or 0xFFFFFFFF, and be
// taken for data. The 342 here is a version and has nothing to do with field 342, kUnusedHead.
constexpr uint32_t kFirstVersion = 285, kLayoutVersion = 287, kBorderVersion = 288, kPageSizeVersion = 289,
                   kColourRefVersion = 292, kUserDateVersion = 293, kAxisFontVersion = 294, kFillRefVersion = 324,
                   kLegendVersion = 323, kAxisVersion = 342, kThemeVersion = 345,
                   kPrecisionVersion = 368;
// The time-format text is read back only by files newer than every version this program knows.
constexpr uint32_t kTimeFormatVersion = 769;
constexpr COLORREF kWhite = 0xFFFFFF, kOldWhite = 0xFF00FF;
constexpr NODE_TYPE kRectangle = static_cast<NODE_TYPE>(3);

CFillStyle FillOf(int kind, COLORREF colour) {
  CFillStyle fill;
  fill.m_nKind = kind;
  fill.m_Color1 = colour;
  return fill;
}

// Works on a copy of the chart's current options, so an option not set here keeps its value, and
// hands the whole set over once at the end.
void ReadOptions(CGVuvaZova& chart, CDataRecord& record, uint32_t version) {
  CGVuvaZovaOptions options(chart.GetOptions());
  options.SetPositioning(static_cast<POSITION_EVENT_TYPE>(record_chain::Number<int>(record, kPositioning)), true);
  options.SetInterspersed(record_chain::Number<bool>(record, kInterspersed), true);
  options.SetNumPagesWide(record_chain::Number<double>(record, kPagesWide), true);
  // The pointer is null both for a version below 769 and for a record without the text field;
  // either way the format becomes the empty string.
  const CMemoField* format = version >= kTimeFormatVersion ? record_chain::Field<CMemoField>(record, kTimeFormat) : nullptr;
  options.SetStringTimeFormat(format ? format->GetValue().GetString() : L"", true);
  const bool sized = version >= kPageSizeVersion;
  // Files before version 289 get a page size of 0 by 0 instead of the null values of the missing
  // fields.
  options.SetPageSize(sized ? record_chain::Number<double>(record, kPageWidth) : 0.0,
                      sized ? record_chain::Number<double>(record, kPageHeight) : 0.0, true);
  chart.QueueOptions(options);
}

// Three layouts exist: below 292 a raw colour, from 292 to 323 pooled colours for background and
// title, from 324 a pooled fill for the background. A stored 2 in kBackground thus names the third
// colour in version 300 but the third fill in version 324.
void ReadBackground(const CKCXDataFile& file, CGVuvaZova& chart, CDataRecord& record, uint32_t version) {
  CPools& pools = *GetPools();
  const CFillStyle blank = FillOf(CFillStyle::FILL_NONE, kWhite);
  // Both fills are blanked first because the branches below may set neither: the title gets a fill
  // only in versions 292 to 323, and a colour position of -1 sets nothing.
  chart.GetBackground().SetFill(&blank);
  chart.GetTitle().SetFill(&blank);
  if (version >= kFillRefVersion) {
    chart.GetBackground().SetFill(record_chain::PooledAt(file, record, kBackground, pools.m_Fills));
  } else if (version < kColourRefVersion) {
    // Here the field holds the colour itself, not a position. The value 0xFF00FF is turned into
    // white; any other colour is used as stored.
    const COLORREF stored = record_chain::Number<ULONG>(record, kOldBackground);
    const CFillStyle solid = FillOf(CFillStyle::FILL_SOLID, stored == kOldWhite ? kWhite : stored);
    chart.GetBackground().SetFill(&solid);
  } else {
    // The lookup gives null for -1 or a position outside the ID table, and the blank fill set
    // above then stays.
    if (const COLORREF* colour = record_chain::PooledAt(file, record, kBackground, pools.m_Colors)) {
      const CFillStyle solid = FillOf(CFillStyle::FILL_SOLID, *colour);
      chart.GetBackground().SetFill(&solid);
    }
    if (const COLORREF* colour = record_chain::PooledAt(file, record, kTitleColour, pools.m_Colors)) {
      const CFillStyle solid = FillOf(CFillStyle::FILL_SOLID, *colour);
      chart.GetTitle().SetFill(&solid);
    }
  }
}

// Files before axis records kept one label font and colour for both axes, and their outline width in
// screen pixels.
void ReadOldAxisLook(const CKCXDataFile& file, CGVuvaZova& chart, CDataRecord& record, uint32_t version) {
  CPools& pools = *GetPools();
  // The braces zero the members not set below, such as italic and character set, which would
  // otherwise be indeterminate.
  LOGFONTW arial{};
  arial.lfHeight = 10;
  arial.lfWeight = 400;
  SetFaceName(arial, L"Arial");
  const COLORREF black = 0;
  // Versions 294 to 341 name the font and colour by pool position, and either may come back null.
  // Earlier ones get the Arial and black built here.
  const bool stored = version >= kAxisFontVersion;
  const LOGFONTW* font = stored ? record_chain::PooledAt(file, record, kAxisFont, pools.m_Fonts) : &arial;
  const COLORREF* colour = stored ? record_chain::PooledAt(file, record, kAxisFontColour, pools.m_Colors) : &black;
  // The lower bound keeps the outline at one pixel or more: a stored 0 gives 0.5 and becomes 1, a
  // missing field's -1 also becomes 1, and 2 gives 2.5. The conversion to inches relies on the
  // resolution StartUp prepares.
  const double pixels = std::max(record_chain::Number<double>(record, kAxisOutline) + 0.5, 1.0);
  const CPenStyle outline(0, ConvertPix::PixToInch(pixels, nullptr, ConvertPix::AXIS_X));
  const CFillStyle blank = FillOf(CFillStyle::FILL_NONE, kWhite);
  // The list holds pointers, so the chart's own axes are changed and not copies of them.
  for (CDeviceAxis* axis : {&chart.GetAxis(), &chart.GetSecondAxis()}) {
    axis->SetGreaterFont(font);
    axis->SetLesserFont(font);
    axis->SetGreaterFontColor(colour);
    axis->SetLesserFontColor(colour);
    CDeviceNode& node = axis->GetLabelNode();
    node.SetFill(&blank, false);
    node.SetNodeType(kRectangle);
    node.SetFgStyle(&outline);
    node.SetFgColor(&black);
  }
}

// One chart from its record; the heads of its part chains go to heads.
void ReadChart(const CKCXDataFile& file, CGVuvaZova& chart, CDataRecord& record, uint32_t version,
               chart_parts::Heads& heads) {
  chart_fields::ReadRectAndMargins(chart, record, version, kRect, kOuterMargin);
  // Comes after the geometry, so the inner margin ends up reset whatever the step above did to it.
  chart.ResetInnerMargin();
  chart.SetGridLinesVisible(record_chain::Number<bool>(record, kGridLines));
  chart.SetReqStartDate(chart_fields::RequestedDate(record, version, kStart, kOldStart));
  chart.SetReqEndDate(chart_fields::RequestedDate(record, version, kEnd, kOldEnd));
  ReadBackground(file, chart, record, version);
  // A missing flag means true for the custom layout and the border, but false for the two
  // user-date flags below. The version test comes first, so the field is not read when the file
  // lacks it.
  chart.SetCustomLayout(version < kLayoutVersion || record_chain::Number<bool>(record, kCustomLayout));
  const bool border = version < kBorderVersion || record_chain::Number<bool>(record, kBorder);
  chart.ShowBorder(&border);
  const bool userDates = version >= kUserDateVersion;
  chart.SetUserStartDate(userDates && record_chain::Number<bool>(record, kUserStart));
  chart.SetUserEndDate(userDates && record_chain::Number<bool>(record, kUserEnd));
  // For older files the chart keeps the increment and precision settings it was constructed with.
  if (version >= kPrecisionVersion) {
    chart.SetManualTimeIncrement(record_chain::Number<bool>(record, kManual));
    chart.SetReqMaxPrecision(record_chain::Number<ULONG>(record, kMaxPrecision));
    chart.SetReqMinPrecision(record_chain::Number<ULONG>(record, kMinPrecision));
  }
  heads.pictures = record_chain::ChainHead(record, kPictures);
  heads.annotations = record_chain::ChainHead(record, kAnnotations);
  heads.titles = record_chain::ChainHead(record, kTitles);
  heads.footers = record_chain::ChainHead(record, kFooters);
  // Below its version a head keeps the value Heads came with, so the field is not taken for a
  // chain.
  if (version >= kLegendVersion) heads.legend = record_chain::ChainHead(record, kLegend);
  if (version >= kAxisVersion) heads.axes = record_chain::ChainHead(record, kAxes);
  if (version >= kThemeVersion) heads.theme = record_chain::ChainHead(record, kTheme);
  // Without a legend chain the legend is cleared. It is also hidden up to and including version
  // 294, while versions 295 to 322 leave its visibility alone.
  if (version < kLegendVersion) {
    chart.GetLegend().Clear();
    if (version <= kAxisFontVersion) chart.GetLegend().Show(false);
  }
  if (version < kAxisVersion) ReadOldAxisLook(file, chart, record, version);
  ReadOptions(chart, record, version);
}

// The working record keeps its field values from one chart to the next, so the fields are set
// unconditionally: a Set skipped for the second chart would store the first chart's value. The
// heads must be final by now, which means the part chains are written before this record.
void WriteChart(record_chain::ChainWriter& record, CGVuvaZova& chart, const chart_parts::Heads& heads) {
  CPools& pools = *GetPools();
  record.Set(kRect, CBindingObjField(BINDING_OBJ(chart.GetChartRect())));
  record.Set(kOuterMargin, CBindingObjField(BINDING_OBJ(chart.GetOuterMargin())));
  record.Set(kInnerMargin, CBindingObjField(BINDING_OBJ(chart.GetInnerMargin())));
  record.Set(kUnused1, CBindingObjField(BINDING_OBJ()));
  record.Set(kUnused2, CBindingObjField(BINDING_OBJ()));
  record.Set(kStart, CDateTimeField(chart.GetReqStartDate()));
  record.Set(kEnd, CDateTimeField(chart.GetReqEndDate()));
  record.Set(kGridLines, CNumberField<bool>(chart.IsGridLinesVisible()));
  const CGVuvaZovaOptions& options = chart.GetOptions();
  record.Set(kPositioning, CNumberField<int>(options.GetPositioning()));
  record.Set(kInterspersed, CNumberField<bool>(options.GetInterspersed()));
  record.Set(kPagesWide, CNumberField<double>(options.GetNumPagesWide()));
  record.Set(kTimeFormat, CMemoField(CString(options.GetStringTimeFormat())));
  record.Set(kPageWidth, CNumberField<double>(options.GetPageSize().cx));
  record.Set(kPageHeight, CNumberField<double>(options.GetPageSize().cy));
  // This and the next three fields are fillers. A reader at version 324 or later takes the
  // background from kBackground and does not look at the old colour or the title colour.
  record.Set(kOldBackground, CNumberField<ULONG>(kWhite));
  record.Set(kOldValue1, CNumberField<ULONG>(kWhite));
  record.Set(kTitleColour, CNumberField<LONG>(-1));
  record.Set(kOldValue2, CNumberField<ULONG>(0xFFFFFFFF));
  // The fill is found by value and stored as its position: the fourth fill of the pool is stored
  // as 3, no fill as -1. The pool's order must not change between writing its own chain and this
  // record.
  record.Set(kBackground, CNumberField<LONG>(record_chain::PositionOf(pools.m_Fills, chart.GetBackground().GetFill())));
  record.Set(kCustomLayout, CNumberField<bool>(chart.IsCustomLayout()));
  const bool* border = chart.GetBorder();
  // A chart without a border setting is stored as false, and so reads back with an explicit false.
  record.Set(kBorder, CNumberField<bool>(border && *border));
  record.Set(kUserStart, CNumberField<bool>(chart.IsUserStartDate()));
  record.Set(kUserEnd, CNumberField<bool>(chart.IsUserEndDate()));
  record.Set(kManual, CNumberField<bool>(chart.IsManualTimeIncrements()));
  record.Set(kMaxPrecision, CNumberField<ULONG>(static_cast<ULONG>(chart.GetMaxPrecision())));
  record.Set(kMinPrecision, CNumberField<ULONG>(static_cast<ULONG>(chart.GetMinPrecision())));
  record.Set(kPictures, CNumberField<ULONG>(heads.pictures));
  record.Set(kAnnotations, CNumberField<ULONG>(heads.annotations));
  record.Set(kTitles, CNumberField<ULONG>(heads.titles));
  record.Set(kFooters, CNumberField<ULONG>(heads.footers));
  record.Set(kLegend, CNumberField<ULONG>(heads.legend));
  record.Set(kAxes, CNumberField<ULONG>(heads.axes));
  record.Set(kTheme, CNumberField<ULONG>(heads.theme));
  record.Set(kUnusedHead, CNumberField<ULONG>(0));
  // Fillers again: from version 342 on the look of the axes travels in the axis chain, and
  // ReadOldAxisLook is not called.
  record.Set(kOldAxisDate, CNumberField<int64_t>(0));
  record.Set(kAxisOutline, CNumberField<double>(0));
  record.Set(kOldQualifier, CNumberField<BIGDATE::DATE_QUAL>(static_cast<BIGDATE::DATE_QUAL>(-1)));
  record.Set(kAxisFont, CNumberField<LONG>(-1));
  record.Set(kAxisFontColour, CNumberField<LONG>(-1));
}

}  // namespace

int CKCXDataFile::WriteVuvaZovaCharts(const std::vector<CGVuvaZova*>& charts) {
  return chart_parts::WriteCharts(*this, charts, kChartTemplate, kHead,
                                  [](CReportEngine& chart, ARRAY<CDeviceAxis>& axes) {
                                    // The order is part of the format, since the reader takes the
                                    // first record as the main axis and the second as the second
                                    // axis.
                                    axes.Insert(chart.GetAxis());
                                    axes.Insert(chart.GetSecondAxis());
                                  },
                                  WriteChart);
}

int CKCXDataFile::ReadVuvaZovaCharts(std::vector<std::unique_ptr<CGVuvaZova>>& charts) {
  const uint32_t version = GetFileVersion();
  // An older file counts as success with no charts, and the list is left untouched.
  if (version < kFirstVersion) return 0;
  return chart_parts::ReadCharts(
      *this, kChartTemplate, kHead, charts, [] { return new (std::nothrow) CGVuvaZova(nullptr, nullptr); },
      [&](CGVuvaZova& chart, CDataRecord& record, chart_parts::Heads& heads) {
        ReadChart(*this, chart, record, version, heads);
      },
      // A chain that does not hold both axes leaves the chart its own.
      [](CReportEngine& chart, ARRAY<CDeviceAxis>& axes) {
        // Returning 0 here lets the read go on, so a wrong number of axes does not cost the
        // document its charts.
        if (axes.Length() != 2) return 0;
        chart.GetAxis() = axes[0];
        chart.GetSecondAxis() = axes[1];
        return 0;
      });
}
