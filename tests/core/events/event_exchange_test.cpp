// Events as delimited text and link text, link lists, and comparison by value kind.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/events/column_type_conformance.h"
#include "core/events/event.h"

namespace {

using namespace KcxTypes;

// Link text is itself tagged markup, so the ampersands and angle brackets in the path and the
// nickname have to come back as plain characters instead of being taken for tags. The event is
// written with Extractor and read into a fresh one with Set, which must also keep the document
// type.
TEST(EventExchange, NicknameWithMarkupRoundTripsThroughLinkText) {
  cEVENT e;
  CAttachment a;
  a.m_szPath = L"/cases/R&D <draft>.doc";
  a.m_szNickname = L"<Exhibit> A & B";
  a.m_DocType = CAttachment::kSound;
  e.Attachments().Insert(a);
  const std::wstring text = e.Extractor(EP_ATTACHMENT);
  cEVENT back;
  back.Set(EP_ATTACHMENT, text);
  ASSERT_EQ(back.Attachments().Length(), 1);
  EXPECT_EQ(back.Attachments()[0].m_szPath, a.m_szPath);
  EXPECT_EQ(back.Attachments()[0].m_szNickname, a.m_szNickname);
  EXPECT_EQ(back.Attachments()[0].m_DocType, a.m_DocType);
}

// The value under test sits in the middle of five columns. Place and user text 2 are never set and
// user text 3 is a fixed word, so a quote or line break that is read wrongly shows up as a shifted
// neighbour as well as a wrong value.
TEST(EventExchange, DelimitedTextRoundTripsTheQuotingCornerCases) {
  const EVENT_PROPERTY columns[] = {EP_NAME, EP_PLACE, EP_USER1, EP_USER2, EP_USER3};
  // The text to write and the text expected back differ in one case alone: a tab inside the value
  // returns as a blank, so that it cannot be taken for the column delimiter.
  struct Case {
    const wchar_t* what;
    std::wstring user1, back;
  } cases[] = {{L"embedded quote", L"the \"big\" one", L"the \"big\" one"},
               {L"delimiter, which a value keeps as a blank", L"a\tb", L"a b"},
               {L"CR LF", L"line one\r\nline two", L"line one\r\nline two"},
               {L"empty", L"", L""},
               {L"only quotes", L"\"\"", L"\"\""},
               {L"leading quote", L"\"x", L"\"x"}};
  for (const Case& c : cases) {
    cEVENT e;
    e.Set(EP_NAME, L"N");
    e.ChangeExtras().m_szUser1 = c.user1;
    e.ChangeExtras().m_szUser3 = L"last";
    std::wstring line;
    e.GetDelStr(L'\t', columns, 5, line);
    cEVENT back;
    EXPECT_EQ(back.SetDelStr(columns, 5, line), IMPORT_OK) << c.what;
    EXPECT_EQ(back.Extras().m_szUser1, c.back) << c.what;
    EXPECT_EQ(back.Extras().m_szUser2, L"") << c.what;
    EXPECT_EQ(back.Extras().m_szUser3, L"last") << c.what;
  }
}

// The name of 20000 characters would expose a fixed line buffer.
TEST(EventExchange, ImportReadsWholeRecordsOfAnyLength) {
  const EVENT_PROPERTY columns[] = {EP_NAME, EP_NOTES, EP_USER1};
  const std::string longName(20000, 'n');
  // Inside the quotes a bare CR and a bare LF belong to the value, and both come back as CR LF.
  // Outside them CR LF ends the first record and a lone LF the second, whose last two columns are
  // empty.
  const std::string file = longName + "\t\"first\rsecond\nthird\"\tu\r\nnext\t\t\n";
  // The stream reads straight from the string's buffer, so the string must outlive it. The size
  // leaves out the terminating null, so the end of file follows the last line feed.
  FILE* in = fmemopen(const_cast<char*>(file.data()), file.size(), "rb");
  ASSERT_NE(in, nullptr);
  cEVENT e;
  std::wstring unused, line;
  EXPECT_EQ(e.Import(in, columns, 3, unused, line), IMPORT_OK);
  EXPECT_EQ(e.Extractor(EP_NAME).size(), 20000u);
  EXPECT_EQ(e.Extractor(EP_NOTES), L"first\r\nsecond\r\nthird");
  EXPECT_EQ(e.Extras().m_szUser1, L"u");
  cEVENT second;
  EXPECT_EQ(second.Import(in, columns, 3, unused, line), IMPORT_OK);
  EXPECT_EQ(second.Extractor(EP_NAME), L"next");
  cEVENT end;
  // The same line string is passed to each call; at the end of the file it must be empty and not
  // still hold the second record.
  EXPECT_EQ(end.Import(in, columns, 3, unused, line), IMPORT_END_OF_FILE);
  EXPECT_TRUE(line.empty());
  std::fclose(in);
}

// A refused date does not stop the reading: the name in the next column is still set, and the code
// tells which date failed. A line of nothing but blanks and a line end counts as not parsed.
TEST(EventExchange, SetDelStrReportsTheRefusedDateAndKeepsTheRest) {
  RequestConformance();
  const EVENT_PROPERTY columns[] = {EP_START_DATE, EP_NAME};
  cEVENT e;
  EXPECT_EQ(e.SetDelStr(columns, 2, L"not a date\tThe name"), IMPORT_BAD_START_DATE);
  EXPECT_EQ(e.Extractor(EP_NAME), L"The name");
  EXPECT_EQ(e.SetDelStr(columns, 2, L"   \r\n"), IMPORT_NOT_PARSED);
}

// A record's dates read as they are set: the same verdict, values and refusals as setting them alone,
// and for each date read the text, date and flag DateText gives of the event afterwards.
TEST(EventExchange, RecordDatesReadAsTheyAreSetAreWhatTheEventShows) {
  RequestConformance();
  ARRAY<EVENT_PROPERTY> columns, twice;
  for (EVENT_PROPERTY property : {EP_NAME, EP_START_DATE, EP_END_DATE}) columns.Insert(property);
  for (EVENT_PROPERTY property : {EP_START_DATE, EP_START_DATE}) twice.Insert(property);
  const std::wstring dates[] = {L"5 March 2001", L"3/5/2001",     L"March 2001",  L"2001",         L"  2001  ",
                                L"\"20\t01\"",    L"",             L"today",       L"today 2001",   L"31/2/2001",
                                L"not a date",   L"\u00A0",       L"1 Jan 2001 AD", L"44 BC",     std::wstring(300, L'1'),
                                L"2001-02-03",   L"Monday 5 March 2001"};
  // Compares what was noted while reading a record with what DateText answers for an event filled
  // without that noting. The date itself is compared only when it is known.
  auto expectShown = [](const cEVENT& event, EVENT_PROPERTY property, const cEVENT::RecordDate& read,
                        const std::wstring& text) {
    CFuzzyDate date;
    bool known = false;
    std::wstring shown;
    event.DateText(property, shown, date, known);
    EXPECT_EQ(read.shown, shown) << text;
    EXPECT_EQ(read.known, known) << text;
    if (known) {
      EXPECT_TRUE(read.date.earliest == date.earliest && read.date.latest == date.latest) << text;
    }
  };
  for (const std::wstring& text : dates) {
    // Each text is tried as the start date, as the end date, and in both fields of a record that
    // names the start date twice. For "2001" the fields are Name, 2001, 2002, then Name, 1999,
    // 2001, then 2001, 2001.
    for (const std::wstring& line : {L"Name\t" + text + L"\t2002", L"Name\t1999\t" + text, text + L"\t" + text}) {
      const ARRAY<EVENT_PROPERTY>& used = line.starts_with(L"Name") ? columns : twice;
      cEVENT read, plain;
      cEVENT::RecordDates readDates;
      // The two events take the same line and differ only in whether the dates read are asked for,
      // so asking must change neither the verdict nor the stored values.
      const IMPORT_CODE code = read.SetDelStr(used, line, &readDates);
      EXPECT_EQ(code, plain.SetDelStr(used, line)) << line;
      for (EVENT_PROPERTY property : {EP_NAME, EP_START_DATE, EP_END_DATE}) {
        EXPECT_EQ(read.Properties().HaveProperty(property), plain.Properties().HaveProperty(property)) << line;
        EXPECT_EQ(read.Extractor(property), plain.Extractor(property)) << line;
      }
      // After a refusal the verdict and the values have been compared already; the noted dates are
      // checked only for a record read in full.
      if (code != IMPORT_OK) continue;
      EXPECT_EQ(readDates.start.read, &used == &columns) << line;  // a repeated column is read the long way
      if (readDates.start.read) expectShown(plain, EP_START_DATE, readDates.start, text);
      if (readDates.end.read) expectShown(plain, EP_END_DATE, readDates.end, text);
    }
  }
}

// The line break in the notes becomes one blank, as a record must stay on one line. Of the six
// sources the empty ones and those repeated in another case are gone from the line, and the first
// spelling stays: S1;S2.
TEST(EventExchange, GetDelStrFlattensNotesAndSources) {
  cEVENT e;
  e.Set(EP_NOTES, L"one\r\ntwo");
  e.AddOrSetLinkList(EP_SOURCES, {L"S1", L"s1", L"", L"S2", L"s2", L""});
  const EVENT_PROPERTY columns[] = {EP_NOTES, EP_SOURCES};
  std::wstring line;
  e.GetDelStr(L'\t', columns, 2, line);
  EXPECT_EQ(line, L"one two\tS1;S2");
}

// Two delimiters in a row give two replacements, so an empty entry keeps its place. A search text
// of two colons leaves a single colon alone, and an empty search text changes nothing.
TEST(EventExchange, ChangeSourcesDelimiterReplacesEachOccurrenceOnce) {
  struct Case {
    const wchar_t* text;
    const wchar_t* search;
    const wchar_t* replacement;
    const wchar_t* expected;
  } cases[] = {
      {L"S1;S2;;S3;", L";", L"\n", L"S1\nS2\n\nS3\n"},
      {L"S1\nS2", L"\n", L";", L"S1;S2"},
      {L"none", L";", L"\n", L"none"},
      {L"a::b:c", L"::", L";", L"a;b:c"},
      {L"aa", L"a", L"aa", L"aaaa"},  // a replacement is not searched again
      {L"a;b", L"", L"\n", L"a;b"},
  };
  for (const Case& c : cases) {
    std::wstring text = c.text;
    cEVENT::ChangeSourcesDelimiter(text, c.search, c.replacement);
    EXPECT_EQ(text, c.expected) << c.text << " / " << c.search;
  }
}

// Once the text holds a CR LF, only that pair is replaced and the lone line feed before it stays.
TEST(EventExchange, ChangeMultiLineTextDelimiterPrefersCrLf) {
  std::wstring text = L"a\nb\r\nc";
  cEVENT::ChangeMultiLineTextDelimiter(text, L" ");
  EXPECT_EQ(text, L"a\nb c");
}

TEST(EventExchange, LinksAreSetAndRemoved) {
  cEVENT e;
  const std::wstring display = L"Deposition";
  // Position 5 lies past the end of an empty list, yet the link lands at position 0. With no link
  // given, the display text serves as the link too.
  EXPECT_FALSE(e.SetTextAndLinkFor(EP_SOURCES, &display, nullptr, 5));
  std::wstring shown, link;
  ASSERT_TRUE(e.GetTextAndLinkFor(EP_SOURCES, &shown, &link, 0));
  EXPECT_EQ(link, L"Deposition");
  // Passing neither text nor link removes the entry, and with the last entry the whole property
  // goes.
  EXPECT_TRUE(e.SetTextAndLinkFor(EP_SOURCES, nullptr, nullptr, 0));
  EXPECT_FALSE(e.Properties().HaveProperty(EP_SOURCES));
  e.AddOrSetList(EP_PLACE, {L"x"});
  EXPECT_FALSE(e.GetTextAndLinkFor(EP_PLACE, &shown, &link, 0));
}

// The order is by value: 10 comes after 9 and "1,234" counts as 1234. Empty text equals 0, text
// that is no number comes after the numbers, and two such texts tie. Fractions count even in an
// integer column, so 1.5 is above 1.25.
TEST(EventExchange, NumericColumnsCompareAsNumbersInOneConsistentOrder) {
  const auto column = static_cast<EVENT_PROPERTY>(EP_CUSTOM + 3);
  RequestConformance()->SetTypeForColumn(VKEP_EventProperty::ST_INTEGER, column);
  auto make = [&](const std::wstring& stored) {
    cEVENT e;
    // The value is stored as text, so the numeric order can come only from the type set for the
    // column.
    e.Properties().AddProperty(column, VKEP_EventProperty::CreateEventProperty(VKEP_EventProperty::ST_TEXT, stored));
    return e;
  };
  struct Case {
    std::wstring a, b;
    int expected;
  } cases[] = {{L"10", L"9", 1},     {L"1,234", L"2", 1},  {L"-5", L"3", -1},    {L"", L"0", 0},
               {L"1.5", L"1.25", 1}, {L"abc", L"7", 1},    {L"7", L"abc", -1},   {L"abc", L"xyz", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(make(c.a).Compare(make(c.b), column), c.expected) << c.a << " vs " << c.b;
    // Swapping the events must flip the sign, or a sort could give an order that depends on where
    // the events started.
    EXPECT_EQ(make(c.b).Compare(make(c.a), column), -c.expected) << c.b << " vs " << c.a;
  }
  // The column type outlives this test's events, so it is taken back before another test uses the
  // column.
  RequestConformance()->RemoveColumnType(column);
}

}  // namespace
