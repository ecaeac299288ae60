// ReportProgress: the messages the main window gets for a fraction, in the order it gets them, and
// nothing without a main window.
#include "app/shell/progress.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

// A main window that notes each progress message as it arrives, with the fraction a 3029 carries.
class CProgressFrame : public CWnd {
 public:
  std::vector<std::string> m_seen;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PROGRESS_START) m_seen.push_back("start");
    if (message == WM_PROGRESS_DONE) m_seen.push_back("done");
    if (message == WM_PROGRESS_SET) m_seen.push_back(std::to_string(*reinterpret_cast<const float*>(wParam)));
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class ProgressTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    m_host = new wxFrame(nullptr, wxID_ANY, "host");
    ASSERT_TRUE(m_frame.Create(nullptr, L"main", WS_CHILD, CRect(0, 0, 10, 10), CWnd::FromHandle(HandleOf(m_host)), 1));
    m_app.m_pMainWnd = &m_frame;
  }
  void TearDown() override {
    m_app.m_pMainWnd = nullptr;
    if (m_host) m_host->Destroy();
    mfctest::Pump(10);
  }

  CWinApp m_app;
  wxFrame* m_host = nullptr;
  CProgressFrame m_frame;
};

TEST_F(ProgressTest, EachFractionReachesTheMainWindowWithItsStartAndItsPostedEnd) {
  const struct {
    float fraction;
    std::vector<std::string> before, after;  // before and after the message loop runs
  } cases[] = {
      {0.0f, {"start", "0.000000"}, {}},
      {0.25f, {"0.250000"}, {}},
      {-0.5f, {"start", "-0.500000"}, {}},
      {1.0f, {"1.000000"}, {"done"}},
      {1.5f, {"1.500000"}, {"done"}},
  };
  for (const auto& c : cases) {
    m_frame.m_seen.clear();
    ReportProgress(c.fraction);
    EXPECT_EQ(m_frame.m_seen, c.before) << c.fraction;
    m_frame.m_seen.clear();
    mfctest::Pump(20);
    EXPECT_EQ(m_frame.m_seen, c.after) << c.fraction;
  }
}

TEST_F(ProgressTest, WithoutAMainWindowNothingIsSent) {
  m_app.m_pMainWnd = nullptr;
  ReportProgress(0.0f);
  ReportProgress(1.0f);
  mfctest::Pump(20);
  EXPECT_TRUE(m_frame.m_seen.empty());
}

}  // namespace
