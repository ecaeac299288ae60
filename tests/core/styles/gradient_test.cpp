// CGradient: colours and points built for each direction.
#include "core/styles/gradient.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kGradientRed = 0x0000FF, kGradientBlue = 0xFF0000;

// The numbers combine as bits: 1 and 2 run vertically, 4 and 8 horizontally, and 5, 6, 9 and 10
// are diagonals. Opposite directions keep the same line and swap the colours, as 6 and 9 do from
// the top right to the bottom left. 16 and 32 run from the centre to the bottom right and set the
// path flag. Direction 0 uses the first colour at both ends.
TEST(GradientBuild, EveryDirectionPlacesColoursAndPoints) {
  const CRect rect(10, 20, 111, 71);  // centre (60, 45)
  const struct {
    int32_t direction;
    COLORREF start, end;
    CPoint from, to;
    int32_t path;
  } cases[] = {
      {0, kGradientRed, kGradientRed, {10, 20}, {111, 20}, 0},     {1, kGradientRed, kGradientBlue, {10, 20}, {10, 71}, 0},
      {2, kGradientBlue, kGradientRed, {10, 20}, {10, 71}, 0},     {4, kGradientRed, kGradientBlue, {10, 20}, {111, 20}, 0},
      {5, kGradientRed, kGradientBlue, {10, 20}, {111, 71}, 0},    {6, kGradientBlue, kGradientRed, {111, 20}, {10, 71}, 0},
      {8, kGradientBlue, kGradientRed, {10, 20}, {111, 20}, 0},    {9, kGradientRed, kGradientBlue, {111, 20}, {10, 71}, 0},
      {10, kGradientBlue, kGradientRed, {10, 20}, {111, 71}, 0},   {16, kGradientRed, kGradientBlue, {60, 45}, {111, 71}, 1},
      {32, kGradientBlue, kGradientRed, {60, 45}, {111, 71}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    CGradient gradient;
    gradient.Build(rect, kGradientRed, kGradientBlue, static_cast<DIRECTION>(c.direction));
    EXPECT_EQ(gradient.m_StartColor, c.start);
    EXPECT_EQ(gradient.m_EndColor, c.end);
    EXPECT_EQ(gradient.m_StartPoint, c.from);
    EXPECT_EQ(gradient.m_EndPoint, c.to);
    EXPECT_EQ(gradient.m_bPath, c.path);
    EXPECT_EQ(gradient.m_Direction, c.direction);
  }
}

// The centre is the left edge plus half the width, truncated: 101 / 2 is 50, and -101 + 50 is -51.
// Halving the sum of the edges would give -50 instead, so the negative rectangle tells the two
// formulas apart.
TEST(GradientBuild, CentreHalvesTruncate) {
  CGradient gradient;
  gradient.Build(CRect(0, 0, 101, 51), kGradientRed, kGradientBlue, DIR_CENTRE);
  EXPECT_EQ(gradient.m_StartPoint, CPoint(50, 25));
  gradient.Build(CRect(-101, -51, 0, 0), kGradientRed, kGradientBlue, DIR_EDGE);
  EXPECT_EQ(gradient.m_StartPoint, CPoint(-51, -26));  // halves of 50 and 25 from the left and top
}

// The first Build leaves known values behind. Building with direction 3 then stores the direction
// and clears the path flag, but the colours and points remain those of the earlier rectangle.
TEST(GradientBuild, AnUnknownDirectionKeepsColoursAndPoints) {
  CGradient gradient;
  gradient.Build(CRect(0, 0, 10, 10), kGradientRed, kGradientBlue, DIR_CENTRE);
  gradient.Build(CRect(50, 50, 60, 60), kGradientBlue, kGradientBlue, static_cast<DIRECTION>(3));
  EXPECT_EQ(gradient.m_Direction, 3);
  EXPECT_EQ(gradient.m_bPath, 0);
  EXPECT_EQ(gradient.m_StartColor, kGradientRed);
  EXPECT_EQ(gradient.m_StartPoint, CPoint(5, 5));
  EXPECT_EQ(gradient.m_EndPoint, CPoint(10, 10));
}

// Clear resets the colours to white and drops the path flag, while the start point keeps its last
// built value of (5, 5).
TEST(GradientBuild, ClearLeavesThePoints) {
  CGradient gradient;
  EXPECT_EQ(gradient.m_StartPoint, CPoint(0, 0));
  EXPECT_EQ(gradient.m_Direction, DIR_LEFT);
  EXPECT_EQ(gradient.m_StartColor, 0xFFFFFFu);
  gradient.Build(CRect(0, 0, 10, 10), kGradientRed, kGradientBlue, DIR_CENTRE);
  gradient.Clear();
  EXPECT_EQ(gradient.m_bPath, 0);
  EXPECT_EQ(gradient.m_EndColor, 0xFFFFFFu);
  EXPECT_EQ(gradient.m_StartPoint, CPoint(5, 5));
}

}  // namespace
