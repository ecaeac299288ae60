// The flag chart view's test frame: the time-line view's frame and document with a flag chart made
// current and the flag view beside the time-line view, on a new document or on the sample case.
#pragma once

#include <gtest/gtest.h>

#include "app/mainwnd/flag_chart_view.h"
#include "app/shell/data_files.h"
#include "core/engine/flag_chart.h"
#include "core/engine/graphic_event_flag.h"
#include "platform/io/private_profile.h"
#include "tests/app/mainwnd/vuvazova_view_fixture.h"

namespace flag_view {

class FlagChartViewTest : public timeline_view::TimelineViewTest {
 protected:
  void SetUp() override {
    TimelineViewTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    MakeFlagChart();
  }
  void TearDown() override {
    if (m_flag) m_doc->RemoveView(m_flag);
    TimelineViewTest::TearDown();
  }
  // A new flag chart made current, with the flag view on it.
  void MakeFlagChart() {
    // The charts are made as the stored choices say, without the new-chart question.
    WritePrivateProfileStringW(L"APP", L"SHOW_CREATE_CHART_WITH", L"0", GetAppIniFilePath());
    const int n = m_doc->NewChart(KcxTypes::KCX_FLAGCHART);
    ASSERT_GT(n, 0);
    ASSERT_TRUE(m_doc->SelectChartByNumber(n));
    m_doc->m_nActiveTab = DocTab::FlagChart;
    ASSERT_NE(Flags(), nullptr);
    if (!m_flag) {
      m_flag = new CFlagChartView;
      m_doc->AddView(m_flag);
      ASSERT_TRUE(m_flag->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), m_frame, 59653));
      m_flag->OnInitialUpdate();
    }
    m_frame->SetActiveView(m_flag, FALSE);
    m_walker.On(KcxTypes::KCX_CGFlagChart, [this](const cKCXobject&) -> cKCXobject* { return Flags(); });
    Settle();
  }
  // The sample case opened and a flag chart of its events laid out by the flag view.
  void OpenSampleFlagChart() {
    OpenSample();
    MakeFlagChart();
    m_flag->OnChartChanged();
    m_doc->SetModifiedFlag(FALSE);
  }
  CGFlagChart* Flags() { return m_doc->GetFlagChart(); }
  CGFlagEvent& Flag(long index) { return static_cast<CGFlagEvent&>(*Flags()->GetBros(index)); }
  void FlagCommand(UINT id) { m_flag->SendMessage(WM_COMMAND, id, 0); }

  CFlagChartView* m_flag = nullptr;  // the frame's child; destroyed with it
};

}  // namespace flag_view
