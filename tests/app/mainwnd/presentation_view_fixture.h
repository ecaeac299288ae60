// A presentation view in a frame of its own over a document of five slides: bar charts A (five events),
// B (left out of the presentation), C (no events), D (one event) and F, a flag chart of all five, left out too.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/mainwnd/presentation_toolbar.h"
#include "app/mainwnd/presentation_view.h"
#include "app/resources/program_resources.h"
#include "app/shell/yarnlog_doc.h"
#include "core/docio/library_entry.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/report_engine.h"
#include "core/events/event.h"
#include "core/events/event_array.h"
#include "core/foundations/kcx_object.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/win_app.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/user_folders.h"

namespace presentationtest {

constexpr int kWidth = 960, kHeight = 576;
constexpr UINT kViewId = 59651;

// The slides of the fixture's stack, in order: A with five events, B left out of the presentation, C
// without events, D with one event, and F, a flag chart of all five, left out too.
enum Slide : int { kA = 0, kB = 1, kC = 2, kD = 3, kF = 4 };

class PresentationViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    yarnlog::RegisterProgramResources();
    ASSERT_EQ(StartUp(nullptr), 1);
    ASSERT_TRUE(cKCXobject::jopen(m_folder.Wide("undo.jnl").c_str()));
    m_doc = std::make_unique<CYarnlogDoc>();
    m_doc->m_bAutoDelete = FALSE;
    ASSERT_TRUE(m_doc->OnNewDocument());
    BuildStack();

    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->LoadFrame(1, WS_OVERLAPPEDWINDOW));
    m_frame->MoveWindow(0, 0, kWidth + 40, kHeight + 80);
    m_app.m_pMainWnd = m_frame;
    m_view = new CPresentationView;
    m_view->SetPresentedDocument(m_doc.get());
    ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), m_frame, kViewId));
    m_frame->ShowWindow(SW_SHOW);
    mfctest::Pump(50);
  }

  void TearDown() override {
    if (m_frame) {
      m_frame->DestroyWindow();
      mfctest::Pump(20);
    }
    m_app.m_pMainWnd = nullptr;
    m_doc.reset();
    cKCXobject::jclose();
    ShutDown();
  }

  void BuildStack() {
    CChartStack& stack = Stack();
    for (int kind : {0, 0, 0, 2}) ASSERT_GT(m_doc->NewChart(kind), 0);
    ASSERT_EQ(stack.GetSlideCount(false), 5);
    const wchar_t* dates[] = {L"1/10/2001", L"6/20/2001", L"3/15/2002", L"9/20/2003", L"12/20/2004"};
    for (long i = 0; i < 5; ++i) {
      cEVENT event;
      event.Set(KcxTypes::EP_START_DATE, dates[i]);
      event.Set(KcxTypes::EP_NAME, (L"Event " + std::to_wstring(i + 1)).c_str());
      m_doc->InsertEvent(event, true, i);
    }
    // The working copy is a copy of no chart now: selecting a chart stores nothing stale over the ones
    // changed here.
    m_doc->SetCurrentChartIndex(-1);
    const wchar_t* names[] = {L"A", L"B", L"C", L"D", L"F"};
    const long shown[] = {5, 5, 0, 1, 5};
    const bool included[] = {true, false, true, true, false};
    for (int s = 0; s < 5; ++s) {
      CChartSlide& slide = *stack.GetSlide(s);
      slide.m_bInPresentation = included[s];
      slide.m_nHighlight = CChartSlide::kGlow;
      slide.m_nJustify = CChartSlide::kRightPageStep;
      slide.m_bFitHeight = false;
      CChartView& view = *slide.GetChartView();
      view.SetName(names[s]);
      CReportEngine* chart = view.GetActiveChart();
      for (long i = 0; i < m_doc->m_events.Length(); ++i) chart->SetUseable(m_doc->m_events[i], i < shown[s] ? 1 : 0);
      m_doc->RelayoutChart(static_cast<int>(stack.IndexOf(&view)));
    }
  }

  CChartStack& Stack() { return *m_doc->m_events.m_ChartStack; }
  // The name of the chart view of the slide shown.
  std::wstring Shown() {
    const int index = m_doc->GetCurrentChartIndex();
    return index > 0 ? Stack()[index].GetName() : L"";
  }

  // As the presentation frame begins a presentation.
  void Start(int slide, bool all) {
    m_view->SetStartSlide(slide);
    m_view->SetAllSlides(all);
    m_view->StartPresentation();
    m_view->ResetSlideState();
    mfctest::Pump(20);
  }
  void Command(UINT id) { m_view->SendMessage(WM_COMMAND, id, 0); }
  bool BackEnabled() { return m_view->GetToolbar()->IsButtonEnabled(CPresentationToolBar::kStepBackButton); }
  bool ForwardEnabled() { return m_view->GetToolbar()->IsButtonEnabled(CPresentationToolBar::kStepForwardButton); }

  testing_support::UserFolders m_home;
  testing_support::ScratchFolder m_folder;
  CWinApp m_app{L"Presentation view test"};
  std::unique_ptr<CYarnlogDoc> m_doc;
  CFrameWnd* m_frame = nullptr;
  CPresentationView* m_view = nullptr;
};

}  // namespace presentationtest
