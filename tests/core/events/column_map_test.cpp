// ColumnMap: defaults, setters, copies and its stored record, damaged bodies included.
#include "core/events/column_map.h"

#include <gtest/gtest.h>

#include <cereal/archives/binary.hpp>
#include <climits>
#include <sstream>

#include "tests/support/column_map_checks.h"

namespace {

using testing_support::ExpectSameFields;

// Only its address matters here: the tests store and compare it and do not sort with it.
int ByName(const void*, const void*) { return 0; }

// Each field differs from its default, so a copy or a record that drops one can't pass by
// accident. A field added to ColumnMap needs a line here as well.
ColumnMap EveryFieldChanged() {
  ColumnMap column;
  column.SetColumnID(91);
  column.SetColumnType(VKEP_EventProperty::ST_CURRENCY);
  column.SetTitle(L"Fee \u20AC");
  column.SetColNum(3);
  column.SetSortFirst(true);
  column.SetWidthPercentage(0.25f);
  column.SetWidth(120.5f);
  column.SetSizable(false);
  column.SetMovable(false);
  column.SetVisible(false);
  column.SetPresentInReport(false);
  column.SetMultiline(true);
  column.SetSortMode(4);
  column.Comparator() = ByName;
  return column;
}

std::string Save(const ColumnMap& column) {
  std::ostringstream out;
  cereal::BinaryOutputArchive archive(out);
  archive(column);
  // The binary archive writes straight to the stream, so the text is complete while the archive
  // still exists.
  return out.str();
}

ColumnMap Load(const std::string& body) {
  std::istringstream in(body);
  cereal::BinaryInputArchive archive(in);
  ColumnMap column;
  archive(column);
  return column;
}

TEST(ColumnMap, Defaults) {
  ColumnMap column;
  EXPECT_EQ(column.GetColumnID(), 15);
  EXPECT_EQ(column.GetColumnType(), 0);
  EXPECT_EQ(column.GetTitle(), L"");
  // A new column has the lowest possible number, which is distinct from any position counted from
  // zero.
  EXPECT_EQ(column.GetColNum(), INT32_MIN);
  EXPECT_FALSE(column.SortFirst());
  EXPECT_FLOAT_EQ(column.WidthPercentage(), 0.1f);
  EXPECT_EQ(column.Width(), 0.0f);
  EXPECT_TRUE(column.Sizable() && column.Movable() && column.Visible() && column.PresentInReport());
  EXPECT_FALSE(column.Multiline());
  EXPECT_EQ(column.Comparator(), nullptr);
  EXPECT_EQ(column.SortMode(), 1);
  EXPECT_FALSE(column.IsCustomColumn());
}

TEST(ColumnMap, SettersGiveBackWhatTheyGot) {
  ColumnMap column;
  // 88 is the first custom column id and 87 the last that is not, so both sides of the limit are
  // tried.
  EXPECT_EQ(column.SetColumnID(88), 88);
  EXPECT_TRUE(column.IsCustomColumn());
  EXPECT_EQ(column.SetColumnID(87), 87);
  EXPECT_FALSE(column.IsCustomColumn());
  EXPECT_EQ(column.SetColNum(-7), -7);
  EXPECT_EQ(column.SetWidth(3.5f), 3.5f);
  EXPECT_FALSE(column.SetVisible(false));
  EXPECT_EQ(column.SetSortMode(9), 9);
}

TEST(ColumnMap, CopyKeepsEveryField) {
  ColumnMap source = EveryFieldChanged();
  ColumnMap copy(source);
  ExpectSameFields(source, copy);
  ColumnMap assigned;
  // Assignment is tried on a column already built with defaults, apart from the copy constructor
  // above.
  assigned = source;
  ExpectSameFields(source, assigned);
}

TEST(ColumnMap, ArchiveRoundTripAndLayout) {
  ColumnMap column = EveryFieldChanged();
  std::string body = Save(column);
  // version, id, kind, title (8 + 2 × 5), number, sort first, two floats, five flags, sort mode, comparator
  EXPECT_EQ(body.size(), 4u + 4 + 4 + 18 + 4 + 1 + 8 + 5 + 4 + 8);
  ExpectSameFields(column, Load(body));
}

TEST(ColumnMap, ComparatorsThisProcessNeverWroteAreNotTrusted) {
  std::string body = Save(EveryFieldChanged());
  std::uint64_t forged = 0x4141414141414141;
  // The comparator is the last field, so its 8 bytes end the body. A value that matches no
  // comparator known to this process is read as null, and the rest of the record still loads.
  body.replace(body.size() - 8, 8, reinterpret_cast<const char*>(&forged), 8);
  EXPECT_EQ(Load(body).Comparator(), nullptr);
}

TEST(ColumnMap, DamagedBodiesFailCleanly) {
  std::string body = Save(EveryFieldChanged());
  std::uint64_t huge = std::uint64_t{1} << 40;
  std::string hugeTitle = body;
  // The title's length sits at offset 12, after version, id and kind of 4 bytes each. Claiming
  // 2^40 units must end in the archive's exception.
  hugeTitle.replace(12, 8, reinterpret_cast<const char*>(&huge), 8);
  EXPECT_THROW(Load(hugeTitle), cereal::Exception);
  EXPECT_THROW(Load(body.substr(0, body.size() - 1)), cereal::Exception);
  std::string oddFlags = body;
  // Offset 34: the 12 bytes before the title, its 18 bytes (8 + 2 × 5) and the 4 of the column
  // number.
  oddFlags[12 + 18 + 4] = 7;  // sort first: any byte but 0 counts as set
  EXPECT_TRUE(Load(oddFlags).SortFirst());
}

}  // namespace
