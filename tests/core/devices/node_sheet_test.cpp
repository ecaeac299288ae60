// A sheet of every node shape with fills, a gradient, a bevel, shadows and wrapped text, drawn on a
// picture and on a PDF page, compared with its stored reference and checked where the geometry puts
// each part.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/devices/device_node.h"
#include "core/devices/device_text.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/log_font.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/pixels.h"
#include "tests/support/reference.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::kPixel;
constexpr int kWidth = 600, kHeight = 180;
constexpr COLORREF kSolid = RGB(250, 200, 0), kFrom = RGB(40, 120, 220), kTo = RGB(230, 240, 255);
constexpr COLORREF kOutline = RGB(0, 0, 120), kInk = RGB(0, 0, 0);

// Kind k (1 to 8) sits in column (k - 1) % 4, row (k - 1) / 4 of 150 x 90 cells, its box 110 x 56
// pixels at (12, 12) in the cell. Even kinds have a gradient, the others a solid fill; the rectangle is
// bevelled.
CRect BoxOf(int kind) {
  const int x = (kind - 1) % 4 * 150 + 12, y = (kind - 1) / 4 * 90 + 12;
  return CRect(x, y, x + 110, y + 56);
}

CTRect<double> Inches(const CRect& r) {
  return CTRect<double>(r.left * kPixel, r.top * kPixel, r.right * kPixel, r.bottom * kPixel);
}

void DrawSheet(CDC* dc) {
  CRect page(0, 0, kWidth, kHeight);
  const CTRect<double> area = Inches(page);
  for (int kind = 1; kind <= 8; ++kind) {
    CDeviceNode node(KcxTypes::KCX_CDeviceNode);
    node.SetNodeType(static_cast<NODE_TYPE>(kind));
    const CPenStyle pen(PS_SOLID, 1.01 * kPixel);
    node.SetFgStyle(&pen);
    node.SetFgColor(&kOutline);
    CFillStyle fill = testing_support::Fill(kind % 2 ? CFillStyle::FILL_SOLID : CFillStyle::FILL_GRADIENT,
                                            kind % 2 ? kSolid : kFrom, kind % 2 ? CFillStyle::kNoColor : kTo);
    fill.m_Direction = DIR_LEFT;
    fill.m_nBevel = kind == NODE_RECTANGLE;
    node.SetFill(&fill);
    node = Inches(BoxOf(kind));
    CShadow shadow;
    shadow.m_fOpacity = 0.5f;
    shadow.m_nXOffset = shadow.m_nYOffset = 5;
    shadow.m_nBlurSize = 4;
    shadow.m_Color = RGB(0, 0, 0);
    shadow.Draw(dc, node, area, area, 1);
    node.Draw(dc, &page, &page, 1);

    CDeviceText text(false, false);
    const LOGFONTW font = testing_support::LogFont({.face = L"Arial", .height = 8});
    text.SetFont(&font);
    text.SetColor(&kInk);
    text.SetText(L"Wrapped words in a box");
    const CTRect<double> inner = node.GetInnerTextArea();
    text.PrepareRect(dc, &inner, 3);
    CTRect<double> placed = inner;
    placed.bottom = inner.top + text.Height();
    placed.OffsetRect(0, (inner.Height() - text.Height()) / 2);
    text = placed;
    text.Draw(dc, &page, &page);
  }
}

// Every kind at the places its geometry fixes: the fill inside the shape, below the text; the shadow
// below the box; the bevel darkening the rectangle's right band; white between the cells.
void ExpectGeometry(const gdi::ImageTarget& picture, int tolerance) {
  auto near = [tolerance](COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
  };
  for (int kind = 1; kind <= 8; ++kind) {
    const CRect box = BoxOf(kind);
    const int mid = (box.top + box.bottom) / 2;
    // Arrows: in the head, just short of the tip; boxes: low in the middle.
    const CPoint inside = kind <= 2 ? CPoint(box.right - 8, mid) : CPoint(box.CenterPoint().x, box.bottom - 6);
    const COLORREF fill = picture.Pixel(inside.x, inside.y);
    if (kind % 2) {
      EXPECT_TRUE(near(fill, kSolid)) << "fill of kind " << kind;
    } else {
      // The gradient runs from the left edge to the right one.
      EXPECT_GT(GetRValue(fill), GetRValue(kFrom)) << "gradient of kind " << kind;
      EXPECT_LT(GetRValue(fill), GetRValue(kTo)) << "gradient of kind " << kind;
    }
    EXPECT_EQ(picture.Pixel(box.left - 4, box.top - 4), RGB(255, 255, 255)) << "above-left of kind " << kind;
    if (kind >= 3) {
      const COLORREF below = picture.Pixel(box.CenterPoint().x, box.bottom + 3);
      EXPECT_LT(GetRValue(below), 170) << "shadow of kind " << kind;
      EXPECT_GT(GetRValue(below), 90) << "shadow of kind " << kind;
    }
  }
  const CRect rect = BoxOf(NODE_RECTANGLE);
  EXPECT_LT(GetGValue(picture.Pixel(rect.right - 3, rect.bottom - 12)), GetGValue(kSolid) - 10) << "bevel";
}

class NodeSheet : public testing_support::StartedLibrary {};

TEST_F(NodeSheet, DrawnOnAPictureMatchesItsReferenceAndItsGeometry) {
  gdi::ImageTarget picture(kWidth, kHeight);
  {
    CDC dc;
    dc.CreateOnTarget(std::shared_ptr<gdi::Target>(&picture, [](gdi::Target*) {}));
    DrawSheet(&dc);
  }
  ExpectGeometry(picture, 2);
  EXPECT_LT(testing_support::DifferenceFromReference(picture, "node_sheet.png"), 0.002);
}

TEST_F(NodeSheet, DrawnOnAPdfPageRastersToTheSameSheet) {
  const auto picture = testing_support::RasterOfPdf("node_sheet", kWidth, kHeight, [](CDC* dc) { DrawSheet(dc); });
  ASSERT_TRUE(picture);
  ExpectGeometry(*picture, 6);
  // The reference is made from the picture alone, never from the page.
  unsetenv("VZ_UPDATE_REFERENCES");
  // The page is drawn smoothly where the picture keeps hard pixel edges: outlines and glyph edges differ
  // (about 5 % of the sheet), a misplaced or missing part would differ by far more.
  EXPECT_LT(testing_support::DifferenceFromReference(*picture, "node_sheet.png"), 0.08);
}

}  // namespace
