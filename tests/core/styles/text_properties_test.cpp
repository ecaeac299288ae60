// CDeviceTextProperties: records, repairs, comparison, sharing and colour lists.
#include "core/styles/text_properties.h"
#include "tests/support/log_font.h"

#include <gtest/gtest.h>

#include "core/styles/font_record.h"
#include "tests/support/record_checks.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::ExpectCutShortFails;
using testing_support::ExpectRecord;
using testing_support::LE;
using testing_support::MemoryStream;
using testing_support::RecordOf;

// Checks device text properties in which font, colour and alignment can each be absent, comparing
// their stored bytes with hand-built records. TextFont makes the font to set and FontBytes the
// bytes expected for it, so the two must agree on weight 700 and italic. The tests go on to values
// repaired while reading, to ordering, and to the font pool of the started library, where equal
// fonts share one item.
LOGFONTW TextFont(const wchar_t* face, int32_t height) {
  return testing_support::LogFont({.face = face, .height = height, .weight = 700, .italic = 1});
}

// Builds 60 bytes: five 32-bit numbers, eight single bytes and a 32-byte name padded with zeros.
// The explicit length 8 keeps the zero bytes that would otherwise end the literal. A face longer
// than 32 bytes would make the unsigned padding length wrap around.
std::string FontBytes(const std::string& face, int32_t height) {
  std::string bytes = LE(height) + LE(int32_t{0}) + LE(int32_t{0}) + LE(int32_t{0}) + LE(int32_t{700}) +
                      std::string("\x01\0\0\0\0\0\0\0", 8);
  return bytes + face + std::string(32 - face.size(), '\0');
}

using TextPropertiesTest = testing_support::StartedLibrary;

TEST_F(TextPropertiesTest, RecordsEmptyAndFull) {
  // Each absent property costs one zero presence byte, hence three in all.
  ExpectRecord(CDeviceTextProperties(), std::string(3, '\0'));

  CDeviceTextProperties full;
  const LOGFONTW font = TextFont(L"Café Sans", 12);
  const COLORREF color = 0x00123456;
  const DIRECTION alignment = static_cast<DIRECTION>(20);
  full.SetFont(&font);
  full.SetColor(&color);
  full.SetAlignment(&alignment);
  const std::string expected =
      "\x01" + FontBytes("Caf\xE9 Sans", 12) + "\x01" + LE(color) + "\x01" + LE(uint32_t{20});
  ExpectRecord(full, expected);
  ExpectCutShortFails(expected, full);
  ExpectCutShortFails(expected, CDeviceTextProperties());
}

TEST_F(TextPropertiesTest, ReadingFixesWhatTheRecordCannotMean) {
  const struct {
    const char* name;
    std::string record;
    std::string written;
  } cases[] = {
      {"alignment above 63 is dropped", std::string(2, '\0') + "\x01" + LE(uint32_t{64}), std::string(3, '\0')},
      {"alignment 63 stays", std::string(2, '\0') + "\x01" + LE(uint32_t{63}),
       std::string(2, '\0') + "\x01" + LE(uint32_t{63})},
      {"any non-zero presence byte counts", std::string(1, '\0') + "\x07" + LE(uint32_t{5}) + std::string(1, '\0'),
       std::string(1, '\0') + "\x01" + LE(uint32_t{5}) + std::string(1, '\0')},
      {"face name of 32 bytes is cut to 31", "\x01" + FontBytes(std::string(32, 'A'), 9) + std::string(2, '\0'),
       "\x01" + FontBytes(std::string(31, 'A'), 9) + std::string(2, '\0')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDeviceTextProperties props;
    MemoryStream in(c.record);
    // The whole record must be consumed even when a value is dropped, or whatever follows it in a
    // stream would be read from the wrong place. Writing the properties again then shows what was
    // kept.
    EXPECT_EQ(props.Read(&in), c.record.size());
    EXPECT_EQ(RecordOf(props), c.written);
  }
}

TEST_F(TextPropertiesTest, AlignmentZeroIsTheCentredDefaultInEveryComparison) {
  const auto withAlignment = [](int32_t value) {
    CDeviceTextProperties props;
    const DIRECTION alignment = static_cast<DIRECTION>(value);
    props.SetAlignment(&alignment);
    return props;
  };
  EXPECT_EQ(withAlignment(0), withAlignment(16));
  EXPECT_EQ(withAlignment(0).GetAlignment(), nullptr);
  // The values lie on both sides of 16. If 0 were compared as a plain number, it would sort below
  // 5 while 16 sorts above it, and equal properties would take different places.
  const int32_t others[] = {1, 5, 15, 17, 20, 63};
  for (int32_t other : others) {
    SCOPED_TRACE(other);
    // 0 and 16 stand on the same side of every other alignment.
    EXPECT_EQ(withAlignment(0) < withAlignment(other), withAlignment(16) < withAlignment(other));
    EXPECT_EQ(withAlignment(other) < withAlignment(0), withAlignment(other) < withAlignment(16));
    EXPECT_NE(withAlignment(0), withAlignment(other));
    // Exactly one of the two must be less, as sorting requires.
    EXPECT_NE(withAlignment(0) < withAlignment(other), withAlignment(other) < withAlignment(0));
  }
}

TEST_F(TextPropertiesTest, EqualValuesShareOnePoolItemAndCopiesShareIt) {
  const LOGFONTW font = TextFont(L"Arial", 10);
  const COLORREF red = 0xFF;
  CDeviceTextProperties a, b;
  a.SetFont(&font);
  b.SetFont(&font);
  a.SetColor(&red);
  b.SetColor(&red);
  EXPECT_EQ(a, b);
  // The font pointers themselves are equal, which proves one shared item, not two equal copies.
  EXPECT_EQ(a.GetFont(), b.GetFont());
  EXPECT_EQ(GetPools()->m_Fonts.Length(), 1);
  // A null pointer clears the colour; set and unset must still have a definite order.
  b.SetColor(nullptr);
  EXPECT_NE(a, b);
  EXPECT_NE(a < b, b < a);
  const CDeviceTextProperties copy(a);
  EXPECT_EQ(copy, a);
  EXPECT_EQ(*copy.GetColor(), red);
}

TEST_F(TextPropertiesTest, ColourListTakesOneEntry) {
  CDeviceTextProperties props;
  ARRAY<COLORREF> colors;
  props.GetColors(colors);
  ASSERT_EQ(colors.Length(), 1);
  // An unset colour appears in the list as 0xFFFFFFFF, and writing that value back clears the
  // colour, so a list can be read and returned without inventing one.
  EXPECT_EQ(colors[0], 0xFFFFFFFFu);
  colors[0] = 0x00FF00;
  EXPECT_EQ(props.SetColors(colors, 0), 1);
  EXPECT_EQ(*props.GetColor(), 0x00FF00u);
  colors[0] = 0xFFFFFFFF;
  props.SetColors(colors, 0);
  EXPECT_EQ(props.GetColor(), nullptr);
}

}  // namespace
