// Undo and redo of event-list changes through the journal: deletions, renames and category removal.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/engine/chart_stack.h"
#include "core/engine/graphic_evs.h"
#include "core/events/event_array.h"
#include "tests/core/events/event_extras_checks.h"
#include "tests/core/foundations/journal_test_objects.h"
#include "tests/core/foundations/journal_walker.h"
#include "tests/support/started_journal.h"

namespace {

using namespace KcxTypes;

class EventJournal : public testing_support::StartedJournalTest {
 protected:
  void SetUp() override {
    StartedJournalTest::SetUp();
    list.m_Categories.Init();
    list.m_ChartStack->Add(KCX_TIMELINE, -1);
    walker.On(KCX_EVENT_ARRAY, [this](const cKCXobject&) { return &list; });
    for (const wchar_t* tag : {L"a", L"b", L"c"}) {
      cEVENT e;
      e.Set(EP_NAME, std::wstring(L"Event ") + tag);
      e.Set(EP_START_DATE, L"1/2/2020");
      e.Properties().Set(static_cast<EVENT_PROPERTY>(EP_CUSTOM), std::wstring(L"custom ") + tag);
      EventExtras& extras = e.ChangeExtras();
      extras.m_szUser1 = std::wstring(L"user1 ") + tag;
      extras.m_szUser3 = std::wstring(L"user3 ") + tag;
      extras.m_szText18 = std::wstring(L"t18 ") + tag;
      extras.m_nRecurrence = tag[0] - L'a' + 1;
      extras.m_RecurrencePattern[3] = tag[0];
      e.m_szCategory = std::wstring(L"Category ") + tag;
      CAttachment attachment;
      attachment.m_szPath = std::wstring(L"/cases/") + tag + L".pdf";
      e.Attachments().Insert(attachment);
      list.Insert(e);
    }
    list[1].SetUseable(0, 1);
  }
  // The events' graphic events and the views' charts go while their pooled looks still exist.
  void TearDown() override {
    list.destroy();
    list.m_ChartStack->Clear();
    StartedJournalTest::TearDown();
  }

  // Removes the events at the positions as one undoable action.
  void DeleteEvents(std::vector<long> positions) {
    list.jstartTransaction();
    for (long p : positions) list[static_cast<int32_t>(p)].SetDirty(true);
    ASSERT_TRUE(list.jwrite(JOURNAL_DELETE));
    list.ClearDirty();
    for (auto p = positions.rbegin(); p != positions.rend(); ++p) list.Remove(*p);
  }

  struct Snapshot {
    std::wstring name, custom, user1, user3, text18, category, path;
    int32_t recurrence, pattern;
    EV_USEABLE useable;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take(int32_t i) {
    const cEVENT& e = list[i];
    const EventExtras& x = e.Extras();
    return {e.Extractor(EP_NAME), e.Extractor(static_cast<EVENT_PROPERTY>(EP_CUSTOM)), x.m_szUser1, x.m_szUser3,
            x.m_szText18, e.GetCategoryDesc(), e.Attachments().Length() ? e.Attachments()[0].m_szPath : L"",
            x.m_nRecurrence, x.m_RecurrencePattern[3], e.GetUseable(0)};
  }

  std::vector<std::wstring> Names() {
    std::vector<std::wstring> names;
    for (int32_t i = 0; i < list.Length(); ++i) names.push_back(list[i].Extractor(EP_NAME));
    return names;
  }

  EVENT_ARRAY list;
  journal_test::JournalWalker walker;
};

TEST_F(EventJournal, TwoEventDeletionUndoneRestoresEachEventExactly) {
  const Snapshot first = Take(0), second = Take(1), third = Take(2);
  DeleteEvents({0, 1});
  ASSERT_EQ(list.Length(), 1);
  // Something else reuses the parked objects before the undo.
  cEVENT other;
  other.ChangeExtras().m_szUser1 = L"stranger";
  list.Insert(other, 0);
  list.Remove(0);

  ASSERT_TRUE(walker.Undo());
  ASSERT_EQ(list.Length(), 3);
  EXPECT_EQ(Take(0), first);
  EXPECT_EQ(Take(1), second);
  EXPECT_EQ(Take(2), third);
  EXPECT_EQ(list[0].GetGraphicEventSetCount(), 1);
  EXPECT_EQ(list[0].GetGraphicEventSet(0)->GetParent(), &list[0]);

  ASSERT_TRUE(walker.Redo());
  ASSERT_EQ(list.Length(), 1);
  EXPECT_EQ(Take(0), third);
}

// A record damaged at its second event must not leave the list between two states.
TEST_F(EventJournal, ADamagedMultiEventChangeLeavesTheListAsItWas) {
  list.jstartTransaction();
  for (int32_t i = 0; i < 3; ++i) list[i].SetDirty(true);
  ASSERT_TRUE(list.jwrite(JOURNAL_BEFORE));
  for (int32_t i = 0; i < 3; ++i) list[i].Set(EP_NAME, L"Renamed " + std::to_wstring(i));
  ASSERT_TRUE(list.jwrite(JOURNAL_AFTER));
  list.ClearDirty();
  DamageFirstString("user1 b");  // in the record of the state before the change

  const std::vector<std::wstring> after = Names();
  EXPECT_FALSE(walker.Undo());
  EXPECT_EQ(Names(), after);
}

TEST_F(EventJournal, ADamagedDeletionUndoInsertsNothing) {
  DeleteEvents({0, 1});
  DamageFirstString("user1 b");
  EXPECT_FALSE(walker.Undo());
  ASSERT_EQ(list.Length(), 1);
  EXPECT_EQ(list[0].Extractor(EP_NAME), L"Event c");
  EXPECT_EQ(list[0].GetGraphicEventSetCount(), 1);
}

// Every linked file is in the record; one that changed comes once more, after the list of changed ones.
TEST_F(EventJournal, ADirtyAttachmentIsJournaledOncePerChange) {
  cEVENT& e = list[1];
  for (const wchar_t* path : {L"/cases/b2.pdf", L"/cases/b3.pdf"}) {
    CAttachment attachment;
    attachment.m_szPath = path;
    e.Attachments().Insert(attachment);
  }
  e.Attachments()[1].SetDirty(true);
  const int64_t start = Position();
  e.jstartTransaction();
  ASSERT_TRUE(e.jwrite(JOURNAL_AFTER));
  const std::string record = Contents().substr(static_cast<size_t>(start));
  auto occurrences = [&record](const std::string& text) {
    int n = 0;
    for (size_t at = record.find(Stored(text)); at != std::string::npos; at = record.find(Stored(text), at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(occurrences("/cases/b.pdf"), 1);
  EXPECT_EQ(occurrences("/cases/b2.pdf"), 2);
  EXPECT_EQ(occurrences("/cases/b3.pdf"), 1);
}

// An insertion recorded from its positions holds those events alone, even beside an event that reports
// a change of its own: undo takes them out, redo puts them back where they were.
TEST_F(EventJournal, AnInsertionRecordedByPositionHoldsThoseEventsAlone) {
  list.jstartTransaction();
  for (const wchar_t* name : {L"Added d", L"Added e"}) {
    cEVENT e;
    e.Set(EP_NAME, name);
    list.Insert(e);
  }
  list[0].SetDirty(true);
  ASSERT_TRUE(list.jwrite(JOURNAL_INSERT, {3, 4}));
  list.ClearDirty();
  const std::vector<std::wstring> added = Names();

  ASSERT_TRUE(walker.Undo());
  EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Event a", L"Event b", L"Event c"}));
  ASSERT_TRUE(walker.Redo());
  EXPECT_EQ(Names(), added);
  EXPECT_EQ(list[4].GetGraphicEventSetCount(), 1);
}

TEST_F(EventJournal, RenameUndoneRestoresTheName) {
  list.jstartTransaction();
  list[2].SetDirty(true);
  ASSERT_TRUE(list.jwrite(JOURNAL_BEFORE));
  list[2].Set(EP_NAME, L"Renamed");
  ASSERT_TRUE(list.jwrite(JOURNAL_AFTER));
  list.ClearDirty();

  ASSERT_TRUE(walker.Undo());
  EXPECT_EQ(list[2].Extractor(EP_NAME), L"Event c");
  ASSERT_TRUE(walker.Redo());
  EXPECT_EQ(list[2].Extractor(EP_NAME), L"Renamed");
}

TEST_F(EventJournal, RemoveCategoryRefsUndoneRestoresEveryLink) {
  list[2].SetCategoryID(list[0].GetCategoryID());
  const CCategoryID shared = list[0].GetCategoryID();
  ASSERT_TRUE(shared.IsValid());
  const int32_t referencesBefore = list.m_Categories.GetReferenceCount(shared);

  list.jstartTransaction();
  ARRAY<long> changed;
  list.RemoveCategoryRefs(shared, &changed);
  ASSERT_EQ(changed.Length(), 2);
  EXPECT_EQ(changed[1], 2);
  EXPECT_STREQ(list[0].GetCategoryDesc(), L"");
  EXPECT_STREQ(list[1].GetCategoryDesc(), L"Category b");

  ASSERT_TRUE(walker.Undo());
  EXPECT_EQ(walker.applied(), 2);  // one record before the change and one after it, whatever the count
  EXPECT_STREQ(list[0].GetCategoryDesc(), L"Category a");
  EXPECT_STREQ(list[2].GetCategoryDesc(), L"Category a");
  EXPECT_STREQ(list[1].GetCategoryDesc(), L"Category b");
  EXPECT_EQ(list.m_Categories.GetReferenceCount(shared), referencesBefore);

  ASSERT_TRUE(walker.Redo());
  EXPECT_STREQ(list[2].GetCategoryDesc(), L"");
}

TEST_F(EventJournal, AnEventRecordWithFewerSetsDropsTheExtraOnes) {
  list.m_ChartStack->Add(KCX_FLAGCHART, -1);
  list.m_ChartStack->Add(KCX_TIMELINE, -1);
  ASSERT_EQ(list[0].GetGraphicEventSetCount(), 3);
  cEVENT single;
  single.AddGraphicEventSet(KCX_FLAGCHART, -1);
  single.jstartTransaction();
  ASSERT_TRUE(single.jwrite(JOURNAL_AFTER));
  journal_test::JournalWalker events;
  events.On(KCX_cEVENT, [this](const cKCXobject&) { return &list[0]; });
  ASSERT_TRUE(events.Redo() || events.Undo());
  ASSERT_EQ(list[0].GetGraphicEventSetCount(), 1);
  EXPECT_EQ(list[0].GetGraphicEventSet(0)->GetReportType(), KCX_FLAGCHART);
  EXPECT_EQ(list[0].GetGraphicEventSet(0)->GetParent(), &list[0]);
}

// The seldom used fields are read from an event's record as it holds them, each on its own: a record
// with none clears those of the event it is read into, and one with a single field brings that back.
TEST_F(EventJournal, AnEventRecordBringsBackTheSeldomUsedFieldsItHolds) {
  const struct Case {
    const char* what;
    void (*set)(EventExtras&);
  } cases[] = {
      {"none", [](EventExtras&) {}},
      {"user text 2", [](EventExtras& x) { x.m_szUser2 = L"second"; }},
      {"text 17", [](EventExtras& x) { x.m_szText17 = L"seventeen"; }},
      {"recurrence kind", [](EventExtras& x) { x.m_nRecurrence = 2; }},
      {"series", [](EventExtras& x) { x.m_nSeries = -4; }},
      {"last pattern word", [](EventExtras& x) { x.m_RecurrencePattern[19] = 7; }},
      {"time mode", [](EventExtras& x) { x.m_nRecurrenceTimeMode = 1; }},
      {"recurrence time", [](EventExtras& x) { x.m_dtRecurrence[1].latestTime.bits = 5; }},
  };
  for (const Case& c : cases) {
    cEVENT single;
    c.set(single.ChangeExtras());
    single.jstartTransaction();
    ASSERT_TRUE(single.jwrite(JOURNAL_AFTER)) << c.what;
    journal_test::JournalWalker events;
    events.On(KCX_cEVENT, [this](const cKCXobject&) { return &list[0]; });
    ASSERT_TRUE(events.Redo() || events.Undo()) << c.what;
    SCOPED_TRACE(c.what);
    const EventExtras &read = list[0].Extras(), &written = single.Extras();
    event_test::ExpectSameExtras(read, written);
    const uint64_t readBits = read.m_dtRecurrence[1].latestTime.bits;  // a packed field: copied, not bound
    EXPECT_EQ(readBits, uint64_t{written.m_dtRecurrence[1].latestTime.bits}) << c.what;
  }
}

}  // namespace
