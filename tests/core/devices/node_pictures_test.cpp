// The pictures of a boxed node: the fill picture inside the outline, its failure remembered until the
// fill is set again, its decoded size, and the foreground picture's place, watermark fading and the
// room it leaves for text.
#include <gtest/gtest.h>

#include <string>

#include "core/devices/device_node.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/pixels.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::Encoded;

using testing_support::kPixel;
constexpr COLORREF kWhite = RGB(255, 255, 255);

// These give colours as 0xRRGGBB, while a COLORREF keeps red in its low byte, so the drawn pixels
// are compared with RGB(255, 0, 0) and not with 0xFF0000.
uint32_t AllRed(int, int) { return 0xFF0000; }
uint32_t AllBlack(int, int) { return 0x000000; }
uint32_t AllBlue(int, int) { return 0x0000FF; }

class NodePictures : public testing_support::StartedLibrary {
 protected:
  // Writes the picture and returns its full path. The file exists only from this call on, which
  // lets a test name a path first and make the file appear later.
  std::wstring File(const std::string& name, int w, int h, uint32_t (*pixel)(int, int)) {
    m_Folder.Put(name, Encoded(FIF_PNG, w, h, pixel));
    return m_Folder.Wide(name);
  }
  // The fill has no colour of its own, so a red or blue pixel in the box can only come from the
  // picture.
  static CFillStyle PictureFill(const std::wstring& path, TILE_MODES mode = TILE_NONE) {
    CFillStyle fill = testing_support::Fill(CFillStyle::FILL_PICTURE, CFillStyle::kNoColor);
    fill.m_Picture.m_Path = path.c_str();
    fill.m_TileMode = mode;
    return fill;
  }
  // Pixels (24, 24, 120, 72) of a 140 x 80 canvas.
  static CDeviceNode Box(NODE_TYPE type, const CFillStyle* fill) {
    CDeviceNode node(KcxTypes::KCX_CDeviceNode);
    node.SetNodeType(type);
    if (fill) node.SetFill(fill);
    // Assigning a CTRect moves the box and keeps the type and fill set above, whereas assigning
    // another CDeviceNode replaces those too. The factor kPixel turns pixels into the inches that
    // nodes are measured in: 24 pixels are 0.25 inch.
    node = CTRect<double>(24 * kPixel, 24 * kPixel, 120 * kPixel, 72 * kPixel);
    return node;
  }
  // The node is not const because drawing can change it: the fill picture may be loaded, or its
  // failure noted, on the way. The clip covers the whole canvas, so whatever is missing from the
  // result was left out by the node itself.
  static void Draw(CDeviceNode& node, gditest::Canvas& canvas) {
    CRect clip(0, 0, canvas.target->Caps().width, canvas.target->Caps().height);
    node.Draw(&canvas.dc, nullptr, &clip, 0);
  }
  // The folder must last as long as the test, since nodes may open their files only when they are
  // drawn.
  testing_support::ScratchFolder m_Folder;
};

TEST_F(NodePictures, AFillPictureCoversTheShapeAndStaysInsideItsOutline) {
  const CFillStyle fill = PictureFill(File("red.png", 10, 10, AllRed));
  CDeviceNode node = Box(NODE_ROUNDER_RECTANGLE, &fill);
  gditest::Canvas canvas(140, 80);
  Draw(node, canvas);
  EXPECT_EQ(canvas.target->Pixel(72, 48), RGB(255, 0, 0)) << "middle";
  EXPECT_EQ(canvas.target->Pixel(30, 48), RGB(255, 0, 0)) << "left side, clear of the corners";
  // One pixel in from the box's corner at (24, 24): a picture painted over the plain rectangle,
  // without clipping to the outline, would turn it red.
  EXPECT_EQ(canvas.target->Pixel(25, 25), kWhite) << "outside the rounded corner";
  EXPECT_EQ(canvas.target->Pixel(72, 20), kWhite) << "above the box";
}

TEST_F(NodePictures, AFailedFillPictureIsNotTriedAgainUntilTheFillIsSet) {
  // Only the name is made here; nothing is written under it until the first drawing has failed.
  const std::wstring path = m_Folder.Wide("late.png");
  const CFillStyle fill = PictureFill(path);
  CDeviceNode node = Box(NODE_RECTANGLE, &fill);
  gditest::Canvas first(140, 80);
  Draw(node, first);
  EXPECT_TRUE(node.BgImageFailed());
  // What stands in for the missing picture is left open; the check only rules out the picture's
  // red.
  EXPECT_NE(first.target->Pixel(72, 48), RGB(255, 0, 0));

  // The file appears; the node keeps to its failure while the fill stays as it was.
  File("late.png", 10, 10, AllRed);
  gditest::Canvas second(140, 80);
  Draw(node, second);
  EXPECT_FALSE(node.GetBgImage().IsOpen());
  EXPECT_NE(second.target->Pixel(72, 48), RGB(255, 0, 0));

  // Setting the very same fill again is enough to forget the failure, even without asking for a
  // reload. A shortcut in SetFill that skipped equal fills would leave the node without its
  // picture for good.
  node.SetFill(&fill, false);
  EXPECT_FALSE(node.BgImageFailed());
  gditest::Canvas third(140, 80);
  Draw(node, third);
  EXPECT_TRUE(node.GetBgImage().IsOpen());
  EXPECT_EQ(third.target->Pixel(72, 48), RGB(255, 0, 0));
}

TEST_F(NodePictures, SetFillWithReloadLoadsAtOnceAndRemembersAFailure) {
  CDeviceNode node = Box(NODE_RECTANGLE, nullptr);
  const CFillStyle present = PictureFill(File("here.png", 8, 8, AllRed)), missing = PictureFill(m_Folder.Wide("gone.png"));
  node.SetFill(&present, true);
  EXPECT_TRUE(node.GetBgImage().IsOpen());
  // The node still holds here.png at this point. The failed load has to close it as well as set
  // the flag, or the node would go on showing a picture its fill no longer names.
  node.SetFill(&missing, true);
  EXPECT_TRUE(node.BgImageFailed());
  EXPECT_FALSE(node.GetBgImage().IsOpen());
}

TEST_F(NodePictures, TheFillPictureIsDecodedAtTheSizeItIsShownAt) {
  // 96 x 48 pixels of box; a 10 x 10 picture.
  struct Case {
    // TILE_NONE stretches the picture over the box, so it is decoded at 120 - 24 = 96 by 72 - 24 =
    // 48 pixels. The other modes listed keep the 10 x 10 of the file.
    TILE_MODES mode;
    LONG width, height;  // of the decoded picture after a drawing
  } cases[] = {{TILE_NONE, 96, 48}, {TILE_BOTH, 10, 10}, {TILE_CENTER, 10, 10}, {TILE_KEEP_ASPECT, 10, 10}};
  const std::wstring path = File("small.png", 10, 10, AllRed);
  for (const Case& c : cases) {
    const CFillStyle fill = PictureFill(path, c.mode);
    CDeviceNode node = Box(NODE_RECTANGLE, &fill);
    gditest::Canvas canvas(140, 80);
    Draw(node, canvas);
    // This has to stop the test on failure, because the next lines read through the bitmap pointer
    // of an open picture.
    ASSERT_TRUE(node.GetBgImage().IsOpen()) << "mode " << c.mode;
    EXPECT_EQ(node.GetBgImage().GetBitmap()->m_nWidth, c.width) << "mode " << c.mode;
    EXPECT_EQ(node.GetBgImage().GetBitmap()->m_nHeight, c.height) << "mode " << c.mode;
  }
}

TEST_F(NodePictures, CopiesKeepTheirOwnFillPictureWhateverBecomesOfTheOriginal) {
  const std::wstring red = File("red.png", 10, 10, AllRed);
  const CFillStyle redFill = PictureFill(red), blueFill = PictureFill(File("blue.png", 10, 10, AllBlue));
  CDeviceNode original = Box(NODE_RECTANGLE, nullptr);
  original.SetFill(&redFill, true);
  ASSERT_TRUE(original.GetBgImage().IsOpen());
  // Copy construction and assignment are separate paths in the class, so each gets a node of its
  // own and both are checked in the loop at the end.
  CDeviceNode copied(original);
  CDeviceNode assigned = Box(NODE_RECTANGLE, nullptr);
  assigned = original;

  // The original now changes twice, first to the blue picture and then to none. A copy that shared
  // its picture would turn blue or lose it.
  original.SetFill(&blueFill, true);
  CDeviceNode cleared = original;
  original = Box(NODE_RECTANGLE, nullptr);  // a node that never had a picture
  EXPECT_FALSE(original.GetBgImage().IsOpen());
  cleared.Clear();
  EXPECT_TRUE(cleared.GetBgImage().IsOpen()) << "Clear keeps the loaded picture";

  for (CDeviceNode* node : {&copied, &assigned}) {
    ASSERT_TRUE(node->GetBgImage().IsOpen());
    EXPECT_EQ(std::wstring(node->GetBgImage().GetFileName()), red);
    gditest::Canvas canvas(140, 80);
    // Drawing goes further than IsOpen: the copy's pixels must still be there after the original
    // has let go of its picture.
    Draw(*node, canvas);
    EXPECT_EQ(canvas.target->Pixel(72, 48), RGB(255, 0, 0));
  }
}

TEST_F(NodePictures, AssigningANodeWithoutAPictureDropsThePictureAndKeepsTheFadeLevel) {
  CFillStyle fill = PictureFill(File("red.png", 10, 10, AllRed), TILE_CENTER);
  // A level and a tile mode are set together so that the assignment below can be seen to treat
  // them differently.
  fill.m_nFadeLevel = 90;
  CDeviceNode pictured = Box(NODE_RECTANGLE, nullptr);
  pictured.SetFill(&fill, true);
  ASSERT_TRUE(pictured.GetBgImage().IsOpen());
  pictured = Box(NODE_RECTANGLE, nullptr);
  EXPECT_FALSE(pictured.GetBgImage().IsOpen());
  // The level of 90 stays with the picture object although the assigned node has no picture, while
  // the tile mode taken from the fill falls back to 0. Code that reuses a node this way must
  // expect the old level until another is set.
  EXPECT_EQ(pictured.GetBgImage().GetIntensity(), 90);
  EXPECT_EQ(pictured.GetBgImage().GetTileMode(), 0u);
}

class ForegroundPicture : public NodePictures {
 protected:
  // A box 3 x 1 inches at (1, 1) with a picture 1 x 0.5 inch (96 x 48 pixels).
  CDeviceNode Node(ANN_POSITION position, bool watermark = false) {
    CDeviceNode node(KcxTypes::KCX_CDeviceNode);
    node.SetNodeType(NODE_RECTANGLE);
    node = CTRect<double>(1, 1, 4, 2);
    const bool on = true;
    node.SetHasForegroundImage(&on);
    node.SetIsForegroundImageWatermark(&watermark);
    node.SetForegroundImagePosition(&position);
    // The file is written before the node learns its name, because a picture that failed to load
    // is not looked for again until the name is set anew.
    node.SetForegroundImageFileName(tagImagePath(File("seal.png", 96, 48, AllBlack).c_str(), 0, 0, 0, 0));
    return node;
  }
};

TEST_F(ForegroundPicture, StandsCentredUprightAndAcrossByItsPosition) {
  // The room is the whole box (no pen): the picture keeps its own size, 0.25 inch below the top.
  struct Case {
    ANN_POSITION position;
    double left;
  } cases[] = {{ANN_POS_LEFT, 1}, {ANN_POS_NONE, 1}, {ANN_POS_CENTER, 2}, {ANN_POS_RIGHT, 3}};
  for (const Case& c : cases) {
    const CDeviceNode node = Node(c.position);
    // The call works out the place and tells whether there is a picture to place; GetFgImage then
    // returns the result. Half the room less half an inch is 3 / 2 - 0.5 = 1 inch, exactly the
    // picture's width, so nothing shrinks. Centred, it starts at 1 + (3 - 1) / 2 = 2; at the
    // right, at 4 - 1 = 3.
    ASSERT_TRUE(node.UpdateFGImageLocation()) << c.position;
    const CTRect<double> at = node.GetFgImage();
    EXPECT_DOUBLE_EQ(at.left, c.left) << c.position;
    EXPECT_DOUBLE_EQ(at.right, c.left + 1) << c.position;
    EXPECT_DOUBLE_EQ(at.top, 1.25) << c.position;
    EXPECT_DOUBLE_EQ(at.bottom, 1.75) << c.position;
  }
}

TEST_F(ForegroundPicture, ShrinksToTheRoomInsideThePenAndToHalfTheBoxLessHalfAnInch) {
  CDeviceNode node = Node(ANN_POS_LEFT);
  const CPenStyle pen(PS_SOLID, 0.125);
  node.SetFgStyle(&pen);
  // The box shrinks from 3 x 1 to 2 x 0.5 inches, and the pen takes 0.125 off each side.
  node = CTRect<double>(1, 1, 3, 1.5);  // room 1.75 x 0.25 inside the pen
  ASSERT_TRUE(node.UpdateFGImageLocation());
  const CTRect<double> at = node.GetFgImage();
  // Half the room less half an inch (0.375) limits the width; the height follows, centred upright.
  EXPECT_DOUBLE_EQ(at.left, 1.125);
  // The width limit is 1.75 / 2 - 0.5 = 0.375. The room's height of 0.25 would by itself allow a
  // width of 0.5, so the width is the tighter limit and the 2 : 1 shape gives a height of 0.1875.
  EXPECT_DOUBLE_EQ(at.right, 1.125 + 0.375);
  EXPECT_DOUBLE_EQ(at.Height(), 0.375 / 2);
  EXPECT_DOUBLE_EQ(at.top, 1.125 + (0.25 - 0.375 / 2) / 2);
}

TEST_F(ForegroundPicture, TheTextRoomGivesWayToThePicture) {
  struct Case {
    ANN_POSITION text, picture;
    // The picture is 1 inch wide in a box from 1 to 4: at the right it moves the end to 3, at the
    // left the start to 2, and in the middle it does both.
    double left, right;  // of the text room before the padding
  } cases[] = {
      {ANN_POS_LEFT, ANN_POS_RIGHT, 1, 3},    // text left of a right-hand picture
      {ANN_POS_RIGHT, ANN_POS_LEFT, 2, 4},    // text right of a left-hand picture
      {ANN_POS_CENTER, ANN_POS_CENTER, 2, 3},  // the picture's width off both sides
      {ANN_POS_LEFT, ANN_POS_LEFT, 1, 1},     // nothing left: the room ends where it starts
  };
  for (const Case& c : cases) {
    CDeviceNode node = Node(c.picture);
    node.SetTextPosition(&c.text);
    const CTRect<double> pad = node.GetInnerTextPadding(), room = node.GetInnerTextArea();
    // The padding is read from the node, so the test does not depend on its size. In the last row
    // the room is already empty before padding, so any padding puts its right edge left of its
    // left one; callers must cope with such a rectangle.
    EXPECT_NEAR(room.left, c.left + pad.left, 1e-9) << c.text << " beside " << c.picture;
    EXPECT_NEAR(room.right, c.right - pad.right, 1e-9) << c.text << " beside " << c.picture;
  }
}

TEST_F(ForegroundPicture, AWatermarkIsFadedTowardWhite) {
  for (const bool watermark : {false, true}) {
    CDeviceNode node = Node(ANN_POS_LEFT, watermark);
    gditest::Canvas canvas(400, 200);
    Draw(node, canvas);
    // 224 of 256 of the way to white: black becomes 223.
    const int level = watermark ? 223 : 0;
    // Pixel (144, 144) is 1.5 inches each way, the middle of the picture. Pixel (144, 110) lies
    // inside the box, which starts at 96, but above the picture, which starts at 120.
    EXPECT_EQ(canvas.target->Pixel(144, 144), RGB(level, level, level)) << "watermark " << watermark;
    EXPECT_EQ(canvas.target->Pixel(144, 110), kWhite) << "above the picture";
  }
}

TEST_F(ForegroundPicture, ACopyKeepsItsOwnFileWhateverBecomesOfTheOriginals) {
  CDeviceNode original = Node(ANN_POS_LEFT);
  const tagImagePath file = original.GetForegroundImageFileName();
  CDeviceNode copied(original);
  original.SetForegroundImageFileName(tagImagePath(L"other.png", 1, 2, 3, 4));
  EXPECT_TRUE(copied.GetForegroundImageFileName() == file);
  original.SetForegroundImageFileName(tagImagePath());
  EXPECT_TRUE(original.GetForegroundImageFileName() == tagImagePath());
  EXPECT_TRUE(copied.GetForegroundImageFileName() == file);
  // The copy can still place its picture, so it holds more than the name: the original's loss of
  // its file has not reached it.
  EXPECT_TRUE(copied.UpdateFGImageLocation());
  // Assignment must also carry over the absence of a file; otherwise the copy would keep showing
  // its earlier picture.
  copied = original;  // a node without a file
  EXPECT_TRUE(copied.GetForegroundImageFileName().m_Path.IsEmpty());
  EXPECT_FALSE(copied.UpdateFGImageLocation());
}

TEST_F(ForegroundPicture, AMissingFileShowsNothingAndTheSettingsStay) {
  CDeviceNode node = Node(ANN_POS_LEFT);
  node.SetForegroundImageFileName(tagImagePath(m_Folder.Wide("none.png").c_str(), 0, 0, 0, 0));
  gditest::Canvas first(400, 200), second(400, 200);
  Draw(node, first);
  Draw(node, second);
  EXPECT_EQ(first.target->Pixel(144, 144), kWhite);
  // The second drawing meets a failure already remembered, the first one discovers it; both must
  // leave the same marks.
  EXPECT_EQ(CRect(gditest::InkBox(*first.target)), CRect(gditest::InkBox(*second.target)));
  EXPECT_TRUE(*node.GetHasForegroundImage());
  EXPECT_EQ(node.GetForegroundImageFileName().m_Path, CString(m_Folder.Wide("none.png").c_str()));
  EXPECT_FALSE(node.UpdateFGImageLocation());
  // Naming the file again tries it again.
  File("none.png", 96, 48, AllBlack);
  // The file is there now, yet the remembered failure still stands, as it does for fill pictures.
  EXPECT_FALSE(node.UpdateFGImageLocation());
  // The name is unchanged, so the setter must not return early on an equal path: setting it is
  // what allows another attempt.
  node.SetForegroundImageFileName(node.GetForegroundImageFileName());
  EXPECT_TRUE(node.UpdateFGImageLocation());
}

}  // namespace
