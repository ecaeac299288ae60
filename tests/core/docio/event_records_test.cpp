// The event records: every field of an event written as its record holds it, old records read as of
// their versions, and the ends of the event chain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/column_map.h"
#include "core/events/doc_type_names.h"
#include "core/schema/date_field.h"
#include "core/schema/date_time_field.h"
#include "core/schema/memo_field.h"
#include "tests/core/docio/event_file_fixture.h"

namespace {

using docio_test::ExpectField;
using docio_test::ExpectNumber;
using docio_test::RecordFill;
using docio_test::Set;
using KcxTypes::EVENT_PROPERTY;

// Event chains start at the offset held in header field 21, category chains at the one in header
// field 72. Attachment and value records hang below an event record, whose fields 192 and 686 hold
// the heads of their chains. A template number has to match when a chain is written with Chain and
// when it is walked.
constexpr int kEventTemplate = 1, kCategoryTemplate = 10, kRecordAttachmentTemplate = 20, kRecordValueTemplate = 57;
// The order is that of the expected block in the first test and must change together with it:
// recurrence kind, series, the twenty pattern words, then the time mode. The field numbers do not
// run in step with the pattern: 649 holds word 0, 624 to 633 hold words 1 to 10, and 640 to 648
// hold words 11 to 19.
constexpr uint32_t kRecurrenceFields[23] = {617, 656, 649, 624, 625, 626, 627, 628, 629, 630, 631, 632,
                                            633, 640, 641, 642, 643, 644, 645, 646, 647, 648, 661};

std::wstring Shown(const cEVENT& event, EVENT_PROPERTY property) { return event.Extractor(property); }

// The date and time an event's start or end reads as: day, month, year, hour and minute (stored forms,
// 0 for unset).
std::vector<int64_t> Moment(const CFuzzyDateTime& value) {
  // Seconds and the latest day and month are left out, so two values differing only there compare
  // equal; a test that cares about seconds checks them apart. Index 2 is the earliest year and
  // index 4 the hour, which tests below pick out by position.
  return {value.earliest.day, value.earliest.month,      value.earliest.year,
          value.latest.year,  value.earliestTime.Hour(), value.earliestTime.Minute()};
}

// Flattens the links into one list, so link k has its display text at 2k and its target at 2k + 1.
// The walk stops at the first index the event refuses. Source lists are set in groups of three
// strings, and the third string of a group does not come back here.
std::vector<std::wstring> Sources(const cEVENT& event) {
  std::vector<std::wstring> links;
  std::wstring display, link;
  for (size_t k = 0; event.GetTextAndLinkFor(KcxTypes::EP_SOURCES, &display, &link, k); ++k) {
    links.push_back(display);
    links.push_back(link);
  }
  return links;
}

class EventRecordsTest : public docio_test::EventDocumentTest {
 protected:
  // The event record fields, then each one's offset, of the records of the stored event chain.
  size_t ForEachEvent(const std::function<void(CDataRecord&, size_t)>& visit) {
    // Returns the number of records visited. Callers compare it with the count they expect,
    // because expectations placed inside the visitor would pass unnoticed if no record were
    // visited.
    return ForEachStored(21, kEventTemplate, visit);
  }
};

// Checks the two halves apart: first the raw record fields of the saved file, then a load after a
// restart. A writer and a reader that shared the same mistake would pass a plain round trip but
// not the field checks.
TEST_F(EventRecordsTest, EveryFieldOfAnEventIsStoredInItsRecord) {
  EVENT_ARRAY written;
  written.m_Categories.Init();
  AddViews(written, {KcxTypes::KCX_TIMELINE});
  cEVENT event;
  event.Set(KcxTypes::EP_NAME, L"Hearing");
  event.Set(KcxTypes::EP_PLACE, L"Court 4");
  event.Set(KcxTypes::EP_NOTES, L"Adjourned");
  event.Set(KcxTypes::EP_START_DATE, L"3/14/2021");
  event.Set(KcxTypes::EP_START_TIME, L"2:30 PM");
  event.Set(KcxTypes::EP_END_DATE, L"3/15/2021");
  event.Set(KcxTypes::EP_SPARE_TEXT_17, L"seventeen");
  event.Set(KcxTypes::EP_SPARE_TEXT_18, L"eighteen");
  event.Set(KcxTypes::EP_USER1, L"one");
  event.Set(KcxTypes::EP_USER2, L"two");
  event.Set(KcxTypes::EP_USER3, L"three");
  // Three groups of display text, link and an empty third string. The event record has room for
  // the first pair alone, in fields 4 and 662; the whole list is expected in the value chain.
  event.AddOrSetLinkList(KcxTypes::EP_SOURCES,
                         {L"Brief", L"brief.pdf", L"", L"Ruling", L"ruling.pdf", L"", L"Minutes", L"minutes.doc", L""});
  EventExtras& extras = event.ChangeExtras();
  extras.m_nRecurrence = 3;
  extras.m_nSeries = 9;
  // Twenty different words, 100 to 119, so that a word stored in its neighbour's field is noticed.
  for (int k = 0; k < 20; ++k) extras.m_RecurrencePattern[k] = 100 + k;
  extras.m_nRecurrenceTimeMode = 2;
  for (int k = 0; k < 3; ++k)
    extras.m_dtRecurrence[k] = CFuzzyDateTime(BIGDATE(2020 + k, 1, 2), BIGTIME(9, 1, 0), BIGDATE(), BIGTIME());
  CAttachment attachment;
  attachment.m_szPath = L"exhibit.png";
  attachment.m_DocType = CAttachment::kPicture;
  event.Attachments().Insert(attachment);
  event.SetState(0x9);
  // The category is given by name and becomes an entry of the list when the event is inserted. The
  // empty category made by Init holds position 0, so Work gets position 1, the number expected in
  // field 74.
  event.m_szCategory = L"Work";
  written.Insert(event);
  written.m_Categories.Add(CCategory(L"Home")).Release(false);  // after Work: position 2 is Home
  Save(written);

  // Date and time are separate properties of the event but share one date-time field in the
  // record, 181 for the start and 182 for the end. They are joined here the same way to get the
  // value to compare with. The end has a date and no time.
  const CFuzzyDateTime start = F_fuzzyform(written[0], KcxTypes::EP_START_DATE, KcxTypes::EP_START_TIME);
  const CFuzzyDateTime end = F_fuzzyform(written[0], KcxTypes::EP_END_DATE, KcxTypes::EP_END_TIME);
  // Filled by the visitor with the heads of the two chains below the event, and walked after the
  // event chain has been checked.
  ULONG attachments = 0, values = 0;
  ASSERT_EQ(ForEachEvent([&](CDataRecord& r, size_t) {
              ExpectField<CMemoField>(r, 1, CString(L"Hearing"));
              ExpectField<CMemoField>(r, 2, CString(L"Court 4"));
              ExpectField<CMemoField>(r, 3, CString(L"Adjourned"));
              ExpectField<CMemoField>(r, 4, CString(L"Brief"));
              ExpectField<CMemoField>(r, 662, CString(L"brief.pdf"));
              ExpectField<CMemoField>(r, 609, CString(L"seventeen"));
              ExpectField<CMemoField>(r, 610, CString(L"eighteen"));
              ExpectField<CMemoField>(r, 178, CString(L"one"));
              ExpectField<CMemoField>(r, 179, CString(L"two"));
              ExpectField<CMemoField>(r, 180, CString(L"three"));
              EXPECT_EQ(Moment(r.GetFieldData<CDateTimeField>(181)->GetRange()), Moment(start));
              EXPECT_EQ(Moment(r.GetFieldData<CDateTimeField>(182)->GetRange()), Moment(end));
              const std::vector<int32_t> block = {3,   9,   100, 101, 102, 103, 104, 105, 106, 107, 108, 109,
                                                  110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 2};
              // Compares by position: entry 2 is field 649 with 100, entry 13 is field 640 with
              // 111, and entry 22 is field 661 with the time mode 2.
              for (size_t k = 0; k < 23; ++k) ExpectNumber<LONG>(r, kRecurrenceFields[k], block[k]);
              // The three recurrence dates lie in consecutive fields, 658, 659 and 660, for the
              // years 2020, 2021 and 2022.
              for (uint32_t k = 0; k < 3; ++k)
                EXPECT_EQ(Moment(r.GetFieldData<CDateTimeField>(658 + k)->GetRange()),
                          Moment(extras.m_dtRecurrence[k]));
              ExpectNumber<LONG>(r, 74, 1);
              ExpectNumber<ULONG>(r, 97, 0x9);
              for (uint32_t field : {13u, 14u, 15u, 17u, 18u, 19u, 20u}) ExpectNumber<LONG>(r, field, -1);
              // These four are heads of further chains below the event, all empty here. Inside an
              // event record an empty chain is written as 0, unlike the header, where a missing
              // event chain is written as 0xFFFFFFFF.
              for (uint32_t field : {98u, 277u, 295u, 309u}) ExpectNumber<ULONG>(r, field, 0);
              attachments = record_chain::ChainHead(r, 192);
              values = record_chain::ChainHead(r, 686);
            }),
            1u);
  EXPECT_EQ(ForEachInChain(attachments, kRecordAttachmentTemplate, [](CDataRecord&, size_t) {}), 1u);
  // The chain may hold records of other properties too, which the visitor passes over. The flag
  // makes the test fail if no record for the sources turns up at all.
  bool sourcesStored = false;
  ForEachInChain(values, kRecordValueTemplate, [&](CDataRecord& r, size_t) {
    if (record_chain::Number<EVENT_PROPERTY>(r, 687) != KcxTypes::EP_SOURCES) return;
    sourcesStored = true;
    // The nine strings are joined by eight tabs with none dropped: an empty third string gives two
    // tabs in a row, and the last one leaves a tab at the end. Losing that final tab would change
    // the number of strings.
    ExpectField<CMemoField>(r, 688, CString(L"Brief\tbrief.pdf\t\tRuling\truling.pdf\t\tMinutes\tminutes.doc\t"));
  });
  EXPECT_TRUE(sourcesStored);

  Restart();
  // The load is handed the sources column with its link-list kind, the same kind of list that was
  // set before saving.
  auto sources = std::make_shared<ColumnMap>();
  sources->SetColumnID(KcxTypes::EP_SOURCES);
  sources->SetColumnType(VKEP_EventProperty::ST_LINK_LIST);
  const std::vector<std::shared_ptr<ColumnMap>> columns = {sources};
  EVENT_ARRAY read;
  ASSERT_EQ(Load(read, &columns), 0);
  ASSERT_EQ(read.Length(), 1);
  EXPECT_EQ(Sources(read[0]),
            (std::vector<std::wstring>{L"Brief", L"brief.pdf", L"Ruling", L"ruling.pdf", L"Minutes", L"minutes.doc"}));
  EXPECT_STREQ(read[0].GetCategoryDesc(), L"Work");
  EXPECT_EQ(read[0].Extras().m_szText18, L"eighteen");
}

TEST_F(EventRecordsTest, NoEventsWriteNoRecordAndHeadsOfNoChainReadAsNoEvents) {
  EVENT_ARRAY none;
  none.m_Categories.Init();
  Save(none);
  EXPECT_EQ(StoredHead(21), 0xFFFFFFFFu);
  EVENT_ARRAY read;
  EXPECT_EQ(Load(read), 0);
  EXPECT_EQ(read.Length(), 0);
  // A head of 0 is no events too, however the record at offset 0 might read.
  {
    docio_test::RecordFile file(folder_, 768);
    // The offset returned by Chain is dropped on purpose: a readable event record lies in the
    // file, yet no head leads to it. Reading an event here would mean the 0 had been followed.
    file.Chain(kEventTemplate, {[](CDataRecord& r) { Set(r, 1, CMemoField(L"Unlinked")); }});
    file.SetHeader(21, 0);
    file.Close();
  }
  EXPECT_EQ(Load(read), 0);
  EXPECT_EQ(read.Length(), 0);
}

// Writes one file with two linked events and a category record, then patches the first event's
// link for each case and loads the result.
TEST_F(EventRecordsTest, TheEventChainEndsAtARecordOfAnotherTemplateAndFailsOnALinkPastTheEnd) {
  uint32_t second = 0, other = 0;
  {
    docio_test::RecordFile file(folder_, 768);
    const RecordFill named = [](CDataRecord& r) { Set(r, 1, CMemoField(L"Named")); };
    file.SetHeader(21, file.Chain(kEventTemplate, {named, named}));
    // Serves only as a target for a wrong link. Header field 72 is not set to it, so it is not
    // reachable as a category.
    other = file.Chain(kCategoryTemplate, {[](CDataRecord& r) { Set(r, 73, CMemoField(L"Work")); }});
    file.Close();
  }
  ASSERT_EQ(ForEachEvent([&](CDataRecord& r, size_t k) {
              if (k == 1) second = r.m_nPosition;
            }),
            2u);
  const std::string written = folder_.Get("doc");
  const uint32_t head = StoredHead(21);
  const struct {
    const char* name;
    uint32_t link;  // of the first event record
    int events;
    bool fails;
  } cases[] = {
      {"two events", second, 2, false},
      {"a record of another template", other, 1, false},
      {"past the end of the file", static_cast<uint32_t>(written.size()) + 64, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = written;
    // The link to the next record lies four bytes into a record. Each case patches a fresh copy of
    // the file, so no case sees the link of the one before. The first case writes back the link
    // that was there already, which shows that patching by itself changes nothing.
    docio_test::PutU32(bytes, head + 4, c.link);
    folder_.Put("doc", bytes);
    EVENT_ARRAY read;
    // Failure and count are checked together: with a link past the end the load reports an error
    // but still leaves the one event read before it in the array. A record of another template
    // ends the chain without an error.
    EXPECT_EQ(Load(read) != 0, c.fails);
    EXPECT_EQ(read.Length(), c.events);
  }
}

TEST_F(EventRecordsTest, AnEventWhoseCategoryWasDeletedIsStoredWithoutOneAndReadsTheEmptyCategory) {
  EVENT_ARRAY written;
  written.m_Categories.Init();
  cEVENT event;
  event.m_szCategory = L"Gone";
  written.Insert(event);
  CCategoryList& categories = written.m_Categories;
  // Removing the category also clears the id of the event that used it, which the assertion after
  // it confirms before anything is saved. Without that, the test would store an ordinary category.
  ASSERT_EQ(categories.RemoveItem(categories.GetIndexFromID(written[0].GetCategoryID()), true), 1);
  ASSERT_FALSE(written[0].GetCategoryID().IsValid());
  Save(written);
  // No category is stored as -1, because 0 is a real position, that of the empty category.
  EXPECT_EQ(ForEachEvent([](CDataRecord& r, size_t) { ExpectNumber<LONG>(r, 74, -1); }), 1u);
  EVENT_ARRAY read;
  ASSERT_EQ(Load(read), 0);
  ASSERT_EQ(read.Length(), 1);
  // The event does not come back exactly as it was: its invalid id turns into the valid id of the
  // category with the empty description.
  EXPECT_TRUE(read[0].GetCategoryID().IsValid());
  EXPECT_STREQ(read[0].GetCategoryDesc(), L"");
}

TEST_F(EventRecordsTest, AChainBelowAnEventLeadingPastTheEndFailsTheRead) {
  for (const uint32_t field : {309u, 277u, 98u, 295u, 192u, 686u}) {
    SCOPED_TRACE(field);
    {
      docio_test::RecordFile file(folder_, 768);
      file.SetHeader(21, file.Chain(kEventTemplate, {[=](CDataRecord& r) {
                                      // One head at a time leads to offset 1 << 24, which is
                                      // 16,777,216 and far beyond this one-record file; the other
                                      // five are 0, meaning no chain. A failure can therefore be
                                      // put down to the field named in the trace. The list must
                                      // stay the same as that of the outer loop, or a field would
                                      // go untested.
                                      for (uint32_t head : {309u, 277u, 98u, 295u, 192u, 686u})
                                        Set(r, head, CNumberField<ULONG>(head == field ? 1u << 24 : 0));
                                    }}));
      file.Close();
    }
    EVENT_ARRAY read;
    EXPECT_NE(Load(read), 0);
  }
}

// A version-768 record's values are those of its value chain alone; without a chain, its own fields.
TEST_F(EventRecordsTest, AValueChainReplacesTheValuesOfItsEventRecord) {
  // The event record is the same both times and only its field 686 changes. With the chain linked,
  // the name and start date in the record are ignored, although the chain has nothing to put in
  // their place.
  for (const bool chained : {true, false}) {
    SCOPED_TRACE(chained);
    {
      docio_test::RecordFile file(folder_, 768);
      const uint32_t values = file.Chain(kRecordValueTemplate, {[](CDataRecord& r) {
                                           // A value record names its property in field 687 and
                                           // carries the value as text in field 688.
                                           Set(r, 687, CNumberField<EVENT_PROPERTY>(KcxTypes::EP_PLACE));
                                           Set(r, 688, CMemoField(L"Court 4"));
                                         }});
      file.SetHeader(
          21, file.Chain(kEventTemplate, {[&](CDataRecord& r) {
                           Set(r, 1, CMemoField(L"Hearing"));
                           Set(r, 181,
                               CDateTimeField(CFuzzyDateTime(BIGDATE(2001, 5, 6), BIGTIME(), BIGDATE(), BIGTIME())));
                           Set(r, 686, CNumberField<ULONG>(chained ? values : 0));
                         }}));
      file.Close();
    }
    EVENT_ARRAY read;
    ASSERT_EQ(Load(read), 0);
    ASSERT_EQ(read.Length(), 1);
    EXPECT_EQ(Shown(read[0], KcxTypes::EP_PLACE), chained ? L"Court 4" : L"");
    EXPECT_EQ(Shown(read[0], KcxTypes::EP_NAME), chained ? L"" : L"Hearing");
    EXPECT_EQ(Moment(read[0].GetStartDate())[2], chained ? 0 : 2001);
  }
}

// One event record written at each version with every field set; the reader takes what the version holds.
TEST_F(EventRecordsTest, OldRecordsGiveWhatTheirVersionHolds) {
  // Differs from the dates put in field 5, so the date read tells which field it came from.
  // Versions 267 and 270 give the 1999 and 1990 dates of field 5; from 300 on the cases expect
  // this one, of field 181.
  const CFuzzyDateTime start(BIGDATE(2001, 5, 6), BIGTIME(15, 31, 0), BIGDATE(), BIGTIME());
  // The cases lie on either side of the changes: 304 and 320 around the arrival of attachments at
  // 305, 370 and 371 around the source link. An empty start means that no event is expected at
  // all.
  const struct {
    uint32_t version;
    std::vector<int64_t> start;  // day, month, year, latest year, hour, minute
    // Set 0 is shown from version 339 on, where the sets are stored; before, by the state's bit 0 (0
    // here) from version 271, and not at all before that.
    bool user, texts, recurrence, sourceLink, attachments, category, shown;
  } cases[] = {
      {260, {}, false, false, false, false, false, false, false},
      {267, {31, 12, 1999, 0, 0, 0}, false, false, false, false, false, true, false},
      {270, {1, 2, 1990, 0, 0, 0}, false, false, false, false, false, true, false},
      {300, {6, 5, 2001, 0, 15, 31}, true, false, false, false, false, true, false},
      {304, {6, 5, 2001, 0, 15, 31}, true, false, false, false, false, true, false},
      {320, {6, 5, 2001, 0, 15, 31}, true, false, false, false, true, true, false},
      {368, {6, 5, 2001, 0, 15, 31}, true, true, false, false, true, true, true},
      {370, {6, 5, 2001, 0, 15, 31}, true, true, true, false, true, true, true},
      {371, {6, 5, 2001, 0, 15, 31}, true, true, true, true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    // Stays 0 below version 305, so the event record then has an empty attachment chain instead of
    // a dangling head.
    uint32_t attachments = 0;
    {
      docio_test::RecordFile file(folder_, c.version);
      // Categories from version 266, attachments from 305.
      if (c.version >= 266)
        file.SetHeader(72, file.Chain(kCategoryTemplate, {[](CDataRecord& r) { Set(r, 73, CMemoField(L"")); },
                                                          [](CDataRecord& r) { Set(r, 73, CMemoField(L"Work")); }}));
      if (c.version >= 305)
        attachments = file.Chain(
            kRecordAttachmentTemplate, {[](CDataRecord& r) {
              Set(r, 189, CMemoField(L"scan.png"));
              Set(r, 190, CMemoField(L"Scan"));
              Set(r, 191,
                  CNumberField<DocTypeNames::DOC_TYPE>(static_cast<DocTypeNames::DOC_TYPE>(CAttachment::kPicture)));
            }});
      file.SetHeader(21, file.Chain(kEventTemplate, {[&](CDataRecord& r) {
                                      Set(r, 1, CMemoField(L"Hearing"));
                                      Set(r, 4, CMemoField(L"Brief"));
                                      Set(r, 662, CMemoField(L"brief.pdf"));
                                      Set(r, 609, CMemoField(L"seventeen"));
                                      Set(r, 178, CMemoField(L"one"));
                                      // The legacy word 1999 x 10000 + 12 x 100 + 31, or a range's earliest end.
                                      Set(r, 5,
                                          c.version <= 267 ? CDateField(19991231, 0)
                                                           : CDateField(CFuzzyDate(BIGDATE(1990, 2, 1), BIGDATE()), 0));
                                      Set(r, 181, CDateTimeField(start));
                                      Set(r, 617, CNumberField<LONG>(3));
                                      Set(r, 74, CNumberField<LONG>(1));
                                      Set(r, 97, CNumberField<ULONG>(0));  // not shown
                                      Set(r, 192, CNumberField<ULONG>(attachments));
                                    }}));
      file.Close();
    }
    EVENT_ARRAY read;
    AddViews(read, {KcxTypes::KCX_TIMELINE});
    ASSERT_EQ(Load(read), 0);
    // Version 260 is no error: the load succeeds and gives no events. The remaining checks need an
    // event and the start values, so the case ends here.
    if (c.start.empty()) {
      EXPECT_EQ(read.Length(), 0);
      continue;
    }
    ASSERT_EQ(read.Length(), 1);
    const cEVENT& event = read[0];
    EXPECT_EQ(Shown(event, KcxTypes::EP_NAME), L"Hearing");
    EXPECT_EQ(Moment(event.GetStartDate()), c.start);
    EXPECT_EQ(Shown(event, KcxTypes::EP_START_TIME).empty(), c.start[4] == 0);
    EXPECT_EQ(event.Extras().m_szUser1, c.user ? L"one" : L"");
    EXPECT_EQ(event.Extras().m_szText17, c.texts ? L"seventeen" : L"");
    EXPECT_EQ(event.Extras().m_nRecurrence, c.recurrence ? 3 : 0);
    // Where the version has no link field, the display text serves as the link too, which gives
    // Brief twice.
    EXPECT_EQ(Sources(event), (std::vector<std::wstring>{L"Brief", c.sourceLink ? L"brief.pdf" : L"Brief"}));
    EXPECT_EQ(event.Attachments().Length(), c.attachments ? 1 : 0);
    EXPECT_STREQ(event.GetCategoryDesc(), c.category ? L"Work" : L"");
    EXPECT_EQ(event.GetUseable(0), c.shown ? 1u : 0u);
  }
}

// Before value chains an event's dates are its record's date-times, shown in the default pictures: each
// reads back as stored, whatever its precision, era and time.
TEST_F(EventRecordsTest, DatesOfEveryPrecisionEraAndTimeReadBackFromAnOldRecord) {
  // A month or day of 0 means it is not known, and a negative year lies before the common era. A
  // time part of 0 is unset, which is why the set parts reach 24, 60 and 60 in the last case.
  const struct {
    const char* name;
    BIGDATE date;
    BIGTIME time;
  } cases[] = {
      {"a day", BIGDATE(1999, 12, 31), BIGTIME()},
      {"a month", BIGDATE(1850, 3, 0), BIGTIME()},
      {"a year", BIGDATE(1700, 0, 0), BIGTIME()},
      {"a day before the common era", BIGDATE(-44, 3, 15), BIGTIME()},
      {"a year before the common era", BIGDATE(-500, 0, 0), BIGTIME()},
      {"a day and an hour and minute", BIGDATE(2020, 2, 29), BIGTIME(9, 31, 0)},
      {"a day and a time to the second", BIGDATE(2020, 7, 4), BIGTIME(24, 60, 60)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CFuzzyDateTime stored(c.date, c.time, BIGDATE(), BIGTIME());
    {
      // Version 300 is old enough to have no value chains, so the dates must come from fields 181
      // and 182 themselves.
      docio_test::RecordFile file(folder_, 300);
      file.SetHeader(21, file.Chain(kEventTemplate, {[&](CDataRecord& r) {
                                      Set(r, 181, CDateTimeField(stored));
                                      Set(r, 182, CDateTimeField(stored));
                                    }}));
      file.Close();
    }
    EVENT_ARRAY read;
    ASSERT_EQ(Load(read), 0);
    ASSERT_EQ(read.Length(), 1);
    const CFuzzyDateTime start = read[0].GetStartDate(), end = read[0].GetEndDate();
    for (const CFuzzyDateTime* value : {&start, &end}) {
      EXPECT_EQ(Moment(*value), Moment(stored));
      // Moment leaves the seconds out, so without this check the last case would pass even if its
      // seconds were lost.
      EXPECT_EQ(value->earliestTime.Second(), c.time.Second());
    }
  }
}

// More than the record engine's stream buffers, so that the record reaches the disk while it is written.
constexpr size_t kLargeText = 5 << 20;

TEST_F(EventRecordsTest, ARefusedRecordFailsTheWriteAndLeavesTheOldFile) {
  cEVENT withAttachment, withUserText;
  CAttachment attachment;
  // 5 << 20 is 5,242,880 characters. Here the text sits in an attachment record below the event,
  // in the other case in the event record, so that a refusal is met at both levels of writing.
  attachment.m_szPath = std::wstring(kLargeText, L'p');
  withAttachment.Attachments().Insert(attachment);
  withUserText.Set(KcxTypes::EP_USER1, std::wstring(kLargeText, L'u'));  // held in the event record itself
  const struct {
    const char* name;
    const cEVENT& event;
  } cases[] = {{"an attachment record", withAttachment}, {"an event record", withUserText}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EVENT_ARRAY written;
    written.m_Categories.Init();
    written.Insert(c.event);
    written.Insert(cEVENT());  // a later record written would not hide the failure
    // The result of WriteEvents is passed back unchanged, so that an error found while a record is
    // written reaches the fixture's check.
    ExpectRefusedWriteKeepsTheOldFile([&](CKCXDataFile& file) { return file.WriteEvents(written); });
  }
}

}  // namespace
