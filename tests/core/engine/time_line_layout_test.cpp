// The time-line chart laid out: the axes around the title and the events, every visible object fixed
// afterwards, events stacked without overlapping (compact and staircase, with random sets), the
// staircase's step below an equal event, and the narrowed collision test deciding as the full one.
#include <gtest/gtest.h>

#include <cwchar>
#include <random>
#include <string>

#include "core/devices/convert_pix.h"
#include "core/engine/time_line_event.h"
#include "core/engine/time_line_interval_index.h"
#include "core/events/event_property_names.h"
#include "tests/core/engine/time_line_sample.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::TimeLineOverEvents;

constexpr double kLayoutGap = 0.075;
constexpr double kInnerMargin = 1.0 / 24;
constexpr double kLayoutTolerance = 1e-9;

class TimeLineLayout : public testing_support::StartedLibrary {
 protected:
  // Every event captioned by its name.
  void LayOut(TimeLineOverEvents& data, POSITION_EVENT_TYPE positioning, bool interspersed = true) {
    testing_support::LayOutCaptionedByName(data, &canvas.dc, positioning, interspersed);
  }
  gditest::Canvas canvas{200, 200};
};

// Names of varied length, so that some captions fit their bars, some wrap and some go beside them.
std::string Name(int i, unsigned words) {
  std::string name = "event " + std::to_string(i);
  for (unsigned w = 0; w < words; ++w) name += " word";
  return name;
}

bool Overlap(const CTRect<double>& a, const CTRect<double>& b, double across, double down) {
  const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > across && h > down;
}

// No two visible events' bars or captions overlap by more than two pixels either way.
void ExpectNoOverlaps(TimeLineOverEvents& data, const std::string& what) {
  ARRAY<CGEVENT*> events;
  data.chart.GetGraphicEvents(events);
  const double px = ConvertPix::PixToInch(2.0, nullptr, ConvertPix::AXIS_X);
  const double py = ConvertPix::PixToInch(2.0, nullptr, ConvertPix::AXIS_Y);
  for (int32_t i = 0; i < events.Length(); ++i) {
    for (int32_t j = i + 1; j < events.Length(); ++j) {
      for (const CTRect<double>* a : {static_cast<const CTRect<double>*>(&events[i]->GetNode()),
                                      static_cast<const CTRect<double>*>(&events[i]->GetText())}) {
        for (const CTRect<double>* b : {static_cast<const CTRect<double>*>(&events[j]->GetNode()),
                                        static_cast<const CTRect<double>*>(&events[j]->GetText())}) {
          EXPECT_FALSE(Overlap(*a, *b, px, py)) << what << ": events " << i << " and " << j;
        }
      }
    }
  }
}

TEST_F(TimeLineLayout, AChartWithoutEventsLeavesABandAsHighAsTheInnerMargin) {
  TimeLineOverEvents data;
  LayOut(data, POSITION_STAIRCASE);
  CDeviceAxis& top = data.chart.TopAxis();
  EXPECT_NEAR(data.chart.BottomAxis().top, top.top + top.GetHeight() + kInnerMargin, kLayoutTolerance);
  EXPECT_TRUE(data.chart.IsCustomLayout());
}

TEST_F(TimeLineLayout, AfterCreateEveryVisibleObjectIsFixedAndEveryEventLiesInTheBand) {
  TimeLineOverEvents data;
  data.Add(L"Filing", L"3/7/2001", L"6/1/2001");
  data.Add(L"Discovery", L"5/1/2001", L"2/1/2002");
  data.Add(L"Hearing", L"9/25/2003");
  LayOut(data, POSITION_STAIRCASE);
  const CTRect<double> band = data.chart.GetInnermostRect();
  ARRAY<CGEVENT*> events;
  data.chart.GetGraphicEvents(events);
  ASSERT_EQ(events.Length(), 3);
  for (int32_t i = 0; i < events.Length(); ++i) {
    EXPECT_FALSE(events[i]->CanAutoArrange()) << i;
    EXPECT_GE(events[i]->GetText().top, band.top - kLayoutTolerance) << i;
    EXPECT_LE(events[i]->GetNode().bottom, band.bottom + kLayoutTolerance) << i;
  }
  EXPECT_FALSE(data.chart.GetTitle().CanAutoArrange());
  EXPECT_TRUE(data.chart.IsCustomLayout());
}

TEST_F(TimeLineLayout, InStaircaseAnEqualEventStartsOneStepBelowTheLowerOfNodeAndCaption) {
  TimeLineOverEvents data;
  data.Add(L"First", L"3/7/2001", L"6/1/2001");
  data.Add(L"Second", L"3/7/2001", L"6/1/2001");
  LayOut(data, POSITION_STAIRCASE);
  CGEVENT& first = data.chart.Bros(0);
  CGEVENT& second = data.chart.Bros(1);
  const double lowest = std::max(first.GetNode().bottom, first.GetText().bottom);
  const double highest = std::min(second.GetNode().top, second.GetText().top);
  EXPECT_NEAR(highest, lowest + kLayoutGap, 1e-6);
}

TEST_F(TimeLineLayout, RandomEventSetsNeverOverlapInEitherArrangement) {
  std::mt19937 random(27);
  for (POSITION_EVENT_TYPE positioning : {POSITION_COMPACT, POSITION_STAIRCASE}) {
    for (int round = 0; round < 4; ++round) {
      TimeLineOverEvents data;
      const int count = 4 + static_cast<int>(random() % 10);
      for (int i = 0; i < count; ++i) {
        const int month = 1 + static_cast<int>(random() % 12), year = 2000 + static_cast<int>(random() % 4);
        const int length = static_cast<int>(random() % 3);
        const std::wstring start = std::to_wstring(month) + L"/1/" + std::to_wstring(year);
        const std::wstring end = std::to_wstring(month) + L"/1/" + std::to_wstring(year + length);
        const std::string name = Name(i, random() % 6);
        data.Add(std::wstring(name.begin(), name.end()).c_str(), start.c_str(), length ? end.c_str() : L"");
      }
      LayOut(data, positioning);
      ExpectNoOverlaps(data, "positioning " + std::to_string(positioning) + ", round " + std::to_string(round));
    }
  }
}

// By category, a later category's zone starts 1/16 inch under the earlier one's even where their times do
// not meet; descriptions that differ only in case are one category, stacked as one staircase.
TEST_F(TimeLineLayout, CategoriesAreStackedInZonesByTheirFirstDate) {
  const struct {
    const wchar_t* later;
    double gap;
  } cases[] = {{L"Police", 0.0625}, {L"court", kLayoutGap}};
  for (const auto& c : cases) {
    TimeLineOverEvents data;
    cEVENT& early = data.Add(L"Early", L"1/1/2001", L"2/1/2001");
    cEVENT& late = data.Add(L"Late", L"6/1/2001", L"7/1/2001");
    ASSERT_TRUE(data.events.SetCategory(late, c.later));
    ASSERT_TRUE(data.events.SetCategory(early, L"Court"));
    LayOut(data, POSITION_STAIRCASE, false);
    const CGEVENT& first = data.chart.Bros(0);
    const CGEVENT& second = data.chart.Bros(1);
    const double firstBottom = std::max(first.GetNode().bottom, first.GetText().bottom);
    const double secondTop = std::min(second.GetNode().top, second.GetText().top);
    EXPECT_NEAR(secondTop, firstBottom + c.gap, 1e-6) << std::string(c.later, c.later + wcslen(c.later));
  }
}

// Zones in group order, each placed 1/16 inch under the one before it by start day; the offsets come back
// in group order and the zones' rectangles are moved by them.
TEST_F(TimeLineLayout, ZonesGoEachUnderTheOneBeforeItByStart) {
  const auto zone = [](double left, double top, double right, double bottom, int64_t year) {
    CGroupZone z;
    z.rect = CTRect<double>(left, top, right, bottom);
    z.start = BIGDATE(year, 1, 1);
    return z;
  };
  ARRAY<CGroupZone> zones;
  zones.Insert(zone(0, 1, 2, 2, 2003));    // third by start
  zones.Insert(zone(0, 0.5, 2, 3, 2001));  // first: stays
  zones.Insert(zone(5, 0, 6, 1, 2002));    // second: under the first although their times do not meet
  testing_support::TimeLineChart chart;
  ARRAY<double> offsets;
  offsets.Insert(9.0);  // emptied first
  chart.OptimizeZonePlacement(zones, offsets);
  ASSERT_EQ(offsets.Length(), 3);
  EXPECT_DOUBLE_EQ(offsets[1], 0);
  EXPECT_DOUBLE_EQ(offsets[2], 3.0625);
  EXPECT_DOUBLE_EQ(offsets[0], 4.0625 + 0.0625 - 1);
  EXPECT_DOUBLE_EQ(zones[0].rect.top, 4.125);
  EXPECT_DOUBLE_EQ(zones[2].rect.bottom, 4.0625);

  const CGroupZone* a = &zones[0];
  const CGroupZone* b = &zones[1];
  EXPECT_EQ(testing_support::TimeLineChart::CompareZoneTime(&a, &b), 1);
  EXPECT_EQ(testing_support::TimeLineChart::CompareZoneTime(&b, &a), -1);
  EXPECT_EQ(testing_support::TimeLineChart::CompareZoneTime(&a, &a), 0);

  const CGroupZone empty = chart.GetGroupZone(ARRAY<CGEVENT*>());
  EXPECT_EQ(empty.rect, CTRect<double>(0, 0, 0, 0));
  EXPECT_TRUE(empty.start.IsEmpty() && empty.end.IsEmpty());
}

// The narrowed test decides as the test against every earlier event does, with the same offender,
// wherever an event stands: moved over the laid-out chart step by step, each event is tested both ways.
TEST_F(TimeLineLayout, TheIndexedCollisionTestDecidesAsTheTestAgainstEveryEarlierEvent) {
  std::mt19937 random(6102);
  TimeLineOverEvents data;
  for (int i = 0; i < 24; ++i) {
    const int month = 1 + static_cast<int>(random() % 12);
    const std::wstring start = std::to_wstring(month) + L"/1/2001";
    const std::wstring end = std::to_wstring(std::min(12, month + static_cast<int>(random() % 4))) + L"/28/2001";
    const std::string name = Name(i, random() % 4);
    data.Add(std::wstring(name.begin(), name.end()).c_str(), start.c_str(), end.c_str());
  }
  LayOut(data, POSITION_COMPACT);
  ARRAY<CGEVENT*> group;
  data.chart.GetGraphicEvents(group);
  int collisions = 0;
  for (long i = 1; i < group.Length(); ++i) {
    CGEVENT& event = *group[static_cast<int32_t>(i)];
    for (double dy = -1.0; dy <= 1.0; dy += 0.05) {
      event.GetNode().OffsetRect(0, dy);
      event.OffsetTextAndIcons(0, dy);
      CTRect<double> everyOffender(0, 0, 0, 0), indexedOffender(0, 0, 0, 0);
      bool everyClear = true;
      for (const CTRect<double>& part : {static_cast<CTRect<double>>(event.GetNode()),
                                         static_cast<CTRect<double>>(event.GetText()),
                                         static_cast<CTRect<double>>(event.GetDocList()),
                                         static_cast<CTRect<double>>(event.GetIcon())}) {
        if (!data.chart.CanMoveRect(&canvas.dc, part, group, i, 0, i, &everyOffender)) {
          everyClear = false;
          break;
        }
      }
      PlacedExtentIndex index;
      const bool indexedClear = data.chart.IsClearOfEarlier(&canvas.dc, group, i, true, indexedOffender, index);
      ASSERT_EQ(indexedClear, everyClear) << "event " << i << " moved by " << dy;
      EXPECT_TRUE(indexedOffender.EqualRect(&everyOffender)) << "event " << i << " moved by " << dy;
      collisions += everyClear ? 0 : 1;
      event.GetNode().OffsetRect(0, -dy);
      event.OffsetTextAndIcons(0, -dy);
    }
  }
  EXPECT_GT(collisions, 100) << "the moves must meet other events often enough to compare offenders";
}

}  // namespace
