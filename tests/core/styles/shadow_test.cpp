// CShadow: offsets, geometry, comparison, solid shadows and its record.
#include "core/styles/shadow.h"

#include <limits>

#include <gtest/gtest.h>

#include "tests/support/record_checks.h"

namespace {

using testing_support::LE;

// Pins down how a shadow's two signed offsets and its blur give its direction and the room its
// parent must leave, in what order the fields decide a comparison, and which bytes are stored.
// Expected numbers are written out as literals, so a change of behaviour in CShadow shows up here.
// Offset builds plain inputs with blur 0 unless told otherwise, while the standard shadows supply
// inputs with every field filled.
CShadow Offset(int32_t x, int32_t y, int32_t blur = 0) {
  CShadow shadow;
  shadow.m_nXOffset = x;
  shadow.m_nYOffset = y;
  shadow.m_nBlurSize = blur;
  return shadow;
}

// Bits 1 and 2 move the shadow up and down, 4 and 8 left and right. When opposite bits meet, the
// lower one wins: 3 gives y -7 and 12 gives x -7. Directions 0 and 16 move nothing and also get no
// blur.
TEST(StandardShadow, OffsetsFollowTheDirectionBits) {
  const struct {
    int32_t direction, x, y, blur;
  } cases[] = {
      {0, 0, 0, 0},    {1, 0, -7, 6},  {2, 0, 7, 6},   {4, -7, 0, 6},  {5, -7, -7, 6},  {6, -7, 7, 6},
      {8, 7, 0, 6},    {9, 7, -7, 6},  {10, 7, 7, 6},  {12, -7, 0, 6}, {3, 0, -7, 6},   {16, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    const CShadow shadow = CShadow::GetStandardShadow(static_cast<DIRECTION>(c.direction));
    EXPECT_EQ(shadow.m_nXOffset, c.x);
    EXPECT_EQ(shadow.m_nYOffset, c.y);
    EXPECT_EQ(shadow.m_nBlurSize, c.blur);
    EXPECT_EQ(shadow.m_fOpacity, 0.5f);
    EXPECT_EQ(shadow.m_Color, 0x8C8C8Cu);
    EXPECT_EQ(shadow.m_BackingColor, CShadow::kNoColor);
  }
}

// The expected parent offset on each axis is blur minus offset, never below zero. With offsets
// (-3, 4) and blur 2 that is 2 + 3 = 5 and 2 - 4, raised to 0.
TEST(ShadowGeometry, DirectionAndParentOffset) {
  const struct {
    CShadow shadow;
    int32_t direction;
    LONG x, y;
  } cases[] = {
      {CShadow(), 0, 6, 6},
      {Offset(-3, 0), 4, 3, 0},
      {Offset(5, -1), 9, 0, 1},
      {Offset(0, -4, 2), 1, 2, 6},
      {Offset(0, 4, 2), 2, 2, 0},
      {Offset(-3, 4, 2), 6, 5, 0},
      {Offset(3, 0, 2), 8, 0, 2},
      {CShadow::GetStandardShadow(DIR_TOP_LEFT), 5, 13, 13},
      {CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT), 10, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shadow.m_nXOffset << "," << c.shadow.m_nYOffset);
    EXPECT_EQ(c.shadow.GetDirection(), c.direction);
    EXPECT_EQ(c.shadow.GetParentOffset(), CPoint(c.x, c.y));
  }
}

TEST(ShadowComparison, EveryFieldCountsInItsTurn) {
  CShadow base = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
  CShadow backing = base;
  backing.m_BackingColor = 0xFFFFFF;
  EXPECT_NE(base, backing);
  EXPECT_GT(base, backing);  // none (0xFFFFFFFF) orders above white

  CShadow blurrier = base;
  blurrier.m_nBlurSize = 7;
  blurrier.m_BackingColor = 0;  // the blur decides before the backing colour
  EXPECT_GT(blurrier, base);

  // Opacity 0.25 against 0.5 must win although x offset 100 against 7 points the other way.
  CShadow lighter = base;
  lighter.m_fOpacity = 0.25f;
  lighter.m_nXOffset = 100;  // opacity decides first
  EXPECT_LT(lighter, base);

  // NaN has no order, so Compare answers -1 from both sides and a shadow with NaN opacity differs
  // even from itself; such shadows must not be used as sorted keys.
  CShadow unknown = base;
  unknown.m_fOpacity = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(unknown.Compare(base), -1);
  EXPECT_EQ(base.Compare(unknown), -1);
  EXPECT_NE(unknown, unknown);
}

TEST(ShadowSolid, BuildSolidShadowBacksWithWhite) {
  // The target starts with unlike values to show that a null source resets every field to the
  // default before white is set.
  CShadow target = Offset(1, 1, 1);
  CShadow::BuildSolidShadow(nullptr, target);
  CShadow expected;
  expected.m_BackingColor = 0xFFFFFF;
  EXPECT_EQ(target, expected);

  const CShadow source = CShadow::GetStandardShadow(DIR_LEFT);
  CShadow::BuildSolidShadow(&source, target);
  expected = source;
  expected.m_BackingColor = 0xFFFFFF;
  EXPECT_EQ(target, expected);
}

TEST(ShadowRecord, TwentyFourBytesRoundTripAndCutShortFails) {
  CShadow shadow = CShadow::GetStandardShadow(DIR_TOP_LEFT);
  shadow.m_BackingColor = 0x123456;
  // The blur is stored last, after both colours, although it decides before the backing colour in
  // a comparison.
  const std::string expected = LE(0.5f) + LE(int32_t{-7}) + LE(int32_t{-7}) + LE(uint32_t{0x8C8C8C}) +
                               LE(uint32_t{0x123456}) + LE(int32_t{6});
  ASSERT_EQ(expected.size(), 24u);
  testing_support::ExpectRecord(shadow, expected);

  CShadow back;
  testing_support::MemoryStream in(expected);
  back.Read(&in);
  EXPECT_EQ(back, shadow);
  testing_support::ExpectCutShortFails(expected, CShadow::GetStandardShadow(DIR_RIGHT));
}

}  // namespace
