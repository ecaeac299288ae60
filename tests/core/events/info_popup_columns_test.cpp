// CInfoPopupColumnsCollection: defaults, editing, differences and its stored record.
#include "core/events/info_popup_columns.h"

#include <gtest/gtest.h>

#include <cereal/archives/binary.hpp>
#include <sstream>
#include <vector>

namespace {

using namespace KcxTypes;
using Columns = std::vector<EVENT_PROPERTY>;

// Seeding the list with EP_CUSTOM makes each expectation on the result check the replacing too, as
// a leftover value would stand in front of the real columns.
Columns Shown(const CInfoPopupColumnsCollection& collection) {
  Columns columns = {EP_CUSTOM};  // replaced, not appended to
  collection.GetShownColumns(columns);
  return columns;
}

// Lists hidden entries along with shown ones, so a test can tell a change of position from a
// change of visibility.
Columns Order(const CInfoPopupColumnsCollection& collection) {
  Columns order;
  for (size_t i = 0; i < collection.GetCount(); ++i) order.push_back(collection.GetAt(i).GetProperty());
  return order;
}

TEST(InfoPopupColumns, Defaults) {
  CInfoPopupColumnsCollection collection;
  EXPECT_EQ(Order(collection), (Columns{EP_NOTES, EP_SOURCES, EP_CATEGORY, EP_PLACE}));
  // Of the four default entries only EP_NOTES and EP_SOURCES start shown. The five name and date
  // columns come from outside the entry list, which is why Order does not report them.
  EXPECT_EQ(Shown(collection), (Columns{EP_NAME, EP_START_DATE, EP_START_TIME, EP_END_DATE, EP_END_TIME, EP_NOTES, EP_SOURCES}));
  collection.Clear();
  EXPECT_EQ(collection.GetCount(), 0u);
  EXPECT_EQ(Shown(collection).size(), 5u);  // the fixed columns stay
  collection.SetDefaultColumns();
  // The class is compared through operator!= throughout, so equality is written as a false
  // difference.
  EXPECT_FALSE(collection != CInfoPopupColumnsCollection());
}

TEST(InfoPopupColumns, Editing) {
  const auto custom = static_cast<EVENT_PROPERTY>(88);
  CInfoPopupColumnsCollection collection;
  collection.AddColumn(custom, false);
  // Index 4 is the entry just added behind the four defaults; it was added hidden, so the toggle
  // shows it.
  collection.ToggleShown(4);
  EXPECT_EQ(Shown(collection), (Columns{EP_NAME, EP_START_DATE, EP_START_TIME, EP_END_DATE, EP_END_TIME, EP_NOTES,
                                        EP_SOURCES, custom}));

  CInfoPopupColumnsCollection fresh;
  fresh.AddColumn(EP_NOTES, false);  // already there: its flag stays
  EXPECT_TRUE(fresh.GetAt(0).IsShown());
  EXPECT_EQ(fresh.GetCount(), 4u);

  fresh.RemoveColumn(EP_SOURCES);
  // Removing a property that is no longer there must leave the other entries alone.
  fresh.RemoveColumn(EP_SOURCES);
  EXPECT_EQ(Order(fresh), (Columns{EP_NOTES, EP_CATEGORY, EP_PLACE}));

  CInfoPopupColumnsCollection swapped;
  swapped.SwapColumns(0, 1);
  EXPECT_EQ(Order(swapped), (Columns{EP_SOURCES, EP_NOTES, EP_CATEGORY, EP_PLACE}));
  // With four entries, 9 is far outside and 4 is one past the last; these three calls must change
  // nothing and must not fail.
  swapped.SwapColumns(0, 9);
  swapped.SetShown(9, true);
  swapped.ToggleShown(4);
  EXPECT_EQ(Order(swapped), (Columns{EP_SOURCES, EP_NOTES, EP_CATEGORY, EP_PLACE}));
  swapped.SetShown(3, true);
  EXPECT_TRUE(swapped.GetAt(3).IsShown());
}

TEST(InfoPopupColumns, Difference) {
  CInfoPopupColumnsCollection a, b;
  EXPECT_FALSE(a != b);
  b.ToggleShown(2);
  EXPECT_TRUE(a != b);
  b.ToggleShown(2);
  // The second toggle undid the first, so order is the only difference left. Entries 2 and 3 are
  // both hidden, so even a swap that changes no visible column counts.
  b.SwapColumns(2, 3);
  EXPECT_TRUE(a != b);
  CInfoPopupColumnsCollection shorter;
  shorter.RemoveColumn(EP_PLACE);
  EXPECT_TRUE(a != shorter);
  // Both directions are checked because a comparison that walked only the entries of its left side
  // would miss the extra one on the right.
  EXPECT_TRUE(shorter != a);
}

TEST(InfoPopupColumns, ArchiveRoundTripAndLayout) {
  CInfoPopupColumnsCollection collection;
  collection.AddColumn(static_cast<EVENT_PROPERTY>(90), true);
  std::ostringstream out;
  {
    cereal::BinaryOutputArchive archive(out);
    archive(collection);
  }
  std::string body = out.str();
  // collection version, u64 count, entry version once, then five entries of property and flag
  ASSERT_EQ(body.size(), 4u + 8 + 4 + 5 * 5);
  // The first entry starts at 4 + 8 + 4 = 16: a four-byte property, 6 for EP_NOTES with its low
  // byte first, then the flag. The explicit length keeps the zero bytes from ending the string.
  EXPECT_EQ(body.substr(16, 5), std::string("\x06\0\0\0\x01", 5));

  CInfoPopupColumnsCollection back;
  // Emptied first, so the four defaults of a new collection cannot pass for loaded entries.
  back.Clear();
  std::istringstream in(body);
  cereal::BinaryInputArchive archive(in);
  archive(back);
  EXPECT_FALSE(back != collection);
}

TEST(InfoPopupColumns, HugeCountFailsWithoutAllocating) {
  // The record has version 0, a count of 2^63 - 1, then an entry version and the five bytes of a
  // single entry. Reading must therefore fail at the second entry, not while making room for the
  // count.
  std::string body(4, '\0');
  body += std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 8);
  body += std::string(4 + 5, '\0');
  std::istringstream in(body);
  cereal::BinaryInputArchive archive(in);
  CInfoPopupColumnsCollection back;
  EXPECT_THROW(archive(back), cereal::Exception);
  EXPECT_EQ(back.GetCount(), 1u);  // the entry read before the fault
}

}  // namespace
