// The time-line chart drawn: a small chart of two axes and three bars on screen and printed, against its
// stored picture and at the pixels its geometry names; grid lines only at the top axis's major tics and
// only between the axes; ranges of the event list; captions outside their bars readable on the
// background; document icons; and faded drawing that leaves every colour and fill as it found them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/devices/convert_pix.h"
#include "core/engine/time_line_event.h"
#include "core/styles/shadow.h"
#include "tests/core/axis/axis_samples.h"
#include "tests/core/engine/time_line_sample.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/picture_bytes.h"
#include "tests/support/pixels.h"
#include "tests/support/reference.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/started_library.h"

namespace {

using axis_samples::At;
using testing_support::Fill;
using testing_support::Inch;
using testing_support::kPixel;
using testing_support::Near;
using testing_support::Px;
using testing_support::TimeLineOverEvents;

// Draws one small hand-laid chart in several ways and judges the result by single pixels, by
// counts of pixels in a region and by a stored picture. Lay builds the same chart for each test,
// which then changes what it needs, draws into a canvas of its own and probes it. Positions are
// written in pixels and turned into inches for the chart by Inch and back by Px. The axes take
// their final height while drawing, so their edges are read only after the draw call.
constexpr int kChartWidth = 400, kChartHeight = 200;
constexpr COLORREF kChartPaper = RGB(250, 250, 236), kChartAxisFill = RGB(255, 222, 150), kMajor = RGB(200, 0, 0),
                   kMinor = RGB(0, 140, 0);
constexpr COLORREF kBars[] = {RGB(40, 90, 200), RGB(30, 150, 60), RGB(230, 120, 20)};
// The bars by hand, pixels: left, top, right, bottom.
const CRect kBarPlaces[] = {CRect(60, 70, 160, 84), CRect(130, 96, 250, 110), CRect(270, 82, 350, 96)};
constexpr int kChartInkLevels = 8;  // anti-aliased edges

// A mid-bright colour with nearly equal channels. The paper fails twice: its red of 250 is too
// bright, and its blue of 236 lies 14 below the red. The axis fill and the red and green tics fail
// on their unequal channels.
bool IsGridGrey(COLORREF c) {
  const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  return r > 150 && r < 230 && std::abs(r - g) < 12 && std::abs(r - b) < 12;
}
// In the column x, rows fromY to toY - 1.
int GreyPixels(const gdi::ImageTarget& picture, int x, int fromY, int toY) {
  // An empty or reversed range of rows counts as 0.
  int grey = 0;
  for (int y = fromY; y < toY; ++y) grey += IsGridGrey(picture.Pixel(x, y));
  return grey;
}

// The top axis's list entries of one kind, away from the axis's ends.
std::vector<double> TicXs(const CDeviceAxis& axis, bool minor) {
  std::vector<double> xs;
  const ARRAY<CTicOutputInfo>& tics = axis.GetTicInfo();
  // The first and last entries are left out whatever their kind. With 44 pixels a day from column
  // 24, the first major tic returned is therefore the one at column 68, not the one on the axis's
  // left end.
  for (int32_t i = 1; i + 1 < tics.Length(); ++i) {
    if (tics[i].minor == minor) xs.push_back(tics[i].x);
  }
  return xs;
}

// A printed page's raster shifts colours by a few levels.

// The pixels where the chart's geometry puts each part.
void ExpectSmallChart(const gdi::ImageTarget& picture, testing_support::TimeLineChart& chart, const std::string& what) {
  const CDeviceAxis& top = chart.TopAxis();
  const CDeviceAxis& bottom = chart.BottomAxis();
  const int bandTop = Px(top.bottom), bandBottom = Px(bottom.top);
  // The axes were laid out one pixel high, so this holds only for a chart that has been drawn. A
  // failed ASSERT leaves just this helper, and the calling test goes on to its next picture.
  ASSERT_LT(bandTop + 20, bandBottom) << what << ": the axes grew across their zones and left a band";
  // Three pixels in from the zone's corner clears the edge of the box.
  EXPECT_TRUE(Near(picture.Pixel(Px(top.GetZones().main.left) + 3, Px(top.GetZones().main.top) + 3), kChartAxisFill, kChartInkLevels))
      << what << ": top box";
  EXPECT_TRUE(Near(picture.Pixel(Px(bottom.GetZones().main.left) + 3, Px(bottom.GetZones().main.top) + 3), kChartAxisFill, kChartInkLevels))
      << what << ": bottom box";
  // Row 4 lies above the top axis, which is placed from row 14, and no bar reaches it.
  EXPECT_TRUE(Near(picture.Pixel(200, 4), kChartPaper, kChartInkLevels)) << what << ": the background above the axes";

  // Day 1's line runs through the empty band left of the first bar.
  const std::vector<double> majors = TicXs(top, false), minors = TicXs(top, true);
  ASSERT_GE(majors.size(), 5u) << what;
  ASSERT_GE(minors.size(), 5u) << what;
  const int gridX = Px(majors[0]);
  // One day from the axis's left end: 24 + 44 = 68.
  EXPECT_EQ(gridX, 68) << what;
  // Counting stops at row 70, where the first bar begins, because that bar spans columns 60 to 160
  // and covers the line at column 68.
  EXPECT_GT(GreyPixels(picture, gridX, bandTop + 1, kBarPlaces[0].top), 8) << what << ": a grid line at the first major tic";
  // The first minor tic lies between columns 24 and 68, left of every bar, so here the whole
  // height of the band can be counted.
  EXPECT_EQ(GreyPixels(picture, Px(minors[0]), bandTop + 1, bandBottom - 1), 0) << what << ": none at a minor tic";

  for (int i = 0; i < 3; ++i) {
    const CRect& p = kBarPlaces[i];
    EXPECT_TRUE(Near(picture.Pixel((p.left + p.right) / 2, (p.top + p.bottom) / 2), kBars[i], kChartInkLevels)) << what << ": bar " << i;
  }
  EXPECT_TRUE(Near(picture.Pixel(gridX, kBarPlaces[0].top + 5), kBars[0], kChartInkLevels)) << what << ": the bar over the grid line";
  // The third bar ends at column 350 and row 96, so this is pixel (352, 99), outside the bar
  // itself. The paper's red is 250, and a value under 235 means that something darker was drawn
  // there.
  const COLORREF shadow = picture.Pixel(kBarPlaces[2].right + 2, kBarPlaces[2].bottom + 3);
  EXPECT_LT(GetRValue(shadow), 235) << what << ": the third bar's shadow";
}

// Eight days from 1 March 2021 on both axes, 44 pixels a day, a minor tic between days; grid lines on.
class TimeLineDrawing : public testing_support::StartedLibrary {
 protected:
  void SetUp() override {
    StartedLibrary::SetUp();
    // Each picture is a single colour throughout, so a probe gives the same answer wherever the
    // picture begins or repeats.
    m_Folder.Put("teal.png", testing_support::Encoded(FIF_PNG, 16, 16, [](int, int) { return 0x208080u; }));
    m_Folder.Put("black.png", testing_support::Encoded(FIF_PNG, 16, 16, [](int, int) { return 0x000000u; }));
  }
  CFillStyle PictureFill(const char* name) const {
    CFillStyle fill = Fill(CFillStyle::FILL_PICTURE, CFillStyle::kNoColor);
    fill.m_Picture.m_Path = m_Folder.Wide(name).c_str();
    return fill;
  }

  static void Dress(CDeviceAxis& axis, const CTRect<double>& place) {
    // The shared sample look goes on first, and the settings below override parts of it.
    axis_samples::Dress(axis);
    const LOGFONTW greater = testing_support::LogFont({L"Arial", 8, 700});
    const LOGFONTW lesser = testing_support::LogFont({L"Arial", 7});
    axis.SetGreaterFont(&greater);
    axis.SetLesserFont(&lesser);
    axis.GetMajorTic().SetFGColor(&kMajor);
    axis.GetMinorTic().SetFGColor(&kMinor);
    axis.GetMinorTic().SetVisibility(true);
    const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, kChartAxisFill);
    axis.SetFill(&fill);
    axis.SetVisibleZones(CDeviceAxis::ZONE_TICS_ABOVE | CDeviceAxis::ZONE_MAIN | CDeviceAxis::ZONE_TICS_BELOW);
    const tagBIGDATETIME start = At(2021, 3, 1, 0, 0, 0, 0);
    axis.SetUnits(DTU_DAY, DTU_NONE, &start, nullptr, 1, 1);
    axis.SetNumTics(8);
    // The units and tic count are in place before the rectangle. Its 352 pixels over 8 tics give
    // the 44 pixels a day that the expected columns rest on.
    axis = place;
  }

  // The chart with three bars placed by hand, the third over a shadow.
  static void Lay(TimeLineOverEvents& data, CDC* dc) {
    testing_support::TimeLineChart& chart = data.chart;
    chart.ChartRect() = CTRect<double>(0, 0, Inch(kChartWidth), Inch(kChartHeight));
    const CFillStyle paper = Fill(CFillStyle::FILL_SOLID, kChartPaper);
    chart.Background().SetFill(&paper);
    // Both axes have the same left and right edges, so a tic of the top axis stands at the same
    // column on the bottom one. Their height of one pixel is only a start, and drawing makes them
    // taller.
    Dress(chart.TopAxis(), CTRect<double>(Inch(24), Inch(14), Inch(376), Inch(15)));
    Dress(chart.BottomAxis(), CTRect<double>(Inch(24), Inch(140), Inch(376), Inch(141)));
    const wchar_t* days[][2] = {{L"3/2/2021", L"3/4/2021"}, {L"3/3/2021", L"3/6/2021"}, {L"3/7/2021", L"3/8/2021"}};
    for (const auto& day : days) data.Add(day[0], day[0], day[1]);
    // Events start hidden, and the list behind Bros is rebuilt here, so this has to come before
    // the loop. The events were added in order of their start dates, which lets bar i take colour
    // i and place i.
    data.ShowAll();
    for (int i = 0; i < 3; ++i) {
      CGEVENT& bar = chart.Bros(i);
      bar.GetNode().SetNodeType(NODE_RECTANGLE);
      const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, kBars[i]);
      bar.SetHeadFill(&fill);
      // The outline gets the colour of the fill, so the bar shows one colour up to its edges.
      bar.GetNode().SetFgColor(&kBars[i]);
      const CRect& p = kBarPlaces[i];
      // The rectangle has no width of its own, since left and right are equal; the width is passed
      // separately. The first bar gets left 60 and width 100. These places are not derived from
      // the dates: 2 March stands at column 68 on the axis, while its bar begins at 60.
      const CTRect<double> place(Inch(p.left), Inch(p.top), Inch(p.left), Inch(p.bottom));
      bar.PrepareRectWidth(dc, Inch(p.Width()), &place);
    }
    const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
    chart.Bros(2).SetShadow(&shadow);
  }

  testing_support::ScratchFolder m_Folder;
};

TEST_F(TimeLineDrawing, ASmallChartShowsItsAxesGridLinesAndBarsWhereItsGeometryPutsThem) {
  gditest::Canvas canvas(kChartWidth, kChartHeight);
  TimeLineOverEvents data;
  Lay(data, &canvas.dc);
  CRect view(0, 0, kChartWidth, kChartHeight);
  data.chart.DrawAll(&canvas.dc, &view, &view);
  // The page is rastered at the canvas's size, so the same pixel positions serve for both
  // pictures.
  const auto printed = testing_support::RasterOfPdf("engine-time_line-small_chart", kChartWidth, kChartHeight,
                                                    [&](CDC* dc) { data.chart.DrawAll(dc, &view, &view); });
  ASSERT_TRUE(printed);
  ExpectSmallChart(*canvas.target, data.chart, "on screen");
  ExpectSmallChart(*printed, data.chart, "printed");
  // The screen picture has to be compared first, while the variable that asks for new references
  // may still be set. The printed page is then held against the same file with a wider allowance.
  EXPECT_LT(testing_support::DifferenceFromReference(*canvas.target, "small_chart.png", "engine/time_line"), 0.01);
  // The reference is made from the picture alone; the page's smooth edges differ from its hard ones.
  unsetenv("VZ_UPDATE_REFERENCES");
  EXPECT_LT(testing_support::DifferenceFromReference(*printed, "small_chart.png", "engine/time_line"), 0.05);
}

TEST_F(TimeLineDrawing, GridLinesStayBetweenTheAxesAndShowOnlyWhenOn) {
  struct Case {
    const char* what;
    int scrolled;  // rows of the chart above the visible part
    bool shown;
  } cases[] = {{"whole chart", 0, true}, {"scrolled past the top axis", 30, true}, {"grid lines off", 0, false}};
  for (const Case& c : cases) {
    gditest::Canvas canvas(kChartWidth, kChartHeight);
    TimeLineOverEvents data;
    Lay(data, &canvas.dc);
    data.chart.SetGridLinesVisible(c.shown);
    // The view keeps its size and moves down the chart: scrolled by 30 it covers chart rows 30 to
    // 229, and chart row y appears at picture row y - 30.
    CRect view(0, c.scrolled, kChartWidth, kChartHeight + c.scrolled);
    data.chart.PaintBackground(&canvas.dc, &view, &view);
    const gdi::ImageTarget& picture = *canvas.target;
    picture.WritePng(testing_support::OutputPath(std::string("engine-time_line-grid-") + std::to_string(c.scrolled) +
                                                 (c.shown ? "" : "-off") + ".png"));
    const CDeviceAxis& top = data.chart.TopAxis();
    const CDeviceAxis& bottom = data.chart.BottomAxis();
    // Rows of the picture: the band between the axes, clear of the top axis's shadow.
    const int bandTop = std::max(Px(top.bottom) - c.scrolled, 0) + 12, bandBottom = Px(bottom.top) - c.scrolled;
    // Once the axis's top edge has scrolled out of view, aboveTop is negative and the count above
    // it covers no rows. The 12 extra rows below the bottom axis keep clear of its lower edge.
    const int aboveTop = Px(top.top) - c.scrolled, belowBottom = Px(bottom.bottom) - c.scrolled + 12;
    for (const double x : TicXs(top, false)) {
      const std::string at = std::string(c.what) + ", major tic at " + std::to_string(Px(x));
      const int grey = GreyPixels(picture, Px(x), bandTop, bandBottom);
      // One comparison serves both settings: more than 10 grey pixels are required with grid lines
      // on, and at most 10 are allowed with them off.
      EXPECT_EQ(grey > 10, c.shown) << at << ": " << grey << " grey pixels in the band";
      EXPECT_EQ(GreyPixels(picture, Px(x), 0, aboveTop), 0) << at << ": above the top axis";
      EXPECT_EQ(GreyPixels(picture, Px(x), belowBottom, kChartHeight), 0) << at << ": below the bottom axis";
    }
    for (const double x : TicXs(top, true))
      EXPECT_EQ(GreyPixels(picture, Px(x), bandTop, bandBottom), 0) << c.what << ", minor tic at " << Px(x);
  }
}

TEST_F(TimeLineDrawing, ARangeOfTheEventListDrawsThoseEventsAlone) {
  struct Case {
    long first, last;
    // Both ends are indexes into the event list and both are included, so 1 to 1 draws one bar. A
    // first or last of -1 leaves that end open, and a last index beyond the list, such as 7 with
    // three events, stops at the final event.
    bool drawn[3];
  } cases[] = {{-1, -1, {true, true, true}}, {1, -1, {false, true, true}}, {0, 1, {true, true, false}},
               {1, 1, {false, true, false}}, {2, 7, {false, false, true}}};
  for (const Case& c : cases) {
    gditest::Canvas canvas(kChartWidth, kChartHeight);
    TimeLineOverEvents data;
    Lay(data, &canvas.dc);
    CRect view(0, 0, kChartWidth, kChartHeight);
    data.chart.DrawEvents(&canvas.dc, &view, &view, c.first, c.last);
    for (int i = 0; i < 3; ++i) {
      const CRect& p = kBarPlaces[i];
      // Each bar is probed at its centre, (110, 77) for the first. No background is drawn here, so
      // a skipped bar leaves the bare canvas there.
      EXPECT_EQ(canvas.target->Pixel((p.left + p.right) / 2, (p.top + p.bottom) / 2) == kBars[i], c.drawn[i])
          << "range " << c.first << ".." << c.last << ", bar " << i;
    }
  }
}

// The pixels of the caption's box that stand out from the background: more than 80 levels away from it.
int StandingOut(const gdi::ImageTarget& picture, const CTRect<double>& box, COLORREF background) {
  // The level is the plain mean of the three channels. Against black, a pixel of (90, 90, 90)
  // stands out and one of (60, 60, 60) does not.
  const auto level = [](COLORREF c) { return (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3; };
  int count = 0;
  for (int y = Px(box.top); y < Px(box.bottom); ++y)
    for (int x = Px(box.left); x < Px(box.right); ++x) count += std::abs(level(picture.Pixel(x, y)) - level(background)) > 80;
  return count;
}

TEST_F(TimeLineDrawing, ACaptionOutsideItsBarReadsOnTheBackgroundAndKeepsItsColour) {
  constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kDark = RGB(20, 20, 20);
  struct Case {
    const char* what;
    CFillStyle background;
  } cases[] = {
      {"black background", Fill(CFillStyle::FILL_SOLID, kBlack)},
      {"dark gradient", Fill(CFillStyle::FILL_GRADIENT, kBlack, kDark)},
      {"white background", Fill(CFillStyle::FILL_SOLID, kWhite)},
      {"no fill", Fill(CFillStyle::FILL_NONE, CFillStyle::kNoColor)},
      {"black picture", PictureFill("black.png")},
  };
  for (const Case& c : cases) {
    gditest::Canvas canvas(kChartWidth, kChartHeight);
    TimeLineOverEvents data;
    Lay(data, &canvas.dc);
    data.chart.Background().SetFill(&c.background);
    CGEVENT& bar = data.chart.Bros(0);
    bar.GetText().SetText(L"Hearing");
    bar.GetText().SetColor(&kBlack);
    const CTRect<double> node = bar.GetNode();
    // The room begins just right of the bar and reaches a little below it, which places the
    // caption outside the node. The assertion after the layout guards this, since a caption inside
    // the bar would be drawn on the bar's colour and prove nothing.
    CTRect<double> room(node.right + 0.05, node.top, node.right + 1.5, node.bottom + 0.3);
    bar.GetText().PrepareRect(&canvas.dc, &room, 0);
    ASSERT_FALSE(bar.TextIsInNode()) << c.what;
    CRect view(0, 0, kChartWidth, kChartHeight);
    data.chart.DrawBackground(&canvas.dc, &view, &view);
    // Only event 0 is drawn. The second bar, at columns 130 to 250 and rows 96 to 110, lies close
    // under the caption and could otherwise add its own pixels to the count.
    data.chart.DrawEvents(&canvas.dc, &view, &view, 0, 0);
    std::string name = std::string("engine-time_line-caption-") + c.what + ".png";
    std::replace(name.begin(), name.end(), ' ', '_');
    canvas.target->WritePng(testing_support::OutputPath(name));
    // The background level is read from the canvas's corner, not from the case, so the same line
    // works for a picture and for no fill at all.
    EXPECT_GT(StandingOut(*canvas.target, bar.GetText().GetTextRect(), canvas.target->Pixel(2, 2)), 20) << c.what;
    ASSERT_NE(bar.GetText().GetColor(), nullptr) << c.what;
    EXPECT_EQ(*bar.GetText().GetColor(), kBlack) << c.what << ": the caption's own colour is back";
  }
}

// Every colour and fill of the background, both axes and the bars, as they stand.
struct Looks {
  // One list for each part, in a fixed order: background, top axis, bottom axis, then text and
  // node of each bar. List 5 in a failure message is therefore the second bar's text.
  std::vector<ARRAY<COLORREF>> colours;
  // In the same order but without the texts, so fill 4 belongs to the second bar's node.
  std::vector<std::optional<CFillStyle>> fills;

  // The fill is copied, because a kept pointer would show the later state in both snapshots. A
  // missing fill stays distinct from any fill that exists.
  static std::optional<CFillStyle> Of(const CFillStyle* fill) { return fill ? std::optional<CFillStyle>(*fill) : std::nullopt; }
  explicit Looks(testing_support::TimeLineChart& chart) {
    const auto colour = [&](const auto& part) {
      colours.emplace_back();
      part.GetColors(colours.back());
    };
    colour(chart.Background());
    fills.push_back(Of(chart.Background().GetFill()));
    for (CDeviceAxis* axis : {&chart.TopAxis(), &chart.BottomAxis()}) {
      colour(*axis);
      fills.push_back(Of(axis->GetFill()));
    }
    for (int i = 0; i < 3; ++i) {
      colour(chart.Bros(i).GetText());
      colour(chart.Bros(i).GetNode());
      fills.push_back(Of(chart.Bros(i).GetNode().GetFill()));
    }
  }
};

TEST_F(TimeLineDrawing, AFadedChartIsPaleAndEveryColourAndFillIsAsBefore) {
  gditest::Canvas canvas(kChartWidth, kChartHeight);
  TimeLineOverEvents data;
  Lay(data, &canvas.dc);
  const CFillStyle picture = PictureFill("teal.png");
  data.chart.Background().SetFill(&picture);
  data.chart.TopAxis().SetFill(&picture);
  // Takes the second bar's fill away, so that restoring is tested for a missing fill as well as
  // for solid and picture fills. The snapshot must come after these changes and before drawing.
  data.chart.Bros(1).GetNode().SetFill(nullptr, false);
  const Looks before(data.chart);

  CRect view(0, 0, kChartWidth, kChartHeight);
  data.chart.DrawAll(0.5, &canvas.dc, &view, &view);
  canvas.target->WritePng(testing_support::OutputPath("engine-time_line-faded.png"));

  const Looks after(data.chart);
  // Equal sizes are asserted before the loop, which uses one index for both snapshots.
  ASSERT_EQ(after.colours.size(), before.colours.size());
  for (size_t i = 0; i < before.colours.size(); ++i) {
    ASSERT_EQ(after.colours[i].Length(), before.colours[i].Length()) << "colour list " << i;
    for (int32_t j = 0; j < before.colours[i].Length(); ++j)
      EXPECT_EQ(after.colours[i][j], before.colours[i][j]) << "colour list " << i << ", entry " << j;
  }
  ASSERT_EQ(after.fills.size(), before.fills.size());
  for (size_t i = 0; i < before.fills.size(); ++i) {
    EXPECT_EQ(after.fills[i].has_value(), before.fills[i].has_value()) << "fill " << i;
    // Both values must exist before they are compared; a fill present on one side only has already
    // failed the check above.
    if (after.fills[i] && before.fills[i]) {
      EXPECT_TRUE(*after.fills[i] == *before.fills[i]) << "fill " << i;
    }
  }
  EXPECT_FALSE(data.chart.IsFading());

  const CRect& p = kBarPlaces[0];
  const COLORREF pale = canvas.target->Pixel((p.left + p.right) / 2, (p.top + p.bottom) / 2);
  const COLORREF expected = CReportEngine::CreateFadeColor(kBars[0], 0.5);
  EXPECT_NEAR(GetRValue(pale), GetRValue(expected), 2);
  EXPECT_NEAR(GetGValue(pale), GetGValue(expected), 2);
  EXPECT_NEAR(GetBValue(pale), GetBValue(expected), 2);
  const COLORREF paper = canvas.target->Pixel(200, 4);
  // The teal picture's red is 0x20, or 32, so the paper must show more than 72, which the picture
  // at full strength would not.
  EXPECT_GT(GetRValue(paper), 0x20 + 40) << "the picture background at half intensity";
}

TEST_F(TimeLineDrawing, AnEventsDocumentIconsStandFromTheLeftOfTheirRowInTheScrolledView) {
  gditest::Canvas canvas(kChartWidth, kChartHeight);
  TimeLineOverEvents data;
  Lay(data, &canvas.dc);
  CGDocList& icons = data.chart.Bros(0).GetDocList();
  const double gap = 1.0 / 48;
  // The row is tall enough for a quarter-inch icon with a gap above and below. It starts at row
  // 120, under the lowest bar's bottom edge at row 110, so the ink counted later does not come
  // from a bar.
  icons.AbsSize(Inch(180), Inch(120), Inch(300), Inch(120) + 0.25 + 2 * gap);
  icons.SetVisible(CGDocList::DOCUMENT, true);
  CRect view(20, 10, kChartWidth + 20, kChartHeight + 10);
  data.chart.DrawEvents(&canvas.dc, &view, &view, -1, -1);
  canvas.target->WritePng(testing_support::OutputPath("engine-time_line-doc_icons.png"));

  const CTRect<double> icon = icons.IconRect(CGDocList::DOCUMENT);
  EXPECT_NEAR(icon.left, Inch(180) + gap, 1e-9) << "laid out from the row's left";
  int inked = 0, beside = 0;
  // The view starts at chart column 20 and row 10, so a chart position is found on the canvas 20
  // columns further left and 10 rows higher.
  for (int y = Px(icon.top) - 10; y < Px(icon.bottom) - 10; ++y) {
    for (int x = Px(icon.left) - 20; x < Px(icon.right) - 20; ++x) inked += canvas.target->Pixel(x, y) != RGB(255, 255, 255);
    // This strip is 24 columns wide and starts 20 columns past the icon's drawn right edge,
    // because the scroll is not taken off here.
    for (int x = Px(icon.right); x < Px(icon.right) + 24; ++x) beside += canvas.target->Pixel(x, y) != RGB(255, 255, 255);
  }
  EXPECT_GT(inked, 40) << "the icon where the scrolled view shows it";
  EXPECT_EQ(beside, 0) << "nothing to its right";
}

TEST_F(TimeLineDrawing, BothFormsStackPicturesUnderEventsUnderAnnotationsUnderTheBorder) {
  constexpr COLORREF kTeal = RGB(0x20, 0x80, 0x80), kNote = RGB(255, 240, 160);
  for (const bool faded : {false, true}) {
    const char* what = faded ? "faded by nothing" : "plain";
    gditest::Canvas canvas(kChartWidth, kChartHeight);
    TimeLineOverEvents data;
    Lay(data, &canvas.dc);
    CGImage image;
    CFillStyle picture = PictureFill("teal.png");
    picture.m_TileMode = TILE_NONE;
    image.GetNode().SetFill(&picture, true);
    image = CTRect<double>(Inch(30), Inch(60), Inch(90), Inch(124));
    data.chart.Images().Insert(image);
    CGAnnotation note(true, KcxTypes::KCX_CGAnnotation);
    note.GetNode().SetNodeType(NODE_RECTANGLE);
    const CFillStyle paper = Fill(CFillStyle::FILL_SOLID, kNote);
    note.SetFill(&paper);
    // The annotation runs 10 pixels past the chart's right side, so its own right edge falls
    // outside the canvas and cannot be mistaken for the border.
    note = CTRect<double>(Inch(140), Inch(64), Inch(kChartWidth + 10), Inch(90));
    data.chart.Annotations().Insert(note);
    const bool on = true;
    data.chart.ShowBorder(&on);

    CRect view(0, 0, kChartWidth, kChartHeight);
    // A fade of 0.0 takes the fading form of the call but must leave the colours as they are, so
    // both rounds share the same exact expectations.
    if (faded) data.chart.DrawAll(0.0, &canvas.dc, &view, &view);
    else data.chart.DrawAll(&canvas.dc, &view, &view);
    const gdi::ImageTarget& drawn = *canvas.target;
    drawn.WritePng(testing_support::OutputPath(std::string("engine-time_line-layers-") + (faded ? "faded" : "plain") + ".png"));
    EXPECT_EQ(drawn.Pixel(200, 4), kChartPaper) << what << ": the background";
    // Each probe picks a spot where the layers meet. The picture covers columns 30 to 90 and the
    // bar begins at 60, so column 40 shows the picture alone and column 70 has both. Column 150
    // lies in the bar, which ends at 160, and in the annotation, which begins at 140.
    EXPECT_EQ(drawn.Pixel(40, 115), kTeal) << what << ": the picture over the background";
    EXPECT_EQ(drawn.Pixel(70, 77), kBars[0]) << what << ": the bar over the picture";
    EXPECT_EQ(drawn.Pixel(150, 77), kNote) << what << ": the annotation over the bar";
    int border = 0;
    // The annotation's red is 255 in these last six columns, so a red under 90 must come from
    // something drawn over it.
    for (int x = kChartWidth - 6; x < kChartWidth; ++x) border += GetRValue(drawn.Pixel(x, 77)) < 90;
    EXPECT_GT(border, 0) << what << ": the border over the annotation";
  }
}

}  // namespace
