// The compact arrangement against a plain one that takes its steps one at a time: on sets of crowded,
// tied, dated-alike, zero-length and multi-line events, on tiny and large pages, grouped or not and with
// events fixed by hand, every event ends in exactly the rectangles the plain arrangement gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/engine/time_line_event.h"
#include "tests/core/engine/time_line_sample.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/started_library.h"

namespace {

// Each placement test looks at every earlier event of the group, each move goes one obstacle down and
// places the caption afresh, and the widest events go first.
class StepByStepChart : public testing_support::TimeLineChart {
 protected:
  void VerticallyPositionEvents_Compact(CDC* dc, ARRAY<CGEVENT*>& group) override {
    // Only movable events have their captions aligned here; an event fixed by hand is left as it
    // stands.
    for (int32_t i = 0; i < group.Length(); ++i) {
      if (group[i]->CanAutoArrange()) AlignTxt2Node(dc, group, i);
    }
    std::vector<CGEVENT*> sorted;
    for (int32_t i = 0; i < group.Length(); ++i) sorted.push_back(group[i]);
    // The caption's width is left out: the order depends on the node, the document list and the
    // icon alone.
    const auto totalWidth = [](const CGEVENT* e) {
      return e->GetNode().Width() + e->GetDocList().Width() + e->GetIcon().Width();
    };
    // Fixed events come first because a placement only looks at the events before it, so they must
    // already be there as obstacles. After them the wider event goes first. The sort has to be
    // stable: among equal widths the group's own order decides, and the set with the same dates
    // consists of nothing else.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const CGEVENT* a, const CGEVENT* b) {
      if (a->CanAutoArrange() != b->CanAutoArrange()) return !a->CanAutoArrange();
      return totalWidth(a) > totalWidth(b);
    });
    // The order is written back into the group because AlignTxt2Node and CanMoveRect find events
    // by their index in it.
    for (int32_t i = 0; i < group.Length(); ++i) group[i] = sorted[static_cast<size_t>(i)];
    for (int32_t i = 0; i < group.Length(); ++i) {
      CGEVENT& event = *group[i];
      if (!event.CanAutoArrange()) continue;
      // CanMoveRect reports the obstacle it met here, and the next pass moves the event beneath
      // it. It is all zero at first, as no obstacle has been met yet.
      CTRect<double> offender(0, 0, 0, 0);
      for (bool clear = false; !clear;) {
        MoveBeneathOffender(dc, event, offender);
        AlignTxt2Node(dc, group, i);
        // These are copies, so they have to be taken after the move and the new alignment of the
        // caption; taken earlier, they would test the old place.
        const CTRect<double> parts[] = {event.GetNode(), event.GetText(), event.GetDocList(), event.GetIcon()};
        // Stops at the first blocked part, so the offender is that part's obstacle. The move it
        // causes can push another part into something else, which is why all four are tested again
        // until one pass finds them all free.
        clear = std::all_of(std::begin(parts), std::end(parts), [&](const CTRect<double>& part) {
          // The range from 0 to i covers the events already placed; later ones have no final place
          // yet and must not block this one.
          return CanMoveRect(dc, part, group, i, 0, i, &offender);
        });
      }
    }
  }
};

struct SampleEvent {
  std::wstring name, start, end;
  // Picks one of two categories, which matters when the events are grouped by category.
  bool police = false;
};

// The kinds of event sets: each stresses one way in which events meet.
enum class Crowd { kRandom, kSameDates, kZeroLength, kManyLines };

std::wstring Date(unsigned month, unsigned day, unsigned year) {
  return std::to_wstring(month) + L"/" + std::to_wstring(day) + L"/" + std::to_wstring(year);
}

std::vector<SampleEvent> EventsOf(Crowd crowd, int count, unsigned years, std::mt19937& random) {
  std::vector<SampleEvent> sample(static_cast<size_t>(count));
  for (size_t i = 0; i < sample.size(); ++i) {
    SampleEvent& e = sample[i];
    // Days stop at 28 so that each date exists in every month. The generator is used with a plain
    // remainder because the results of the standard distributions may differ between libraries.
    const unsigned year = 2001 + random() % years, month = 1 + random() % 12, day = 1 + random() % 28;
    e.name = L"event " + std::to_wstring(i);
    e.police = random() % 2;
    switch (crowd) {
      case Crowd::kRandom:
        for (unsigned w = random() % 7; w > 0; --w) e.name += L" word";
        e.start = Date(month, day, year);
        // About a third get no end date. The others end on the 28th, up to three months on and no
        // later than December, so an end never comes before its start: November plus 3 gives
        // December 28.
        if (random() % 3 != 0) e.end = Date(std::min(12u, month + static_cast<unsigned>(random() % 4)), 28, year);
        break;
      case Crowd::kSameDates:  // equal widths too: the order among equals decides
        e.name = L"same";
        e.start = Date(3, 3, 2001);
        e.end = Date(4, 3, 2001);
        break;
      case Crowd::kZeroLength:
        // Only seven start days, so 40 events must put at least six on one of them.
        e.start = Date(5, 1 + random() % 7, 2001);
        if (random() % 2) e.end = e.start;
        break;
      case Crowd::kManyLines:
        for (unsigned lines = random() % 4; lines > 0; --lines) e.name += L"\nmore";
        e.start = Date(month, day, year);
        if (random() % 2) e.end = Date(std::min(12u, month + 1), 28, year);
        break;
    }
  }
  return sample;
}

struct Arrangement {
  const char* what;
  Crowd crowd;
  int count;
  unsigned years;
  CTSize<double> page;
  bool interspersed;
  bool someFixed;  // laid out once, then again around events fixed where they stand
};

// These must stand before the table below, whose entries copy them: objects at namespace scope are
// initialised in the order they are written in the file.
const CTSize<double> kLetter(11, 8.5), kTiny(3, 2), kLarge(40, 8.5);

const Arrangement kArrangements[] = {
    {"random", Crowd::kRandom, 40, 1, kLetter, true, false},
    {"random by category", Crowd::kRandom, 40, 1, kLetter, false, false},
    {"random around fixed events", Crowd::kRandom, 40, 1, kLetter, true, true},
    {"same dates", Crowd::kSameDates, 25, 1, kLetter, true, false},
    {"zero length", Crowd::kZeroLength, 40, 1, kLetter, true, false},
    {"many lines", Crowd::kManyLines, 40, 1, kLetter, true, false},
    {"many lines around fixed events", Crowd::kManyLines, 30, 1, kLetter, false, true},
    {"tiny page", Crowd::kRandom, 20, 1, kTiny, true, false},
    {"large page", Crowd::kRandom, 100, 3, kLarge, true, false},
};

class CompactPlacement : public testing_support::StartedLibrary {
 protected:
  // A template because the chart under test and the plain one have different types. It returns
  // void, as the ASSERT macros require.
  template <class Data>
  void LayOut(Data& data, const std::vector<SampleEvent>& sample, const Arrangement& setUp) {
    for (const SampleEvent& e : sample) {
      cEVENT& added = data.Add(e.name.c_str(), e.start.c_str(), e.end.c_str());
      ASSERT_TRUE(data.events.SetCategory(added, e.police ? L"Police" : L"Court"));
    }
    data.ShowAll();
    // The caption shows the name alone, so the words and line breaks added to the names set its
    // width and height.
    for (int i = 0; i < data.chart.BrosLength(); ++i) data.chart.Bros(i).SetCaptionOptions(KcxTypes::CP_NAME);
    testing_support::LayOutOnPage(data.chart, &canvas.dc, POSITION_COMPACT, setUp.interspersed, setUp.page);
    if (!setUp.someFixed) return;
    data.chart.ResetEventsAutoArrange();
    // Fixes events 0, 3, 6 and so on, 14 of 40, where the first layout put them. Create then
    // arranges the others around them.
    for (int i = 0; i < data.chart.BrosLength(); i += 3) data.chart.Bros(i).SetAutoArrange(false);
    data.chart.Create(&canvas.dc);
  }
  // Both charts are laid out on this one device context, so their texts are measured alike.
  gditest::Canvas canvas{200, 200};
};

std::vector<CTRect<double>> PartsOf(const CGEVENT& event) {
  return {event.GetNode(), event.GetText(), event.GetDocList(), static_cast<CTRect<double>>(event.GetIcon())};
}

TEST_F(CompactPlacement, PutsEveryEventWhereTheStepByStepPlacementDoes) {
  // One generator with a fixed seed runs through all arrangements, so every run sees the same sets
  // while the two rounds of an arrangement get different ones. Adding or moving an arrangement
  // changes the sets of those after it.
  std::mt19937 random(2211);
  for (const Arrangement& setUp : kArrangements) {
    for (int round = 0; round < 2; ++round) {
      // Drawn once and given to both charts; a second call would give the other chart different
      // events.
      const std::vector<SampleEvent> sample = EventsOf(setUp.crowd, setUp.count, setUp.years, random);
      testing_support::TimeLineOverEvents fast;
      testing_support::EventsWithChart<StepByStepChart> plain(KcxTypes::KCX_TIMELINE);
      LayOut(fast, sample, setUp);
      LayOut(plain, sample, setUp);
      const std::string what = std::string(setUp.what) + ", round " + std::to_string(round);
      ASSERT_EQ(fast.chart.BrosLength(), plain.chart.BrosLength()) << what;
      const double bandTop = fast.chart.GetInnermostRect().top;
      int stacked = 0;  // events that had to go below another: the tests must have decided something
      for (long i = 0; i < fast.chart.BrosLength(); ++i) {
        const CGEVENT& a = fast.chart.Bros(i);
        const CGEVENT& b = plain.chart.Bros(i);
        // Stops at the first difference, because one misplaced event shifts those placed after it
        // and would bury the cause.
        ASSERT_EQ(a.IsVisible(), b.IsVisible()) << what << ", event " << i;
        const std::vector<CTRect<double>> partsA = PartsOf(a), partsB = PartsOf(b);
        for (size_t p = 0; p < partsA.size(); ++p)
          ASSERT_TRUE(partsA[p].EqualRect(&partsB[p])) << what << ", event " << i << ", part " << p;
        if (a.IsVisible() && a.GetNode().top > bandTop + 0.5) ++stacked;
      }
      // The division drops the remainder: of 25 events more than 6 must be stacked, of 30 more
      // than 7, of 40 more than 10.
      EXPECT_GT(stacked, setUp.count / 4) << what << ": the set must be crowded enough for events to stack";
    }
  }
}

}  // namespace
