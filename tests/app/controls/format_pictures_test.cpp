// The text format buttons' pictures: each is 16 x 16 on magenta, and the alignment pictures set their
// short lines to the side they are named for.
#include <utility>

#include <gtest/gtest.h>

#include "app/resources/program_pictures.h"
#include "app/resources/resource_ids.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/pixels.h"
#include "platform/mfc/image_resource.h"
#include "platform/mfc/win_app.h"
#include "platform/res/resources.h"

namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);

// The picture's pixels, read through a memory DC; empty when the picture is missing or not 16 x 16.
struct Picture {
  explicit Picture(UINT id) {
    yarnlog::RegisterProgramPictures();
    HBITMAP loaded = LoadImage(AfxGetInstanceHandle(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (!loaded || !bitmap.Attach(loaded)) return;
    BITMAP size{};
    bitmap.GetBitmap(&size);
    if (size.bmWidth != 16 || size.bmHeight != 16) return;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    valid = true;
  }
  bool Ink(int x, int y) const { return GetPixel(dc.m_hDC, x, y) != kMagenta; }
  // The first and last columns of ink in a row, or (-1, -1) for a row without ink.
  std::pair<int, int> InkSpan(int y) const {
    int first = -1, last = -1;
    for (int x = 0; x < 16; ++x) {
      if (!Ink(x, y)) continue;
      if (first < 0) first = x;
      last = x;
    }
    return {first, last};
  }

  CBitmap bitmap;
  CDC dc;
  bool valid = false;
};

TEST(FormatPictures, EachIsASixteenSquareOnMagentaWithInk) {
  for (UINT id : {IDB_FORMAT_BOLD, IDB_FORMAT_ITALIC, IDB_ALIGN_LEFT, IDB_ALIGN_CENTRE, IDB_ALIGN_RIGHT}) {
    SCOPED_TRACE(id);
    const Picture picture(id);
    ASSERT_TRUE(picture.valid);
    for (auto [x, y] : {std::pair{0, 0}, {15, 0}, {0, 15}, {15, 15}}) EXPECT_FALSE(picture.Ink(x, y));
    int ink = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) ink += picture.Ink(x, y);
    EXPECT_GT(ink, 20);
  }
}

TEST(FormatPictures, AlignmentPicturesSetTheirShortLinesToTheirSide) {
  const struct {
    UINT id;
    std::pair<int, int> longLine, shortLine;
  } cases[] = {
      {IDB_ALIGN_LEFT, {1, 14}, {1, 8}},
      {IDB_ALIGN_CENTRE, {1, 14}, {4, 11}},
      {IDB_ALIGN_RIGHT, {1, 14}, {7, 14}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const Picture picture(c.id);
    ASSERT_TRUE(picture.valid);
    EXPECT_EQ(picture.InkSpan(3), c.longLine);
    EXPECT_EQ(picture.InkSpan(6), c.shortLine);
    EXPECT_EQ(picture.InkSpan(4), std::pair(-1, -1)) << "the lines stand apart";
  }
}

TEST(FormatPictures, ItalicLeansAndBoldHasAWideStem) {
  const Picture bold(IDB_FORMAT_BOLD), italic(IDB_FORMAT_ITALIC);
  ASSERT_TRUE(bold.valid && italic.valid);
  EXPECT_GT(italic.InkSpan(2).first, italic.InkSpan(13).first) << "the top bar stands right of the bottom bar";
  EXPECT_TRUE(bold.Ink(4, 8) && bold.Ink(5, 8)) << "a stem two pixels wide";
}

}  // namespace
