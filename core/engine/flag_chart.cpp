// The flag chart: construction, options, rectangles, its list of objects and the flags' connectors.
#include "core/engine/flag_chart.h"

#include "core/engine/graphic_event_flag.h"
#include "core/events/event_array.h"

// Clear runs in the body, so a new chart starts with an empty chart rectangle and a cleared
// legend.
CGFlagChart::CGFlagChart() : CReportEngine(KcxTypes::KCX_CGFlagChart, nullptr, KcxTypes::KCX_FLAGCHART) { Clear(); }

// Delegating first gives the assignment a fully built, cleared chart to write into.
CGFlagChart::CGFlagChart(const CGFlagChart& other) : CGFlagChart() { *this = other; }

CGFlagChart::~CGFlagChart() { Clear(); }

CGFlagChart& CGFlagChart::operator=(const CGFlagChart& other) {
  if (this == &other) return *this;
  cKCXobject::operator=(other);
  CReportEngine::operator=(other);
  CopyEveryValue(m_QueuedOptions, other.m_QueuedOptions);
  CopyEveryValue(m_AppliedOptions, other.m_AppliedOptions);
  m_ChartRect = other.m_ChartRect;
  return *this;
}

// Neither option set is reset here, so queued and applied options outlive a Clear.
void CGFlagChart::Clear() {
  CReportEngine::Clear();
  m_ChartRect = CTRect<double>(0, 0, 0, 0);
  m_Legend.Clear();
}

void CGFlagChart::ClearDirty() {
  for (int32_t i = 0; i < m_Images.Length(); ++i) m_Images[i].SetDirty(false);
  for (int32_t i = 0; i < m_Annotations.Length(); ++i) m_Annotations[i].SetDirty(false);
  ARRAY<CGBaseEvent*> events;
  GetAllGraphicEvents(&events);
  for (int32_t i = 0; i < events.Length(); ++i) events[i]->SetDirty(false);
  m_Background.SetDirty(false);
  m_Axis.SetDirty(false);
  m_Legend.SetDirty(false);
  m_Title.SetDirty(false);
  m_Footer.SetDirty(false);
  m_Theme.SetDirty(false);
}

// The order matters: the axis is laid out within the chart rectangle, an unplaced legend goes
// under the axis and flags, and the connectors are built against the final axis. The rectangle is
// updated again once the axis and legend have settled. Three pages of 11 by 8.5 make a chart 33
// wide and 8.5 high.
void CGFlagChart::ApplyOptions() {
  if (m_QueuedOptions.IsFlagged(CGVuvaZovaOptions::FLAG_PAGE_SIZE)) {
    const CTSize<double>& page = m_QueuedOptions.GetPageSize();
    SetSize(CTSize<double>(page.cx * m_QueuedOptions.GetNumPagesWide(), page.cy));
  }
  m_AppliedOptions = m_QueuedOptions;
  // By now the options are in force; an axis without unit or height has no layout to redo.
  if (m_Axis.GetUnitType() == CDeviceAxis::kNoUnit || m_Axis.GetHeight() == 0) return;
  UpdateChartRect();
  RescaleAxis();
  ShuffleAxis();
  ShuffleLegend();
  UpdateChartRect();
  BuildConnectors();
}

void CGFlagChart::Init(CKcxOptions* options, CTSize<double>& size) {
  CReportEngine::Init(options, size);
  ResetBrosList();
  SetReqStartDate(GetMinDataDate().GetEarliest());
  SetReqEndDate(GetMaxDataDate().GetEarliest());
  SetReqMaxPrecision(GetMaxPrecision());
  SetReqMinPrecision(GetMinPrecision());
  // Starting from the applied options with their flags cleared keeps every other setting while
  // leaving the page size as the only possible change.
  CGVuvaZovaOptions sized(m_AppliedOptions);
  sized.ClearFlags();
  // Only a page size that differs from the one in force is flagged, and so resizes the chart.
  if (GetAxisOrientation() == 1) {
    // A size of 11 by 8.5 is stored as 8.5 by 11.
    sized.SetPageSize(size.cy, size.cx, false);
  } else {
    sized.SetPageSize(size.cx, size.cy, false);
  }
  QueueOptions(sized);
  ApplyOptions();
}

CGFlagEvent& CGFlagChart::Bros(long index) { return dynamic_cast<CGFlagEvent&>(CReportEngine::Bros(index)); }

void CGFlagChart::SetEventText(CGFlagEvent& flag) {
  CString caption;
  if (const LONG* parts = flag.GetHeadCaption()) {
    GenerateCaption(flag, static_cast<KcxTypes::CAPTION_PARTS>(*parts), caption);
    flag.Head().m_Text.SetText(caption.GetString());
  }
  if (const LONG* parts = flag.GetBodyCaption()) {
    GenerateCaption(flag, static_cast<KcxTypes::CAPTION_PARTS>(*parts), caption);
    flag.Body().m_Text.SetText(caption.GetString());
  }
}

void CGFlagChart::BuildConnector(CGFlagEvent& flag) {
  if (m_Axis.IsVisible()) {
    flag.GetConnector().Build(m_Axis, flag);
  } else {
    // Clearing, rather than skipping, removes a line built while the axis was still shown.
    flag.GetConnector().Clear();
  }
}

void CGFlagChart::BuildConnectors() {
  for (long i = 0; i < BrosLength(); ++i) {
    auto* flag = dynamic_cast<CGFlagEvent*>(GetBros(i));
    // A hidden flag is passed over, so its connector keeps what it last held.
    if (flag && flag->IsVisible()) BuildConnector(*flag);
  }
}

void CGFlagChart::Reshuffle(CDC* dc) {
  m_Legend.SetAutoArrange(true);
  // With no height left, the legend is grown by ShuffleLegend to just what its items need; its
  // width stays.
  m_Legend.bottom = m_Legend.top;
  ResetEventsAutoArrange();
  Create(dc);
}

CTRect<double> CGFlagChart::GetWorkingRect() {
  // With a left margin of 0.5, a chart from 0,0 to 11,8.5 works within 0.5,0.5 to 10.5,8.
  const double margin = m_OuterMargin.left;
  return CTRect<double>(m_ChartRect.left + margin, m_ChartRect.top + margin, m_ChartRect.right - margin,
                        m_ChartRect.bottom - margin);
}

CTRect<double> CGFlagChart::GetFooterRect() {
  CTRect<double> footer = GetWorkingRect();
  const CTRect<double> text = m_Footer;
  footer.top = footer.bottom - (text.bottom - text.top);
  return footer;
}

void CGFlagChart::GetChartObjects(ARRAY<CChartObject*>& objects) {
  CReportEngine::GetChartObjects(objects);
  // Visibility is not tested here, unlike in BuildConnectors.
  for (long i = 0; i < GevLength(); ++i) {
    auto* flag = dynamic_cast<CGFlagEvent*>(FindGraphicEvent((*m_pEventArray)[static_cast<int32_t>(i)]));
    if (flag) objects.Insert(&flag->GetConnector());
  }
}
