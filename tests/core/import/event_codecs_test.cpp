// The delimited-text codec and the link-text element reader.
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

TEST(EventDelParser, Splitting) {
  const EventDelParser commas(L',', true), tabs(L'\t', true), plain(L',', false), mixed(L"\t,", true);
  struct Case {
    const EventDelParser* parser;
    std::wstring line;
    int columns;
    std::vector<std::wstring> expected;
  } cases[] = {
      {&commas, L"\"x,y\",z", 5, {L"x,y", L"z"}},
      {&commas, L"\"say \"\"hi\"\"\",b", 5, {L"say \"hi\"", L"b"}},
      {&commas, L"\"\"\"\"", 5, {L"\""}},
      {&commas, L"\"quoted\",plain", 5, {L"quoted", L"plain"}},  // each field on its own
      {&commas, L"\"a\r\nb\",\"c\rd\",\"e\nf\"", 5, {L"a\r\nb", L"c\r\nd", L"e\r\nf"}},
      {&tabs, L"a\t\t", 5, {L"a", L"", L""}},
      {&tabs, L"a\tb\tc\td", 2, {L"a", L"b\tc\td"}},
      {&tabs, L"  \r\n ", 5, {}},
      {&mixed, L"a,b\tc", 5, {L"a", L"b\tc"}},
      {&plain, L"\"a\",\"b\"", 5, {L"a", L"b"}},
      {&plain, L"\"a\",b", 5, {L"a", L"b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Split(*c.parser, c.line, c.columns), c.expected) << c.line.size();
  std::wstring twenty;
  for (int i = 0; i < 20; ++i) twenty += L"v\t";
  EXPECT_EQ(tabs.countTokens(twenty), EventDelParser::kMaxValues);
}

TEST(EventDelParser, JoiningAndReadingBack) {
  const EventDelParser tabs(L'\t', true);
  ARRAY<EVENT_PROPERTY> columns;
  for (EVENT_PROPERTY p : {EP_NAME, EP_IS_VISIBLE, EP_NOTES, EP_ATTACHMENT, EP_PLACE}) columns.Insert(p);
  ARRAY<std::wstring> values;
  for (const wchar_t* v : {L"say \"hi\"", L"1", L"a\tb\r\nc", L"x", L""}) values.Insert(v);
  std::wstring line;
  tabs.toDel(columns, values, line);
  EXPECT_EQ(line, L"\"say \"\"hi\"\"\"\t\"a\tb\r\nc\"\t");
  EXPECT_EQ(Split(tabs, line, 3), (std::vector<std::wstring>{L"say \"hi\"", L"a\tb\r\nc", L""}));
}

TEST(EventDelParser, RecordsSpanQuotedLineBreaks) {
  const std::string bytes = "\"one\r\ntwo\"\tx\r\n\"a\"\"\nb\"\rlast";
  FILE* file = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
  const EventDelParser tabs(L'\t', true);
  std::string record;
  std::vector<std::string> records;
  while (tabs.ReadRecord(file, record)) records.push_back(record);
  std::fclose(file);
  EXPECT_EQ(records, (std::vector<std::string>{"\"one\r\ntwo\"\tx", "\"a\"\"\nb\"", "last"}));
}

TEST(EventXmlParser, ElementsAndEscapes) {
  std::wstring name;
  EXPECT_TRUE(EventXmlParser::getNextFieldName(L"  <Link><Path>", name));
  EXPECT_EQ(name, L"Link");
  EXPECT_FALSE(EventXmlParser::getNextFieldName(L"no tags", name));
  std::wstring inner;
  EXPECT_EQ(EventXmlParser::getXmlChunk(L"<link>in</LINK>rest", L"LINK", inner), L"rest");
  EXPECT_EQ(inner, L"in");
  EXPECT_EQ(EventXmlParser::getXmlChunk(L"<Path/>after", L"path", inner), L"after");
  EXPECT_EQ(inner, L"");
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
