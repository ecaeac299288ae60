// The chart view's test frame, view and chart.
#include "tests/app/mainwnd/chart_view_fixture.h"

#include "app/resources/program_resources.h"
#include "core/devices/convert_pix.h"
#include "core/docio/library_entry.h"
#include "core/foundations/journal_archive.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/resources.h"
#include "tests/platform/mfc/toolkit.h"

namespace chartview {

namespace {
constexpr UINT kTestFrame = 9101;
constexpr UINT kViewId = 100;
}  // namespace

// Notes the call and the visible area for the tests. The page is scaled through the device, while
// the square has fixed pixels: 96 and 24 are 1 and 0.25 inches at 96 to the inch.
void TestChart::DrawAll(CDC* dc, CRect*, CRect* view) {
  ++m_nDrawn;
  m_LastView = *view;
  const CRect page = ConvertPix::InchToPix(m_Rect, dc);
  dc->FillSolidRect(page.left - view->left, page.top - view->top, page.Width(), page.Height(), RGB(200, 220, 255));
  dc->FillSolidRect(96 - view->left, 24 - view->top, 48, 48, RGB(255, 0, 0));
  // Changes the chart's size in the middle of the caller's painting: 4 by 3 inches becomes 5 by 4,
  // and grows again with every drawing while the flag is set.
  if (m_bGrowWhileDrawing) SetRect(CTRect<double>(0, 0, m_Rect.right + 1, m_Rect.bottom + 1));
}

// Built once, on first use. The entries are the zoom commands and the size handler; messages not
// listed here go on to the base view's map.
const CMessageMap* TestChartView::GetThisMessageMap() {
  static const CMessageMap map = [] {
    CMessageMap m{CBaseChartView::GetThisMessageMap(), ZoomCommandEntries()};
    m.entries.push_back(msgmap::Size(&TestChartView::OnSize));
    return m;
  }();
  return &map;
}

// The order matters: fitting may change the zoom, so it comes before the scroll sizes, and the
// back buffer is remade last. Without a chart an empty rectangle is counted.
void TestChartView::OnSize(UINT type, int cx, int cy) {
  CScrollView::OnSize(type, cx, cy);
  ++m_nSized;
  if (IsFitToWindow()) ZoomToFit();
  const CTRect<double> chart = m_pChart ? m_pChart->GetChartRect() : CTRect<double>(0, 0, 0, 0);
  UpdateScrollSizes(CountPages(DocumentPageSize(), chart));
  CreateBackBuffer();
}

// The base's values are written between this record's start and end; if the record cannot be
// started, nothing is written.
bool TestChartView::jwrite(JOURNAL_OPERATIONS op) {
  if (!startWrite(op, 0xFFFF)) return false;
  CBaseChartView::jwrite(op);
  return endWrite();
}

bool TestChartView::jread(JOURNAL_OPERATIONS& op) {
  CBaseChartView::jread(op);
  return endRead();
}

void ChartViewTest::SetUp() {
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  yarnlog::RegisterProgramResources();
  ASSERT_EQ(StartUp(nullptr), 1);
  m_chart = std::make_unique<TestChart>(4, 3);
  auto zoom = [](const wchar_t* text, UINT id) { return MenuItemTemplate(text, id); };
  // Registered before LoadFrame, which is given the same id.
  RegisterMenuResource(kTestFrame, {
                                       {L"&File", {{L"E&xit", ID_APP_EXIT}}},
                                       {L"&Edit", {{L"&Undo", 57643}}},
                                       {L"&View",
                                        {{L"&Grid", 57700},
                                         {L"&Zoom",
                                          {zoom(L"Zoom 25%", 12941), zoom(L"Zoom 33 %", 13285), zoom(L"Zoom 50%", 12940),
                                           zoom(L"Zoom 66%", 13286), zoom(L"Zoom 75%", 12939), zoom(L"Zoom 100%", 12938),
                                           zoom(L"Zoom 125%", 13287), zoom(L"Zoom 150%", 13183), zoom(L"Zoom 200%", 12937),
                                           zoom(L"Zoom 300%", 13288), zoom(L"Zoom 400%", 12936),
                                           zoom(L"Fit to window", 12935)}}}},
                                   });
  m_frame = new CFrameWnd;
  ASSERT_TRUE(m_frame->LoadFrame(kTestFrame, WS_OVERLAPPEDWINDOW));
  // Leaves the frame 100 pixels larger each way than the view it holds.
  m_frame->MoveWindow(0, 0, kWidth + 100, kHeight + 100);
  m_app.m_pMainWnd = m_frame;
  m_doc = std::make_unique<CYarnlogDoc>();
  m_doc->m_bAutoDelete = FALSE;  // the fixture owns it: losing the view must not close it
  ASSERT_TRUE(m_doc->OnNewDocument());
  m_view = new TestChartView;
  m_doc->AddView(m_view);
  // Set before Create, because size messages during creation reach OnSize, which reads the chart.
  m_view->m_pChart = m_chart.get();
  ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), m_frame, kViewId));
  m_frame->SetActiveView(m_view, FALSE);
  m_frame->ShowWindow(SW_SHOW);
  ResizeClient(kWidth, kHeight);
}

void ChartViewTest::ResizeClient(int width, int height) {
  m_view->MoveWindow(0, 0, width, height);
  mfctest::Pump(50);
}

// The view leaves the document before the frame destroys it. The document and the chart, to which
// the view holds a plain pointer, are freed only after that, and the engine shuts down last.
void ChartViewTest::TearDown() {
  if (m_view) m_doc->RemoveView(m_view);
  if (m_frame) m_frame->DestroyWindow();
  m_app.m_pMainWnd = nullptr;
  m_doc.reset();
  m_chart.reset();
  ShutDown();
}

}  // namespace chartview
