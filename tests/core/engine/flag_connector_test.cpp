// The connector from a flag to the time axis: the flag's side of the axis (strictly beyond the axis's
// edge), the tips on the band beside the axis, and how far the event's span reaches on a day axis and
// on a month axis.
#include <gtest/gtest.h>

#include "core/axis/device_axis.h"
#include "core/engine/graphic_event_flag.h"
#include "core/events/event.h"
#include "tests/core/axis/axis_samples.h"
#include "tests/core/devices/connector_samples.h"
#include "tests/support/started_library.h"

namespace {

using axis_samples::At;

constexpr double kBand = 4 * connector_samples::kPoint;  // twice both one-point pens

class FlagConnector : public testing_support::StartedLibrary {
 protected:
  // A flag whose body spans (left, top) to (left + 1, top + 1), its head the 0.25 inch above it.
  void Place(CGFlagEvent& flag, double left, double top) {
    flag.Head().m_Node = CTRect<double>(left, top - 0.25, left + 1, top);
    flag.Head().m_Text = CTRect<double>(left, top - 0.25, left + 1, top);
    flag.Body().m_Node = CTRect<double>(left, top, left + 1, top + 1);
    flag.Body().m_Text = CTRect<double>(left, top, left + 1, top + 1);
    flag.SetParent(&m_Record);
    connector_samples::Dress(flag.GetConnector());
  }
  // An axis from x 1 to 9 (or y 1 to 9) counting days or months from the first of January 2021.
  static void Scale(CDeviceAxis& axis, DATETIME_UNIT_TYPES unit, int orientation) {
    axis.SetOrientation(orientation);
    axis = orientation == 0 ? CTRect<double>(1, 4, 9, 4.5) : CTRect<double>(4, 1, 4.5, 9);
    const tagBIGDATETIME start = At(2021, 1, 1), end = At(2021, 12, 31);
    axis.SetUnits(unit, DTU_NONE, &start, &end, 1, 0);
    axis.SetNumTics(unit == DTU_DAY ? 365 : 12);
  }
  cEVENT m_Record;
};

TEST_F(FlagConnector, TheFlagsSideIsStrictlyBeyondTheAxisEdge) {
  struct Case {
    int orientation;
    double left, top;  // of the flag's body; its head lies 0.25 inch higher
    bool above;
    double across;  // where the tips lie across the axis
  } cases[] = {
      {0, 2, 1, true, 4 - kBand},       // wholly above a horizontal axis
      {0, 2, 4.25, false, 4.5 + kBand},  // the head's top on the axis top: below
      {0, 2, 6, false, 4.5 + kBand},
      {1, 1, 2, true, 4 - kBand},        // left of a vertical axis
      {1, 3.5, 2, false, 4.5 + kBand},   // the flag's right on the axis right: right of it
  };
  m_Record.Set(KcxTypes::EP_START_DATE, L"3/5/2021");
  m_Record.Set(KcxTypes::EP_END_DATE, L"6/10/2021");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.orientation << " " << c.left << "," << c.top);
    CDeviceAxis axis;
    Scale(axis, DTU_DAY, c.orientation);
    CGFlagEvent flag;
    Place(flag, c.left, c.top);
    CConnector& connector = flag.GetConnector();
    connector.Build(axis, flag);
    EXPECT_EQ(connector.IsAbove(), c.above);
    EXPECT_EQ(connector.GetOrientation(), c.orientation);
    ASSERT_TRUE(connector.GetStartArrow() && connector.GetEndArrow());
    const bool vertical = c.orientation == 1;
    EXPECT_DOUBLE_EQ(vertical ? connector.GetStartArrow()->x : connector.GetStartArrow()->y, c.across);
    EXPECT_DOUBLE_EQ(vertical ? connector.GetEndArrow()->x : connector.GetEndArrow()->y, c.across);
    // The line leaves from the middle of the body.
    const CTPoint<double>& from = connector.GetSegments()[0][0];
    EXPECT_DOUBLE_EQ(from.x, c.left + 0.5);
    EXPECT_DOUBLE_EQ(from.y, c.top + 0.5);
  }
}

TEST_F(FlagConnector, ACoarseStartReachesToTheEndOfItsEndsPeriodOnlyOnAFinerAxis) {
  struct Case {
    DATETIME_UNIT_TYPES unit;
    const wchar_t *start, *end;
    tagBIGDATETIME first, last;
  } cases[] = {
      // A start given to the month on a day axis: the whole of the end's month.
      {DTU_DAY, L"3/2021", L"6/2021", At(2021, 3, 1, 0, 0, 0, 0), At(2021, 6, 30, 23, 59, 59, 999)},
      // Given to the day on a day axis: to the first instant of the end's day.
      {DTU_DAY, L"3/5/2021", L"6/10/2021", At(2021, 3, 5, 0, 0, 0, 0), At(2021, 6, 10, 0, 0, 0, 0)},
      // Given to the month on a month axis: to the first instant of the end's month.
      {DTU_MONTH, L"3/2021", L"6/2021", At(2021, 3, 1, 0, 0, 0, 0), At(2021, 6, 1, 0, 0, 0, 0)},
      // Given to the year on a month axis: the whole of the end's year, beyond the axis here.
      {DTU_MONTH, L"2021", L"2021", At(2021, 1, 1, 0, 0, 0, 0), At(2021, 12, 31, 23, 59, 59, 999)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unit << " " << c.start);
    m_Record.Set(KcxTypes::EP_START_DATE, c.start);
    m_Record.Set(KcxTypes::EP_END_DATE, c.end);
    CDeviceAxis axis;
    Scale(axis, c.unit, 0);
    CGFlagEvent flag;
    Place(flag, 2, 1);
    CConnector& connector = flag.GetConnector();
    connector.Build(axis, flag);
    ASSERT_TRUE(connector.GetStartArrow() && connector.GetEndArrow());
    EXPECT_NEAR(connector.GetStartArrow()->x, axis.GetXPosFromUnit(&c.first), 1e-6);
    EXPECT_NEAR(connector.GetEndArrow()->x, std::min(axis.right, axis.GetXPosFromUnit(&c.last)), 1e-6);
  }
}

}  // namespace
