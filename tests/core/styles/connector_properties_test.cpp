/*
 * Checks how a connector's five optional properties are stored, compared and shared. In the record
 * each property is a presence byte, followed by its value if it is set. Colours are held in a
 * common pool, so objects with equal colours refer to one entry, and the tests look at that pool
 * as well as at the objects.
 */
#include "core/styles/connector_properties.h"

#include <gtest/gtest.h>

#include "tests/support/record_checks.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::ExpectCutShortFails;
using testing_support::ExpectRecord;
using testing_support::LE;
using testing_support::MemoryStream;

using ConnectorPropertiesTest = testing_support::StartedLibrary;

TEST_F(ConnectorPropertiesTest, RecordsEmptyAndFull) {
  ExpectRecord(CConnectorProperties(), std::string(5, '\0'));

  CConnectorProperties full;
  const CPenStyle outer(0, 2.0 / 72), inner(2, 1.0 / 72);
  const COLORREF outerColor = 0x111111, innerColor = 0x222222;
  full.SetOuterPenStyle(&outer);
  full.SetInnerPenStyle(&inner);
  full.SetOuterPenColor(&outerColor);
  full.SetInnerPenColor(&innerColor);
  full.SetShape(CConnectorShape::FromSTD_SHAPE(CConnectorShape::STD_SHAPE_FILLED));
  // The sizes add up to 63: two pens of 1 + 4 + 8, two colours of 1 + 4, and an arrowhead of 1 +
  // 26.
  const std::string expected = "\x01" + LE(uint32_t{0}) + LE(2.0 / 72) + "\x01" + LE(uint32_t{2}) + LE(1.0 / 72) +
                               "\x01" + LE(outerColor) + "\x01" + LE(innerColor) + "\x01" + LE(0.1) + LE(0.09) +
                               LE(0.0) + "\x01\x01";
  ASSERT_EQ(expected.size(), 63u);
  ExpectRecord(full, expected);
  ExpectCutShortFails(expected, full);
  ExpectCutShortFails(expected, CConnectorProperties());
}

TEST_F(ConnectorPropertiesTest, SharedColoursAndTheirRelease) {
  const COLORREF blue = 0xFF0000;
  CConnectorProperties a, b;
  a.SetOuterPenColor(&blue);
  b.SetOuterPenColor(&blue);
  EXPECT_EQ(a, b);
  EXPECT_EQ(GetPools()->m_Colors.Length(), 1);
  b.SetOuterPenColor(nullptr);
  EXPECT_EQ(*a.GetOuterPenColor(), blue);
  EXPECT_NE(a, b);
  // Exactly one direction must hold; which object comes first is left open.
  EXPECT_NE(a < b, b < a);
  EXPECT_EQ(a <= b, !(a > b));
}

TEST_F(ConnectorPropertiesTest, ColourListOuterThenInner) {
  ARRAY<COLORREF> colors;
  // This value stands for no colour: the property becomes null, but the entry still counts among
  // the two taken and is given back by GetColors.
  colors.Insert(0xFFFFFFFF);
  colors.Insert(0x000000FF);
  CConnectorProperties props;
  EXPECT_EQ(props.SetColors(colors, 0), 2);
  EXPECT_EQ(props.GetOuterPenColor(), nullptr);
  EXPECT_EQ(*props.GetInnerPenColor(), 0xFFu);
  ARRAY<COLORREF> back;
  props.GetColors(back);
  ASSERT_EQ(back.Length(), 2);
  EXPECT_EQ(back[0], 0xFFFFFFFFu);
  EXPECT_EQ(back[1], 0xFFu);
}

}  // namespace
