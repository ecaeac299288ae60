// The legend drawn: its shadow, cap columns, divider lines, body, rows of swatches with their equal gaps
// and texts, compared with its stored reference and checked where the geometry puts each part; an entry
// drawn alone; an entry's text shown whole with or without a font.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/engine/legend.h"
#include "core/styles/shadow.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/image_target.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/log_font.h"
#include "tests/support/pixels.h"
#include "tests/support/reference.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::Fill;
using testing_support::kPixel;
using testing_support::Near;
using testing_support::Px;

constexpr int kLegendWidth = 370, kLegendHeight = 175;
constexpr double kInner = CGLegend::kInnerPadding, kPad = CGLegend::kSwatchPadding;
constexpr double kRowGap = 12 * kPixel;  // the vertical item padding the legend's height leaves
constexpr COLORREF kLegendOutline = RGB(0, 0, 120), kLegendBody = RGB(255, 250, 205), kLeftCap = RGB(210, 210, 210),
                   kRightCap = RGB(190, 210, 240);
const std::vector<COLORREF> kSwatches = {RGB(200, 30, 30), RGB(30, 150, 60), RGB(240, 150, 20), RGB(120, 40, 160),
                                         RGB(30, 60, 200), RGB(0, 150, 150)};
const LOGFONTW kFont = testing_support::LogFont({.face = L"Arial", .height = 10});


CGLegendItem Item(const wchar_t* text, std::vector<COLORREF> swatches) {
  CGLegendItem item;
  item.SetText(text);
  for (COLORREF color : swatches) {
    const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, color);
    item.AddSwatch(&fill);
  }
  return item;
}

// Five entries, the third with two swatches, two to a row between a captioned left cap and a right cap,
// in a box with a 1-pixel outline and a standard shadow.
class LegendDrawing : public testing_support::StartedLibrary {
 protected:
  void SetUp() override {
    StartedLibrary::SetUp();
    m_Legend = std::make_unique<CGLegend>();
    m_Legend->InsertItem(Item(L"Court hearing", {kSwatches[0]}), -1);
    m_Legend->InsertItem(Item(L"Police report", {kSwatches[1]}), -1);
    m_Legend->InsertItem(Item(L"Appeal filed", {kSwatches[2], kSwatches[3]}), -1);
    m_Legend->InsertItem(Item(L"Witness notes", {kSwatches[4]}), -1);
    m_Legend->InsertItem(Item(L"Unassigned", {kSwatches[5]}), -1);
    m_Legend->SetFont(&kFont);
    const COLORREF black = RGB(0, 0, 0);
    m_Legend->SetFontColor(&black);
    m_Legend->SetLeftCapText(L"Key");
    m_Legend->SetLeftCapVisibility(true);
    m_Legend->SetRightCapVisiblity(true);
    const CFillStyle left = Fill(CFillStyle::FILL_SOLID, kLeftCap), right = Fill(CFillStyle::FILL_SOLID, kRightCap);
    m_Legend->SetLeftCapBackground(&left);
    m_Legend->SetRightCapBackground(&right);

    CDeviceNode& frame = m_Legend->GetFrame();
    frame.SetNodeType(NODE_RECTANGLE);
    const CPenStyle pen(PS_SOLID, kPixel);
    frame.SetFgStyle(&pen);
    frame.SetFgColor(&kLegendOutline);
    const CFillStyle body = Fill(CFillStyle::FILL_SOLID, kLegendBody);
    frame.SetFill(&body);
    const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
    frame.SetShadow(&shadow);

    // Learn the entries' sizes, then make the body just wide enough for the widest two side by side and
    // the legend tall enough to leave kRowGap above each row and below the last.
    *m_Legend = CTRect<double>(0.25, 0.25, 10, 3);
    m_Legend->ShuffleItems();
    double widest = 0;
    for (int i = 0; i < m_Legend->Count(); ++i) widest = std::max(widest, m_Legend->Get(i)->Width());
    const double width = 2 * kInner + 2 * (m_Legend->GetCapWidth() + kPad) + 2 * widest + kPixel;
    *m_Legend = CTRect<double>(0.25, 0.25, 0.25 + std::ceil(width * 96) / 96, 1);
    m_Legend->ShuffleItems();
    const double height = m_Legend->GetCalculatedHeight() + 2 * kInner + 4 * kRowGap;
    *m_Legend = CTRect<double>(0.25, 0.25, m_Legend->right, 0.25 + height);
  }

  void Draw(gdi::ImageTarget& picture) {
    CDC dc;
    dc.CreateOnTarget(std::shared_ptr<gdi::Target>(&picture, [](gdi::Target*) {}));
    const CTRect<double> area(0, 0, kLegendWidth * kPixel, kLegendHeight * kPixel);
    m_Legend->GetFrame().GetShadow()->Draw(&dc, *m_Legend, area, area);
    m_Legend->Draw(&dc, area, area);
  }

  void TearDown() override {
    m_Legend.reset();
    StartedLibrary::TearDown();
  }

  // Made once the library has started.
  std::unique_ptr<CGLegend> m_Legend;
};

TEST_F(LegendDrawing, MatchesItsReferenceAndItsGeometry) {
  // Two to a row: rows start at items 0, 2 and 4.
  ASSERT_EQ(m_Legend->Get(1)->top, m_Legend->Get(0)->top);
  ASSERT_GT(m_Legend->Get(2)->top, m_Legend->Get(1)->top);
  ASSERT_EQ(m_Legend->Get(3)->top, m_Legend->Get(2)->top);
  ASSERT_GT(m_Legend->Get(4)->top, m_Legend->Get(3)->top);
  ASSERT_LT(m_Legend->bottom * 96, kLegendHeight - 12);

  gdi::ImageTarget picture(kLegendWidth, kLegendHeight);
  Draw(picture);
  const int left = Px(m_Legend->left), top = Px(m_Legend->top), right = Px(m_Legend->right),
            bottom = Px(m_Legend->bottom), middle = (top + bottom) / 2;

  // The frame's outline, its shadow below and to the right, nothing above or left of it.
  EXPECT_TRUE(Near(picture.Pixel(left, middle), kLegendOutline, 40)) << "outline, left";
  EXPECT_TRUE(Near(picture.Pixel((left + right) / 2, bottom - 1), kLegendOutline, 40)) << "outline, bottom";
  EXPECT_LT(GetBValue(picture.Pixel((left + right) / 2, bottom + 4)), 235) << "shadow below";
  EXPECT_LT(GetBValue(picture.Pixel(right + 4, middle)), 235) << "shadow right";
  EXPECT_EQ(picture.Pixel((left + right) / 2, top - 3), RGB(255, 255, 255)) << "nothing above";

  // Cap columns are the cap's text plus padding wide; a divider closes each.
  const double column = kInner + m_Legend->GetCapWidth();
  const int leftDivider = Px(m_Legend->left + column), rightDivider = Px(m_Legend->right - column);
  EXPECT_TRUE(Near(picture.Pixel(left + 3, bottom - 4), kLeftCap, 2)) << "left cap column";
  EXPECT_TRUE(Near(picture.Pixel(leftDivider - 2, bottom - 4), kLeftCap, 2)) << "left cap column, right edge";
  EXPECT_TRUE(Near(picture.Pixel(right - 3, bottom - 4), kRightCap, 2)) << "right cap column";
  EXPECT_TRUE(Near(picture.Pixel(rightDivider + 2, bottom - 4), kRightCap, 2)) << "right cap column, left edge";
  EXPECT_TRUE(Near(picture.Pixel(leftDivider + 2, bottom - 4), kLegendBody, 2)) << "body right of the left divider";
  EXPECT_TRUE(Near(picture.Pixel(rightDivider - 2, bottom - 4), kLegendBody, 2)) << "body left of the right divider";
  const bool leftLine = Near(picture.Pixel(leftDivider, middle), kLegendOutline, 60) ||
                        Near(picture.Pixel(leftDivider - 1, middle), kLegendOutline, 60);
  const bool rightLine = Near(picture.Pixel(rightDivider, middle), kLegendOutline, 60) ||
                         Near(picture.Pixel(rightDivider - 1, middle), kLegendOutline, 60);
  EXPECT_TRUE(leftLine) << "left divider";
  EXPECT_TRUE(rightLine) << "right divider";

  // Each swatch where its entry's flowed place puts it: the block of entries centred in the body, rows
  // kRowGap apart, swatches centred upright in their entry. Swatch colours come in entry order.
  double startX = (m_Legend->GetActualBodyWidth() - m_Legend->GetCalculatedBodyWidth()) / 2 + kInner +
                  m_Legend->GetCapWidth();
  size_t colour = 0;
  std::vector<int> rowTops;
  double firstSwatchTop = 0;
  for (int i = 0; i < m_Legend->Count(); ++i) {
    const CGLegendItem& item = *m_Legend->Get(i);
    const int row = i / 2;
    const double side = item.SwatchWidth();
    const double x = m_Legend->left + startX + item.left + kPad;
    const double y = m_Legend->top + kInner + (row + 1) * kRowGap + item.top + (item.Height() - side) / 2;
    const COLORREF first = kSwatches[colour];
    for (int s = 0; s < item.GetSwatchCount(); ++s, ++colour) {
      const int cx = Px(x + (s + 0.5) * side), cy = Px(y + side / 2);
      EXPECT_TRUE(Near(picture.Pixel(cx, cy), kSwatches[colour], 2)) << "swatch " << colour << " at " << cx << "," << cy;
    }
    // The swatch's top edge, found from its centre upwards.
    int edge = Px(y + side / 2);
    while (edge > 0 && Near(picture.Pixel(Px(x + side / 2), edge - 1), first, 60)) --edge;
    if (i % 2 == 0) rowTops.push_back(edge);
    if (i == 0) firstSwatchTop = y;
    // Text ink between the swatches and the entry's right edge.
    bool ink = false;
    for (int px = Px(x + item.GetSwatchCount() * side + kPad); px < Px(m_Legend->left + startX + item.right); ++px)
      for (int py = Px(y); py < Px(y + side); ++py) ink = ink || GetRValue(picture.Pixel(px, py)) < 80;
    EXPECT_TRUE(ink) << "text of entry " << i;
  }
  ASSERT_EQ(rowTops.size(), 3u);
  const double rowHeight = m_Legend->Get(0)->Height();
  EXPECT_NEAR(rowTops[0], firstSwatchTop * 96, 1.5) << "first row, under its gap";
  EXPECT_NEAR(rowTops[1] - rowTops[0], (rowHeight + kRowGap) * 96, 1.5) << "equal gaps between rows";
  EXPECT_NEAR(rowTops[2] - rowTops[1], (rowHeight + kRowGap) * 96, 1.5) << "equal gaps between rows";

  EXPECT_LT(testing_support::DifferenceFromReference(picture, "legend.png"), 0.005);
}

TEST_F(LegendDrawing, RowsStartingAtTheBottomEdgeAreLeftOut) {
  // Cut the legend just above the third row; a frame without a shape does not clip it away.
  m_Legend->GetFrame().SetNodeType(NODE_NONE);
  m_Legend->bottom = m_Legend->top + m_Legend->Get(4)->top;
  gdi::ImageTarget picture(kLegendWidth, kLegendHeight);
  Draw(picture);
  bool first = false, last = false;
  for (int y = 0; y < kLegendHeight; ++y)
    for (int x = 0; x < kLegendWidth; ++x) {
      first = first || Near(picture.Pixel(x, y), kSwatches[0], 2);
      last = last || Near(picture.Pixel(x, y), kSwatches[5], 2);
    }
  EXPECT_TRUE(first);
  EXPECT_FALSE(last);
}

// A hidden cap leaves its column to the body and draws no divider.
TEST_F(LegendDrawing, HiddenCapsGiveTheirColumnsToTheBody) {
  struct Case {
    bool left, right;
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(testing::Message() << "left " << c.left << ", right " << c.right);
    m_Legend->SetLeftCapVisibility(c.left);
    m_Legend->SetRightCapVisiblity(c.right);
    gdi::ImageTarget picture(kLegendWidth, kLegendHeight);
    Draw(picture);
    const int left = Px(m_Legend->left), right = Px(m_Legend->right), low = Px(m_Legend->bottom) - 4;
    EXPECT_TRUE(Near(picture.Pixel(left + 3, low), c.left ? kLeftCap : kLegendBody, 2));
    EXPECT_TRUE(Near(picture.Pixel(right - 3, low), c.right ? kRightCap : kLegendBody, 2));
    const double column = kInner + m_Legend->GetCapWidth();
    if (!c.left) {
      EXPECT_TRUE(Near(picture.Pixel(Px(m_Legend->left + column), low), kLegendBody, 2)) << "no left divider";
    }
    if (!c.right) {
      EXPECT_TRUE(Near(picture.Pixel(Px(m_Legend->right - column), low), kLegendBody, 2)) << "no right divider";
    }
  }
}

// A left cap without a background of its own lies on the body's, its caption still shown.
TEST_F(LegendDrawing, ACapWithoutABackgroundShowsItsCaptionOnTheBody) {
  m_Legend->SetLeftCapBackground(nullptr);
  gdi::ImageTarget picture(kLegendWidth, kLegendHeight);
  Draw(picture);
  const int left = Px(m_Legend->left), top = Px(m_Legend->top), bottom = Px(m_Legend->bottom);
  const int column = Px(m_Legend->left + kInner + m_Legend->GetCapWidth()) - left;
  EXPECT_TRUE(Near(picture.Pixel(left + 3, bottom - 4), kLegendBody, 2));
  bool ink = false;
  for (int x = left + 2; x < left + column - 2; ++x)
    for (int y = top + 2; y < bottom - 2; ++y) ink = ink || GetRValue(picture.Pixel(x, y)) < 80;
  EXPECT_TRUE(ink) << "the caption \"Key\"";
}

// An entry drawn by itself: its swatches share the rectangle, in order, and nothing outside it.
TEST_F(LegendDrawing, AnItemAloneDrawsItsSwatchesSideBySide) {
  const CGLegendItem item = Item(L"ignored", {kSwatches[0], kSwatches[1], kSwatches[2]});
  gdi::ImageTarget picture(60, 20);
  {
    CDC dc;
    dc.CreateOnTarget(std::shared_ptr<gdi::Target>(&picture, [](gdi::Target*) {}));
    item.Draw(&dc, CRect(0, 0, 60, 20), CRect(5, 5, 50, 15));
  }
  for (int x : {7, 19}) EXPECT_TRUE(Near(picture.Pixel(x, 10), kSwatches[0], 2)) << x;
  for (int x : {22, 34}) EXPECT_TRUE(Near(picture.Pixel(x, 10), kSwatches[1], 2)) << x;
  for (int x : {37, 48}) EXPECT_TRUE(Near(picture.Pixel(x, 10), kSwatches[2], 2)) << x;
  for (const CPoint p : {CPoint(3, 10), CPoint(52, 10), CPoint(30, 3), CPoint(30, 17)})
    EXPECT_EQ(picture.Pixel(p.x, p.y), RGB(255, 255, 255)) << p.x << "," << p.y;
}

// An entry's text shows whole, however its height compares with its swatch band: a text without a font
// has no band at all.
class LegendEntryText : public testing_support::StartedLibrary {};

TEST_F(LegendEntryText, ShowsWholeWithOrWithoutAFont) {
  const auto ink = [](auto&& draw) {
    gdi::ImageTarget picture(300, 80);
    {
      CDC dc;
      dc.CreateOnTarget(std::shared_ptr<gdi::Target>(&picture, [](gdi::Target*) {}));
      draw(dc);
    }
    return CRect(gditest::InkBox(picture));
  };
  const struct {
    const char* name;
    const LOGFONTW* font;
  } looks[] = {{"own font", &kFont}, {"no font", nullptr}};
  for (const auto& look : looks) {
    CGLegend legend;
    legend.InsertItem(Item(L"Employment", {}), -1);
    legend.SetFont(look.font);
    legend = CTRect<double>(0.25, 0.25, 3, 0.25);
    legend.ShuffleItems();
    legend = CTRect<double>(0.25, 0.25, 0.25 + legend.GetCalculatedWidth(), 0.25 + legend.GetCalculatedHeight());
    const CTRect<double> area(0, 0, 300 * kPixel, 80 * kPixel);
    const CRect inLegend = ink([&](CDC& dc) { legend.Draw(&dc, area, area); });
    // The same text alone in a box with room to spare.
    const CRect alone = ink([&](CDC& dc) {
      CDeviceText text(false, false);
      text.SetFont(look.font);
      text.SetText(L"Employment");
      const CTRect<double> room(0.25, 0.25, 3, 0.75);
      text.PrepareRect(&dc, &room, 0);
      CRect whole(0, 0, 300, 80);
      text.Draw(&dc, nullptr, &whole);
    });
    ASSERT_GT(alone.Height(), 0) << look.name;
    EXPECT_EQ(inLegend.Height(), alone.Height()) << look.name;
    EXPECT_EQ(inLegend.Width(), alone.Width()) << look.name;
  }
}

}  // namespace
