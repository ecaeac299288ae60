// The chart view's clipboard copies: the part of the chart in the window, held to the chart's edges, or
// the whole chart, read back from the clipboard as pictures of their sizes; a chart too big for one
// picture leaves the clipboard alone and says so; without a chart nothing happens.
#include <gtest/gtest.h>

#include "core/devices/image_layer.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/message_box.h"
#include "tests/app/mainwnd/chart_view_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace chartview {
namespace {

class ChartCopyTest : public ChartViewTest {
 protected:
  // The clipboard's picture size; (0, 0) when it holds none.
  CSize ClipboardPictureSize() {
    _BITMAPHANDLE picture{};
    if (L_CopyFromClipboard(m_view->GetSafeHwnd(), &picture, sizeof picture) != kImageSuccess) return CSize(0, 0);
    const CSize size(picture.m_nWidth, picture.m_nHeight);
    L_FreeBitmap(&picture);
    return size;
  }
  ui::ScriptedClipboard m_clipboard;
  ui::ScriptedMessageBoxes m_boxes;
};

TEST_F(ChartCopyTest, TheShownPartStopsAtTheChartsEdgesAndTheEntireChartIsWhole) {
  // 4 by 3 inches in a 640 x 480 window: at 100 % the window reaches past the chart both ways.
  m_view->OnCopyChartShown();
  EXPECT_EQ(ClipboardPictureSize(), CSize(384, 288));
  m_clipboard.Put(L"CF_DIB", {});
  m_view->OnCopyEntireChart();
  EXPECT_EQ(ClipboardPictureSize(), CSize(384, 288));

  // At 400 % the window shows a quarter of its size of the chart, from the top-left.
  m_view->SetZoom(4.0);
  mfctest::Pump(20);
  CRect client;
  m_view->GetClientRect(&client);
  m_view->OnCopyChartShown();
  const CSize shown = ClipboardPictureSize();
  EXPECT_NEAR(shown.cx, client.Width() / 4.0, 1.0);
  EXPECT_NEAR(shown.cy, client.Height() / 4.0, 1.0);
  m_view->OnCopyEntireChart();
  EXPECT_EQ(ClipboardPictureSize(), CSize(384, 288));
  EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(ChartCopyTest, AChartTooBigForOnePictureSaysSoAndWithoutAChartNothingHappens) {
  m_view->OnCopyEntireChart();
  m_chart->SetRect(CTRect<double>(0, 0, 2000, 2000));
  m_view->OnCopyEntireChart();
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text,
            L"The chart is too big to be copied to the clipboard. Reduce the size of the chart before trying again.");
  EXPECT_EQ(ClipboardPictureSize(), CSize(384, 288)) << "the earlier copy stays";

  m_view->m_pChart = nullptr;
  EXPECT_EQ(m_view->CopyChartToClipboard(CTRect<double>(0, 0, 0, 0)), -1);
  m_view->OnCopyChartShown();
  m_view->OnCopyEntireChart();
  EXPECT_EQ(m_boxes.Shown().size(), 1u);
}

}  // namespace
}  // namespace chartview
