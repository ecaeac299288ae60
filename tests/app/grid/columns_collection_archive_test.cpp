// ColumnsCollection in an archive body: exact bytes, the round trip, and damaged bodies.
#include <gtest/gtest.h>

#include <cereal/archives/binary.hpp>
#include <climits>
#include <sstream>

#include "app/grid/columns_collection.h"
#include "app/resources/program_resources.h"
#include "core/events/event_array.h"
#include "tests/core/schema/record_file_fixture.h"
#include "tests/support/column_map_checks.h"

namespace {

using record_test::Hex;
using testing_support::ExpectSameFields;
using ColumnPtr = ColumnsCollection::ColumnPtr;

class ColumnsCollectionArchiveTest : public testing::Test {
 protected:
  void SetUp() override { yarnlog::RegisterProgramResources(); }
};

std::string AddressBytes(ColumnMap::CompareFunction f) {
  const auto value = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(f));
  std::string bytes(8, '\0');
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

// A hidden custom number column and a shown "Place" column, the sort column, sorted descending.
ColumnsCollection TwoColumns() {
  ColumnsCollection columns;
  columns.Clear();
  auto fee = std::make_shared<ColumnMap>();
  fee->SetColumnID(88);
  fee->SetColumnType(VKEP_EventProperty::ST_INTEGER);
  fee->SetWidthPercentage(0.25f);
  fee->SetMovable(false);
  fee->SetVisible(false);
  columns.AddColumn(fee, false);
  auto place = std::make_shared<ColumnMap>();
  place->SetColumnID(KcxTypes::EP_PLACE);
  place->SetTitle(L"Place");
  place->SetSortFirst(true);
  place->SetWidthPercentage(0.5f);
  place->SetWidth(120.0f);
  place->SetMultiline(true);
  place->SetSortMode(2);
  place->Comparator() = cmp_place;
  columns.AddColumn(place, false);
  return columns;
}

// TwoColumns' body, from the collection's and the column record's tables.
std::string TwoColumnsBody() {
  return Hex("00000000"                             // collection class version
             "0200000000000000"                     // two stored columns
             "01000080 00000000"                    // new object 1, column class version 0
             "58000000 04000000 0000000000000000"   // id 88, integer, empty title
             "00000080 00 0000803e 00000000"        // no number, not sort first, share 0.25, width 0
             "01 00 00 01 00 01000000"              // sizable, fixed, hidden, in report, one line, ascending
             "0000000000000000"                     // no comparator
             "02000080"                             // new object 2, no second class version
             "05000000 00000000"                    // id Place, text
             "0500000000000000 50006c00610063006500"  // "Place"
             "00000000 01 0000003f 0000f042"        // number 0, sort first, share 0.5, width 120
             "01 01 01 01 01 02000000") +           // shown, multiline, sort mode 2
         AddressBytes(cmp_place);
}

std::string Save(const ColumnsCollection& columns) {
  std::ostringstream out;
  {
    cereal::BinaryOutputArchive archive(out);
    archive(columns);
  }
  return out.str();
}

void Load(const std::string& body, ColumnsCollection& columns) {
  std::istringstream in(body);
  cereal::BinaryInputArchive archive(in);
  archive(columns);
}

TEST_F(ColumnsCollectionArchiveTest, WritesTheStoredListAndReadsItBack) {
  const ColumnsCollection saved = TwoColumns();
  ASSERT_EQ(Save(saved), TwoColumnsBody());

  ColumnsCollection read;
  read.SetTotalWidth(640);
  read.SetSortColumn(KcxTypes::EP_NOTES);
  Load(TwoColumnsBody(), read);
  ASSERT_EQ(read.StoredColumns().size(), 2u);
  for (size_t i = 0; i < 2; ++i) ExpectSameFields(*read.StoredColumns()[i], *saved.StoredColumns()[i]);
  ColumnPtr fee = read.GetColumnByID(static_cast<KcxTypes::EVENT_PROPERTY>(88));
  EXPECT_EQ(fee->GetColNum(), INT32_MIN);
  EXPECT_FALSE(fee->Visible());
  EXPECT_EQ(read.GetColumnByID(KcxTypes::EP_PLACE)->SortMode(), 2);
  ASSERT_EQ(read.VisibleColumns().size(), 1u);
  EXPECT_EQ(read.VisibleColumns()[0], read.GetColumnByID(KcxTypes::EP_PLACE));
  // Neither is part of the body: the reader keeps its own.
  EXPECT_EQ(read.GetTotalWidth(), 640);
  EXPECT_EQ(read.GetSortColumnID(), KcxTypes::EP_NOTES);
}

TEST_F(ColumnsCollectionArchiveTest, TheDisplayOrderComesBackThroughTheNumbers) {
  ColumnsCollection saved;
  saved.MoveColumn(KcxTypes::EP_NOTES, 0);
  saved.GetColumnByID(KcxTypes::EP_PLACE)->SetVisible(false);
  saved.RebuildVisibleColumns();
  ColumnsCollection read;
  read.Clear();
  Load(Save(saved), read);
  ASSERT_EQ(read.VisibleColumns().size(), 11u);
  for (size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(read.VisibleColumns()[i]->GetColumnID(), saved.VisibleColumns()[i]->GetColumnID());
  }
}

TEST_F(ColumnsCollectionArchiveTest, ASecondCollectionInOneArchiveHasNoClassVersionAndSharesItsColumns) {
  const ColumnsCollection saved = TwoColumns();
  std::ostringstream out;
  {
    cereal::BinaryOutputArchive archive(out);
    archive(saved, saved);
  }
  EXPECT_EQ(out.str(), TwoColumnsBody() + Hex("0200000000000000 01000000 02000000"));
}

TEST_F(ColumnsCollectionArchiveTest, ADamagedBodyThrowsAndLeavesTheCollectionAsItWas) {
  const std::string body = TwoColumnsBody();
  std::vector<std::string> damaged;
  for (size_t cut = 0; cut < body.size(); ++cut) damaged.push_back(body.substr(0, cut));
  damaged.push_back(Hex("00000000 0100000000000000 00000000"));  // an empty entry
  damaged.push_back(Hex("00000000 0100000000000000 05000000"));  // an object never read
  std::string sameTwice = body;
  sameTwice.replace(4, 8, Hex("0300000000000000"));
  damaged.push_back(sameTwice + Hex("02000000"));                     // "Place" a second time
  std::string sameId = body;
  sameId.replace(20, 4, Hex("05000000"));                             // the custom column now a second Place
  damaged.push_back(sameId);
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes.size());
    ColumnsCollection columns;
    const ColumnMapList stored = columns.StoredColumns();
    const ColumnMapList visible = columns.VisibleColumns();
    EXPECT_THROW(Load(bytes, columns), cereal::Exception);
    EXPECT_EQ(columns.StoredColumns(), stored);
    EXPECT_EQ(columns.VisibleColumns(), visible);
  }
}

}  // namespace
