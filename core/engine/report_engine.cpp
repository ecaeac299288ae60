// The chart base: construction, links, rectangles and settings.
#include "core/engine/report_engine.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "core/engine/chart_stack.h"
#include "core/engine/graphic_evs.h"
#include "core/events/event.h"
#include "core/events/event_array.h"
#include "core/styles/object_style.h"

// Holds the state charts share, such as options, events, title, footer, legend, axis, margins and
// requested dates, and copies, clears, measures and journals it. Init stores the options, rebuilds
// the list from ResetBrosList and then updates the data. UpdateChartRect fits the chart rectangle
// around the objects by moving them to the margins. Assignment takes over the content but not the
// report type or the view, which decide how graphic events are carried over.
CReportEngine::CReportEngine(unsigned short journalType, CKcxOptions* options, unsigned int reportType)
    : cKCXobject(journalType, true),
      m_nReportType(reportType),
      m_pOptions(options),
      m_Images(KcxTypes::KCX_ImageList, 0, 0),
      m_Annotations(KcxTypes::KCX_AnnotationList, 0, 0) {
  m_Title.EnableLock(BINDING_OBJ::kLockVerticalMoves);
  m_Title.EnableSizing(BINDING_OBJ::kSizeAllEdges);
  m_Footer.EnableLock(BINDING_OBJ::kLockVerticalMoves);
  m_Footer.EnableSizing(BINDING_OBJ::kSizeAllEdges);
}

CReportEngine::CReportEngine(const CReportEngine& other)
    : CReportEngine(other.getType(), nullptr, other.m_nReportType) {
  *this = other;
}

CReportEngine::~CReportEngine() = default;

CString CReportEngine::whoAmI() const { return L"CReportEngine"; }

int CReportEngine::GetViewIndex() const { return m_pChartView ? m_pChartView->GetIndex() : 0; }

void CReportEngine::SetEventArray(EVENT_ARRAY* events, bool rebuild) {
  m_pEventArray = events;
  // Without rebuild the list stays as it was for the earlier events, so a caller passing false has
  // to see to it. Null events never rebuild it.
  if (events && rebuild) ResetBrosList();
}

void CReportEngine::ResetOuterMargin() { m_OuterMargin = CTRect<double>(0.125, 0.125, 0.125, 0.125); }

CReportEngine& CReportEngine::operator=(const CReportEngine& other) {
  if (this == &other) return *this;
  m_Background = other.m_Background;
  // Options and, below, the event array are copied as pointers: both charts then use the same
  // objects, which have to outlive them.
  m_pOptions = other.m_pOptions;
  m_Images = other.m_Images;
  m_Annotations = other.m_Annotations;
  m_pEventArray = other.m_pEventArray;
  m_BrosList = other.m_BrosList;
  // The held events are not copied from the other chart. Their order no longer counts as current
  // once the list above has been replaced.
  if (m_HeldEvents) m_HeldEvents->orderCurrent = false;
  m_Title = other.m_Title;
  m_Footer = other.m_Footer;
  m_Legend = other.m_Legend;
  m_Axis = other.m_Axis;
  m_ChartRect = other.m_ChartRect;
  m_OuterMargin = other.m_OuterMargin;
  m_Border = other.m_Border;
  m_Gridlines = other.m_Gridlines;
  // Walks this chart's event array, so it has to come after that pointer is assigned.
  if (m_pEventArray) CarryOverGraphicEvents(other);
  m_Theme = other.m_Theme;
  m_PrevTitleRect = other.m_PrevTitleRect;
  m_ReqStartDate = other.m_ReqStartDate;
  m_ReqEndDate = other.m_ReqEndDate;
  m_bUserStartDate = other.m_bUserStartDate;
  m_bUserEndDate = other.m_bUserEndDate;
  m_bManualTimeIncrements = other.m_bManualTimeIncrements;
  m_nReqMaxPrecision = other.m_nReqMaxPrecision;
  m_nReqMinPrecision = other.m_nReqMinPrecision;
  m_nAxisOrientation = other.m_nAxisOrientation;
  m_bArrangeOnFirstPaint = other.m_bArrangeOnFirstPaint;
  return *this;
}

// Each event's graphic set of this chart's view takes the other's: whole for the same kind of chart,
// only the look for another kind. An event without a set for either view keeps what it has.
void CReportEngine::CarryOverGraphicEvents(const CReportEngine& other) {
  for (int32_t i = 0; i < m_pEventArray->Length(); ++i) {
    const cEVENT& event = (*m_pEventArray)[i];
    CGraphicEvs* const mine = event.GetGraphicEventSet(GetViewIndex());
    // Both sets hang on the same event and are told apart only by view index.
    CGraphicEvs* const theirs = event.GetGraphicEventSet(other.GetViewIndex());
    if (!mine || !theirs) continue;
    if (m_nReportType == other.m_nReportType) {
      *mine = *theirs;
      continue;
    }
    CGBaseEvent* target = FindGraphicEvent(event);
    const CGBaseEvent* source = other.FindGraphicEvent(event);
    if (!target || !source) continue;
    // GetStyle hands over a new object, freed at the end of this pass, so SetStyle must not keep
    // the pointer.
    const std::unique_ptr<CGBaseObjectStyle> look(source->GetStyle());
    target->SetStyle(look.get());
  }
}

void CReportEngine::Init(CKcxOptions* options, CTSize<double>&) {
  m_pOptions = options;
  ResetBrosList();
  UpdateData();
}

void CReportEngine::Clear() {
  // Options and events are only let go, not deleted, since the chart does not own them.
  m_pOptions = nullptr;
  m_pEventArray = nullptr;
  m_BrosList.clear();
  m_HeldEvents.reset();
  m_Images.destroy();
  m_Annotations.destroy();
  ClearHeaders();
  ClearFooters();
  m_Background.Clear();
  m_Legend.Clear();
  m_Axis.Clear();
  m_OuterMargin = CTRect<double>(0, 0, 0, 0);
  ResetOuterMargin();
  m_Theme.Clear();
  m_ReqStartDate = tagBIGDATETIME();
  m_ReqEndDate = tagBIGDATETIME();
  m_bUserStartDate = false;
  m_bUserEndDate = false;
}

CTSize<double> CReportEngine::GetSize() const {
  return CTSize<double>(m_ChartRect.right - m_ChartRect.left, m_ChartRect.bottom - m_ChartRect.top);
}

void CReportEngine::SetSize(const CTSize<double>& size) {
  // The top-left corner stays where it is and only the far edges move.
  m_ChartRect.right = m_ChartRect.left + size.cx;
  m_ChartRect.bottom = m_ChartRect.top + size.cy;
}

namespace {

// The farthest a chart reaches from its origin on any side, inches.
constexpr double kChartReach = 280;

// A side at 300 becomes 280 and one at -500 becomes -280.
double Clamped(double side) { return std::clamp(side, -kChartReach, kChartReach); }

}  // namespace

void CReportEngine::UpdateChartRect() {
  const CTRect<double> bounds = GetBoundingRect(nullptr, 0);
  m_ChartRect = CTRect<double>(Clamped(bounds.left), Clamped(bounds.top), Clamped(bounds.right), Clamped(bounds.bottom));
  // With a margin of 0.125 and bounds from -0.5 to 9.5, dx is 0.625. The objects then span 0.125
  // to 10.125, and the chart ends up from 0 to 10.25.
  const double dx = m_OuterMargin.left - m_ChartRect.left;
  const double dy = m_OuterMargin.top - m_ChartRect.top;
  if (dx != 0 || dy != 0) {
    ARRAY<CChartObject*> objects;
    GetChartObjects(objects);
    for (int32_t i = 0; i < objects.Length(); ++i) objects[i]->Offset(dx, dy);
    // The rectangle moves with the objects, or the right and bottom edges below would be reckoned
    // from the old place.
    m_ChartRect.OffsetRect(dx, dy);
  }
  // Starting at zero takes in the left and top margins, which the shift has already left free;
  // only the right and bottom ones remain to be added.
  m_ChartRect.left = 0;
  m_ChartRect.top = 0;
  m_ChartRect.right += m_OuterMargin.right;
  m_ChartRect.bottom += m_OuterMargin.bottom;
}

void CReportEngine::SetReqStartDate(const tagBIGDATETIME& date) {
  // Only the date changes here; m_bUserStartDate is a separate flag and keeps its value.
  m_ReqStartDate.date = date.date;
  m_ReqStartDate.time = date.time;
}

void CReportEngine::SetReqEndDate(const tagBIGDATETIME& date) {
  m_ReqEndDate.date = date.date;
  m_ReqEndDate.time = date.time;
}

void CReportEngine::SetReqTimeIncrement(unsigned long choice) {
  // The time-increment menu's choices, coarsest unit first.
  static constexpr DATETIME_UNIT_TYPES kChoices[][2] = {
      {DTU_MONTH, DTU_MONTH}, {DTU_DAY, DTU_DAY}, {DTU_YEAR, DTU_YEAR}, {DTU_MONTH, DTU_DAY}, {DTU_YEAR, DTU_MONTH}};
  const bool listed = choice < std::size(kChoices);
  // Choice 3 gives months as the coarsest unit and days as the finest. A choice of 5 or more falls
  // back to the range from years to seconds.
  m_nReqMinPrecision = listed ? kChoices[choice][0] : DTU_YEAR;
  m_nReqMaxPrecision = listed ? kChoices[choice][1] : DTU_SECOND;
  const auto finest = static_cast<DATETIME_UNIT_TYPES>(m_nReqMaxPrecision);
  // The axis gets only the finest unit, as its unit and as its limit; the coarsest stays in
  // m_nReqMinPrecision.
  m_Axis.SetUnitType(finest);
  m_Axis.SetMaxUnitResolution(finest);
}

void CReportEngine::ShowBorder(const bool* show) { JournaledFlagChange(m_Border, show); }

void CReportEngine::ShowGridlines(const bool* show) { JournaledFlagChange(m_Gridlines, show); }

// One undoable step: the record before, the change, the record after, in a transaction of its own.
void CReportEngine::JournaledFlagChange(std::optional<bool>& flag, const bool* value) {
  // Asked once, so that the records before and after are written as a pair or not at all. The flag
  // changes either way.
  const bool journaled = !IsJournalingSuppressed();
  if (journaled) {
    jstartTransaction();
    jwrite(JOURNAL_BEFORE);
  }
  // A null pointer makes the flag unset, which is a state apart from false. The assignment has to
  // stand between the two records, or both would hold the same value.
  flag = value ? std::optional<bool>(*value) : std::nullopt;
  if (journaled) jwrite(JOURNAL_AFTER);
}
