// The preview's off-screen copy: made at the client size on every size change, drawn in full only
// after a change (a plain repaint copies it without the host's printing), and the watermark blended
// into it centred and clipped.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/image_target.h"
#include "platform/res/resources.h"
#include "tests/libs/pagequilt/preview/preview_host.h"
#include "tests/platform/mfc/toolkit.h"

namespace preview_test {
namespace {

constexpr UINT kWatermarkId = 700;
constexpr COLORREF kWorkspace = RGB(171, 171, 171);

CSize BufferSize(CTilePrintPreview* preview) {
  BITMAP bitmap{};
  preview->m_bmpBuffer.GetBitmap(&bitmap);
  return CSize(bitmap.bmWidth, bitmap.bmHeight);
}

CSize ClientSize(CWnd* wnd) {
  CRect client;
  wnd->GetClientRect(&client);
  return client.Size();
}

TEST_F(PreviewHostTest, AResizeMakesANewBufferAndAFullPaintARepaintAfterNoChangeOnlyCopies) {
  CTilePrintPreview* preview = StartPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(BufferSize(preview), ClientSize(preview));
  EXPECT_FALSE(preview->m_bRedrawBuffer);

  // Nothing changed: the copy is shown, the host is not asked to print.
  const int printed = m_view->m_nPrintCalls;
  const COLORREF before = Shown(preview, preview->m_pPageInfo[0].rectScreen.CenterPoint());
  preview->Invalidate(TRUE);
  mfctest::Pump(100);
  EXPECT_EQ(m_view->m_nPrintCalls, printed);
  EXPECT_EQ(Shown(preview, preview->m_pPageInfo[0].rectScreen.CenterPoint()), before);

  m_frame->MoveWindow(0, 0, 820, 640);
  m_frame->RecalcLayout();
  EXPECT_TRUE(preview->m_bRedrawBuffer);
  EXPECT_EQ(BufferSize(preview), ClientSize(preview));
  EXPECT_LT(BufferSize(preview).cx, 1000);
  mfctest::Pump(150);
  // The full path: every sheet printed by the host again (on screen and in the copy).
  EXPECT_EQ(m_view->m_nPrintCalls, printed + 12);
  EXPECT_FALSE(preview->m_bRedrawBuffer);
}

// A watermark 200 x 100 pixels larger than the client area, green but for a band of the key colour 120
// pixels wide on its left and 60 high on its top: centred, it starts at (-100, -50), so the preview
// shows through the first 20 columns and 10 rows and the rest of the client area is green.
class WatermarkTest : public PreviewHostTest {
 protected:
  void SetUp() override {
    PreviewHostTest::SetUp();
    if (IsSkipped()) return;
    res::RegisterResources(AfxGetInstanceHandle(), &m_resources);
  }
  void TearDown() override {
    PreviewHostTest::TearDown();
    res::RegisterResources(AfxGetInstanceHandle(), nullptr);
  }

  void AddWatermark(CSize size) {
    const int stride = (size.cx * 3 + 3) & ~3;
    std::vector<uint8_t> dib(sizeof(BITMAPINFOHEADER) + static_cast<size_t>(stride) * size.cy);
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = size.cx;
    header.biHeight = size.cy;  // bottom-up, as bitmap resources are stored
    header.biPlanes = 1;
    header.biBitCount = 24;
    std::memcpy(dib.data(), &header, sizeof header);
    for (int y = 0; y < size.cy; ++y) {
      for (int x = 0; x < size.cx; ++x) {
        uint8_t* pixel = dib.data() + sizeof header + static_cast<size_t>(size.cy - 1 - y) * stride + x * 3;
        const bool key = x < 120 || y < 60;
        pixel[0] = key ? 255 : 0;
        pixel[1] = key ? 0 : 255;
        pixel[2] = key ? 255 : 0;
      }
    }
    m_resources.Add(RT_BITMAP, kWatermarkId, std::move(dib));
  }

  res::ResourceTable m_resources;
};

TEST_F(WatermarkTest, ALargerWatermarkIsCentredAndClippedToTheClientArea) {
  // The client area of the preview in this frame, learnt from a first preview.
  CTilePrintPreview* probe = StartPreview();
  ASSERT_NE(probe, nullptr);
  const CSize client = ClientSize(probe);
  m_frame->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
  mfctest::Pump(50);

  AddWatermark(CSize(client.cx + 200, client.cy + 100));
  CTilePrintPreview* preview = StartPreview(kWatermarkId, 256);
  ASSERT_NE(preview, nullptr);
  mfctest::Pump(100);
  ASSERT_NE(preview->m_bmpWatermark.m_hObject, nullptr);
  EXPECT_EQ(preview->m_nWatermarkAlpha, 256);
  constexpr COLORREF kGreen = RGB(0, 255, 0);
  EXPECT_EQ(Shown(preview, CPoint(10, client.cy / 2)), kWorkspace);
  EXPECT_EQ(Shown(preview, CPoint(19, client.cy / 2)), kWorkspace);
  EXPECT_EQ(Shown(preview, CPoint(20, client.cy / 2)), kGreen);
  EXPECT_NE(Shown(preview, CPoint(client.cx / 2, 9)), kGreen);  // the top of the grid
  EXPECT_EQ(Shown(preview, CPoint(client.cx / 2, 10)), kGreen);
  EXPECT_EQ(Shown(preview, CPoint(client.cx - 1, client.cy - 1)), kGreen);
}

}  // namespace
}  // namespace preview_test
