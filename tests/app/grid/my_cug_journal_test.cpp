// The event grid's undo record: its bytes for a small grid, the refusals, and its replay by operation
// (rows appended or deleted, columns, row heights and the commit cell restored).
#include <cstring>
#include <map>
#include <string>

#include "app/grid/columns_collection.h"
#include "core/foundations/journal_archive.h"
#include "tests/app/grid/my_cug_fixture.h"
#include "tests/support/scratch_folder.h"

namespace grid_test {
namespace {

constexpr uint16_t kGridType = 19;
constexpr int32_t kEventsCode = 3;

std::string Words(std::initializer_list<int32_t> values) {
  std::string bytes;
  for (int32_t value : values) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((bits >> shift) & 0xFF);
  }
  return bytes;
}

class GridJournal : public EventGridTest {
 protected:
  void SetUp() override {
    EventGridTest::SetUp();
    ASSERT_TRUE(cKCXobject::jopen(m_journalFolder.Wide("undo.jnl").c_str()));
    // Rows 0 and 1 show the plain events; the instance between them has no row.
    AddKinds({Kind::kPlain, Kind::kInstance, Kind::kPlain});
    MakeGrid(true);
  }
  void TearDown() override {
    cKCXobject::jclose();
    EventGridTest::TearDown();
  }
  // The journal's bytes from the position on.
  static std::string From(int64_t start) {
    Journaling::Journal& journal = *cKCXobject::journal();
    const int64_t end = journal.rawTell();
    std::string bytes(static_cast<size_t>(end - start), '\0');
    journal.rawSeek(start, SEEK_SET);
    EXPECT_EQ(journal.rawRead(bytes.data(), 1, bytes.size()), bytes.size());
    journal.rawSeek(end, SEEK_SET);
    return bytes;
  }
  // The newest record handed to the grid as a replay hands it, read with the operation.
  bool ReadNewest(JOURNAL_OPERATIONS op) {
    cKCXobject reader;
    JOURNAL_OPERATIONS stored;
    uint16_t type = 0;
    if (!reader.rewind(nullptr, nullptr) || !reader.startRead(stored, type) || type != kGridType) return false;
    m_grid->transfer(reader);
    return m_grid->jread(op);
  }
  testing_support::ScratchFolder m_journalFolder;
};

TEST_F(GridJournal, ARecordHoldsItsFieldsAndTheDirtyEventsWithTheirRows) {
  m_doc->m_events[0].SetDirty(true);
  m_doc->m_events[1].SetDirty(true);
  m_grid->SetCommitCell(3, 0);
  const ColumnsCollection& columns = m_doc->m_columns;
  const int32_t sortPosition = columns.PositionOfVisibleColumn(KcxTypes::EP_START_DATE);
  const auto stored = static_cast<int32_t>(columns.StoredColumns().size());
  const int64_t start = cKCXobject::journal()->rawTell();
  m_grid->jstartTransaction();
  ASSERT_TRUE(m_grid->JournalGridState(JOURNAL_BEFORE, kEventsCode));

  const std::string record = From(start);
  uint32_t op = 0;
  uint16_t type = 0;
  uint64_t body = 0;
  ASSERT_GT(record.size(), kJournalHeadBytes + 8 + 44 + 4);
  std::memcpy(&op, &record[8], 4);
  std::memcpy(&type, &record[12], 2);
  std::memcpy(&body, &record[kJournalHeadBytes], 8);
  EXPECT_EQ(op, static_cast<uint32_t>(JOURNAL_BEFORE));
  EXPECT_EQ(type, kGridType);
  ASSERT_EQ(body, record.size() - kJournalHeadBytes - 8 - 4) << "one chunk, then the trailer";
  const std::string fields = record.substr(kJournalHeadBytes + 8);
  EXPECT_EQ(fields.substr(0, 24), Words({kEventsCode, KcxTypes::EP_START_DATE, sortPosition, 3, 0, stored}));
  // Event 0 on row 0, the instance (event 1) on no row; event 2 is not dirty.
  EXPECT_EQ(fields.substr(fields.size() - 4 - 20, 20), Words({2, 0, 0, -1, 1}));
}

TEST_F(GridJournal, WithoutAJournalNothingIsWrittenAndAnUnknownOperationLeavesTheRecordUnread) {
  m_doc->m_rowHeights = {{0, 60}};
  m_grid->jstartTransaction();
  ASSERT_TRUE(m_grid->JournalGridState(JOURNAL_AFTER, 4));
  m_doc->m_rowHeights.clear();
  EXPECT_FALSE(ReadNewest(static_cast<JOURNAL_OPERATIONS>(5)));
  EXPECT_TRUE(m_doc->m_rowHeights.empty()) << "nothing of the record is taken";
  EXPECT_NE(cKCXobject::journal()->readNesting(), 0u) << "the record is still open, unread";
  cKCXobject::journal()->abandonRead(m_grid->getRecordStart());

  cKCXobject::jclose();
  EXPECT_FALSE(m_grid->JournalGridState(JOURNAL_BEFORE, kEventsCode));
}

// A body cut short at its last field (its entry count claims more entries than follow) is refused
// before anything of it is taken: columns, heights and rows stay as they are.
TEST_F(GridJournal, ADamagedRecordChangesNothing) {
  m_doc->m_events[0].SetDirty(true);
  m_doc->m_rowHeights = {{0, 60}};
  m_doc->m_columns.GetColumnByID(KcxTypes::EP_NAME)->SetTitle(L"Recorded");
  Journaling::Journal& journal = *cKCXobject::journal();
  m_grid->jstartTransaction();
  ASSERT_TRUE(m_grid->JournalGridState(JOURNAL_INSERT, kEventsCode));
  // The count stands before the one entry (8 bytes) and the trailer (4).
  const int64_t end = journal.rawTell();
  const int32_t claimed = 1000;
  ASSERT_EQ(journal.rawSeek(end - 4 - 8 - 4, SEEK_SET), 0);
  ASSERT_EQ(journal.rawWrite(&claimed, 4, 1), 1u);
  ASSERT_EQ(journal.rawSeek(end, SEEK_SET), 0);
  m_doc->m_rowHeights.clear();
  m_doc->m_columns.GetColumnByID(KcxTypes::EP_NAME)->SetTitle(L"Live");
  const long rows = m_grid->GetNumberRows();

  EXPECT_FALSE(ReadNewest(JOURNAL_INSERT));
  EXPECT_TRUE(m_doc->m_rowHeights.empty());
  EXPECT_EQ(m_doc->m_columns.GetColumnByID(KcxTypes::EP_NAME)->GetTitle(), L"Live");
  EXPECT_EQ(m_grid->GetNumberRows(), rows);
  EXPECT_EQ(m_grid->ChangedEvents().Length(), 0);
}

// A record of the events (code 3) written with event 0 and the instance dirty, the commit cell (2, 1)
// and one stored height; read back after all three changed.
TEST_F(GridJournal, AReplayChangesTheRowsByItsOperationAndRestoresHeightsAndTheCommitCell) {
  struct Case {
    JOURNAL_OPERATIONS op;
    long rowChange;
    int changedEvents;
  };
  for (const Case& c : {Case{JOURNAL_INSERT, 1, 2}, Case{JOURNAL_BEFORE, 0, 2}, Case{JOURNAL_AFTER, 0, 2},
                        Case{JOURNAL_DELETE, -1, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.op));
    m_grid->SetNumberRows(3);
    m_grid->ChangedEvents().Clear();
    m_doc->m_events[0].SetDirty(true);
    m_doc->m_events[1].SetDirty(true);
    m_doc->m_rowHeights = {{1, 60}};
    m_grid->SetCommitCell(2, 1);
    m_grid->jstartTransaction();
    ASSERT_TRUE(m_grid->JournalGridState(JOURNAL_BEFORE, kEventsCode));
    m_doc->m_events.ClearDirty();
    m_doc->m_rowHeights.clear();
    m_grid->SetCommitCell(-1, -1);
    m_grid->GotoCell(0, 0);

    ASSERT_TRUE(ReadNewest(c.op));
    EXPECT_EQ(m_grid->GetNumberRows(), 3 + c.rowChange) << "only event 0 has a row to change";
    EXPECT_EQ(m_grid->ChangedEvents().Length(), c.changedEvents);
    EXPECT_EQ(m_doc->m_rowHeights, (std::map<int32_t, int32_t>{{1, 60}}));
    EXPECT_EQ(m_grid->GetCurrentCol(), 2);
    EXPECT_EQ(m_grid->GetCurrentRow(), 1);
    EXPECT_EQ(m_grid->GetRowHeight(1), 60) << "the commit row takes its height";
  }
}

}  // namespace
}  // namespace grid_test
