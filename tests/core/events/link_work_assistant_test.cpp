// LinkWorkAssistant: reading and editing an event's link lists.
#include "core/events/link_work_assistant.h"

#include <gtest/gtest.h>

namespace {

using Link = LinkWorkAssistant::SingleLink;
using Texts = std::vector<std::wstring>;

// A link list that keeps a broken tail, as a damaged document could hand one over.
struct LooseLinkList : VKEP_ActiveLinkList {
  // Accepting every list lets SetValues keep one whose length is not a multiple of three.
  bool ValidateValues(const Texts&) const override { return true; }
};

// Wraps the texts as a link list value, three texts to a link: display, link and QLY link.
std::shared_ptr<VKEP_EventProperty> LinkValue(const Texts& texts) {
  auto value = std::make_shared<LooseLinkList>();
  value->SetValues(texts);
  return value;
}

// Writes the links back as one flat list, so a single comparison covers their number, their order
// and all three texts of each.
Texts Flat(const LinkWorkAssistant& links) {
  Texts texts;
  links.FillLinksForProperty(texts);
  return texts;
}

TEST(SingleLink, TrimsAndKeepsADisplayText) {
  struct Case {
    const char* what;
    Link link;
    std::wstring display, target, qly;
  } cases[] = {
      {"blank display falls back to the trimmed link", Link(L"  ", L" C:\\a.doc\t", L"q"), L"C:\\a.doc",
       L"C:\\a.doc", L"q"},
      {"display without a link", Link(L"Report", L""), L"Report", L"", L""},
      {"link alone shows itself", Link(L"\thttps://x.org "), L"https://x.org", L"https://x.org", L""},
      {"both trimmed, QLY kept as given", Link(L" Brief ", L"b.pdf", L"  id 7 "), L"Brief", L"b.pdf", L"  id 7 "},
  };
  // The table covers both constructor forms: with one argument the text is the link and also
  // serves as display, with two or three the display comes first. Only display and link are
  // trimmed.
  for (const Case& c : cases) {
    EXPECT_EQ(c.link.TextDisplay(), c.display) << c.what;
    EXPECT_EQ(c.link.TextLink(), c.target) << c.what;
    EXPECT_EQ(c.link.QLYLink(), c.qly) << c.what;
  }
}

TEST(LinkWorkAssistant, ReadsWholeTriplesOfLinkListsOnly) {
  LinkWorkAssistant seven(LinkValue({L"A", L"a.doc", L"", L"B", L"b.doc", L"qb", L"tail"}));
  // Seven texts make 7 / 3 = 2 whole links; the seventh text is dropped.
  ASSERT_EQ(seven.size(), 2u);
  EXPECT_EQ(seven[1]->TextLink(), L"b.doc");
  EXPECT_EQ(seven[1]->QLYLink(), L"qb");
  // An index equal to the size answers with a null pointer, so callers must test the result before
  // using it.
  EXPECT_EQ(seven[2], nullptr);

  // This value also holds three texts that would form a link, but it is a simple list, and the
  // kind of value decides, not its shape.
  auto plainList = VKEP_EventProperty::CreateEventProperty(VKEP_EventProperty::ST_SIMPLE_LIST, L"A\na.doc\nq");
  EXPECT_EQ(LinkWorkAssistant(plainList).size(), 0u);
  EXPECT_EQ(LinkWorkAssistant(nullptr).size(), 0u);
  EXPECT_TRUE(Flat(LinkWorkAssistant()).empty());
}

TEST(LinkWorkAssistant, EditsWithinRangeOnly) {
  // Links 0 and 1 are the only valid positions, so index 2 in the cases below is the first one out
  // of range. Adding differs from the other edits there: a position past the end appends instead
  // of being ignored.
  const Texts two = {L"A", L"a.doc", L"qa", L"B", L"b.doc", L""};
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*edit)(LinkWorkAssistant&);
    Texts expected;
  } cases[] = {
      {"add at 0 goes first", [](LinkWorkAssistant& l) { l.AddLinkAt(Link(L" N ", L"n.doc"), 0); },
       {L"N", L"n.doc", L"", L"A", L"a.doc", L"qa", L"B", L"b.doc", L""}},
      {"add past the end appends", [](LinkWorkAssistant& l) { l.AddLinkAt(Link(L"n.doc"), 5); },
       {L"A", L"a.doc", L"qa", L"B", L"b.doc", L"", L"n.doc", L"n.doc", L""}},
      {"update keeps the QLY link", [](LinkWorkAssistant& l) { l.UpdateLinkAt(Link(L"Z", L"z.doc", L"new"), 0); },
       {L"Z", L"z.doc", L"qa", L"B", L"b.doc", L""}},
      {"update with a blank display keeps the old link as display",
       [](LinkWorkAssistant& l) { l.UpdateLinkAt(Link(L" ", L""), 1); }, {L"A", L"a.doc", L"qa", L"b.doc", L"", L""}},
      {"update out of range", [](LinkWorkAssistant& l) { l.UpdateLinkAt(Link(L"z.doc"), 2); }, two},
      {"remove", [](LinkWorkAssistant& l) { l.RemoveLinkAt(0); }, {L"B", L"b.doc", L""}},
      {"remove out of range", [](LinkWorkAssistant& l) { l.RemoveLinkAt(2); }, two},
      {"swap", [](LinkWorkAssistant& l) { l.SwapLinks(1, 0); }, {L"B", L"b.doc", L"", L"A", L"a.doc", L"qa"}},
      {"swap out of range", [](LinkWorkAssistant& l) { l.SwapLinks(0, 2); }, two},
  };
  for (const Case& c : cases) {
    // Each case gets its own assistant over a new value, so no edit can leak into the next case.
    // For the blank display update, link 1 goes from B and b.doc to display b.doc with an empty
    // link: the fallback takes the link from before the update.
    LinkWorkAssistant links(LinkValue(two));
    c.edit(links);
    EXPECT_EQ(Flat(links), c.expected) << c.what;
  }
}

TEST(LinkWorkAssistant, CopiesShareTheirLinks) {
  LinkWorkAssistant original(LinkValue({L"A", L"a.doc", L""}));
  LinkWorkAssistant copy = original;
  // Copying the assistant copies pointers to the links, so an edit made through one copy is seen
  // through the other.
  copy[0]->SetLink(L"moved.doc");
  EXPECT_EQ(original[0]->TextLink(), L"moved.doc");
  copy.RemoveLinkAt(0);  // the lists themselves are separate
  EXPECT_EQ(original.size(), 1u);
}

}  // namespace
