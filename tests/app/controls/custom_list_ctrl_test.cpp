// The tile list: its cell, content and preview geometry at the screen's resolution, the square tile it
// makes for itself on either road, resetting, the order of the drawing hooks, and an item whose content
// cannot be drawn.
#include "app/controls/custom_list_ctrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/devices/convert_pix.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/text/encoding.h"
#include "platform/win/system_metrics.h"
#include "tests/app/controls/control_frame_fixture.h"
#include "tests/platform/mfc/toolkit.h"

namespace controltest {
namespace {

// Notes which hook drew which item; the content hook fails for the item it is told.
class CHookRecordingList : public CCustomListCtrl {
 public:
  using CCustomListCtrl::CCustomListCtrl;
  // The call is noted before the result is decided, so a failing item still appears in the record.
  bool DrawItemContent(CDC*, const CRect&, const CRect&, int item) override {
    m_calls.push_back("content " + std::to_string(item));
    return item != m_nFailing;
  }
  bool DrawItemBackground(CDC*, const CRect&, const CRect&, int item) override {
    m_calls.push_back("background " + std::to_string(item));
    return true;
  }
  bool DrawItemSelection(CDC*, const CRect&, const CRect&, int item) override {
    m_calls.push_back("selection " + std::to_string(item));
    return true;
  }
  bool DrawItemDropHighlight(CDC*, const CRect&, const CRect&, int item) override {
    m_calls.push_back("drop " + std::to_string(item));
    return true;
  }
  std::vector<std::string> m_calls;
  // No item has the index -1, so by default every content hook succeeds.
  int m_nFailing = -1;
};

class CustomListCtrl : public ControlFrame {
 protected:
  void SetUp() override {
    ControlFrame::SetUp();
    if (IsSkipped()) return;
    // Done before any size is converted, because the tests later ask ConvertPix for inches with a
    // null device context.
    ConvertPix::InitDC();
    ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_ICON | LVS_SINGLESEL, CRect(0, 0, 300, 150), m_frame, 100));
  }
  void AddItems(int count) {
    m_list.SetTileSize(1, 1);
    for (int i = 0; i < count; ++i) ASSERT_EQ(m_list.InsertItem(i, L"", 0), i);
    mfctest::Pump(30);
  }
  // Paints one item straight into a memory bitmap, so the hooks run at once and for that item
  // alone, with no wait for a paint message. The old bitmap is selected back before the locals go,
  // since a bitmap should not be deleted while a device context holds it.
  void Paint(int item) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap picture;
    picture.CreateCompatibleBitmap(&dc, 300, 150);
    CBitmap* old = dc.SelectObject(&picture);
    m_list.PaintItem(dc.m_hDC, item);
    dc.SelectObject(old);
  }

  CHookRecordingList m_list;
};

TEST_F(CustomListCtrl, AnInchTileHasACellTwoGapsSmallerAndContentTwoPixelsInAndSixShort) {
  AddItems(2);
  // An inch is 96 pixels here and a gap is 2, so the cell is 96 - 2 * 2 = 92. The content
  // rectangle starts 2 in and ends 6 short, which leaves 84.
  EXPECT_EQ(m_list.GetCellSize(), CSize(92, 92));
  const CRect tile = m_list.GetItemTileRect(0);
  EXPECT_EQ(tile.Size(), CSize(92, 92));
  const CRect content = m_list.GetItemContentRect(0);
  EXPECT_EQ(content.TopLeft() - tile.TopLeft(), CSize(2, 2));
  EXPECT_EQ(tile.BottomRight() - content.BottomRight(), CSize(6, 6));
  // With two items, index 2 is one past the end: it gets an empty rectangle and, like -1, counts
  // as not visible.
  EXPECT_TRUE(m_list.GetItemTileRect(2).IsRectEmpty());
  EXPECT_TRUE(m_list.IsItemFullyVisible(0));
  EXPECT_FALSE(m_list.IsItemFullyVisible(2));
  EXPECT_FALSE(m_list.IsItemFullyVisible(-1));
}

TEST_F(CustomListCtrl, WithoutATileSizeTheLayoutMakesOneSquareTileThatFits) {
  CRect client;
  m_list.GetClientRect(&client);
  m_list.UpdateTileLayout(false);
  // The list is wider than tall, so its height limits the square. Both sides are converted on the
  // same axis, which keeps them equal in inches.
  const double side = ConvertPix::PixToInch(client.Height(), nullptr, ConvertPix::AXIS_X);
  EXPECT_DOUBLE_EQ(m_list.GetTileWidth(), side);
  EXPECT_DOUBLE_EQ(m_list.GetTileHeight(), side);
  // The grid holds whole tiles, one at least each way.
  m_list.SetTileSizeAndGrid(ConvertPix::PixToInch(client.Width() / 3 - 1, nullptr, ConvertPix::AXIS_X), 5);
  // A tile one pixel narrower than a third of the width fits three times and not four: for 300
  // pixels it is 99, and three take 297. Five inches are far taller than the list, yet the row
  // count stays at one.
  EXPECT_EQ(m_list.GetColumns(), 3);
  EXPECT_EQ(m_list.GetRows(), 1);
  // Once there is a tile size, the layout keeps it.
  m_list.SetTileSize(1.5, 0.5);
  m_list.UpdateTileLayout(true);
  EXPECT_DOUBLE_EQ(m_list.GetTileWidth(), 1.5);
  EXPECT_DOUBLE_EQ(m_list.GetTileHeight(), 0.5);
}

TEST_F(CustomListCtrl, InsetsShrinkThePreviewButNotTheCell) {
  AddItems(1);
  // Insets come off the tile before the gaps do. In the third case the width is 192 - 24 - 4 = 164
  // and the height 96 - 48 - 4 = 44, and the preview starts 24 pixels in from the left. In the
  // second, 9.6 pixels of inset become an offset of 9. The last tile is 1.92 pixels wide, less
  // than the 4 the gaps take.
  const struct Case {
    double width, height;
    CTRect<double> insets;
    CSize cell, content, previewOffset;
  } cases[] = {
      {1, 1, {0, 0, 0, 0}, {92, 92}, {92, 92}, {0, 0}},
      {1, 1, {0.1, 0.1, 0.1, 0.1}, {92, 92}, {72, 72}, {9, 9}},  // 76.8 less two gaps, truncated
      {2, 1, {0.25, 0, 0, 0.5}, {188, 92}, {164, 44}, {24, 0}},
      {0.02, 0.02, {0, 0, 0, 0}, {0, 0}, {0, 0}, {0, 0}},  // less than the gaps: nothing, never negative
  };
  for (const Case& c : cases) {
    m_list.SetTileSize(c.width, c.height);
    m_list.SetMargins(c.insets);
    EXPECT_EQ(m_list.GetCellSize(), c.cell) << c.width << "x" << c.height;
    EXPECT_EQ(m_list.GetContentSize(), c.content) << c.width << "x" << c.height;
    const CRect tile = m_list.GetItemTileRect(0), preview = m_list.GetItemPreviewRect(0);
    // A cell of no size has no preview position to compare.
    if (c.cell.cx == 0) continue;
    EXPECT_EQ(preview.TopLeft() - tile.TopLeft(), c.previewOffset) << c.width << "x" << c.height;
    EXPECT_EQ(preview.Size(), c.content) << c.width << "x" << c.height;
  }
  EXPECT_TRUE(m_list.GetItemPreviewRect(1).IsRectEmpty());
}

TEST_F(CustomListCtrl, ANewTileSizeDestroysTheImageListTheListHeldBefore) {
  CImageList foreign;
  ASSERT_TRUE(foreign.Create(16, 16, ILC_COLOR24, 1, 1));
  m_list.SetImageList(&foreign, LVSIL_NORMAL);
  // The list takes over whatever image list it holds and destroys it here, so a caller must not
  // share one with it or use it after a new tile size.
  m_list.SetTileSize(1, 1);
  EXPECT_EQ(foreign.GetSafeHandle(), nullptr);
  // Its own list it makes again, at the tile's pixels.
  m_list.SetTileSize(2, 1);
  // Setting null hands back the image list in use, which lets the test measure it. Its pictures
  // have the full tile, 2 * 96 by 96, with no gaps taken off.
  CImageList* own = m_list.SetImageList(nullptr, LVSIL_NORMAL);
  ASSERT_NE(own, nullptr);
  int cx = 0, cy = 0;
  own->GetIconSize(&cx, &cy);
  EXPECT_EQ(CSize(cx, cy), CSize(192, 96));
}

TEST_F(CustomListCtrl, ResetLeavesNoItemsNoTileSizeAndNoForcedGrid) {
  AddItems(3);
  // Half-inch tiles are 48 pixels, so several fit each way in a 300 by 150 list. The single column
  // and row found afterwards can then only come from Reset.
  m_list.SetTileSizeAndGrid(0.5, 0.5);
  m_list.SetForceGrid(true);
  m_list.Reset();
  EXPECT_EQ(m_list.GetItemCount(), 0);
  EXPECT_EQ(m_list.GetTileWidth(), 0);
  EXPECT_EQ(m_list.GetTileHeight(), 0);
  EXPECT_EQ(m_list.GetColumns(), 1);
  EXPECT_EQ(m_list.GetRows(), 1);
  EXPECT_FALSE(m_list.GetForceGrid());
  EXPECT_EQ(m_list.GetCellSize(), CSize(0, 0));
}

// A themed list uses its client area as it is; an unthemed one leaves room for the scroll bar when asked.
TEST_F(CustomListCtrl, TheSquareTileOfATallListLeavesRoomForTheScrollBarOnlyWithoutATheme) {
  CHookRecordingList themed(text::FromUtf8(UX_THEME_COMPLETE_DIR));
  CHookRecordingList* lists[] = {&themed, &m_list};
  for (CHookRecordingList* list : lists) {
    // The list from SetUp already has a window of another shape, so it is destroyed before the
    // tall one is made on the same object.
    list->DestroyWindow();
    // Taller than wide, so the width limits the square tile, and that is the side a vertical
    // scroll bar would narrow.
    ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | LVS_ICON, CRect(0, 0, 120, 180), m_frame, 101));
    list->SetMargins(CTRect<double>(0.1, 0.1, 0.1, 0.1));
    list->UpdateTileLayout(true);
    CRect client;
    list->GetClientRect(&client);
    const int room = list == &themed ? 0 : GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_DOUBLE_EQ(list->GetTileWidth(), ConvertPix::PixToInch(client.Width() - room, nullptr, ConvertPix::AXIS_X));
    CTRect<double> margins;
    list->GetMargins(margins);
    // Making its own tile also clears the margins. They were set to 0.1 beforehand so that this
    // shows.
    EXPECT_EQ(margins, CTRect<double>(0, 0, 0, 0));
    // With a tile size nothing changes, not the margins either.
    list->SetMargins(CTRect<double>(0.1, 0, 0, 0));
    list->UpdateTileLayout(false);
    list->GetMargins(margins);
    EXPECT_EQ(margins.left, 0.1);
  }
}

TEST_F(CustomListCtrl, ShownAgainTheListScrollsItsLastSelectedItemIntoView) {
  // Twelve one-inch tiles do not fit in 300 by 150, so the last one lies outside until the list
  // scrolls.
  AddItems(12);
  m_list.ShowWindow(SW_HIDE);
  // Selected while hidden: the item is still out of view afterwards, so the scrolling is left to
  // the moment the list is shown.
  m_list.SelectItem(11);
  ASSERT_FALSE(m_list.IsItemFullyVisible(11));
  m_list.ShowWindow(SW_SHOW);
  mfctest::Pump(30);
  EXPECT_TRUE(m_list.IsItemFullyVisible(11));
  // The first item has gone out of view, which proves the list scrolled.
  EXPECT_FALSE(m_list.IsItemFullyVisible(0));
}

TEST_F(CustomListCtrl, AnItemPaintsItsBackgroundThenItsMarkThenItsContent) {
  AddItems(3);
  m_list.SelectItem(1);
  // Item 2 gets the drop mark without being selected, so each of the two marks is seen alone.
  m_list.SetItemState(2, LVIS_DROPHILITED, LVIS_DROPHILITED);
  EXPECT_EQ(m_list.GetLastSelectedItem(), 1);
  // The mark lies between background and content, and an item with neither state has none. Indexes
  // 3 and -1 name no item, so no hook is called for them.
  const struct Case {
    int item;
    std::vector<std::string> calls;
  } cases[] = {
      {0, {"background 0", "content 0"}},
      {1, {"background 1", "selection 1", "content 1"}},
      {2, {"background 2", "drop 2", "content 2"}},
      {3, {}},
      {-1, {}},
  };
  for (const Case& c : cases) {
    // Paints by the display go into the same record, so it is emptied right before the one that
    // counts.
    m_list.m_calls.clear();
    Paint(c.item);
    EXPECT_EQ(m_list.m_calls, c.calls) << c.item;
  }
  // Selecting another item leaves it the only one selected.
  m_list.SelectItem(0);
  EXPECT_EQ(m_list.GetLastSelectedItem(), 0);
  EXPECT_EQ(m_list.GetSelectedCount(), 1u);
}

TEST_F(CustomListCtrl, AnItemWhoseContentCannotBeDrawnIsRemovedAtItsFirstPaint) {
  AddItems(3);
  m_list.m_nFailing = 1;
  // The failed hook makes the list delete the item during the paint, and the old item 2 moves down
  // to index 1. That is why the failing index is reset before painting again: the moved item would
  // otherwise be removed as well.
  Paint(1);
  EXPECT_EQ(m_list.GetItemCount(), 2);
  // The items that draw stay.
  m_list.m_nFailing = -1;
  Paint(0);
  Paint(1);
  EXPECT_EQ(m_list.GetItemCount(), 2);
}

}  // namespace
}  // namespace controltest
