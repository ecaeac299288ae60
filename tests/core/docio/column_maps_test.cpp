// The column-map records of a document: their fields, the kinds of custom columns, and older files.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/column_map.h"
#include "core/events/column_type_conformance.h"
#include "core/events/column_types.h"
#include "core/schema/memo_field.h"
#include "tests/core/docio/pool_family_fixture.h"

namespace {

using docio_test::ExpectField;
using docio_test::ExpectNumber;
using docio_test::Set;
using KcxTypes::EVENT_PROPERTY;
using SUBTYPE = VKEP_EventProperty::SUBTYPE;

// Checks column maps in both directions: written columns are compared with their raw record
// fields, and documents with chosen versions and field values are read back. Reading fills two
// things, the returned array and the table behind RequestConformance() that maps a custom column
// to its kind. That table is shared state outside the fixture, so it is cleared around each test.
// Several tests plant an entry in it between the write and the read to show that reading replaces
// what was there.
constexpr int kColumnMapTemplate = 41;
constexpr uint32_t kColumnMapHead = 307;

ColumnMap Column(int id, SUBTYPE type, const wchar_t* title, int number) {
  ColumnMap column;
  column.SetColumnID(id);
  column.SetColumnType(type);
  column.SetTitle(title);
  column.SetColNum(number);
  return column;
}

class ColumnMapsTest : public docio_test::PoolFamilyTest {
 protected:
  void SetUp() override {
    PoolFamilyTest::SetUp();
    // Entries left by earlier code would otherwise answer for columns that the test's own document
    // never recorded.
    RequestConformance()->Clear();
  }
  void TearDown() override {
    RequestConformance()->Clear();
    PoolFamilyTest::TearDown();
  }
  // Reads into a new array with a new data file, so the columns can come only from the document;
  // the kind table is changed as a side effect.
  ARRAY<ColumnMap> Read() {
    ARRAY<ColumnMap> columns;
    CKCXDataFile file(2);
    Open(file);
    EXPECT_EQ(file.ReadColumnMaps(columns), 0);
    return columns;
  }
  // One record of the template per column id at the version, each with a stored kind of 5 and the
  // multiline flag set and sort mode 3.
  void WriteRecords(uint32_t version, const std::vector<int>& ids) {
    CKCXDataFile file(2);
    docio_test::StartWriting(file, folder_, "doc", docio_test::kTypeIdB, version);
    // The same working record is reused for every id. Each pass sets the same four fields again,
    // so nothing varies between the stored records except the column id.
    CDataRecord& record = *file.GetRecord(kColumnMapTemplate);
    uint32_t head = 0;
    for (int id : ids) {
      Set(record, 296, CNumberField<EVENT_PROPERTY>(static_cast<EVENT_PROPERTY>(id)));
      Set(record, 685, CNumberField<SUBTYPE>(static_cast<SUBTYPE>(5)));
      Set(record, 306, CNumberField<bool>(true));
      Set(record, 606, CNumberField<int32_t>(3));
      // A zero head marks that nothing has been written yet. The first record takes the
      // WriteFirstRecord branch, which fills in the head, and later ones are appended: four ids
      // give one first write and three next writes.
      ASSERT_EQ(head == 0 ? file.GetPool()->WriteFirstRecord(record, &head) : file.GetPool()->WriteNextRecord(record), 0);
    }
    // The head is known only after the first record is written, and it has to be in the header
    // record before Close. With no ids it would stay zero.
    Set(*file.GetPool()->GetHeaderRecord(), kColumnMapHead, CNumberField<ULONG>(head));
    ASSERT_EQ(file.GetPool()->Close(), 0);
  }
};

TEST_F(ColumnMapsTest, EveryMemberIsStoredInItsFieldAndACustomColumnsKindIsRecorded) {
  ARRAY<ColumnMap> written;
  ColumnMap name = Column(KcxTypes::EP_NAME, VKEP_EventProperty::ST_TEXT, L"Event", 2);
  name.SetSortFirst(true), name.SetWidthPercentage(0.25f), name.SetWidth(180.5f), name.SetSizable(false);
  name.SetMovable(false), name.SetVisible(false), name.SetPresentInReport(false), name.SetMultiline(true);
  name.SetSortMode(0);
  written.Insert(name);
  written.Insert(Column(88, static_cast<SUBTYPE>(5), L"Amount", 7));
  WriteDocument([&](CKCXDataFile& file) { return file.WriteColumnMaps(written); });
  EXPECT_EQ(ForEachStored(kColumnMapHead, kColumnMapTemplate, [&](CDataRecord& r, size_t k) {
              // The walk's index picks the written column to compare with, so the check also
              // covers the order of the records.
              const ColumnMap& c = written[static_cast<int32_t>(k)];
              ExpectNumber<EVENT_PROPERTY>(r, 296, c.GetColumnID());
              ExpectNumber<SUBTYPE>(r, 685, c.GetColumnType());
              ExpectField<CMemoField>(r, 297, CString(c.GetTitle()));
              ExpectNumber<int32_t>(r, 298, c.GetColNum());
              ExpectNumber<bool>(r, 299, c.SortFirst());
              ExpectNumber<float>(r, 300, c.WidthPercentage());
              ExpectNumber<float>(r, 301, c.Width());
              ExpectNumber<bool>(r, 302, c.Sizable());
              ExpectNumber<bool>(r, 303, c.Movable());
              ExpectNumber<bool>(r, 304, c.Visible());
              ExpectNumber<bool>(r, 305, c.PresentInReport());
              ExpectNumber<bool>(r, 306, c.Multiline());
              ExpectNumber<int32_t>(r, 606, c.SortMode());
            }),
            2u);
  // Column 95 is not in the document. Its kind is planted after the write and before the read, so
  // the last expectation can hold only if reading drops entries it finds in the table.
  RequestConformance()->SetTypeForColumn(static_cast<SUBTYPE>(2), static_cast<EVENT_PROPERTY>(95));
  const ARRAY<ColumnMap> read = Read();
  ASSERT_EQ(read.Length(), 2);
  const ColumnMap& n = read[0];
  EXPECT_EQ(n.GetColumnID(), KcxTypes::EP_NAME);
  EXPECT_EQ(n.GetTitle(), L"Event");
  EXPECT_EQ(n.GetColNum(), 2);
  EXPECT_TRUE(n.SortFirst());
  EXPECT_FLOAT_EQ(n.WidthPercentage(), 0.25f);
  EXPECT_FLOAT_EQ(n.Width(), 180.5f);
  // The negated "or" holds only when all four flags came back false.
  EXPECT_FALSE(n.Sizable() || n.Movable() || n.Visible() || n.PresentInReport());
  EXPECT_TRUE(n.Multiline());
  EXPECT_EQ(n.SortMode(), 0);
  EXPECT_EQ(read[1].GetColumnType(), static_cast<SUBTYPE>(5));
  // The table is rebuilt from the document alone.
  EXPECT_EQ(RequestConformance()->Type(static_cast<EVENT_PROPERTY>(88)), static_cast<SUBTYPE>(5));
  EXPECT_EQ(RequestConformance()->Type(static_cast<EVENT_PROPERTY>(95)), VKEP_EventProperty::ST_TEXT);
}

TEST_F(ColumnMapsTest, AnEmptyListWritesNoRecordAndReadingItEmptiesTheKindTable) {
  WriteDocument([&](CKCXDataFile& file) { return file.WriteColumnMaps(ARRAY<ColumnMap>()); });
  EXPECT_EQ(StoredHead(kColumnMapHead), 0u);
  // Set after the document is written, so reading the empty list is the only step left that can
  // remove it.
  RequestConformance()->SetTypeForColumn(static_cast<SUBTYPE>(4), static_cast<EVENT_PROPERTY>(90));
  EXPECT_EQ(Read().Length(), 0);
  EXPECT_EQ(RequestConformance()->Type(static_cast<EVENT_PROPERTY>(90)), VKEP_EventProperty::ST_TEXT);
}

TEST_F(ColumnMapsTest, OlderFilesTakeKindsFlagsAndSortModesAsTheirVersionsHoldThem) {
  // Both cases store sort mode 3. Version 374 hands back the stored 3, while version 363 yields 1
  // whatever the record says.
  const struct {
    const char* name;
    uint32_t version;
    int sortMode;
  } cases[] = {{"version 374: kinds and multiline flags from the catalogue", 374, 3},
               {"version 363: the default sort mode", 363, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteRecords(c.version, {KcxTypes::EP_START_DATE, KcxTypes::EP_NOTES, KcxTypes::EP_SOURCES, 88});
    const ARRAY<ColumnMap> read = Read();
    ASSERT_EQ(read.Length(), 4);
    for (int32_t k = 0; k < 4; ++k) {
      // The expected kind comes from the catalogue, not from the record. Every record stores kind
      // 5 and a set multiline flag, so a reader that trusted those fields at these versions would
      // differ wherever the catalogue does.
      const SUBTYPE type = GetColumnTypes()->TypeForStandardColumn(read[k].GetColumnID());
      EXPECT_EQ(read[k].GetColumnType(), type) << k;
      EXPECT_EQ(read[k].Multiline(), GetColumnTypes()->IsMultiline(type)) << k;
      EXPECT_EQ(read[k].SortMode(), c.sortMode) << k;
    }
    // The record for column 88 does store kind 5, but at these versions it must not reach the
    // table, which answers ST_TEXT for a column it has no entry for.
    EXPECT_EQ(RequestConformance()->Type(static_cast<EVENT_PROPERTY>(88)), VKEP_EventProperty::ST_TEXT);
  }
}

TEST_F(ColumnMapsTest, AChainStartingAtAnotherTemplateAddsNoColumns) {
  // The header's head leads to a record of template 10 instead of 41. Read also expects a zero
  // result, so such a chain counts as an empty list and not as a failed read.
  WriteRecordAt(768, 10, kColumnMapHead, [](CDataRecord& r) { Set(r, 73, CMemoField(L"not a column")); });
  EXPECT_EQ(Read().Length(), 0);
}

}  // namespace
