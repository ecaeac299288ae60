// Views: tracking frames over the back buffer, the scroll view's logical and device coordinates.
#include <gtest/gtest.h>

#include "platform/gdi/image_target.h"
#include "platform/mfc/tracking.h"
#include "platform/mfc/window_dc.h"
#include "tests/platform/mfc/toolkit.h"

namespace {

using mfctest::DemoRun;

class Views : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!mfctest::ToolkitReady()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(m_run.Start());
    m_view = m_run.Frame()->ListView();
    m_view->Invalidate();
    mfctest::Pump(100);
  }
  DemoRun m_run;
  demo::CDemoListView* m_view = nullptr;
};

std::vector<COLORREF> Pixels(const gdi::ImageTarget& image) {
  std::vector<COLORREF> pixels;
  for (int y = 0; y < image.Caps().height; ++y) {
    for (int x = 0; x < image.Caps().width; ++x) pixels.push_back(image.Pixel(x, y));
  }
  return pixels;
}

TEST_F(Views, ATrackingFrameDrawnTwiceLeavesTheBackBufferAsItWas) {
  std::shared_ptr<gdi::ImageTarget> buffer = m_view->GetBackBuffer();
  ASSERT_TRUE(buffer);
  const std::vector<COLORREF> before = Pixels(*buffer);
  const CRect frame(20, 15, 90, 60);
  {
    CClientDC dc(m_view);
    DrawTrackingFrame(&dc, frame);
  }
  const COLORREF inside = buffer->Pixel(50, 40), edge = buffer->Pixel(20, 30);
  EXPECT_EQ(inside, before[static_cast<size_t>(40 * buffer->Caps().width + 50)]) << "only the frame changes";
  EXPECT_NE(edge, before[static_cast<size_t>(30 * buffer->Caps().width + 20)]);
  // The screen shows the buffer with the frame; the content is not redrawn for it.
  mfctest::Pump(60);
  mfctest::Screenshot("tracking_frame.png");
  {
    CClientDC dc(m_view);
    DrawTrackingFrame(&dc, frame);
  }
  EXPECT_EQ(Pixels(*buffer), before);
}

TEST_F(Views, ScrollingMovesTheViewportByTheDevicePosition) {
  m_view->SetScrollSizes(1, CSize(2000, 1500));
  mfctest::Pump(50);  // the scroll bars take their share of the client area
  CRect client;
  m_view->GetClientRect(&client);
  m_view->ScrollToPosition(CPoint(120, 80));
  EXPECT_EQ(m_view->GetDeviceScrollPosition(), CPoint(120, 80));
  EXPECT_EQ(m_view->GetScrollPosition(), CPoint(120, 80));
  // Beyond the range the position stops at its end.
  m_view->ScrollToPosition(CPoint(5000, 5000));
  const CPoint end(2000 - client.Width(), 1500 - client.Height());
  EXPECT_EQ(m_view->GetDeviceScrollPosition(), end);
  CClientDC dc(m_view);
  m_view->OnPrepareDC(&dc);
  CPoint point(10, 10);
  dc.DPtoLP(&point);
  EXPECT_EQ(point, CPoint(end.x + 10, end.y + 10));
}

}  // namespace
