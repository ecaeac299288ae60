// A document's chronologies: their records with the chains of the columns they show.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/engine/chronology.h"
#include "tests/core/docio/chart_document_fixture.h"

namespace {

using namespace KcxTypes;

// Writes chronologies through CKCXDataFile, checks the raw records by field number, then reads
// them back through the same class. The stored form is a chain of chronology records, each holding
// the head of its own chain of column records, so the checks run as two nested walks. A head of
// zero stands for an empty chain at both levels.
constexpr int kChronologyListTemplate = 17, kChronologyColumnTemplate = 16;

class ChronologiesTest : public docio_test::ChartDocumentTest {
 protected:
  std::vector<std::unique_ptr<CChronology>> ReadChronologies() {
    std::vector<std::unique_ptr<CChronology>> chronologies;
    // A method that returns a value cannot use ASSERT_EQ, so a failed read is reported here and
    // the list is still returned.
    EXPECT_EQ(ReadBack([&](CKCXDataFile& file) { return file.ReadChronologies(chronologies); }), 0);
    return chronologies;
  }
};

TEST_F(ChronologiesTest, TheColumnsAndTheTitleOfEachChronologyRoundTripInOrder) {
  CChronology shown, empty;
  shown.ColumnsToShow() = {EP_NAME, EP_START_DATE, EP_NOTES};
  shown.GetTitle().GetText().SetText(L"Chronology");
  empty.ColumnsToShow().clear();
  WritePart([&](CKCXDataFile& file) { return file.WriteChronologies({&shown, &empty}); });

  std::vector<std::vector<LONG>> stored;
  EXPECT_EQ(ForEachStored(135, kChronologyListTemplate, [&](CDataRecord& r, size_t) {
              EXPECT_NE(record_chain::ChainHead(r, 132), 0u);
              // Pushed before the column chain is walked, so a chronology without columns still
              // leaves an empty entry in the expected list.
              stored.emplace_back();
              const uint32_t head = record_chain::ChainHead(r, 136);
              ForEachInChain(head, kChronologyColumnTemplate, [&](CDataRecord& c, size_t) {
                stored.back().push_back(record_chain::Number<LONG>(c, 123));
              });
              if (stored.size() == 2) EXPECT_EQ(head, 0u);
            }),
            2u);
  // The literals pin the stored numbers and their order: EP_NAME is 4, EP_START_DATE 0 and
  // EP_NOTES 6. Renumbering the enumeration would fail here even though the round trip below still
  // passed.
  EXPECT_EQ(stored, (std::vector<std::vector<LONG>>{{4, 0, 6}, {}}));

  std::vector<std::unique_ptr<CChronology>> read = ReadChronologies();
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0]->ColumnsToShow(), (std::vector<EVENT_PROPERTY>{EP_NAME, EP_START_DATE, EP_NOTES}));
  EXPECT_EQ(read[0]->GetTitle().GetText().GetText(), CString(L"Chronology"));
  EXPECT_TRUE(read[1]->ColumnsToShow().empty());
}

TEST_F(ChronologiesTest, NoChronologiesStoreAZeroHead) {
  WritePart([&](CKCXDataFile& file) { return file.WriteChronologies({}); });
  EXPECT_EQ(StoredHead(135), 0u);
  EXPECT_TRUE(ReadChronologies().empty());
}

}  // namespace
