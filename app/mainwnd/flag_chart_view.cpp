// CFlagChartView's construction, message map, chart, the framework's slots and the relayout.
#include "app/mainwnd/flag_chart_view.h"

#include "app/shell/document_hints.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/flag_chart.h"
#include "platform/mfc/message_map.h"

// Connects the flag chart page to the framework: its message map sends window messages and menu
// commands to the view's or the base's handlers. The chart is fetched from the document at each
// use, so every caller has to cope with null. A change to the chart ends in OnChartChanged, which
// lays it out again and then refreshes the view, while OnChartLaidOut passes the news to the
// document's other views.
VZ_IMPLEMENT_DYNCREATE(CFlagChartView, CBaseChartView)

const CMessageMap* CFlagChartView::GetThisMessageMap() {
  // Built once, on the first call, and shared by all instances, so the entries can't depend on the
  // state of one view.
  static const CMessageMap map = [] {
    // The base's map comes first as the parent, then the shared chart commands; the view's own
    // entries are appended below. An id offered in BuildMenus needs a handler in one of these
    // places.
    CMessageMap m{CBaseChartView::GetThisMessageMap(), ChartCommandEntries()};
    m.entries.insert(m.entries.end(), {
        msgmap::Create(&CFlagChartView::OnCreate),
        msgmap::Size(&CFlagChartView::OnSize),
        msgmap::Destroy(&CFlagChartView::OnDestroy),
        msgmap::EraseBkgnd(&CFlagChartView::OnEraseBkgnd),
        msgmap::Mouse(WM_LBUTTONDOWN, &CFlagChartView::OnLButtonDown),
        msgmap::Mouse(WM_LBUTTONUP, &CFlagChartView::OnLButtonUp),
        msgmap::Mouse(WM_MOUSEMOVE, &CFlagChartView::OnMouseMove),
        msgmap::Timer(&CFlagChartView::OnTimer),
        msgmap::Mouse(WM_RBUTTONUP, &CFlagChartView::OnRButtonUp),
        msgmap::Mouse(WM_LBUTTONDBLCLK, &CFlagChartView::OnLButtonDblClk),
        msgmap::CommandRange(kExpandCommand, kCompressCommand, &CFlagChartView::OnStretchTimeScale),
        msgmap::Command(12814, &CFlagChartView::OnSelectAll),
        msgmap::Command(12997, &CBaseChartView::OnBorder),
        msgmap::Update(12997, &CBaseChartView::OnUpdateBorder),
        msgmap::Command(13185, &CBaseChartView::OnLinkedFiles),
        msgmap::Update(13185, &CBaseChartView::OnUpdateLinkedFiles),
        msgmap::Command(13260, &CBaseChartView::OnDeleteAnnotation),
        msgmap::Command(13261, &CFlagChartView::OnDeletePicture),
        msgmap::Command(13291, &CFlagChartView::OnAutoArrange),
        // Formatting: the menu's second names of the title and footer commands, the flag events, their
        // connectors and a new text box.
        msgmap::Command(12995, &CBaseChartView::OnFormatTitle),
        msgmap::Command(12996, &CBaseChartView::OnFormatFooter),
        msgmap::Command(12977, &CFlagChartView::OnFormatFlagEvents),
        msgmap::Update(12977, &CFlagChartView::OnUpdateFormatFlagEvents),
        msgmap::Command(13189, &CFlagChartView::OnFormatConnectors),
        msgmap::Command(1212, &CBaseChartView::OnInsertTextBox),
    });
    return m;
  }();
  return &map;
}

CFlagChartView::CFlagChartView() : CBaseChartView(KcxTypes::KCX_CFlagChartView) {}

CFlagChartView::~CFlagChartView() = default;

CGFlagChart* CFlagChartView::GetFlagChart() {
  CYarnlogDoc* doc = GetDocument();
  return doc ? doc->GetFlagChart() : nullptr;
}

// Defined here and not in the header, where CGFlagChart is only declared: the conversion to the
// base pointer needs the full class.
CReportEngine* CFlagChartView::GetChart() { return GetFlagChart(); }

void CFlagChartView::OnInitialUpdate() {
  CScrollView::OnInitialUpdate();
  SetScrollSizes(MM_TEXT, CSize(100, 100));
}

void CFlagChartView::OnUpdate(CView*, LPARAM hint, CObject*) { OnDocumentUpdate(hint); }

void CFlagChartView::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
  BeginChartPrinting(dc, info, GetChartPixelSize() + CSize(1, 1));
}

void CFlagChartView::SetChartPageSize(const CTSize<double>& page) {
  if (CGFlagChart* chart = GetFlagChart()) QueuePageSize(*chart, page);
}

void CFlagChartView::OnChartLaidOut() {
  // Passing this as the sender leaves this view out of the update, so its own relayout does not
  // come back to it through OnUpdate.
  if (CYarnlogDoc* doc = GetDocument()) doc->UpdateAllViews(this, HINT_CHECKED_CHANGED);
}

void CFlagChartView::OnChartChanged() {
  // The layout goes first, so that the scroll sizes and the repaint work from the new chart and
  // not the old one.
  RebuildChart();
  RecalcScrollSizes();
  Invalidate(TRUE);
}
