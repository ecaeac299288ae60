/*
 * Tests two sets of optional node values, where a value that was not set is different from one set
 * to a default. The extended set adds a fill to the base's outline colour, node type, pen and
 * shadow. In a record a presence byte comes before each value, and an absent value is that byte
 * alone. The tests cover these records, the comparison operators and the conversion between a fill
 * and a flat list of colours.
 */
#include "core/styles/node_properties.h"

#include <gtest/gtest.h>

#include "tests/support/record_checks.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::ExpectCutShortFails;
using testing_support::ExpectRecord;
using testing_support::LE;
using testing_support::MemoryStream;
using testing_support::RecordOf;

class NodePropertiesTest : public testing_support::StartedLibrary {
 protected:
  static CFillStyle Solid(COLORREF color) {
    CFillStyle fill;
    fill.m_nKind = CFillStyle::FILL_SOLID;
    fill.m_Color1 = color;
    return fill;
  }
};

// An empty set writes one zero byte for each value it could hold, so the base takes 4 bytes and
// the extended set 5.
TEST_F(NodePropertiesTest, RecordsEmptyAndFull) {
  ExpectRecord(CDeviceNodeProperties(), std::string(4, '\0'));
  ExpectRecord(CDeviceNodePropertiesEx(), std::string(5, '\0'));

  CDeviceNodePropertiesEx full;
  const COLORREF outline = 0x0000FF;
  const CPenStyle pen(1, 3.0 / 72);
  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM_RIGHT);
  const CFillStyle fill = Solid(0x00FF00);
  full.SetFgColor(&outline);
  full.SetNodeType(NODE_TAB_UPRIGHT);
  full.SetFgStyle(&pen);
  full.SetShadow(&shadow);
  full.SetFill(&fill);
  const std::string base = "\x01" + LE(outline) + "\x01" + LE(uint32_t{7}) + "\x01" + RecordOf(pen) + "\x01" +
                           RecordOf(shadow);
  const std::string expected = base + "\x01" + RecordOf(fill);
  ExpectRecord(full, expected);
  ExpectCutShortFails(expected, full);
  // The empty target matters as well: a value stored before the cut would show up in it, while the
  // full target already holds the same values.
  ExpectCutShortFails(expected, CDeviceNodePropertiesEx());
  // Through its base type the same object writes the four base values and leaves out the fill.
  ExpectRecord(static_cast<const CDeviceNodeProperties&>(full), base);
}

// Types 0 to 8 are the valid range; 9 and -1 become rectangles. Both the setter and Read must do
// this, because a record can hold any number.
TEST_F(NodePropertiesTest, NodeTypesOutsideTheShapesBecomeRectangles) {
  const struct {
    int32_t given;
    NODE_TYPE kept;
  } cases[] = {{0, NODE_NONE}, {8, NODE_ROUNDER_RECTANGLE}, {9, NODE_RECTANGLE}, {-1, NODE_RECTANGLE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    CDeviceNodeProperties set;
    set.SetNodeType(static_cast<NODE_TYPE>(c.given));
    ASSERT_NE(set.GetNodeType(), nullptr);
    EXPECT_EQ(*set.GetNodeType(), c.kept);

    CDeviceNodeProperties read;
    // The bytes mean no colour, a node type that is present, no pen and no shadow.
    MemoryStream in(std::string(1, '\0') + "\x01" + LE(c.given) + std::string(2, '\0'));
    read.Read(&in);
    EXPECT_EQ(*read.GetNodeType(), c.kept);
  }
}

TEST_F(NodePropertiesTest, ComparisonsAreAConsistentOrder) {
  const COLORREF colors[] = {1, 2};
  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM);
  const CFillStyle fills[] = {Solid(5), Solid(6)};
  std::vector<CDeviceNodePropertiesEx> values(8);
  for (size_t i = 0; i < values.size(); ++i) {
    // The bits of i choose which values are set, so absent and present values meet in many pairs.
    // For i = 7 the set has the second colour, the shadow and the second fill.
    if (i & 1) values[i].SetFgColor(&colors[(i >> 1) & 1]);
    if (i & 2) values[i].SetShadow(&shadow);
    if (i & 4) values[i].SetFill(&fills[i & 1]);
  }
  for (const auto& a : values) {
    for (const auto& b : values) {
      EXPECT_FALSE(a < b && b < a);
      EXPECT_EQ(a == b, !(a < b) && !(b < a));
      EXPECT_EQ(a > b, b < a);
      EXPECT_EQ(a >= b, !(a < b));
    }
  }
}

// The list holds the outline colour and then the two fill colours, and SetColors returns the next
// unread index, 3. The value 0xFFFFFFFF stands for no colour and decides the kind of fill that is
// made. GetColors still returns three entries, so positions stay fixed.
TEST_F(NodePropertiesTest, FillColoursMakeAFillOfTheRightKind) {
  const struct {
    const char* name;
    COLORREF first, second;
    int32_t kind;
  } cases[] = {
      {"two colours give a gradient", 0x10, 0x20, CFillStyle::FILL_GRADIENT},
      {"one colour gives a solid fill", 0x10, 0xFFFFFFFF, CFillStyle::FILL_SOLID},
      {"no colour stays no fill", 0xFFFFFFFF, 0xFFFFFFFF, CFillStyle::FILL_NONE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ARRAY<COLORREF> colors;
    colors.Insert(0x30);
    colors.Insert(c.first);
    colors.Insert(c.second);
    CDeviceNodePropertiesEx props;
    EXPECT_EQ(props.SetColors(colors, 0), 3);
    EXPECT_EQ(*props.GetFgColor(), 0x30u);
    ASSERT_NE(props.GetFill(), nullptr);
    EXPECT_EQ(props.GetFill()->m_nKind, c.kind);
    ARRAY<COLORREF> back;
    props.GetColors(back);
    ASSERT_EQ(back.Length(), 3);
    EXPECT_EQ(back[1], c.first);
    EXPECT_EQ(back[2], c.second);
  }
  CDeviceNodePropertiesEx picture;
  CFillStyle pictureFill;
  pictureFill.m_nKind = CFillStyle::FILL_PICTURE;
  picture.SetFill(&pictureFill);
  ARRAY<COLORREF> colors;
  colors.Insert(0x40);
  colors.Insert(0x50);
  picture.SetFillColors(colors, 0);
  EXPECT_EQ(picture.GetFill()->m_nKind, CFillStyle::FILL_PICTURE);  // an existing fill keeps its kind
}

}  // namespace
