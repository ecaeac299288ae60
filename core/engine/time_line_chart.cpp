// The time-line chart: construction, options, rectangles, dirty marks and its list of objects.
#include "core/engine/time_line_chart.h"

#include "core/engine/time_line_event.h"

namespace {

constexpr double kInnerMargin = 1.0 / 24;
// The gap CompressEmptySpace leaves under the top axis, inches.
constexpr double kCompressedGap = 0.075;
constexpr const wchar_t* kStandardTimeFormat = L"b yyyy mmm dd";

// The chart's graphic events are bar events.
std::vector<CGEVENT*> AsBarEvents(const std::vector<CGBaseEvent*>& events) {
  // The cast below is unchecked: an event of another kind in the list would be undefined behaviour
  // here, whereas Bros checks its entry and throws. Order and length of the list are kept.
  std::vector<CGEVENT*> bars;
  bars.reserve(events.size());
  for (CGBaseEvent* event : events) bars.push_back(static_cast<CGEVENT*>(event));
  return bars;
}

}  // namespace

CGVuvaZova::CGVuvaZova(EVENT_ARRAY*, CKcxOptions*)
    : CReportEngine(KcxTypes::KCX_CGVuvaZova, nullptr, KcxTypes::KCX_TIMELINE) {
  Clear();
}

// Builds a cleared chart first and then assigns, so what the assignment leaves out, such as the
// fade, has its cleared value.
CGVuvaZova::CGVuvaZova(const CGVuvaZova& other) : CGVuvaZova(nullptr, nullptr) { *this = other; }

CGVuvaZova::~CGVuvaZova() { Clear(); }

CGVuvaZova& CGVuvaZova::operator=(const CGVuvaZova& other) {
  if (this == &other) return *this;
  cKCXobject::operator=(other);
  CReportEngine::operator=(other);
  // Plain assignment of options takes over only flagged values, and ApplyOptions clears the flags,
  // so a copy made that way would lose settings. Hence the full copy for both sets.
  CopyEveryValue(m_QueuedOptions, other.m_QueuedOptions);
  CopyEveryValue(m_AppliedOptions, other.m_AppliedOptions);
  m_SecondAxis = other.m_SecondAxis;
  m_InnerMargin = other.m_InnerMargin;
  m_bCustomLayout = other.m_bCustomLayout;
  return *this;
}

void CGVuvaZova::Clear() {
  CReportEngine::Clear();
  m_QueuedOptions.Clear();
  m_AppliedOptions.Clear();
  m_ChartRect = CTRect<double>(0, 0, 0, 0);
  ResetOuterMargin();
  ResetInnerMargin();
  m_bCustomLayout = false;
  m_Axis.Clear();
  m_SecondAxis.Clear();
  m_bFading = false;
  m_dFadeLevel = 0;
}

void CGVuvaZova::ResetInnerMargin() { m_InnerMargin = CTRect<double>(kInnerMargin, kInnerMargin, kInnerMargin, kInnerMargin); }

void CGVuvaZova::QueueOptions(const CGVuvaZovaOptions& options) { m_QueuedOptions = options; }

void CGVuvaZova::ApplyOptions() {
  // Resizes only when a page size was queued. A page of 11 by 8.5 with three pages wide makes the
  // chart 33 by 8.5.
  if (m_QueuedOptions.IsFlagged(CGVuvaZovaOptions::FLAG_PAGE_SIZE)) {
    const CTSize<double>& page = m_QueuedOptions.GetPageSize();
    SetSize(CTSize<double>(page.cx * m_QueuedOptions.GetNumPagesWide(), page.cy));
  }
  // Must run before the flags are cleared below, since only flagged values are taken over; the
  // others stay as they were in force.
  m_AppliedOptions = m_QueuedOptions;
  m_ChartRect.left = 0;
  m_ChartRect.top = 0;
  // A height already set is kept; only a chart without one falls back to the height of one page.
  if (m_ChartRect.bottom <= 0) m_ChartRect.bottom = m_AppliedOptions.GetPageSize().cy;
  if (!*m_AppliedOptions.GetStringTimeFormat()) m_AppliedOptions.SetStringTimeFormat(kStandardTimeFormat, false);
  // Without this the next ApplyOptions would see the old page size as queued and resize the chart
  // again.
  m_QueuedOptions.ClearFlags();
  m_AppliedOptions.ClearFlags();
}

void CGVuvaZova::Init(CKcxOptions* options, CTSize<double>& pageSize) {
  CReportEngine::Init(options, pageSize);
  ResetBrosList();
  // Both ends of the requested range use the earliest instant of their date, the end as well as
  // the start.
  SetReqStartDate(GetMinDataDate().GetEarliest());
  SetReqEndDate(GetMaxDataDate().GetEarliest());
  SetReqMaxPrecision(GetMaxPrecision());
  SetReqMinPrecision(GetMinPrecision());
  // The options are applied twice: here those queued before Init, so that the comparison below is
  // made against the values then in force, and at the end the page size passed in.
  ApplyOptions();
  // Only a page size that differs from the one in force is flagged, and so resizes the chart.
  CGVuvaZovaOptions sized(m_AppliedOptions);
  sized.ClearFlags();
  sized.SetPageSize(pageSize.cx, pageSize.cy, false);
  sized.SetNumPagesWide(m_AppliedOptions.GetNumPagesWide(), false);
  QueueOptions(sized);
  ApplyOptions();
}

CTRect<double> CGVuvaZova::GetWorkingRect() {
  // Margins are distances inward, so they are added at the left and top and subtracted at the
  // right and bottom: a chart 11 wide with side margins of 0.5 runs from 0.5 to 10.5.
  return CTRect<double>(m_ChartRect.left + m_OuterMargin.left, m_ChartRect.top + m_OuterMargin.top,
                        m_ChartRect.right - m_OuterMargin.right, m_ChartRect.bottom - m_OuterMargin.bottom);
}

CTRect<double> CGVuvaZova::GetInnermostRect() {
  // Read from the axes on each call, so the band follows them when they move; its top is the top
  // axis's lower edge.
  return CTRect<double>(m_Axis.left, m_Axis.bottom, m_Axis.right, m_SecondAxis.top);
}

CTRect<double> CGVuvaZova::GetHeaderRect() {
  CTRect<double> header = GetWorkingRect();
  const CTRect<double> title = m_Title;
  // Only the title's height counts, not its place: a title from 2.0 to 2.3 under a working top of
  // 0.5 gives a strip from 0.5 to 0.8.
  header.bottom = header.top + (title.bottom - title.top);
  return header;
}

CTRect<double> CGVuvaZova::GetFooterRect() {
  CTRect<double> footer = GetWorkingRect();
  const CTRect<double> text = m_Footer;
  footer.top = footer.bottom - (text.bottom - text.top);
  return footer;
}

void CGVuvaZova::SetGridLinesVisible(bool visible) { ShowGridlines(&visible); }

bool CGVuvaZova::IsGridLinesVisible() const {
  const bool* shown = GetGridlines();
  return shown && *shown;
}

// SetDirty and ClearDirty both end here, so a new kind of chart object must be added to this list
// or its mark would never follow the chart's.
void CGVuvaZova::ResetAllDirty(bool dirty) {
  for (int32_t i = 0; i < m_Images.Length(); ++i) m_Images[i].SetDirty(dirty);
  for (int32_t i = 0; i < m_Annotations.Length(); ++i) m_Annotations[i].SetDirty(dirty);
  ARRAY<CGBaseEvent*> events;
  GetAllGraphicEvents(&events);
  for (int32_t i = 0; i < events.Length(); ++i) events[i]->SetDirty(dirty);
  m_Background.SetDirty(dirty);
  m_Axis.SetDirty(dirty);
  m_SecondAxis.SetDirty(dirty);
  m_Legend.SetDirty(dirty);
  m_Title.SetDirty(dirty);
  m_Footer.SetDirty(dirty);
  m_Theme.SetDirty(dirty);
}

std::vector<CGEVENT*> CGVuvaZova::AllBarEvents() {
  std::vector<CGBaseEvent*> all;
  GatherAllGraphicEvents(all);
  return AsBarEvents(all);
}

std::vector<CGEVENT*> CGVuvaZova::ShownBarEvents() {
  std::vector<CGBaseEvent*> shown;
  GatherShownGraphicEvents(shown);
  return AsBarEvents(shown);
}

CGEVENT& CGVuvaZova::Bros(long index) { return dynamic_cast<CGEVENT&>(CReportEngine::Bros(index)); }

void CGVuvaZova::GetChartObjects(ARRAY<CChartObject*>& objects) {
  CReportEngine::GetChartObjects(objects);
  // The list receives the address of a member, which is valid only as long as this chart exists.
  objects.Insert(&m_SecondAxis);
}

// The base does the work; this override only supplies the top axis and the gap to leave under it.
void CGVuvaZova::CompressEmptySpace() { CReportEngine::CompressEmptySpace(m_Axis, kCompressedGap); }
