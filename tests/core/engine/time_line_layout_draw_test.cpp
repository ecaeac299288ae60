// A laid-out chart of twenty events in three categories drawn on screen and printed: against its stored
// pictures, with the bars at the pixels the layout put them; interspersed and grouped by category.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/devices/convert_pix.h"
#include "core/engine/time_line_event.h"
#include "core/events/event_property_names.h"
#include "tests/core/engine/time_line_sample.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/log_font.h"
#include "tests/support/pdf_raster.h"
#include "tests/support/reference.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::Fill;
using testing_support::TimeLineOverEvents;

// At 96 pixels an inch this is a page of 10 by 7.5 inches, the size given to the layout, so layout
// inches and canvas pixels agree.
constexpr int kLayoutWidth = 960, kLayoutHeight = 720;
constexpr COLORREF kLayoutPaper = RGB(255, 255, 255), kLayoutAxisFill = RGB(225, 232, 245), kLayoutInk = RGB(20, 20, 20);
// Indexed by category number, in the same order as kCategories. Even the closest pair, blue and
// green, differs by 10 + 60 + 140 = 210 summed over the channels, far beyond the 24 tolerated when
// bars are checked.
constexpr COLORREF kCategoryColours[] = {RGB(40, 90, 200), RGB(30, 150, 60), RGB(220, 110, 20)};
const wchar_t* const kCategories[] = {L"Procedure", L"Evidence", L"Court"};

// An empty end means an event without an end date. The name is also the key by which a bar finds
// its sample again, so names must stay unique.
struct LayoutSample {
  const wchar_t* name;
  const wchar_t* start;
  const wchar_t* end;
  int category;
};
const LayoutSample kLayoutEvents[] = {
    {L"Complaint filed", L"1/15/2020", L"", 0},      {L"Service", L"2/3/2020", L"2/20/2020", 0},
    {L"Answer", L"3/10/2020", L"", 0},               {L"Discovery", L"4/1/2020", L"10/30/2020", 1},
    {L"Deposition A", L"5/12/2020", L"", 1},         {L"Deposition B", L"6/2/2020", L"", 1},
    {L"Expert report", L"8/14/2020", L"9/1/2020", 1}, {L"Motion to compel", L"7/7/2020", L"", 2},
    {L"Hearing", L"7/28/2020", L"", 2},              {L"Order", L"8/5/2020", L"", 2},
    {L"Amended complaint", L"9/9/2020", L"", 0},     {L"Site inspection", L"10/2/2020", L"10/4/2020", 1},
    {L"Mediation", L"11/16/2020", L"", 2},           {L"Summary judgment", L"12/1/2020", L"1/20/2021", 2},
    {L"Witness list", L"1/5/2021", L"", 0},          {L"Exhibits", L"1/12/2021", L"2/1/2021", 1},
    {L"Pretrial conference", L"2/10/2021", L"", 2},  {L"Trial", L"3/1/2021", L"3/19/2021", 2},
    {L"Verdict", L"3/22/2021", L"", 2},              {L"Appeal notice", L"4/15/2021", L"", 0},
};

class TimeLineLayoutDrawing : public testing_support::StartedLibrary {
 protected:
  // Fonts and colours are set explicitly because the drawing is compared with stored pictures,
  // which a different default would change.
  static void DressAxis(CDeviceAxis& axis) {
    const LOGFONTW greater = testing_support::LogFont({L"Liberation Sans", 9, 700});
    const LOGFONTW lesser = testing_support::LogFont({L"Liberation Sans", 8});
    axis.SetGreaterFont(&greater);
    axis.SetLesserFont(&lesser);
    axis.SetGreaterFontColor(&kLayoutInk);
    axis.SetLesserFontColor(&kLayoutInk);
    const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, kLayoutAxisFill);
    axis.SetFill(&fill);
  }

  // Categories, fonts and caption parts are all set before the layout at the end, since the layout
  // sizes and places the bars by them; styling afterwards would leave bars and captions measured
  // for other text.
  void Build(TimeLineOverEvents& data, CDC* dc, bool interspersed) {
    for (const LayoutSample& sample : kLayoutEvents) {
      cEVENT& event = data.Add(sample.name, sample.start, sample.end);
      ASSERT_TRUE(data.events.SetCategory(event, kCategories[sample.category]));
    }
    data.ShowAll();
    testing_support::TimeLineChart& chart = data.chart;
    const CFillStyle paper = Fill(CFillStyle::FILL_SOLID, kLayoutPaper);
    chart.Background().SetFill(&paper);
    DressAxis(chart.TopAxis());
    DressAxis(chart.BottomAxis());
    // With title, footer and legend hidden, the picture holds only the axes, the background and
    // the events.
    chart.GetTitle().Show(false);
    chart.GetFooter().Show(false);
    chart.Legend().Show(false);
    const LOGFONTW font = testing_support::LogFont({L"Liberation Sans", 8});
    for (int i = 0; i < chart.BrosLength(); ++i) {
      CGEVENT& bar = chart.Bros(i);
      // The category is looked up by name, so the colouring does not depend on the chart keeping
      // its bars in the table's order.
      const COLORREF colour = kCategoryColours[SampleOf(bar).category];
      bar.GetNode().SetNodeType(NODE_RECTANGLE);
      const CFillStyle fill = Fill(CFillStyle::FILL_SOLID, colour);
      bar.SetHeadFill(&fill);
      // Outline and fill share one colour, so a sampled pixel shows the category whether it falls
      // on the edge or within the bar.
      bar.GetNode().SetFgColor(&colour);
      bar.GetText().SetFont(&font);
      bar.GetText().SetColor(&kLayoutInk);
      bar.SetCaptionOptions(KcxTypes::CP_NAME);
    }
    testing_support::LayOutOnPage(chart, dc, POSITION_STAIRCASE, interspersed,
                                  CTSize<double>(kLayoutWidth / 96.0, kLayoutHeight / 96.0));
  }

  // Bars are made only from kLayoutEvents, so the search always finds a match and its result can
  // be dereferenced directly.
  static const LayoutSample& SampleOf(const CGEVENT& bar) {
    std::wstring name;
    bar.GetEvent()->Get(KcxTypes::EP_NAME, name);
    return *std::find_if(std::begin(kLayoutEvents), std::end(kLayoutEvents),
                         [&](const LayoutSample& s) { return name == s.name; });
  }

  // Every bar shows its category's colour just inside its left end, clear of a caption inside it.
  static void ExpectBarsAtTheirPlaces(const gdi::ImageTarget& picture, testing_support::TimeLineChart& chart,
                                      const std::string& what) {
    for (int i = 0; i < chart.BrosLength(); ++i) {
      CGEVENT& bar = chart.Bros(i);
      // A bar the layout has hidden has no pixels to look for.
      if (!bar.IsVisible()) continue;
      const CTRect<double>& node = bar.GetNode();
      // The node's inches become pixels on the same scale as the canvas. A bar starting at 2
      // inches is sampled at 2 * 96 + 3 = 195 across, at half its height.
      const int x = static_cast<int>(ConvertPix::InchToPix(node.left, nullptr, ConvertPix::AXIS_X)) + 3;
      const int y = static_cast<int>(ConvertPix::InchToPix((node.top + node.bottom) / 2, nullptr, ConvertPix::AXIS_Y));
      const COLORREF wanted = kCategoryColours[SampleOf(bar).category], seen = picture.Pixel(x, y);
      // Adds up the red, green and blue differences. The allowance of 24 admits small shifts in
      // shade but not another category's colour or the white paper.
      EXPECT_LE(std::abs(GetRValue(seen) - GetRValue(wanted)) + std::abs(GetGValue(seen) - GetGValue(wanted)) +
                    std::abs(GetBValue(seen) - GetBValue(wanted)),
                24)
          << what << ": bar " << i << " at " << x << ", " << y;
    }
  }
};

TEST_F(TimeLineLayoutDrawing, TwentyEventsInterspersedAndByCategoryMatchTheirPictures) {
  for (bool interspersed : {true, false}) {
    // Canvas and data are rebuilt for each arrangement, so nothing placed by the first layout
    // carries over into the second.
    gditest::Canvas canvas(kLayoutWidth, kLayoutHeight);
    TimeLineOverEvents data;
    Build(data, &canvas.dc, interspersed);
    const std::string name = interspersed ? "twenty_interspersed" : "twenty_by_category";
    CRect view(0, 0, kLayoutWidth, kLayoutHeight);
    data.chart.DrawAll(&canvas.dc, &view, &view);
    ExpectBarsAtTheirPlaces(*canvas.target, data.chart, name + " on screen");
    // The same layout is drawn again, not laid out anew, and the printed page is turned into
    // pixels at the canvas's size, so the bar positions checked on screen hold for it too.
    const auto printed = testing_support::RasterOfPdf("engine-time_line-" + name, kLayoutWidth, kLayoutHeight,
                                                      [&](CDC* dc) { data.chart.DrawAll(dc, &view, &view); });
    // Stops here if no raster came back, since the next line dereferences it.
    ASSERT_TRUE(printed);
    ExpectBarsAtTheirPlaces(*printed, data.chart, name + " printed");
    // Only the screen drawing is compared with the stored picture; the printed one is held to the
    // bar positions alone.
    EXPECT_LT(testing_support::DifferenceFromReference(*canvas.target, name + ".png", "engine/time_line"), 0.01);
  }
}

}  // namespace
