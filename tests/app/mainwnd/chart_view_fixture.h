// A chart view's test frame: a frame whose third menu ends with the zoom menu, a view derived from the
// chart view base as the program's views derive it, a chart of a chosen size that counts its drawings,
// and the view's document.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "app/mainwnd/base_chart_view.h"
#include "app/shell/yarnlog_doc.h"
#include "core/engine/report_engine.h"
#include "platform/mfc/frame_wnd.h"
#include "platform/mfc/win_app.h"
#include "tests/support/user_folders.h"

namespace chartview {

// A chart of the given size in inches that draws a light blue page and a red square at (1, 0.25) to
// (1.5, 0.75) inches, relative to the visible area's top-left as the chart objects draw. It may grow by
// an inch while it draws.
class TestChart : public CReportEngine {
 public:
  TestChart(double width, double height)
      : CReportEngine(KcxTypes::KCX_CGVuvaZova, nullptr, KcxTypes::KCX_TIMELINE), m_Rect(0, 0, width, height) {
    SetChartRect(m_Rect);
  }
  CTRect<double> GetChartRect() override { return m_Rect; }
  void DrawAll(CDC* dc, CRect* paint, CRect* view) override;
  void SetRect(const CTRect<double>& rect) {
    m_Rect = rect;
    SetChartRect(rect);
  }

  int m_nDrawn = 0;
  bool m_bGrowWhileDrawing = false;
  CRect m_LastView;

 private:
  CTRect<double> m_Rect;
};

// The view as the time-line and flag chart views are made: the zoom commands bound to the base, and a
// size handler that fits while fitting, counts the chart's pages and remakes the back buffer.
class TestChartView : public CBaseChartView {
  VZ_DECLARE_MESSAGE_MAP()

 public:
  TestChartView() : CBaseChartView(KcxTypes::KCX_CVuvaZovaView) {}
  CReportEngine* GetChart() override { return m_pChart; }
  int GetChartType() override { return m_pChart ? KcxTypes::KCX_TIMELINE : KcxTypes::KCX_NO_REPORT; }
  CTSize<double> DocumentPageSize() const override {
    return m_Page.cx > 0 ? m_Page : CBaseChartView::DocumentPageSize();
  }
  // The view's own record around the base's two values, as the derived views journal.
  bool jwrite(JOURNAL_OPERATIONS op) override;
  bool jread(JOURNAL_OPERATIONS& op) override;

  CReportEngine* m_pChart = nullptr;
  CTSize<double> m_Page{0, 0};
  int m_nSized = 0;

 private:
  void OnSize(UINT type, int cx, int cy);
};

class ChartViewTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 640, kHeight = 480;

  void SetUp() override;
  void TearDown() override;
  // The view's client area resized to the size, its events run.
  void ResizeClient(int width, int height);

  testing_support::UserFolders m_home;
  CWinApp m_app{L"Chart view test"};
  std::unique_ptr<CYarnlogDoc> m_doc;
  CFrameWnd* m_frame = nullptr;
  TestChartView* m_view = nullptr;  // the frame's child; destroyed with it
  std::unique_ptr<TestChart> m_chart;  // 4 by 3 inches
};

}  // namespace chartview
