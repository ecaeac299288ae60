// The flag chart drawn: a small chart of three flags placed by hand over a day axis, against its stored
// picture and at the pixels its geometry names (connectors under the flags, the shadow beside its flag);
// a faded drawing that dims the flags and leaves every colour and fill as it found them; and twenty flags
// laid out by the chart, on screen and printed, where the placement put them, over an axis whose label row
// shows the fill its look gives it.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/styles/shadow.h"
#include "core/styles/style_pool.h"
#include "tests/core/axis/axis_samples.h"
#include "tests/core/engine/flag_chart_sample.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/log_font.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/pixels.h"
#include "tests/support/reference.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::Fill;
using testing_support::FlagChartOverEvents;
using testing_support::Inch;
using testing_support::Near;
using testing_support::Px;

constexpr int kFlagChartWidth = 400, kFlagChartHeight = 240;
constexpr COLORREF kFlagChartPaper = RGB(250, 250, 236), kAxisFill = RGB(255, 222, 150), kBodyPaper = RGB(255, 255, 240);
constexpr COLORREF kHeads[] = {RGB(40, 90, 200), RGB(30, 150, 60), RGB(200, 60, 40)};
constexpr int kInkLevels = 8;  // anti-aliased edges

CTRect<double> Inches(const CRect& p) { return CTRect<double>(Inch(p.left), Inch(p.top), Inch(p.right), Inch(p.bottom)); }

bool IsConnector(COLORREF c) { return Near(c, RGB(0, 0, 255), kInkLevels) || Near(c, RGB(255, 200, 0), kInkLevels); }

class FlagChartDrawing : public testing_support::StartedLibrary {
 protected:
  // Two flags above the axis and one below, that one with a shadow; the axis shows the bands of both
  // sides and the connectors are built.
  static void Lay(FlagChartOverEvents& data, CDC* dc) {
    data.chart.ChartRect() = CTRect<double>(0, 0, Inch(kFlagChartWidth), Inch(kFlagChartHeight));
    const CFillStyle paper = Fill(CFillStyle::FILL_SOLID, kFlagChartPaper);
    data.chart.Background().SetFill(&paper);
    data.DayAxis(Inches(CRect(24, 104, 376, 124)));
    const CFillStyle axisFill = Fill(CFillStyle::FILL_SOLID, kAxisFill);
    data.chart.Axis().SetFill(&axisFill);
    data.AddFlag(L"Filing", L"3/2/2021", L"3/3/2021", dc, Inches(CRect(30, 14, 130, 74)), kHeads[0]);
    data.AddFlag(L"Hearing", L"3/6/2021", L"3/8/2021", dc, Inches(CRect(190, 10, 310, 70)), kHeads[1]);
    CGFlagEvent& order = data.AddFlag(L"Order", L"3/10/2021", L"3/11/2021", dc, Inches(CRect(250, 176, 360, 230)), kHeads[2]);
    const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
    order.SetShadow(&shadow);
    data.chart.ShuffleAxis();
    data.chart.BuildConnectors();
  }
};

TEST_F(FlagChartDrawing, ASmallChartShowsItsFlagsOverTheirConnectorsWhereItsGeometryPutsThem) {
  gditest::Canvas canvas(kFlagChartWidth, kFlagChartHeight);
  FlagChartOverEvents data;
  Lay(data, &canvas.dc);
  CRect view(0, 0, kFlagChartWidth, kFlagChartHeight);
  data.chart.DrawAll(&canvas.dc, &view, &view);
  const gdi::ImageTarget& picture = *canvas.target;
  EXPECT_LT(testing_support::DifferenceFromReference(picture, "small_chart.png", "engine/flag_chart"), 0.01);

  const CDeviceAxis& axis = data.chart.Axis();
  EXPECT_TRUE(Near(picture.Pixel(Px(axis.GetZones().main.left) + 3, Px(axis.GetZones().main.top) + 3), kAxisFill, kInkLevels));
  EXPECT_TRUE(Near(picture.Pixel(200, 90), kFlagChartPaper, kInkLevels)) << "the background between flags and axis";
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    CGFlagEvent& flag = data.chart.Bros(i);
    const CTRect<double> head = flag.Head().m_Node, body = flag.Body().m_Node;
    EXPECT_TRUE(Near(picture.Pixel(Px(head.left) + 3, Px(head.top) + 3), kHeads[i], kInkLevels)) << "head";
    // The stem runs from the flag to the bracket: hidden under the flag, shown between flag and bracket.
    const std::optional<CTPoint<double>>& bracket = flag.GetConnector().GetBracketCentre();
    ASSERT_TRUE(bracket.has_value());
    const int x = Px(bracket->x);
    if (flag.GetConnector().IsAbove()) {
      EXPECT_TRUE(Near(picture.Pixel(x, Px(body.bottom) - 3), kBodyPaper, kInkLevels)) << "the body over the stem";
      EXPECT_TRUE(IsConnector(picture.Pixel(x, Px(body.bottom) + 4))) << "the stem";
    } else {
      EXPECT_TRUE(Near(picture.Pixel(x, Px(head.top) + 3), kHeads[i], kInkLevels)) << "the head over the stem";
      EXPECT_TRUE(IsConnector(picture.Pixel(x, Px(head.top) - 4))) << "the stem";
    }
  }
  const CTRect<double> shadowed = data.chart.Bros(2).GetBoundingRect();
  EXPECT_LT(GetRValue(picture.Pixel(Px(shadowed.right) + 2, Px(shadowed.bottom) + 2)), 235) << "the shadow";
  EXPECT_TRUE(Near(picture.Pixel(Px(shadowed.left) - 3, Px(shadowed.top) + 10), kFlagChartPaper, kInkLevels)) << "no shadow on the left";
}

struct FlagChartLook {
  std::vector<std::vector<unsigned long>> flagColours;
  std::vector<CFillStyle> fills;
  ARRAY<COLORREF> axisColours;
  CFillStyle background;
};

FlagChartLook FlagChartLookOf(FlagChartOverEvents& data) {
  FlagChartLook look;
  for (long i = 0; i < data.chart.BrosLength(); ++i) {
    CGFlagEvent& flag = data.chart.Bros(i);
    ARRAY<unsigned long> colours;
    flag.GetColors(colours);
    std::vector<unsigned long>& listed = look.flagColours.emplace_back();
    for (int32_t j = 0; j < colours.Length(); ++j) listed.push_back(colours[j]);
    look.fills.push_back(*flag.Head().m_Node.GetFill());
    look.fills.push_back(*flag.Body().m_Node.GetFill());
  }
  data.chart.Axis().GetColors(look.axisColours);
  look.background = *data.chart.Background().GetFill();
  return look;
}

TEST_F(FlagChartDrawing, AFadedDrawingDimsTheFlagsAndRestoresEveryColourExactly) {
  gditest::Canvas canvas(kFlagChartWidth, kFlagChartHeight);
  FlagChartOverEvents data;
  Lay(data, &canvas.dc);
  const FlagChartLook before = FlagChartLookOf(data);
  CRect view(0, 0, kFlagChartWidth, kFlagChartHeight);
  data.chart.DrawAll(0.5, &canvas.dc, &view, &view);
  canvas.target->WritePng(testing_support::OutputPath("engine-flag_chart-faded.png"));
  const CTRect<double> head = data.chart.Bros(0).Head().m_Node;
  const COLORREF faded = canvas.target->Pixel(Px(head.left) + 3, Px(head.top) + 3);
  EXPECT_GT(GetRValue(faded), GetRValue(kHeads[0]) + 40) << "the head drawn paler";

  const FlagChartLook after = FlagChartLookOf(data);
  EXPECT_EQ(after.flagColours, before.flagColours);
  ASSERT_EQ(after.fills.size(), before.fills.size());
  for (size_t i = 0; i < before.fills.size(); ++i) EXPECT_TRUE(after.fills[i] == before.fills[i]) << "fill " << i;
  ASSERT_EQ(after.axisColours.Length(), before.axisColours.Length());
  for (int32_t i = 0; i < before.axisColours.Length(); ++i) EXPECT_EQ(after.axisColours[i], before.axisColours[i]);
  EXPECT_TRUE(after.background == before.background);
}

// Twenty events over a year, some of them on one day and some spanning weeks, laid out on a page by the
// chart's own layout: title, footer and legend hidden, so the flags and the axis fill the page.
constexpr int kPageWidth = 800, kPageHeight = 600;
struct Sample {
  const wchar_t* name;
  const wchar_t* start;
  const wchar_t* end;
};
const Sample kTwenty[] = {
    {L"Complaint", L"1/15/2020", L""},       {L"Service", L"2/3/2020", L"2/20/2020"},
    {L"Answer", L"3/10/2020", L""},          {L"Discovery", L"4/1/2020", L"6/30/2020"},
    {L"Deposition A", L"5/12/2020", L""},    {L"Deposition B", L"5/12/2020", L""},
    {L"Expert report", L"8/14/2020", L""},   {L"Motion", L"7/7/2020", L""},
    {L"Hearing", L"7/28/2020", L""},         {L"Order", L"8/5/2020", L""},
    {L"Amendment", L"9/9/2020", L""},        {L"Inspection", L"10/2/2020", L"10/4/2020"},
    {L"Mediation", L"11/16/2020", L""},      {L"Judgment", L"12/1/2020", L""},
    {L"Witnesses", L"1/5/2021", L""},        {L"Exhibits", L"1/5/2021", L""},
    {L"Pretrial", L"2/10/2021", L""},        {L"Trial", L"3/1/2021", L"3/19/2021"},
    {L"Verdict", L"3/22/2021", L""},         {L"Appeal", L"4/15/2021", L""},
};

class FlagChartLayoutDrawing : public testing_support::StartedLibrary {
 protected:
  static void Build(FlagChartOverEvents& data, CDC* dc) {
    for (size_t i = 0; i < std::size(kTwenty); ++i)
      data.AddFlag(kTwenty[i].name, kTwenty[i].start, kTwenty[i].end, dc, CTRect<double>(0, 0, 1, 1), kHeads[i % 3]);
    testing_support::FlagChart& chart = data.chart;
    const CFillStyle paper = Fill(CFillStyle::FILL_SOLID, kFlagChartPaper);
    chart.Background().SetFill(&paper);
    CDeviceAxis& axis = chart.Axis();
    const LOGFONTW greater = testing_support::LogFont({L"Liberation Sans", 9, 700});
    const LOGFONTW lesser = testing_support::LogFont({L"Liberation Sans", 8});
    const COLORREF ink = RGB(20, 20, 20);
    axis.SetGreaterFont(&greater);
    axis.SetLesserFont(&lesser);
    axis.SetGreaterFontColor(&ink);
    axis.SetLesserFontColor(&ink);
    const CFillStyle axisFill = Fill(CFillStyle::FILL_SOLID, kAxisFill);
    axis.SetFill(&axisFill);
    chart.GetTitle().Show(false);
    chart.GetFooter().Show(false);
    chart.Legend().Show(false);
    CTSize<double> page(Inch(kPageWidth), Inch(kPageHeight));
    chart.Init(nullptr, page);
    chart.Create(dc);
  }

  // Each flag shows its head colour in the head's corner and its body paper in the body's, and its
  // connector where the stem leaves the flag towards the axis.
  static void ExpectFlagsAtTheirPlaces(const gdi::ImageTarget& picture, testing_support::FlagChart& chart,
                                       const std::string& what) {
    for (long i = 0; i < chart.BrosLength(); ++i) {
      SCOPED_TRACE(what + ", flag " + std::to_string(i));
      CGFlagEvent& flag = chart.Bros(i);
      const CTRect<double> head = flag.Head().m_Node, body = flag.Body().m_Node;
      const COLORREF colour = kHeads[IndexOf(flag) % 3];
      EXPECT_TRUE(Near(picture.Pixel(Px(head.left) + 3, Px(head.top) + 3), colour, kInkLevels)) << "head";
      EXPECT_TRUE(Near(picture.Pixel(Px(body.right) - 3, Px(body.bottom) - 3), kBodyPaper, kInkLevels)) << "body";
      const std::optional<CTPoint<double>>& bracket = flag.GetConnector().GetBracketCentre();
      if (!bracket) continue;
      const int x = Px(bracket->x);
      const int y = flag.GetConnector().IsAbove() ? Px(body.bottom) + 4 : Px(head.top) - 4;
      if (x > Px(body.left) + 4 && x < Px(body.right) - 4) {
        EXPECT_TRUE(IsConnector(picture.Pixel(x, y))) << "stem";
      }
    }
  }

  static size_t IndexOf(const CGFlagEvent& flag) {
    std::wstring name;
    flag.GetEvent()->Get(KcxTypes::EP_NAME, name);
    for (size_t i = 0; i < std::size(kTwenty); ++i)
      if (name == kTwenty[i].name) return i;
    return 0;
  }
};

TEST_F(FlagChartLayoutDrawing, TwentyFlagsLaidOutByTheChartStandClearOfEachOtherOnScreenAndPrinted) {
  gditest::Canvas canvas(kPageWidth, kPageHeight);
  FlagChartOverEvents data;
  Build(data, &canvas.dc);
  testing_support::FlagChart& chart = data.chart;
  for (long i = 0; i < chart.BrosLength(); ++i) {
    const CTRect<double> r = chart.Bros(i).GetBoundingRect();
    EXPECT_FALSE(chart.Bros(i).CanAutoArrange()) << "flag " << i << " placed";
    EXPECT_GE(r.left, 0) << i;
    EXPECT_LE(r.right, Inch(kPageWidth)) << i;
    EXPECT_LE(r.bottom, Inch(kPageHeight)) << i << ": the page holds every flag";
  }
  CRect view(0, 0, kPageWidth, kPageHeight);
  chart.DrawAll(&canvas.dc, &view, &view);
  ExpectFlagsAtTheirPlaces(*canvas.target, chart, "on screen");
  const auto printed = testing_support::RasterOfPdf("engine-flag_chart-twenty", kPageWidth, kPageHeight,
                                                    [&](CDC* dc) { chart.DrawAll(dc, &view, &view); });
  ASSERT_TRUE(printed);
  ExpectFlagsAtTheirPlaces(*printed, chart, "printed");
  EXPECT_LT(testing_support::DifferenceFromReference(*canvas.target, "twenty_flags.png", "engine/flag_chart"), 0.01);
}

// The chart's layout keeps the axis's look: the label row shows the fill of a shaped label node, the
// axis's own or, where its own look is incomplete, the one the theme's axis style brings.
TEST_F(FlagChartLayoutDrawing, TheLaidOutAxisShowsTheFillItsLookGivesItsLabelRow) {
  struct Case {
    const char* what;
    void (*prepare)(FlagChartOverEvents&);
    COLORREF fill;
  };
  const Case cases[] = {
      {"the axis's own fill",
       [](FlagChartOverEvents& data) { data.chart.Axis().GetLabelNode().SetNodeType(NODE_RECTANGLE); }, kAxisFill},
      {"the theme's axis style",
       [](FlagChartOverEvents& data) {
         CDeviceAxis dressed;
         axis_samples::Dress(dressed);
         const std::unique_ptr<CGBaseObjectStyle> look(dressed.GetStyle());
         CStylePool& pool = data.chart.GetTheme().Pool(CTheme::kAxisStyles);
         pool.Add(*look);
         pool.SetDefault(pool.GetDefaultStyle(nullptr));
       },
       axis_samples::kFillColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gditest::Canvas canvas(kPageWidth, kPageHeight);
    FlagChartOverEvents data;
    c.prepare(data);
    Build(data, &canvas.dc);
    CRect view(0, 0, kPageWidth, kPageHeight);
    data.chart.DrawAll(&canvas.dc, &view, &view);
    const CTRect<double> row = data.chart.Axis().GetZones().main;
    ASSERT_GT(row.Height(), 0);
    // Above the labels' text, midway along the row.
    EXPECT_TRUE(Near(canvas.target->Pixel(Px((row.left + row.right) / 2), Px(row.top) + 3), c.fill, kInkLevels));
  }
}

}  // namespace
