// Lists of shared columns in an archive body: exact bytes, shared objects, and damaged bodies.
#include "core/events/column_map_list.h"

#include <gtest/gtest.h>

#include <cereal/archives/binary.hpp>
#include <cstring>
#include <sstream>

#include "core/events/event_array.h"
#include "tests/core/schema/record_file_fixture.h"
#include "tests/support/column_map_checks.h"

namespace {

using record_test::Hex;
using testing_support::ExpectSameFields;

std::shared_ptr<ColumnMap> PlaceColumn() {
  auto column = std::make_shared<ColumnMap>();
  column->SetColumnID(KcxTypes::EP_PLACE);
  column->SetTitle(L"Place");
  column->SetColNum(1);
  column->SetWidthPercentage(0.5f);
  column->SetWidth(120.0f);
  column->SetMultiline(true);
  column->SetSortMode(2);
  column->Comparator() = cmp_place;
  return column;
}

// The comparator field: this process's value for the function, its address, little-endian.
std::string ComparatorBytes(ColumnMap::CompareFunction f) {
  const auto value = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(f));
  std::string bytes(8, '\0');
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

// PlaceColumn's record, from the column record's table.
std::string PlaceRecord() {
  return Hex("05000000 00000000"                     // id Place, type text
             "0500000000000000 50006c00610063006500"  // "Place": 5 units
             "01000000 00"                           // number 1, not sort first
             "0000003f 0000f042"                     // share 0.5, width 120
             "01 01 01 01 01"                        // sizable, movable, visible, in report, multiline
             "02000000") +                           // sort mode 2
         ComparatorBytes(cmp_place);
}

std::string Save(const std::vector<ColumnMapList>& lists) {
  std::ostringstream out;
  {
    cereal::BinaryOutputArchive archive(out);
    for (const ColumnMapList& list : lists) SaveColumnList(archive, list);
  }
  return out.str();
}

std::vector<ColumnMapList> Load(const std::string& body, size_t lists) {
  std::istringstream in(body);
  cereal::BinaryInputArchive archive(in);
  std::vector<ColumnMapList> read(lists);
  for (ColumnMapList& list : read) LoadColumnList(archive, list);
  return read;
}

TEST(ColumnMapList, OneColumnTwiceIsWrittenOnceAndReadAsOneObject) {
  std::shared_ptr<ColumnMap> place = PlaceColumn();
  const std::string expected = Hex("0200000000000000"        // two entries
                                   "01000080 00000000") +    // new object 1, class version 0
                               PlaceRecord() + Hex("01000000");  // object 1 again, the id alone
  ASSERT_EQ(Save({{place, place}}), expected);

  ColumnMapList back = Load(expected, 1)[0];
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0], back[1]);
  ExpectSameFields(*back[0], *place);
}

TEST(ColumnMapList, ClassVersionOnlyBeforeTheArchivesFirstColumnAndSharingAcrossLists) {
  std::shared_ptr<ColumnMap> place = PlaceColumn();
  auto other = std::make_shared<ColumnMap>(*place);
  other->SetColumnID(KcxTypes::EP_NOTES);
  std::string otherRecord = PlaceRecord();
  otherRecord[0] = 6;  // Notes
  const std::string expected = Hex("0100000000000000 01000080 00000000") + PlaceRecord() +
                               Hex("0300000000000000 02000080") + otherRecord +  // no second version
                               Hex("01000000 00000000");                         // place again, an empty pointer
  ASSERT_EQ(Save({{place}, {other, place, nullptr}}), expected);

  std::vector<ColumnMapList> back = Load(expected, 2);
  ASSERT_EQ(back[1].size(), 3u);
  EXPECT_EQ(back[1][1], back[0][0]);
  EXPECT_EQ(back[1][2], nullptr);
  EXPECT_EQ(back[1][0]->GetColumnID(), KcxTypes::EP_NOTES);
}

TEST(ColumnMapList, DamagedBodiesThrowAndLeaveTheListAlone) {
  const std::string body = Save({{PlaceColumn(), PlaceColumn()}});
  const ColumnMapList kept{std::make_shared<ColumnMap>()};
  auto expectRefused = [&](const std::string& damaged) {
    std::istringstream in(damaged);
    cereal::BinaryInputArchive archive(in);
    ColumnMapList list = kept;
    EXPECT_THROW(LoadColumnList(archive, list), cereal::Exception);
    EXPECT_EQ(list, kept);
  };
  for (size_t cut = 0; cut < body.size(); ++cut) expectRefused(body.substr(0, cut));
  // An id that names no object read before, and a count far beyond the body.
  expectRefused(Hex("0100000000000000 07000000"));
  expectRefused(Hex("ffffffffffffff0f 01000080 00000000") + PlaceRecord());
}

}  // namespace
