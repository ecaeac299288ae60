// CFlagEventShape: the standard shapes, their order and their record.
#include "core/styles/flag_event_shape.h"

#include <gtest/gtest.h>

#include "tests/support/record_checks.h"

namespace {

using testing_support::LE;

// A row's index is its shape number, and FromShape, AsShape and the constructor must agree on it.
// In rows 0 to 7 an odd number is the fitted form of the even one before it: 3 is the upright tab
// of 2 with fit set. Inserting or moving a row would renumber the shapes.
TEST(StandardFlagShapes, TheNineShapesAndTheirNumbers) {
  const struct {
    NODE_TYPE head;
    bool fit, inHead;
  } table[9] = {
      {NODE_RECTANGLE, false, false},         {NODE_RECTANGLE, true, false},
      {NODE_TAB_UPRIGHT, false, false},       {NODE_TAB_UPRIGHT, true, false},
      {NODE_TAB_SLANTED_RIGHT, false, false}, {NODE_TAB_SLANTED_RIGHT, true, false},
      {NODE_TAB_SLANTED_LEFT, false, false},  {NODE_TAB_SLANTED_LEFT, true, false},
      {NODE_ROUNDED_RECTANGLE, false, true},
  };
  for (int32_t n = 0; n < 9; ++n) {
    SCOPED_TRACE(n);
    const CFlagEventShape shape = CFlagEventShape::FromShape(static_cast<FLAG_SHAPE>(n));
    EXPECT_EQ(shape, CFlagEventShape(table[n].head, NODE_RECTANGLE, table[n].fit, table[n].inHead));
    EXPECT_EQ(shape.AsShape(), n);
    EXPECT_EQ(CFlagEventShape(static_cast<FLAG_SHAPE>(n)), shape);
  }
}

// The empty shape holds -1 for head and body, which is distinct from NODE_NONE. The nine standard
// shapes have a rectangular body, so a rounded body has no number either.
TEST(StandardFlagShapes, NumbersOutsideTheTableGiveTheEmptyShape) {
  const CFlagEventShape empty;
  EXPECT_EQ(empty.m_HeadType, -1);
  EXPECT_EQ(empty.m_BodyType, -1);
  EXPECT_EQ(empty.AsShape(), FLAG_SHAPE_NONE);
  for (int32_t n : {-2, -1, 9, 1000}) EXPECT_EQ(CFlagEventShape::FromShape(static_cast<FLAG_SHAPE>(n)), empty);
  EXPECT_EQ(CFlagEventShape(NODE_RECTANGLE, NODE_ROUNDED_RECTANGLE, false, false).AsShape(), FLAG_SHAPE_NONE);
}

// The cast to NODE_TYPE selects another overload of FromShape. Here unknown numbers such as -1 and
// 99 fall back to the plain rectangle, whereas the FLAG_SHAPE overload gives the empty shape.
TEST(StandardFlagShapes, BarBoxKindsMapToTheClosestShape) {
  const struct {
    int32_t type;
    FLAG_SHAPE shape;
  } cases[] = {{0, FLAG_SHAPE_RECT}, {1, FLAG_SHAPE_RECT}, {3, FLAG_SHAPE_RECT}, {4, FLAG_SHAPE_ROUNDED_BODY_IN_HEAD},
               {5, FLAG_SHAPE_TAB_SLANTED_LEFT}, {6, FLAG_SHAPE_TAB_SLANTED_RIGHT}, {7, FLAG_SHAPE_TAB},
               {8, FLAG_SHAPE_ROUNDED_BODY_IN_HEAD}, {-1, FLAG_SHAPE_RECT}, {99, FLAG_SHAPE_RECT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(CFlagEventShape::FromShape(static_cast<NODE_TYPE>(c.type)).AsShape(), c.shape);
  }
}

// The keys rank as head type, then body in head, then fit. The last shape has neither flag set and
// still sorts highest, because its head type is larger.
TEST(FlagShapeOrder, BodyInHeadCountsBeforeFit) {
  const CFlagEventShape plain(NODE_RECTANGLE, NODE_RECTANGLE, false, false);
  const CFlagEventShape fit(NODE_RECTANGLE, NODE_RECTANGLE, true, false);
  const CFlagEventShape inHead(NODE_RECTANGLE, NODE_RECTANGLE, false, true);
  const CFlagEventShape wider(NODE_ROUNDED_RECTANGLE, NODE_NONE, false, false);
  EXPECT_GT(fit, plain);
  EXPECT_GT(inHead, fit);
  EXPECT_GT(wider, inHead);  // the head type first
  EXPECT_LT(CFlagEventShape(), plain);  // -1 is below every kind
  EXPECT_TRUE(plain <= plain && plain >= plain && !(plain < plain));
}

// The layout is two 4-byte node types, head then body, followed by one byte for fit and one for
// body in head: 4 + 4 + 1 + 1 = 10.
TEST(FlagShapeRecord, TenBytesRoundTripAndCutShortFails) {
  const CFlagEventShape shape = CFlagEventShape::FromShape(FLAG_SHAPE_ROUNDED_BODY_IN_HEAD);
  const std::string expected = LE(int32_t{4}) + LE(int32_t{3}) + LE(uint8_t{0}) + LE(uint8_t{1});
  testing_support::ExpectRecord(shape, expected);
  testing_support::ExpectCutShortFails(expected, CFlagEventShape::FromShape(FLAG_SHAPE_TAB_FIT));

  CFlagEventShape back;
  testing_support::MemoryStream in(LE(int32_t{7}) + LE(int32_t{3}) + LE(uint8_t{2}) + LE(uint8_t{0}));
  back.Read(&in);
  EXPECT_EQ(back.AsShape(), FLAG_SHAPE_TAB_FIT);  // any non-zero flag byte is set
}

}  // namespace
