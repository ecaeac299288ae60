// Drawing an annotation with its frame and shadow: the picture against a stored reference, and the
// pixels its geometry places; an annotation without a frame casts no shadow.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/engine/annotation.h"
#include "core/styles/pen_style.h"
#include "core/styles/shadow.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/log_font.h"
#include "tests/support/pixels.h"
#include "tests/support/reference.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::kPixel;
constexpr COLORREF kPaper = RGB(255, 240, 160);
constexpr COLORREF kOutline = RGB(0, 0, 128);
constexpr COLORREF kInk = RGB(160, 0, 0);

// Pixels (48, 40, 192, 112): a rectangle with a 2-pixel outline around the centred word "Filed", and
// a shadow 8 pixels down and right with a blur of 4.
class AnnotationPicture : public testing_support::StartedLibrary {
 protected:
  void SetUp() override {
    StartedLibrary::SetUp();
    m_Made = std::make_unique<CGAnnotation>(true, KcxTypes::KCX_CGAnnotation);
    m_Annotation = m_Made.get();
    m_Annotation->GetNode().SetNodeType(NODE_RECTANGLE);
    const CFillStyle fill = testing_support::Fill(CFillStyle::FILL_SOLID, kPaper);
    m_Annotation->SetFill(&fill);
    m_Annotation->GetNode().SetFgColor(&kOutline);
    const CPenStyle pen(PS_SOLID, 2.01 * kPixel);
    m_Annotation->GetNode().SetFgStyle(&pen);
    const LOGFONTW font = testing_support::LogFont({.face = L"Arial", .height = 16, .weight = 700});
    m_Annotation->GetText().SetFont(&font);
    m_Annotation->GetText().SetColor(&kInk);
    m_Annotation->GetText().SetText(L"Filed");
    *m_Annotation = CTRect<double>(48 * kPixel, 40 * kPixel, 192 * kPixel, 112 * kPixel);
    m_Shadow.m_fOpacity = 1.0f;
    m_Shadow.m_nXOffset = m_Shadow.m_nYOffset = 8;
    m_Shadow.m_nBlurSize = 4;
    m_Shadow.m_Color = RGB(60, 60, 60);
  }
  void TearDown() override {
    m_Made.reset();
    StartedLibrary::TearDown();
  }
  // The shadow first, then the annotation, over the whole canvas.
  void Paint(gditest::Canvas& canvas) {
    m_Annotation->WrapText(&canvas.dc);
    m_Shadow.Draw(&canvas.dc, *m_Annotation, m_Area, m_Area);
    CRect clip(0, 0, 240, 150);
    m_Annotation->Draw(&canvas.dc, &clip, &clip);
  }
  // Made once the library holds the pools it takes its look from.
  std::unique_ptr<CGAnnotation> m_Made;
  CGAnnotation* m_Annotation = nullptr;
  CShadow m_Shadow;
  const CTRect<double> m_Area{0, 0, 240 * kPixel, 150 * kPixel};
};

// The smallest pixel box holding every pixel of that colour.
CRect BoxOf(const gdi::ImageTarget& target, COLORREF colour) {
  CRect box(1 << 20, 1 << 20, -1, -1);
  for (int y = 0; y < target.Caps().height; ++y)
    for (int x = 0; x < target.Caps().width; ++x)
      if (target.Pixel(x, y) == colour) {
        box.left = std::min<LONG>(box.left, x);
        box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1);
        box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
  return box;
}

int Grey(const gditest::Canvas& canvas, int x, int y) { return GetGValue(canvas.target->Pixel(x, y)); }

TEST_F(AnnotationPicture, TheFrameItsShadowAndTheCentredTextStandWhereTheGeometryPutsThem) {
  gditest::Canvas canvas(240, 150);
  Paint(canvas);
  EXPECT_LT(testing_support::DifferenceFromReference(*canvas.target, "framed_annotation.png"), 0.01);

  const gdi::ImageTarget& picture = *canvas.target;
  EXPECT_EQ(picture.Pixel(60, 52), kPaper) << "inside the frame";
  EXPECT_EQ(picture.Pixel(48, 76), kOutline) << "left edge";
  EXPECT_EQ(picture.Pixel(120, 40), kOutline) << "top edge";
  EXPECT_EQ(picture.Pixel(47, 76), RGB(255, 255, 255)) << "left of the frame";
  EXPECT_EQ(picture.Pixel(120, 39), RGB(255, 255, 255)) << "above the frame";
  EXPECT_EQ(picture.Pixel(100, 30), RGB(255, 255, 255)) << "no shadow above";
  // The shadow falls right of and below the frame, its core the shadow colour.
  EXPECT_LE(Grey(canvas, 196, 90), 70) << "right of the frame";
  EXPECT_LE(Grey(canvas, 120, 116), 70) << "below the frame";
  EXPECT_EQ(picture.Pixel(30, 130), RGB(255, 255, 255)) << "far below left";

  // The word's ink is centred in the frame within a pixel or two each way.
  const CRect ink = BoxOf(picture, kInk);
  ASSERT_GT(ink.Width(), 10);
  EXPECT_NEAR(ink.left + ink.right, 48 + 192, 4);
  EXPECT_NEAR(ink.top + ink.bottom, 40 + 112, 6);
}

TEST_F(AnnotationPicture, WithoutAFrameThereIsNoShadowAndNoBox) {
  m_Annotation->SetFill(nullptr);
  m_Annotation->GetNode().SetFgColor(nullptr);
  m_Annotation->GetNode().SetFgStyle(nullptr);
  gditest::Canvas canvas(240, 150);
  Paint(canvas);
  EXPECT_EQ(canvas.target->Pixel(196, 90), RGB(255, 255, 255));
  EXPECT_EQ(canvas.target->Pixel(48, 76), RGB(255, 255, 255));
  EXPECT_GT(BoxOf(*canvas.target, kInk).Width(), 10) << "the text is still drawn";
}

}  // namespace
