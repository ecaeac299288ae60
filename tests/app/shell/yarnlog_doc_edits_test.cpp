// The document's journaled edits, checked by the records they write and the hints they send.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/shell/document_hints.h"
#include "core/engine/chart_stack.h"
#include "core/engine/chart_view.h"
#include "core/engine/report_engine.h"
#include "core/foundations/journal_archive.h"
#include "tests/app/shell/document_fixture.h"
#include "tests/support/scratch_folder.h"

namespace {

struct Record {
  uint32_t op;
  uint16_t type;
  bool operator==(const Record&) const = default;
};

class DocumentEdits : public doc_test::DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    ASSERT_TRUE(cKCXobject::jopen(m_folder.Wide("undo.jnl").c_str()));
    for (const wchar_t* name : {L"e0", L"e1", L"e2", L"e3", L"e4", L"e5", L"e6"}) {
      AddEvent(name, L"1/2/2020", L"1/3/2020");
    }
    m_start = cKCXobject::journal()->rawTell();
    m_view.m_hints.clear();
  }
  void TearDown() override {
    cKCXobject::jclose();
    DocumentTest::TearDown();
  }

  // The top-level records written since the set-up, in order.
  std::vector<Record> Written() {
    Journaling::Journal& journal = *cKCXobject::journal();
    const int64_t end = journal.rawTell();
    std::string bytes(static_cast<size_t>(end - m_start), '\0');
    journal.rawSeek(m_start, SEEK_SET);
    EXPECT_EQ(journal.rawRead(bytes.data(), 1, bytes.size()), bytes.size());
    journal.rawSeek(end, SEEK_SET);
    std::vector<Record> records;
    for (size_t at = 0; at + kJournalHeadBytes <= bytes.size();) {
      uint32_t length = 0;
      Record record{};
      std::memcpy(&length, &bytes[at], 4);
      std::memcpy(&record.op, &bytes[at + 8], 4);
      std::memcpy(&record.type, &bytes[at + 12], 2);
      records.push_back(record);
      at += 8 + length;
    }
    return records;
  }
  std::vector<std::wstring> Names() {
    std::vector<std::wstring> names;
    for (int32_t i = 0; i < m_doc->m_events.Length(); ++i) {
      std::wstring name;
      m_doc->m_events[i].Get(KcxTypes::EP_NAME, name);
      names.push_back(name);
    }
    return names;
  }
  // Replays the redo half of the records written since the set-up (inserts, afters and removals) into
  // the list, in the order written, as a redo would.
  void Redo(EVENT_ARRAY& list) {
    Journaling::Journal& journal = *cKCXobject::journal();
    const int64_t end = journal.rawTell();
    for (int64_t at = m_start; at < end;) {
      // head: length, journal number, operation, type
      uint32_t head[4] = {};
      journal.rawSeek(at, SEEK_SET);
      ASSERT_EQ(journal.rawRead(head, sizeof head, 1), 1u);
      journal.rawSeek(at, SEEK_SET);
      at += 8 + head[0];
      if (head[2] == JOURNAL_BEFORE) continue;
      cKCXobject reader;
      JOURNAL_OPERATIONS op;
      uint16_t type = 0;
      ASSERT_TRUE(reader.startRead(op, type));
      long view = -1;
      if (type == EventsType()) {
        list.transfer(reader);
        ASSERT_TRUE(list.jread(op)) << "operation " << op;
      } else {
        ASSERT_EQ(type, StackType());
        list.m_ChartStack->transfer(reader);
        ASSERT_TRUE(list.m_ChartStack->jread(op, view)) << "operation " << op;
      }
    }
    journal.rawSeek(end, SEEK_SET);
  }
  // The list's whole record: every event, as the journal writes it.
  static std::string WholeRecord(EVENT_ARRAY& list) {
    Journaling::Journal& journal = *cKCXobject::journal();
    const int64_t start = journal.rawTell();
    for (int32_t i = 0; i < list.Length(); ++i) list[i].SetDirty(true);
    list.setJournal(1);
    EXPECT_TRUE(list.jwrite(JOURNAL_AFTER));
    list.ClearDirty();
    const int64_t end = journal.rawTell();
    std::string bytes(static_cast<size_t>(end - start), '\0');
    journal.rawSeek(start, SEEK_SET);
    EXPECT_EQ(journal.rawRead(bytes.data(), 1, bytes.size()), bytes.size());
    journal.rawSeek(end, SEEK_SET);
    return bytes;
  }
  // The edit's records, replayed into a copy of the list as it was before, make the copy what the
  // document holds now, byte for byte.
  void ExpectRedoRebuilds(EVENT_ARRAY& before) {
    Redo(before);
    EXPECT_EQ(WholeRecord(before), WholeRecord(m_doc->m_events));
  }
  uint16_t EventsType() const { return m_doc->m_events.getType(); }
  uint16_t StackType() const { return m_doc->m_events.m_ChartStack->getType(); }

  testing_support::ScratchFolder m_folder;
  int64_t m_start = 0;
};

TEST_F(DocumentEdits, RemovingAListRemovesFromTheHighestIndexDownAndHint11HoldsTheRowsDescending) {
  EVENT_ARRAY before(m_doc->m_events);
  ARRAY<int32_t> list(1);
  for (int32_t i : {2, 5, 3}) list.Insert(i);
  m_doc->RemoveEvents(list, true);
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"e0", L"e1", L"e4", L"e6"}));
  const std::vector<Record> removed(3, Record{JOURNAL_DELETE, EventsType()});
  EXPECT_EQ(Written(), removed);
  ASSERT_EQ(m_view.m_hints.size(), 1u);
  EXPECT_EQ(m_view.m_hints[0].hint, HINT_EVENTS_REMOVED);
  EXPECT_EQ(m_view.m_hints[0].indexes, (std::vector<int32_t>{5, 3, 2}));
  EXPECT_TRUE(m_doc->IsModified());
  ExpectRedoRebuilds(before);
}

TEST_F(DocumentEdits, RemovingAnIndexOutOfRangeStillSendsHint10WithRowMinusOne) {
  EXPECT_EQ(m_doc->RemoveEvent(40, true), -1);
  EXPECT_TRUE(Written().empty());
  ASSERT_EQ(m_view.m_hints.size(), 1u);
  EXPECT_EQ(m_view.m_hints[0].hint, HINT_EVENT_REMOVED);
  EXPECT_TRUE(m_view.m_hints[0].hasRecord);
  EXPECT_EQ(m_view.m_hints[0].index, -1);
}

TEST_F(DocumentEdits, ASeriesMemberIsRemovedWithoutARowAndInsertedSilently) {
  cEVENT member = m_doc->m_events[1];
  member.ChangeExtras().m_nSeries = -1;
  m_doc->SetModifiedFlag(FALSE);
  const long index = m_doc->InsertEvent(member, true);
  EXPECT_TRUE(m_view.m_hints.empty());
  EXPECT_FALSE(m_doc->IsModified());
  EXPECT_TRUE(Written().empty());
  m_doc->RemoveEvent(index, true);
  ASSERT_EQ(m_view.m_hints.size(), 1u);
  EXPECT_EQ(m_view.m_hints[0].hint, HINT_EVENT_REMOVED);
  EXPECT_FALSE(m_view.m_hints[0].hasRecord);
}

TEST_F(DocumentEdits, AnInsertJournalsTheListAndSendsHint8WithItsRecord) {
  EVENT_ARRAY before(m_doc->m_events);
  cEVENT event;
  event.Set(KcxTypes::EP_NAME, L"new");
  const long index = m_doc->InsertEvent(event, true, 2);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(Written(), (std::vector<Record>{{JOURNAL_INSERT, EventsType()}}));
  ASSERT_EQ(m_view.m_hints.size(), 1u);
  EXPECT_EQ(m_view.m_hints[0].hint, HINT_EVENT_INSERTED);
  EXPECT_EQ(m_view.m_hints[0].index, 2);
  EXPECT_TRUE(m_view.m_hints[0].refreshCharts);
  EXPECT_FALSE(m_doc->m_events[2].IsDirty());
  ExpectRedoRebuilds(before);
}

TEST_F(DocumentEdits, AReplaceJournalsTheChartsOnlyWhenItsDatesReachAnEdgeOfTheRange) {
  CChartStack& stack = *m_doc->m_events.m_ChartStack;
  const struct {
    const wchar_t* end;
    bool chartsJournaled;
  } cases[] = {{L"1/3/2020", false}, {L"5/3/2021", true}};
  for (const auto& c : cases) {
    m_start = cKCXobject::journal()->rawTell();
    EVENT_ARRAY before(m_doc->m_events);
    stack[1].SetDirty(true);
    cEVENT changed = m_doc->m_events[3];
    changed.Set(KcxTypes::EP_END_DATE, c.end);
    m_doc->ReplaceEvent(3, changed, true);
    const std::vector<Record> events{{JOURNAL_BEFORE, EventsType()}, {JOURNAL_AFTER, EventsType()}};
    const std::vector<Record> both{{JOURNAL_BEFORE, EventsType()},
                                   {JOURNAL_BEFORE, StackType()},
                                   {JOURNAL_AFTER, EventsType()},
                                   {JOURNAL_AFTER, StackType()}};
    EXPECT_EQ(Written(), c.chartsJournaled ? both : events) << c.end;
    // Equal dates leave the charts' dirty flags as they were; a journaled range change clears them.
    EXPECT_EQ(stack[1].IsDirty(), !c.chartsJournaled) << c.end;
    ExpectRedoRebuilds(before);
  }
  ASSERT_FALSE(m_view.m_hints.empty());
  EXPECT_EQ(m_view.m_hints.back().hint, HINT_EVENT_REPLACED);
  EXPECT_EQ(m_view.m_hints.back().index, 3);
}

TEST_F(DocumentEdits, ACallerJournaledEventIsReplacedWithoutARecordOfTheDocument) {
  cEVENT changed = m_doc->m_events[3];
  changed.Set(KcxTypes::EP_END_DATE, L"5/3/2021");
  changed.SuppressJournaling(true);
  m_doc->ReplaceEvent(3, changed, true);
  EXPECT_TRUE(Written().empty());
  std::wstring end;
  m_doc->m_events[3].Get(KcxTypes::EP_END_DATE, end);
  EXPECT_FALSE(end.empty());
}

TEST_F(DocumentEdits, AChartChangeOnTheEventEntryPageIsRefused) {
  m_doc->m_nActiveTab = DocTab::EventEntry;
  EXPECT_EQ(m_doc->BeginChartChange(), -1);
  EXPECT_EQ(m_doc->EndChartChange(), -1);
  EXPECT_TRUE(Written().empty());
  m_doc->m_nActiveTab = DocTab::BarChart;
  m_doc->m_bDocumentReady = false;
  EXPECT_EQ(m_doc->EndChartChange(), -1);
  m_doc->m_bDocumentReady = true;
  EXPECT_GT(m_doc->BeginChartChange(), 0);
  EXPECT_EQ(m_doc->EndChartChange(), 0);
  EXPECT_FALSE(Written().empty());
}

}  // namespace
