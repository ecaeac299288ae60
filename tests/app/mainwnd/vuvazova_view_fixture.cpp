// The time-line view's test frame, document and journal.
#include <string>

#include "tests/app/mainwnd/vuvazova_view_fixture.h"

#include "app/resources/program_resources.h"
#include "app/shell/frame_messages.h"
#include "core/docio/library_entry.h"
#include "core/events/event.h"
#include "core/foundations/kcx_object.h"
#include "platform/gdi/dc.h"
#include "platform/mfc/message_map.h"
#include "platform/text/encoding.h"
#include "tests/app/mainwnd/paint_client_area.h"
#include "tests/platform/mfc/toolkit.h"

namespace timeline_view {

namespace {
// Sets up what a view test needs and takes it down again. SetUp opens a journal, makes a document,
// then a frame, then the view as the frame's child; TearDown detaches the view before destroying
// the frame and drops the document after it. OpenSample or AddGapEvents can then fill the
// document, and RestartJournal leaves a test with nothing to undo. Messages the frame handles are
// appended to m_heard, which the two counters read.
constexpr UINT kViewId = 59650;
}  // namespace

const CMessageMap* RecordingFrame::GetThisMessageMap() {
  static const CMessageMap map{CFrameWnd::GetThisMessageMap(),
                               {
                                   msgmap::Message(WM_REFRESH_STATUS_TEXTS, &RecordingFrame::OnStatusTexts),
                                   msgmap::Message(WM_RELAYOUT, &RecordingFrame::OnRelayout),
                               }};
  return &map;
}

int RecordingFrame::Count(UINT message) const {
  int count = 0;
  for (const Heard& heard : m_heard) count += heard.message == message ? 1 : 0;
  return count;
}

// For WM_NOTIFY the stored wParam is the notification code taken from the header, not the control
// id that the message itself carries there.
int RecordingFrame::CountNotified(UINT code) const {
  int count = 0;
  for (const Heard& heard : m_heard) count += heard.message == WM_NOTIFY && heard.wParam == code ? 1 : 0;
  return count;
}

BOOL RecordingFrame::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (const auto* header = reinterpret_cast<const NMHDR*>(lParam)) m_heard.push_back({WM_NOTIFY, header->code});
  return CFrameWnd::OnNotify(wParam, lParam, result);
}

LRESULT RecordingFrame::OnStatusTexts(WPARAM wParam, LPARAM) {
  m_heard.push_back({WM_REFRESH_STATUS_TEXTS, wParam});
  return 0;
}

LRESULT RecordingFrame::OnRelayout(WPARAM wParam, LPARAM) {
  m_heard.push_back({WM_RELAYOUT, wParam});
  return 0;
}

void TimelineViewTest::SetUp() {
  // The skip returns from this function only, so a derived SetUp must test IsSkipped() before it
  // touches the document or the view, which are still null.
  if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
  yarnlog::RegisterProgramResources();
  ASSERT_EQ(StartUp(nullptr), 1);
  ASSERT_TRUE(cKCXobject::jopen(m_folder.Wide("undo.jnl").c_str()));
  m_doc = std::make_unique<CYarnlogDoc>();
  m_doc->m_bAutoDelete = FALSE;  // the fixture owns it: losing the view must not close it
  ASSERT_TRUE(m_doc->OnNewDocument());
  m_doc->m_nActiveTab = DocTab::BarChart;
  ASSERT_NE(Chart(), nullptr);
  m_doc->SetModifiedFlag(FALSE);
  // The handlers read m_view and Chart() when the walker calls them, so they can be registered
  // before the view exists.
  m_walker.On(KcxTypes::KCX_CVuvaZovaView, [this](const cKCXobject&) -> cKCXobject* { return m_view; });
  m_walker.On(KcxTypes::KCX_CGVuvaZova, [this](const cKCXobject&) -> cKCXobject* { return Chart(); });
  m_walker.On(KcxTypes::KCX_EVENT_ARRAY, [this](const cKCXobject&) -> cKCXobject* { return &m_doc->m_events; });

  m_frame = new RecordingFrame;
  ASSERT_TRUE(m_frame->LoadFrame(1, WS_OVERLAPPEDWINDOW));
  m_frame->MoveWindow(0, 0, kWidth + 40, kHeight + 60);
  m_app.m_pMainWnd = m_frame;
  m_view = new CVuvaZovaView;
  // The view joins the document before its window is created, so code run during creation or by
  // OnInitialUpdate can already reach the document.
  m_doc->AddView(m_view);
  ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), m_frame, kViewId));
  m_view->OnInitialUpdate();
  m_frame->SetActiveView(m_view, FALSE);
  m_frame->ShowWindow(SW_SHOW);
  Settle();
}

void TimelineViewTest::Settle() { mfctest::Pump(50); }

void TimelineViewTest::OpenSample() {
  const std::string sample = std::string(VZ_SAMPLES_DIR) + "/Dorrin Vale Employment History Sample.kcxp";
  ASSERT_TRUE(m_doc->OnOpenDocument(text::FromUtf8(sample).c_str()));
  m_doc->m_nActiveTab = DocTab::BarChart;
  ASSERT_NE(Chart(), nullptr);
  // As the main window shows an opened document: its first chart, laid out by the view.
  ASSERT_TRUE(m_doc->SelectChartByNumber(1));
  m_view->OnChartChanged();
  m_doc->SetModifiedFlag(FALSE);
}

void TimelineViewTest::AddGapEvents() {
  long at = 0;
  for (const wchar_t* date : {L"1/10/2001", L"2/20/2001", L"6/15/2004", L"12/20/2004"}) {
    cEVENT event;
    // The date also serves as the name. The events go in at positions 0 to 3, which is date order.
    event.Set(KcxTypes::EP_START_DATE, date);
    event.Set(KcxTypes::EP_NAME, date);
    m_doc->InsertEvent(event, true, at++);
  }
  m_view->OnChartChanged();
  m_doc->SetModifiedFlag(FALSE);
}

void TimelineViewTest::RestartJournal() {
  cKCXobject::jclose();
  // Each restart takes a new file name, undo1.jnl first, so a journal closed earlier is not opened
  // again.
  ASSERT_TRUE(cKCXobject::jopen(m_folder.Wide("undo" + std::to_string(++m_nJournal) + ".jnl").c_str()));
}

std::shared_ptr<gdi::ImageTarget> TimelineViewTest::Paint() { return frametest::PaintClientArea(*m_view); }

std::vector<CTRect<double>> TimelineViewTest::EventPlaces() {
  std::vector<CTRect<double>> places;
  for (long i = 0; i < Chart()->BrosLength(); ++i) places.push_back(Event(i).GetNode());
  return places;
}

ItemState TimelineViewTest::Update(UINT id) {
  ItemState item;
  item.m_nID = id;
  // TRUE disables an item that has no handler, so "enabled" also tells that the view handles the
  // command.
  item.DoUpdate(m_view, TRUE);
  return item;
}

void TimelineSampleTest::SetUp() {
  TimelineViewTest::SetUp();
  if (IsSkipped()) return;
  OpenSample();
  RestartJournal();
}

void TimelineViewTest::TearDown() {
  // The frame is null when SetUp ended early, as TearDown runs even then.
  if (m_frame) {
    m_doc->RemoveView(m_view);
    m_frame->DestroyWindow();
    // Delivers what the destruction posted while the document still exists.
    Settle();
  }
  m_app.m_pMainWnd = nullptr;
  m_doc.reset();
  if (cKCXobject::isOpen()) cKCXobject::jclose();
  ShutDown();
}

}  // namespace timeline_view
