// A sweep down the placed-event columns answers, at every step of a fall, the lowest position whose
// extent meets a rectangle and stops it, as a look at every extent would, wherever the extents lie.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/engine/time_line_obstacle_sweep.h"

namespace {

bool Meets(const CTRect<double>& a, const CTRect<double>& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Mostly event-sized extents in a tall band, some far wider (kept apart from the columns), some far out,
// some tall and some of no size at all.
CTRect<double> RandomExtent(std::mt19937& random) {
  std::uniform_real_distribution<double> x(-1.0, 20.0), y(0.0, 60.0), size(0.0, 1.5);
  CTRect<double> r;
  r.left = x(random);
  r.top = y(random);
  r.right = r.left + size(random);
  r.bottom = r.top + size(random) / 4;
  switch (random() % 16) {
    case 0: r.right = r.left + 40.0; break;
    case 1: r.OffsetRect(1e12, 0); break;
    case 2: r.bottom = r.top + 6.0; break;
    case 3: r.right = r.left; r.bottom = r.top; break;
    default: break;
  }
  return r;
}

TEST(ObstacleSweep, AnswersTheLowestStoppingPositionMetAtEveryStepOfAFall) {
  std::mt19937 random(31);
  PlacedColumns columns;
  std::vector<PlacedObstacle> placed;
  for (long position = 0; position < 1500; ++position) {
    placed.push_back({position, RandomExtent(random)});
    columns.Add(position, placed.back().extent);
  }
  ASSERT_EQ(columns.Size(), placed.size());
  std::uniform_real_distribution<double> x(-1.0, 20.0), width(0.0, 2.0), drop(0.0, 0.4), unit(0.0, 1.0);
  const auto oddOnly = [](long position) { return position % 2 == 1; };
  const auto everyOne = [](long) { return true; };
  size_t found = 0;  // the rectangles must meet something for the comparison to mean anything
  for (int fall = 0; fall < 20; ++fall) {
    const double left = x(random), right = left + width(random), height = 0.1 + drop(random);
    double top = unit(random) * 5;
    ObstacleSweep sweep(columns, left, right, top);
    for (; top < 62; top += drop(random)) {
      sweep.FallTo(top, top + height);
      // A part of the falling event: within its span, maybe of no height.
      const double partTop = top + unit(random) * height, partLeft = left + unit(random) * (right - left);
      const CTRect<double> part(partLeft, partTop, partLeft + unit(random) * (right - partLeft),
                                partTop + unit(random) * (top + height - partTop));
      for (bool odd : {false, true}) {
        long expected = -1;
        for (const PlacedObstacle& o : placed) {
          if (Meets(o.extent, part) && (!odd || oddOnly(o.position))) {
            expected = o.position;
            break;
          }
        }
        const long answered = odd ? sweep.FirstMeeting(part, oddOnly) : sweep.FirstMeeting(part, everyOne);
        ASSERT_EQ(answered, expected) << "fall " << fall << " at " << top << (odd ? ", odd positions" : "");
        found += expected >= 0 ? 1 : 0;
      }
    }
  }
  EXPECT_GT(found, 200u);
}

}  // namespace
