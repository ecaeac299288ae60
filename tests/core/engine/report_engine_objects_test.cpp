// The chart's objects: which it lists, in what order, and the rectangles around them.
#include <gtest/gtest.h>

#include "tests/core/engine/sample_chart.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;
using testing_support::ChartOverEvents;

class ChartObjects : public testing_support::StartedLibrary {};

TEST_F(ChartObjects, EveryListEndsWithTheBackgroundAndAHiddenObjectIsNotMoveable) {
  ChartOverEvents fixture;
  fixture.Add(L"Filing", L"3/4/2020");
  fixture.chart.ResetBrosList();
  ARRAY<CChartObject*> objects;
  fixture.chart.GetChartObjects(objects);
  ASSERT_GT(objects.Length(), 0);
  EXPECT_EQ(objects[objects.Length() - 1], static_cast<CChartObject*>(&fixture.chart.Background()));

  fixture.chart.Legend().Show(false);
  ARRAY<CChartObject*> moveable;
  fixture.chart.GetMoveableObjects(moveable);
  for (int32_t i = 0; i < moveable.Length(); ++i) {
    EXPECT_NE(moveable[i], static_cast<CChartObject*>(&fixture.chart.Legend()));
  }
}

}  // namespace
