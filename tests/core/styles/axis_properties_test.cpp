/*
 * Checks an axis's border bits, shadow, label fonts and label colours through their stored bytes,
 * their ordering and their colour list. The optional values are set through pointers and read back
 * as null when unset; in the record each is a zero byte when absent, or a 1 followed by its data.
 * The colour list has no such flag and marks an unset colour with 0xFFFFFFFF instead.
 */
#include "core/styles/axis_properties.h"

#include <gtest/gtest.h>

#include "tests/support/record_checks.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::ExpectCutShortFails;
using testing_support::ExpectRecord;
using testing_support::LE;
using testing_support::MemoryStream;
using testing_support::RecordOf;

class AxisPropertiesTest : public testing_support::StartedLibrary {
 protected:
  static LOGFONTW Font(const wchar_t* face) {
    LOGFONTW font{};
    // Zeroing the structure matters: the expected record has 24 zero bytes between the height and
    // the face name.
    font.lfHeight = 8;
    SetFaceName(font, face);
    return font;
  }
};

TEST_F(AxisPropertiesTest, RecordsEmptyAndFull) {
  // Four bytes of border bits and one absent flag for each of the five optional values: 4 + 5 = 9.
  ExpectRecord(CDeviceAxisProperties(), std::string(9, '\0'));

  CDeviceAxisProperties full;
  const CShadow shadow = CShadow::GetStandardShadow(DIR_BOTTOM);
  const LOGFONTW greater = Font(L"Arial"), lesser = Font(L"Tahoma");
  const COLORREF greaterColor = 0xAA, lesserColor = 0xBB;
  // Bit 4 lies outside the four border bits and is dropped, so 0x1F is kept and stored as 0xF.
  full.SetBorderVisibility(0x1F);
  full.SetShadow(&shadow);
  full.SetGreaterFont(&greater);
  full.SetLesserFont(&lesser);
  full.SetGreaterFontColor(&greaterColor);
  full.SetLesserFontColor(&lesserColor);
  EXPECT_EQ(full.GetBorderVisibility(), 0xFu);
  // A font takes 60 bytes: 4 for the height, 24 zeros, and a face name of one byte per character
  // padded to 32.
  const auto font = [](const std::string& face) {
    return LE(int32_t{8}) + std::string(24, '\0') + face + std::string(32 - face.size(), '\0');
  };
  // The record pairs each font with its colour, greater before lesser, whereas the colour list
  // puts lesser first.
  const std::string expected = LE(uint32_t{0xF}) + "\x01" + RecordOf(shadow) + "\x01" + font("Arial") + "\x01" +
                               LE(greaterColor) + "\x01" + font("Tahoma") + "\x01" + LE(lesserColor);
  ExpectRecord(full, expected);
  // The cut record is tried against a filled object and an empty one, since a failed read starts
  // from different contents in each.
  ExpectCutShortFails(expected, full);
  ExpectCutShortFails(expected, CDeviceAxisProperties());
}

TEST_F(AxisPropertiesTest, OrderIsConsistentAndShadowsCompareByValue) {
  const CShadow shadows[] = {CShadow::GetStandardShadow(DIR_BOTTOM), CShadow::GetStandardShadow(DIR_RIGHT)};
  const LOGFONTW font = Font(L"Arial");
  std::vector<CDeviceAxisProperties> values(8);
  // Three bits of i choose the border, the greater font and the shadow, giving eight distinct
  // values; i = 5 has border 1, no font and the second shadow.
  for (size_t i = 0; i < values.size(); ++i) {
    values[i].SetBorderVisibility(i & 1);
    if (i & 2) values[i].SetGreaterFont(&font);
    values[i].SetShadow(&shadows[(i >> 2) & 1]);
  }
  for (const auto& a : values) {
    for (const auto& b : values) {
      EXPECT_FALSE(a < b && b < a);
      // Equality must agree with the ordering: two values are equal exactly when neither comes
      // before the other.
      EXPECT_EQ(a == b, !(a < b) && !(b < a));
      EXPECT_EQ(a > b, b < a);
    }
  }
  CDeviceAxisProperties x, y;
  x.SetShadow(&shadows[0]);
  y.SetShadow(&shadows[0]);
  EXPECT_EQ(x, y);
}

TEST_F(AxisPropertiesTest, ColourListLesserThenGreater) {
  CDeviceAxisProperties props;
  ARRAY<COLORREF> colors;
  props.GetColors(colors);
  ASSERT_EQ(colors.Length(), 2);
  EXPECT_EQ(colors[0], 0xFFFFFFFFu);
  colors[0] = 0x1;
  colors[1] = 0x2;
  // The result is the index after the last colour taken: starting at 0 and using two gives 2,
  // where a next reader of the same list would go on.
  EXPECT_EQ(props.SetColors(colors, 0), 2);
  EXPECT_EQ(*props.GetLesserFontColor(), 0x1u);
  EXPECT_EQ(*props.GetGreaterFontColor(), 0x2u);
  // Writing the unset marker back clears the colours to null, so a list read from one object and
  // set on another keeps unset values unset.
  colors[0] = colors[1] = 0xFFFFFFFF;
  props.SetColors(colors, 0);
  EXPECT_EQ(props.GetLesserFontColor(), nullptr);
  EXPECT_EQ(props.GetGreaterFontColor(), nullptr);
}

}  // namespace
