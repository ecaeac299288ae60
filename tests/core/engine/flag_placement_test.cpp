// Flag placement: the band index and the obstacle list against naive scans, the centring along the axis,
// one pass's edge cases (fixed flags, one date, long stems, the legend, the chart's reach), and random
// charts of both orientations where no placed flag meets another flag or the axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/engine/flag_band_index.h"
#include "core/engine/flag_chart_obstacles.h"
#include "tests/core/engine/flag_chart_sample.h"
#include "tests/platform/gdi/canvas.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::FlagChart;
using testing_support::FlagChartOverEvents;
using Interval = CFlagBandIndex::Interval;

constexpr COLORREF kPlacedHead = RGB(40, 90, 200);
// Six inches of twelve days, half an inch a day from x 0.125; the flags' days count from 1 March 2021.
const CTRect<double> kAxis(0.125, 4, 6.125, 4.4);
const CTRect<double> kVerticalAxis(3, 0.125, 3.4, 6.125);

// The middle of day d (1 to 12) along kAxis.
double DayMiddle(int day) { return kAxis.left + 0.5 * (day - 1) + 0.25; }

std::wstring Day(int day) { return L"3/" + std::to_wstring(day) + L"/2021"; }

// Overlap with an area: what "meets" means between flags.
bool Overlap(const CTRect<double>& a, const CTRect<double>& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void ExpectSameRect(const CTRect<double>& a, const CTRect<double>& b, const char* what) {
  EXPECT_NEAR(a.left, b.left, 1e-9) << what;
  EXPECT_NEAR(a.top, b.top, 1e-9) << what;
  EXPECT_NEAR(a.right, b.right, 1e-9) << what;
  EXPECT_NEAR(a.bottom, b.bottom, 1e-9) << what;
}

TEST(FlagBandIndex, IntervalsWithinTheToleranceOverlap) {
  struct Case {
    const char* what;
    Interval a, b;
    int order;
  } cases[] = {
      {"apart by the tolerance, before", {-1, 0}, {0.01, 1}, 0},
      {"apart by more, before", {-1, 0}, {0.0101, 1}, -1},
      {"apart by the tolerance, after", {0.01, 1}, {-1, 0}, 0},
      {"apart by more, after", {0.0101, 1}, {-1, 0}, 1},
      {"sharing an end", {0, 1}, {1, 2}, 0},
      {"one inside the other", {0, 3}, {1, 2}, 0},
      {"a point in an interval", {1.5, 1.5}, {1, 2}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CFlagBandIndex::Compare(c.a, c.b), c.order) << c.what;
}

TEST(FlagBandIndex, AQueryAnswersExactlyTheBandsOverlappingItInBothIntervals) {
  CFlagBandIndex index;
  index.Add({0, 1}, {0, 1});        // 1: meets the query in both
  index.Add({0, 1}, {5, 6});        // 2: y only
  index.Add({3, 4}, {0, 1});        // 3: x only
  index.Add({1.005, 2}, {1.005, 3});  // 4: both, within the tolerance
  std::vector<CFlagBandIndex::Band> hits;
  ASSERT_TRUE(index.Query({0.5, 1}, {0.5, 1}, hits));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].serial, 1u);
  EXPECT_EQ(hits[1].serial, 4u);
  EXPECT_FALSE(index.Query({10, 11}, {0, 1}, hits));
  EXPECT_TRUE(hits.empty());

  // Against a scan of every band, on random bands with ends on a coarse grid so that many lie exactly
  // the tolerance apart, some reversed and some far out.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> grid(-400, 400);
  const auto end = [&] { return grid(random) * 0.01; };
  CFlagBandIndex many;
  std::vector<CFlagBandIndex::Band> all;
  for (uint32_t i = 0; i < 400; ++i) {
    const Interval y{end(), end()}, x{end(), end() * (i % 50 == 0 ? 1000 : 1)};
    many.Add(y, x);
    all.push_back({y, x, i + 1});
  }
  for (int q = 0; q < 400; ++q) {
    const Interval y{end(), end()}, x{end(), end()};
    std::vector<uint32_t> expected;
    for (const CFlagBandIndex::Band& band : all)
      if (CFlagBandIndex::Compare(y, band.y) == 0 && CFlagBandIndex::Compare(x, band.x) == 0)
        expected.push_back(band.serial);
    many.Query(y, x, hits);
    std::vector<uint32_t> found;
    for (const CFlagBandIndex::Band& band : hits) found.push_back(band.serial);
    ASSERT_EQ(found, expected) << "query " << q;
  }
}

class FlagObstacleList : public testing_support::StartedLibrary {};

TEST_F(FlagObstacleList, TheFirstBlockerIsTheOneAScanOfTheWholeListFinds) {
  FlagChart chart;
  std::mt19937 random(11);
  std::uniform_int_distribution<int> quarter(0, 60);
  const auto at = [&] { return quarter(random) * 0.25; };  // shared edges are common on a quarter grid
  const auto rect = [&] {
    const double left = at(), top = at();
    switch (random() % 7) {
      case 0: return CTRect<double>(left, top, left, top + at());      // a stem, zero wide
      case 1: return CTRect<double>(left, top + at(), left, top);      // a stem upside down
      case 2: return CTRect<double>(left, top, left + 400, top + 12);  // too many cells to file
      case 3: return CTRect<double>(left, top, std::nan(""), top + 1);  // no number
      default: return CTRect<double>(left, top, left + at(), top + at());
    }
  };
  for (int trial = 0; trial < 20; ++trial) {
    FlagObstacles obstacles(chart, rect(), rect(), rect());
    for (int i = 0; i < 60; ++i) {
      if (random() % 3 == 0) {
        obstacles.Append(rect());
      } else {
        obstacles.InsertFront(rect());
      }
      if (i % 10 == 0) obstacles.Legend() = rect();
    }
    ARRAY<CTRect<double>*> list;
    obstacles.List(list);
    ASSERT_EQ(list.Length(), 63);
    for (int q = 0; q < 100; ++q) {
      const CTRect<double> tested = rect();
      CTRect<double> scanned(-1, -1, -1, -1), indexed(-2, -2, -2, -2);
      const bool free = chart.CanMoveRect(tested, list, -1, 0, list.Length(), &scanned);
      ASSERT_EQ(obstacles.FindBlocker(tested, indexed), !free) << "trial " << trial << " query " << q;
      if (!free) {
        ASSERT_EQ(indexed, scanned) << "trial " << trial << " query " << q;
      }
    }
  }
}

// A flag chart over kAxis (or kVerticalAxis) with flags that are free to move or fixed where put.
class FlagPlacement : public testing_support::StartedLibrary {
 protected:
  void SetUp() override {
    StartedLibrary::SetUp();
    m_Data.emplace();
    Chart().ChartRect() = CTRect<double>(0, 0, 6.25, 9);
    m_Data->DayAxis(kAxis);
  }
  void TearDown() override {
    m_Data.reset();
    StartedLibrary::TearDown();
  }
  FlagChart& Chart() { return m_Data->chart; }
  CDC* Dc() { return &m_Canvas.dc; }

  void MakeVertical() {
    Chart().SetAxisOrientation(1);
    Chart().Axis().SetOrientation(1);
    Chart().Axis() = kVerticalAxis;
  }
  // A flag over days first to last that the placement may move.
  CGFlagEvent& Free(int first, int last = 0) {
    return m_Data->AddFlag(L"Hearing", Day(first).c_str(), last ? Day(last).c_str() : L"", Dc(),
                           CTRect<double>(0, 0, 1, 1), kPlacedHead);
  }
  CGFlagEvent& Fixed(int first, const CTRect<double>& place) {
    CGFlagEvent& flag = m_Data->AddFlag(L"Filing", Day(first).c_str(), L"", Dc(), place, kPlacedHead);
    flag.SetAutoArrange(false);
    return flag;
  }
  // The shown flags in the chart's order.
  std::vector<CGFlagEvent*> Flags() {
    std::vector<CGFlagEvent*> flags;
    for (long i = 0; i < Chart().BrosLength(); ++i) flags.push_back(&Chart().Bros(i));
    return flags;
  }
  long FixedCount() {
    long fixed = 0;
    for (CGFlagEvent* flag : Flags()) fixed += flag->CanAutoArrange() ? 0 : 1;
    return fixed;
  }
  // Passes until one runs to its end; each pass that ends early must fix at least one more flag.
  int Passes() {
    const long most = Chart().BrosLength() + 1;
    for (int pass = 1; pass <= most; ++pass) {
      const long fixedBefore = FixedCount();
      if (Chart().ShuffleEvents(Dc())) return pass;
      EXPECT_GT(FixedCount(), fixedBefore) << "pass " << pass << " ended early and fixed no flag";
    }
    ADD_FAILURE() << "no pass ran to its end";
    return 0;
  }

  gditest::Canvas m_Canvas{64, 64};
  std::optional<FlagChartOverEvents> m_Data;
};

TEST_F(FlagPlacement, FlagsAreCentredOnTheirDatesWithinTheAxisTheFarEndFirst) {
  const CTRect<double> narrow(kAxis.left, kAxis.top, kAxis.left + 1, kAxis.bottom);
  enum Edge { kMiddle, kLeft, kRight };
  struct Case {
    const char* what;
    CTRect<double> axis;
    int day;
    Edge edge;
    double at;
  } cases[] = {
      {"centred on its day", kAxis, 6, kMiddle, DayMiddle(6)},
      {"pulled back to the axis's right end", kAxis, 12, kRight, kAxis.right},
      {"kept from starting before the axis", kAxis, 1, kLeft, kAxis.left},
      {"wider than the axis, ending with it", narrow, 6, kRight, narrow.right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_Data.emplace();
    m_Data->DayAxis(c.axis);
    CGFlagEvent& flag = Free(c.day);
    flag.Reshape(Dc(), nullptr);
    Chart().HorizontallyPlaceFlags();
    const CTRect<double> placed = flag.GetBoundingRect();
    const double seen = c.edge == kMiddle ? (placed.left + placed.right) / 2 : c.edge == kLeft ? placed.left : placed.right;
    EXPECT_NEAR(seen, c.at, 1e-6);
    EXPECT_NEAR(placed.top, 0, 1e-9) << "across the time direction it stays";
    if (c.axis.Width() < placed.Width()) {
      EXPECT_LT(placed.left, c.axis.left);
    }
  }
}

TEST_F(FlagPlacement, APassOverFixedFlagsOnlyRegistersThem) {
  const CTRect<double> places[] = {{0.3, 0.3, 1.8, 1.0}, {1.0, 0.6, 2.5, 1.3}, {3, 5, 4.5, 5.8}};
  std::vector<CTRect<double>> before;
  for (int i = 0; i < 3; ++i) before.push_back(Fixed(2 + 3 * i, places[i]).GetBoundingRect());
  EXPECT_TRUE(Chart().ShuffleEvents(Dc()));
  const std::vector<CGFlagEvent*> flags = Flags();
  for (size_t i = 0; i < flags.size(); ++i) {
    ExpectSameRect(flags[i]->GetBoundingRect(), before[i], "a fixed flag keeps its place, overlaps too");
    EXPECT_FALSE(flags[i]->CanAutoArrange());
  }
}

TEST_F(FlagPlacement, FlagsOnOneDateStepAwayFromTheAxisByTheirHeightAndAGap) {
  Free(6);
  Free(6);
  Free(6);
  ASSERT_TRUE(Chart().ShuffleEvents(Dc()));
  std::vector<CTRect<double>> placed;
  for (CGFlagEvent* flag : Flags()) placed.push_back(flag->GetBoundingRect());
  std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.top < b.top; });
  EXPECT_NEAR((placed[0].left + placed[0].right) / 2, DayMiddle(6), 1e-6) << "the first on its date";
  for (size_t i = 1; i < placed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(placed[i].top, placed[i - 1].top + placed[i].Height() + 0.15, 1e-9);
    // Below the first, each meets the stem of the first's connector within half its width and slides
    // past it.
    EXPECT_NEAR(placed[i].left, Chart().Bros(0).GetConnector().GetSegments()[1][0].x + 0.15, 1e-9);
  }
  EXPECT_LT(placed.back().bottom, kAxis.top - 0.5) << "all above the axis";
}

// A fixed flag at the top left whose long stem falls from its body to the axis beside the free flag's day.
TEST_F(FlagPlacement, AFlagMeetingALongStemSlidesPastItOnlyWhenItIsWithinHalfItsWidth) {
  struct Case {
    const char* what;
    int stemDay;  // the fixed flag's day; the free flag's is day 8
    bool slides;
  } cases[] = {
      {"a stem left of the middle slides the flag right of it", 7, true},
      {"a stem right of the middle leaves the flag on it", 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_Data.emplace();
    m_Data->DayAxis(kAxis);
    Chart().ChartRect() = CTRect<double>(0, 0, 6.25, 9);
    CGFlagEvent& fixed = Fixed(c.stemDay, CTRect<double>(0.2, 0.1, 1.7, 0.5));
    Chart().BuildConnector(fixed);
    ASSERT_GE(fixed.GetConnector().GetSegments().Length(), 2);
    const CTPoint<double> stemTop = fixed.GetConnector().GetSegments()[1][0];
    CGFlagEvent& free = Free(8);
    free.Reshape(Dc(), nullptr);  // at the size the pass gives it
    ARRAY<double> centred;
    Chart().CalcEventPositionList(centred);
    ASSERT_EQ(centred.Length(), 2);
    const double start = centred[&Chart().Bros(0) == &free ? 0 : 1];

    ASSERT_TRUE(Chart().ShuffleEvents(Dc()));
    const CTRect<double> placed = free.GetBoundingRect();
    if (c.slides) {
      EXPECT_NEAR(placed.left, stemTop.x + 0.15, 1e-9);
    } else {
      EXPECT_NEAR(placed.left, start, 1e-9);
      EXPECT_LT(placed.left, stemTop.x) << "across the stem";
    }
  }
}

TEST_F(FlagPlacement, AFlagOrItsConnectorOnTheLegendMovesItAndTheNextPassPlacesTheRest) {
  struct Case {
    const char* what;
    CTRect<double> legend;
    bool tallFlagAbove;  // a fixed flag over day 6 above the axis sends the free flag of day 6 below it
    bool belowTheFlag;   // where the legend goes: below the flag, or below the axis and its clearance
  } cases[] = {
      {"a connector crossing the legend above the axis", {0.2, 1.0, 6, 1.6}, false, false},
      {"a flag falling onto the legend below the axis", {0.2, 5.3, 6, 5.9}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m_Data.emplace();
    m_Data->DayAxis(kAxis);
    Chart().ChartRect() = CTRect<double>(0, 0, 6.25, 9);
    Chart().Axis().SetVisibleZones(0x1C);  // the lower tic band shown: the axis's clearance alone
    Chart().Legend() = c.legend;
    if (c.tallFlagAbove) Fixed(6, CTRect<double>(1.5, 0.1, 4, 3.4));
    CGFlagEvent& first = Free(6);
    CGFlagEvent& later = Free(11);
    const long fixedBefore = FixedCount();

    EXPECT_FALSE(Chart().ShuffleEvents(Dc()));
    EXPECT_EQ(FixedCount(), fixedBefore + 1) << "the flag that moved the legend is placed";
    EXPECT_FALSE(first.CanAutoArrange());
    EXPECT_TRUE(later.CanAutoArrange());
    const CTRect<double> legend = Chart().Legend(), placed = first.GetBoundingRect();
    EXPECT_NEAR(legend.Height(), c.legend.Height(), 1e-9);
    if (c.belowTheFlag) {
      EXPECT_NEAR(legend.top, placed.bottom + 0.075, 1e-9);
    } else {
      EXPECT_NEAR(legend.top, kAxis.bottom + 0.5 + 0.075, 1e-9);
    }

    EXPECT_TRUE(Chart().ShuffleEvents(Dc()));
    EXPECT_FALSE(later.CanAutoArrange());
    ExpectSameRect(first.GetBoundingRect(), placed, "placed flags keep their places in the next pass");
    EXPECT_EQ(static_cast<CTRect<double>>(Chart().Legend()), legend) << "the legend moves once";
  }
}

TEST_F(FlagPlacement, FlagsThatStepPastTheChartsReachStopWhereTheyCrossedIt) {
  // The title's bottom close to the reach: flags stacking on one date cross it, and the rest pile there.
  Chart().GetTitle() = CTRect<double>(0.125, 278.5, 6.125, 279);
  for (int i = 0; i < 8; ++i) Free(6);
  ASSERT_TRUE(Chart().ShuffleEvents(Dc()));
  std::vector<double> tops;
  for (CGFlagEvent* flag : Flags()) tops.push_back(flag->GetBoundingRect().top);
  std::sort(tops.begin(), tops.end());
  const double step = Chart().Bros(0).GetBoundingRect().Height() + 0.15;
  const auto crossed = std::find_if(tops.begin(), tops.end(), [](double top) { return top > CGFlagChart::kFarthestFlag; });
  ASSERT_NE(crossed, tops.end());
  EXPECT_LE(*crossed, CGFlagChart::kFarthestFlag + step) << "one step past the reach";
  EXPECT_GE(tops.end() - crossed, 2) << "later flags pile where the first crossed";
  for (auto top = crossed; top != tops.end(); ++top) EXPECT_EQ(*top, *crossed);
  for (auto top = tops.begin() + 1; top != crossed; ++top) EXPECT_NEAR(*top - *(top - 1), step, 1e-9);
}

TEST_F(FlagPlacement, CallersOrderFlagsByTheirLeftEdgesThenByTheirDates) {
  CGFlagEvent& early = m_Data->AddFlag(L"A", L"3/2/2021", L"3/4/2021", Dc(), CTRect<double>(2, 0, 3, 1), kPlacedHead);
  CGFlagEvent& sameStart = m_Data->AddFlag(L"B", L"3/2/2021", L"3/6/2021", Dc(), CTRect<double>(2, 2, 3, 3), kPlacedHead);
  CGFlagEvent& late = m_Data->AddFlag(L"C", L"3/9/2021", L"", Dc(), CTRect<double>(1, 0, 2, 1), kPlacedHead);
  CGFlagEvent& twin = m_Data->AddFlag(L"D", L"3/2/2021", L"3/4/2021", Dc(), CTRect<double>(4, 0, 5, 1), kPlacedHead);
  struct Case {
    const char* what;
    CGFlagEvent* a;
    CGFlagEvent* b;
    int byPosition, byDates;
  } cases[] = {
      {"the smaller left edge first, whatever the dates", &late, &early, -1, 1},
      {"equal left edges: the earlier end first", &early, &sameStart, -1, -1},
      {"the same dates", &early, &twin, -1, 0},
      {"the same flag", &early, &early, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CGFlagChart::CompareHPos(&c.a, &c.b), c.byPosition);
    EXPECT_EQ(CGFlagChart::CompareHPos(&c.b, &c.a), -c.byPosition);
    EXPECT_EQ(CGFlagChart::CompareDates(&c.a, &c.b), c.byDates);
    EXPECT_EQ(CGFlagChart::CompareDates(&c.b, &c.a), -c.byDates);
  }
}

TEST_F(FlagPlacement, ALayoutRunsPassesUntilEveryFlagIsPlacedAndTheLegendIsClearOfThem) {
  for (int i = 0; i < 12; ++i) Free(6);
  ASSERT_TRUE(m_Data->events.SetCategory(m_Data->events[0], L"Court"));
  Chart().Legend().Show(true);
  CTSize<double> page(6.25, 6);
  Chart().Init(nullptr, page);
  Chart().Create(Dc());
  // The first layout puts the legend below everything; a fresh one starts it where it is, flat, so
  // that flags stepping below the axis fall onto it and every such pass ends early.
  Chart().Reshuffle(Dc());
  const CTRect<double> legend = Chart().Legend();
  ASSERT_GT(legend.Height(), 0);
  for (CGFlagEvent* flag : Flags()) {
    EXPECT_FALSE(flag->CanAutoArrange());
    EXPECT_FALSE(Overlap(flag->GetBoundingRect(), legend));
  }
}

TEST_F(FlagPlacement, RandomChartsPlaceNoFlagOnAnotherOrOnTheAxisAndLeaveFixedFlagsAlone) {
  for (bool vertical : {false, true}) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE((vertical ? "vertical, seed " : "horizontal, seed ") + std::to_string(seed));
      m_Data.emplace();
      m_Data->DayAxis(kAxis);
      Chart().ChartRect() = CTRect<double>(0, 0, 6.25, 9);
      if (vertical) MakeVertical();
      std::mt19937 random(seed);
      const auto inches = [&](double most) { return std::uniform_real_distribution<double>(0, most)(random); };
      Chart().Legend() = CTRect<double>(0.2, 5 + inches(3), 3 + inches(3), 6 + inches(3));
      const int count = 3 + static_cast<int>(random() % 10);
      std::vector<std::pair<CGFlagEvent*, CTRect<double>>> fixed;
      for (int i = 0; i < count; ++i) {
        const int first = 1 + static_cast<int>(random() % 12);
        const int last = std::min(12, first + static_cast<int>(random() % 3));
        if (random() % 4 == 0) {
          const double left = inches(5), top = inches(8);
          CGFlagEvent& flag = Fixed(first, CTRect<double>(left, top, left + 1.2, top + 0.6));
          fixed.emplace_back(&flag, flag.GetBoundingRect());
        } else {
          Free(first, last);
        }
      }

      const int passes = Passes();
      EXPECT_GE(passes, 1);
      EXPECT_LE(passes, count + 1);

      for (const auto& [flag, place] : fixed) ExpectSameRect(flag->GetBoundingRect(), place, "a fixed flag");
      CTRect<double> axis = Chart().Axis();
      axis.top -= 0.5;
      axis.bottom += 0.5;
      const std::vector<CGFlagEvent*> flags = Flags();
      for (size_t i = 0; i < flags.size(); ++i) {
        EXPECT_FALSE(flags[i]->CanAutoArrange()) << "every flag placed";
        const bool wasFixed = std::any_of(fixed.begin(), fixed.end(), [&](const auto& f) { return f.first == flags[i]; });
        if (wasFixed) continue;
        const CTRect<double> r = flags[i]->GetBoundingRect();
        EXPECT_FALSE(Overlap(r, axis)) << "flag " << i << " on the axis";
        for (size_t j = 0; j < flags.size(); ++j) {
          if (j == i) continue;
          EXPECT_FALSE(Overlap(r, flags[j]->GetBoundingRect())) << "flags " << i << " and " << j;
        }
      }
    }
  }
}

}  // namespace
