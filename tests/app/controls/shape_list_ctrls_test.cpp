// The preview lists: their values, what a selection answers, selecting by value, the gradient's colours,
// and the previews themselves read back from the tiles' pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/shape_list_ctrls.h"
#include "core/devices/convert_pix.h"
#include "core/docio/library_entry.h"
#include "core/styles/gradient.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/image_target.h"
#include "platform/text/encoding.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/test_output.h"

namespace controltest {
namespace {

uint32_t Brightness(uint32_t rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF); }
bool IsGrey(uint32_t rgb) { return Brightness(rgb) > 3 * 90 && Brightness(rgb) < 3 * 170; }
bool IsWhite(uint32_t rgb) { return Brightness(rgb) > 3 * 245; }

// Every pixel of the handle as 0xRRGGBB, row by row.
std::vector<uint32_t> AllPixels(const _BITMAPHANDLE& handle) {
  BITMAPINFO info{};
  info.bmiHeader = {40, handle.m_nWidth, -handle.m_nHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  std::vector<uint32_t> pixels(size_t(handle.m_nWidth) * handle.m_nHeight);
  GetDIBits(nullptr, handle.m_hBitmap, 0, UINT(handle.m_nHeight), pixels.data(), &info, DIB_RGB_COLORS);
  for (uint32_t& p : pixels) p &= 0xFFFFFF;
  return pixels;
}

class ShapeListCtrls : public ControlFrame {
 protected:
  void SetUp() override {
    ControlFrame::SetUp();
    if (IsSkipped()) return;
    // The drawing objects keep their looks in the library's pools.
    ASSERT_EQ(StartUp(nullptr), 1);
    m_bStarted = true;
  }
  void TearDown() override {
    m_image.CloseFile();
    if (m_bStarted) ShutDown();
    ControlFrame::TearDown();
  }
  // The list made as a format page makes it: a window of 300 x 150 pixels with one-inch tiles.
  void Make(CPreviewListCtrl& list, const std::vector<int32_t>& values) {
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON | LVS_SINGLESEL, CRect(0, 0, 300, 150), m_frame, 100));
    list.SetTileSize(1, 1);
    for (int32_t value : values) list.AddValue(value);
    list.RebuildPreviews();
  }
  // The picture tile i shows, as the list drew it; written to the test output to be looked at.
  _BITMAPHANDLE Preview(CPreviewListCtrl& list, int item, const std::string& name) {
    list.SelectItem(item);
    EXPECT_TRUE(list.GetSelectedImage(m_image)) << name;
    if (!m_image.IsOpen()) return {};
    L_SaveFile(text::FromUtf8(testing_support::OutputPath("preview-" + name + ".png")).c_str(), m_image.GetBitmap(),
               kImagePng, 0, 0);
    return *m_image.GetBitmap();
  }

  CDeviceImage m_image;
  bool m_bStarted = false;
};

TEST_F(ShapeListCtrls, EachListAnswersItsValuesAndItsOwnNoneAndOutside) {
  CBasicShapeListCtrl nodes;
  CConnectorShapeCtrl connectors;
  CFlagShapeListCtrl flags;
  CGradientListCtrl gradients;
  CShadowListCtrl shadows;
  const struct Case {
    const char* name;
    CPreviewListCtrl* list;
    std::vector<int32_t> added;
    std::vector<int32_t> values;  // item by item
    int selected;
    bool answered;
    int32_t outside;
  } cases[] = {
      {"nodes", &nodes, {3, 4, 3, -1, 8}, {3, 4, -1, 8}, 1, true, -1},
      {"nodes none", &nodes, {}, {3, 4, -1, 8}, 2, false, -1},
      {"connectors", &connectors, {1, 2, 3, 4, 5, 6, 3, 0}, {1, 2, 3, 4, 5, 6, 0}, 2, true, 0},
      {"connectors none", &connectors, {}, {1, 2, 3, 4, 5, 6, 0}, 6, false, 0},
      {"flags", &flags, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 8, true, -1},
      {"gradients", &gradients, {16, 5}, {5, 1, 9, 4, 16, 8, 6, 2, 10}, 4, true, -1},
      {"shadows", &shadows, {}, {5, 1, 9, 4, 0, 8, 6, 2, 10}, 7, true, -1},
      {"shadows centre", &shadows, {}, {5, 1, 9, 4, 0, 8, 6, 2, 10}, 4, false, -1},
  };
  for (const Case& c : cases) {
    if (!c.list->m_hWnd) Make(*c.list, c.added);
    ASSERT_EQ(c.list->GetItemCount(), static_cast<int>(c.values.size())) << c.name;
    for (size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(c.list->GetItemValue(static_cast<int>(i)), c.values[i]) << c.name << " " << i;
    EXPECT_EQ(c.list->GetItemValue(static_cast<int>(c.values.size())), c.outside) << c.name;
    EXPECT_EQ(c.list->GetItemValue(-1), c.outside) << c.name;
    int32_t value = 12345;
    c.list->SetItemState(c.list->GetLastSelectedItem(), 0, LVIS_SELECTED);
    EXPECT_FALSE(c.list->GetSelectedValue(value)) << c.name << ": nothing selected";
    c.list->SelectItem(c.selected);
    EXPECT_EQ(c.list->GetSelectedValue(value), c.answered) << c.name;
    EXPECT_EQ(value, c.values[c.selected]) << c.name;
    // Selecting by value takes the first item of it.
    c.list->SelectValue(c.values.back());
    EXPECT_EQ(c.list->GetLastSelectedItem(), static_cast<int>(c.values.size()) - 1) << c.name;
    c.list->SelectValue(777);
    EXPECT_EQ(c.list->GetLastSelectedItem(), static_cast<int>(c.values.size()) - 1) << c.name;
  }
  gradients.SelectValue(16);
  EXPECT_EQ(gradients.GetLastSelectedItem(), 4);
}

TEST_F(ShapeListCtrls, WithoutAWindowOrATileSizeThereAreNoPreviews) {
  CGradientListCtrl unmade;
  unmade.RebuildPreviews();
  EXPECT_EQ(unmade.GetItemValue(0), -1);
  CShadowListCtrl untiled;
  ASSERT_TRUE(untiled.Create(WS_CHILD | WS_VISIBLE | LVS_ICON, CRect(0, 0, 300, 150), m_frame, 100));
  untiled.RebuildPreviews();
  EXPECT_EQ(untiled.GetItemCount(), 0);
  // A layout gives it one square tile that fits, and the previews follow at that size.
  untiled.UpdateLayout();
  untiled.RebuildPreviews();
  EXPECT_EQ(untiled.GetItemCount(), 9);
}

TEST_F(ShapeListCtrls, NewGradientColoursDrawThePreviewsAgainAndKeepTheSelection) {
  CGradientListCtrl gradients;
  Make(gradients, {});
  gradients.SelectItem(6);
  gradients.SetColors(RGB(255, 0, 0), RGB(0, 0, 255));
  EXPECT_EQ(gradients.GetItemCount(), 9);
  EXPECT_EQ(gradients.GetLastSelectedItem(), 6);
  EXPECT_EQ(gradients.GetTileWidth(), 1);
  // Tile 1 runs from the start colour at the top to the end colour at the bottom.
  const _BITMAPHANDLE up = Preview(gradients, 1, "gradient-up");
  const uint32_t top = testing_support::PixelOf(up, up.m_nWidth / 2, 0);
  const uint32_t bottom = testing_support::PixelOf(up, up.m_nWidth / 2, up.m_nHeight - 1);
  EXPECT_GT((top >> 16) & 0xFF, 200u) << std::hex << top;
  EXPECT_GT(bottom & 0xFF, 200u) << std::hex << bottom;
}

TEST_F(ShapeListCtrls, TheNodePreviewIsAGreyShapeWithABlackOutlineAcrossTheMiddleHalf) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap picture;
  picture.CreateCompatibleBitmap(&dc, 96, 96);
  CBitmap* old = dc.SelectObject(&picture);
  dc.FillSolidRect(0, 0, 96, 96, RGB(255, 255, 255));
  CBasicShapeListCtrl::DrawNodePreview(&dc, NODE_RECTANGLE, CRect(0, 0, 96, 96), false);
  EXPECT_EQ(dc.GetPixel(48, 48), RGB(128, 128, 128));
  // The node spans from a quarter of the height down to a quarter and a point up from the bottom.
  const COLORREF outline = dc.GetPixel(48, 24);
  EXPECT_LT(GetRValue(outline) + GetGValue(outline) + GetBValue(outline), 3 * 60) << std::hex << outline;
  EXPECT_EQ(dc.GetPixel(48, 20), RGB(255, 255, 255));
  EXPECT_EQ(dc.GetPixel(48, 74), RGB(255, 255, 255));
  dc.SelectObject(old);
}

// The shadow falls on the tile's own side of its box, which gives way there by 0.12 inch (11 pixels of
// the 84-pixel canvas); the centre tile's box stands 0.06 inch in on every side and casts none.
TEST_F(ShapeListCtrls, EachShadowTileCastsItsShadowTowardsItsSide) {
  CShadowListCtrl shadows;
  Make(shadows, {});
  const struct Case {
    int tile;
    CPoint point;
    bool grey;
  } cases[] = {
      {8, {77, 77}, true},   // below right of the box
      {0, {6, 6}, true},     // above left
      {2, {77, 6}, true},    // above right
      {6, {6, 77}, true},    // below left
      {8, {1, 1}, false},    // the box's own corner
      {0, {82, 82}, false},  // the box's far corner
      {4, {2, 2}, false},    // around the centre box: the window colour
      {4, {81, 81}, false},
      {4, {42, 2}, false},
  };
  for (const Case& c : cases) {
    const _BITMAPHANDLE preview = Preview(shadows, c.tile, "shadow-" + std::to_string(c.tile));
    ASSERT_EQ(preview.m_nWidth, 84);
    const uint32_t shown = testing_support::PixelOf(preview, c.point.x, c.point.y);
    EXPECT_EQ(IsGrey(shown), c.grey) << c.tile << " at " << c.point.x << "," << c.point.y << ": " << std::hex << shown;
    if (c.tile == 4) EXPECT_TRUE(IsWhite(shown)) << c.point.x << "," << c.point.y << ": " << std::hex << shown;
  }
}

TEST_F(ShapeListCtrls, ConnectorAndFlagPreviewsDrawInkOnTheCanvas) {
  CConnectorShapeCtrl connectors;
  CFlagShapeListCtrl flags;
  Make(connectors, {1, 3});
  Make(flags, {0, 8});
  const struct Case {
    CPreviewListCtrl* list;
    int item;
    const char* name;
  } cases[] = {{&connectors, 0, "connector-1"}, {&connectors, 1, "connector-3"}, {&flags, 0, "flag-0"}, {&flags, 1, "flag-8"}};
  for (const Case& c : cases) {
    const _BITMAPHANDLE preview = Preview(*c.list, c.item, c.name);
    int dark = 0, grey = 0;
    for (uint32_t p : AllPixels(preview)) {
      dark += Brightness(p) < 3 * 60;
      grey += IsGrey(p);
    }
    EXPECT_GT(dark, 40) << c.name;
    EXPECT_EQ(grey > 200, c.list == &flags) << c.name;
  }
}

}  // namespace
}  // namespace controltest
