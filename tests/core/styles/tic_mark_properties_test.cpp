/*
 * Checks how CTicMarkProperties stores itself, orders itself and hands out its colour as a list.
 * The record tests spell out the expected bytes and leave writing, reading and cutting short to
 * shared helpers. The order test changes one member at a time on a copy of a common base, then
 * sets the members against each other.
 */
#include "core/styles/tic_mark_properties.h"

#include <gtest/gtest.h>

#include "tests/support/record_checks.h"
#include "tests/support/started_library.h"

namespace {

using testing_support::ExpectCutShortFails;
using testing_support::ExpectRecord;
using testing_support::LE;
using testing_support::MemoryStream;
using testing_support::RecordOf;

using TicMarkPropertiesTest = testing_support::StartedLibrary;

TEST_F(TicMarkPropertiesTest, RecordsEmptyAndFull) {
  // Eight bytes of height, one of visibility and one presence byte each for colour and pen, which
  // are followed by data only when set: 8 + 1 + 1 + 1 = 11.
  ExpectRecord(CTicMarkProperties(), std::string(11, '\0'));

  CTicMarkProperties full;
  const COLORREF color = 0x808080;
  const CPenStyle pen(0, 1.0 / 72);
  full.SetHeight(0.125);
  full.SetVisibility(true);
  full.SetFGColor(&color);
  full.SetPenStyle(&pen);
  const std::string expected = LE(0.125) + "\x01" + "\x01" + LE(color) + "\x01" + RecordOf(pen);
  // 8 for the height, 1 for visibility, 1 + 4 for the colour and 1 + 12 for the pen.
  ASSERT_EQ(expected.size(), 27u);
  ExpectRecord(full, expected);
  ExpectCutShortFails(expected, full);
  ExpectCutShortFails(expected, CTicMarkProperties());
}

TEST_F(TicMarkPropertiesTest, NegativeHeights) {
  CTicMarkProperties set;
  set.SetHeight(-0.25);
  EXPECT_EQ(set.GetHeight(), 0.0);
  CTicMarkProperties read;
  MemoryStream in(LE(-0.25) + std::string(3, '\0'));
  EXPECT_EQ(read.Read(&in), 11u);
  EXPECT_EQ(read.GetHeight(), -0.25);  // a stored length is taken as it is
}

TEST_F(TicMarkPropertiesTest, EveryMemberOrdersAndColourDecidesFirst) {
  const COLORREF color = 0x10;
  const CPenStyle pen(2, 1.0 / 72);
  CTicMarkProperties base;
  base.SetFGColor(&color);
  const struct {
    const char* name;
    void (*change)(CTicMarkProperties&, const CPenStyle&);
  } cases[] = {
      {"height", [](CTicMarkProperties& t, const CPenStyle&) { t.SetHeight(1); }},
      {"pen", [](CTicMarkProperties& t, const CPenStyle& p) { t.SetPenStyle(&p); }},
      {"visibility", [](CTicMarkProperties& t, const CPenStyle&) { t.SetVisibility(true); }},
      {"colour", [](CTicMarkProperties& t, const CPenStyle&) { t.SetFGColor(nullptr); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CTicMarkProperties other(base);
    EXPECT_EQ(other, base);
    c.change(other, pen);
    EXPECT_NE(other, base);
    // Which side comes first is left open, but exactly one direction must hold; otherwise a sorted
    // container would take two different values for the same one.
    EXPECT_TRUE((other < base) || (base < other));
    EXPECT_FALSE(other < base && base < other);
  }
  // The colour outranks a taller mark and another pen.
  CTicMarkProperties noColour(base), taller(base);
  noColour.SetFGColor(nullptr);
  taller.SetHeight(5);
  taller.SetPenStyle(&pen);
  // Both comparisons set a missing colour against 0x10, so they must agree whichever way that
  // falls. Were height or pen looked at first, the taller mark could turn the answer.
  EXPECT_EQ(noColour < taller, noColour < base);
}

TEST_F(TicMarkPropertiesTest, ColourListTakesOneEntry) {
  CTicMarkProperties props;
  ARRAY<COLORREF> colors;
  props.GetColors(colors);
  ASSERT_EQ(colors.Length(), 1);
  // An unset colour still fills its entry, as 0xFFFFFFFF, and handing that entry back leaves the
  // colour unset instead of storing it.
  EXPECT_EQ(colors[0], 0xFFFFFFFFu);
  EXPECT_EQ(props.SetColors(colors, 0), 1);
  EXPECT_EQ(props.GetFGColor(), nullptr);
}

}  // namespace
