// A control in the suite's host window showing a small document of its own: slide 0 the document's
// first chart with every event, slide 1 "Empty" without events, slide 2 "Three" with three events and
// slide 3 "Left out", a chart left out of the play list; the keys the host receives are recorded.
#pragma once

#include <string>
#include <vector>

#include <wx/event.h>

#include "app/mainwnd/presentation_toolbar.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/report_engine.h"
#include "core/events/event.h"
#include "core/events/event_array.h"
#include "platform/mfc/frame_wnd.h"
#include "presentation/presentation_view.h"
#include "tests/app/mainwnd/paint_client_area.h"
#include "tests/presentation/hosting/hosting_fixture.h"

namespace hosting_test {

enum FixtureSlide : int { kAllEvents = 0, kEmpty = 1, kThree = 2, kLeftOut = 3 };

class SlideViewTest : public HostingTest {
 protected:
  static constexpr int kClientWidth = 600, kClientHeight = 420;

  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_held = MakeControl();
    ASSERT_TRUE(m_held.control);
    m_site = std::make_unique<HostSite>(HostWindow(), CRect(20, 20, 20 + kClientWidth, 20 + kClientHeight));
    m_held.control->SetClientSite(m_site.get());
    ASSERT_EQ(m_held.control->InPlaceActivate(), S_OK);
    WxWindowOf(HostWindow())->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& key) {
      m_hostKeys += key.GetKeyCode() == WXK_RIGHT ? 'R' : key.GetKeyCode() == WXK_LEFT ? 'L' : '?';
    });
    m_view = dynamic_cast<showdeck::CPresentationView*>(m_held.control->GetFrame()->GetActiveView());
    ASSERT_TRUE(m_view);
    m_view->SetHostWindow(HostWindow());
  }

  void TearDown() override {
    if (m_held.control) m_held.control->Close();
    m_held = {};
    HostingTest::TearDown();
  }

  // The small document of the fixture, shown by the control.
  CYarnlogDoc& OpenFixtureDocument() {
    CYarnlogDoc* doc = m_held.control->OpenShownDocument(m_files.Wide("fixture.kcxp").c_str());
    EXPECT_TRUE(doc);
    const wchar_t* dates[] = {L"1/10/2001", L"6/20/2002", L"3/15/2004"};
    for (long i = 0; i < 3; ++i) {
      cEVENT event;
      event.Set(KcxTypes::EP_START_DATE, dates[i]);
      event.Set(KcxTypes::EP_NAME, (L"Event " + std::to_wstring(i + 1)).c_str());
      doc->InsertEvent(event, true, i);
    }
    for (int i = 0; i < 3; ++i) EXPECT_GT(doc->NewChart(0), 0);
    // The working copy is a copy of no chart now: selecting a chart stores nothing stale over them.
    doc->SetCurrentChartIndex(-1);
    CChartStack& stack = *doc->m_events.m_ChartStack;
    const wchar_t* names[] = {L"All", L"Empty", L"Three", L"Left out"};
    const long shown[] = {3, 0, 3, 3};
    for (int s = 0; s < 4; ++s) {
      CChartSlide& slide = *stack.GetSlide(s);
      slide.m_bInPresentation = s != kLeftOut;
      CChartView& chartView = *slide.GetChartView();
      chartView.SetName(names[s]);
      CReportEngine* chart = chartView.GetActiveChart();
      for (long i = 0; i < doc->m_events.Length(); ++i) chart->SetUseable(doc->m_events[i], i < shown[s] ? 1 : 0);
      doc->RelayoutChart(static_cast<int>(stack.IndexOf(&chartView)));
    }
    m_doc = doc;
    return *doc;
  }

  // The slide shown from the play list, the chart at 100 % until a zoom.
  void ShowSlide(int slide, const wchar_t* effect = L"Glow", const wchar_t* stepMode = L"Center Page Step") {
    m_view->SetPlayListStart();
    m_view->SetSlideIndex(slide);
    m_view->SetFocusEffectText(effect);
    m_view->SetStepModeText(stepMode);
    m_view->StartShow();
    mfctest::Pump(20);
  }
  // The name of the working chart's view.
  std::wstring Shown() {
    CChartStack& stack = *m_doc->m_events.m_ChartStack;
    const int index = m_doc->GetCurrentChartIndex();
    return index > 0 ? stack[index].GetName() : L"";
  }
  // The view painted as its window shows it; its first paint fits and places the slide.
  std::shared_ptr<gdi::ImageTarget> Paint() { return frametest::PaintClientArea(*m_view); }
  void Key(UINT key) { m_view->SendMessage(WM_KEYDOWN, key, 0); }
  void Command(UINT id) { m_view->SendMessage(WM_COMMAND, id, 0); }
  // The keys the host has received so far.
  std::string HostKeys() {
    mfctest::Pump(10);
    return m_hostKeys;
  }

  HeldControl m_held;
  std::unique_ptr<HostSite> m_site;
  showdeck::CPresentationView* m_view = nullptr;
  CYarnlogDoc* m_doc = nullptr;
  std::string m_hostKeys;
};

}  // namespace hosting_test
