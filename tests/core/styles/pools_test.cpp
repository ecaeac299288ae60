// CPools: which values share one pooled item, and copies of the pools.
#include "core/styles/pools.h"
#include "tests/support/log_font.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tests/support/started_library.h"

namespace {

// Checks how the shared pools decide that two values are the same item, and how long an item
// lives. Adding a value returns an identifier that counts as a reference; equal values get the
// same identifier, and an item leaves its pool when the last identifier goes. The fixture tests
// therefore rely on scope: an identifier held in a local keeps its item, and an expected pool
// length is right only while nothing else has added to that pool. The last test builds its own
// pools and does without the fixture.
constexpr double kPointInches = 1.0 / 72.0;

class PoolsTest : public testing_support::StartedLibrary {
 protected:
  CPools& pools() { return *GetPools(); }
};

TEST_F(PoolsTest, PensShareOnlyWhenTheirStoredValuesAgree) {
  const struct {
    const char* name;
    CPenStyle a, b;
    bool shared;
  } cases[] = {
      {"no pen whatever the width", CPenStyle(5, kPointInches), CPenStyle(5, 4 * kPointInches), true},
      {"same width", CPenStyle(0, 2 * kPointInches), CPenStyle(0, 2 * kPointInches), true},
      {"same screen pixel, other width", CPenStyle(0, kPointInches), CPenStyle(0, 1.3 * kPointInches), false},
      {"other pixel count", CPenStyle(0, kPointInches), CPenStyle(0, 3 * kPointInches), false},
      {"other style", CPenStyle(0, kPointInches), CPenStyle(2, kPointInches), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both identifiers are locals of the loop body, so each row starts with an empty pool and the
    // expected lengths of 1 and 2 hold.
    CPenStyleID a = pools().m_Pens.Add(c.a);
    CPenStyleID b = pools().m_Pens.Add(c.b);
    EXPECT_EQ(a == b, c.shared);
    EXPECT_EQ(pools().m_Pens.Length(), c.shared ? 1 : 2);
    EXPECT_EQ(pools().m_Pens.GetReferenceCount(a), c.shared ? 2 : 1);
    EXPECT_EQ(pools().m_Pens.Get(b)->m_dWidth, c.shared ? c.a.m_dWidth : c.b.m_dWidth);  // its own width
  }
  EXPECT_EQ(pools().m_Pens.Length(), 0);  // each value left with its last identifier
}

LOGFONTW PooledFont(const wchar_t* face, LONG height) {
  return testing_support::LogFont({.face = face, .height = height, .weight = 400});
}

TEST_F(PoolsTest, FontsCompareFieldsThenFaceNamesWithoutCase) {
  CFontID arial = pools().m_Fonts.Add(PooledFont(L"Arial", -12));
  CFontID shouting = pools().m_Fonts.Add(PooledFont(L"ARIAL", -12));
  EXPECT_EQ(arial, shouting);
  EXPECT_EQ(pools().m_Fonts.Length(), 1);

  LOGFONTW italic = PooledFont(L"Arial", -12);
  italic.lfItalic = 1;
  const LOGFONTW base = PooledFont(L"Arial", -12), taller = PooledFont(L"Arial", -11), times = PooledFont(L"Times New Roman", -12);
  // CmpLogFont takes the address of a pointer to each font, so named pointers are needed.
  const LOGFONTW* pBase = &base;
  const LOGFONTW* pItalic = &italic;
  const LOGFONTW* pTaller = &taller;
  const LOGFONTW* pTimes = &times;
  EXPECT_EQ(CmpLogFont(&pItalic, &pBase), 1);
  // Heights compare as signed numbers: -12 is less than -11, so the base font comes first.
  EXPECT_EQ(CmpLogFont(&pBase, &pTaller), -1);
  EXPECT_EQ(CmpLogFont(&pBase, &pTimes), -1);
}

TEST_F(PoolsTest, EqualFillsShareOneItem) {
  CFillStyle red;
  red.m_nKind = CFillStyle::FILL_SOLID;
  red.m_Color1 = 0x0000FF;
  CFillStyle sameRed = red;
  sameRed.m_Color2 = 0x123456;  // not used by a solid fill
  CFillStyleID a = pools().m_Fills.Add(red);
  CFillStyleID b = pools().m_Fills.Add(sameRed);
  EXPECT_EQ(a, b);
  EXPECT_EQ(pools().m_Fills.Length(), 1);
  EXPECT_EQ(pools().m_Fills.GetReferenceCount(a), 2);
}

TEST_F(PoolsTest, ConnectorShapesWithANaNNeverShareAnotherItem) {
  CConnectorShapeID standard = pools().m_ConnectorShapes.Add(CConnectorShape::m_StdShapes[1]);
  // A NaN is neither less nor greater than any number, so a comparison built on those two tests
  // alone would call it equal to its neighbour.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  CConnectorShapeID odd = pools().m_ConnectorShapes.Add(CConnectorShape(CTSize<double>(nan, 0), 0, true, true));
  EXPECT_NE(standard, odd);
  EXPECT_EQ(pools().m_ConnectorShapes.Length(), 2);
  // The standard shape must still be found with the odd one in the pool.
  EXPECT_EQ(pools().m_ConnectorShapes.Add(CConnectorShape::m_StdShapes[1]), standard);
}

TEST_F(PoolsTest, IdentifierComparisonsCountAnInvisibleValueAsAbsent) {
  CFillStyle solid;
  solid.m_nKind = CFillStyle::FILL_SOLID;
  solid.m_Color1 = 0;
  CFillStyleID none = pools().m_Fills.Add(CFillStyle());
  CFillStyleID filled = pools().m_Fills.Add(solid);
  // An identifier that holds nothing and one that holds a default fill both count as absent, so
  // they compare as 0 in either order.
  const CFillStyleID empty;
  EXPECT_EQ(CompareFillIDs(empty, none), 0);
  EXPECT_EQ(CompareFillIDs(none, empty), 0);
  EXPECT_EQ(CompareFillIDs(empty, filled), -1);
  EXPECT_EQ(CompareFillIDs(filled, empty), 1);
  EXPECT_EQ(CompareFillIDs(empty, empty), 0);
  EXPECT_EQ(CompareFillIDs(filled, CFillStyleID(filled)), 0);
  // The sign must flip when the arguments are swapped, or a sort over identifiers would be
  // inconsistent.
  EXPECT_EQ(CompareFillIDs(none, filled), -CompareFillIDs(filled, none));
  EXPECT_NE(CompareFillIDs(none, filled), 0);

  CShadowID flat = pools().m_Shadows.Add(CShadow());
  CShadowID cast = pools().m_Shadows.Add(CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT));
  const CShadowID noShadow;
  EXPECT_EQ(CompareShadowIDs(flat, noShadow), 0);
  EXPECT_EQ(CompareShadowIDs(noShadow, cast), -1);
  EXPECT_EQ(CompareShadowIDs(cast, noShadow), 1);
  EXPECT_EQ(CompareShadowIDs(cast, pools().m_Shadows.Add(CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT))), 0);
}

TEST_F(PoolsTest, ImageInUseMatchesPathsWithCaseAndNeverTheEmptyPath) {
  CFillStyle picture;
  picture.m_nKind = CFillStyle::FILL_PICTURE;
  picture.m_Picture.m_Path = L"/cases/Exhibit.png";
  CFillStyleID plain = pools().m_Fills.Add(CFillStyle());  // an empty picture path
  EXPECT_FALSE(IsImageInUse(L""));
  EXPECT_FALSE(IsImageInUse(nullptr));
  EXPECT_FALSE(IsImageInUse(L"/cases/Exhibit.png"));
  CFillStyleID used = pools().m_Fills.Add(picture);
  EXPECT_TRUE(IsImageInUse(L"/cases/Exhibit.png"));
  EXPECT_FALSE(IsImageInUse(L"/cases/exhibit.png"));
  EXPECT_FALSE(IsImageInUse(L""));
  used.Release();
  EXPECT_FALSE(IsImageInUse(L"/cases/Exhibit.png"));  // gone with its last identifier
}

TEST(PoolsLifetime, CopiesShareTheSameValues) {
  CPools first;
  // The copy is made before any value is added, so seeing the colour through second proves that
  // the pools themselves are shared, not their contents copied.
  CPools second(first);
  CColorID red = first.m_Colors.Add(0x0000FF);
  EXPECT_EQ(second.m_Colors.Length(), 1);
  EXPECT_EQ(second.m_Colors.Find(0x0000FF), red);
  CPools third;
  third = first;
  EXPECT_EQ(third.m_Colors.Length(), 1);
}

}  // namespace
