// The placed-event index answers exactly the added extents that meet a rectangle, in rising position,
// however many cells it has had to make room for and wherever the extents lie.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "core/engine/time_line_interval_index.h"

namespace {

bool Meets(const CTRect<double>& a, const CTRect<double>& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Mostly event-sized rectangles in a tall band, some far wider (kept apart from the cells), some far
// out and some given upside down.
CTRect<double> RandomRect(std::mt19937& random) {
  std::uniform_real_distribution<double> x(-1.0, 20.0), y(-1.0, 60.0), size(0.0, 1.5);
  CTRect<double> r;
  r.left = x(random);
  r.top = y(random);
  r.right = r.left + size(random);
  r.bottom = r.top + size(random) / 4;
  switch (random() % 16) {
    case 0: r.right = r.left + 30.0; break;
    case 1: r.OffsetRect(0, 1e12); break;
    case 2: std::swap(r.top, r.bottom); break;
    default: break;
  }
  return r;
}

TEST(PlacedExtentIndex, AnswersExactlyTheExtentsMeetingARectangleInRisingOrder) {
  std::mt19937 random(27);
  PlacedExtentIndex index;
  std::vector<CTRect<double>> added;
  size_t found = 0;  // the queries must meet something for the comparison to mean anything
  for (long position = 0; position < 6000; ++position) {
    const CTRect<double> extent = RandomRect(random);
    index.Add(position * 2, extent);  // positions need only rise
    added.push_back(extent);
    if (position % 20 != 0) continue;
    const CTRect<double> query = RandomRect(random);
    std::vector<long> expected, answered{-1};
    for (size_t e = 0; e < added.size(); ++e) {
      if (Meets(added[e], query)) expected.push_back(static_cast<long>(e) * 2);
    }
    index.Candidates(query, answered);
    ASSERT_EQ(answered, expected) << "after " << added.size() << " extents";
    found += expected.size();
  }
  EXPECT_EQ(index.Size(), added.size());
  EXPECT_GT(found, 300u);
}

}  // namespace
