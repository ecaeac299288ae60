// The hit tests' index against a look at every event from the topmost down: on random charts, for
// random bands and points, it finds the same bar events and the same hovered event, also after events
// were hidden or shown since it was built; and it no longer covers a chart that was laid out or
// reordered since.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/engine/event_hit_index.h"
#include "core/engine/time_line_event.h"
#include "tests/core/engine/time_line_sample.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/started_library.h"

namespace {

std::vector<long> WalkedBarEvents(const CReportEngine& chart, const CTRect<double>& band) {
  std::vector<long> hits;
  for (long i = chart.BrosLength() - 1; i >= 0; --i) {
    const auto* event = static_cast<const CGEVENT*>(chart.GetBros(i));
    if (event && event->IsVisible() && !EventHitBounds(*event).Intersect(band).IsRectNull()) hits.push_back(i);
  }
  return hits;
}

long WalkedEventAt(const CReportEngine& chart, const CTPoint<double>& point) {
  for (long i = chart.BrosLength() - 1; i >= 0; --i) {
    const CGBaseEvent& event = *chart.GetBros(i);
    if (event.IsVisible() && static_cast<CTRect<double>>(event).PtInRect(point)) return i;
  }
  return -1;
}

// An event's part near the event's place: mostly event-sized, some of no size (an attachment row at the
// origin), some long bars, some far out. The event's own rectangle, which the hover meets, joins its parts.
CTRect<double> RandomPart(std::mt19937& random, const CTPoint<double>& place) {
  std::uniform_real_distribution<double> near(0.0, 0.6), w(0.0, 1.2), h(0.0, 0.3);
  CTRect<double> r;
  r.left = place.x + near(random);
  r.top = place.y + near(random) / 2;
  r.right = r.left + w(random);
  r.bottom = r.top + h(random);
  switch (random() % 12) {
    case 0: r = CTRect<double>(); break;
    case 1: r.right = r.left; break;
    case 2: r.right = r.left + 40; break;
    case 3: r.OffsetRect(1e9, 0); break;
    default: break;
  }
  return r;
}

CTRect<double> RandomBand(std::mt19937& random) {
  std::uniform_real_distribution<double> x(-1.0, 13.0), y(-1.0, 31.0), w(0.0, 3.0), h(0.0, 2.0);
  const double left = x(random), top = y(random);
  switch (random() % 8) {
    case 0: return CTRect<double>(left, top, left, top);  // a click
    case 1: return CTRect<double>(-1, -1, 14, 32);        // a band over everything
    case 2: return CTRect<double>(0, 0, 0, 0);            // at the corner, where empty parts lie
    case 3: return CTRect<double>(left + 1, top, left, top + 1);  // reversed across
    default: return CTRect<double>(left, top, left + w(random), top + h(random));
  }
}

class EventHitIndexTest : public testing_support::StartedLibrary {
 protected:
  // count events with random parts, a fifth of them hidden.
  void PlaceRandomly(testing_support::TimeLineOverEvents& data, int count, std::mt19937& random) {
    for (int i = 0; i < count; ++i) data.Add((L"event " + std::to_wstring(i)).c_str(), L"1/1/2001");
    data.ShowAll();
    std::uniform_real_distribution<double> x(0.0, 12.0), y(0.0, 30.0);
    for (long i = 0; i < data.chart.BrosLength(); ++i) {
      CGEVENT& event = static_cast<CGEVENT&>(data.chart.Bros(i));
      const CTPoint<double> place(x(random), y(random));
      for (CTRect<double>* part : {static_cast<CTRect<double>*>(&event.GetNode()), static_cast<CTRect<double>*>(&event.GetText()),
                                   static_cast<CTRect<double>*>(&event.GetDocList()), static_cast<CTRect<double>*>(&event.GetIcon())})
        *part = RandomPart(random, place);
      event.Show(random() % 5 != 0);
    }
  }

  void ExpectSameAnswers(const CReportEngine& chart, const EventHitIndex& index, std::mt19937& random,
                         const std::string& what) {
    std::vector<long> found;
    for (int query = 0; query < 200; ++query) {
      const CTRect<double> band = RandomBand(random);
      index.BarEventsMeeting(chart, band, found);
      ASSERT_EQ(found, WalkedBarEvents(chart, band)) << what << ", band " << query;
      const CTPoint<double> point(band.left, band.top);
      ASSERT_EQ(index.EventAt(chart, point), WalkedEventAt(chart, point)) << what << ", point " << query;
      m_hits += found.size();
    }
  }

  size_t m_hits = 0;  // the bands must meet events for the comparison to mean anything
};

TEST_F(EventHitIndexTest, FindsWhatALookAtEveryEventFinds) {
  std::mt19937 random(1605);
  for (int count : {1, 7, 60, 400}) {
    testing_support::TimeLineOverEvents data;
    PlaceRandomly(data, count, random);
    const EventHitIndex index(data.chart);
    ASSERT_TRUE(index.Covers(data.chart));
    ExpectSameAnswers(data.chart, index, random, std::to_string(count) + " events");
    // Shown and hidden since the index was built, the events are still found as they are now.
    for (long i = 0; i < data.chart.BrosLength(); ++i) data.chart.Bros(i).Show(random() % 2 == 0);
    ExpectSameAnswers(data.chart, index, random, std::to_string(count) + " events shown anew");
  }
  EXPECT_GT(m_hits, 2000u);
}

TEST_F(EventHitIndexTest, CoversTheChartOnlyUntilItsPlacesChange) {
  gditest::Canvas canvas{200, 200};
  std::mt19937 random(7);
  testing_support::TimeLineOverEvents data;
  PlaceRandomly(data, 5, random);
  const struct {
    const char* what;
    void (*change)(testing_support::TimeLineOverEvents&, CDC*);
  } changes[] = {
      {"a layout", [](testing_support::TimeLineOverEvents& d, CDC* dc) { d.chart.Create(dc); }},
      {"the order made again", [](testing_support::TimeLineOverEvents& d, CDC*) { d.chart.ResetBrosList(); }},
      {"every object marked changed", [](testing_support::TimeLineOverEvents& d, CDC*) { d.chart.SetAllDirty(); }},
  };
  for (const auto& change : changes) {
    const EventHitIndex index(data.chart);
    EXPECT_TRUE(index.Covers(data.chart)) << change.what;
    change.change(data, &canvas.dc);
    EXPECT_FALSE(index.Covers(data.chart)) << change.what;
  }
  testing_support::TimeLineOverEvents other;
  PlaceRandomly(other, 5, random);
  EXPECT_FALSE(EventHitIndex(data.chart).Covers(other.chart)) << "another chart";
}

}  // namespace
