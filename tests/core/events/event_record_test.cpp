// The event record: copying every field, the reset, graphic sets, property texts and recurrence.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/engine/graphic_evs.h"
#include "core/events/column_type_conformance.h"
#include "core/events/event.h"
#include "core/events/event_array.h"
#include "core/foundations/date_settings.h"
#include "tests/core/events/event_extras_checks.h"
#include "tests/support/started_library.h"

namespace {

using namespace KcxTypes;

// Graphic sets hold graphic events, which hold pooled looks.
class EventRecord : public testing_support::StartedLibrary {};

// An event with every field set to a value of its own.
cEVENT FullEvent(const std::wstring& tag) {
  // The tag goes into the texts, so events built with different tags can be told apart and a text
  // left over from another event shows up in a comparison.
  cEVENT e;
  e.Set(EP_NAME, L"Name " + tag);
  e.Set(EP_PLACE, L"Place " + tag);
  e.Set(EP_NOTES, L"Notes " + tag);
  e.Set(EP_START_DATE, L"1/2/2020");
  e.Set(EP_END_TIME, L"10:30");
  // The extras are the seldom used fields. Code that writes them goes through ChangeExtras, while
  // Extras serves for reading.
  EventExtras& extras = e.ChangeExtras();
  extras.m_szUser1 = L"u1 " + tag;
  extras.m_szUser2 = L"u2 " + tag;
  extras.m_szUser3 = L"u3 " + tag;
  extras.m_szText17 = L"t17 " + tag;
  extras.m_szText18 = L"t18 " + tag;
  e.m_szCategory = L"cat " + tag;
  extras.m_nRecurrence = 3;
  extras.m_nSeries = 9;
  // The entries differ from each other and none is zero as long as the tag is not empty. With a
  // one-letter tag entry 5 is 5 * 7 + 1 = 36, so the zero that the reset test finds there has to
  // come from the reset.
  for (int i = 0; i < 20; ++i) extras.m_RecurrencePattern[i] = i * 7 + static_cast<int>(tag.size());
  extras.m_nRecurrenceTimeMode = 1;
  extras.m_dtRecurrence[2].Parse(L"3/4/2021", L"", nullptr, nullptr);
  e.m_nMarker = 42;
  e.m_crRow = 0x123456;
  e.SetState(cEVENT::kSelected | 0x100);
  CAttachment a;
  a.m_szPath = L"/docs/" + tag + L".pdf";
  a.m_szNickname = L"nick " + tag;
  a.m_DocType = CAttachment::kPicture;
  e.Attachments().Insert(a);
  return e;
}

void ExpectSameFields(const cEVENT& a, const cEVENT& b) {
  // The loop relies on the property numbers running without a gap from the first to the last name,
  // and a new property in between is covered without a change here.
  for (int p = EP_START_DATE; p <= EP_SPARE_TEXT_18; ++p) {
    if (p == EP_IS_VISIBLE || p == EP_CATEGORY) continue;  // the list's own
    EXPECT_EQ(a.Extractor(static_cast<EVENT_PROPERTY>(p)), b.Extractor(static_cast<EVENT_PROPERTY>(p))) << p;
  }
  // Extractor gives texts only, so the extras, marker, colour, state and attachments need
  // comparisons of their own.
  event_test::ExpectSameExtras(a.Extras(), b.Extras());
  EXPECT_EQ(a.m_nMarker, b.m_nMarker);
  EXPECT_EQ(a.m_crRow, b.m_crRow);
  EXPECT_EQ(a.GetState(), b.GetState());
  // A difference in length ends the helper before the loop can index past the shorter list. It
  // ends only the helper: the calling test goes on.
  ASSERT_EQ(a.Attachments().Length(), b.Attachments().Length());
  for (int32_t i = 0; i < a.Attachments().Length(); ++i) {
    EXPECT_EQ(a.Attachments()[i].m_szPath, b.Attachments()[i].m_szPath);
    EXPECT_EQ(a.Attachments()[i].m_szNickname, b.Attachments()[i].m_szNickname);
    EXPECT_EQ(a.Attachments()[i].m_DocType, b.Attachments()[i].m_DocType);
  }
}

TEST_F(EventRecord, CopyIntoAListAndBackKeepsEveryField) {
  const cEVENT original = FullEvent(L"a");
  EVENT_ARRAY list;
  list.Insert(original);
  cEVENT back;
  // This is an assignment onto an existing event. The copy constructor is another path and is
  // tried in the last check.
  back = list[0];
  ExpectSameFields(original, back);
  // The field comparison leaves the category out, so it is checked here on its own.
  EXPECT_EQ(back.m_szCategory, original.m_szCategory);  // an empty category list links nothing
  ExpectSameFields(original, cEVENT(original));
}

TEST_F(EventRecord, AssignmentReplacesTheSeldomUsedFields) {
  cEVENT plain;
  plain.Set(EP_NAME, L"plain");
  // The two rounds cover all four changes: a target without extras receiving them, one with extras
  // having them replaced, and then in both rounds extras being dropped again.
  for (bool targetHasThem : {false, true}) {
    cEVENT target = targetHasThem ? FullEvent(L"old") : cEVENT();
    target = FullEvent(L"new");
    ExpectSameFields(FullEvent(L"new"), target);
    // The plain event carries no user texts, so everything that "new" brought must be gone
    // afterwards, not merely be left alone.
    target = plain;
    ExpectSameFields(plain, target);
  }
}

TEST_F(EventRecord, InsertingAfterADeletionKeepsTheNewEventsOwnFields) {
  EVENT_ARRAY list;
  list.Insert(FullEvent(L"old"));
  list.Remove(0);
  const cEVENT fresh = FullEvent(L"new");
  // The insertion follows the removal of the only event. Anything that the list still keeps from
  // the removed one must not show through, which the tag "old" would reveal.
  list.Insert(fresh);
  ExpectSameFields(fresh, list[0]);
}

TEST_F(EventRecord, ResetKeepsLinkedFilesAndUserTexts) {
  cEVENT e = FullEvent(L"r");
  // destroy() resets the event and does not end its life: the object is read and may be filled
  // again afterwards.
  e.destroy();
  EXPECT_EQ(e.Extras().m_szUser2, L"u2 r");
  EXPECT_EQ(e.Attachments().Length(), 1);
  EXPECT_EQ(e.Extractor(EP_NAME), L"");
  EXPECT_EQ(e.Extractor(EP_START_DATE), L"");
  EXPECT_EQ(e.m_szCategory, L"");
  // The marker goes to a value of its own, so code that looks for a reset event should compare
  // with this constant.
  EXPECT_EQ(e.m_nMarker, cEVENT::kResetMarker);
  EXPECT_EQ(e.Extras().m_RecurrencePattern[5], 0);
}

TEST_F(EventRecord, RecurringInstances) {
  struct Case {
    // An event counts as an instance only if its series is not 0 and its count is 0 or below -1. A
    // count of -1 or a positive one makes it no instance even within series 5, and with series 0
    // the count does not matter.
    int32_t series, count;
    bool notInstance;
  } cases[] = {{5, 0, false}, {5, -3, false}, {5, -1, true}, {5, 4, true}, {0, 0, true}, {0, -3, true}};
  for (const Case& c : cases) {
    cEVENT e;
    e.ChangeExtras().m_nSeries = c.series;
    // The count has no field of its own but sits in the first entry of the recurrence pattern.
    e.ChangeExtras().m_RecurrencePattern[0] = c.count;
    EXPECT_EQ(e.IsNotRecurringInstance(), c.notInstance) << c.series << " " << c.count;
  }
}

TEST_F(EventRecord, GraphicSetsFollowTheirIndexAndParent) {
  cEVENT e;
  // An index of -1 appends a set, and the return value is the index it got.
  EXPECT_EQ(e.AddGraphicEventSet(KCX_TIMELINE, -1), 0);
  EXPECT_EQ(e.AddGraphicEventSet(KCX_TIMELINE, -1), 1);
  EXPECT_EQ(e.AddGraphicEventSet(KCX_FLAGCHART, -1), 2);
  // An existing index replaces the set standing there, so set 0 changes from timeline to flag
  // chart and the others keep their indices.
  EXPECT_EQ(e.AddGraphicEventSet(KCX_FLAGCHART, 0), 0);
  EXPECT_EQ(e.GetGraphicEventSet(0)->GetReportType(), KCX_FLAGCHART);
  const int none = e.AddGraphicEventSet(KCX_NO_REPORT, -1);
  EXPECT_EQ(e.GetGraphicEventSet(none)->GetReportType(), KCX_NO_REPORT);
  // A set without a report is kept in the list but holds no graphic event, so callers must test
  // Gev() for null before using it.
  EXPECT_EQ(e.GetGraphicEventSet(none)->Gev(), nullptr);
  // Removing an index that does not exist is answered with -1.
  EXPECT_EQ(e.RemoveGraphicEventSet(9), -1);

  cEVENT copy;
  copy = e;
  ASSERT_EQ(copy.GetGraphicEventSetCount(), e.GetGraphicEventSetCount());
  // Each copied set has to point to its new owner. With the parent merely copied, it would still
  // point to the source event and dangle once that is gone.
  EXPECT_EQ(copy.GetGraphicEventSet(0)->GetParent(), &copy);
  EXPECT_EQ(e.GetGraphicEventSet(0)->GetParent(), &e);

  // The order matters: once set 1 has been made not useable, neither Show nor SetVisible may bring
  // its bar into view.
  e.SetUseable(1, 0);
  e.GetGraphicEventSet(1)->Show(true);
  e.SetVisible(1, true);
  EXPECT_FALSE(e.GetGraphicEventSet(1)->BarEv()->IsVisible());
}

// Every property through Set and Get as text.
TEST_F(EventRecord, CaptionPartsThroughTheEventsOwnConversions) {
  EXPECT_EQ(cEVENT::EventPropertyToCaptionPart(EP_NOTES), CP_NOTES);
  EXPECT_EQ(cEVENT::EventPropertyToCaptionPart(static_cast<EVENT_PROPERTY>(14)), 0);
  EXPECT_EQ(cEVENT::CaptionPartToEventProperty(CP_CATEGORY), static_cast<EVENT_PROPERTY>(9));
  EXPECT_EQ(cEVENT::CaptionPartToEventProperty(static_cast<CAPTION_PARTS>(512)), EP_MAX_VISIBLE);
}

TEST_F(EventRecord, PropertiesAsText) {
  struct Case {
    EVENT_PROPERTY property;
    // The text read back can differ from the text set. Names lose outer blanks and have tabs
    // turned into spaces, while notes keep their line breaks. For visibility only "0" and blanks
    // mean no, so "00" reads back as "1". Recurrence takes the number at the beginning, so "3
    // times" becomes "monthly" and "x3" gives nothing. A link without a nickname gets its path as
    // one.
    std::wstring in, out;
  } cases[] = {
      {EP_NAME, L"  A\tname  ", L"A name"},
      {EP_PLACE, L"Court 4", L"Court 4"},
      {EP_NOTES, L"two\r\nlines", L"two\r\nlines"},
      {EP_START_DATE, L"1/2/2020", L"1/2/2020"},
      {EP_END_DATE, L"3/4/2020", L"3/4/2020"},
      {EP_IS_VISIBLE, L"0", L"0"},
      {EP_IS_VISIBLE, L"   ", L"0"},
      {EP_IS_VISIBLE, L"00", L"1"},
      {EP_IS_VISIBLE, L"1", L"1"},
      {EP_USER1, L"one", L"one"},
      {EP_USER2, L"two", L"two"},
      {EP_USER3, L"three", L"three"},
      {EP_SPARE_TEXT_17, L"seventeen", L"seventeen"},
      {EP_SPARE_TEXT_18, L"eighteen", L"eighteen"},
      {EP_RECURRING, L"3 times", L"monthly"},
      {EP_RECURRING, L"x3", L""},
      {EP_ATTACHMENT, L"<Link><Path>/a&amp;b &lt;1&gt;.doc</Path><Nickname></Nickname><Type>Mail</Type></Link>",
       L"<Link><Path>/a&amp;b &lt;1&gt;.doc</Path><Nickname>/a&amp;b &lt;1&gt;.doc</Nickname><Type>Mail</Type></Link>"},
      {EP_ATTACHMENT, L"<Other><Path>x</Path></Other>", L""},
      // An unknown type name is no type, written back as no name, so the link reads back alike.
      {EP_ATTACHMENT, L"<Link><Path>p</Path><Nickname>n</Nickname><Type>Mail?</Type></Link>",
       L"<Link><Path>p</Path><Nickname>n</Nickname><Type></Type></Link>"},
  };
  for (const Case& c : cases) {
    cEVENT e;
    e.AddGraphicEventSet(KCX_TIMELINE, -1);
    // Set answers true in every row, also for "x3" and the <Other> element, which read back as
    // empty. The result does not promise that something was stored.
    EXPECT_TRUE(e.Set(c.property, c.in)) << c.property;
    EXPECT_EQ(e.Extractor(c.property), c.out) << c.property;
  }
}

// What the event holds for a property: a list's texts, or a single value's stored text.
std::vector<std::wstring> Held(const cEVENT& e, EVENT_PROPERTY property) {
  std::shared_ptr<VKEP_EventProperty> value;
  // The marker keeps a property without a value apart from one holding an empty text. The refused
  // time "25:00" is of the second kind: the value exists but is empty.
  if (!e.Properties().FindProperty(property, value)) return {L"(none)"};
  std::vector<std::wstring> texts;
  // Lists are read value by value, because the joined text of a link list would leave out the
  // targets.
  if (value->Type() == VKEP_EventProperty::ST_SIMPLE_LIST || value->Type() == VKEP_EventProperty::ST_LINK_LIST)
    value->GetValues(texts);
  else
    texts.push_back(value->GetText());
  return texts;
}

// Setting from a text the event may take over stores what setting from a copy stores: numbers are still
// normalised, a refused text still leaves the earlier value, lists still split into lines.
TEST_F(EventRecord, SettingFromATakenTextStoresWhatACopyStores) {
  using V = VKEP_EventProperty;
  // The kind of a custom property comes from a registration and not from its number, so one number
  // can serve all rows.
  constexpr auto kCustom = static_cast<EVENT_PROPERTY>(EP_CUSTOM + 3);
  struct Case {
    V::SUBTYPE kind;
    const wchar_t* before;  // null: no value before
    std::wstring text;
    bool taken;
    std::vector<std::wstring> held;
  } cases[] = {
      {V::ST_TEXT, nullptr, L"  a\tb  ", true, {L"a b"}},
      {V::ST_FLOATING, nullptr, L"-007.50", true, {L"-7.5"}},
      {V::ST_INTEGER, L"12", L"12.5", false, {L"12"}},
      {V::ST_CURRENCY, L"3", L"1.125", false, {L"3"}},
      {V::ST_DATE, L"5 March 2001", L"31 February 2001", false, {L"5 March 2001"}},
      {V::ST_DATE, nullptr, L"5 March 2001", true, {L"5 March 2001"}},
      {V::ST_TIME, nullptr, L"25:00", false, {L""}},
      {V::ST_SIMPLE_LIST, nullptr, L"a\r\nb\n\nc", true, {L"a", L"b", L"c"}},
      {V::ST_LINK_LIST, nullptr, L"x\ny", true, {L"x", L"", L"", L"y", L"", L""}},
  };
  for (const Case& c : cases) {
    // The registration must come before the first Set, since the value is created with the kind
    // registered for its column.
    RequestConformance()->SetTypeForColumn(c.kind, kCustom);
    cEVENT copied, taken;
    if (c.before) {
      copied.Set(kCustom, std::wstring(c.before));
      taken.Set(kCustom, std::wstring(c.before));
    }
    // A const named string can only be copied, whereas the temporary in the second call may be
    // emptied by the event. Both ways must give the same answer and the same stored value.
    const std::wstring text = c.text;
    EXPECT_EQ(copied.Set(kCustom, text), c.taken) << c.text;
    EXPECT_EQ(taken.Set(kCustom, std::wstring(c.text)), c.taken) << c.text;
    EXPECT_EQ(Held(copied, kCustom), c.held) << c.text;
    EXPECT_EQ(Held(taken, kCustom), c.held) << c.text;
  }
  // The registration is shared beyond this test and has to be taken back. The loop uses EXPECT and
  // not ASSERT, so a failed row still lets the test reach this line.
  RequestConformance()->RemoveColumnType(kCustom);
  cEVENT e;
  EXPECT_TRUE(e.Set(EP_CATEGORY, std::wstring(L" Court\t4 ")));
  // The category is stored in its own member, after the same tidying of blanks and tabs as other
  // single texts.
  EXPECT_EQ(e.m_szCategory, L"Court 4");
}

TEST_F(EventRecord, BufferFormOfGet) {
  cEVENT e;
  e.Set(EP_NAME, L"abc");
  wchar_t buffer[4] = {L'x', L'x', L'x', L'x'};
  // With too little room the result is the size needed, terminator included: three letters and the
  // null make 4. Nothing is written in that case, and 0 means success.
  EXPECT_EQ(e.Get(EP_NAME, buffer, 3), 4u);
  EXPECT_EQ(buffer[0], L'x');
  EXPECT_EQ(e.Get(EP_NAME, buffer, 4), 0u);
  EXPECT_EQ(std::wstring(buffer), L"abc");
}

TEST_F(EventRecord, StartFallsBackOnTheEndTexts) {
  cEVENT e;
  e.Set(EP_END_DATE, L"5/6/2020");
  EXPECT_TRUE(e.HasDate());
  // Without a start date the start is read from the end texts. "5/6/2020" is read month first, so
  // its day is 6.
  EXPECT_EQ(e.GetStartDate().earliest.day, 6);
  e.Set(EP_START_DATE, L"1/2/2020");  // a change drops the parsed dates
  EXPECT_EQ(e.GetStartDate().earliest.month, 1);
}

// The start and the end are the shown date and time texts read, whether or not the library format
// shows a date as it was typed: day first shows "3/4/1850" as "03/04/1850", and a format of the year
// alone shows it as "1850", which reads as the whole year.
TEST_F(EventRecord, StartAndEndAreTheShownTextsRead) {
  // The date format belongs to the whole library, so the old one is kept here and put back at the
  // end. Otherwise later tests would read their dates in another order.
  const CString savedFormat = GetDLLDateFormat();
  const struct {
    const wchar_t* texts[4];  // start date, start time, end date, end time
  } cases[] = {
      {{L"3/4/1850", L"", L"", L""}},
      {{L"3/4/1850", L"10:30", L"5/6/1851", L"9:00"}},
      {{L"", L"", L"3/4/1850", L"9:00"}},  // the start comes from the end's texts
      {{L"1850", L"", L"3/1850", L""}},
      {{L"March 4, 1850", L"", L"03/04/1850", L""}},
      {{L"today", L"8:00", L"", L""}},
      {{L"", L"", L"", L""}},
  };
  const EVENT_PROPERTY properties[] = {EP_START_DATE, EP_START_TIME, EP_END_DATE, EP_END_TIME};
  auto same = [](const CFuzzyDateTime& a, const CFuzzyDateTime& b) {
    // The earliest and latest bounds are both compared, because a text such as "1850" stands for a
    // whole year and agreeing on the first day alone would not be enough.
    return a.earliest == b.earliest && a.latest == b.latest && a.earliestTime == b.earliestTime &&
           a.latestTime == b.latestTime;
  };
  for (const wchar_t* format : {L"M/d/yyyy", L"dd/MM/yyyy", L"yyyy"}) {
    ApplyDllDateFormat(format);
    cEVENT::InvalidateParsedDates();
    for (const auto& c : cases) {
      cEVENT e;
      for (int i = 0; i < 4; ++i) e.Set(properties[i], c.texts[i]);
      // Only the date texts decide whether an event has a start or an end of its own; a time alone
      // does not count.
      const bool ownStart = *c.texts[0] != L'\0', ownEnd = *c.texts[2] != L'\0';
      // The end texts are used only if the start date is missing and the end date is there. In the
      // third row the start thus becomes "3/4/1850" at "9:00". With both dates missing the event's
      // own empty start texts are read.
      const CFuzzyDateTime start = ownStart || !ownEnd ? F_fuzzyform(e, EP_START_DATE, EP_START_TIME)
                                                       : F_fuzzyform(e, EP_END_DATE, EP_END_TIME);
      // Without an end date the end equals the start, as for "today" at "8:00".
      const CFuzzyDateTime end = ownEnd ? F_fuzzyform(e, EP_END_DATE, EP_END_TIME) : start;
      EXPECT_TRUE(same(e.GetStartDate(), start)) << format << " " << c.texts[0];
      EXPECT_TRUE(same(e.GetEndDate(), end)) << format << " " << c.texts[2];
    }
  }
  // Parsed dates are kept until a change of date settings is announced.
  ApplyDllDateFormat(L"M/d/yyyy");
  cEVENT::InvalidateParsedDates();
  cEVENT e;
  e.Set(EP_START_DATE, L"3/4/1850");
  EXPECT_EQ(e.GetStartDate().earliest.month, 3);
  ApplyDllDateFormat(L"d/m/yyyy");
  // The month is still 3 although the new format puts the day first, because the event keeps the
  // date it parsed before. Only the announcement that follows makes it read "3/4/1850" again, now
  // with 4 as the month.
  EXPECT_EQ(e.GetStartDate().earliest.month, 3);
  cEVENT::InvalidateParsedDates();
  EXPECT_EQ(e.GetStartDate().earliest.month, 4);
  ApplyDllDateFormat(savedFormat.GetString());
  cEVENT::InvalidateParsedDates();
}

}  // namespace

namespace {

using namespace KcxTypes;

TEST(EventValues, ComparisonFollowsChangedValues) {
  cEVENT a, b;
  a.Set(EP_NAME, L"alpha");
  b.Set(EP_NAME, L"beta");
  a.Set(EP_START_DATE, L"1/1/2000");
  b.Set(EP_START_DATE, L"1/1/2001");
  EXPECT_LT(a.Compare(b, EP_NAME), 0);
  EXPECT_LT(a.Compare(b, EP_START_DATE), 0);
  // The first comparisons may have left something prepared for sorting in the events. Changing the
  // values afterwards and expecting the opposite order shows that nothing outdated is used.
  a.Set(EP_NAME, L"gamma");
  a.Set(EP_START_DATE, L"1/1/2002");
  EXPECT_GT(a.Compare(b, EP_NAME), 0);
  EXPECT_GT(a.Compare(b, EP_START_DATE), 0);
  // This value is written straight into the extras without passing through Set, and the comparison
  // must follow it all the same.
  a.ChangeExtras().m_szUser1 = L"z";
  EXPECT_GT(a.Compare(b, EP_USER1), 0);
  a.ChangeExtras().m_szUser1 = L"";
  b.ChangeExtras().m_szUser1 = L"z";
  // An empty text sorts before any other.
  EXPECT_LT(a.Compare(b, EP_USER1), 0);
}

TEST(EventValues, IntersectsAtTheRangeEnd) {
  cEVENT e;
  e.Set(EP_START_DATE, L"3/1/2020");
  e.Set(EP_START_TIME, L"12:00:00");
  e.Set(EP_END_DATE, L"3/1/2020");
  // The event has no length and lies exactly on the end of the range, which still counts as
  // inside.
  e.Set(EP_END_TIME, L"12:00:00");
  CFuzzyDateTime rangeStart, rangeEnd;
  rangeStart.Parse(L"2/1/2020", L"12:00:00", nullptr, nullptr);
  rangeEnd.Parse(L"3/1/2020", L"12:00:00", nullptr, nullptr);
  EXPECT_TRUE(e.Intersects(rangeStart, rangeEnd, true));
  cEVENT undated;
  // An event without dates intersects nothing, not even a range that would take in everything near
  // it.
  EXPECT_FALSE(undated.Intersects(rangeStart, rangeEnd, true));
}

}  // namespace
