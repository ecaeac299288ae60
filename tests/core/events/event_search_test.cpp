// Searching events with a criterion, and the date-range query of the chart views.
#include <gtest/gtest.h>

#include "core/events/event_search.h"

namespace {

using namespace KcxTypes;

// The position of a row is the index the tests expect in their results, so new rows belong at the
// end.
struct Row {
  const wchar_t* name;
  const wchar_t* start;
  const wchar_t* end;
  const wchar_t* user2;
  bool selected;
};

class EventSearch : public testing::Test {
 protected:
  void SetUp() override {
    const Row rows[] = {
        {L"John Smithson", L"3/1/2020", L"3/10/2020", L"", false},   // 0
        {L"Smithson, John", L"3/20/2020", L"", L"", true},           // 1
        {L"Smithson", L"2/27/2020", L"2/28/2020", L"", false},       // 2
        {L"Undated", L"", L"", L"wire transfer", true},              // 3
        {L"Month", L"3/2020", L"", L"", false},                      // 4
    };
    for (const Row& row : rows) {
      cEVENT e;
      e.Set(EP_NAME, row.name);
      e.Set(EP_START_DATE, row.start);
      e.Set(EP_END_DATE, row.end);
      // The user text is written directly into the extras, and the search for any field must find
      // it there.
      e.ChangeExtras().m_szUser2 = row.user2;
      e.SetSelected(row.selected);
      events.Insert(e);
    }
  }
  std::vector<int> Scan(const CCriterion& criterion) {
    // scanEvents appends to the array it is given, so each scan starts with a new one.
    ARRAY<int> found;
    EXPECT_TRUE(scanEvents(events, criterion, found));
    std::vector<int> result;
    for (int32_t i = 0; i < found.Length(); ++i) result.push_back(found[i]);
    return result;
  }
  EVENT_ARRAY events;
};

TEST_F(EventSearch, Criteria) {
  struct Case {
    const wchar_t* what;
    // Each case fills a fresh criterion through a function, since some need the scope or a mode
    // besides the texts.
    std::function<void(CCriterion&)> fill;
    std::vector<int> expected;
  } cases[] = {
      {L"two word beginnings in either order", [](CCriterion& c) { c.Set(EP_NAME, L"smi jo"); }, {0, 1}},
      {L"a place of delimiters only matches every place", [](CCriterion& c) { c.Set(EP_PLACE, L"., ;"); },
       {0, 1, 2, 3, 4}},
      {L"scope 1 with result mode 1 never lists unselected events",
       [](CCriterion& c) {
         // The name fits events 0, 1 and 2, and only 1 and 3 are selected. The result is 3, the
         // selected event that the name does not fit.
         c.Set(EP_NAME, L"smithson");
         c.m_nScope = 1;
         c.m_nResultMode = 1;
       },
       {3}},
      {L"only a start date: ending on or after it",
       [](CCriterion& c) { c.Set(EP_START_DATE, L"3/5/2020"); },
       {0, 1, 4}},
      {L"both dates: overlapping, ends included",
       [](CCriterion& c) {
         // Event 2 ends on the first day of the range and event 0 begins on its last. Event 4
         // stands for all of March and so touches March 1, while event 1 begins on March 20, too
         // late.
         c.Set(EP_START_DATE, L"2/28/2020");
         c.Set(EP_END_DATE, L"3/1/2020");
       },
       {0, 2, 4}},
      {L"same start as a whole month",
       [](CCriterion& c) {
         // Date mode 1 compares the start as a whole. Event 0 begins within March but on a single
         // day, so only event 4 with the same "3/2020" fits.
         c.Set(EP_START_DATE, L"3/2020");
         c.m_nDateMode = 1;
       },
       {4}},
      {L"any field finds a user text", [](CCriterion& c) { c.m_szAnyText = L"wire"; }, {3}},
  };
  for (const Case& c : cases) {
    CCriterion criterion;
    c.fill(criterion);
    EXPECT_EQ(Scan(criterion), c.expected) << c.what;
  }
}

TEST_F(EventSearch, WordsAfterTheTwoThousandthAreFound) {
  std::wstring notes;
  for (int i = 0; i < 2500; ++i) notes += L"filler ";
  // The word stands behind 2500 others, so a search that stopped at a fixed number of words would
  // miss it.
  notes += L"needle";
  events[0].Set(EP_NOTES, notes);
  CCriterion criterion;
  criterion.Set(EP_NOTES, L"need");
  EXPECT_EQ(Scan(criterion), std::vector<int>{0});
}

TEST_F(EventSearch, ScanningTwiceListsTheHitsTwice) {
  CCriterion criterion;
  criterion.Set(EP_NAME, L"undated");
  ARRAY<int> found;
  scanEvents(events, criterion, found);
  scanEvents(events, criterion, found);
  // The second scan neither clears the array nor skips hits already in it, so a caller who reuses
  // an array must empty it first.
  EXPECT_EQ(found.Length(), 2);
}

TEST_F(EventSearch, OverlappingEventsAreListedInOrder) {
  ARRAY<const cEVENT*> pointers;
  // The array holds pointers to the events in the list, so the list must stay unchanged while they
  // are in use.
  events.AsConstPointers(pointers);
  CFuzzyDateTime start, end;
  start.Parse(L"3/5/2020", nullptr, nullptr, nullptr);
  end.Parse(L"3/25/2020", nullptr, nullptr, nullptr);
  const ARRAY<int> found = IntersectingEvents(pointers, start, end);
  // The results are positions in the pointer array. Event 2 ended in February and event 3 has no
  // date, so three remain, and a wrong count stops the test before the indexing.
  ASSERT_EQ(found.Length(), 3);
  EXPECT_EQ(found[0], 0);
  EXPECT_EQ(found[1], 1);
  EXPECT_EQ(found[2], 4);
}

TEST(CriterionText, MatchWords) {
  struct Case {
    // Each search word must begin some word of the field, in any order and ignoring case: "JO SM"
    // fits "smith, john". "sm" inside "bismuth" is no beginning, and "john" is longer than "jo". A
    // search without any word fits everything.
    const wchar_t *search, *field;
    bool match;
  } cases[] = {{L"", L"", true},          {L"..", L"anything", true}, {L"a", L"", false},
               {L"jo", L"John", true},    {L"john", L"jo", false},     {L"JO SM", L"smith, john", true},
               {L"sm", L"bismuth", false}};
  for (const Case& c : cases) EXPECT_EQ(MatchWords(c.search, c.field), c.match) << c.search << " in " << c.field;
}

}  // namespace
