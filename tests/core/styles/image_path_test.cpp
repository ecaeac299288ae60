/*
 * Checks that clearing a tagImagePath makes it equal to a default one, and that its six comparison
 * operators agree with one another on a table of pairs tried in both directions.
 */
#include "core/styles/image_path.h"

#include <gtest/gtest.h>

namespace {

TEST(ImagePath, ClearEmptiesPathAndNumbers) {
  tagImagePath path(L"a.png", 1, 2, 3, 4);
  path.Clear();
  EXPECT_EQ(path, tagImagePath());
  EXPECT_TRUE(path.m_Path.IsEmpty());
  EXPECT_EQ(path.m_nOffset + path.m_nLength + path.m_nWidth + path.m_nHeight, 0u);
}

// The numbers are compared before the path: z.png at offset 1 sorts below a.png at offset 2.
// Offsets are unsigned, so 0x80000000 is above 1, where a signed comparison would make it
// negative. The path comes last and is case-sensitive.
TEST(ImagePath, OrderAndEqualityAgree) {
  const struct {
    const char* name;
    tagImagePath a, b;
    int order;  // of a against b
  } cases[] = {
      {"same", {L"a.png", 1, 2, 3, 4}, {L"a.png", 1, 2, 3, 4}, 0},
      {"paths differ only in case", {L"A.png", 0, 0, 0, 0}, {L"a.png", 0, 0, 0, 0}, -1},
      {"offset first", {L"z.png", 1, 0, 0, 0}, {L"a.png", 2, 0, 0, 0}, -1},
      {"offsets unsigned", {L"a.png", 0x80000000u, 0, 0, 0}, {L"a.png", 1, 0, 0, 0}, 1},
      {"then length", {L"a.png", 1, 9, 0, 0}, {L"a.png", 1, 8, 0, 0}, 1},
      {"then width", {L"a.png", 1, 1, 2, 9}, {L"a.png", 1, 1, 3, 0}, -1},
      {"then height", {L"a.png", 1, 1, 1, 5}, {L"a.png", 1, 1, 1, 4}, 1},
      {"then the path", {L"b.png", 1, 1, 1, 1}, {L"a.png", 1, 1, 1, 1}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a == c.b, c.order == 0);
    EXPECT_EQ(c.a != c.b, c.order != 0);
    EXPECT_EQ(c.a > c.b, c.order > 0);
    EXPECT_EQ(c.a < c.b, c.order < 0);
    EXPECT_EQ(c.b > c.a, c.order < 0);
    EXPECT_EQ(c.a <= c.b, c.order <= 0);
    EXPECT_EQ(c.a >= c.b, c.order >= 0);
  }
}

}  // namespace
