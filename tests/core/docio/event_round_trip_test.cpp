// Several thousand generated events of every kind of value written as a document and read back after a
// fresh start of the library: every event as it was, over all its values, chains and graphic sets.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine/graphic_evs.h"
#include "core/events/column_map.h"
#include "core/schema/memo_field.h"
#include "tests/core/docio/event_file_fixture.h"

namespace {

using docio_test::ExpectField;
using docio_test::ExpectNumber;
using docio_test::Rect;
using docio_test::RectOf;
using KcxTypes::EVENT_PROPERTY;
using SUBTYPE = VKEP_EventProperty::SUBTYPE;
using Texts = std::vector<std::wstring>;

// Large enough for the rhythms in Generate to meet in many combinations, since each repeats after
// at most a few hundred events.
constexpr int kEvents = 3000;
// With the empty category there are six in all, so categories repeat every six events, and an
// event's index modulo 6 is its category's position.
constexpr int kCategories = 5;

// Custom columns are known by number alone, 88 to 97 here, and an enum takes no plain int without
// a cast.
EVENT_PROPERTY Property(int number) { return static_cast<EVENT_PROPERTY>(number); }

// The columns of the document: the standard ones with their kinds, and one custom column of each kind.
std::vector<std::shared_ptr<ColumnMap>> Columns() {
  // The kinds given for 88 to 97 must be those Generate passes to AddValue for the same number.
  // The load gets its kinds from these columns, and Describe prints the kind, so a mismatch can
  // show up as a differing event.
  const std::vector<std::pair<int, SUBTYPE>> kinds = {
      {KcxTypes::EP_START_DATE, VKEP_EventProperty::ST_DATE},
      {KcxTypes::EP_START_TIME, VKEP_EventProperty::ST_TIME},
      {KcxTypes::EP_END_DATE, VKEP_EventProperty::ST_DATE},
      {KcxTypes::EP_END_TIME, VKEP_EventProperty::ST_TIME},
      {KcxTypes::EP_NAME, VKEP_EventProperty::ST_TEXT},
      {KcxTypes::EP_PLACE, VKEP_EventProperty::ST_TEXT},
      {KcxTypes::EP_NOTES, VKEP_EventProperty::ST_TEXT},
      {KcxTypes::EP_SOURCES, VKEP_EventProperty::ST_LINK_LIST},
      {88, VKEP_EventProperty::ST_CHECKBOX},
      {89, VKEP_EventProperty::ST_DATE},
      {90, VKEP_EventProperty::ST_TIME},
      {91, VKEP_EventProperty::ST_INTEGER},
      {92, VKEP_EventProperty::ST_FLOATING},
      {93, VKEP_EventProperty::ST_CURRENCY},
      {94, VKEP_EventProperty::ST_LINK_LIST},
      {95, VKEP_EventProperty::ST_DROP_DOWN_LIST},
      {96, VKEP_EventProperty::ST_SYMBOL},
      {97, VKEP_EventProperty::ST_SIMPLE_LIST},
  };
  std::vector<std::shared_ptr<ColumnMap>> columns;
  for (const auto& [property, kind] : kinds) {
    auto column = std::make_shared<ColumnMap>();
    column->SetColumnID(Property(property));
    column->SetColumnType(kind);
    columns.push_back(column);
  }
  return columns;
}

// Returns void because ASSERT_TRUE needs it. A refused text ends this function only: the test is
// marked as failed, the property is not added and Generate goes on.
void AddValue(cEVENT& event, int property, SUBTYPE kind, const Texts& texts) {
  std::shared_ptr<VKEP_EventProperty> value = VKEP_EventProperty::CreateEventProperty(kind);
  ASSERT_TRUE(value->SetValues(texts)) << property;
  event.Properties().AddProperty(Property(property), value);
}

// Event i of the generated list: each kind of content on its own rhythm, so that the events differ.
void Generate(cEVENT& event, int i) {
  const std::wstring n = std::to_wstring(i);
  event.Set(KcxTypes::EP_NAME, L"Event " + n);
  if (i % 3 == 0) event.Set(KcxTypes::EP_PLACE, L"Room " + n);
  if (i % 4 == 1) event.Set(KcxTypes::EP_NOTES, L"First line " + n + L"\nsecond line");
  // Days, months alone, years alone and both eras; times on some and ranges of dates on others.
  const BIGDATE date(i % 11 == 0 ? -(44 + i % 300) : 1700 + i % 400, static_cast<uint8_t>(i % 5 == 4 ? 0 : 1 + i % 12),
                     static_cast<uint8_t>(i % 5 >= 3 ? 0 : 1 + i % 28));
  // Event 1 starts on 2 February 1701, event 3 in April 1703 with no day, event 4 in 1704 with no
  // month either, and event 11 on 12 December of year -55. The day is dropped whenever the month
  // is, so a day without a month does not occur. The date goes in as text, as the other properties
  // do.
  event.Set(KcxTypes::EP_START_DATE, CFuzzyDate(date, BIGDATE()).FormatDefault(false).str());
  if (i % 2 == 0) event.Set(KcxTypes::EP_START_TIME, i % 4 == 0 ? L"10:15 AM" : L"11:45:30 PM");
  if (i % 6 == 0)
    event.Set(KcxTypes::EP_END_DATE, CFuzzyDate(BIGDATE(2000 + i % 20, 6, 30), BIGDATE()).FormatDefault(false).str());
  // Multiples of 12 are multiples of 6 as well, so an end time comes only with an end date.
  if (i % 12 == 0) event.Set(KcxTypes::EP_END_TIME, L"6:00 PM");
  // Multiples of 5 get three links, the middle one with a filled third string; the events after
  // them get a single link set by index. Both ways of setting sources are covered, and the rest
  // have none.
  if (i % 5 == 0) {
    event.AddOrSetLinkList(KcxTypes::EP_SOURCES, {L"Brief " + n, L"brief" + n + L".pdf", L"", L"Ruling", L"ruling.pdf",
                                                  L"Q" + n, L"Minutes", L"https://example.org/" + n, L""});
  } else if (i % 5 == 1) {
    const std::wstring display = L"Letter " + n, link = L"letter.doc";
    event.SetTextAndLinkFor(KcxTypes::EP_SOURCES, &display, &link, 0);
  }
  if (i % 8 == 0) event.Set(KcxTypes::EP_SPARE_TEXT_17, L"seventeen " + n);
  if (i % 9 == 0) event.Set(KcxTypes::EP_SPARE_TEXT_18, L"eighteen " + n);
  if (i % 2 == 1) event.Set(KcxTypes::EP_USER1, L"one " + n);
  if (i % 10 == 3) event.Set(KcxTypes::EP_USER2, L"two");
  if (i % 10 == 7) event.Set(KcxTypes::EP_USER3, L"three " + n);
  if (i % 7 == 0) {
    EventExtras& extras = event.ChangeExtras();
    extras.m_nRecurrence = 1 + i % 4;
    extras.m_nSeries = i;
    // The words run from -3 to 9, so negative ones are stored too: event 7 starts with 4 and
    // reaches -3 at word 6.
    for (int k = 0; k < 20; ++k) extras.m_RecurrencePattern[k] = (i + k) % 13 - 3;
    extras.m_nRecurrenceTimeMode = i % 3;
    extras.m_dtRecurrence[0] = CFuzzyDateTime(BIGDATE(2021, 3, 1), BIGTIME(10, 1, 0), BIGDATE(), BIGTIME());
    // Entry 1 is skipped, so an unset date between two set ones must keep its place. This entry is
    // a range with both ends given, unlike entry 0.
    extras.m_dtRecurrence[2] = CFuzzyDateTime(BIGDATE(2022, 1, 1), BIGTIME(), BIGDATE(2022, 12, 31), BIGTIME());
  }
  if (i % 4 == 0) {
    // Gives one to three attachments: event 12 gets one, event 4 two and event 8 three. The first
    // has no nickname, so an empty one must survive as well.
    for (int k = 0; k <= i % 3; ++k) {
      CAttachment attachment;
      attachment.m_szPath = L"/case/exhibit" + n + L"-" + std::to_wstring(k) + L".png";
      attachment.m_szNickname = k == 0 ? L"" : L"Exhibit " + n;
      attachment.m_DocType = k == 0 ? CAttachment::kPicture : CAttachment::kDocument;
      event.Attachments().Insert(attachment);
    }
  }
  // One custom column per last digit, and none for 9. The date column copies the start date's
  // text, so it must come after the start date is set and takes on its precision and era.
  switch (i % 10) {
    case 0:
      AddValue(event, 88, VKEP_EventProperty::ST_CHECKBOX, {L"1"});
      break;
    case 1:
      AddValue(event, 89, VKEP_EventProperty::ST_DATE, {event.Extractor(KcxTypes::EP_START_DATE)});
      break;
    case 2:
      AddValue(event, 90, VKEP_EventProperty::ST_TIME, {L"9:05 AM"});
      break;
    case 3:
      AddValue(event, 91, VKEP_EventProperty::ST_INTEGER, {std::to_wstring(i * 1000 - 7)});
      break;
    case 4:
      AddValue(event, 92, VKEP_EventProperty::ST_FLOATING, {n + L".25"});
      break;
    case 5:
      AddValue(event, 93, VKEP_EventProperty::ST_CURRENCY, {L"-" + n + L".5"});
      break;
    case 6:
      AddValue(event, 94, VKEP_EventProperty::ST_LINK_LIST, {L"Site", L"https://example.org", L""});
      break;
    case 7:
      AddValue(event, 95, VKEP_EventProperty::ST_DROP_DOWN_LIST, {L"Choice " + std::to_wstring(i % 3)});
      break;
    case 8:
      AddValue(event, 96, VKEP_EventProperty::ST_SYMBOL, {L"3"});
      break;
    default:
      break;
  }
  // Lists with an empty entry inside and with an empty entry at their end.
  if (i % 3 == 1) AddValue(event, 97, VKEP_EventProperty::ST_SIMPLE_LIST, {L"a" + n, L"", L"c"});
  if (i % 3 == 2) AddValue(event, 97, VKEP_EventProperty::ST_SIMPLE_LIST, {L"x", L"y" + n, L""});
  event.SetState(static_cast<uint32_t>(i % 16));
  event.m_szCategory = i % (kCategories + 1) == 0 ? L"" : L"Category " + std::to_wstring(i % (kCategories + 1));
}

// Marks the sets of the views: each object's box tells event and set apart; useable words 0 and 1.
void MarkSets(cEVENT& event, int i) {
  // Set 0 is left out because it is made anew on reading and a mark on it would be lost.
  for (int k = 1; k < event.GetGraphicEventSetCount(); ++k) {
    CGraphicEvs& set = *event.GetGraphicEventSet(k);
    set.SetUseable((i + k) % 3 == 0 ? 0 : 1);
    // Event 12 gives its set 3 the edge 123. The marks stay distinct as long as an event has no
    // more than ten sets, and a set read into the wrong event or place shows a wrong number.
    const double at = i * 10.0 + k;
    // The cast limits the assignment to the BINDING_OBJ part, so the box changes and the rest of
    // the object stays. A set need not have all three objects, hence the checks for null.
    if (set.BarEv()) static_cast<BINDING_OBJ&>(set.BarEv()->GetNode()) = Rect(at, 0, at + 1, 1);
    if (set.ChronEv()) static_cast<BINDING_OBJ&>(set.ChronEv()->GetText()) = Rect(at, 2, at + 1, 3);
    if (set.FlagEv()) static_cast<BINDING_OBJ&>(set.FlagEv()->Body().m_Text) = Rect(at, 4, at + 1, 5);
  }
}

// Prints both ends down to the second, where the start and end of a range could otherwise look
// alike. GetFields gives day and month before the year, the first end complete before the second.
std::wostream& operator<<(std::wostream& out, const CFuzzyDateTime& value) {
  int d0, m0, h0, n0, s0, d1, m1, h1, n1, s1;
  int64_t y0, y1;
  value.GetFields(d0, m0, y0, h0, n0, s0, d1, m1, y1, h1, n1, s1);
  return out << d0 << '/' << m0 << '/' << y0 << ' ' << h0 << ':' << n0 << ':' << s0 << '-' << d1 << '/' << m1 << '/'
             << y1 << ' ' << h1 << ':' << n1 << ':' << s1;
}

// Everything an event holds, as text: a difference shows where it is.
std::wstring Describe(const cEVENT& event) {
  std::wostringstream out;
  for (const auto& [property, value] : event.Properties()) {
    // An empty value counts the same as one that is absent, so a property held without content on
    // one side only is not reported as a difference.
    if (value->IsEmpty()) continue;
    Texts texts;
    value->GetValues(texts);
    out << L"value " << property << L" kind " << value->Type() << L":";
    // Brackets around each text keep empty entries visible: a list ending in an empty entry prints
    // a final [] and differs from one that lost it.
    for (const std::wstring& text : texts) out << L" [" << text << L"]";
    out << L"\n";
  }
  const EventExtras& extras = event.Extras();
  out << L"user [" << extras.m_szUser1 << L"][" << extras.m_szUser2 << L"][" << extras.m_szUser3 << L"] texts ["
      << extras.m_szText17 << L"][" << extras.m_szText18 << L"]\nrecurrence " << extras.m_nRecurrence << L" "
      << extras.m_nSeries << L" " << extras.m_nRecurrenceTimeMode << L":";
  for (const int32_t word : extras.m_RecurrencePattern) out << L" " << word;
  for (const CFuzzyDateTime& time : extras.m_dtRecurrence) out << L" " << time;
  out << L"\ncategory [" << event.GetCategoryDesc() << L"] state " << event.GetState() << L"\n";
  const ARRAY<CAttachment>& attachments = event.Attachments();
  for (int32_t k = 0; k < attachments.Length(); ++k)
    out << L"attachment " << attachments[k].m_szPath << L" [" << attachments[k].m_szNickname << L"] "
        << attachments[k].m_DocType << L"\n";
  // Set 0 belongs to the working view and is made anew on reading.
  for (int k = 1; k < event.GetGraphicEventSetCount(); ++k) {
    const CGraphicEvs& set = *event.GetGraphicEventSet(k);
    out << L"set " << k << L" type " << set.GetReportType() << L" useable " << set.GetUseable();
    if (set.BarEv()) out << L" bar " << RectOf(set.BarEv()->GetNode()).left;
    if (set.ChronEv()) out << L" row " << RectOf(set.ChronEv()->GetText()).left;
    if (set.FlagEv()) out << L" flag " << RectOf(set.FlagEv()->Body().m_Text).left;
    // Compares addresses, so it tells whether the set points back to the very event that holds it,
    // not to some other copy.
    out << L" parent " << (set.GetParent() == &event) << L"\n";
  }
  return out.str();
}

class EventRoundTripTest : public docio_test::EventDocumentTest {};

TEST_F(EventRoundTripTest, ThousandsOfEventsReadBackAsTheyWereWritten) {
  const std::vector<std::shared_ptr<ColumnMap>> columns = Columns();
  EVENT_ARRAY written;
  written.m_Categories.Init();
  for (int c = 1; c <= kCategories; ++c)
    written.m_Categories.Add(CCategory(L"Category " + std::to_wstring(c))).Release(false);
  AddViews(written, {KcxTypes::KCX_TIMELINE, KcxTypes::KCX_TIMELINE, KcxTypes::KCX_FLAGCHART, KcxTypes::KCX_TIMELINE});
  for (int i = 0; i < kEvents; ++i) {
    // The order matters: the event is filled in place, InitEvent then prepares it, and MarkSets
    // comes last because it can mark only sets and objects that exist by then.
    const int32_t index = written.InsertNULL(-1);
    ASSERT_GE(index, 0);
    Generate(written[index], i);
    ASSERT_TRUE(written.InitEvent(index));
    MarkSets(written[index], i);
  }
  Save(written);

  // The records hold the texts, the category's position, the state and the recurrence kind.
  ASSERT_EQ(ForEachStored(21, 1,
                          [&](CDataRecord& r, size_t k) {
                            // Relies on the chain keeping the order of the array, record k being
                            // event k. The same index gives the category: event 7 has Category 1,
                            // at position 1.
                            const cEVENT& event = written[static_cast<int32_t>(k)];
                            ExpectField<CMemoField>(r, 1, CString(event.Extractor(KcxTypes::EP_NAME)));
                            ExpectField<CMemoField>(r, 178, CString(event.Extras().m_szUser1));
                            ExpectNumber<LONG>(r, 74, static_cast<LONG>(k % (kCategories + 1)));
                            ExpectNumber<ULONG>(r, 97, event.GetState());
                            ExpectNumber<LONG>(r, 617, event.Extras().m_nRecurrence);
                          }),
            static_cast<size_t>(kEvents));

  Restart();
  EVENT_ARRAY read;
  ASSERT_EQ(Load(read, &columns), 0);
  ASSERT_EQ(read.Length(), kEvents);
  int differing = 0;
  // Stops after three differing events, since a general fault would otherwise print thousands of
  // long descriptions.
  for (int32_t i = 0; i < kEvents && differing < 3; ++i) {
    const std::wstring expected = Describe(written[i]), actual = Describe(read[i]);
    if (expected == actual) continue;
    ++differing;
    ADD_FAILURE() << "event " << i << "\nwritten:\n" << expected << "read:\n" << actual;
  }
  for (int32_t i = 0; i < kEvents; ++i) {
    // Describe skips set 0, so it is checked here. It is expected to be shown for all events,
    // including those whose state was stored as 0.
    const CGraphicEvs& working = *read[i].GetGraphicEventSet(0);
    EXPECT_EQ(working.GetReportType(), KcxTypes::KCX_TIMELINE);
    EXPECT_EQ(working.GetUseable(), 1u);
  }
}

}  // namespace
