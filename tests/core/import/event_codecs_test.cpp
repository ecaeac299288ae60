// The delimited-text codec (splitting, joining, finding records) and the link-text element reader.
#include <gtest/gtest.h>

#include "core/events/attachment.h"
#include "core/import/event_del_parser.h"
#include "core/import/event_xml_parser.h"

namespace {

using namespace KcxTypes;

ARRAY<EVENT_PROPERTY> Columns(int n) {
  ARRAY<EVENT_PROPERTY> columns;
  for (int i = 0; i < n; ++i) columns.Insert(static_cast<EVENT_PROPERTY>(EP_NAME));
  return columns;
}

std::vector<std::wstring> Split(const EventDelParser& parser, const std::wstring& line, int columns) {
  ARRAY<std::wstring> values;
  parser.fromDel(line, Columns(columns), values);
  std::vector<std::wstring> result;
  for (int32_t i = 0; i < values.Length(); ++i) result.push_back(values[i]);
  return result;
}

std::wstring Values(int n) {
  std::wstring line;
  for (int i = 1; i <= n; ++i) line += L"v" + std::to_wstring(i) + (i < n ? L"\t" : L"");
  return line;
}

TEST(EventDelParser, Splitting) {
  const EventDelParser commas(L',', true), tabs(L'\t', true), plain(L',', false), mixed(L"\t,", true);
  struct Case {
    const EventDelParser* parser;
    std::wstring line;
    int columns;
    std::vector<std::wstring> expected;
  } cases[] = {
      // The line's delimiter is the first character of the set it holds, inside quotes or not.
      {&mixed, L"a,b\tc", 5, {L"a", L"b\tc"}},
      {&mixed, L"\"x,y\"\tz,w", 5, {L"x,y\tz", L"w"}},
      {&commas, L"\"x,y\",z", 5, {L"x,y", L"z"}},
      {&commas, L"\"say \"\"hi\"\"\",b", 5, {L"say \"hi\"", L"b"}},
      {&commas, L"\"quoted\",plain", 5, {L"quoted", L"plain"}},
      {&commas, L"\"a\r\nb\",\"c\rd\",\"e\nf\"", 5, {L"a\r\nb", L"c\r\nd", L"e\r\nf"}},
      // A quote further into a field protects the delimiters after it; a doubled one there is one quote.
      {&tabs, L"5\" floppy\tx\ty", 5, {L"5 floppy\tx\ty"}},
      {&commas, L"a\"\"b,c", 5, {L"a\"b", L"c"}},
      // A field that begins with a quote is a quoted field: two quotes alone are an empty value, four
      // are one quote, and a value written with its own quotes keeps them.
      {&commas, L"\"\",b", 5, {L"", L"b"}},
      {&commas, L"\"\"\"\"", 5, {L"\""}},
      {&tabs, L"\"\"\"x\"\"\"\t\"\"\"y\"\"\"", 5, {L"\"x\"", L"\"y\""}},
      {&tabs, L"a\t\t", 5, {L"a", L"", L""}},
      // Without a delimiter the line is one value, zero characters included (a fuzzer finding).
      {&tabs, std::wstring(L"5 x\0\0y", 6), 5, {std::wstring(L"5 x\0\0y", 6)}},
      {&tabs, std::wstring(L"5\" x\0y", 6), 5, {std::wstring(L"5 x\0y", 5)}},
      {&tabs, L"  \r\n ", 5, {}},
      {&tabs, L"a\tb\tc\td", 2, {L"a", L"b\tc\td"}},
      {&tabs, L"a\t\"b\tc\"\td", 2, {L"a", L"b\tc\td"}},
      {&tabs, Values(20), 9, {L"v1", L"v2", L"v3", L"v4", L"v5", L"v6", L"v7", L"v8",
                              L"v9\tv10\tv11\tv12\tv13\tv14\tv15\tv16\tv17\tv18\tv19\tv20"}},
      {&tabs, Values(20), 16, {L"v1", L"v2", L"v3", L"v4", L"v5", L"v6", L"v7", L"v8", L"v9", L"v10", L"v11",
                               L"v12", L"v13", L"v14", L"v15"}},
      // Without the quote flag, quotes go only when every value of two or more characters is wrapped.
      {&plain, L"\"a\",\"b\"", 5, {L"a", L"b"}},
      {&plain, L"\"a\",b", 5, {L"a", L"b"}},
      {&plain, L"\"a\",bc", 5, {L"\"a\"", L"bc"}},
      {&plain, L"\"x,y\",z", 5, {L"\"x", L"y\"", L"z"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(*c.parser, c.line, c.columns), c.expected) << c.line;
  // One list read into record after record, as an import does, holds each record's values alone.
  ARRAY<std::wstring> reused;
  for (const Case& c : cases) {
    c.parser->fromDel(c.line, Columns(c.columns), reused);
    std::vector<std::wstring> read;
    for (int32_t i = 0; i < reused.Length(); ++i) read.push_back(reused[i]);
    EXPECT_EQ(read, c.expected) << c.line;
  }
  EXPECT_EQ(tabs.countTokens(Values(20)), EventDelParser::kMaxValues);
  EXPECT_EQ(tabs.countTokens(L"a\tb"), 2);
  ARRAY<std::wstring> values;
  values.Insert(L"left over");
  EXPECT_FALSE(tabs.fromDel(L" \r\n \n", Columns(3), values));
  EXPECT_EQ(values.Length(), 0);
}

TEST(EventDelParser, Joining) {
  ARRAY<EVENT_PROPERTY> columns;
  for (EVENT_PROPERTY p : {EP_NAME, EP_IS_VISIBLE, EP_NOTES, EP_ATTACHMENT, EP_PLACE}) columns.Insert(p);
  ARRAY<std::wstring> values;
  for (const wchar_t* v : {L"say \"hi\"", L"1", L"a\tb\r\nc", L"x", L""}) values.Insert(v);
  struct Case {
    EventDelParser parser;
    std::wstring expected;
  } cases[] = {
      {EventDelParser(L'\t', true), L"\"say \"\"hi\"\"\"\t\"a\tb\r\nc\"\t"},
      {EventDelParser(L'\t', false), L"say \"hi\"\t\"a\tb\r\nc\"\t"},
      {EventDelParser(L",", true), L"\"say \"\"hi\"\"\",\"a\tb\r\nc\","},
  };
  for (const Case& c : cases) {
    std::wstring line;
    EXPECT_TRUE(c.parser.toDel(columns, values, line));
    EXPECT_EQ(line, c.expected);
  }
  std::wstring line;
  EventDelParser(L'\t', true).toDel(columns, values, line);
  EXPECT_EQ(Split(EventDelParser(L'\t', true), line, 3), (std::vector<std::wstring>{L"say \"hi\"", L"a\tb\r\nc", L""}));
  ARRAY<EVENT_PROPERTY> nameAndVisible;
  nameAndVisible.Insert(EP_NAME);
  nameAndVisible.Insert(EP_IS_VISIBLE);
  EventDelParser(L'\t', true).toDel(nameAndVisible, values, line);
  EXPECT_EQ(line, L"\"say \"\"hi\"\"\"\t");
}

// With the quote flag, a line written from values reads back as the same values, whatever double quotes
// they hold: a quoted value has its inner quotes doubled, and reading undoes exactly that.
TEST(EventDelParser, WrittenValuesReadBack) {
  const std::vector<std::vector<std::wstring>> cases = {
      {L"say \"hi\""},
      {L"\""},
      {L"\"\""},
      {L"\"a", L"b\""},
      {L"\"x\"", L"y"},
      {L"5\" floppy", L"x\ty"},
      {L"", L"\"", L""},
      {L"a\r\n\"b\"", L"c,d"},
      {L"\"\"\"", L"\",\""},
      {std::wstring(L"5\" x\0y", 6)},
  };
  for (const EventDelParser& parser : {EventDelParser(L'\t', true), EventDelParser(L',', true)}) {
    for (const auto& expected : cases) {
      ARRAY<std::wstring> values;
      for (const std::wstring& v : expected) values.Insert(v);
      const int n = static_cast<int>(expected.size());
      std::wstring line;
      parser.toDel(Columns(n), values, line);
      EXPECT_EQ(Split(parser, line, n), expected) << line;
    }
  }
}

// The records of a text, found in memory one after another.
template <class Text>
std::vector<Text> FoundRecords(const EventDelParser& parser, const Text& text) {
  std::vector<Text> found;
  for (size_t at = 0; at < text.size();) {
    const EventDelParser::RecordSpan span = parser.FindRecord(text, at);
    found.emplace_back(text, at, span.end - at);
    at = span.next;
  }
  return found;
}

// Records found in wide text, found in bytes and read from a file agree, line breaks inside quoted
// fields included.
TEST(EventDelParser, Records) {
  const EventDelParser tabs(L'\t', true);
  const struct {
    std::string text;
    std::vector<std::string> records;
  } cases[] = {
      {"\"one\r\ntwo\"\tx\r\n\"a\"\"\nb\"\rlast", {"\"one\r\ntwo\"\tx", "\"a\"\"\nb\"", "last"}},
      {"5\" floppy\tx\nnext\n", {"5\" floppy\tx", "next"}},
      // A quoted field that never closes, or closes inside its field after a line break, is no quoted
      // field: its record is its first line, and no later line is lost.
      {"\"open\tx\nnext\nlast", {"\"open\tx", "next", "last"}},
      {"\"spans\nlines\" then\nnext\n", {"\"spans", "lines\" then", "next"}},
      {"\"spans\nlines\"\tthen\nnext", {"\"spans\nlines\"\tthen", "next"}},
      {"a\rb\r\n\r\nc", {"a", "b", "", "c"}},
      // Bytes of other characters (here UTF-8) between the delimiters are plain text.
      {"\xC3\xA9t\xC3\xA9\t\"caf\xC3\xA9\n\xE2\x80\x94\"\tx\ny",
       {"\xC3\xA9t\xC3\xA9\t\"caf\xC3\xA9\n\xE2\x80\x94\"\tx", "y"}},
  };
  for (const auto& c : cases) {
    const std::wstring text(c.text.begin(), c.text.end());
    std::vector<std::string> found;
    for (const std::wstring& record : FoundRecords(tabs, text)) found.emplace_back(record.begin(), record.end());
    EXPECT_EQ(found, c.records) << c.text;
    EXPECT_EQ(FoundRecords(tabs, c.text), c.records) << c.text;
    std::string bytes = c.text;
    FILE* file = fmemopen(bytes.data(), bytes.size(), "rb");
    std::string record;
    std::vector<std::string> read;
    while (tabs.ReadRecord(file, record)) read.push_back(record);
    std::fclose(file);
    EXPECT_EQ(read, c.records) << c.text;
  }
  // A delimiter beyond the first 256 characters still opens a quoted field after it.
  const EventDelParser bars(L'\u2016', true);
  EXPECT_EQ(FoundRecords(bars, std::wstring(L"a\u2016\"b\nc\"\nd")),
            (std::vector<std::wstring>{L"a\u2016\"b\nc\"", L"d"}));
  EXPECT_EQ(FoundRecords(tabs, std::wstring(L"a\u2016\"b\nc\"\nd")),
            (std::vector<std::wstring>{L"a\u2016\"b", L"c\"", L"d"}));
}

TEST(EventXmlParser, ElementsAndEscapes) {
  std::wstring name;
  EXPECT_TRUE(EventXmlParser::getNextFieldName(L"  <Link><Path>", name));
  EXPECT_EQ(name, L"Link");
  EXPECT_FALSE(EventXmlParser::getNextFieldName(L"no tags", name));
  // Tags are found as written; an element whose closing tag is missing is stepped into.
  const struct {
    const wchar_t* text;
    const wchar_t* rest;
    const wchar_t* inner;  // as it was before the call when no closing tag was found
  } chunks[] = {
      {L"<LINK>in</LINK>rest", L"rest", L"in"},
      {L"<link>in</LINK>rest", L"", L"before"},
      {L"<LINK>in</link>rest", L"in</link>rest", L"before"},
      {L"<LINK/>after", L"", L"before"},
      {L"<LINK>a</LINK><LINK>b</LINK>", L"<LINK>b</LINK>", L"a"},
  };
  for (const auto& c : chunks) {
    std::wstring inner = L"before";
    EXPECT_EQ(EventXmlParser::getXmlChunk(c.text, L"LINK", inner), c.rest) << c.text;
    EXPECT_EQ(inner, c.inner) << c.text;
  }
  EXPECT_EQ(EventXmlParser::Unescape(EventXmlParser::Escape(L"a<&>b &x;")), L"a<&>b &x;");
  EXPECT_EQ(EventXmlParser::Escape(L"<&>"), L"&lt;&amp;&gt;");

  CAttachment a;
  EXPECT_TRUE(EventXmlParser::toAttachment(L"<path>/p&amp;q</path><TYPE>url</TYPE>", &a));
  EXPECT_EQ(a.m_szPath, L"/p&q");
  EXPECT_EQ(a.m_szNickname, L"/p&q");
  EXPECT_EQ(a.m_DocType, 5u);
  EXPECT_FALSE(EventXmlParser::toAttachment(L"", nullptr));
}

}  // namespace
