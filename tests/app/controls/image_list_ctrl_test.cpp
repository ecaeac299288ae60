// The picture list: inserting and finding items by their pictures' identity, bitmap items and their
// pinned pictures, the cache of thirty loaded pictures, pictures that changed or cannot be had, the
// selected picture, clearing and the thumbnail canvas.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/resources/program_pictures.h"
#include "platform/mfc/win_app.h"
#include "platform/res/resources.h"
#include "platform/text/encoding.h"
#include "tests/app/controls/image_list_fixture.h"
#include "tests/platform/mfc/toolkit.h"
#include "tests/support/picture_bytes.h"

namespace controltest {
namespace {

constexpr COLORREF kRed = RGB(220, 20, 20), kBlue = RGB(20, 20, 220), kGreen = RGB(20, 200, 20);
constexpr UINT kPictureResource = 4391, kMissingResource = 4392;

// A colour of its own for each number, and another for the same number once the file is written again.
COLORREF NumberedColour(int i, bool rewritten) {
  return RGB(8 * i, rewritten ? 250 : 10, rewritten ? 10 : 250);
}

std::wstring ResourcePath(UINT id) { return L"#" + std::to_wstring(id); }

bool InPool(const tagImagePath& path) { return GetImagePool().Find(LeadImage{path, nullptr}).IsValid(); }

using ImageListCtrl = ImageListFixture;

TEST_F(ImageListCtrl, ItemsNeedAPathAndAreFoundByPathOffsetAndLength) {
  EXPECT_EQ(m_list.InsertItem(0, L"", 0, 10), -1);
  EXPECT_EQ(m_list.InsertItem(0, static_cast<const wchar_t*>(nullptr), 0, 10), -1);
  LVITEMW untitled;
  untitled.mask = LVIF_PARAM;
  untitled.pszText = L"/pictures/a.png";
  EXPECT_EQ(m_list.InsertItem(&untitled, 0, 10), -1);  // the text does not count without LVIF_TEXT
  EXPECT_EQ(m_list.GetItemCount(), 0);
  EXPECT_EQ(m_list.FindItem(L"", 0, 10), -1);

  EXPECT_EQ(m_list.InsertItem(0, L"/pictures/a.png", 0, 10), 0);
  EXPECT_EQ(m_list.InsertItem(0, tagImagePath(L"/pictures/b.png", 5, 10, 0, 0)), 0);  // in front of a
  EXPECT_EQ(m_list.InsertItem(99, L"/pictures/c.png", 0, 10), 2);                      // past the end: appended
  const struct Case {
    const wchar_t* path;
    uint32_t offset, length;
    int found;
  } cases[] = {
      {L"/pictures/a.png", 0, 10, 1}, {L"/pictures/b.png", 5, 10, 0}, {L"/pictures/c.png", 0, 10, 2},
      {L"/pictures/b.png", 0, 10, -1},  // another place in the file is another picture
      {L"/pictures/a.png", 0, 11, -1}, {L"/pictures/A.png", 0, 10, -1}, {L"/pictures/d.png", 0, 10, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(m_list.FindItem(c.path, c.offset, c.length), c.found) << text::ToUtf8(c.path);

  EXPECT_FALSE(m_list.DeleteItem(3, false));
  EXPECT_FALSE(m_list.DeleteItem(-1, false));
  EXPECT_TRUE(m_list.DeleteItem(0, true));
  EXPECT_EQ(m_list.GetItemCount(), 2);
  EXPECT_EQ(m_list.FindItem(L"/pictures/a.png", 0, 10), 0);
  EXPECT_EQ(m_list.FindItem(L"/pictures/b.png", 5, 10), -1);
}

TEST_F(ImageListCtrl, BitmapItemsShowTheirPinnedCopyUntilTheyAreDeleted) {
  _BITMAPHANDLE red = SolidBitmap(kRed, 20, 20), blue = SolidBitmap(kBlue, 20, 10);
  EXPECT_EQ(m_list.AddBitmap(red, 77), 0);
  EXPECT_EQ(m_list.AddBitmap(blue, 78), 1);
  // The list keeps copies: the caller's bitmaps may go at once.
  L_FreeBitmap(&red);
  L_FreeBitmap(&blue);
  EXPECT_EQ(m_list.GetItemData(0), 77u);
  EXPECT_EQ(m_list.GetItemData(1), 78u);
  const tagImagePath first = m_list.GetItemPath(0), second = m_list.GetItemPath(1);
  EXPECT_EQ(first.m_Path[0], L'@');
  EXPECT_EQ(m_list.FindItem(second), 1);
  EXPECT_EQ(PaintedColour(0), kRed);
  EXPECT_EQ(PaintedColour(1), kBlue);

  EXPECT_TRUE(m_list.DeleteItem(0, true));
  EXPECT_FALSE(InPool(first));
  EXPECT_TRUE(InPool(second));
  EXPECT_EQ(PaintedColour(0), kBlue);

  // A bitmap without pixels makes no picture and no item.
  _BITMAPHANDLE empty{};
  EXPECT_EQ(m_list.AddBitmap(empty, 79), -1);
  EXPECT_EQ(m_list.GetItemCount(), 1);

  m_list.Clear();
  EXPECT_FALSE(InPool(second));
  EXPECT_EQ(m_list.GetItemCount(), 0);
  EXPECT_EQ(m_list.GetTileWidth(), 0);
  EXPECT_EQ(m_list.FindItem(second), -1);
}

// BMP files keep their size when their colour changes: a picture loaded again under the same identity
// shows the new colour, one still cached the old.
TEST_F(ImageListCtrl, ThirtyLoadedPicturesStayCachedAndTheOldestGoesFirst) {
  constexpr int kFiles = CImageListCtrl::kCacheSize + 1;
  auto name = [](int i) { return "p" + std::to_string(i) + ".bmp"; };
  for (int i = 0; i < kFiles; ++i) ASSERT_EQ(AddFile(name(i), SolidBmp(NumberedColour(i, false))), i);
  mfctest::Pump(30);
  for (int i = 0; i < kFiles; ++i) {
    ASSERT_TRUE(m_list.IsItemFullyVisible(i)) << i;
    ASSERT_EQ(PaintedColour(i), NumberedColour(i, false)) << i;
  }
  for (int i = 0; i < kFiles; ++i) m_folder.Put(name(i), SolidBmp(NumberedColour(i, true)));
  // The last thirty shown are cached; the first was pushed out by the thirty-first and is read again,
  // which pushes out the second.
  for (int i = 1; i < kFiles; ++i) EXPECT_EQ(PaintedColour(i), NumberedColour(i, false)) << i;
  EXPECT_EQ(PaintedColour(0), NumberedColour(0, true));
  EXPECT_EQ(PaintedColour(1), NumberedColour(1, true));
  EXPECT_EQ(PaintedColour(2), NumberedColour(2, true));
  EXPECT_EQ(m_list.GetItemCount(), kFiles);
}

TEST_F(ImageListCtrl, AFileOfAnotherSizeThanListedIsANewPicture) {
  ASSERT_EQ(AddFile("a.png", SolidPng(kRed)), 0);
  EXPECT_EQ(PaintedColour(0), kRed);
  // Listed again after it changed: a new identity, loaded anew, while the old item keeps its picture.
  ASSERT_EQ(AddFile("a.png", SolidPng(kBlue, 3, 3)), 1);
  EXPECT_EQ(PaintedColour(1), kBlue);
  EXPECT_EQ(PaintedColour(0), kRed);
}

// Damaged, empty and missing pictures and a missing resource leave the list at their first paint; the
// other items keep their own pictures.
TEST_F(ImageListCtrl, PicturesThatCannotBeHadLeaveTheListAndTheOthersKeepTheirs) {
  res::ResourceTable resources;
  const std::string green = SolidPng(kGreen);
  resources.Add(RT_RCDATA, res::ResourceName{kPictureResource}, std::vector<uint8_t>(green.begin(), green.end()));
  res::RegisterResources(AfxGetInstanceHandle(), &resources);
  struct ProgramPicturesBack {
    ~ProgramPicturesBack() { yarnlog::RegisterProgramPictures(); }
  } back;

  AddFile("red.png", SolidPng(kRed));
  AddFile("damaged.png", "\x89PNG\r\n\x1a\n this is no picture");
  AddFile("empty.jpg", "");
  m_list.InsertItem(m_list.GetItemCount(), m_folder.Wide("gone.png").c_str(), 0, 100);
  m_list.InsertItem(m_list.GetItemCount(), ResourcePath(kMissingResource).c_str(), 0, 0);
  m_list.InsertItem(m_list.GetItemCount(), ResourcePath(kPictureResource).c_str(), 0, 0);
  AddFile("blue.png", SolidPng(kBlue));
  const std::string half = SolidPng(kRed);
  AddFile("cut.png", half.substr(0, half.size() / 2));
  ASSERT_EQ(m_list.GetItemCount(), 8);

  std::vector<COLORREF> shown;
  for (int i = 0; i < m_list.GetItemCount();) {
    const int before = m_list.GetItemCount();
    const COLORREF colour = PaintedColour(i);
    if (m_list.GetItemCount() == before) {
      shown.push_back(colour);
      ++i;
    }
  }
  EXPECT_EQ(shown, (std::vector<COLORREF>{kRed, kGreen, kBlue}));
  EXPECT_EQ(m_list.FindItem(m_folder.Wide("blue.png").c_str(), 0, static_cast<uint32_t>(SolidPng(kBlue).size())), 2);
  // A resource's item takes the identity of the loaded picture: its length is the resource's.
  EXPECT_EQ(m_list.FindItem(ResourcePath(kPictureResource).c_str(), 0, static_cast<uint32_t>(green.size())), 1);
  EXPECT_EQ(PaintedColour(2), kBlue);
}

TEST_F(ImageListCtrl, TheSelectedPictureIsSharedIntoTheCallersPicture) {
  CDeviceImage image;
  EXPECT_FALSE(m_list.GetSelectedImage(image));
  AddFile("red.png", SolidPng(kRed, 4, 3));
  m_list.InsertItem(m_list.GetItemCount(), m_folder.Wide("gone.png").c_str(), 0, 10);
  EXPECT_FALSE(m_list.GetSelectedImage(image));
  m_list.SelectItem(0);
  ASSERT_TRUE(m_list.GetSelectedImage(image));
  ASSERT_TRUE(image.IsOpen());
  EXPECT_EQ(image.GetBitmap()->m_nWidth, 4);
  EXPECT_EQ(testing_support::PixelOf(*image.GetBitmap(), 1, 1), 0xDC1414u);
  m_list.SelectItem(1);
  EXPECT_FALSE(m_list.GetSelectedImage(image));
}

TEST_F(ImageListCtrl, TheThumbnailCanvasIsATilesContentLessEightPixelsOrTheWantedSize) {
  const struct Case {
    double tile;
    std::optional<CSize> wanted;
    CSize size;
    bool made;
  } cases[] = {
      {1, std::nullopt, {84, 84}, true},  // a 92-pixel content
      {1, CSize(10, 5), {10, 5}, true},
      {1, CSize(0, 5), {0, 5}, false},
      {0.1, std::nullopt, {-3, -3}, false},  // the content of 5 pixels leaves nothing
  };
  for (const Case& c : cases) {
    m_list.SetTileSize(c.tile, c.tile);
    CSize size;
    _BITMAPHANDLE canvas{};
    m_list.GetThumbnailCanvas(size, canvas, c.wanted ? &*c.wanted : nullptr);
    EXPECT_EQ(size, c.size) << c.tile;
    EXPECT_EQ(canvas.m_hBitmap != nullptr, c.made) << c.tile;
    if (c.made) {
      EXPECT_EQ(canvas.m_nBitsPerPixel, 24);
      EXPECT_EQ(CSize(canvas.m_nWidth, canvas.m_nHeight), c.size);
    }
    L_FreeBitmap(&canvas);
  }
}

}  // namespace
}  // namespace controltest
