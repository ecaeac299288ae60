// CVuvaZovaView's construction, message map, undo record, chart, the framework's slots and the zoom
// threshold.
#include "app/mainwnd/vuvazova_view.h"

#include <cmath>

#include "app/shell/yarnlog_doc.h"
#include "core/devices/convert_pix.h"
#include "core/engine/time_line_chart.h"
#include "platform/mfc/file_drop.h"
#include "platform/mfc/message_map.h"

// Connects the chart page to the framework: messages are routed through one map, and the chart is
// looked up through the document whenever it is needed. Creation builds the context menus and
// accepts dropped files, while updates, printing and page sizes are handed to the chart view base.
// The zoom override filters out changes too small to see before the base applies them. Since the
// document may have no bar chart, code that uses the chart tests it for null first.
VZ_IMPLEMENT_DYNCREATE(CVuvaZovaView, CBaseChartView)

namespace {
// A zoom that moves the chart on screen by less than this share of the window, both ways, is refused.
constexpr double kLeastVisibleZoomChange = 0.02;
}  // namespace

const CMessageMap* CVuvaZovaView::GetThisMessageMap() {
  // Built on the first call and shared by every view of the class, so the entries cannot depend on
  // one view's state.
  static const CMessageMap map = [] {
    CMessageMap m{CBaseChartView::GetThisMessageMap(), ChartCommandEntries()};
    // Appended behind the shared chart commands; the link to the base class's map is the first
    // member above.
    m.entries.insert(m.entries.end(), {
        msgmap::Create(&CVuvaZovaView::OnCreate),
        msgmap::Size(&CVuvaZovaView::OnSize),
        msgmap::Destroy(&CVuvaZovaView::OnDestroy),
        msgmap::EraseBkgnd(&CVuvaZovaView::OnEraseBkgnd),
        msgmap::Mouse(WM_LBUTTONDOWN, &CVuvaZovaView::OnLButtonDown),
        msgmap::Mouse(WM_LBUTTONUP, &CVuvaZovaView::OnLButtonUp),
        msgmap::Mouse(WM_MOUSEMOVE, &CVuvaZovaView::OnMouseMove),
        msgmap::Timer(&CVuvaZovaView::OnTimer),
        msgmap::Mouse(WM_RBUTTONUP, &CVuvaZovaView::OnRButtonUp),
        msgmap::Mouse(WM_LBUTTONDBLCLK, &CVuvaZovaView::OnLButtonDblClk),
        // The time scale at the context menu's point.
        msgmap::CommandRange(kExpandCommand, kCompressCommand, &CVuvaZovaView::OnStretchTimeScale),
        // Arranging.
        msgmap::CommandRange(13004, 13007, &CVuvaZovaView::OnArrange),
        msgmap::Command(12876, &CVuvaZovaView::OnReArrange),
        msgmap::Command(13291, &CVuvaZovaView::OnAutoArrange),
        // Selecting, showing and editing.
        msgmap::Command(12814, &CVuvaZovaView::OnSelectAll),
        msgmap::Command(12997, &CBaseChartView::OnBorder),
        msgmap::Update(12997, &CBaseChartView::OnUpdateBorder),
        msgmap::Command(12831, &CVuvaZovaView::OnGridlines),
        msgmap::Update(12831, &CVuvaZovaView::OnUpdateGridlines),
        msgmap::CommandRange(13357, 13360, &CVuvaZovaView::OnTextPositionCommand),
        msgmap::UpdateRange(13357, 13360, &CVuvaZovaView::OnUpdateTextPosition),
        msgmap::Command(13260, &CBaseChartView::OnDeleteAnnotation),
        msgmap::Command(13185, &CBaseChartView::OnLinkedFiles),
        msgmap::Update(13185, &CBaseChartView::OnUpdateLinkedFiles),
        msgmap::Update(12820, &CVuvaZovaView::OnUpdateBarEventsSelected),
        // Formatting: the menu's second names of the title, footer and time-scale commands, the events
        // and a new text box.
        msgmap::Command(12983, &CBaseChartView::OnFormatTitle),
        msgmap::Command(12984, &CBaseChartView::OnFormatFooter),
        msgmap::Command(12986, &CBaseChartView::OnFormatTimeScale),
        msgmap::Command(12977, &CVuvaZovaView::OnFormatEvents),
        msgmap::Update(12977, &CVuvaZovaView::OnUpdateBarEventsSelected),
        msgmap::Command(1212, &CBaseChartView::OnInsertTextBox),
        // The item keeps its state while this view is active.
        msgmap::Update(12926, &CVuvaZovaView::OnUpdateUnchanged),
    });
    return m;
  }();
  return &map;
}

CVuvaZovaView::CVuvaZovaView() : CBaseChartView(KcxTypes::KCX_CVuvaZovaView) {}

CVuvaZovaView::~CVuvaZovaView() = default;

// The pointer is good for the current call only; fetch it again rather than storing it, since the
// document's current chart can change.
CGVuvaZova* CVuvaZovaView::GetBarChart() {
  CYarnlogDoc* doc = GetDocument();
  return doc ? doc->GetBarChart() : nullptr;
}

CReportEngine* CVuvaZovaView::GetChart() { return GetBarChart(); }

int CVuvaZovaView::OnCreate(LPCREATESTRUCT cs) {
  // Answering -1 makes the framework give up creating the window, so nothing below runs for a
  // failed view.
  if (CView::OnCreate(cs) == -1) return -1;
  BuildMenus();
  SetOrigin(CTPoint<double>(0, 0));
  // The callback holds this view's pointer and passes the drop point on, so the files are inserted
  // where they were dropped.
  AcceptDroppedFiles(*this, [this](const std::vector<std::wstring>& files, CPoint point) { InsertReadyFiles(files, &point); });
  return 0;
}


// The call names CScrollView's version, so an override in CBaseChartView would be passed over.
void CVuvaZovaView::OnInitialUpdate() { CScrollView::OnInitialUpdate(); }

// Only the hint counts; the sender is ignored, so an update this view caused itself is handled
// like any other.
void CVuvaZovaView::OnUpdate(CView*, LPARAM hint, CObject*) { OnDocumentUpdate(hint); }

void CVuvaZovaView::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
  BeginChartPrinting(dc, info, GetChartPixelSize() + CSize(1, 1));
}

// Without a bar chart the page size is dropped.
void CVuvaZovaView::SetChartPageSize(const CTSize<double>& page) {
  if (CGVuvaZova* chart = GetBarChart()) QueuePageSize(*chart, page);
}

// A zoom of 0 or less, or a missing chart, leaves everything as it was and answers the current
// zoom.
double CVuvaZovaView::SetZoom(double zoom) {
  const double previous = GetZoom();
  CGVuvaZova* chart = GetBarChart();
  if (zoom <= 0 || !chart) return previous;
  const CTRect<double> rect = chart->GetChartRect();
  // The chart rectangle is in inches at 100 %, so its size times a zoom is its size on screen; the
  // absolute difference treats zooming in and out alike.
  const CTSize<double> change(std::fabs(rect.Width() * previous - rect.Width() * zoom),
                              std::fabs(rect.Height() * previous - rect.Height() * zoom));
  const CSize pixels = ConvertPix::InchToPix(change, nullptr);
  CRect client;
  GetClientRect(&client);
  // Both directions have to fall short for a refusal. For a chart 10 by 8 inches at 96 pixels an
  // inch in a window of 1000 by 700, the limits are 20 and 14 pixels: going from 1.0 to 1.01 moves
  // about 10 and 8 and is refused, while 1.05 moves 48 and 38 and goes through. An empty window
  // has limits of 0, which no change falls below.
  if (pixels.cx < kLeastVisibleZoomChange * client.Width() && pixels.cy < kLeastVisibleZoomChange * client.Height())
    return previous;
  return CBaseChartView::SetZoom(zoom);
}
