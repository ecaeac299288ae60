// The indexed placement against a brute-force one: on random small event sets, in both arrangements,
// with and without category zones, every event ends in exactly the rectangles it gets when every
// earlier event of its group is a candidate of every placement test.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/engine/time_line_event.h"
#include "core/engine/time_line_interval_index.h"
#include "tests/core/engine/time_line_sample.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/started_library.h"

namespace {

// Every event placed so far, whatever the tested rectangle.
class EveryEarlierEvent final : public PlacedEvents {
 public:
  void Add(long, const CTRect<double>&) override { ++m_Count; }
  void Candidates(const CTRect<double>&, std::vector<long>& positions) const override {
    positions.clear();
    for (long j = 0; j < static_cast<long>(m_Count); ++j) positions.push_back(j);
  }
  size_t Size() const override { return m_Count; }

 private:
  size_t m_Count = 0;
};

class BruteForceChart : public testing_support::TimeLineChart {
 protected:
  std::unique_ptr<PlacedEvents> NewPlacedEvents() const override { return std::make_unique<EveryEarlierEvent>(); }
};

struct PlacedSampleEvent {
  std::wstring name, start, end, category;
};

// Crowded into one year, so that most events meet others: short and long captions, dots and long bars.
std::vector<PlacedSampleEvent> RandomEvents(std::mt19937& random) {
  std::vector<PlacedSampleEvent> sample(3 + random() % 16);
  for (size_t i = 0; i < sample.size(); ++i) {
    PlacedSampleEvent& e = sample[i];
    const unsigned month = 1 + random() % 12, day = 1 + random() % 28, span = random() % 4;
    e.name = L"event " + std::to_wstring(i);
    for (unsigned w = random() % 7; w > 0; --w) e.name += L" word";
    e.start = std::to_wstring(month) + L"/" + std::to_wstring(day) + L"/2001";
    if (span > 0) e.end = std::to_wstring(std::min(12u, month + span)) + L"/28/2001";
    e.category = random() % 2 ? L"Court" : L"Police";
  }
  return sample;
}

class PlacementEquivalence : public testing_support::StartedLibrary {
 protected:
  template <class Data>
  void LayOut(Data& data, const std::vector<PlacedSampleEvent>& sample, POSITION_EVENT_TYPE positioning,
              bool interspersed) {
    for (const PlacedSampleEvent& e : sample) {
      cEVENT& added = data.Add(e.name.c_str(), e.start.c_str(), e.end.c_str());
      ASSERT_TRUE(data.events.SetCategory(added, e.category));
    }
    testing_support::LayOutCaptionedByName(data, &canvas.dc, positioning, interspersed);
  }
  gditest::Canvas canvas{200, 200};
};

std::vector<CTRect<double>> PartsOf(const CGEVENT& event) {
  return {event.GetNode(), event.GetText(), event.GetDocList(), static_cast<CTRect<double>>(event.GetIcon())};
}

TEST_F(PlacementEquivalence, IndexedPlacementPutsEveryEventWhereTheBruteForceOneDoes) {
  std::mt19937 random(6102);
  const struct {
    POSITION_EVENT_TYPE positioning;
    bool interspersed;
  } arrangements[] = {{POSITION_COMPACT, true}, {POSITION_STAIRCASE, true}, {POSITION_COMPACT, false},
                      {POSITION_STAIRCASE, false}};
  int stacked = 0;  // events that had to go below another: the tests must have decided something
  for (const auto& arrangement : arrangements) {
    for (int round = 0; round < 12; ++round) {
      const std::vector<PlacedSampleEvent> sample = RandomEvents(random);
      testing_support::TimeLineOverEvents indexed;
      testing_support::EventsWithChart<BruteForceChart> brute(KcxTypes::KCX_TIMELINE);
      LayOut(indexed, sample, arrangement.positioning, arrangement.interspersed);
      LayOut(brute, sample, arrangement.positioning, arrangement.interspersed);
      const std::string what = "positioning " + std::to_string(arrangement.positioning) + (arrangement.interspersed ? "" : " by category") +
                               ", round " + std::to_string(round);
      ASSERT_EQ(indexed.chart.BrosLength(), brute.chart.BrosLength()) << what;
      const double bandTop = indexed.chart.GetInnermostRect().top;
      for (long i = 0; i < indexed.chart.BrosLength(); ++i) {
        const CGEVENT& a = indexed.chart.Bros(i);
        const CGEVENT& b = brute.chart.Bros(i);
        ASSERT_EQ(a.IsVisible(), b.IsVisible()) << what << ", event " << i;
        const std::vector<CTRect<double>> partsA = PartsOf(a), partsB = PartsOf(b);
        for (size_t p = 0; p < partsA.size(); ++p)
          EXPECT_TRUE(partsA[p].EqualRect(&partsB[p])) << what << ", event " << i << ", part " << p;
        if (a.GetNode().top > bandTop + 0.5) ++stacked;
      }
    }
  }
  EXPECT_GT(stacked, 50) << "the sets must be crowded enough for events to stack";
}

}  // namespace
