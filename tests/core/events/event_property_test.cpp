// The typed event values and lists: typing, normalising, showing and the factory.
#include "core/events/event_property.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using V = VKEP_EventProperty;
using Texts = std::vector<std::wstring>;

// The text goes to the constructor, which stores it unchecked. Tests that want checking and
// normalising call SetText on the value afterwards.
std::shared_ptr<V> Make(V::SUBTYPE type, const std::wstring& text = {}) { return V::CreateEventProperty(type, text); }

// A text typed into an empty value of the kind: whether it is taken, what is stored, what is shown.
struct Typed {
  // A refused row has empty stored and shown texts because the value was empty before the typing.
  V::SUBTYPE type;
  const wchar_t* typed;
  bool accepted;
  const wchar_t* stored;
  const wchar_t* shown;
};

// Storing and showing are two steps. "-007.50" loses its leading zeros and its last zero and is
// stored as "-7.5"; the minus becomes brackets only when shown, "(7.5)". A zero loses its sign and
// decimals, so "-0.00" is stored as "0". Any other number typed with a full stop keeps one decimal
// at least, so "12." is stored as "12.0".
const Typed kTyped[] = {
    // Integers: up to 15 digits, no fraction, no grouping or plus sign on the way in.
    {V::ST_INTEGER, L"12", true, L"12", L"12"},
    {V::ST_INTEGER, L"1234567", true, L"1234567", L"1,234,567"},
    {V::ST_INTEGER, L"-1234", true, L"-1234", L"(1,234)"},
    {V::ST_INTEGER, L"-0012", true, L"-12", L"(12)"},
    {V::ST_INTEGER, L"000", true, L"0", L"0"},
    {V::ST_INTEGER, L"-0", true, L"0", L"0"},
    {V::ST_INTEGER, L"-", true, L"0", L"0"},
    {V::ST_INTEGER, L".", true, L"0", L"0"},
    {V::ST_INTEGER, L"12.", true, L"12.0", L"12.0"},
    {V::ST_INTEGER, L"", true, L"", L""},
    {V::ST_INTEGER, L"123456789012345", true, L"123456789012345", L"123,456,789,012,345"},
    {V::ST_INTEGER, L"0123456789012345", false, L"", L""},  // leading zeros count against the limit
    {V::ST_INTEGER, L"1234567890123456", false, L"", L""},
    {V::ST_INTEGER, L"12.5", false, L"", L""},
    {V::ST_INTEGER, L"1,000", false, L"", L""},
    {V::ST_INTEGER, L"+5", false, L"", L""},
    {V::ST_INTEGER, L"1 2", false, L"", L""},
    {V::ST_INTEGER, L"--5", false, L"", L""},
    {V::ST_INTEGER, L"5-", false, L"", L""},
    // Decimals: up to 15 digits and 3 decimals; shown with at least one.
    {V::ST_FLOATING, L"1.125", true, L"1.125", L"1.125"},
    {V::ST_FLOATING, L"1.1255", false, L"", L""},
    {V::ST_FLOATING, L"-007.50", true, L"-7.5", L"(7.5)"},
    {V::ST_FLOATING, L"0.00", true, L"0", L"0.0"},
    {V::ST_FLOATING, L"1.000", true, L"1.0", L"1.0"},
    {V::ST_FLOATING, L".5", true, L"0.5", L"0.5"},
    {V::ST_FLOATING, L"-.5", true, L"-0.5", L"(0.5)"},
    {V::ST_FLOATING, L"3", true, L"3", L"3.0"},
    {V::ST_FLOATING, L"100", true, L"100", L"100.0"},  // no full stop: trailing zeros stay
    {V::ST_FLOATING, L"1000000", true, L"1000000", L"1,000,000.0"},
    {V::ST_FLOATING, L"1234567.891", true, L"1234567.891", L"1,234,567.891"},
    {V::ST_FLOATING, L"1.2.3", false, L"", L""},
    {V::ST_FLOATING, L"1.2a", false, L"", L""},
    // Currency: up to 15 digits and 2 decimals; shown with the sign and two decimals at least.
    {V::ST_CURRENCY, L"1.12", true, L"1.12", L"$1.12"},
    {V::ST_CURRENCY, L"1.125", false, L"", L""},
    {V::ST_CURRENCY, L"1234.5", true, L"1234.5", L"$1,234.50"},
    {V::ST_CURRENCY, L"-1234.5", true, L"-1234.5", L"($1,234.50)"},
    {V::ST_CURRENCY, L".5", true, L"0.5", L"$0.50"},
    {V::ST_CURRENCY, L"0", true, L"0", L"$0.00"},
    {V::ST_CURRENCY, L"-0", true, L"0", L"$0.00"},
    {V::ST_CURRENCY, L"-0.00", true, L"0", L"$0.00"},
    {V::ST_CURRENCY, L"999", true, L"999", L"$999.00"},
    {V::ST_CURRENCY, L"1000", true, L"1000", L"$1,000.00"},
    // Plain texts take anything, as typed.
    {V::ST_TEXT, L" -007 ", true, L" -007 ", L" -007 "},
    {V::ST_CHECKBOX, L"1", true, L"1", L"1"},
    // Simple lists: one value per non-empty line, CR LF or LF, joined by LF.
    {V::ST_SIMPLE_LIST, L"a\r\nb\n\nc", true, L"a\nb\nc", L"a\nb\nc"},
    {V::ST_SIMPLE_LIST, L"\n\r\n", true, L"", L""},
    // Link lists show their display texts only.
    {V::ST_LINK_LIST, L"first\nsecond", true, L"first\nsecond", L"first\nsecond"},
};

TEST(TypedValues, TypingNormalisingAndShowing) {
  for (const Typed& c : kTyped) {
    SCOPED_TRACE(testing::Message() << "kind " << c.type << " text \"" << c.typed << "\"");
    // Each row gets a new value, so nothing stored by an earlier row can hide a refusal.
    std::shared_ptr<V> value = Make(c.type);
    // ValidateText runs first, on the untouched value, and has to give the same answer as SetText,
    // which also stores.
    EXPECT_EQ(value->ValidateText(c.typed), c.accepted);
    EXPECT_EQ(value->SetText(c.typed), c.accepted);
    EXPECT_EQ(value->GetText(), c.stored);
    EXPECT_EQ(value->GetDisplayText(), c.shown);
  }
}

TEST(TypedValues, RefusedTextLeavesTheValueAsItWas) {
  for (V::SUBTYPE type : {V::ST_INTEGER, V::ST_FLOATING, V::ST_CURRENCY}) {
    std::shared_ptr<V> value = Make(type);
    ASSERT_TRUE(value->SetText(L"42"));
    EXPECT_FALSE(value->SetText(L"4x"));
    // One text serves all three kinds: its four decimals are more than the 3 a floating value
    // takes and the 2 a currency takes, and an integer takes no fraction. The refusal must come
    // through the list form as well as through SetText.
    EXPECT_FALSE(value->SetValues({L"1.1234"}));
    EXPECT_EQ(value->GetText(), L"42") << type;
  }
}

// Texts that only an unchecked construction or assignment can store are still shown without harm.
TEST(TypedValues, ShowingUncheckedNumbers) {
  // These texts go in through the factory, because SetText would refuse ones such as "abc" or
  // "12.34.5". Display code therefore cannot rely on finding a well-formed number.
  struct Case {
    V::SUBTYPE type;
    const wchar_t* stored;
    const wchar_t* shown;
  } cases[] = {
      {V::ST_CURRENCY, L"1.125", L"$1.125"},  // never rounded or cut
      {V::ST_INTEGER, L"abc", L"abc"},
      {V::ST_INTEGER, L"--0", L"0"},
      {V::ST_FLOATING, L"-", L"0.0"},
      {V::ST_FLOATING, L"x1234", L"x1,234.0"},
      {V::ST_CURRENCY, L"..", L"$0.00"},
      {V::ST_CURRENCY, L"12.34.5", L"$12.34.5"},
  };
  for (const Case& c : cases) {
    std::shared_ptr<V> value = Make(c.type, c.stored);
    EXPECT_EQ(value->GetText(), c.stored) << c.stored;  // construction neither checks nor normalises
    // Showing works on whatever is stored: "x1234" still gets its grouping and its decimal,
    // "x1,234.0", while "12.34.5" only gets the currency sign.
    EXPECT_EQ(value->GetDisplayText(), c.shown) << c.stored;
  }
}

TEST(TypedValues, FactoryChoosesTheClassAndKeepsTheKind) {
  // Numbers without a class of their own, even 42 and -3, become plain text values, and no error
  // is raised.
  for (int code : {0, 1, 8, 9, 42, -3}) {
    auto type = static_cast<V::SUBTYPE>(code);
    std::shared_ptr<V> value = Make(type, L"as typed 12");
    // The value reports the number it was asked for, so a kind that is not known survives instead
    // of turning into the text kind.
    EXPECT_EQ(value->Type(), code);
    EXPECT_NE(dynamic_cast<VKEP_EventPropertyString*>(value.get()), nullptr) << code;
    // The cast above would also succeed for a class derived from the string class, so this one
    // rules out the numeric classes.
    EXPECT_EQ(dynamic_cast<VKEP_EventPropertyNumericPrototype*>(value.get()), nullptr) << code;
    EXPECT_EQ(value->GetText(), L"as typed 12");
  }
  EXPECT_NE(dynamic_cast<VKEP_EventPropertyInteger*>(Make(V::ST_INTEGER).get()), nullptr);
  EXPECT_NE(dynamic_cast<VKEP_EventPropertyFloating*>(Make(V::ST_FLOATING).get()), nullptr);
  EXPECT_NE(dynamic_cast<VKEP_EventPropertyCurrency*>(Make(V::ST_CURRENCY).get()), nullptr);
  EXPECT_NE(dynamic_cast<VKEP_ActiveLinkList*>(Make(V::ST_LINK_LIST).get()), nullptr);
  std::shared_ptr<V> simple = Make(V::ST_SIMPLE_LIST);
  EXPECT_NE(dynamic_cast<VKEP_SimpleList*>(simple.get()), nullptr);
  // A link list class derived from the simple list would pass the cast above too, so this check is
  // needed to tell the two list kinds apart.
  EXPECT_EQ(dynamic_cast<VKEP_ActiveLinkList*>(simple.get()), nullptr);
}

TEST(TypedValues, SingleTextValuesTakeTheFirstOfAList) {
  std::shared_ptr<V> value = Make(V::ST_INTEGER);
  // Only the first text counts. "007" is normalised to "7", and the second text does not cause a
  // refusal although it is no number.
  EXPECT_TRUE(value->SetValues({L"007", L"not a number"}));
  EXPECT_EQ(value->GetText(), L"7");
  // With the order turned round the list is refused: a good number in second place does not make
  // up for a bad first text.
  EXPECT_FALSE(value->ValidateValues({L"x", L"1"}));
  EXPECT_TRUE(value->SetValues({}));  // the empty text
  EXPECT_TRUE(value->IsEmpty());
}

TEST(SeparateValueByLine, LinesAndCarriageReturns) {
  struct Case {
    const wchar_t* text;
    Texts lines;
  } cases[] = {
      {L"a\r\nb\r\n", {L"a", L"b"}},
      {L"a\n\n\nb", {L"a", L"b"}},
      {L"last line", {L"last line"}},
      {L"a\r\r\nb", {L"a\r", L"b"}},  // only the last CR of a line goes
      {L"x\ry\n", {L"xy"}},           // wherever it stands
      {L"\r\n\r", {}},
      {L"", {}},
  };
  for (const Case& c : cases) {
    // The vector starts with a text of its own to show that the lines are appended. A caller who
    // wants only the new lines must pass an empty vector.
    Texts lines = {L"kept"};
    V::SeparateValueByLine(c.text, lines);
    Texts expected = {L"kept"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(lines, expected) << c.text;
  }
}

TEST(SimpleList, JoiningSkipsSeparatorsBeforeTheFirstText) {
  struct Case {
    // A separator is written only once some text has been gathered. {"", "b"} joins to "b" without
    // a leading line feed, while the empty text between "a" and "c" keeps its place as "a\n\nc".
    Texts values;
    const wchar_t* text;
    bool empty;
  } cases[] = {
      {{L"", L"b"}, L"b", false},
      {{L"a", L"", L"c"}, L"a\n\nc", false},
      {{L"", L""}, L"", true},
      {{}, L"", true},
  };
  for (const Case& c : cases) {
    std::shared_ptr<V> list = Make(V::ST_SIMPLE_LIST);
    EXPECT_TRUE(list->SetValues(c.values));
    EXPECT_EQ(list->GetText(), c.text);
    // Emptiness goes by the joined text and not by the number of values: a list of two empty texts
    // counts as empty.
    EXPECT_EQ(list->IsEmpty(), c.empty) << c.text;
    Texts back;
    list->GetValues(back);
    // The values come back complete, empty ones included. The joined text cannot do that: "b" no
    // longer shows that an empty value stood before it.
    EXPECT_EQ(back, c.values);
  }
}

TEST(LinkList, WholeTriplesOnly) {
  std::shared_ptr<V> links = Make(V::ST_LINK_LIST);
  // The same list takes every count in turn. 0, 3 and 6 are accepted, and the refused 7 at the end
  // must leave the six texts of the step before.
  for (size_t count = 0; count <= 7; ++count) {
    bool whole = count % 3 == 0;
    EXPECT_EQ(links->ValidateValues(Texts(count, L"t")), whole) << count;
    EXPECT_EQ(links->SetValues(Texts(count, L"t")), whole) << count;
  }
  Texts held;
  links->GetValues(held);
  EXPECT_EQ(held.size(), 6u);  // the last whole list it took
}

TEST(LinkList, TextBecomesLinksWithoutTargets) {
  struct Case {
    // Each line becomes a triple with the line as its first text and the other two empty, so six
    // lines give eighteen texts. Empty lines give no link.
    const wchar_t* text;
    Texts links;
  };
  // Five lines and more put some line where an earlier one's link goes: each must keep its own place.
  const Case cases[] = {
      {L"", {}},
      {L"\n\r\n", {}},
      {L"Report\r\nLetter", {L"Report", L"", L"", L"Letter", L"", L""}},
      {L"a\nb\n\nc\r\nd\ne\nf",
       {L"a", L"", L"", L"b", L"", L"", L"c", L"", L"", L"d", L"", L"", L"e", L"", L"", L"f", L"", L""}},
  };
  // One list takes the cases one after another, so the six links of the last case have to replace
  // "Report" and "Letter" and not join them.
  std::shared_ptr<V> links = Make(V::ST_LINK_LIST);
  Texts held;
  for (const Case& c : cases) {
    EXPECT_TRUE(links->SetText(c.text));
    links->GetValues(held);
    EXPECT_EQ(held, c.links) << c.text;
  }
  ASSERT_TRUE(links->SetValues({L"One", L"C:\\a.doc", L"q1", L"Two", L"http://x", L""}));
  // The text form holds only the first text of each triple. Targets and third texts can be read
  // back through GetValues alone.
  EXPECT_EQ(links->GetText(), L"One\nTwo");
  EXPECT_FALSE(links->IsEmpty());
}

TEST(ListAssignText, FirstValueOrNewValue) {
  struct Case {
    // AssignText touches as little as it can. On a filled link list only the first display text
    // changes, so "One" becomes "new" while "l1" and "q1" stay. On an empty link list it makes one
    // triple with the text as both display text and link. An empty text clears the whole list, not
    // just the first value.
    V::SUBTYPE type;
    Texts before;
    const wchar_t* assigned;
    Texts after;
  } cases[] = {
      {V::ST_SIMPLE_LIST, {}, L"new", {L"new"}},
      {V::ST_SIMPLE_LIST, {L"a", L"b"}, L"new", {L"new", L"b"}},
      {V::ST_SIMPLE_LIST, {L"a", L"b"}, L"", {}},
      {V::ST_LINK_LIST, {}, L"C:\\a.doc", {L"C:\\a.doc", L"C:\\a.doc", L""}},
      {V::ST_LINK_LIST, {L"One", L"l1", L"q1", L"Two", L"l2", L""}, L"new", {L"new", L"l1", L"q1", L"Two", L"l2", L""}},
      {V::ST_LINK_LIST, {L"One", L"l1", L"q1"}, L"", {}},
  };
  for (const Case& c : cases) {
    std::shared_ptr<V> list = Make(c.type);
    ASSERT_TRUE(list->SetValues(c.before));
    // The return value is the assigned text itself, also for a link list that builds a whole
    // triple from it.
    EXPECT_EQ(list->AssignText(c.assigned), c.assigned);
    Texts after;
    list->GetValues(after);
    EXPECT_EQ(after, c.after) << c.type << " " << c.assigned;
  }
}

TEST(Clone, IndependentCopyOfTheSameClassAndKind) {
  struct Case {
    V::SUBTYPE type;
    const wchar_t* text;
  } cases[] = {{V::ST_TEXT, L"plain"}, {V::ST_SYMBOL, L"sym"},  {V::ST_INTEGER, L"007"},
               {V::ST_FLOATING, L"1.5"}, {V::ST_CURRENCY, L"1.125"}, {V::ST_SIMPLE_LIST, L"a\nb"},
               {V::ST_LINK_LIST, L"x\ny"}};
  for (const Case& c : cases) {
    std::shared_ptr<V> source = Make(c.type, c.text);
    std::shared_ptr<V> copy = source->Clone();
    // Two pointers to one object would pass the comparisons that follow, so the test stops here if
    // Clone hands back its source.
    ASSERT_NE(copy, source);
    // typeid on a reference to a polymorphic object gives the class of the object itself, which
    // shows a clone that was cut down to a base class.
    const V &copied = *copy, &original = *source;
    EXPECT_EQ(typeid(copied), typeid(original)) << c.type;
    EXPECT_EQ(copy->Type(), c.type);
    Texts a, b;
    source->GetValues(a);
    copy->GetValues(b);
    EXPECT_EQ(a, b) << c.type;
    EXPECT_EQ(copy->GetText(), source->GetText()) << c.type;  // numbers copied unchanged, not normalised
    // The assignment is unchecked, so it changes numeric copies too, although "changed" is no
    // number.
    copy->AssignText(L"changed");
    // The source is compared with a newly made value, which gives the expected text for list kinds
    // as well as for single values.
    EXPECT_EQ(source->GetText(), Make(c.type, c.text)->GetText()) << c.type;
  }
}

}  // namespace
