// The time-line layout at its edges: the legend and the footer under the axes, events whose dates leave
// the axis on either side (bars and stored dots), an event without an end date, captions that cannot sit
// in their bars or on their side, an event fixed in the band, and changes of height below a pixel.
#include <gtest/gtest.h>

#include <string>

#include "core/devices/convert_pix.h"
#include "core/engine/time_line_event.h"
#include "core/events/attachment.h"
#include "core/events/event_property_names.h"
#include "tests/core/engine/time_line_sample.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::TimeLineOverEvents;

constexpr double kGap = 0.075;
constexpr double kEdgeTolerance = 1e-6;

class TimeLineEdges : public testing_support::StartedLibrary {
 protected:
  // Every event captioned by its name, one letter-size page wide.
  template <class Data>
  void LayOut(Data& data, POSITION_EVENT_TYPE positioning = POSITION_STAIRCASE) {
    data.ShowAll();
    for (int i = 0; i < data.chart.BrosLength(); ++i) data.chart.Bros(i).SetCaptionOptions(KcxTypes::CP_NAME);
    CGVuvaZovaOptions options;
    options.SetPositioning(positioning, true);
    data.chart.QueueOptions(options);
    CTSize<double> page(11, 8.5);
    data.chart.Init(nullptr, page);
    data.chart.Create(&canvas.dc);
  }
  template <class Data>
  CGEVENT& Bar(Data& data, cEVENT& event) {
    return dynamic_cast<CGEVENT&>(*data.chart.FindGraphicEvent(event));
  }
  gditest::Canvas canvas{200, 200};
};

// The chart's height step open to the suite.
class HeightChart : public testing_support::TimeLineChart {
 public:
  using CGVuvaZova::AdjustChartHeight;
};
class HeightChartOverEvents : public testing_support::EventsWithChart<HeightChart> {
 public:
  HeightChartOverEvents() : EventsWithChart(KcxTypes::KCX_TIMELINE) {}
};

std::wstring DateText(const BIGDATE& day) {
  return std::to_wstring(day.month) + L"/" + std::to_wstring(day.day) + L"/" + std::to_wstring(day.year);
}

// The lowest edge of the event's bar and caption, and the highest.
double LowestOf(const CGEVENT& event) { return std::max(event.GetNode().bottom, event.GetText().bottom); }
double HighestOf(const CGEVENT& event) { return std::min(event.GetNode().top, event.GetText().top); }

// A legend never placed (no size, or an edge 280 inches out) goes 0.075 inch under the bottom axis across
// the axes' width; one the user placed stays. The footer goes 0.075 inch under whatever is lowest.
TEST_F(TimeLineEdges, TheLegendGoesUnderTheAxesUnlessPlacedAndTheFooterUnderEverything) {
  const struct {
    const char* what;
    bool legend;
    CTRect<double> place;  // the legend's rectangle before the layout
    bool placed;           // kept where it was
  } cases[] = {
      {"no legend", false, {0, 0, 0, 0}, false},
      {"an unsized legend", true, {0, 0, 0, 0}, false},
      {"a legend reaching 280 inches", true, {1, 6, 280, 6.5}, false},
      {"a legend the user placed", true, {1, 6, 5, 6.5}, true},
  };
  for (const auto& c : cases) {
    TimeLineOverEvents data;
    cEVENT& filing = data.Add(L"Filing", L"3/7/2001", L"6/1/2001");
    cEVENT& hearing = data.Add(L"Hearing", L"9/25/2001", L"10/2/2001");
    ASSERT_TRUE(data.events.SetCategory(filing, L"Court"));
    ASSERT_TRUE(data.events.SetCategory(hearing, L"Police"));
    data.chart.AddHeader(L"Smith v. Jones", true);
    data.chart.AddFooter(L"Prepared for trial", true);
    CGLegend& legend = data.chart.Legend();
    legend.Show(c.legend);
    legend.SetRect(c.place.left, c.place.top, c.place.right, c.place.bottom);
    LayOut(data);

    const CDeviceAxis& top = data.chart.TopAxis();
    const CDeviceAxis& bottom = data.chart.BottomAxis();
    const CGAnnotation& footer = data.chart.GetFooter();
    if (c.legend && c.placed) {
      // The chart is moved as a whole to its margins; the axes start at the working rectangle's left.
      EXPECT_NEAR(legend.left - top.left, c.place.left - 0.125, kEdgeTolerance) << c.what;
      EXPECT_GT(legend.top, bottom.bottom + 1) << c.what << ": not moved up under the axis";
    } else if (c.legend) {
      EXPECT_NEAR(legend.top, bottom.bottom + kGap, kEdgeTolerance) << c.what;
      EXPECT_NEAR(legend.left, top.left, kEdgeTolerance) << c.what;
      EXPECT_NEAR(legend.right, top.right, kEdgeTolerance) << c.what;
    }
    if (c.legend) {
      EXPECT_GT(legend.GetCalculatedHeight(), 0) << c.what << ": two categories give two items";
      EXPECT_GE(legend.Height(), legend.GetCalculatedHeight() - kEdgeTolerance) << c.what;
      EXPECT_GE(legend.Width(), legend.GetCalculatedWidth() - kEdgeTolerance) << c.what;
    }
    const double lowest = c.legend ? std::max(legend.bottom, bottom.bottom) : bottom.bottom;
    EXPECT_NEAR(footer.top, lowest + kGap, kEdgeTolerance) << c.what;
    EXPECT_GT(footer.Height(), 0) << c.what;
    CChartObject* excluded[] = {&data.chart.GetFooter(), &data.chart.Background()};
    const CTRect<double> others = data.chart.GetBoundingRect(excluded, 2);
    EXPECT_NEAR(footer.left, others.left, kEdgeTolerance) << c.what;
    EXPECT_NEAR(footer.right, others.right, kEdgeTolerance) << c.what;
  }
}

// A footer the user placed keeps its sides but still goes under the chart.
TEST_F(TimeLineEdges, AFixedFooterKeepsItsSidesAndStillGoesUnderTheChart) {
  TimeLineOverEvents data;
  data.Add(L"Filing", L"3/7/2001", L"6/1/2001");
  data.chart.AddFooter(L"Prepared for trial", true);
  CGAnnotation& footer = data.chart.GetFooter();
  footer.SetRect(2, 0.5, 5, 0.8);
  footer.SetAutoArrange(false);
  data.chart.Legend().Show(false);
  LayOut(data);
  const CDeviceAxis& top = data.chart.TopAxis();
  EXPECT_NEAR(footer.left - top.left, 2 - 0.125, kEdgeTolerance);
  EXPECT_NEAR(footer.Width(), 3, kEdgeTolerance);
  EXPECT_NEAR(footer.top, data.chart.BottomAxis().bottom + kGap, kEdgeTolerance);
}

// After a layout the host edits an event's dates to before the axis and lays nothing out again: an event
// ending within the left inner margin (1/24 inch) is still placed, one ending further left is hidden.
// A layout generates each caption once however often it asks for it, yet every layout, whole or of the
// events alone, captions the events by their texts and caption parts as they stand then.
TEST_F(TimeLineEdges, EveryLayoutCaptionsTheEventsAsTheyStandThen) {
  const struct {
    const char* what;
    bool whole;  // the whole layout, or only the events' sizes and places
  } cases[] = {{"a whole layout", true}, {"the events alone", false}};
  for (const auto& c : cases) {
    TimeLineOverEvents data;
    cEVENT& filing = data.Add(L"Filing", L"3/5/2001", L"3/8/2001");
    data.Add(L"Hearing", L"3/12/2001", L"3/14/2001");
    LayOut(data);
    CGEVENT& bar = Bar(data, filing);
    ASSERT_STREQ(bar.GetText().GetText().GetString(), L"Filing") << c.what;

    filing.Set(KcxTypes::EP_NAME, L"Motion");
    const auto parts = static_cast<KcxTypes::CAPTION_PARTS>(KcxTypes::CP_NAME | KcxTypes::CP_START_DATE);
    bar.SetCaptionOptions(parts);
    if (c.whole) {
      data.chart.ResetEventsAutoArrange();
      data.chart.SetCustomLayout(false);
      data.chart.Create(&canvas.dc);
    } else {
      data.chart.SizeEventsAndAnnotations(&canvas.dc);
    }
    CString expected;
    data.chart.GenerateCaption(bar, parts, expected);
    EXPECT_NE(std::wstring(expected.GetString()).find(L"Motion"), std::wstring::npos) << c.what;
    EXPECT_STREQ(bar.GetText().GetText().GetString(), expected.GetString()) << c.what;
  }
}

TEST_F(TimeLineEdges, AnEventMovedBeforeTheAxisIsHiddenOnlyBeyondTheLeftMargin) {
  const struct {
    const char* what;
    int daysBefore;  // the event ends this many days before the day the axis starts
    bool shown;
  } cases[] = {
      {"ending as the axis starts", 1, true},
      {"ending two days earlier", 2, false},
  };
  for (const auto& c : cases) {
    TimeLineOverEvents data;
    data.Add(L"Filing", L"3/5/2001", L"3/8/2001");
    data.Add(L"Hearing", L"3/12/2001", L"3/14/2001");
    cEVENT& moved = data.Add(L"Motion", L"3/9/2001", L"3/10/2001");
    LayOut(data);
    const CDeviceAxis& top = data.chart.TopAxis();
    tagBIGDATETIME start;
    ASSERT_TRUE(top.GetStartUnit(&start));
    const tagBIGDATETIME dayBefore(start.date - 1);
    ASSERT_GT(top.GetXPosFromUnit(&start) - top.GetXPosFromUnit(&dayBefore), 1.0 / 24)
        << "a day must be wider than the margin";

    const BIGDATE last = start.date - c.daysBefore;
    moved.Set(KcxTypes::EP_START_DATE, DateText(last - 1).c_str());
    moved.Set(KcxTypes::EP_END_DATE, DateText(last).c_str());
    CGEVENT& bar = Bar(data, moved);
    bar.SetAutoArrange(true);
    data.chart.SizeEventsAndAnnotations(&canvas.dc);
    EXPECT_EQ(bar.IsVisible(), c.shown) << c.what;
    if (c.shown) {
      EXPECT_NEAR(bar.GetNode().left, top.left, kEdgeTolerance) << c.what << ": at the axis's start";
    }
    EXPECT_TRUE(Bar(data, data.events[0]).IsVisible()) << c.what << ": the fixed events stay";
  }
}

// A bar may start within the right inner margin past the axis's end; a dot (a node stored at no width)
// may not, its limit being the band's own end less half the dot. The host edits the start to just past
// the end and lays nothing out again.
TEST_F(TimeLineEdges, PastTheAxisEndOnlyABarMayStandInTheRightMargin) {
  const struct {
    const char* what;
    bool dot;
    bool shown;
  } cases[] = {{"a bar", false, true}, {"a dot", true, false}};
  constexpr double kIntoMargin = 0.026, kDotWidth = 0.02;  // the margin is 1/24 inch
  for (const auto& c : cases) {
    TimeLineOverEvents data;
    data.Add(L"Filing", L"3/5/2001", L"3/8/2001");
    cEVENT& moved = data.Add(L"Motion", L"3/9/2001", L"3/10/2001");
    data.Add(L"Hearing", L"3/12/2001", L"3/14/2001");
    LayOut(data);
    const CDeviceAxis& top = data.chart.TopAxis();
    tagBIGDATETIME end;
    ASSERT_TRUE(top.GetEndUnit(&end));
    const tagBIGDATETIME after(end.date + 1), dayLater(end.date + 2);
    const double day = top.GetXPosFromUnit(&dayLater) - top.GetXPosFromUnit(&after);
    const double minutes = (top.right + kIntoMargin - top.GetXPosFromUnit(&after)) / day * 1440;
    ASSERT_TRUE(minutes >= 0 && minutes < 1440) << minutes;
    const int whole = static_cast<int>(minutes + 0.5);
    const std::wstring time =
        std::to_wstring(whole / 60) + (whole % 60 < 10 ? L":0" : L":") + std::to_wstring(whole % 60);
    moved.Set(KcxTypes::EP_START_DATE, DateText(after.date).c_str());
    moved.Set(KcxTypes::EP_START_TIME, time.c_str());
    moved.Set(KcxTypes::EP_END_DATE, DateText(dayLater.date).c_str());
    CGEVENT& bar = Bar(data, moved);
    bar.SetAutoArrange(true);
    if (c.dot) {
      const CDeviceNode& node = bar.GetNode();
      const CTRect<double> thin(node.left, node.top, node.left, node.top + kDotWidth);
      bar.PrepareRectWidth(&canvas.dc, 0, &thin);
      ASSERT_TRUE(bar.GetNode().DotOverride());
      ASSERT_NEAR(bar.GetNode().Width(), kDotWidth, kEdgeTolerance);
    }
    data.chart.SizeEventsAndAnnotations(&canvas.dc);
    EXPECT_EQ(bar.IsVisible(), c.shown) << c.what << " starting " << kIntoMargin << " inch past the end";
  }
}

// An event without an end date takes one day; on a year-long axis that is narrower than the smallest
// node, which it gets (14 pixels, drawn one pixel wider), starting at its day.
TEST_F(TimeLineEdges, AnEventWithoutAnEndDateGetsTheSmallestNodeAtItsDay) {
  TimeLineOverEvents data;
  data.Add(L"Filing", L"1/2/2001", L"2/1/2001");
  cEVENT& verdict = data.Add(L"Verdict", L"6/1/2001");
  data.Add(L"Appeal", L"11/1/2001", L"12/30/2001");
  LayOut(data);
  const CGEVENT& bar = Bar(data, verdict);
  ASSERT_TRUE(bar.IsVisible());
  const CDeviceAxis& top = data.chart.TopAxis();
  const tagBIGDATETIME day = verdict.GetStartDate().Expand().GetEarliest();
  const tagBIGDATETIME next(day.date + 1);
  const double smallest = ConvertPix::PixToInch(14.0, nullptr, ConvertPix::AXIS_X);
  ASSERT_LT(top.GetXPosFromUnit(&next) - top.GetXPosFromUnit(&day), smallest);
  EXPECT_FALSE(bar.GetNode().DotOverride());
  EXPECT_NEAR(bar.GetNode().left, top.GetXPosFromUnit(&day), kEdgeTolerance);
  EXPECT_NEAR(bar.GetNode().Width(), ConvertPix::PixToInch(15.0, nullptr, ConvertPix::AXIS_X), kEdgeTolerance);
}

// The last event of the chart has no room on its right: an automatic caption goes left of its bar, one
// held to the right stays on the right all the same, past the band's end.
TEST_F(TimeLineEdges, ACaptionHeldToTheRightStaysThereWithoutRoom) {
  const struct {
    EVENT_TEXT_POS position;
    bool right;
  } cases[] = {{ETP_AUTOMATIC, false}, {ETP_RIGHT, true}};
  for (const auto& c : cases) {
    TimeLineOverEvents data;
    data.Add(L"Filing", L"1/1/2001", L"3/1/2001");
    cEVENT& last = data.Add(L"Closing arguments heard", L"12/24/2001", L"12/31/2001");
    Bar(data, last).SetTextPos(c.position);
    LayOut(data);
    const CGEVENT& bar = Bar(data, last);
    const CTRect<double> band = data.chart.GetInnermostRect();
    ASSERT_FALSE(bar.TextIsInNode()) << c.position;
    ASSERT_LT(band.right - bar.GetNode().right, bar.GetText().Width()) << c.position << ": no room on the right";
    if (c.right) {
      EXPECT_GT(bar.GetText().left, bar.GetNode().right) << c.position;
      EXPECT_GT(bar.GetText().right, band.right) << c.position;
    } else {
      EXPECT_LT(bar.GetText().right, bar.GetNode().left) << c.position;
    }
  }
}

// A caption goes beside its bar only where it fits there with its document icons after it: the same
// caption that fits on the right of a bar near the axis end goes to the left once icons follow it.
TEST_F(TimeLineEdges, DocumentIconsBesideACaptionDecideItsSide) {
  for (int documents : {0, 6}) {
    TimeLineOverEvents data;
    data.Add(L"Filing", L"1/1/2001", L"3/1/2001");
    cEVENT& late = data.Add(L"Closing", L"10/10/2001", L"10/14/2001");
    data.Add(L"Appeal", L"12/20/2001", L"12/31/2001");
    for (int d = 0; d < documents; ++d) {
      CAttachment attachment;
      attachment.m_DocType = static_cast<uint32_t>(d);
      late.Attachments().Insert(attachment);
    }
    LayOut(data);
    const CGEVENT& bar = Bar(data, late);
    const CTRect<double> band = data.chart.GetInnermostRect();
    const double besideWidth = bar.GetText().Width() + bar.GetDocList().Width();
    ASSERT_FALSE(bar.TextIsInNode()) << documents;
    if (documents == 0) {
      ASSERT_GT(band.right - bar.GetNode().right, besideWidth + kGap) << "room for the caption on the right";
      EXPECT_GT(bar.GetText().left, bar.GetNode().right);
    } else {
      ASSERT_LT(band.right - bar.GetNode().right, besideWidth + kGap) << "no room for caption and icons on the right";
      EXPECT_LE(bar.GetDocList().right, bar.GetNode().left + kEdgeTolerance);
      EXPECT_LT(bar.GetText().right, bar.GetDocList().left + kEdgeTolerance);
    }
  }
}

// Laid out again (compact, as every chart once laid out is), the events the host made free again go round
// the one left fixed: below it where they would meet it, above it where it stands lower, beside it when
// their times differ.
TEST_F(TimeLineEdges, FreeEventsGoRoundAnEventFixedInTheBand) {
  const struct {
    const char* what;
    double lowered;       // how far the fixed event is moved down before the second layout
    bool belowWhereMeet;  // the free event of the same time ends below the fixed one
  } cases[] = {
      {"fixed at the top of the band", 0, true},
      {"fixed an inch down", 1, false},
  };
  for (const auto& c : cases) {
    TimeLineOverEvents data;
    cEVENT& fixed = data.Add(L"Fixed", L"2/1/2001", L"5/1/2001");
    cEVENT& meeting = data.Add(L"Meeting", L"3/1/2001", L"6/1/2001");
    cEVENT& apart = data.Add(L"Apart", L"10/1/2001", L"12/1/2001");
    LayOut(data);
    CGEVENT& held = Bar(data, fixed);
    held.GetNode().OffsetRect(0, c.lowered);
    held.OffsetTextAndIcons(0, c.lowered);
    for (cEVENT* free : {&meeting, &apart}) Bar(data, *free).SetAutoArrange(true);
    ASSERT_FALSE(held.CanAutoArrange());
    const double fixedTop = HighestOf(held), fixedBottom = LowestOf(held);

    data.chart.Create(&canvas.dc);
    const double shift = HighestOf(held) - fixedTop;  // the whole chart is moved to its margins
    EXPECT_NEAR(LowestOf(held) - shift, fixedBottom, kEdgeTolerance) << c.what << ": the fixed event stays";
    const CGEVENT& met = Bar(data, meeting);
    const CGEVENT& other = Bar(data, apart);
    const double bandTop = data.chart.GetInnermostRect().top;
    if (c.belowWhereMeet) {
      EXPECT_GE(HighestOf(met), LowestOf(held) + kGap - kEdgeTolerance) << c.what;
    } else {
      EXPECT_LT(LowestOf(met), HighestOf(held)) << c.what;
    }
    EXPECT_NEAR(HighestOf(other), bandTop + kGap, kEdgeTolerance) << c.what << ": the event apart stays at the top";
  }
}

// A caption that wraps to more than two lines in its bar leaves the bar one line high, as high as the bar
// of a one-line caption, and goes outside it.
TEST_F(TimeLineEdges, ACaptionOfThreeLinesLeavesTheBarOneLineHighWithTheCaptionOutside) {
  TimeLineOverEvents data;
  cEVENT& wide = data.Add(L"Filing", L"1/1/2001", L"6/1/2001");
  cEVENT& narrow = data.Add(L"Motion to compel the production of every document", L"9/1/2001", L"9/14/2001");
  data.Add(L"Appeal", L"12/1/2001", L"12/31/2001");
  LayOut(data);
  const CGEVENT& oneLine = Bar(data, wide);
  const CGEVENT& wrapped = Bar(data, narrow);
  ASSERT_TRUE(oneLine.TextIsInNode());
  ASSERT_LT(wrapped.GetNode().Width(), wrapped.GetText().Width() / 3) << "the caption needs three lines in the bar";
  EXPECT_FALSE(wrapped.TextIsInNode());
  EXPECT_NEAR(wrapped.GetNode().Height(), oneLine.GetNode().Height(), kEdgeTolerance);
}

// The chart follows its band only by a change of a screen pixel or more; below that nothing moves.
TEST_F(TimeLineEdges, AChartHeightChangeBelowAPixelLeavesTheChartAlone) {
  const double pixel = ConvertPix::PixToInch(1.0, nullptr, ConvertPix::AXIS_Y);
  const struct {
    double delta;
    bool changes;
  } cases[] = {{0.6 * pixel, false}, {-0.6 * pixel, false}, {2 * pixel, true}, {-2 * pixel, true}};
  for (const auto& c : cases) {
    HeightChartOverEvents data;
    data.Add(L"Filing", L"3/7/2001", L"6/1/2001");
    data.chart.AddFooter(L"Prepared for trial", true);
    LayOut(data);
    const CTRect<double> chart = data.chart.ChartRect();
    const double footerTop = data.chart.GetFooter().top;
    data.chart.AdjustChartHeight(c.delta, false);
    const double expected = c.changes ? chart.bottom + c.delta : chart.bottom;
    EXPECT_NEAR(data.chart.ChartRect().bottom, expected, kEdgeTolerance) << c.delta / pixel << " pixels";
    EXPECT_DOUBLE_EQ(data.chart.ChartRect().top, chart.top) << c.delta / pixel << " pixels";
    if (!c.changes) {
      EXPECT_DOUBLE_EQ(data.chart.GetFooter().top, footerTop) << c.delta / pixel << " pixels";
    }
  }
}

}  // namespace
