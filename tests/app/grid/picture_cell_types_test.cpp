// The picture and icon cells: when each shows its picture, where it stands, what shows through its
// transparent colour, the border over it; and the event grid's own two pictures.
#include "app/grid/picture_cell_types.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/resources/pixel_canvas.h"
#include "app/resources/program_pictures.h"
#include "app/resources/resource_ids.h"
#include "core/styles/app_style.h"
#include "platform/gdi/icons.h"
#include "platform/gridkit/ug_cell.h"
#include "platform/mfc/image_resource.h"
#include "platform/mfc/win_app.h"
#include "platform/res/resources.h"
#include "platform/win/system_metrics.h"
#include "tests/app/grid/cell_types_fixture.h"

namespace {

using cells_test::Canvas;
using cells_test::kGround;

constexpr COLORREF kPictureInk = RGB(20, 40, 200), kMagentaKey = RGB(255, 0, 255);
// The test's pictures: a one-pixel frame round a magenta inside, 16 x 16 and 40 x 10.
constexpr UINT kSquarePicture = 339, kWidePicture = 7001;

// The inside is filled with the transparent colour, so a correct cell shows just the frame with
// its background inside it. The result is a packed bitmap, the form in which the resource table
// takes it.
std::vector<uint8_t> FramePicture(int width, int height) {
  yarnlog::PixelCanvas picture(width, height, kMagentaKey);
  picture.Frame(0, 0, width, height, kPictureInk);
  return picture.PackDib();
}

// The program's resources give way to the test's pictures while a test runs.
class PictureCells : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pictures.Add(RT_BITMAP, kSquarePicture, FramePicture(16, 16));
    m_pictures.Add(RT_BITMAP, kWidePicture, FramePicture(40, 10));
    // The table is registered by its address, so it has to live as long as it is registered. It is
    // a member, and TearDown puts the program's pictures back before it is destroyed.
    res::RegisterResources(AfxGetInstanceHandle(), &m_pictures);
  }
  void TearDown() override { yarnlog::RegisterProgramPictures(); }
  res::ResourceTable m_pictures;
};

enum class PictureKind { kBitmap, kIcon };

struct PictureCase {
  const char* name;
  PictureKind kind;
  long row;
  // Empty means that no number is set at all, which is a different state of the cell from holding
  // 0.
  std::optional<double> number;
  const wchar_t* text;
  // The low 16 bits name the bitmap's resource, and 0 means none. The icon cases leave it at 0,
  // since their picture comes from the style.
  long param;
  short alignment;
  CRect rect;
  std::optional<CPoint> at;  // where the picture's top left lands; none for the background alone
  CSize size;                // of the test picture
};

class PictureCellCases : public PictureCells, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(PictureCellCases, ShowThePictureOnlyWhereItBelongs) {
  const PictureCase c = GetParam();
  CUGCell cell;
  cell.SetBackColor(kGround);
  if (c.number) cell.SetNumber(*c.number);
  cell.SetText(c.text);
  cell.SetParam(c.param);
  cell.SetAlignment(c.alignment);
  CUGbitmapType bitmapType;
  CUGIconType iconType;
  // Both types exist in each case and the reference picks one. The cast gives the two branches a
  // common type, so that the reference binds to the object itself.
  CUGCellType& type = c.kind == PictureKind::kBitmap ? static_cast<CUGCellType&>(bitmapType) : iconType;
  // The canvas and the cell's background have the same colour. Whatever is left of the white fill,
  // or drawn outside the cell, then shows up as a difference.
  Canvas drawn(120, 60, kGround);
  drawn.dc.FillSolidRect(&c.rect, RGB(255, 255, 255));  // the fill must cover the whole cell
  // OnDraw gets a copy because it may shrink the rectangle it is given, as the border test below
  // shows.
  CRect rect(c.rect);
  type.OnDraw(&drawn.dc, &rect, 0, static_cast<int>(c.row), &cell, 0, 0);

  // What the cell should look like, drawn by hand: the background, then a frame or the icon.
  Canvas expected(120, 60, kGround);
  // Only the four edges are drawn, one pixel wide. The inside stays the ground colour because the
  // picture's magenta must not appear.
  if (c.at && c.kind == PictureKind::kBitmap) {
    const CRect frame(*c.at, c.size);
    expected.dc.FillSolidRect(frame.left, frame.top, frame.Width(), 1, kPictureInk);
    expected.dc.FillSolidRect(frame.left, frame.bottom - 1, frame.Width(), 1, kPictureInk);
    expected.dc.FillSolidRect(frame.left, frame.top, 1, frame.Height(), kPictureInk);
    expected.dc.FillSolidRect(frame.right - 1, frame.top, 1, frame.Height(), kPictureInk);
  } else if (c.at) {
    // Width and height of 0 without DI_DEFAULTSIZE draw the icon in its own size.
    DrawIconEx(expected.dc.m_hDC, c.at->x, c.at->y, GetAppStyle()->Icon(Style::ICON_BINDERS), 0, 0, 0, nullptr, DI_NORMAL);
  }
  // The whole canvas is compared and not just the cell, so stray drawing around it fails too.
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 120; ++x) ASSERT_EQ(drawn.At(x, y), expected.At(x, y)) << x << "," << y;
}

constexpr short kLeft = UG_ALIGNLEFT, kCentre = UG_ALIGNCENTER;
const CRect kCell(10, 10, 60, 40);  // 50 x 30: a 16-pixel picture centred at (27, 17)

// Outside the heading a bitmap needs a number other than zero, and an icon needs text. Left
// alignment puts a bitmap 2 pixels in, at 12; the icon stands 4 pixels in, at 14, even when
// centred. A picture too large for its cell starts at the edge instead of before it: centring 40
// pixels in 30 would give 5, but it lands at 10. It is not cut off at the cell's right edge.
INSTANTIATE_TEST_SUITE_P(
    Cells, PictureCellCases,
    ::testing::Values(
        PictureCase{"ValueZeroInABodyRow", PictureKind::kBitmap, 0, 0.0, L"", kSquarePicture, kCentre, kCell, {}, {16, 16}},
        PictureCase{"NoNumberInABodyRow", PictureKind::kBitmap, 0, {}, L"", kSquarePicture, kCentre, kCell, {}, {16, 16}},
        PictureCase{"ValueZeroInTheHeading", PictureKind::kBitmap, -1, 0.0, L"", kSquarePicture, kCentre, kCell, CPoint(27, 17), {16, 16}},
        PictureCase{"NoParameter", PictureKind::kBitmap, 0, 1.0, L"", 0, kCentre, kCell, {}, {16, 16}},
        PictureCase{"HighBitsOfTheParameterLeftOut", PictureKind::kBitmap, 0, 1.0, L"", 0x50000 | kSquarePicture, kCentre, kCell,
                    CPoint(27, 17), {16, 16}},
        PictureCase{"LeftAligned", PictureKind::kBitmap, 0, 1.0, L"", kSquarePicture, kLeft, kCell, CPoint(12, 17), {16, 16}},
        PictureCase{"WiderThanTheCell", PictureKind::kBitmap, 0, 1.0, L"", kWidePicture, kCentre, CRect(10, 10, 40, 40),
                    CPoint(10, 20), {40, 10}},
        PictureCase{"TallerThanTheCell", PictureKind::kBitmap, 0, 1.0, L"", kSquarePicture, kCentre, CRect(10, 10, 60, 20),
                    CPoint(27, 10), {16, 16}},
        PictureCase{"IconWithoutText", PictureKind::kIcon, 0, {}, L"", 0, kLeft, kCell, {}, {16, 16}},
        PictureCase{"IconWithText", PictureKind::kIcon, 0, {}, L"x", 0, kLeft, kCell, CPoint(14, 17), {16, 16}},
        PictureCase{"IconInTheHeadingWithoutText", PictureKind::kIcon, -1, {}, L"", 0, kCentre, kCell, CPoint(14, 17), {16, 16}},
        PictureCase{"IconTallerThanTheCell", PictureKind::kIcon, 0, {}, L"x", 0, kLeft, CRect(10, 10, 60, 20), CPoint(14, 10),
                    {16, 16}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PictureCells, TheBorderGoesOverThePictureAndTheHighlightUnderIt) {
  CUGCell cell;
  cell.SetNumber(1);
  cell.SetParam(kWidePicture);
  cell.SetAlignment(kLeft);
  cell.SetBorder(UG_BDR_RTHIN);
  cell.SetBackColor(kGround);
  Canvas canvas(60, 30, RGB(255, 255, 255));
  CRect rect(0, 0, 30, 30);  // the picture runs from 2 to 42, under the border at 29
  CUGbitmapType type;
  // The 1 draws the cell as selected, so the highlight replaces the cell's own background colour.
  type.OnDraw(&canvas.dc, &rect, 0, 0, &cell, 1, 0);
  // The border's pixel is taken off the caller's rectangle: the right side goes from 30 to 29, and
  // the border stands in column 29.
  EXPECT_TRUE(rect == CRect(0, 0, 29, 30));
  EXPECT_EQ(canvas.At(29, 10), GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(canvas.At(28, 10), kPictureInk);  // the picture's top edge at y 10
  // This point is left of the picture, where the highlight is plain background.
  EXPECT_EQ(canvas.At(1, 1), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(canvas.At(10, 15), GetSysColor(COLOR_HIGHLIGHT));  // through the magenta inside
}

TEST(GridPictures, TheAttachmentAndRecurrencePicturesAreSixteenSquaresOnMagenta) {
  // This test has no fixture, so it registers the program's own pictures itself.
  yarnlog::RegisterProgramPictures();
  for (UINT id : {IDB_GRID_ATTACHMENT, IDB_GRID_RECURRENCE}) {
    SCOPED_TRACE(id);
    CBitmap bitmap;
    // Loading as a DIB section keeps the colours as stored, which the exact comparison with
    // magenta below depends on.
    HBITMAP loaded = LoadImage(AfxGetInstanceHandle(), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    // After Attach the CBitmap owns the handle and deletes it at the end of each pass.
    ASSERT_TRUE(loaded && bitmap.Attach(loaded));
    BITMAP size{};
    bitmap.GetBitmap(&size);
    EXPECT_EQ(size.bmWidth, 16);
    EXPECT_EQ(size.bmHeight, 16);
    // Declared after the bitmap and so destroyed before it, which means the bitmap is no longer
    // selected when it is deleted.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    int ink = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) ink += dc.GetPixel(x, y) != kMagentaKey;
    // The limits are loose on purpose: enough ink to be a picture, but less than half of the 256
    // pixels, so most of the square lets the cell's background through.
    EXPECT_GT(ink, 25);
    EXPECT_LT(ink, 128);
    // Magenta in all four corners shows that the background reaches the edges of the square.
    for (auto [x, y] : {std::pair{0, 0}, {15, 0}, {0, 15}, {15, 15}}) EXPECT_EQ(dc.GetPixel(x, y), kMagentaKey);
  }
}

}  // namespace
