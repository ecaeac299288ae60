// The chart base: construction, links, rectangles and settings.
#include "core/engine/report_engine.h"

#include "core/engine/chart_stack.h"
#include "core/events/event_array.h"

namespace {

// Title and footer never move vertically and can be sized on every edge.
constexpr uint32_t kFrameTextLock = 12;
constexpr uint32_t kAllEdges = 15;

}  // namespace

CReportEngine::CReportEngine(unsigned short journalType, CKcxOptions* options, unsigned int reportType)
    : cKCXobject(journalType, true),
      m_nReportType(reportType),
      m_pOptions(options),
      m_Images(KcxTypes::KCX_ImageList, 0, 0),
      m_Annotations(KcxTypes::KCX_AnnotationList, 0, 0) {
  m_Title.EnableLock(kFrameTextLock);
  m_Title.EnableSizing(kAllEdges);
  m_Footer.EnableLock(kFrameTextLock);
  m_Footer.EnableSizing(kAllEdges);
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
  if (events && rebuild) ResetBrosList();
}

void CReportEngine::ResetOuterMargin() { m_OuterMargin = CTRect<double>(0.125, 0.125, 0.125, 0.125); }

// ---- to be built: assignment, Init, Clear, rectangles and settings ----

CReportEngine& CReportEngine::operator=(const CReportEngine&) { return *this; }

void CReportEngine::Init(CKcxOptions* options, CTSize<double>&) {
  m_pOptions = options;
  ResetBrosList();
  UpdateData();
}
