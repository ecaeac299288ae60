// The event XML codec: its forms as tables of texts, escaping round trips and the clean-up passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/attachment.h"
#include "core/events/event.h"
#include "core/import/event_xml_parser.h"

namespace {

using namespace KcxTypes;

// Copies the array into a std::vector, which has the equality that EXPECT_EQ needs and can be
// written as a literal list in the tables below.
template <class T>
std::vector<T> Vector(const ARRAY<T>& array) {
  std::vector<T> out;
  for (int32_t i = 0; i < array.Length(); ++i) out.push_back(array[i]);
  return out;
}

TEST(EventXmlParser, ChildrenOfTheFirstElement) {
  struct Case {
    const wchar_t* text;
    // False when no child element is found, as in the first two cases. One recognised child is
    // enough for true, even if its value is empty.
    bool result;
    std::vector<EVENT_PROPERTY> properties;
    std::vector<std::wstring> values;
  };
  // Property names match in any case, and a repeated one yields two entries instead of replacing
  // the first. Dates get hyphens after the fourth and sixth characters with the rest kept, so
  // 2001051512 becomes 2001-05-1512, while the six digits 200105 stay as they are. A Name made of
  // eight digits is not touched. Unknown elements are dropped, but an unknown entity such as &x;
  // stays in the text.
  const Case cases[] = {
      {L"<EVENT></EVENT>", false, {}, {}},
      {L"no tags", false, {}, {}},
      {L"<EVENT><Name>a</Name><Place>b</Place></EVENT>", true, {EP_NAME, EP_PLACE}, {L"a", L"b"}},
      // An unclosed child takes the value of the child before it, or nothing when it is the first.
      {L"<EVENT><Name>a</Name><Place>b</EVENT>", true, {EP_NAME, EP_PLACE}, {L"a", L"a"}},
      {L"<EVENT><Place>b</EVENT>", true, {EP_PLACE}, {L""}},
      {L"<EVENT><IsVisible>1</IsVisible><ISVISIBLE>0</ISVISIBLE></EVENT>", true, {EP_IS_VISIBLE, EP_IS_VISIBLE},
       {L"1", L"0"}},
      {L"<EVENT><Custom>c</Custom><Bogus>z</Bogus></EVENT>", true, {EP_CUSTOM}, {L"c"}},
      // A tag with attributes and a stray closing tag are stepped over.
      {L"<EVENT><Name id=\"1\">a</Name><Place>p</Place></EVENT>", true, {EP_PLACE}, {L"p"}},
      {L"<EVENT><StartDate>20010515</StartDate><EndDate>2001051512</EndDate></EVENT>", true,
       {EP_START_DATE, EP_END_DATE}, {L"2001-05-15", L"2001-05-1512"}},
      {L"<EVENT><StartDate>2001/05/15</StartDate><EndDate>200105</EndDate><Name>20010515</Name></EVENT>", true,
       {EP_START_DATE, EP_END_DATE, EP_NAME}, {L"2001/05/15", L"200105", L"20010515"}},
      {L"<EVENT><Notes>a &lt;b&gt; &amp; c &x;</Notes></EVENT>", true, {EP_NOTES}, {L"a <b> & c &x;"}},
      // The first element without its closing tag leaves the whole text as the body.
      {L"<EVENT><Name>n</Name>", true, {EP_NAME}, {L"n"}},
  };
  for (const Case& c : cases) {
    ARRAY<EVENT_PROPERTY> properties;
    ARRAY<std::wstring> values;
    EXPECT_EQ(EventXmlParser::fromXML(c.text, properties, values), c.result) << c.text;
    EXPECT_EQ(Vector(properties), c.properties) << c.text;
    EXPECT_EQ(Vector(values), c.values) << c.text;
  }
}

// The forms that collect a list. Of the four elements in the first text two give entries: the
// empty EVENT adds none, and the lower-case event tag is not recognised, although property names
// are matched in any case.
TEST(EventXmlParser, EveryEventAndEveryChart) {
  ARRAY<ARRAY<EVENT_PROPERTY>> properties;
  ARRAY<ARRAY<std::wstring>> values;
  EXPECT_TRUE(EventXmlParser::fromXML(
      L"<X><EVENT><Name>a</Name></EVENT><EVENT></EVENT><event><Name>lower</Name></event>"
      L"<EVENT><Name>b</Name><User1>u</User1></EVENT></X>",
      properties, values));
  ASSERT_EQ(values.Length(), 2);
  EXPECT_EQ(Vector(values[0]), (std::vector<std::wstring>{L"a"}));
  EXPECT_EQ(Vector(properties[1]), (std::vector<EVENT_PROPERTY>{EP_NAME, EP_USER1}));
  // Empty text counts as success here, unlike in the single-event form, and clears what the
  // earlier call left in the arrays.
  EXPECT_TRUE(EventXmlParser::fromXML(L"", properties, values));
  EXPECT_EQ(values.Length(), 0);

  using namespace KcxChartTypes;
  ARRAY<ARRAY<CHART_PROPERTY>> charts;
  // AUTOARRANGE is matched regardless of case, but ICON is skipped because the property's name is
  // Icons.
  EXPECT_TRUE(EventXmlParser::chartFromXML(
      L"<CHART><AUTOARRANGE>1</AUTOARRANGE><ICON>x</ICON><Legend>l</Legend></CHART><CHART><Title>t</Title></CHART>",
      charts, values));
  ASSERT_EQ(charts.Length(), 2);
  EXPECT_EQ(Vector(charts[0]), (std::vector<CHART_PROPERTY>{CP_AUTO_ARRANGE, CP_LEGEND}));
  EXPECT_EQ(Vector(values[1]), (std::vector<std::wstring>{L"t"}));
  // Empty and null names both map to CP_NONE, and values without a name, the out-of-range -1 among
  // them, map to an empty string, not a null pointer.
  EXPECT_EQ(StringToChartProperty(L""), CP_NONE);
  EXPECT_EQ(StringToChartProperty(nullptr), CP_NONE);
  EXPECT_EQ(std::wstring(ChartPropertyToString(CP_NONE)), L"");
  EXPECT_EQ(std::wstring(ChartPropertyToString(CHART_PROPERTY{-1})), L"");
  EXPECT_EQ(std::wstring(ChartPropertyToString(CP_ICONS)), L"Icons");
}

// The texts are chosen to look like markup: a closing tag of the very element in use, a nested
// EVENT, and an entity already written out. If the ampersand of "x &amp; y" were not escaped again
// on writing, it would read back as "x & y".
TEST(EventXmlParser, WrittenEventsReadBackWhateverTheirTexts) {
  const std::vector<std::wstring> texts = {L"a < b", L"R&D", L"</Name>", L"<EVENT>", L"x &amp; y", L"", L"plain"};
  ARRAY<EVENT_PROPERTY> columns;
  ARRAY<std::wstring> values;
  const EVENT_PROPERTY properties[] = {EP_NAME, EP_PLACE, EP_NOTES, EP_USER1, EP_USER2, EP_USER3, EP_CATEGORY};
  // Pairs text and property by position, so both lists need seven entries. The empty text goes to
  // EP_USER3 and has to be written as an element too, or the lists read back would be one shorter.
  for (size_t i = 0; i < texts.size(); ++i) {
    columns.Insert(properties[i]);
    values.Insert(texts[i]);
  }
  std::wstring text;
  EXPECT_TRUE(EventXmlParser::toXML(columns, values, text));
  // Pins the written form itself: the first 31 characters end just inside the Place tag. A round
  // trip alone would also pass if writer and reader shared the same mistake.
  EXPECT_EQ(text.substr(0, 31), L"<EVENT><Name>a &lt; b</Name><Pl");
  ARRAY<EVENT_PROPERTY> readProperties;
  ARRAY<std::wstring> readValues;
  ASSERT_TRUE(EventXmlParser::fromXML(text, readProperties, readValues));
  EXPECT_EQ(Vector(readProperties), Vector(columns));
  EXPECT_EQ(Vector(readValues), texts);

  cEVENT event;
  EXPECT_TRUE(EventXmlParser::toEvent(text, &event));
  EXPECT_EQ(event.Extractor(EP_NAME), L"a < b");
  EXPECT_EQ(event.Extractor(EP_PLACE), L"R&D");
  // A null target and a text without children are both refused by the return value.
  EXPECT_FALSE(EventXmlParser::toEvent(text, nullptr));
  EXPECT_FALSE(EventXmlParser::toEvent(L"<EVENT></EVENT>", &event));
}

// These parsers take loose elements without an enclosing one.
TEST(EventXmlParser, LinkedFilesAndLinkLists) {
  CAttachment onlyPath;
  EXPECT_TRUE(EventXmlParser::toAttachment(L"<Path>/a/b.doc</Path>", &onlyPath));
  // Without a Nickname element the path serves as the nickname.
  EXPECT_EQ(onlyPath.m_szNickname, L"/a/b.doc");
  CAttachment full;
  EXPECT_TRUE(EventXmlParser::toAttachment(
      L"<Nickname>first</Nickname><TYPE>Picture</TYPE><Other>o</Other><nickname>last</nickname><Path>p</Path>", &full));
  // When the element is repeated the last one wins, and its name is matched in any case. The
  // unknown Other element in between is passed over.
  EXPECT_EQ(full.m_szNickname, L"last");
  EXPECT_EQ(full.m_DocType, 3u);
  CAttachment none;
  EXPECT_FALSE(EventXmlParser::toAttachment(L"no elements", &none));

  std::vector<std::wstring> links;
  EXPECT_TRUE(EventXmlParser::toLinkList(L"<Name>Deed</Name><Path>/d</Path><QLYLink>q1</QLYLink><X>x</X>", links));
  // Results are appended, so the second call leaves the three links of the first in place.
  // Entities are resolved on the way, and the element X contributes nothing.
  EXPECT_TRUE(EventXmlParser::toLinkList(L"<name>Map &amp; key</name>", links));
  EXPECT_EQ(links, (std::vector<std::wstring>{L"Deed", L"/d", L"q1", L"Map & key"}));
  EXPECT_FALSE(EventXmlParser::toLinkList(L"", links));

  std::wstring inner = L"kept";
  // Without a closing tag the remaining text is returned and the output argument is left alone.
  // When the tag is missing altogether the return value is empty, and the output again keeps its
  // old text.
  EXPECT_EQ(EventXmlParser::getXmlChunk(L"<A>unclosed", L"A", inner), L"unclosed");
  EXPECT_EQ(inner, L"kept");
  EXPECT_EQ(EventXmlParser::getXmlChunk(L"<B>x</B>", L"A", inner), L"");
  EXPECT_EQ(inner, L"kept");
}

TEST(EventXmlParser, CleanUpPasses) {
  struct Case {
    // The passes share this signature and edit their argument in place, so one loop can run them
    // all.
    void (*pass)(std::wstring&);
    std::wstring text, cleaned;
  };
  // Upper-casing covers all between < and a later >, attribute values included. Hence "x < y>"
  // changes, while "a < b" has no > and does not. Whitespace goes when it fills the whole gap
  // between two tags or lies at either end of the text; beside other characters it stays, as in "
  // x  y ".
  const Case cases[] = {
      {EventXmlParser::stripComments, L"a<!--x-->b", L"ab"},
      {EventXmlParser::stripComments, L"<!--1--><!--2-->c", L"<!--2-->c"},  // the second directly follows
      {EventXmlParser::stripComments, L"<!--1-->x<!--2-->y", L"xy"},
      {EventXmlParser::stripComments, L"a<!--open", L"a<!--open"},
      {EventXmlParser::uppercaseEntities, L"<name a=\"v\">text</name>", L"<NAME A=\"V\">text</NAME>"},
      {EventXmlParser::uppercaseEntities, L"a < b", L"a < b"},
      {EventXmlParser::uppercaseEntities, L"<caf\u00e9>x < y>", L"<CAF\u00c9>x < Y>"},
      {EventXmlParser::stripWhitespace, L" \r\n<A>\n\t <B> x  y </B>\v\f</A>\t", L"<A><B> x  y </B></A>"},
      {EventXmlParser::stripWhitespace, L"<A> x</A> <B>", L"<A> x</A><B>"},
      {EventXmlParser::stripWhitespace, L"   ", L""},
  };
  for (const Case& c : cases) {
    // Works on a copy, because the table is const and the message still needs the original text.
    std::wstring text = c.text;
    c.pass(text);
    EXPECT_EQ(text, c.cleaned) << c.text;
  }
}

}  // namespace
