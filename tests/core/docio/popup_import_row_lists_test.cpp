// A slide's pop-up columns, the import column list and the row-height map in a document.
#include <map>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/docio/import_column_record.h"
#include "core/events/info_popup_columns.h"
#include "core/schema/memo_field.h"
#include "tests/core/docio/chart_document_fixture.h"

namespace {

using docio_test::ExpectField;
using docio_test::ExpectNumber;
using docio_test::Set;
using docio_test::StoredChain;
using namespace KcxTypes;
using V = VKEP_EventProperty;

// Writes import columns and row heights into a document, checks the stored records field by field,
// and reads them back with the file's own readers. The header fields 692 and 698 hold the heads of
// those two chains, while a pop-up chain has its head passed to the reader by the caller. The
// readers add to the container they are given, so several tests fill it beforehand to show what
// survives a read. The remaining tests cover empty lists, an older version, an unknown type, heads
// that lead nowhere and a repeated property.
constexpr int kPopupTemplate = 64, kImportTemplate = 65, kRowTemplate = 66;
using RowHeights = std::map<int32_t, int32_t>;

// Leaves m_szTypeName unset: it is not among the stored fields, and the reader fills it in from
// the type.
ImportColumnRecord Column(EVENT_PROPERTY property, V::SUBTYPE type, int32_t number, const wchar_t* name, V::SUBTYPE fieldType) {
  ImportColumnRecord column;
  column.m_nPropertyId = property;
  column.m_nColumnType = type;
  column.m_nFieldNumber = number;
  column.m_szFieldName = name;
  column.m_nFieldType = fieldType;
  return column;
}

class PopupImportRowListsTest : public docio_test::ChartDocumentTest {};

TEST_F(PopupImportRowListsTest, ImportColumnsAndRowHeightsRoundTripFieldByField) {
  const std::vector<ImportColumnRecord> columns = {
      Column(EP_NAME, V::ST_TEXT, 0, L"Title", V::ST_TEXT),
      Column(static_cast<EVENT_PROPERTY>(88), V::ST_CURRENCY, 12, L"Damages", V::ST_CURRENCY),
  };
  const RowHeights heights = {{2, 40}, {7, 18}};
  // The bitwise or calls both writers even if one fails, and gives 0 only when both gave 0. The
  // order of the two calls is not fixed, so neither may depend on the other.
  WritePart([&](CKCXDataFile& file) { return file.WriteImportColumns(columns) | file.WriteRowHeights(heights); });
  EXPECT_EQ(ForEachStored(692, kImportTemplate, [&](CDataRecord& r, size_t k) {
              ExpectNumber<EVENT_PROPERTY>(r, 693, columns[k].m_nPropertyId);
              ExpectNumber<V::SUBTYPE>(r, 694, columns[k].m_nColumnType);
              ExpectNumber<int>(r, 695, columns[k].m_nFieldNumber);
              ExpectField<CMemoField>(r, 696, CString(columns[k].m_szFieldName.c_str()));
              ExpectNumber<V::SUBTYPE>(r, 697, columns[k].m_nFieldType);
            }),
            2u);
  std::vector<std::pair<LONG, LONG>> rows;
  // The count is not checked here because comparing the whole vector covers number and order. The
  // map is walked by ascending row, so row 2 is stored before row 7.
  ForEachStored(698, kRowTemplate, [&](CDataRecord& r, size_t) {
    rows.emplace_back(record_chain::Number<LONG>(r, 699), record_chain::Number<LONG>(r, 700));
  });
  EXPECT_EQ(rows, (std::vector<std::pair<LONG, LONG>>{{2, 40}, {7, 18}}));

  // Reading appends; a row the map has keeps its height.
  std::vector<ImportColumnRecord> read = {Column(EP_PLACE, V::ST_TEXT, 3, L"Where", V::ST_TEXT)};
  // Row 7 is stored with the height 18 but is already in the map with 99, so it stays at 99, while
  // the missing row 2 is added with 40.
  RowHeights readHeights = {{7, 99}};
  ASSERT_EQ(ReadBack([&](CKCXDataFile& file) { return file.ReadImportColumns(read) | file.ReadRowHeights(readHeights); }), 0);
  ASSERT_EQ(read.size(), 3u);
  // Index 0 is the column that was in the list before the read, so the stored ones start at 1.
  EXPECT_EQ(read[1].m_szTypeName, L"Text");
  EXPECT_EQ(read[2].m_szTypeName, L"Number (Currency)");
  // The reader made these names and the originals have none, so they are cleared before the
  // records are compared as a whole.
  read[1].m_szTypeName.clear();
  read[2].m_szTypeName.clear();
  EXPECT_EQ(read[1], columns[0]);
  EXPECT_EQ(read[2], columns[1]);
  EXPECT_EQ(readHeights, (RowHeights{{2, 40}, {7, 99}}));
}

TEST_F(PopupImportRowListsTest, EmptyListsWriteNoRecordAndLeaveTheHeadsAtTheirNullValue) {
  // With nothing to write, the heads keep the value for no chain, and the readers take that as an
  // empty list and give 0 rather than an error.
  WritePart([&](CKCXDataFile& file) { return file.WriteImportColumns({}) | file.WriteRowHeights({}); });
  EXPECT_EQ(StoredHead(692), CDataPool::kNoRecord);
  EXPECT_EQ(StoredHead(698), CDataPool::kNoRecord);
  std::vector<ImportColumnRecord> columns;
  RowHeights heights;
  ASSERT_EQ(ReadBack([&](CKCXDataFile& file) { return file.ReadImportColumns(columns) | file.ReadRowHeights(heights); }), 0);
  EXPECT_TRUE(columns.empty());
  EXPECT_TRUE(heights.empty());
}

TEST_F(PopupImportRowListsTest, AVersion374FileLeavesTheListAndTheMapUntouched) {
  WriteOldFile(374, [](CKCXDataFile&) {});
  // Both containers start with an entry, so a reader that cleared them or added to them would
  // show. A file of this version is a success with nothing to read.
  std::vector<ImportColumnRecord> columns = {Column(EP_NAME, V::ST_TEXT, 0, L"Title", V::ST_TEXT)};
  RowHeights heights = {{3, 30}};
  ASSERT_EQ(ReadBack([&](CKCXDataFile& file) { return file.ReadImportColumns(columns) | file.ReadRowHeights(heights); }), 0);
  EXPECT_EQ(columns.size(), 1u);
  EXPECT_EQ(heights, (RowHeights{{3, 30}}));
}

// The document is damaged: the read driver reports it.
TEST_F(PopupImportRowListsTest, AnImportColumnOfATypeTheCatalogueLacksThrows) {
  // Only the field type is out of range; the column type is a valid ST_TEXT. The value passes
  // through the writer and surfaces when it is read, as an exception and not as a non-zero result.
  const std::vector<ImportColumnRecord> columns = {Column(EP_NAME, V::ST_TEXT, 0, L"Title", static_cast<V::SUBTYPE>(42))};
  WritePart([&](CKCXDataFile& file) { return file.WriteImportColumns(columns); });
  std::vector<ImportColumnRecord> read;
  EXPECT_THROW(ReadBack([&](CKCXDataFile& file) { return file.ReadImportColumns(read); }), std::out_of_range);
}

TEST_F(PopupImportRowListsTest, ChainsLeadingToNoRecordFailAndAddNothing) {
  WriteOldFile(768, [](CKCXDataFile& file) {
    // This offset lies far past the end of the small file. It is neither 0 nor kNoRecord, so it
    // cannot pass for an empty chain and must be reported as a failure.
    SetHeader(file, 692, 0x7FFFFF00);
    SetHeader(file, 698, 0x7FFFFF00);
  });
  std::vector<ImportColumnRecord> columns;
  RowHeights heights;
  CInfoPopupColumnsCollection popups;
  EXPECT_NE(ReadBack([&](CKCXDataFile& file) { return file.ReadImportColumns(columns); }), 0);
  EXPECT_NE(ReadBack([&](CKCXDataFile& file) { return file.ReadRowHeights(heights); }), 0);
  EXPECT_NE(ReadBack([&](CKCXDataFile& file) { return file.ReadInfoPopupColumns(popups, 0x7FFFFF00); }), 0);
  EXPECT_TRUE(columns.empty());
  EXPECT_TRUE(heights.empty());
  // Compared with a fresh collection, so that the check does not depend on how many columns one
  // starts with.
  EXPECT_EQ(popups.GetCount(), CInfoPopupColumnsCollection().GetCount());
}

TEST_F(PopupImportRowListsTest, APopupChainNamingAPropertyTwiceReadsItOnceAtItsFirstPlace) {
  uint32_t head = 0;
  WriteOldFile(768, [&](CKCXDataFile& file) {
    StoredChain chain(file, kPopupTemplate);
    // EP_PLACE comes first as shown and third as hidden. The third record must neither add a
    // column nor change the flag of the first, which leaves EP_PLACE shown and EP_NOTES hidden.
    const std::pair<EVENT_PROPERTY, bool> stored[] = {{EP_PLACE, true}, {EP_NOTES, false}, {EP_PLACE, false}};
    for (const auto& [property, shown] : stored) {
      Set(chain.Record(), 690, CNumberField<EVENT_PROPERTY>(property));
      Set(chain.Record(), 691, CNumberField<bool>(shown));
      chain.Write();
    }
    // No header field is set for this chain, so its head is carried out of the lambda and handed
    // to ReadInfoPopupColumns below.
    head = chain.Head();
  });
  CInfoPopupColumnsCollection columns;
  ASSERT_EQ(ReadBack([&](CKCXDataFile& file) { return file.ReadInfoPopupColumns(columns, head); }), 0);
  ASSERT_EQ(columns.GetCount(), 2u);
  EXPECT_EQ(columns.GetAt(0).GetProperty(), EP_PLACE);
  EXPECT_TRUE(columns.GetAt(0).IsShown());
  EXPECT_EQ(columns.GetAt(1).GetProperty(), EP_NOTES);
  EXPECT_FALSE(columns.GetAt(1).IsShown());
}

}  // namespace
