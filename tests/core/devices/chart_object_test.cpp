// The chart object base: a kind fixed at construction that copies keep and assignments leave alone, and
// the slots every drawable object answers.
#include "core/devices/chart_object.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "tests/support/test_chart_object.h"

namespace {

using testing_support::TestChartObject;

static_assert(std::is_abstract_v<CChartObject>);
static_assert(std::is_polymorphic_v<CChartObject> && std::has_virtual_destructor_v<CChartObject>);

TEST(ChartObject, KeepsItsKindThroughCopiesAndAssignments) {
  for (int32_t kind = CO_FLAG_EVENT; kind <= CO_BACKGROUND; ++kind) {
    const TestChartObject object(nullptr, kind);
    const TestChartObject copy(object);
    EXPECT_EQ(object.GetType(), kind);
    EXPECT_EQ(copy.GetType(), kind);
  }
  TestChartObject connector(nullptr, CO_CONNECTOR, CTRect<double>(1, 1, 2, 2));
  const TestChartObject axis(nullptr, CO_AXIS, CTRect<double>(3, 4, 5, 6));
  connector = axis;
  EXPECT_EQ(connector.GetType(), CO_CONNECTOR);  // the place is copied, the kind is not
  EXPECT_EQ(static_cast<CTRect<double>>(connector).left, 3);
}

TEST(ChartObject, MovesAndClearsThroughTheBase) {
  TestChartObject object(nullptr, CO_PICTURE, CTRect<double>(1, 2, 3, 4));
  CChartObject& base = object;
  base.Offset(0.5, -1);
  const CTRect<double> moved = base;
  EXPECT_EQ(moved.left, 1.5);
  EXPECT_EQ(moved.top, 1);
  EXPECT_EQ(moved.right, 3.5);
  EXPECT_EQ(moved.bottom, 3);
  base.Clear();
  const CTRect<double> cleared = base;
  EXPECT_EQ(cleared.left, 1);
  EXPECT_EQ(base.GetStyle(), nullptr);
}

}  // namespace
