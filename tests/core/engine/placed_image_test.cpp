// The placed picture: drawn through its node's picture fill, styles that keep the picture, sizing that
// goes through the picture, moving, clearing, copying and its undo record.
#include "core/engine/placed_image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/engine/background.h"
#include "core/styles/object_styles.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_journal.h"
#include "tests/support/started_library.h"

namespace {

// A 2 x 1 inch picture placed at (0.25, 0.25); its file is a 192 x 96 green PNG.
class PlacedPicture : public testing_support::StartedLibrary {
 protected:
  // The PNG is written on the first call and reused by later ones, so a test may place several
  // pictures, as the sizing test does, from one file.
  std::wstring Path() {
    if (!m_bWritten)
      m_Folder.Put("wide.png", testing_support::Encoded(FIF_PNG, 192, 96, [](int, int) { return 0x00A000u; }));
    m_bWritten = true;
    return m_Folder.Wide("wide.png");
  }
  // Gives the image its picture fill first and its rectangle second. The file is 192 x 96 and the
  // rectangle 2 x 1 inches, so both have the proportion 2:1 and the picture is not distorted.
  void Place(CGImage& image, TILE_MODES mode = TILE_NONE) {
    CFillStyle fill = testing_support::Fill(CFillStyle::FILL_PICTURE, CFillStyle::kNoColor);
    fill.m_Picture.m_Path = Path().c_str();
    fill.m_TileMode = mode;
    image.GetNode().SetFill(&fill, true);
    image = CTRect<double>(0.25, 0.25, 2.25, 1.25);
  }
  testing_support::ScratchFolder m_Folder;
  bool m_bWritten = false;
};

TEST_F(PlacedPicture, IsDrawnInItsRectangleThroughItsNode) {
  CGImage image;
  EXPECT_EQ(image.GetType(), CO_PICTURE);
  EXPECT_EQ(image.getType(), KcxTypes::KCX_CGImage);
  Place(image);
  gditest::Canvas canvas(240, 140);
  CRect clip(0, 0, 240, 140);
  image.Draw(&canvas.dc, &clip, &clip);
  // The canvas has 96 pixels to the inch, so the rectangle from (0.25, 0.25) to (2.25, 1.25)
  // covers pixels 24 to 215 across and 24 to 119 down. Pixel (120, 72) is its middle.
  EXPECT_EQ(canvas.target->Pixel(120, 72), RGB(0, 0xA0, 0));
  EXPECT_EQ(canvas.target->Pixel(24, 24), RGB(0, 0xA0, 0)) << "first pixel";
  EXPECT_EQ(canvas.target->Pixel(23, 72), RGB(255, 255, 255)) << "left of it";
  // The right edge is exclusive: 2.25 x 96 = 216 is the first pixel that stays white.
  EXPECT_EQ(canvas.target->Pixel(216, 72), RGB(255, 255, 255)) << "right of it";
  // Place assigns the rectangle to the image alone, so this shows that the assignment also reaches
  // the node that does the drawing.
  EXPECT_EQ(CTRect<double>(image.GetNode()), CTRect<double>(image));
}

TEST_F(PlacedPicture, AnImageStyleChangesTheFrameAndTheTwoPictureFlagsAndKeepsThePicture) {
  CGImage image;
  // The tile mode is not part of the style, so TILE_BOTH must still be there after SetStyle. A
  // style that built a new fill in place of the old one would lose it together with the path.
  Place(image, TILE_BOTH);
  const COLORREF before = RGB(1, 1, 1);
  image.GetNode().SetFgColor(&before);

  CImagePropertySet set;
  const COLORREF frame = RGB(9, 8, 7);
  set.m_Node.SetFgColor(&frame);
  set.m_Node.SetNodeType(NODE_ROUNDED_RECTANGLE);
  // The two picture values land in the fill, not in the frame: the level 96 is read back as
  // m_nFadeLevel and the flag 1 as m_nBevel.
  set.m_PictureLevel = 96;
  set.m_PictureFlag = 1;
  const CGImageStyle style(set);
  image.SetStyle(&style);

  const CDeviceNode& node = image.GetNode();
  EXPECT_EQ(*node.GetFgColor(), frame);
  EXPECT_EQ(*node.GetNodeType(), NODE_ROUNDED_RECTANGLE);
  const CFillStyle* fill = node.GetFill();
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->m_nKind, CFillStyle::FILL_PICTURE);
  EXPECT_EQ(fill->m_Picture.m_Path, CString(Path().c_str()));
  EXPECT_EQ(fill->m_TileMode, TILE_BOTH);
  EXPECT_EQ(fill->m_nFadeLevel, 96);
  EXPECT_EQ(fill->m_nBevel, 1);

  // Its own look comes back as a style of the same kind.
  std::unique_ptr<CGBaseObjectStyle> given(image.GetStyle());
  // GetStyle returns a base pointer that the caller must delete, hence the unique_ptr. The cast
  // proves the kind before the property set is compared with the one put in.
  const auto* own = dynamic_cast<const CGImageStyle*>(given.get());
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(own->Get() == set);

  // Other styles change nothing.
  const CGBackgroundStyle foreign;
  // A style of another class and a null pointer are both accepted and ignored, so a caller need
  // not check the kind before calling SetStyle.
  image.SetStyle(&foreign);
  image.SetStyle(nullptr);
  EXPECT_EQ(*image.GetNode().GetFgColor(), frame);
  EXPECT_EQ(image.GetNode().GetFill()->m_nFadeLevel, 96);
}

TEST_F(PlacedPicture, AStyleGivenToAPictureWithoutAFillMakesItAPictureFill) {
  CGImage image;
  CImagePropertySet set;
  set.m_PictureLevel = 5;
  const CGImageStyle style(set);
  image.SetStyle(&style);
  ASSERT_NE(image.GetNode().GetFill(), nullptr);
  EXPECT_EQ(image.GetNode().GetFill()->m_nKind, CFillStyle::FILL_PICTURE);
  // The style carries no path, so the fill made for it has the picture kind and the level 5 but
  // names no file.
  EXPECT_TRUE(image.GetNode().GetFill()->m_Picture.m_Path.IsEmpty());
  EXPECT_EQ(image.GetNode().GetFill()->m_nFadeLevel, 5);

  // A set taken from a picture without a fill keeps its own two bytes.
  CImagePropertySet kept;
  kept.m_PictureLevel = 9;
  kept.m_PictureFlag = 1;
  // The temporary has no fill to read a level or flag from, so the assignment must leave 9 and 1
  // as they were instead of resetting them.
  kept = CGImage();
  EXPECT_EQ(kept.m_PictureLevel, 9);
  EXPECT_EQ(kept.m_PictureFlag, 1);
}

TEST_F(PlacedPicture, SizingKeepsThePicturesProportionsUnlessItIsTiled) {
  struct Case {
    TILE_MODES mode;
    int handles;
    CTPoint<double> delta;  // asked (1, 0)
  } cases[] = {{TILE_NONE, 31, {1, 0.5}}, {TILE_BOTH, 15, {1, 0}}, {TILE_CENTER, 15, {1, 0}}};
  // With TILE_NONE a widening by 1 inch is changed to (1, 0.5), which keeps the 2:1 shape. The two
  // tiled modes leave (1, 0) alone, as repeating or centring the picture does not tie height to
  // width. The handle value differs in the same way, 31 against 15.
  for (const Case& c : cases) {
    CGImage image;
    Place(image, c.mode);
    int handles = 0;
    EXPECT_TRUE(image.PreProcessSizeRequest(handles));
    EXPECT_EQ(handles, c.handles) << "mode " << c.mode;
    CTPoint<double> delta(1, 0);
    EXPECT_TRUE(image.PreProcessDeltaSize(delta));
    EXPECT_DOUBLE_EQ(delta.x, c.delta.x) << "mode " << c.mode;
    EXPECT_DOUBLE_EQ(delta.y, c.delta.y) << "mode " << c.mode;
  }
}

TEST_F(PlacedPicture, MovesClearsAndCopies) {
  CGImage image;
  Place(image);
  image.Offset(0.5, -0.25);
  // 0.25 + 0.5 = 0.75 and 2.25 + 0.5 = 2.75 across, 0.25 - 0.25 = 0 and 1.25 - 0.25 = 1 down.
  // These values are exact in binary, so plain equality holds.
  EXPECT_EQ(CTRect<double>(image), CTRect<double>(0.75, 0, 2.75, 1));

  CGImage copied(image);
  EXPECT_EQ(CTRect<double>(copied), CTRect<double>(image));
  ASSERT_NE(copied.GetNode().GetFill(), nullptr);
  EXPECT_EQ(*copied.GetNode().GetFill(), *image.GetNode().GetFill());
  // The copy must have its picture open without having been drawn or given a fill of its own.
  EXPECT_TRUE(copied.GetNode().GetBgImage().IsOpen());

  // Clearing empties the rectangle and drops the fill, but the node keeps a type. The copy made
  // before must not notice, which the last line of the test checks.
  image.Clear();
  EXPECT_EQ(CTRect<double>(image), CTRect<double>(0, 0, 0, 0));
  EXPECT_EQ(image.GetNode().GetFill(), nullptr);
  ASSERT_NE(image.GetNode().GetNodeType(), nullptr);
  EXPECT_EQ(*image.GetNode().GetNodeType(), NODE_RECTANGLE) << "still drawn as a rectangle";
  EXPECT_EQ(copied.GetNode().GetFill()->m_nKind, CFillStyle::FILL_PICTURE);
}

class PlacedPictureJournal : public testing_support::StartedJournalTest {
 protected:
  testing_support::ScratchFolder m_Folder;
};

TEST_F(PlacedPictureJournal, ARecordReadBackGivesThePictureAndTheSameBytes) {
  m_Folder.Put("p.png", testing_support::Encoded(FIF_PNG, 8, 4, [](int, int) { return 0xFF0000u; }));
  CGImage image;
  CFillStyle fill = testing_support::Fill(CFillStyle::FILL_PICTURE, CFillStyle::kNoColor);
  fill.m_Picture.m_Path = m_Folder.Wide("p.png").c_str();
  image.GetNode().SetFill(&fill, true);
  image = CTRect<double>(1, 1, 3, 2);
  // The journal position before the write marks where the record begins, so the text from there to
  // the end is exactly this one record.
  const int64_t start = Position();
  ASSERT_TRUE(image.jwrite(JOURNAL_BEFORE));
  const std::string record = Contents().substr(size_t(start));

  CGImage changed(image);
  // The copy is emptied first, so whatever it holds after jread can only have come from the
  // record.
  changed.Clear();
  cKCXobject reader;
  JOURNAL_OPERATIONS op;
  uint16_t type = 0;
  // A plain reader opens the record and learns its operation and type. The object of that type
  // then takes the reader over through transfer, which must come before jread.
  ASSERT_TRUE(reader.rewind(nullptr, nullptr) && reader.startRead(op, type));
  EXPECT_EQ(type, KcxTypes::KCX_CGImage);
  changed.transfer(reader);
  ASSERT_TRUE(changed.jread(op));
  EXPECT_EQ(CTRect<double>(changed), CTRect<double>(1, 1, 3, 2));
  ASSERT_NE(changed.GetNode().GetFill(), nullptr);
  EXPECT_EQ(*changed.GetNode().GetFill(), fill);
  EXPECT_TRUE(changed.GetNode().GetBgImage().IsOpen());
  const int64_t again = Position();
  ASSERT_TRUE(changed.jwrite(JOURNAL_BEFORE));
  // Writing the restored picture again must give the same bytes, which also catches a field that
  // is read wrongly but not checked above.
  EXPECT_EQ(Contents().substr(size_t(again)), record);
}

}  // namespace
